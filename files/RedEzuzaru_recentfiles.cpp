// The recent-file record as the main window keeps it: recording an opened or
// saved model with a fresh plate picture, and the two recent-file panels of
// picture tiles over the model view and the G-code view.
#include "app/RedEzuzaru.h"

#include "app/core/EventLoopWait.h"
#include "app/core/ProcessState.h"
#include "app/core/ProgramExit.h"
#include "app/overlays/shadow.h"
#include "files/core/ModelOpenFlow.h"
#include "files/core/RecentFileRecord.h"
#include "view/openGLWidget.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace {

// Longest wait for the view's picture without progress; a render stuck
// longer leaves the entry without a fresh picture. A large model's picture
// is drawn over many paints, each a step on.
constexpr int PreviewWaitLimitMs = 5000;
// How often the wait looks at the picture's progress and end.
constexpr int PreviewProgressLookMs = 10;
constexpr int TileWidth = 100;
constexpr int TileHeight = 120;

const char *const modelTileStyle =
    "QToolButton{border:none; background-color:white;padding-Top:-3px;padding-Right:-2px;padding-Left:-2px;"
    "padding-Bottom:1px} QToolTip{background-color: #FFFFDD; font-size:12px;font-Family:Calibri;}";
const char *const gcodeTileStyle =
    "QToolButton{border:none; background-color:white;padding-Top:-3px;padding-Right:-2px;padding-Left:-2px;"
    "padding-Bottom:1px}";

QString shortenedLabel(const QString &label, const QFont &font)
{
    const int t = QFontMetrics(font).horizontalAdvance(label);
    if (TileWidth < t)
        return label.left(TileWidth * label.size() / t - 6) + QStringLiteral("...");
    return label;
}

void clearTileHost(QWidget *host)
{
    for (QToolButton *b : host->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly))
        delete b;
    for (QLabel *l : host->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        delete l;
    delete host->layout();
}

bool isPrintFile(const QString &suffix)
{
    return suffix == QLatin1String("3w") || suffix == QLatin1String("3cp") || suffix == QLatin1String("gcode");
}

}  // namespace

RecentFileRecord RedEzuzaru::recentFileRecord()
{
    RecentFileRecord record(dataFolder);
    record.takePreview = [this] { return takeRecentPreview(); };
    return record;
}

// Asks the view for the plate's picture into the hand-over file and waits
// until it reports the picture written, or gives up once the picture has
// made no progress for a while. A close meanwhile ends the wait.
voz::WaitEnd RedEzuzaru::takeRecentPreview()
{
    screenshotOwnCamera = true;
    screenshotCameraPosition = QVector3D(-screenshotCameraBase.x(), screenshotCameraBase.y(), screenshotCameraBase.z());
    screenshotFraming[0] = screenshotFraming[1] = screenshotFramingOrbit;
    objectPreview->screenshotIndex = 9;
    objectPreview->screenshotRequest.pending = false;
    bool written = false;
    // Another picture of the view's (a print's) may end first: only the
    // record's hand-over file, gone before the request, tells ours came.
    const QString handOver = RecentFileRecord(dataFolder).handOverFile();
    const QMetaObject::Connection done = connect(objectPreview, &openGLWidget::screenShot_preview_done, this,
                                                 [&written, handOver] { written = QFileInfo::exists(handOver); });
    on_btn_PreviewTest_clicked();
    // Nothing was asked of the view when no object qualifies.
    voz::WaitEnd end = voz::WaitEnd::Done;
    if (objectPreview->screenshotRequest.pending && !written) {
        QElapsedTimer stalled;
        stalled.start();
        qint64 drawn = objectPreview->pictureProgress();
        end = voz::waitUntil(
            [&] {
                if (objectPreview->pictureProgress() != drawn) {
                    drawn = objectPreview->pictureProgress();
                    stalled.restart();
                }
                return written || stalled.elapsed() >= PreviewWaitLimitMs;
            },
            nullptr, PreviewProgressLookMs);
    }
    disconnect(done);
    return end;
}

bool RedEzuzaru::CheckRecordPath(QString path, QString name, int index)
{
    Q_UNUSED(name);
    recentFileRecord().update(path, index);
    // A close during the picture's wait: nothing more is touched.
    if (voz::programClosing())
        return false;
    previewLoadedObjectOnly = false;
    recordingRecentFile = false;
    return false;
}

QStringList RedEzuzaru::recentPreviewImages()
{
    return RecentFileRecord(dataFolder).previewImages();
}

QPixmap RedEzuzaru::makeRecentHoverPixmap(const QPixmap &preview, const QPixmap &overlay)
{
    QPixmap hover = preview.copy();
    if (hover.isNull())
        hover = QPixmap(220, 220);
    QPainter painter(&hover);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QRect area(0, 0, 220, 220);
    painter.drawPixmap(area, preview);
    painter.fillRect(area, QColor(0, 0, 0, 100));
    painter.drawPixmap(area, overlay);
    return hover;
}

void RedEzuzaru::buildRecentTiles(bool gcodePanel)
{
    QWidget *host = gcodePanel ? widget_OpenRecentButtonGcodeV : widget_OpenRecentButton;
    clearTileHost(host);
    recentFileIcons.clear();
    auto *grid = new QGridLayout(host);
    const QStringList pictures = recentPreviewImages();
    const QStringList paths = RecentFileRecord(dataFolder).paths();
    const QPixmap overlay(QStringLiteral(":/REDEzuzaru/Resource/ic-recent-file-hover@2x.png"));
    int position = 0;
    for (int i = 0; i < pictures.size(); ++i) {
        // The picture's folder number names its key, so a tile always opens
        // the file it shows; the model view's panel only opens on a record
        // whose halves match one to one.
        const int keyIndex = gcodePanel ? QFileInfo(QFileInfo(pictures.at(i)).absolutePath()).fileName().toInt() : i;
        if (keyIndex < 0 || keyIndex >= paths.size())
            continue;
        const QString path = paths.at(keyIndex);
        auto *tile = new QToolButton(host);
        tile->setFixedSize(TileWidth, TileHeight);
        tile->setFont(QFont(QStringLiteral("Calibri"), 8));
        tile->setIconSize(QSize(100, 100));
        tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tile->setObjectName(QStringLiteral("OpenRecent,") + QString::number(position));
        tile->setStyleSheet(QLatin1String(gcodePanel ? gcodeTileStyle : modelTileStyle));
        if (gcodePanel)
            connect(tile, &QToolButton::clicked, this, &RedEzuzaru::doOpenRecentClicked_GcodeV);
        else
            connect(tile, &QToolButton::clicked, this, &RedEzuzaru::doOpenRecentClicked);
        const QPixmap preview(pictures.at(i));
        const QIcon normal(preview);
        tile->setIcon(normal);
        recentFileIcons.append(normal);
        recentFileIcons.append(QIcon(makeRecentHoverPixmap(preview, overlay)));
        const QString fileName = QFileInfo(path).fileName();
        const QString label = gcodePanel ? fileName.section(QLatin1Char('.'), 0, 0) : fileName;
        tile->setStatusTip(path);
        tile->setText(shortenedLabel(label, tile->font()));
        if (!gcodePanel)
            tile->setToolTip(fileName);
        auto *effect = new shadow(tile);
        effect->setBlurRadius(10);
        effect->setDistance(3);
        effect->setColor(QColor(0, 0, 0, 20));
        tile->setAutoFillBackground(true);
        tile->setGraphicsEffect(effect);
        grid->addWidget(tile, position / 3, position % 3);
        tile->show();
        ++position;
    }
    for (; position < 9; ++position) {
        auto *filler = new QLabel(host);
        filler->setFixedSize(TileWidth, TileHeight);
        filler->setStyleSheet(QStringLiteral("background-color:Transparent;"));
        grid->addWidget(filler, position / 3, position % 3);
        filler->show();
    }
    grid->setSpacing(12);
    installInputEventFilters();
    host->installEventFilter(this);
    (gcodePanel ? widget_OpenRecently1GcodeV : widget_OpenRecently1)->installEventFilter(this);
}

void RedEzuzaru::on_btn_ImportFile_clicked()
{
    if (widget_OpenRecently->isVisible()) {
        widget_OpenRecently->hide();
        return;
    }
    RecentFileRecord record(dataFolder);
    const QStringList pictures = record.previewImages();
    if (!pictures.isEmpty() && pictures.size() == record.keyCount()) {
        buildRecentTiles(false);
        btn_OpenRecentlyClear->show();
        stackedWidget_OpenRecently->setCurrentIndex(1);
    } else {
        record.wipe();
        btn_OpenRecentlyClear->hide();
        stackedWidget_OpenRecently->setCurrentIndex(0);
    }
    widget_OpenRecently->show();
    widget_OpenRecently->raise();
}

void RedEzuzaru::on_btn_ImportFile_2_clicked()
{
    if (widget_OpenRecently_GcodeV->isVisible()) {
        widget_OpenRecently_GcodeV->hide();
        return;
    }
    if (recentPreviewImages().isEmpty()) {
        btn_OpenRecentlyClearGcodeV->hide();
        stackedWidget_OpenRecentlyGcodeV->setCurrentIndex(0);
    } else {
        buildRecentTiles(true);
        btn_OpenRecentlyClearGcodeV->show();
        stackedWidget_OpenRecentlyGcodeV->setCurrentIndex(1);
    }
    widget_OpenRecently_GcodeV->show();
    widget_OpenRecently_GcodeV->raise();
}

// Empties the plate and the slice result before a model replaces a preview.
void RedEzuzaru::resetWorkspaceForRecentFile()
{
    btn_Export->setEnabled(false);
    modelOpenFlow().modelRecords.clear();
    objectPreview->makeCurrent();
    objectPreview->removeAllObjects();
    objectPreview->doneCurrent();
    on_btn_Cancel_clicked();
    btn_Export->show();
}

void RedEzuzaru::recentFileVanished(const QString &path, int position, bool gcodePanel)
{
    tellNotice(9, 1);
    CheckRecordPath(path, path, position);
    if (widget_OpenRecently->isVisible())
        widget_OpenRecently->hide();
    if (widget_OpenRecently_GcodeV->isVisible())
        widget_OpenRecently_GcodeV->hide();
    if (gcodePanel)
        on_btn_ImportFile_2_clicked();
    else
        on_btn_ImportFile_clicked();
}

namespace {

bool tileOfSender(QObject *sender, QString &path, int &position)
{
    auto *tile = qobject_cast<QToolButton *>(sender);
    if (!tile)
        return false;
    path = tile->statusTip();
    bool ok = false;
    position = tile->objectName().section(QLatin1Char(','), 1).toInt(&ok);
    return ok;
}

}  // namespace

void RedEzuzaru::doOpenRecentClicked()
{
    // As the add-file command: no load starts inside a running one, nor its
    // questions under it.
    if (modelOpenFlow().busy)
        return;
    QString path;
    int position = -1;
    if (!tileOfSender(sender(), path, position))
        return;
    if (!QFileInfo::exists(path)) {
        recentFileVanished(path, position, false);
        return;
    }
    if (printTransferKeepsThePage())
        return;
    const QString suffix = QFileInfo(path).suffix().toLower();
    modelOpenFlow().openedFileSuffix = suffix;
    if (modelOpenFlow().plateReplacedByPreview && !isPrintFile(suffix)) {
        if (askNotice(2, 2) != 0)
            return;
        resetWorkspaceForRecentFile();
    }
    OpenRODIzezIzavozirIzivoTFile(path, 0, -1);
}

void RedEzuzaru::doOpenRecentClicked_GcodeV()
{
    // As the add-file command: no load starts inside a running one, nor its
    // questions under it.
    if (modelOpenFlow().busy)
        return;
    QString path;
    int position = -1;
    if (!tileOfSender(sender(), path, position))
        return;
    if (!QFileInfo::exists(path)) {
        recentFileVanished(path, position, true);
        return;
    }
    if (printTransferKeepsThePage())
        return;
    const QString suffix = QFileInfo(path).suffix().toLower();
    modelOpenFlow().openedFileSuffix = suffix;
    if (!isPrintFile(suffix)) {
        if (askNotice(2, 2) != 0)
            return;
        resetWorkspaceForRecentFile();
        OpenRODIzezIzavozirIzivoTFile(path, 0, -1);
    }
    checkIfObjectIsOutofBounds();
    toolbarChecker();
}

void RedEzuzaru::clearRecentPanel(bool gcodePanel)
{
    clearTileHost(gcodePanel ? widget_OpenRecentButtonGcodeV : widget_OpenRecentButton);
    if (!recentFileIcons.isEmpty())
        recentFileIcons.clear();
    RecentFileRecord(dataFolder).wipe();
    (gcodePanel ? btn_OpenRecentlyClearGcodeV : btn_OpenRecentlyClear)->hide();
    (gcodePanel ? stackedWidget_OpenRecentlyGcodeV : stackedWidget_OpenRecently)->setCurrentIndex(0);
}

void RedEzuzaru::on_btn_OpenRecentlyClear_clicked()
{
    clearRecentPanel(false);
}

void RedEzuzaru::on_btn_OpenRecentlyClearGcodeV_clicked()
{
    clearRecentPanel(true);
}

void RedEzuzaru::closeOpenRecent()
{
    if (widget_OpenRecently->isVisible())
        widget_OpenRecently->hide();
    if (widget_OpenRecently_GcodeV->isVisible())
        widget_OpenRecently_GcodeV->hide();
}
