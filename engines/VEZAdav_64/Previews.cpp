// Previews of the smart tools and the weak-spot analysis: cross-sections of
// the model, drawn by the caller as contours.

#include "engines/VEZAdav_64/VEZAdav_64.h"

#include "engines/VEZAdav_64/FacetSoup.h"
#include "engines/VEZAdav_64/ResultArrays.h"
#include "engines/VEZAdav_64/SectionProfile.h"

#include <algorithm>
#include <cmath>

using namespace vezadav;

namespace {

int previewCuts(const SectionPlan &plan, const FacetSoup &soup, float **points, int **pointCounts,
                int *contourCount)
{
    std::vector<CrossSection> sections;
    for (double level : plan.cuts)
        sections.push_back(crossSection(soup, plan.axis, level));
    const int contours = publishContours(sections, points, pointCounts);
    if (contourCount)
        *contourCount = contours;
    return plan.cuts.empty() ? 0 : int(plan.cuts.size()) + 1;
}

} // namespace

extern "C" {

bool lampshadePreview(float thickness, const float *vertices, int facetCount, float **points, int **pointCounts,
                      int *contourCount, void **further)
{
    (void)further;
    const FacetSoup soup(vertices, facetCount);
    if (soup.facetCount() == 0 || !(thickness > 0))
        return false;
    Vec3 low, high;
    soup.bounds(low, high);
    // The outer contour at mid height; the wall lies inside it.
    std::vector<CrossSection> sections {crossSection(soup, 2, (low[2] + high[2]) / 2)};
    const int contours = publishContours(sections, points, pointCounts);
    if (contourCount)
        *contourCount = contours;
    return contours > 0;
}

int decompositionUniformPreview(int level, const float *vertices, int facetCount, float **points, int **pointCounts,
                                int *contourCount, void **further)
{
    (void)further;
    const FacetSoup soup(vertices, facetCount);
    return previewCuts(uniformCuts(soup, level), soup, points, pointCounts, contourCount);
}

int decompositionAutoPreview(int maxParts, const float *vertices, int facetCount, float **points, int **pointCounts,
                             int *contourCount, void **further)
{
    (void)further;
    const FacetSoup soup(vertices, facetCount);
    return previewCuts(narrowestCuts(soup, maxParts), soup, points, pointCounts, contourCount);
}

void weaknessDetect(const float *vertices, int facetCount, float **points, float **levels, int **pointCounts,
                    int *contourCount, int *further)
{
    const FacetSoup soup(vertices, facetCount);
    if (soup.facetCount() == 0)
        return;
    // Layers are weakest across the print direction: sections across z, each
    // graded 1 (as wide as the widest) to 6 (the narrowest share).
    const int samples = 24;
    const AreaProfile profile = areaProfile(soup, 2, samples);
    const double widest = *std::max_element(profile.areas.begin(), profile.areas.end());
    if (!(widest > 0))
        return;
    std::vector<CrossSection> sections;
    std::vector<float> grades;
    for (int i = 0; i < samples; ++i) {
        CrossSection section = crossSection(soup, 2, profile.levels[std::size_t(i)]);
        const double share = profile.areas[std::size_t(i)] / widest;
        const int grade = std::clamp(6 - int(std::floor(share * 6.0)), 1, 6);
        grades.insert(grades.end(), section.segmentEnds.size() / 2, float(grade));
        sections.push_back(std::move(section));
    }
    const int contours = publishContours(sections, points, pointCounts);
    if (levels)
        *levels = grades.empty() ? nullptr : ResultArrays::copyOf(grades);
    if (contourCount)
        *contourCount = contours;
    if (further)
        *further = samples;
}

} // extern "C"
