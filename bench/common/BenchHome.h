#pragma once
// A temporary data folder and settings for one benchmark run, so that the
// window never reads or writes the user's own. Construct it before the
// QApplication: the folders are read when the application starts.
#include <QTemporaryDir>

namespace bench {

class BenchHome
{
public:
    BenchHome()
    {
        qputenv("XDG_DATA_HOME", filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", filePath(QStringLiteral("config")).toLocal8Bit());
    }
    QString path() const { return dir_.path(); }
    QString filePath(const QString &name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

}  // namespace bench
