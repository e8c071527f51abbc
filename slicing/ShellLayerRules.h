#pragma once
// The number of solid top or bottom layers the panel suggests for a layer
// height, and the looks of a shell-layer spin box.

#include <QString>

namespace shelllayers {

// Suggested layers for a layer-height text as the spin box shows it; 0 when
// the text is not a positive number.
int suggestedLayers(const QString &layerHeight);

// The four materials whose shell layers are checked against the suggestion.
bool isCheckedMaterial(const QString &material);

QString layersStyle();
QString plainStyle();
QString warningStyle();

} // namespace shelllayers
