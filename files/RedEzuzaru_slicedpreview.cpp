// The sliced G-code into the toolpath preview, and the work folders of the
// colour packages renewed after a slice.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "slicing/SliceRunFlags.h"

#include <QDir>

void RedEzuzaru::DecryptReadGCode(QString mode)
{
    QList<QStringList> texts {GcodeTemporary};
    if (mode == QLatin1String("sync"))
        texts << GcodeTemporary2;
    showGcodeInPreview(texts, false);
}

void RedEzuzaru::setNewColorFilePreview()
{
    if (slicePassIndex == 0) {
        // Copies into these folders never replace a file: start them empty.
        for (const char *name : {"ColorTemp", "ColorTempK", "Color3cp"}) {
            QDir folder(dataFolder + QLatin1Char('/') + QLatin1String(name));
            folder.removeRecursively();
            QDir().mkpath(folder.path());
        }
    }
    if (slicePassCount > 1 && slicePassIndex == 0) {
        GcodeTemporary2 = GcodeTemporary;
        GcodeTemporary.clear();
    }
}

void RedEzuzaru::DecompressMutli3CP(bool multi)
{
    Q_UNUSED(multi)
}
