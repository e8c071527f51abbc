#pragma once
// A look at a scene's text before Coin parses it. Coin's parser recurses
// per level of nesting and copies a prototype's body for every instance,
// building the nodes as it reads: a scene nested thousands deep, a node or
// a prototype made of itself, a node of a type it does not know, or
// prototypes that multiply each other bring it down or fill the memory
// before any node can be looked at. The text tells them all at a glance.
#include "engines/VEZAdav_64/import/VrmlSceneRun.h"

#include <string_view>

namespace vezadav {

// Brackets and braces open at once; real scenes stay far below.
constexpr int VrmlMaxNesting = 512;

// Unreadable for nesting past VrmlMaxNesting, a node or a prototype used
// inside its own definition, and any EXTERNPROTO (its body lies in a file the checks
// here never see); NotVrml97 for a node that is neither of VRML97's types
// nor a prototype defined before; TooLarge when the prototype instances
// would make more nodes than limits.visits; Read otherwise.
VrmlStatus checkVrmlText(std::string_view text, const VrmlLimits &limits);

} // namespace vezadav
