#pragma once
// Which explanation and which range line each setting of the panel shows,
// setting by setting, in the order the full tool-tip pass handles them.

#include <QtGlobal>

namespace tooltipcatalogue {

enum class Range {
    Fixed,      // the literal range line
    SetUp,      // "\r\n" + the range the per-model set-up wrote into the value widget
    Translated, // "\r\n" + the translated range text
    None,       // the explanation alone
    FromLabel,  // every widget copies the first one (a label), explanation only
};

struct Row
{
    const char *widgets;     // value widget, then the widgets that copy its tip, blank separated
    const char *explanation; // translation key; null for FromLabel rows
    Range range;
    const char *rangeText;
};

// The rows of the full pass, in order.
const Row *rows(int *count);
// The infill-style explanation key.
const char *infillTypeKey();
// The infill-density explanation key.
const char *infillDensityKey();

// Labels of the label pass and their explanation keys, in order; an empty key
// clears the label's tip.
struct LabelRow
{
    const char *label;
    const char *explanation;
};
const LabelRow *labelRows(int *count);

} // namespace tooltipcatalogue
