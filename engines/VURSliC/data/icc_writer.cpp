// Writes the colour data files of VEKdat: the models' colour space (sRGB) and
// one printer profile per colour printer family, each an RGB matrix-shaper
// profile whose primaries are less saturated than sRGB's, so that a
// soft-proof through it pulls strong colours towards what ink reaches.
#include <lcms2.h>

#include <cstdio>
#include <string>

namespace {

bool writePrinterProfile(const std::string &path, double saturation)
{
    // sRGB's primaries drawn towards its white point.
    const cmsCIExyY white = {0.3127, 0.3290, 1.0};
    auto towardsWhite = [&](double x, double y) {
        return cmsCIExyY{white.x + (x - white.x) * saturation, white.y + (y - white.y) * saturation, 1.0};
    };
    const cmsCIExyYTRIPLE primaries = {towardsWhite(0.64, 0.33), towardsWhite(0.30, 0.60), towardsWhite(0.15, 0.06)};
    cmsToneCurve *gamma = cmsBuildGamma(nullptr, 2.2);
    cmsToneCurve *curves[3] = {gamma, gamma, gamma};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(gamma);
    const bool ok = profile && cmsSaveProfileToFile(profile, path.c_str());
    if (profile)
        cmsCloseProfile(profile);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: icc_writer <VEKdat folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    const bool before = srgb && cmsSaveProfileToFile(srgb, (folder + "/VEKRGBBefore.dat").c_str());
    if (srgb)
        cmsCloseProfile(srgb);
    const struct { const char *name; double saturation; } printers[] = {
        {"VEKRGBAfter.dat", 0.85},
        {"VEKRGBAfterVEKFDM.dat", 0.80},
        {"VEKRGBAfterVEKFDM_flat.dat", 0.70},
        {"VEKRGBAfterMini.dat", 0.75},
    };
    bool ok = before;
    for (const auto &printer : printers)
        ok = writePrinterProfile(folder + "/" + printer.name, printer.saturation) && ok;
    return ok ? 0 : 1;
}
