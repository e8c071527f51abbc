// A mesh-tools library for the tests: canned triangle arrays chosen by the
// model file's name; it has no IGES entry point.
#include <cstring>
#include <string>

namespace {

// The import functions hand out pointers into these arrays, sized for eight triangles. A caller
// must not free them, and the next import overwrites them.
float vertices[8 * 9];
float colours[8 * 9];
float texCoords[8 * 6];
int textureIndices[8];
int objectCounts[2] = {1, 2};
const char *names[3] = {"t0.png", "t1.png", "t2.png"};
int freeCalls = 0;

// Triangle t gets the corners (t, 0, 0), (t + 1, 0, 0) and (t, 1, 0), so a test can tell the
// triangles apart.
void fill(int triangles)
{
    for (int t = 0; t < triangles; ++t) {
        const float corners[9] = {float(t), 0, 0, float(t) + 1, 0, 0, float(t), 1, 0};
        std::memcpy(vertices + 9 * t, corners, sizeof corners);
        for (int k = 0; k < 9; ++k)
            colours[9 * t + k] = 0.5f;
        for (int k = 0; k < 6; ++k)
            texCoords[6 * t + k] = 0.1f * float(t);
    }
}

bool named(const char *path, const char *name) { return std::string(path).find(name) != std::string::npos; }

}  // namespace

extern "C" {

int freeAllArrayCalls() { return freeCalls; }

// A path containing "empty" reports success and leaves the outputs untouched.
int importFileStep(const char *path, float **v, int *count)
{
    if (named(path, "empty"))
        return 0;
    fill(2);
    *v = vertices;
    *count = 2;
    return 0;
}

int importFileVRML(const char *path, float **v, float **c, float **uv, int **textureIndex, int *count, char ***textures,
                   int *textureCount)
{
    (void)path;
    fill(6);
    // textures 0, none, 1, 2, 1, and an index past the three textures
    const int indices[6] = {0, -1, 1, 2, 1, 7};
    std::memcpy(textureIndices, indices, sizeof indices);
    *v = vertices;
    *c = colours;
    *uv = texCoords;
    *textureIndex = textureIndices;
    *count = 6;
    *textures = const_cast<char **>(names);
    *textureCount = 3;
    return 0;
}

// Three triangles are shared out as 1 and 2 over two objects. The outputs are set before the
// status is chosen, so a "broken" path returns 5 with them filled.
int importFileFav(const char *path, float **v, void **, void **, void **, int **counts, int *objects)
{
    fill(3);
    *v = vertices;
    *counts = objectCounts;
    *objects = 2;
    return named(path, "broken") ? 5 : 0;
}

// Releases nothing; the count shows how often it was called.
int freeAllArray()
{
    ++freeCalls;
    return 0;
}
}
