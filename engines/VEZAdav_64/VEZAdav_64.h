#pragma once

// Public C interface of the mesh-tools library VEZAdav_64.
//
// Loaded at run time by the printer-control library, always by absolute path
// from the application folder (VEZADAV_LIBRARY_FILE_NAME). Plain C: no Qt,
// no geometry library types cross this boundary.
//
// Meshes at the boundary:
//   facet soup    single-precision floats, 9 per facet (x, y, z of the three
//                 corners, millimetres), beside a 32-bit facet count;
//   colours       floats, 9 per facet (red, green, blue per corner, 0 to 1);
//   texture uv    floats, 6 per facet (u, v per corner);
//   materials     one int per facet, -1 for none.
// Result arrays are allocated by the library and stored through the
// pointer-to-pointer parameters; they stay the library's until
// freeVertexArray or freeAllArray, and the caller never frees them itself.
// A progress counter, where given, goes from 0 to 100 and is written whole.
// Every result is deterministic: the same input gives the same output.

#ifdef __cplusplus
extern "C" {
#else
#include <stdbool.h>
#endif

#if defined(VEZADAV_BUILD)
#define VEZADAV_EXPORT __attribute__((visibility("default")))
#else
#define VEZADAV_EXPORT
#endif

#define VEZADAV_LIBRARY_BASE_NAME "VEZAdav_64"
#define VEZADAV_LIBRARY_FILE_NAME "libVEZAdav_64.so"

// ---- Releasing result arrays ---------------------------------------------------
// Releases every array the library has handed out.
VEZADAV_EXPORT void freeVertexArray(void);
VEZADAV_EXPORT void freeAllArray(void);

// ---- Check and repair -----------------------------------------------------------
// Checks the facet soup *vertices / *facetCount for defects (open edges,
// degenerate facets, inconsistently oriented facets). Returns 1 when it has
// any, 0 when it is clean. *outVertices / *outFacetCount receive the checked
// soup with degenerate facets left out.
VEZADAV_EXPORT bool meshPreprocessorFromData(float **vertices, int *facetCount, float **outVertices,
                                             int *outFacetCount, int *progress);
// Repairs the soup: merges near corners, removes degenerate and duplicate
// facets, fills holes, orients all facets consistently and outwards.
VEZADAV_EXPORT void modelRepairFromData(float **vertices, int *facetCount, float **outVertices,
                                        int *outFacetCount, int *progress);

// ---- Hollowing, smart infill, lamp shade -----------------------------------------
// The model with an inner surface `wall` millimetres inside it, facing inward.
VEZADAV_EXPORT void hollowFromData(float wall, const float *vertices, int facetCount, float **outVertices,
                                   int *outFacetCount, int *progress);
// A closed lattice inside the model's interior eroded by `wall` millimetres;
// its bars grow thicker with `densityPercent`.
VEZADAV_EXPORT void cellularInfillFromData(float wall, float densityPercent, const float *vertices,
                                           int facetCount, float **outVertices, int *outFacetCount,
                                           int *progress);
// A shell of `thickness` millimetres, open at the top and the bottom.
VEZADAV_EXPORT void lampshadeFromData(float thickness, const float *vertices, const float *colours,
                                      const float *uvs, const int *materials, int facetCount,
                                      float **outVertices, float **outColours, float **outUvs,
                                      int **outMaterials, int *outFacetCount, int *progress);
// Preview contours of the lamp shade (3 floats a point, one count per contour).
VEZADAV_EXPORT bool lampshadePreview(float thickness, const float *vertices, int facetCount, float **points,
                                     int **pointCounts, int *contourCount, void **further);

// ---- Decomposition ------------------------------------------------------------
// Decomposes into closed parts. Uniform: `level` equal parts cut along the
// longest axis. Auto: at the narrowest cross-sections, at most `maxParts`
// parts. Results: the parts' facets one after the other, with one facet
// count per part.
VEZADAV_EXPORT void decompositionUniformFromData(int level, int parameter1, int parameter2,
                                                 const float *vertices, const float *colours,
                                                 const float *uvs, const int *materials, int facetCount,
                                                 float **outVertices, float **outColours, float **outUvs,
                                                 int **outMaterials, int **partFacetCounts, int *partCount,
                                                 int *progress);
VEZADAV_EXPORT void decompositionAutoFromData(int maxParts, int parameter1, int parameter2,
                                              const float *vertices, const float *colours, const float *uvs,
                                              const int *materials, int facetCount, float **outVertices,
                                              float **outColours, float **outUvs, int **outMaterials,
                                              int **partFacetCounts, int *partCount, int *progress);
// Previews: the cut contours (3 floats a point, one point count per contour).
// Return the number of parts, or 0 when the mesh cannot be cut.
VEZADAV_EXPORT int decompositionUniformPreview(int level, const float *vertices, int facetCount, float **points,
                                               int **pointCounts, int *contourCount, void **further);
VEZADAV_EXPORT int decompositionAutoPreview(int maxParts, const float *vertices, int facetCount, float **points,
                                            int **pointCounts, int *contourCount, void **further);

// ---- Orientation and strength -------------------------------------------------
// Receives the rotation (degrees about x, y, z, applied in that order) that
// lays the model on its best bottom for `goal`: 0 material saving,
// 1 high-quality finish, 2 strength.
VEZADAV_EXPORT void orientationOptimization(const float *vertices, int facetCount, double *rotation, int goal);
// Weak spots: contours of narrow cross-sections (3 floats a point), one level
// per contour (1 weakest to 6), one point count per contour, the contour count.
VEZADAV_EXPORT void weaknessDetect(const float *vertices, int facetCount, float **points, float **levels,
                                   int **pointCounts, int *contourCount, int *further);

// ---- OBJ export -----------------------------------------------------------------
// Writes an OBJ (with its MTL beside it when colours are given) of the double
// soup. uvs: 2 per corner, -1/-1 for none. Returns 0 once written, -1 when
// the file could not be written or the input is empty.
VEZADAV_EXPORT int saveasObjFromDataDoublePrecision(const char *path, const double *vertices,
                                                    const double *colours, const double *uvs,
                                                    const int *materials, int facetCount);

// ---- Entry points kept for the interface; they do nothing ----------------------
VEZADAV_EXPORT void balancingFromData(float value, void *p1, int n, void *p2, void *p3, void *p4);
VEZADAV_EXPORT int balancingPreviewFromData(void *p1, void *p2, int n, void *p3, void *p4, void *p5, void *p6);
VEZADAV_EXPORT bool errorDetectFromColorData(void *p1, void *p2, void *p3, void *p4, int n, void *p5, void *p6,
                                             void *p7, void *p8, void *p9, bool flag, void *p10, void *p11,
                                             void *p12, void *p13, void *p14);
VEZADAV_EXPORT bool errorDetectAfterMeshReduceFromColorData(void *p1, void *p2, void *p3, void *p4, int n,
                                                            void *p5, void *p6, void *p7, void *p8, void *p9,
                                                            bool flag, void *p10, void *p11, void *p12,
                                                            void *p13, void *p14);
VEZADAV_EXPORT bool modelRepairFromColorDataWithPostDetection(void *p1, void *p2, void *p3, void *p4, int n,
                                                              void *p5, void *p6, void *p7, void *p8, void *p9,
                                                              bool flag, void *p10, void *p11, void *p12,
                                                              void *p13, void *p14);
VEZADAV_EXPORT bool meshPreprocessorFromFile(void *p1, void *p2, void *p3, void *p4);
VEZADAV_EXPORT bool meshReduceFromColorData(double value, void *p1, void *p2, void *p3, void *p4, void *p5,
                                            void *p6, void *p7, void *p8, void *p9, void *p10, void *p11);
VEZADAV_EXPORT bool meshPreprocessorFromDataModelList(void *p1, const unsigned *facetCounts, int n, void *p2,
                                                      int **reducedModelNumbers, void *p3, void *p4);
VEZADAV_EXPORT void strengthColoringFromData(int a, int b, void *p1, int n, void *p2, void *p3, void *p4,
                                             void *p5);

// Pointer types of the entry points, for the loader.
typedef void (*VezFreeFn)(void);
typedef bool (*VezMeshPreprocessorFn)(float **, int *, float **, int *, int *);
typedef void (*VezModelRepairFn)(float **, int *, float **, int *, int *);
typedef void (*VezHollowFn)(float, const float *, int, float **, int *, int *);
typedef void (*VezCellularInfillFn)(float, float, const float *, int, float **, int *, int *);
typedef void (*VezLampshadeFn)(float, const float *, const float *, const float *, const int *, int, float **,
                               float **, float **, int **, int *, int *);
typedef bool (*VezLampshadePreviewFn)(float, const float *, int, float **, int **, int *, void **);
typedef void (*VezDecompositionFn)(int, int, int, const float *, const float *, const float *, const int *, int,
                                   float **, float **, float **, int **, int **, int *, int *);
typedef int (*VezDecompositionPreviewFn)(int, const float *, int, float **, int **, int *, void **);
typedef void (*VezOrientationFn)(const float *, int, double *, int);
typedef void (*VezWeaknessDetectFn)(const float *, int, float **, float **, int **, int *, int *);
typedef int (*VezSaveObjFn)(const char *, const double *, const double *, const double *, const int *, int);
typedef void (*VezBalancingFn)(float, void *, int, void *, void *, void *);
typedef int (*VezBalancingPreviewFn)(void *, void *, int, void *, void *, void *, void *);
typedef bool (*VezColorDataFn)(void *, void *, void *, void *, int, void *, void *, void *, void *, void *, bool,
                               void *, void *, void *, void *, void *);
typedef bool (*VezPreprocessorFromFileFn)(void *, void *, void *, void *);
typedef bool (*VezMeshReduceColorFn)(double, void *, void *, void *, void *, void *, void *, void *, void *,
                                     void *, void *, void *);
typedef bool (*VezPreprocessorModelListFn)(void *, const unsigned *, int, void *, int **, void *, void *);
typedef void (*VezStrengthColoringFn)(int, int, void *, int, void *, void *, void *, void *);

// ---- Model import (added by the importers) -------------------------------------
// STEP and IGES: the part's faces meshed into a facet soup (*vertices,
// *triangleCount). VRML (VRML97): every triangle of the scene in world space
// with, per corner, its colour (three floats, from its Material, Color node,
// or white when unlit) and texture coordinate (two floats), and per triangle
// the index of its texture in *textureNames (-1 for none); the names are the
// ImageTexture files relative to the scene's folder, the images unread.
// Each returns 0 once read, -1 when the file cannot be read (the outputs then
// hold nothing). VRML also returns (the outputs holding nothing):
// VEZADAV_IMPORT_NOT_VRML97 for a VRML 1.0 or Inventor file, or nodes that
// VRML97 does not have; VEZADAV_IMPORT_TOO_LARGE for a scene over the
// triangle budget (5,000,000 triangles) or its files over 512 MiB;
// VEZADAV_IMPORT_TOO_SLOW when the reading ran past its time limit;
// VEZADAV_IMPORT_NESTED_TOO_DEEP when its files inline one another more than
// 8 levels deep, or a file inlines itself; VEZADAV_IMPORT_NOT_A_FILE when
// the scene, or a file it inlines, is a device, a FIFO or a socket.
// FAV (version 1.0): the closed surface of each object's filled voxels, in
// millimetres from the object's grid, objects one after the other in
// *vertices with their triangle counts in *objectTriangleCounts
// (*objectCount of them; objects without filled voxels are left out).
// *colours, when the file gives colours, holds the red, green and blue
// (0 to 1) of every corner in the layout of *vertices, else null; the two
// further outputs are always null. Returns 0 once read, else the reason as
// vezadav::fav::FavStatus numbers it (the outputs then hold nothing).
// Each of the four returns VEZADAV_IMPORT_CANCELLED, the outputs holding
// nothing, once the cancel flag its thread watches is set
// (watchModelImportCancel).
#define VEZADAV_IMPORT_NOT_VRML97 (-3)
#define VEZADAV_IMPORT_TOO_LARGE (-4)
#define VEZADAV_IMPORT_TOO_SLOW (-5)
#define VEZADAV_IMPORT_CANCELLED (-6)
#define VEZADAV_IMPORT_NESTED_TOO_DEEP (-7)
#define VEZADAV_IMPORT_NOT_A_FILE (-8)
VEZADAV_EXPORT int importFileStep(const char *path, float **vertices, int *triangleCount);
VEZADAV_EXPORT int importFileIges(const char *path, float **vertices, int *triangleCount);
VEZADAV_EXPORT int importFileVRML(const char *path, float **vertices, float **colours, float **texCoords,
                                  int **textureIndices, int *triangleCount, char ***textureNames,
                                  int *textureCount);
// The imports the calling thread makes from now on look at *cancelled, which
// any thread may set non-zero at any moment: an import that finds it set
// starts nothing more, stops what it started (the VRML reader program
// within 50 ms; STEP and IGES once Open CASCADE has parsed the file, at its
// next step) and returns VEZADAV_IMPORT_CANCELLED. Being a flag, not a
// call, a cancel set before an import starts, between two of its steps or
// as it ends is not lost. The flag stays the caller's and must outlive the
// imports; null watches nothing (the start of every thread).
VEZADAV_EXPORT void watchModelImportCancel(const int *cancelled);
// The file the calling thread's last VRML import found to be no file
// (VEZADAV_IMPORT_NOT_A_FILE): its path, UTF-8, the scene's own or that of a
// file the scene inlines (absolute); empty when not known or the import
// ended otherwise. Valid until the thread's next import.
VEZADAV_EXPORT const char *modelImportNotAFile(void);
VEZADAV_EXPORT int importFileFav(const char *path, float **vertices, void **colours, void **further2,
                                 void **further3, int **objectTriangleCounts, int *objectCount);

#ifdef __cplusplus
}
#endif
