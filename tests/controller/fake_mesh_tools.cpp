// A mesh-tools library with only some entry points, for the bridge test. Its
// answers echo what the bridge passed in.
#define EXPORT extern "C" __attribute__((visibility("default")))

// The leading number goes to the part count and the two tool parameters to
// the progress, so the caller sees what arrived.
EXPORT void decompositionAutoFromData(int leading, int parameter1, int parameter2, const float *, const float *,
                                      const float *, const int *, int facetCount, float **, float **, float **,
                                      int **, int **, int *partCount, int *progress)
{
    *partCount = leading;
    *progress = parameter1 * 1000 + parameter2 + facetCount * 1000000;
}

EXPORT void decompositionUniformFromData(int leading, int parameter1, int parameter2, const float *, const float *,
                                         const float *, const int *, int facetCount, float **, float **, float **,
                                         int **, int **, int *partCount, int *progress)
{
    *partCount = leading;
    *progress = parameter1 * 1000 + parameter2 + facetCount * 1000000;
}

// Reports a failed write.
EXPORT int saveasObjFromDataDoublePrecision(const char *, const double *, const double *, const double *,
                                            const int *, int)
{
    return -1;
}

EXPORT int decompositionUniformPreview(int level, const float *, int, float **, int **, int *, void **)
{
    return level * 10;
}
