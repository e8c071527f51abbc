#pragma once
// Between the model-file worker's records and the AMF reader and writer:
// converts in both directions, reads plain and zipped AMF files and writes
// every AMF file as a zip archive holding the document.
#include "AMFFileFactoryReader.h"
#include "AMFFileFactoryWriter.h"
#include "AmfModel.h"
#include "modelio/FileWriteFailure.h"
#include "modelio/ModelDataRecord.h"
#include "modelio/ProgressCounter.h"

#include <QString>

class AmfFileBridge
{
public:
    int readFile(const QString &path, QString &errorText);
    int writeFile(const QString &path, QString &errorText);

    static void amfModelToRecord(const AmfModel &model, ModelDataRecord &record);
    // False when the record does not hold the corners it counts.
    static bool recordToAmfModel(const ModelDataRecord &record, AmfModel &model);

    ModelDataList takeModels() const { return models; }
    void setModels(const ModelDataList &list) { models = list; }

    ModelDataList models;
    ProgressCounter *progress = nullptr;
    QString *stateText = nullptr;
    // Why the last write could not put the file on disk.
    FileWriteFailure writeFailure;

private:
    void report(int percent, const char *text);
    bool readArchive(const QString &archivePath, AMFFileFactory::AMFReader &reader);
    bool writeArchive(const QString &path, AMFFileFactory::AMFWriter &writer, QList<AmfModel> &models);
};

// Names materials and images of imported AMF textures uniquely.
extern quint32 amfTextureCounter;

// The worker's AMF step: mode 0 reads into models, mode 1 writes them (why
// a write could not put the file on disk in writeFailure, when given).
int amfFileStep(int mode, QString &path, ModelDataList &models, QString &errorText, ProgressCounter *progress,
                QString *stateText, FileWriteFailure *writeFailure = nullptr);
