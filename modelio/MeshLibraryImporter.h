#pragma once
// STEP, IGES, VRML and FAV models read by the mesh-tools library: the library
// is loaded for each import from the application folder, its entry point
// returns flat triangle arrays, and these become model records before the
// library releases them.
#include "ModelDataRecord.h"
#include "ProgressCounter.h"

#include <QString>
#include <functional>

class MeshLibraryImporter
{
public:
    MeshLibraryImporter() = default;

    int importStep(QString path, ModelDataList &models, QString &errorText);
    int importIges(QString path, ModelDataList &models, QString &errorText);
    int importVrml(QString path, ModelDataList &models, QString &errorText);
    int importFav(QString path, ModelDataList &models, QString &errorText);

    // 0, or -1 when a texture picture could not be loaded. Corners without
    // a colour array take plainColor. Triangles whose
    // texture index is at or above textureCount are left out.
    static int triangleArraysToRecord(const float *vertices, const float *colors, const float *texCoords,
                                      const int *textureIndices, int triangleCount, const char *const *textureNames,
                                      int textureCount, ModelDataRecord &record, const QString &modelPath,
                                      const QVector4D &plainColor);
    // One record per object. The library's first further FAV output, when
    // not null, holds the red, green and blue of every corner in the layout
    // of the vertex array (the file's colours); corners without it are grey.
    static int favArraysToRecords(const float *vertices, const float *colors, const int *objectTriangleCounts,
                                  int objectCount, ModelDataList &models);

    // The library file: the application folder's, never a search path.
    static QString defaultLibraryPath();
    // The application folder when it is not the running program's (tests
    // whose binaries lie elsewhere); empty for the program's own.
    static QString &libraryFolder();
    // Shows a warning to the user; the importer runs on a worker thread, so
    // the program hands the text to its GUI thread. Without one the text
    // goes to the debug stream.
    static std::function<void(const QString &text)> &warningHandler();

    ProgressCounter *progress = nullptr;
    // The caller's cancel, which the library looks at while it imports
    // (null: none). A library without the means to look at it imports to
    // the end; the caller then drops what it read.
    const CancelFlag *cancelled = nullptr;
    int progressStart = 0;
    int progressEnd = 100;
    QString *stateText = nullptr;
    // After a VRML import refused as FileReadNotAFile: the file that is no
    // file (the scene, or a file it inlines), when the library names it.
    QString notAFile;
    QString libraryPath = defaultLibraryPath();

private:
    enum class Format { Step, Iges, Vrml, Fav };
    int importWith(Format format, const QString &path, ModelDataList &models, QString &errorText);
    void report(int percent, const char *state);
};

// The model-file worker's step for codes 5 (VRML), 6 (STEP), 7 (IGES) and 8 (FAV).
// notAFile: as MeshLibraryImporter::notAFile.
int meshLibraryFileStep(int fileType, const QString &path, ModelDataList &models, QString &errorText,
                        ProgressCounter *progress, QString *stateText, const CancelFlag *cancelled,
                        QString *notAFile);
