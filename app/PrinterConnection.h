#pragma once

#include "app/PluginInterfaces.h"

#include <QJsonObject>
#include <QObject>
#include <QStringList>

class RedEzuzaru;

// The facade through which start-up builds, prepares and shows the main
// window. It keeps the shape of a plug-in of a larger suite; the program calls
// initializePlugin, LoadPreview, texturedModelDataAvailable and
// selectCommandLinePrinter, in that order.
class PrinterConnection : public QObject,
                          public BasePluginInterface,
                          public MenuInterface,
                          public LogGeneratorInterface,
                          public CrossConnectionInterface,
                          public PrinterInterface,
                          public ModelTransferInterface
{
    Q_OBJECT
    Q_INTERFACES(BasePluginInterface MenuInterface LogGeneratorInterface CrossConnectionInterface
                     PrinterInterface ModelTransferInterface)

public:
    explicit PrinterConnection(QObject *parent = nullptr);
    ~PrinterConnection() override;

    QString name() const override { return QStringLiteral("REDEzuzaru"); }
    QString description() const override { return QStringLiteral("Plugin Communication 01"); }

    // Selects the printer named on the command line, if any.
    void selectCommandLinePrinter();

    RedEzuzaru *mainWindow() const { return m_mainWindow; }
    QJsonObject printerInformation() const { return m_printerInformation; }

    QString printerModelCode;     // model code given on the command line
    QStringList commandLineFiles; // existing files named on the command line
    QStringList commandLineUnopenable; // arguments naming no file, told to the user after start-up

signals:
    void addMenubarAction(QAction *_action, QString _name) override;
    void log(Logtype _type, QString _message) override;
    void log(QString _message) override;
    void Print(int indexofport) override;
    void Slice(QString filename_, QStringList parameterList_) override;
    void PrintSave() override;
    void prepareTexturedShapeData(QVector<TexturedShapeData *> data) override;
    void prepareShapeData(QVector<VURDataModel *> *data) override;
    void CrossConnect(QString, const char *, QString, const char *) override;
    void Mensahe(QString Message);
    void slicerTriggered();
    void NotifyPrinterInformation(QJsonObject PrinterInfos);

public slots:
    void DataIsAvailable() override;
    void texturedModelDataAvailable() override;
    void GetTexturedModelData(QVector<TexturedShapeData *> data) override;
    void get3WPath(QString ThreeWFilePath) override;
    void pluginsInitialized() override;
    void noguiSupported() override {}
    QString version() override { return QStringLiteral("1.0"); }
    void initializePlugin() override;
    void LoadPreview();
    void ShowUI();
    void EnableSliceButton() {}

private:
    void wireAndShowWindow();

    RedEzuzaru *m_mainWindow = nullptr; // never deleted: it lives until the process ends
    QJsonObject m_printerInformation;
};
