#pragma once
// The main window's modal notices and questions, answered in place of the
// user for a test that does not expect them: the feedback dialog's pages,
// the mesh notices, the mask and ink notices, the cartridge advice and the
// size question. Each is noted and answered as not accepted (a page Cancel,
// the size question No: the size kept), so that the test goes on and fails
// on it in its cleanup rather than waiting for a click that never comes. A
// test that expects one of them answers it with its own hook, set after
// install(), and checks it.

#include "app/RedEzuzaru.h"
#include "dialogs/FeedBack.h"
#include "view/openGLWidget.h"

#include <QList>
#include <QPair>
#include <QStringList>

class UnexpectedNotices
{
public:
    // Answers every kind; the object must outlive the window's use of it.
    void install(RedEzuzaru &window)
    {
        window.noticeAnswer = [this](int type, int kind) {
            seen << QStringLiteral("notice %1, %2").arg(type).arg(kind);
            return 2;
        };
        window.meshNoticeAnswer = [this](int kind) {
            seen << QStringLiteral("mesh notice %1").arg(kind);
            return 0;
        };
        window.maskNoticeAnswer = [this](int notice) {
            seen << QStringLiteral("mask notice %1").arg(notice);
            return 0;
        };
        window.inkNoticeAnswer = [this](int notice, const QStringList &) {
            seen << QStringLiteral("ink notice %1").arg(notice);
            return 0;
        };
        window.inkRemovalNoticeShown = [this] { seen << QStringLiteral("cartridge advice"); };
        window.objectPreview->setScalePromptRunner([this](FeedBack &prompt) {
            seen << QStringLiteral("size question %1").arg(prompt.pageType());
            return 1;
        });
    }

    // Notices a test took with its own hook (type, kind) but never checked:
    // they came unexpected too.
    void addUntaken(const QList<QPair<int, int>> &notices)
    {
        for (const auto &page : notices)
            seen << QStringLiteral("notice %1, %2").arg(page.first).arg(page.second);
    }

    // What came, for a failure message; empty when nothing did.
    QString text() const { return seen.join(QLatin1String("; ")); }

    QStringList seen;
};
