// Colour packages after a slice: the working folders filled on every pass,
// the package assembled and packed in one call, and the colour conversion of
// the colour model's textures.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "files/core/ColourPackageAssembly.h"
#include "platform/ZipArchiver.h"
#include "slicing/SliceRunFlags.h"
#include "slicing/run/ColourProof.h"

#include <QCoreApplication>
#include <QImage>

#include <utility>

static ColourPackageAssembly packageAssembly(RedEzuzaru *window)
{
    ColourPackageAssembly a;
    a.dataFolder = dataFolder;
    a.slicingOutput = currentPrinter.SlicingOutput;
    a.colorInkType = currentPrinter.ColorInkType;
    a.modelCode = currentModelCode();
    a.snapshotFormat = currentPrinter.SnapShotFormat;
    a.fullColor = window->fullColorEnabled;
    a.syncPrinting = isSyncPrinting;
    a.colourModelAsObj = hasTexturedMaterial;
    a.passIndex = slicePassIndex;
    a.passCount = slicePassCount;
    a.convertTexture = [window](const QString &source, const QString &target) {
        window->convertTextureColours(source, target);
    };
    return a;
}

void RedEzuzaru::setNewColorFilePreview()
{
    const ColourPackageAssembly assembly = packageAssembly(this);
    if (!assembly.makesPackage())
        return;
    // The first of two passes keeps its G-code as the second text; the
    // second pass fills the first again.
    if (slicePassCount >= 2 && slicePassIndex == slicePassCount - 2 && assembly.takesTwoInkTypes() && fullColorEnabled) {
        if (GcodeTemporary2 != GcodeTemporary)
            GcodeTemporary2 = GcodeTemporary;
        GcodeTemporary.clear();
    }
    assembly.preparePass();
    packagePassesAwaitingPictures << (slicePassIndex == 0);
}

void RedEzuzaru::copyPicturesIntoPackages()
{
    const QVector<bool> passes = std::exchange(packagePassesAwaitingPictures, {});
    const ColourPackageAssembly assembly = packageAssembly(this);
    if (!assembly.makesPackage())
        return;
    for (const bool firstPass : passes)
        assembly.copySnapshots(firstPass);
}

void RedEzuzaru::setColorFileZip()
{
    takePendingPrintPictures();
    const ColourPackageAssembly assembly = packageAssembly(this);
    if (!assembly.makesPackage())
        return;
    const QString archive = assembly.assembleWhole();
    voz::platform::zipAddFolder(archive, dataFolder + (isSyncPrinting ? QStringLiteral("/SyncTemp")
                                                                       : QStringLiteral("/ColorTemp")));
    if (slicePassCount > 1 && slicePassIndex == slicePassCount - 1)
        voz::platform::zipAddFolder(dataFolder + QStringLiteral("/Color3cp/0.3cp"), dataFolder + QStringLiteral("/Color3cp"));
    lbl_FileFormatValue->setText(QStringLiteral(".3cp"));
    lbl_FileFormatValue_Pro->setText(QStringLiteral(".3cp"));
}

void RedEzuzaru::convertTextureColours(QString source, QString target)
{
    QImage image(source);
    if (image.isNull())
        return;
    const ColourProof proof(QCoreApplication::applicationDirPath() + QStringLiteral("/VEKdat/VEKRGBBefore.dat"),
                            getICCProfile());
    proof.convertImage(image);
    image.save(target);
}
