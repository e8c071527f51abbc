#pragma once
// The program's application object: a QApplication that tells the close,
// which may come from another thread while the window's thread is busy,
// whether that thread only draws (see app/core/DrawingOnlyWork.h).

#include <QApplication>

namespace voz {

class ProgramApplication : public QApplication
{
public:
    ProgramApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace voz
