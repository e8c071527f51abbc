/*
 * Builds the slicing engine's option text from a profile by walking one fixed table of steps. Each
 * row says which profile key to look at, which literal to write and, through its kind, under what
 * condition; runStep turns one row into calls on the translator. Steps that need more than their
 * own key are functions in profile_steps, called through a pointer in the row. The steps pass
 * nothing to each other: they read keys from the shared ProfileTranslator and append to it. A
 * compile-time check keeps the table's numbering free of gaps, repeats and swaps.
 */
#include "controller/slicing/ProfileSteps.h"

#include "controller/slicing/ProfileTranslator.h"

namespace reruz {

namespace {

// The kinds differ in what they test. Flag needs only the key, so its literal is written even if
// the text is "0"; Switch needs the text to be exactly "1". A new kind also needs a case in
// runStep, whose switch has no default and would pass over it without output.
enum class Kind {
    Value,    // key present: literal, text, blank
    Pair,     // as Value, or "first,second" when the second nozzle's key is present
    Flag,     // key present: literal alone
    Switch,   // key's text is "1": literal alone
    Fixed,    // always: literal alone
    Values,   // key present: one value piece per literal
    Special,  // its own function
};

// One row of the table. Fields that a kind does not use are null, and runStep relies on the kind
// alone to know which it may touch, so rows should be made with the helper functions below and not
// by hand. The pointers are not owned; they refer to string literals and functions, which last as
// long as the program.
struct Step
{
    // Read only by the compile-time order check; at run time the position in the table decides.
    int number;
    Kind kind;
    // Null for Fixed and Special, whose cases in runStep never read it.
    const char *key;
    // Set for Pair alone.
    const char *secondKey;
    // The text includes the dashes and the blanks around the option, since runStep puts nothing in
    // front of it. Slot 0 is used by every kind except Special; slots 1 and 2 are for Values,
    // which skips null ones.
    const char *literals[3];
    // Must be set for Special, which calls it without a null test.
    void (*special)(ProfileTranslator &);
};

using namespace profile_steps;

// The ordinary case of one key and one option. Step 7 with LayerHeight "0.2" gives "
// --layer_height 0.2 ", the closing blank coming from appendValue and not from the literal.
constexpr Step value(int n, const char *key, const char *literal)
{
    return {n, Kind::Value, key, nullptr, {literal, nullptr, nullptr}, nullptr};
}
// The second key only extends the first. Step 15 with 60 and 40 gives " --support_material_speed
// 60,40 "; with the first key alone it gives 60, and with the second alone nothing.
constexpr Step pair(int n, const char *key, const char *second, const char *literal)
{
    return {n, Kind::Pair, key, second, {literal, nullptr, nullptr}, nullptr};
}
// The literal is the entire output, so it must contain any value and the closing blank itself, as
// "--multi_color_inkjet_around 1 " does in step 80.
constexpr Step flag(int n, const char *key, const char *literal)
{
    return {n, Kind::Flag, key, nullptr, {literal, nullptr, nullptr}, nullptr};
}
// Makes a Kind::Switch row; the helper has another name because switch is a reserved word.
constexpr Step toggle(int n, const char *key, const char *literal)
{
    return {n, Kind::Switch, key, nullptr, {literal, nullptr, nullptr}, nullptr};
}
// Has no key, so the profile cannot turn the option off. Steps 181, 183 and 184 are of this kind.
constexpr Step fixed(int n, const char *literal)
{
    return {n, Kind::Fixed, nullptr, nullptr, {literal, nullptr, nullptr}, nullptr};
}
// Spreads one key over two or three options, each with its own copy of the text.
// PerimeterAcceleration "800" in step 154 gives both --perimeter_acceleration 800 and
// --solid_infill_acceleration 800. With two literals the third slot stays null and is skipped.
constexpr Step values(int n, const char *key, const char *a, const char *b, const char *c = nullptr)
{
    return {n, Kind::Values, key, nullptr, {a, b, c}, nullptr};
}
// The row carries no key, so the function must test for its keys itself and append nothing when
// they are missing. Its name is found through the using directive above.
constexpr Step special(int n, void (*function)(ProfileTranslator &))
{
    return {n, Kind::Special, nullptr, nullptr, {nullptr, nullptr, nullptr}, function};
}

// The whole sequence; the order is part of the engine line.
constexpr Step kSteps[] = {
    special(1, sharedOptions),
    special(2, filamentIds),
    special(3, materialId),
    value(4, "NozzleDiameter", " --nozzle_diameter "),
    special(5, nozzleTemperatures),
    special(6, bedTemperatures),
    value(7, "LayerHeight", " --layer_height "),
    value(8, "ShellThicknessNormal", " --perimeters "),
    pair(9, "ShellThicknessTopPart", "ShellThicknessTopPart2", " --top_solid_layers "),
    value(10, "ShellThicknessBottomPart", " --bottom_solid_layers "),
    value(11, "Infill3DDensity", " --fill_density "),
    special(12, infillPattern),
    value(13, "InfillExpand", " --infill_expand "),
    value(14, "PermeterSpeed", " --perimeter_speed "),
    pair(15, "ShellSpeedNormal", "ShellSpeedNormal2", " --support_material_speed "),
    value(16, "ShellSpeedOuter", " --external_perimeter_speed "),
    value(17, "ShellSpeedSmallRadius", " --small_perimeter_speed "),
    pair(18, "InfillSpeedNormal", "InfillSpeedNormal2", " --infill_speed "),
    value(19, "InfillSpeedBottomPart", " --solid_infill_speed "),
    value(20, "BridgeSpeed", " --bridge_speed "),
    value(21, "ExtruderMoveSpeed", " --travel_speed "),
    value(22, "BottomLayerSpeed", " --first_layer_speed "),
    pair(23, "RetractSpeed", "RetractSpeed2", " --retract_speed "),
    value(24, "AutoSpeed", " --speed_limit_open "),
    value(25, "ExtruderForSupportStructure", " --support_material_extruder "),
    special(26, raftLayers),
    special(27, brim),
    special(28, supports),
    special(29, ironing),
    value(30, "DensityOfSupports", " --support_density "),
    pair(31, "RetractLength", "RetractLength2", " --retract_length "),
    value(32, "ActivateThreshold", " --retract_before_travel "),
    value(33, "ZAxisMovement", " --retract_lift "),
    pair(34, "ExtraFilamentAfterTravel", "ExtraFilamentAfterTravel2", " --retract_restart_extra "),
    value(35, "TriggeredIfZAxisChange", " --retract_layer_change "),
    value(36, "TriggeredIfChangeShells", " --only_retract_when_crossing_perimeters "),
    value(37, "ShellExtrusionRatio", " --extrusion_multiplier_perimeter "),
    value(38, "InfillExtrusionRatio", " --extrusion_multiplier_infill "),
    value(39, "SlowdownBelowLayerTime", " --slowdown_below_layer_time "),
    value(40, "MinPrintSpeed", " --min_print_speed "),
    value(41, "RetractLengthSmall", " --retract_length_small "),
    value(42, "RetractSpeedSmall", " --retract_speed_small "),
    value(43, "BridgeDetect", " --bridge_detect "),
    value(44, "BridgeFlowRatio", " --bridge_flow_ratio "),
    value(45, "FirstLayerHeight", " --first_layer_height "),
    value(46, "ExtrusionMultiplier", " --extrusion_multiplier "),
    special(47, supportFromObject),
    special(48, raftOffset),
    value(49, "MultiColorCleanInkjetLayers", " --multi_color_clean_inkjet_layers "),
    value(50, "MultiColorCleanInkjetTimes", " --multi_color_clean_inkjet_times "),
    value(51, "MultiColorPrinting", " --multi_color_printing "),
    value(52, "MultiColorShrink", " --multi_color_shrink "),
    value(53, "MultiColorDppl", " --multi_color_dppl "),
    value(54, "MultiColorSkirtWall", " --multi_color_skirt_wall "),
    value(55, "MultiColorZLift", " --multi_color_z_lift "),
    value(56, "MultiColorSpittingTimes", " --multi_color_spitting_times "),
    value(57, "MultiColorLayerChange", " --retract_length_layer_change "),
    value(58, "MultiColorRestartLayerChange", " --retract_restart_extra_layer_change "),
    value(59, "MultiColorTuneColor", " --multi_color_tune_color "),
    value(60, "MultiColorIccIcm", " --multi_color_icc_icm "),
    value(61, "MultiColorIccIcmSide", " --multi_color_icc_icm_side "),
    value(62, "MultiColorInjetHeight", " --multi_color_inkjet_height "),
    value(63, "ThinWalls", " --thin_walls "),
    value(64, "ThinWallsOffset", " --thin_walls_offset "),
    value(65, "ThinWallsMinExtrusionWidth", " --thin_walls_min_extrusion_width "),
    special(66, caller),
    value(67, "BedSize", "--bed_size "),
    value(68, "ModelPosition", "--adjust_model_position "),
    value(69, "PrintCenter", "--print_center "),
    value(70, "ExtruderOffset", "--extruder_offset "),
    value(71, "ColorChangeColumnLocation", "--color_change_column_location "),
    value(72, "FineTuneTemperature", "--fine_tune_temperature "),
    value(73, "print_time", "--print_time "),
    value(74, "OF_M108", "--start_gcode "),
    value(75, "system_fan", "--start_gcode "),
    special(76, endGcode),
    value(77, "FrontGcode", "--front_gcode "),
    value(78, "multi_color_clean_inkjet_interval", "--multi_color_clean_inkjet_interval "),
    value(79, "slice_z", "--slice_z "),
    flag(80, "multi_color_inkjet_around", "--multi_color_inkjet_around 1 "),
    special(81, lowerCaseLift),
    value(82, "is_pro", "--is_pro "),
    special(83, dualNozzleWall),
    value(84, "raft_expand", "--raft_expand "),
    value(85, "NozzleType", "--nozzle_type "),
    value(86, "MultiColorFanTemperature", "--multi_color_fan_temperature "),
    value(87, "MultiColorFanTimes", "--multi_color_fan_times "),
    value(88, "MultiColorFanFinalTimes", "--multi_color_fan_final_times "),
    value(89, "MultiColorFanSpeed", "--multi_color_fan_speed "),
    value(90, "MultiColorFanShift", "--multi_color_fan_shift "),
    value(91, "MultiColorInjetSpeed", "--multi_color_inkjet_speed "),
    value(92, "MultiColorMultiPaintingTop", "--multi_color_multi_painting_top "),
    value(93, "MultiColorMultiplePainting", "--multi_color_multiple_painting "),
    value(94, "MultiColorCleanInkjetInterval", "--multi_color_clean_inkjet_interval "),
    value(95, "MultiColorFirstSpittingTimes", "--multi_color_first_spitting_times "),
    value(96, "InkType", "--ink_type "),
    value(97, "MultiColorCMY", "--multi_color_cmy "),
    value(98, "MultiColorDensity", "--multi_color_density "),
    value(99, "RaftMove", "--raft_move "),
    value(100, "Skirts", "--skirts "),
    value(101, "MultiSwathSpittingTimes", "--multi_color_swath_spitting_times "),
    value(102, "ColorKMergeRatio", "--multi_color_k_merge_ratio "),
    value(103, "LayerGcodeID", "--layer_gcode_id "),
    value(104, "LayerGcode", "--layer_gcode "),
    toggle(105, "ColorBrushVertical", "--multi_color_brush_vertical "),
    value(106, "MultiColorStartPosition", "--multi_color_inkjet_start_position "),
    value(107, "ColorDpiX", "--multi_color_dpi_x "),
    value(108, "ColorDpiY", "--multi_color_dpi_y "),
    toggle(109, "ColorReciprocateBrush", "--multi_color_reciprocate_brush "),
    value(110, "ColorWallLocation", "--multi_color_skirt_wall_location "),
    special(111, colourWallWidth),
    value(112, "ZOffset", "--z_offset "),
    special(113, bridgeFan),
    value(114, "smallAreaFan", "--small_area_fan_id "),
    value(115, "DuoWallLength", "--duo_wall_length "),
    value(116, "PreHeatingTemp", "--preheating_temperature "),
    value(117, "PreHeatingTime", "--preheating_time "),
    value(118, "DetailThreshold", "--resolution "),
    value(119, "ExtrusionMultiplierGapfill", "--extrusion_multiplier_gapfill "),
    value(120, "GapFillSpeed", "--gap_fill_speed "),
    value(121, "ExtrusionWall", "--extrusion_multiplier_wall "),
    value(122, "AvoidCrossing", "--avoid_crossing_perimeters "),
    value(123, "PreHeatingTravel", "--preheating_travel "),
    value(124, "adjustJunction", "--adjust_junction "),
    special(125, fanAlwaysOn),
    value(126, "skirtMove", "--skirt_move "),
    value(127, "MultiColorNextSpittingTimes", "--multi_color_next_spitting_times "),
    value(128, "SpittingInkTime", "--ink_spitting_time "),
    value(129, "InfillSpeedTopPart", " --top_solid_infill_speed "),
    flag(130, "MultiColorSeparatePainting", " --multi_color_separate_painting "),
    value(131, "MultiColorUnit", " --multi_color_unit "),
    value(132, "MultiColorJbigSplit", " --multi_color_jbig_split "),
    value(133, "MultiColorDppl", " --multi_color_dppl "),
    value(134, "MultiColorJbigVariousSize", " --multi_color_jbig_various_size "),
    flag(135, "NoInfillOverHang", " --no_infill_in_overhang "),
    value(136, "PerimeterInSmallArea", " --perimeters_in_small_area "),
    value(137, "skirtSwap", " --skirt_swap "),
    value(138, "ChangeNozzleByLayers", " --change_nozzle_by_layers "),
    value(139, "RaftDensity", " --raft_density "),
    value(140, "FWAcceleration", " --default_acceleration "),
    value(141, "BedTemeratureChangeLayer", "--bed_temperature_change_layer "),
    value(142, "SupportMaterialBottomSolid", " --support_material_bottom_solid "),
    value(143, "ExtrusionMultiplierSupport", " --extrusion_multiplier_support "),
    value(144, "ExtrusionMultiplierRaft", " --extrusion_multiplier_raft "),
    value(145, "SupportMaterialAngle", " --support_material_angle "),
    value(146, "Inset", " --inset "),
    value(147, "Inset_hole", " --inset_hole "),
    value(148, "scalexyz", " --scalexyz "),
    pair(149, "UnretractSpeed", "UnretractSpeed2", " --unretract_speed "),
    value(150, "FirstCleanInkjetTimes", " --multi_color_first_clean_inkjet_times "),
    value(151, "ChangeTemperatureTime", " --change_temperature_time "),
    value(152, "RandomizeStart", " --randomize_start "),
    value(153, "HeatingSequence", " --heating_sequence "),
    values(154, "PerimeterAcceleration", " --perimeter_acceleration ", " --solid_infill_acceleration "),
    values(155, "ExternalPerimeterAcceleration", " --external_perimeter_acceleration ",
           " --first_layer_acceleration ", " --top_infill_acceleration "),
    value(156, "InfillAcceleration", " --infill_acceleration "),
    value(157, "TravelAcceleration", " --travel_acceleration "),
    value(158, "GapFillAcceleration", " --gap_fill_acceleration "),
    value(159, "BridgeAcceleration", " --bridge_acceleration "),
    value(160, "ExtrusionMultiplierTopInfill", " --extrusion_multiplier_top_infill "),
    value(161, "ExtrusionMultiplierSolidInfill", " --extrusion_multiplier_solid_infill "),
    value(162, "VariableLayerHeightDynamic", " --variable_layer_height_dynamic "),
    value(163, "VariableLayerHeightDynamicArgs", " --variable_layer_height_dynamic_args "),
    values(164, "InfillExtrusionWidth", " --infill_extrusion_width ", " --solid_infill_extrusion_width ",
           " --support_material_extrusion_width "),
    value(165, "PerimeterExtrusionWidth", " --perimeter_extrusion_width "),
    value(166, "TopInfillExtrusionWidth", " --top_infill_extrusion_width "),
    value(167, "FirstLayerExtrusionWidth", " --first_layer_extrusion_width "),
    value(168, "ExternalPerimeterExtrusionWidth", " --external_perimeter_extrusion_width "),
    value(169, "InfillFirst", " --infill_first "),
    value(170, "G29", " --show_center "),
    value(171, "RaftShape", " --raft_shape "),
    value(172, "SupportContactDensity", " --support_contact_density "),
    value(173, "SupportContactRange", " --support_contact_range "),
    special(174, noSpacingBelowArea),
    value(175, "SupportFromSmallObject", " --support_from_small_object "),
    value(176, "SmallSupportDensity", " --small_support_density "),
    value(177, "TravelWithZaxisRising", " --travel_with_z_axis_rising "),
    value(178, "TravelWithZaxisRisingDistances", " --travel_with_z_axis_rising_distances "),
    value(179, "AreaThresholdJunctionPosition", " --area_threshold_junction_position "),
    value(180, "TravelWithXMove", " --travel_with_x_move "),
    fixed(181, "--no_output 1 "),
    special(182, smallAreaInfill),
    fixed(183, "--solid_infill_below_area 3.43 "),
    fixed(184, "--keep_speed 1 "),
    value(185, "notes", " --notes "),
    special(186, slicingLog),
};

// Being constexpr, this runs in the compiler and costs nothing when a profile is translated. It
// compares each row's number with its position, counted from 1.
constexpr bool numberedInOrder()
{
    int expected = 1;
    for (const Step &step : kSteps)
        if (step.number != expected++)
            return false;
    // Catches rows lost from the end, which the loop alone cannot notice. After 186 matching rows
    // the counter stands at 187, so adding a step at the end means raising this number by one.
    return expected == 187;
}
// Turns a wrong table into a build error, so a row cannot be dropped or moved unnoticed while its
// number stays the same.
static_assert(numberedInOrder(), "every step once, in ascending order");

// Carries out one row. A missing key is not an error: the step appends nothing and the next one
// runs. Nothing is returned, as the translator collects the output.
void runStep(const Step &step, ProfileTranslator &t)
{
    switch (step.kind) {
    case Kind::Value:
        if (t.has(step.key))
            t.appendValue(step.literals[0], step.key);
        break;
    case Kind::Pair:
        // Leaves before the second key is looked at, so a value for the second nozzle never
        // appears without one for the first.
        if (!t.has(step.key))
            break;
        if (!t.has(step.secondKey))
            t.appendValue(step.literals[0], step.key);
        else
            t.append(QLatin1String(step.literals[0]) + t.text(step.key) + QLatin1Char(',')
                     + t.text(step.secondKey) + QLatin1Char(' '));
        break;
    case Kind::Flag:
        if (t.has(step.key))
            t.append(QLatin1String(step.literals[0]));
        break;
    case Kind::Switch:
        // No separate test for the key: any text other than "1" appends nothing, and the value
        // itself is not written after the literal.
        if (t.text(step.key) == QLatin1String("1"))
            t.append(QLatin1String(step.literals[0]));
        break;
    case Kind::Fixed:
        t.append(QLatin1String(step.literals[0]));
        break;
    case Kind::Values:
        if (t.has(step.key))
            for (const char *literal : step.literals)
                if (literal)
                    t.appendValue(literal, step.key);
        break;
    case Kind::Special:
        // The function receives the same translator as the other kinds, so its text lands at this
        // row's place in the sequence.
        step.special(t);
        break;
    }
}

} // namespace

// The one entry point to the table. The translator must already hold the profile's values, since
// each step reads them as its turn comes.
void runProfileSteps(ProfileTranslator &t)
{
    // Order matters beyond layout because several options can be written by more than one step.
    // For a single ABS material, step 2 may write --min_print_speed 10 and step 40 then writes
    // MinPrintSpeed under the same option; --multi_color_dppl can come from steps 53, 81 and 133.
    // Moving such a row changes which value stands last.
    for (const Step &step : kSteps)
        runStep(step, t);
}

} // namespace reruz
