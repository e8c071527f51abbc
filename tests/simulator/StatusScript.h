#pragma once

#include "PrinterSnapshot.h"

#include <QJsonObject>
#include <QString>
#include <QVector>

// A scripted run of printer states: each step holds for a number of status
// queries; a printing step moves its progress and layer from the step's
// start to its end over those queries. The last step holds for ever.
//
// Script (JSON): {"steps":[{"phase":"heating","polls":2,"bed":45}, ...]}
// phases: idle, heating, printing, paused, finished, error; every
// PrinterSnapshot field may be overridden by the key of the same name in
// the step ("percentTo" ends a printing ramp).
class StatusScript
{
public:
    StatusScript();   // one idle step

    static bool fromJson(const QByteArray &json, StatusScript *script, QString *error);
    static StatusScript preset(const QString &phase);
    // The script of the comma-separated step objects a test writes inline;
    // a malformed one ends the test program.
    static StatusScript fromSteps(const QByteArray &steps);

    PrinterSnapshot snapshotAt(int query) const;
    // The state while printing an uploaded file, `query` status queries
    // after the upload: heating, printing, then finished and complete.
    // Script keys "uploadHeatingPolls" (default 1) and "uploadPrintingPolls"
    // (default 3) set the phases' lengths.
    PrinterSnapshot uploadedPrintAt(const PrinterSnapshot &base, const QString &file, int query) const;

private:
    struct Step
    {
        PrinterSnapshot snapshot;
        int polls = 1;
        int percentTo = -1;   // ramp end for printing steps
    };
    static Step stepFrom(const QJsonObject &object);

    QVector<Step> m_steps;
    int m_uploadHeatingPolls = 1;
    int m_uploadPrintingPolls = 3;
};
