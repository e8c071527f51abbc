#pragma once

#include "engines/VEZAdav_64/FacetSoup.h"

#include <vector>

namespace vezadav {

// Where a model is cut across one axis.
struct SectionPlan
{
    int axis = 0;
    std::vector<double> cuts; // ascending levels
};

// The longest axis of the soup's bounding box.
int longestAxis(const FacetSoup &soup);
// `parts` equal slabs along the longest axis (at most 64; fewer than 2: no cut).
SectionPlan uniformCuts(const FacetSoup &soup, int parts);
// Cuts at the narrowest cross-sections along the longest axis: the clear
// local minima of the section area, the narrowest first, at most
// `maxParts` - 1 of them (at most 5 parts in all).
SectionPlan narrowestCuts(const FacetSoup &soup, int maxParts);

// Section areas at `samples` evenly spaced levels strictly inside the
// soup's extent along `axis`, with their levels.
struct AreaProfile
{
    std::vector<double> levels;
    std::vector<double> areas;
};
AreaProfile areaProfile(const FacetSoup &soup, int axis, int samples);

} // namespace vezadav
