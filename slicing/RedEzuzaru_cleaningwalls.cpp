// The three cleaning walls (common, nozzle 1, nozzle 2): switches, position
// limits, wall size from the objects, overlap report and drawing in the view.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "scene/Shape.h"
#include "slicing/CleaningWallShape.h"
#include "slicing/SwitchStyles.h"
#include "view/openGLWidget.h"

using cleaningwall::Lengths;
using switchstyle::Kind;

namespace {

constexpr float TallObject = 149.99f; // compared in single precision, as the geometry

enum class Wall { Common, Nozzle1, Nozzle2 };

struct Limits
{
    double maxX, maxY;
    double minX = -1; // negative: the minimum stays as it is
};

// Position limits of each wall for objects up to 149.99 mm and with a
// taller object on the plate.
Limits positionLimits(Wall wall, const QString &code, bool tall)
{
    const bool vo = code.contains(QLatin1String("vo1VE7D0"));
    const bool de = code.contains(QLatin1String("de1ZE1Z0"));
    if (!vo && !de)
        return tall ? Limits{145, 220} : Limits{161, 237};
    switch (wall) {
    case Wall::Common:
        if (vo)
            return tall ? Limits{774, 410} : Limits{757, 417};
        return tall ? Limits{792, 427} : Limits{817, 437};
    case Wall::Nozzle1:
        if (vo)
            return tall ? Limits{749, 400, 450} : Limits{757, 417, 464};
        return tall ? Limits{1056, 419, 667} : Limits{1071, 437, 665};
    case Wall::Nozzle2:
        if (vo)
            return tall ? Limits{749, 400} : Limits{316, 417};
        return tall ? Limits{401, 420} : Limits{416, 437};
    }
    return {161, 237};
}

void applyLimits(QDoubleSpinBox *x, QDoubleSpinBox *y, const Limits &l)
{
    if (l.minX >= 0)
        x->setMinimum(l.minX);
    x->setMaximum(l.maxX);
    y->setMaximum(l.maxY);
}

// Printing type of a nozzle wall by model prefix; `otherwise` for the rest.
int nozzleWallPrinterType(const QString &code, int otherwise)
{
    if (code.startsWith(QLatin1String("vo1VE7D0")))
        return 2;
    if (code.startsWith(QLatin1String("de1ZE1Z0")))
        return 3;
    return otherwise;
}

float nozzleWallOffset(const QString &code, Wall wall)
{
    if (code.contains(QLatin1String("vo1VE7D0")))
        return 225;
    if (code.contains(QLatin1String("de1ZE1Z0")))
        return wall == Wall::Nozzle1 ? 311 : 307;
    return 0;
}

// Where the view is told the common wall stands, by direction.
QPointF commonWallViewPosition(int direction, double x, double y)
{
    switch (direction) {
    case 0: return {-x, -y};
    case 1: return {-y, x};
    case 2: return {x, y};
    default: return {y, -x};
    }
}

struct WallFields
{
    QDoubleSpinBox *x, *y, *width, *depth;
};

} // namespace

namespace {

// One wall check: sizes the wall from the objects it serves, tests each of
// them against the wall and hands the wall to the view once per object.
struct WallCheck
{
    Wall wall;
    WallFields fields;
    int nozzle;  // objects of this nozzle only; -1 for every object
    int direction;
    float offset;
    std::function<void(bool red)> draw;
};

} // namespace

static void runWallCheck(RedEzuzaru &w, const WallCheck &check)
{
    const QString code = currentModelCode();
    std::vector<Shape *> objects;
    for (Shape *s : w.objectPreview->container().expandedObjects())
        if (check.nozzle < 0 || s->nozzleIndex == check.nozzle)
            objects.push_back(s);

    Lengths lengths;
    for (Shape *s : objects) {
        const bool tall = s->bounds().extent().z() > TallObject;
        const double size = tall ? 50 : 33;
        check.fields.width->setValue(size);
        check.fields.depth->setValue(size);
        applyLimits(check.fields.x, check.fields.y, positionLimits(check.wall, code, tall));
        if (tall) {
            lengths = Lengths::tall();
            break;
        }
    }

    bool overlap = false;
    const float h = static_cast<float>(static_cast<int>(w.buildAreaSize[0]) / 2);
    const float k = static_cast<float>(static_cast<int>(w.buildAreaSize[1]) / 2);
    for (Shape *s : objects) {
        const float u = h + check.offset - static_cast<float>(check.fields.x->value());
        const float v = k - static_cast<float>(check.fields.y->value());
        const auto wall = cleaningwall::footprint(check.direction, u, v, lengths);
        const QVector3D p = s->position();
        if (cleaningwall::overlaps(wall, p.x(), p.y(), static_cast<float>(s->sizeX()),
                                   static_cast<float>(s->sizeY()))) {
            overlap = true;
            w.btn_Export->setEnabled(false);
            for (QLabel *label : {w.lbl_outOfBoundary, w.lbl_outOfBoundary_left, w.lbl_outOfBoundary_right,
                                  w.lbl_outOfBoundary_top})
                label->show();
            w.lbl_outOfBoundary->setText(
                RedEzuzaru::tr("The object(s) and the cleaning wall overlap. Please resize or move the object(s)."));
        }
        check.draw(overlap);
    }
}

void RedEzuzaru::checkCleaningWallOverlap()
{
    const QString code = currentModelCode();
    int direction = cbb_wallDirections->currentIndex();
    int printerType = g_singleNozzleInUse ? 1 : 0;
    if (code.startsWith(QLatin1String("vo1VE7D0"))) {
        direction = 2;
        printerType = 2;
    } else if (code.startsWith(QLatin1String("de1ZE1Z0"))) {
        direction = 2;
        printerType = 3;
    }
    cleaningWallDirection = direction;
    const WallFields fields{lne_wallPositionX, lne_wallPositionY, lne_wallWidth, lne_wallHeight};
    runWallCheck(*this, {Wall::Common, fields, -1, direction, 0.0f, [&](bool red) {
                             const QPointF at = commonWallViewPosition(direction, lne_wallPositionX->value(),
                                                                       lne_wallPositionY->value());
                             objectPreview->setCleaningWallVisible(0, at.x(), at.y(), lne_wallWidth->value(),
                                                                   lne_wallHeight->value(), red, direction,
                                                                   printerType);
                         }});
}

void RedEzuzaru::checkCleaningWallOverlap_N1()
{
    const QString code = currentModelCode();
    cleaningWallDirection = 2;
    const int printerType = nozzleWallPrinterType(code, g_singleNozzleInUse ? 1 : 0);
    const WallFields fields{lne_wallPositionX_1, lne_wallPositionY_1, lne_wallWidth_1, lne_wallHeight_1};
    runWallCheck(*this, {Wall::Nozzle1, fields, 0, 2, nozzleWallOffset(code, Wall::Nozzle1), [&](bool red) {
                             objectPreview->setCleaningWallVisible_N1(
                                 0, lne_wallPositionX_1->value(), lne_wallPositionY_1->value(),
                                 lne_wallWidth_1->value(), lne_wallHeight_1->value(), red, 2, printerType);
                         }});
}

void RedEzuzaru::checkCleaningWallOverlap_N2()
{
    const QString code = currentModelCode();
    cleaningWallDirection = 3;
    const int printerType = nozzleWallPrinterType(code, g_singleNozzleInUse ? 1 : 0);
    const WallFields fields{lne_wallPositionX_2, lne_wallPositionY_2, lne_wallWidth_2, lne_wallHeight_2};
    runWallCheck(*this, {Wall::Nozzle2, fields, 1, 3, nozzleWallOffset(code, Wall::Nozzle2), [&](bool red) {
                             objectPreview->setCleaningWallVisible_N2(
                                 0, lne_wallPositionY_2->value(), -lne_wallPositionX_2->value(),
                                 lne_wallWidth_2->value(), lne_wallHeight_2->value(), red, 3, printerType);
                         }});
}

// ----------------------------------------------------------------- switches

void RedEzuzaru::on_chk_cleaningWall_toggled(bool checked)
{
    const QString code = currentModelCode();
    const bool large = code.contains(QLatin1String("vo1VE7D0")) || code.contains(QLatin1String("de1ZE1Z0"));
    if (!checked) {
        cleaningWallEnabled = false;
        btn_ColorWall->setStyleSheet(switchstyle::sheet(Kind::YellowTips, false));
        objectPreview->setCleaningWallVisible(1, 0, 0, cleaningwall::kHiddenSize, cleaningwall::kHiddenSize, false, 0, 1);
        for (QWidget *widget : {static_cast<QWidget *>(lne_wallPositionX), static_cast<QWidget *>(lne_wallPositionY),
                                static_cast<QWidget *>(cbb_wallDirections)})
            widget->setEnabled(false);
        return;
    }
    cleaningWallEnabled = true;
    btn_ColorWall->setStyleSheet(switchstyle::sheet(Kind::YellowTips, true));
    applyLimits(lne_wallPositionX, lne_wallPositionY, large ? Limits{767, 417} : Limits{161, 237});
    if (dualNozzleMode) {
        checkCleaningWallOverlap();
        // The fields clamp these to the limits the check has just set.
        if (code.contains(QLatin1String("vo1VE7D0"))) {
            lne_wallPositionX->setValue(774);
            lne_wallPositionY->setValue(417);
        } else if (code.contains(QLatin1String("de1ZE1Z0"))) {
            lne_wallPositionX->setValue(817);
            lne_wallPositionY->setValue(437);
        }
    }
    lne_wallPositionX->setEnabled(true);
    lne_wallPositionY->setEnabled(true);
    cbb_wallDirections->setEnabled(true);
}

// A nozzle wall switched on or off: picture, position limits on the large
// printers, check and fields.
static void switchNozzleWall(RedEzuzaru &w, Wall wall, bool checked)
{
    const QString code = currentModelCode();
    const bool first = wall == Wall::Nozzle1;
    QPushButton *button = first ? w.btn_ColorWall_1 : w.btn_ColorWall_2;
    QDoubleSpinBox *x = first ? w.lne_wallPositionX_1 : w.lne_wallPositionX_2;
    QDoubleSpinBox *y = first ? w.lne_wallPositionY_1 : w.lne_wallPositionY_2;
    button->setStyleSheet(switchstyle::sheet(Kind::Bare, checked));
    if (!checked) {
        const int printerType = nozzleWallPrinterType(code, 0);
        if (first)
            w.objectPreview->setCleaningWallVisible_N1(1, 0, 0, cleaningwall::kHiddenSize, cleaningwall::kHiddenSize, false, 0, printerType);
        else
            w.objectPreview->setCleaningWallVisible_N2(1, 0, 0, cleaningwall::kHiddenSize, cleaningwall::kHiddenSize, false, 0, printerType);
        x->setEnabled(false);
        y->setEnabled(false);
        w.cbb_wallDirections->setEnabled(false);
        return;
    }
    const bool vo = code.contains(QLatin1String("vo1VE7D0"));
    const bool de = code.contains(QLatin1String("de1ZE1Z0"));
    if (first && (vo || de))
        applyLimits(x, y, vo ? Limits{757, 417, 464} : Limits{1071, 437, 532});
    else if (vo)
        applyLimits(x, y, {316, g_singleNozzleInUse ? 417.0 : 437.0});
    else if (de)
        applyLimits(x, y, {416, g_singleNozzleInUse ? 437.0 : 417.0});
    if (first)
        w.checkCleaningWallOverlap_N1();
    else
        w.checkCleaningWallOverlap_N2();
    x->setEnabled(true);
    y->setEnabled(true);
}

void RedEzuzaru::on_chk_cleaningWall_1_toggled(bool checked)
{
    switchNozzleWall(*this, Wall::Nozzle1, checked);
}

void RedEzuzaru::on_chk_cleaningWall_2_toggled(bool checked)
{
    switchNozzleWall(*this, Wall::Nozzle2, checked);
}

// ---------------------------------------------------------- position fields

void RedEzuzaru::on_lne_wallPositionX_valueChanged(double)
{
    checkIfObjectIsOutofBounds();
    checkCleaningWallOverlap();
}

void RedEzuzaru::on_lne_wallPositionY_valueChanged(double)
{
    checkIfObjectIsOutofBounds();
    checkCleaningWallOverlap();
}

// A typed wall size is checked and drawn at once; the objects on the plate
// may set it back to the size they need.
void RedEzuzaru::on_lne_wallWidth_valueChanged(double)
{
    checkIfObjectIsOutofBounds();
    checkCleaningWallOverlap();
}

void RedEzuzaru::on_lne_wallHeight_valueChanged(double)
{
    checkIfObjectIsOutofBounds();
    checkCleaningWallOverlap();
}

void RedEzuzaru::on_lne_wallPositionX_1_valueChanged(double)
{
    checkIfObjectIsOutofBounds();
    checkCleaningWallOverlap_N1();
}

void RedEzuzaru::on_lne_wallPositionY_1_valueChanged(double)
{
    checkIfObjectIsOutofBounds();
    checkCleaningWallOverlap_N1();
}

void RedEzuzaru::on_lne_wallPositionX_2_valueChanged(double)
{
    checkIfObjectIsOutofBounds();
    checkCleaningWallOverlap_N2();
}

void RedEzuzaru::on_lne_wallPositionY_2_valueChanged(double)
{
    checkIfObjectIsOutofBounds();
    checkCleaningWallOverlap_N2();
}

// Redraws the common wall in the new direction; the next check tests it.
void RedEzuzaru::on_cbb_wallDirections_currentIndexChanged(int index)
{
    if (index < 0 || index > 3)
        return;
    const QPointF at = commonWallViewPosition(index, lne_wallPositionX->value(), lne_wallPositionY->value());
    objectPreview->setCleaningWallVisible(cleaningWallEnabled ? 0 : 1, at.x(), at.y(), lne_wallWidth->value(),
                                          lne_wallHeight->value(), false, index, g_singleNozzleInUse ? 1 : 0);
}

void RedEzuzaru::on_btn_resizeCleaningWall_clicked()
{
    chk_resizeCleaningWall->setChecked(!chk_resizeCleaningWall->isChecked());
}

void RedEzuzaru::on_chk_resizeCleaningWall_toggled(bool checked)
{
    btn_resizeCleaningWall->setStyleSheet(switchstyle::sheet(Kind::WhiteTips, checked));
    lne_cleanWallSize->setEnabled(checked);
}
