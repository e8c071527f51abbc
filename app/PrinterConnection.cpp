/*
 * Creates the main window, hands it the start-up arguments and shows it with a preview or a print
 * file. initializePlugin has to come first, as the public methods that use the window do nothing
 * while its pointer is null. pluginsInitialized needs no window: it offers a menu entry and
 * publishes the printer data read from a JSON file.
 */
#include "app/PrinterConnection.h"

#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "app/core/DamagedFiles.h"
#include "app/core/ProcessState.h"
#include "app/core/StaleTemporaryFiles.h"
#include "controller/interface/RERuzeririzur.h"
#include "records/TexturedShapeData.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMenu>
#include <QSettings>

PrinterConnection::PrinterConnection(QObject *parent)
    : QObject(parent)
{
    // Queued connections copy their arguments through the meta-type system, so log can cross
    // threads this way once Logtype is registered.
    qRegisterMetaType<Logtype>("Logtype");
}

PrinterConnection::~PrinterConnection() = default;

void PrinterConnection::initializePlugin()
{
    // Before anything reads the settings: a damaged store starts from defaults.
    const QStringList damagedSettings = voz::setAsideDamagedSettings();
    m_mainWindow = new RedEzuzaru();
    m_mainWindow->damagedSettingsKept = damagedSettings;
    QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
    settings.setValue(QStringLiteral("currentVersion"), voz::appVersion());
    // Both argument lists are copied here, so they must be filled before this call.
    m_mainWindow->commandLineFiles.append(commandLineFiles);
    m_mainWindow->unopenableStartupArguments.append(commandLineUnopenable);
}

void PrinterConnection::LoadPreview()
{
    if (!m_mainWindow)
        return;
    m_mainWindow->hostPrintFileRequest = false;
    for (const QString &path : voz::staleWorkFiles(dataFolder)) {
        // isDir follows links, so a link to a folder is sent to the else branch; recursing would
        // empty the folder it points to.
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            QDir(path).removeRecursively();
        else
            m_mainWindow->DeleteRealonlyFile(path);
    }
    m_mainWindow->releaseTexturedModels();
}

// Does not check the window pointer; callers must.
void PrinterConnection::wireAndShowWindow()
{
    m_mainWindow->connectSettingSignals();
    m_mainWindow->show();
    m_mainWindow->startFirstDiscoveryPass();
    startScheduledDiscovery(3000);
}

void PrinterConnection::texturedModelDataAvailable()
{
    if (!m_mainWindow)
        return;
    wireAndShowWindow();
    m_mainWindow->setWindowTitle(voz::mainWindowTitle());
    m_mainWindow->renderPreview();
}

void PrinterConnection::DataIsAvailable()
{
    if (!m_mainWindow)
        return;
    wireAndShowWindow();
    m_mainWindow->renderPreview();
    m_mainWindow->setWindowTitle(voz::mainWindowTitle());
}

void PrinterConnection::get3WPath(QString ThreeWFilePath)
{
    if (!m_mainWindow)
        return;
    // Set before the path is checked, so an empty path still marks the request but leaves the
    // window as it was. LoadPreview clears the mark.
    m_mainWindow->hostPrintFileRequest = true;
    if (ThreeWFilePath.isEmpty())
        return;
    wireAndShowWindow();
    m_mainWindow->LoadThreeWFile(ThreeWFilePath);
    m_mainWindow->setWindowTitle(voz::mainWindowTitle());
}

void PrinterConnection::ShowUI()
{
    if (!m_mainWindow)
        return;
    m_mainWindow->setWindowTitle(voz::mainWindowTitle());
    m_mainWindow->show();
}

void PrinterConnection::GetTexturedModelData(QVector<TexturedShapeData *> data)
{
    if (!m_mainWindow)
        return;
    // The window owns its records: the ones the new list does not carry over
    // are freed rather than leaked.
    for (TexturedShapeData *old : qAsConst(m_mainWindow->texturedModels)) {
        // Records are matched by address, not content: with a and b held and b and c arriving, a
        // is deleted and b lives on.
        if (!data.contains(old))
            delete old;
    }
    m_mainWindow->texturedModels = data;
}

void PrinterConnection::selectCommandLinePrinter()
{
    if (m_mainWindow && !printerModelCode.isEmpty())
        m_mainWindow->selectPrinterByName(QString(printerModelCode));
}

void PrinterConnection::pluginsInitialized()
{
    auto *menu = new QMenu(tr("Print"));
    emit addMenubarAction(menu->menuAction(), QStringLiteral("menuFile"));
    auto *action = new QAction(tr("VOZazaro"), this);
    action->setStatusTip(tr("VOZazaro"));
    connect(action, &QAction::triggered, this, &PrinterConnection::LoadPreview);
    menu->addAction(action);

    QDir base(QCoreApplication::applicationDirPath());
    // If the folder is missing, cd leaves base unchanged and the file is looked for beside the
    // program.
    base.cd(QStringLiteral("./Plugins"));
    QFile file(base.absolutePath() + QStringLiteral("/Printers_data.json"));
    // Text that is not a JSON object gives an empty object; a file that cannot be opened leaves
    // the earlier value. The signal below goes out either way.
    if (file.open(QIODevice::ReadOnly))
        m_printerInformation = QJsonDocument::fromJson(file.readAll()).object();
    emit NotifyPrinterInformation(m_printerInformation);
}
