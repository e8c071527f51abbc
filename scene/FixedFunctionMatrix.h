#pragma once
// The fixed-function matrix stack as the scene objects see it. The scene
// makes no GL calls itself: the draw passes install the GL stack here before
// they draw, and tests may install a recorder.
#include <array>
#include <functional>

namespace FixedFunctionMatrix {

// Pushes the current matrix, then multiplies it by m (column-major).
using PushMultiplied = std::function<void(const std::array<double, 16> &m)>;
using Pop = std::function<void()>;

void install(PushMultiplied push, Pop pop);
bool isInstalled();
void pushMultiplied(const std::array<double, 16> &m);
void pop();

}  // namespace FixedFunctionMatrix
