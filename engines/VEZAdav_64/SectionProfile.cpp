#include "engines/VEZAdav_64/SectionProfile.h"

#include <algorithm>
#include <cmath>

namespace vezadav {

int longestAxis(const FacetSoup &soup)
{
    Vec3 low, high;
    soup.bounds(low, high);
    int axis = 0;
    for (int k = 1; k < 3; ++k)
        if (high[k] - low[k] > high[axis] - low[axis])
            axis = k;
    return axis;
}

SectionPlan uniformCuts(const FacetSoup &soup, int parts)
{
    SectionPlan plan;
    plan.axis = longestAxis(soup);
    parts = std::min(parts, 64);
    if (parts < 2 || soup.facetCount() == 0)
        return plan;
    Vec3 low, high;
    soup.bounds(low, high);
    const double step = (high[plan.axis] - low[plan.axis]) / parts;
    for (int i = 1; i < parts; ++i)
        plan.cuts.push_back(low[plan.axis] + i * step);
    return plan;
}

AreaProfile areaProfile(const FacetSoup &soup, int axis, int samples)
{
    AreaProfile profile;
    Vec3 low, high;
    soup.bounds(low, high);
    const double step = (high[axis] - low[axis]) / (samples + 1);
    for (int i = 1; i <= samples; ++i) {
        const double level = low[axis] + i * step;
        profile.levels.push_back(level);
        profile.areas.push_back(std::fabs(crossSection(soup, axis, level).area));
    }
    return profile;
}

SectionPlan narrowestCuts(const FacetSoup &soup, int maxParts)
{
    SectionPlan plan;
    plan.axis = longestAxis(soup);
    const int parts = std::clamp(maxParts, 1, 5);
    if (parts < 2 || soup.facetCount() == 0)
        return plan;
    const int samples = 63;
    const AreaProfile profile = areaProfile(soup, plan.axis, samples);
    // A clear minimum: narrower than its neighbours and than 80 % of the
    // widest section on each side of it.
    std::vector<std::pair<double, double>> minima; // area, level
    for (int i = 1; i + 1 < samples; ++i) {
        const double a = profile.areas[std::size_t(i)];
        if (!(a <= profile.areas[std::size_t(i - 1)] && a < profile.areas[std::size_t(i + 1)]))
            continue;
        const double left = *std::max_element(profile.areas.begin(), profile.areas.begin() + i);
        const double right = *std::max_element(profile.areas.begin() + i + 1, profile.areas.end());
        if (a < 0.8 * left && a < 0.8 * right)
            minima.emplace_back(a, profile.levels[std::size_t(i)]);
    }
    std::stable_sort(minima.begin(), minima.end(),
                     [](const auto &x, const auto &y) { return x.first < y.first; });
    for (std::size_t i = 0; i < minima.size() && int(plan.cuts.size()) < parts - 1; ++i)
        plan.cuts.push_back(minima[i].second);
    std::sort(plan.cuts.begin(), plan.cuts.end());
    return plan;
}

} // namespace vezadav
