/*
 * Holds the wording of the setting panel's tool tips as two constant tables and hands them out
 * through four small functions. One table ties groups of widget names to a text and a kind of
 * range; the other gives single labels their text. The texts leave here untranslated, as keys that
 * the reader looks up in the language in use. Nothing here touches a widget or changes after
 * start-up, so the functions can be called in any order and as often as wanted. Wording needed in
 * several places is kept once in a named constant above the tables.
 */
#include "slicing/SettingToolTipCatalogue.h"

#include <QCoreApplication>

namespace tooltipcatalogue {

// QT_TRANSLATE_NOOP drops the context and leaves the bare literal, so no translation happens while
// the tables are built and a later change of language needs no new tables. The reader has to
// translate each text itself and give the same context, "RedEzuzaru", or the lookup finds nothing
// and the English text comes back. The lookup compares the whole source text: a changed comma, a
// removed space at the end or a different line break makes a new key, and the translations under
// the old one no longer apply. The short name is undefined again after the tables.
#define K(text) QT_TRANSLATE_NOOP("RedEzuzaru", text)

namespace {

// Shared by two rows and infillDensityKey, so a new wording reaches all three at once. The rows
// stay apart because their ranges differ: the cbb_ pair says 0~90 % and the lne_ pair 0~100 %. The
// compiler joins the pieces of the literal with nothing between them, so the space closing each
// piece is needed: without it "the " and "stronger" would run together as "thestronger", and the
// text would also stop matching its translations.
const char *const kInfillDensity = K("The infill density inside the printed object. The higher the infill density, the "
                                     "stronger the object, but the filament consumption and printing time will also "
                                     "increase.");
// No row of either table uses this text; it leaves only through infillTypeKey. A search of the
// tables for an infill type widget therefore finds nothing, and a change of wording is made here
// alone. As it comes without a row, it also comes without a kind of range, and the caller of
// infillTypeKey has only the sentence to work with.
const char *const kInfillType = K("The style of the infill structure. Interlaced printing is faster but less robust. "
                                  "Honeycomb and spiral printing are slower but stronger. Concentric circles are less "
                                  "strong, but when using transparent materials, the sides will not reveal the "
                                  "filling lines.");
// Used by three rows of kRows and by the lbl_SupportDensity entry of kLabelRows, so the label and
// its controls explain the setting in the same words. The two cbb_ rows show no range, while the
// lne_ row, where a number is entered, adds 0~100 %. That is why the range is not part of this
// text: written in here, it would appear on the label and the cbb_ controls too.
const char *const kSupportDensity = K("The intensity of the support path. Increasing the density makes the support "
                                      "more stable, but it will be harder to disassemble.");
// Serves the cbb_ row, the lne_ row and the lbl_Brim_Width entry of the label table. The two rows
// differ only in the range, 5~20 mm against 5~50 mm, so they can't be merged into one row of four
// names without giving one pair the other's limits. The label entry has no range, since a label
// row holds just a name and a text.
const char *const kBrimWidth = K("The bottom edge size (the distance that the object bottom layer expands outward). "
                                 "The larger the size, the tighter the platform and the object are attached.");
// Used by a single row, whose six names cover both the plain and the _general retract speed
// widgets. The prime speed rows below it have the same range, 10~200 mm/s, but a text of their
// own, so a change here doesn't reach them.
const char *const kRetractSpeed = K("The speed at which the filament retracts, requiring adjustment based on filament "
                                    "type to avoid possible stringy problems.");

// Each row holds widget names parted by single spaces, a text key, the kind of range and the
// range's words. "lne_RaftGapValue lne_RaftGapValue_2 lbl_RaftGap" is three widgets sharing one
// tip. Fixed ranges are shown as written and open with their own line break; Translated ones are
// keys to look up, as they hold the word layers, and have no break. SetUp and None rows have a
// null range, FromLabel rows a null text as well, so test the kind before using either pointer.
// Spell names exactly as the widgets do: the second control ends in 2 in some rows and _2 in
// others.
const Row kRows[] = {
    {"cbb_InfillDensity cbb_InfillDensity_2", kInfillDensity, Range::Fixed, "\r\n 0~90 %"},
    {"lne_InfillDensity lne_InfillDensity2", kInfillDensity, Range::Fixed, "\r\n 0~100 %"},
    {"lne_InfillOverlapPer", K("Base on the nozzle diameter to set the overlapping ratio between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes."), Range::Fixed, "\r\n 0~100 %"},
    {"lbl_InfillOverlapPer", K("Base on the nozzle diameter to set the overlapping ratio between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes."), Range::Fixed, "\r\n 0~100 %"},
    {"lne_InfillOverlap lbl_InfillOverlap", K("Base on the nozzle diameter to set the overlapping thickness (in mm) between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes."), Range::Fixed, "\r\n 0~100 %"},
    {"lbl_lightweight btn_lightweight btn_lightweight_2", nullptr, Range::FromLabel, nullptr},
    {"lbl_DynamicResolution btn_DynamicResolution", nullptr, Range::FromLabel, nullptr},
    {"lne_SolidInfill lne_SolidInfill2 lbl_SolidInfill", K("The printing speed of the infill when printing the top layers and the bottom layers."), Range::SetUp, nullptr},
    {"lne_InfillTopSurface lne_InfillTopSurface2 lbl_InfillTopSurface", K("The printing speed of the last top-layer of the object"), Range::SetUp, nullptr},
    {"lne_InfillNormal lne_InfillNormal2 lbl_InfillNormal", K("The printing speed of the infill inside the object"), Range::SetUp, nullptr},
    {"lne_ShellSmallRadius lne_ShellSmallRadius2 lbl_ShellSmallRadius", K("The printing speed of the outer shell with a radius of less than 6.5 mm. Though usually slower than that of a general outer shell, the speed provides small parts with a longer cooling time and is less prone to deformation."), Range::SetUp, nullptr},
    {"lne_ShellOuter lne_ShellOuter2 lbl_ShellOuter", K("The printing speed of the outermost circle of the object's outer shell. Adjust the speed to fine-tune the appearance quality of the outer shell."), Range::SetUp, nullptr},
    {"lne_ShellNormal lne_ShellNormal2 lbl_ShellNormal", K("The printing speed of the object's outer shell. Increasing the printing speed can print faster, but the print quality may be degraded."), Range::SetUp, nullptr},
    {"lne_BridgePrintingSpeed lne_BridgePrintingSpeed_2 lbl_BridgePrintingSpeed", K("The printing speed of the bridging path, requiring adjustment based on filament type to avoid possible collapse of the bridging path."), Range::SetUp, nullptr},
    {"lne_NonPrintingmovementSpeed lne_NonPrintingmovementSpeed_2 lbl_NonPrintingmovementSpeed", K("The moving speed of the nozzle without extruding. If the speed is too fast, the printer may vibrate. If the speed is too slow, the print may become stringy."), Range::SetUp, nullptr},
    {"lne_BottomLayerSpeed lne_BottomLayerSpeed_2 lbl_BottomLayerSpeed", K("The printing speed of the first object layer, usually slower than normal, helps the object adhere better to the print bed printing platform."), Range::SetUp, nullptr},
    {"lne_RetractSpeed lne_RetractSpeed2 lbl_RetractSpeed lbl_RetractSpeed_general lne_RetractSpeed_general lne_RetractSpeed_general_2", kRetractSpeed, Range::Fixed, "\r\n 10~200 mm/s"},
    {"lbl_RetractPrimeSpeed", K("The speed for the filament to be primed when retracting."), Range::Fixed, "\r\n 10~200 mm/s"},
    {"lne_RetractPrimeSpeed", K("The speed for the filament to be primed when retracting."), Range::Fixed, "\r\n 10~200 mm/s"},
    {"lne_ShellThicknessBottomSurface lne_ShellThicknessBottomSurface2 lbl_ShellThicknessBottomSurface", K("The bottom thickness of the object's outer shell in the vertical direction"), Range::SetUp, nullptr},
    {"lne_ShellThicknessTopSurface lne_ShellThicknessTopSurface2 lbl_ShellThicknessTopSurface", K("The top thickness of the object's outer shell in the vertical direction. When the infill density is not enough or not filled, increasing the top shell thickness prevents the object top from collapsing."), Range::SetUp, nullptr},
    {"lne_ShellThicknessNormal lne_ShellThicknessNormal2 lbl_ShellThicknessNormal", K("The thickness of the object's outer shell in the horizontal direction. The thicker the outer shell, the stronger the object, but the filament consumption and printing time will also increase."), Range::Translated, K("1~10 layers")},
    {"lne_Nozzle1_FirstLayer lbl_Nozzle1_FirstLayer", K("The temperature at which the nozzle 1 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform."), Range::SetUp, nullptr},
    {"lne_Nozzle1 lbl_Nozzle1", K("The printing temperature of nozzle 1"), Range::SetUp, nullptr},
    {"lne_Nozzle2_FirstLayer lbl_Nozzle2_FirstLayer", K("The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform."), Range::SetUp, nullptr},
    {"lne_Nozzle2 lbl_Nozzle2", K("The printing temperature of nozzle 2"), Range::SetUp, nullptr},
    {"lbl_Speed cbb_Speed", K("The overall speed when printing. Generally, the lower the speed, the better the print quality."), Range::None, nullptr},
    {"lne_FirstLayerHeight lbl_FirstLayerHeight", K("The print height of the first layer. Usually it is higher than the print thickness, so the object can better attach to the print bed platform."), Range::SetUp, nullptr},
    {"lne_PrintBed lbl_PrintBed", K("The heating temperature of the print bed platform"), Range::SetUp, nullptr},
    {"lne_PrintBed_FirstLayer lbl_PrintBed_FirstLayer", K("Change the initial print bed temperature to help your model adhere to the platform and reduce warping."), Range::SetUp, nullptr},
    {"sb_PrintBedTempChangeLayer lbl_PrintBedTempChangeLayer", K("Change the print bed temperature starting from the specified layer."), Range::SetUp, nullptr},
    {"lbl_IroningEnable btn_IroningEnable btn_IroningEnable_2", nullptr, Range::FromLabel, nullptr},
    {"lbl_AvoidCrossing btn_AvoidCrossing btn_AvoidCrossing_2", nullptr, Range::FromLabel, nullptr},
    {"lbl_AutoSpeeding btn_AutoSpeeding btn_AutoSpeeding_2", nullptr, Range::FromLabel, nullptr},
    {"lbl_accelerationSpeed btn_accelerationSpeed", nullptr, Range::FromLabel, nullptr},
    {"lbl_adjust_junction btn_adjust_junction", nullptr, Range::FromLabel, nullptr},
    {"lbl_ColorWall btn_ColorWall", nullptr, Range::FromLabel, nullptr},
    {"lbl_preheating btn_preheating", nullptr, Range::FromLabel, nullptr},
    {"lbl_printbedCompensation btn_printbedCompensation", nullptr, Range::FromLabel, nullptr},
    {"lbl_SystemFan btn_SystemFan", nullptr, Range::FromLabel, nullptr},
    {"lbl_WarmFan btn_WarmFan", nullptr, Range::FromLabel, nullptr},
    {"lbl_SideFan btn_SideFan", nullptr, Range::FromLabel, nullptr},
    {"lne_IroningSpeed lne_IroningSpeed_2 lbl_IroningSpeed", K("The moving speed of the nozzle during iron flat"), Range::Fixed, "\r\n 5~60 mm/s"},
    {"lne_IroningLine lne_IroningLine_2 lbl_IroningLine", K("The density of the iron flat line width. The lower the line width, the denser the nozzle moves. The higher the line width, the thinner the nozzle moves."), Range::Fixed, "\r\n 100~200 %"},
    {"lne_DetailThreshold lne_DetailThreshold_2 lbl_DetailThreshold", K("The lower the detail threshold, the finer the print, but the fineness will not exceed the original image."), Range::Fixed, "\r\n 0.001~1 mm"},
    {"lbl_wallDirections cbb_wallDirections", nullptr, Range::FromLabel, nullptr},
    {"lbl_wallPositionX lne_wallPositionX", nullptr, Range::FromLabel, nullptr},
    {"lbl_wallPositionY lne_wallPositionY", nullptr, Range::FromLabel, nullptr},
    {"lbl_wallWidth lne_wallWidth", nullptr, Range::FromLabel, nullptr},
    {"lbl_wallLength lne_wallHeight", nullptr, Range::FromLabel, nullptr},
    {"lbl_bridgeDetect btn_bridgeDetect btn_bridgeDetect_2", nullptr, Range::FromLabel, nullptr},
    {"lne_bridgeExtrusionRatio lbl_bridgeExtrusionRatio", K("The extrusion ratio when printing the bridging path. Adjust the ratio based on temperature and filament type to reduce possible bridging collapse."), Range::Fixed, "\r\n 80~100 %"},
    {"lbl_SupportsEnable btn_SupportsEnable btn_SupportsEnable_2", nullptr, Range::FromLabel, nullptr},
    {"lbl_SupportsBaseEnable btn_SupportsBaseEnable btn_SupportsBaseEnable_2", nullptr, Range::FromLabel, nullptr},
    {"cbb_SupportDensity", kSupportDensity, Range::None, nullptr},
    {"cbb_SupportDensity_2", kSupportDensity, Range::None, nullptr},
    {"lne_SupportDensity lne_SupportDensity_2", kSupportDensity, Range::Fixed, "\r\n 0~100 %"},
    {"lne_SupportsOverhangthreshold lne_SupportsOverhangthreshold_2 lbl_SupportsOverhangthreshold", K("The angle at which the object produces support. When the angle between the suspended object surface and the Z axis exceeds the set angle, the surface support is produced. When setting the degree to zero, all the suspended surface supports are produced. When the degree to set to 90, no support is produced at all."), Range::Fixed, "\r\n 0~90 °"},
    {"lne_SupportSpeed lne_SupportSpeed_2 lbl_SupportSpeed", K("The speed for the support structure to be printed. A slower speed is recommended to adhere to the model properly."), Range::Fixed, "\r\n 5~250 mm/s"},
    {"lne_supportExtrusionRatio lne_supportExtrusionRatio_2 lbl_supportExtrusionRatio", K("Set the supports extrusion ratio"), Range::Fixed, "\r\n 0~120 %"},
    {"cbb_SupportType cbb_SupportType_2 lbl_SupportType", K("The style of the support structure. Interlacing is more commonly used and easy-to-disassemble, while straight contour is suitable for large areas of suspended flat surfaces. Also, honeycomb is relatively strong and it is not easy to tear the support when disassembling."), Range::None, nullptr},
    {"lne_SupportsGap lne_SupportsGap_2 lbl_SupportsGap", K("The distance between the support and the object in the horizontal direction. Increasing the spacing allows the support to be more easily separated from the object, while reducing the spacing makes the object less likely to collapse."), Range::Translated, K("0~3 Layers")},
    {"lne_SupportsAngle lne_SupportsAngle_2 lbl_SupportsAngle", K("Set the printing angle of supports"), Range::Fixed, "\r\n 0~180 °"},
    {"lne_SupportsExpand lne_SupportsExpand_2 lbl_SupportsExpand", K("The support is enlarged in the horizontal direction, making the object carried only by the support less likely to drop."), Range::Fixed, "\r\n 0~5 mm "},
    {"lne_SupportSmallArea", K("Set small object area for supports. When the object area is smaller than or equal to the small part range for suports, the supports will treat the object as a small part object."), Range::Fixed, "\r\n 0~500 mm²"},
    {"lbl_RaftEnable btn_RaftEnable btn_RaftEnable_2", nullptr, Range::FromLabel, nullptr},
    {"lbl_RaftType cbb_RaftType cbb_RaftType_2", nullptr, Range::FromLabel, nullptr},
    {"lne_RaftDensity lne_RaftDensity_2 lbl_RaftDensity", K("Increasing density helps increase raft adhesion"), Range::Fixed, "\r\n 0~100 %"},
    {"lne_RaftGapValue lne_RaftGapValue_2 lbl_RaftGap", K("The distance between the base and the object in the vertical direction. The lower the spacing, the more stable the base and the object are attached. The higher the spacing, the easier it is to separate the base from the object."), Range::Fixed, "\r\n 0~1 mm"},
    {"lne_raftExtrusionRatio lne_raftExtrusionRatio_2 lbl_raftExtrusionRatio", K("Set the raft extrusion ratio"), Range::Fixed, "\r\n 0~120 % "},
    {"lbl_BrimEnable btn_BrimEnable btn_BrimEnable_2", nullptr, Range::FromLabel, nullptr},
    {"cbb_Brim_Width cbb_Brim_Width_2", kBrimWidth, Range::Fixed, "\r\n 5~20 mm"},
    {"lne_Brim_Width lne_Brim_Width_2", kBrimWidth, Range::Fixed, "\r\n 5~50 mm"},
    {"lne_RetractLength lne_RetractLength2 lbl_RetractLength", K("The length of filament retraction. A proper retraction length can avoid stringiness."), Range::Fixed, "\r\n 0~10 mm "},
    {"lne_ActivateThrehold lne_ActivateThrehold_2 lbl_ActivateThreshold", K("When the nozzle moves, retraction will not start until the moving distance is long enough. Raising the threshold prevents the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur."), Range::Fixed, "\r\n 0~100 mm "},
    {"lne_ZAxis_Movement lne_ZAxis_Movement_2 lbl_ZAxis_Movement", K("Raise the height of the nozzle during retraction. In some cases, stringiness may be alleviated."), Range::Fixed, "\r\n 0~10 mm "},
    {"lne_RestartComp lne_RestartComp2 lbl_RestartComp", K("After retraction, the filament is filled up again and more is added. At the starting point of the printing path, if the filament is not enough, the amount of replenishment will be increased."), Range::Fixed, "\r\n 0~5 mm "},
    {"lbl_TriggeredIfZAxis btn_TriggeredIfZAxis btn_TriggeredIfZAxis_2", nullptr, Range::FromLabel, nullptr},
    {"lbl_TriggeredShells btn_TriggeredShells btn_TriggeredShells_2", nullptr, Range::FromLabel, nullptr},
    {"lne_ShellExtrusionRatio lne_ShellExtrusionRatio2 lbl_ShellExtrusionRatio", K("Adjust the amount of filament used in the object's outer shell. When the outer shell is deformed due to mutual extrusion, the amount of filament is reduced. If small cracks appear on the outer shell, the amount of filament is increased."), Range::Fixed, "\r\n 80~200 % "},
    {"lne_gapfillExtrusionRatio lne_gapfillExtrusionRatio2 lbl_gapfillExtrusionRatio", K("Adjust the amount of extrusion for the thin shell infill. Fill only one print path width is a thin shell infill."), Range::Fixed, "\r\n 10~120 % "},
    {"lne_InfillExtrusionRatio lne_InfillExtrusionRatio2 lbl_InfillExtrusionRatio", K("Adjust the amount of filament used in the object's outer shell. Reducing the amount of filling saves filament and may prevent the junction between the filling and the outer shell from minor protruding. Yet, too much reduction may make the object less robust or the top layer more prone to collapse."), Range::Fixed, "\r\n 80~200 % "},
    {"cbb_Seam_Corner_Preference", K("Makes the seams appear as close as possible to the contour grooves."), Range::None, nullptr},
    {"lne_infillLineWidth lbl_infillLineWidth", K("The horizontal size of a single infill line"), Range::Fixed, "\r\n 0.2~0.8 mm "},
    {"lne_topBottomLineWidth lbl_topBottomLineWidth", K("The horizontal size of the top/bottom line"), Range::Fixed, "\r\n 0.2~0.8 mm "},
    {"lne_shellLineWidth lbl_shellLineWidth", K("The horizontal size of a single shell line"), Range::Fixed, "\r\n 0.2~0.8 mm "},
    {"lne_initialLineWidthRatio lbl_initialLineWidthRatio", K("The width multiplier of the first layer line. Increasing the multiplier enhances platform adherence."), Range::Fixed, "\r\n 50~200 % "},
    {"lne_InsetDistanceOfColorInkjet lbl_InsetDistanceOfColorInkjet", K("The inset distance of color inkjet to the object surface. Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading. "), Range::Fixed, "\r\n 0~10 mm "},
    {"lne_colorInkjetThickness lbl_colorInkjetThickness", K("The color inkjet thickness printed on the object surface. Increasing the thickness enhances color saturation."), Range::Fixed, "\r\n 0.1~2 mm "},
    {"lne_adjustInkjetCapacityC lbl_adjustInkjetCapacityC", K("Adjust color (C) inkjet capacity."), Range::Fixed, "\r\n 50~150 % "},
    {"lne_adjustInkjetCapacityM lbl_adjustInkjetCapacityM", K("Adjust color (M) inkjet capacity."), Range::Fixed, "\r\n 50~150 % "},
    {"lne_adjustInkjetCapacityY lbl_adjustInkjetCapacityY", K("Adjust color (Y) inkjet capacity."), Range::Fixed, "\r\n 50~150 % "},
    {"lne_adjustInkjetCapacityK lbl_adjustInkjetCapacityK", K("Adjust color (K) inkjet capacity."), Range::Fixed, "\r\n 50~150 % "},
    {"lne_cleanWallSize lbl_cleanWallSize", K("Dimensions of the color inkjet cleaning wall. Increasing the size helps reinforce the wall."), Range::Fixed, "\r\n 25~100 % "},
    {"lne_SideFan_value lbl_SideFan_value", K("The speed at which the cooling fans run."), Range::Fixed, "\r\n 0~100 % "},
    {"lne_SideFanHeight_value lbl_SideFanHeight_value", K("Turn on the cooling fan when printing reaches the specified height."), Range::None, nullptr},
    {"lne_SideFanLayer_value lbl_SideFanLayer_value", K("Turn on the cooling fan when printing reaches the specified layer."), Range::None, nullptr},
    {"lne_perimeter_acceleration lbl_perimeter_acceleration", K("The acceleration when printing shells."), Range::Fixed, "\r\n 200~5000 mm/s² "},
    {"lne_external_perimeter_acceleration lbl_external_perimeter_acceleration", K("The acceleration when printing shell surface."), Range::Fixed, "\r\n 200~5000 mm/s² "},
    {"lne_infill_acceleration lbl_infill_acceleration", K("The acceleration when printing infills."), Range::Fixed, "\r\n 200~5000 mm/s² "},
    {"lne_RaftExpand lbl_RaftExpand", K("Add more horizontal width to the raft, so the object's shorter sides can more easily adhere to the print bed."), Range::Fixed, "\r\n 1~30 mm "},
    {"lne_InfillTopSurfaceExtrusionRatio lbl_InfillTopSurfaceExtrusionRatio", K("Adjust the amount of filament used to fill the object's top layer."), Range::Fixed, "\r\n 80~200 % "},
    {"lne_SolidInfillExtrusionRatio lbl_SolidInfillExtrusionRatio", K("Adjust the amount of filament used in the object's top layers and the bottom layers."), Range::Fixed, "\r\n 80~200 % "},
    {"lbl_printSequence cbb_printSequence", K("-Shells before infills:For more accurate outer edges of the shell, print the shell first before printing the infills.\n-Infills before shells:For more robust adherence between shells and infills, print the infills first before printing the shells. Yet, when printing objects with a small number of shells, the infill pattern might appear more transparent."), Range::None, nullptr},
    {"cbb_RaftShape", K("-Rectangle:Use the rectangular area generated according to the shape of the first object layer as the raft.\n-Convex polygon:Use the convex polygon area generated according to the shape of the first object layer as the raft."), Range::None, nullptr},
};

// One label per row, with its text and no range. These labels include most of those that open a
// FromLabel row in kRows: lbl_RaftEnable has its sentence here, while the kRows entry
// "lbl_RaftEnable btn_RaftEnable btn_RaftEnable_2" has a null text. To reword such a tip, change
// it here. A label can be named by a FromLabel row and still be absent here, as
// lbl_DynamicResolution is, so a search of this table by name must allow for finding nothing. When
// a FromLabel row is added to kRows, its label's text is added here if this catalogue is to supply
// it.
const LabelRow kLabelRows[] = {
    {"lbl_PrintType", K("Density of internal infill, expressed range from 0% to 100%.")},
    {"lbl_lightweight", K("Solid and stable, the strength is suitable for most models. Large and round models (in the hollow & lightweight mode) can save print consumables and time.")},
    {"lbl_Shells", ""},
    {"lbl_Speed", ""},
    {"lbl_temperature_adjust", ""},
    {"lbl_IroningEnable", K("When printing a layer of the capping area of an object, the nozzle maintains the same height while moving and uses a high-temperature nozzle to better flatten the top surface.")},
    {"lbl_AvoidCrossing", K("When the nozzle moves, it will evade the printed parts of the same height. This is to avoid possible nozzle deformation when crossing the object, but it will increase the printing time due to such bypass.")},
    {"lbl_AutoSpeeding", K("Auto Speed Adjustment for small parts")},
    {"lbl_ColorWall", K("Print a wall to clean out excess plastic before swapping nozzles.")},
    {"lbl_wallDirections", K("Set the angle of the cleaning wall.")},
    {"lbl_wallPositionX", K("Set the X axis position of the cleaning wall")},
    {"lbl_wallPositionY", K("Set the Y axis position of the cleaning wall")},
    {"lbl_wallWidth", K("Set the cleaning wall X axis dimension")},
    {"lbl_wallLength", K("Set the cleaning wall Y axis dimension")},
    {"lbl_bridgeDetect", K("Turn on the overhead/bridging detection, so the bridging part is less likely to collapse. The bridging part is suspended in the middle section, and only the start and end points have the printing path of the support object.")},
    {"lbl_preheating", K("Enabling Idle Temperature Control when using a dual extruder will keep the nozzle preheated while it is not in use. It is recommended to enable this setting when printing larger objects.")},
    {"lbl_SupportsEnable", K("Print additional support to carry the suspended portion of the object. The support is only used to assist the printing process and will be removed after printing is complete.")},
    {"lbl_SupportsBaseEnable", K("Set the bottom layer density to 100% for increasing the support strength.")},
    {"lbl_SupportDensity", kSupportDensity},
    {"lbl_RaftEnable", K("A rectangular base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform")},
    {"lbl_RaftType", K("The style of the base structure. The interlaced base is relatively stable, while the grid base is easier to separate from the object and the print bed platform.")},
    {"lbl_BrimEnable", K("Print the brim around the bottom of the object. The auxiliary object is attached to the print bed platform.")},
    {"lbl_Brim_Width", kBrimWidth},
    {"lbl_TriggeredIfZAxis", K("Filament retraction is performed at the beginning of printing each layer, alleviating particle formation when changing layers.")},
    {"lbl_TriggeredShells", K("Nozzle movement within the same contour is not retracted, preventing the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.")},
    {"lbl_SystemFan", K("Helps cooling while printing to avoid filament jam")},
    {"lbl_WarmFan", K("Generates hot air while printing to avoid object cracking")},
    {"lbl_SideFan", K("Speeds up cooling and forming while printing to avoid object drooping")},
    {"lbl_Seam_Corner_Preference", K("Adjust the position of the seams on the model contours.")},
};
#undef K

} // namespace

// Gives out the infill type text for a caller that builds that tip without a table row. The result
// is the English key, not display text: pass it through the translation lookup with the
// "RedEzuzaru" context at the moment the tip is set, so that it follows the language then in use.
const char *infillTypeKey()
{
    // Points at a string literal, so it is never null, stays valid for the whole run and must not
    // be freed.
    return kInfillType;
}

// Gives the same key that the infill density rows hold, for a caller that needs the sentence
// without the 0~90 % or 0~100 % those rows add. A caller that wants a range shown has to add it
// after translating, because a key with the range joined on would match no translation.
const char *infillDensityKey()
{
    // The very pointer stored in the two density rows, so the tip built from it can't drift from
    // theirs in wording.
    return kInfillDensity;
}

// Hands out the whole widget table and writes its length through count, which is written without a
// test and so must point to an int. The length comes from the array's size divided by the size of
// one row, so a row added or removed above is counted without any other change. This works only
// while kRows is a true array in this file: turned into a pointer, sizeof would measure the
// pointer and the length would be wrong.
const Row *rows(int *count)
{
    *count = int(sizeof kRows / sizeof kRows[0]);
    // The table has no closing entry to stop at, so a reader must keep to indexes from 0 to count
    // - 1. The rows are constant and live as long as the program; the caller may keep the pointer
    // but owns nothing.
    return kRows;
}

// The label table's counterpart of rows, with the same demands on count. The two lengths are
// unrelated, so each loop needs the count from its own call: the label table has 29 rows now, far
// fewer than kRows, and running over it with the other count would read past its end.
const LabelRow *labelRows(int *count)
{
    *count = int(sizeof kLabelRows / sizeof kLabelRows[0]);
    // The first element of a constant array, in the order written above. Texts are still keys
    // here, and widget names are plain strings that are not translated.
    return kLabelRows;
}

} // namespace tooltipcatalogue
