#pragma once
// The mesh-tools library and the geometry libraries behind it take a good
// part of a second to load the first time. A model read starts loading them
// on a pool thread, so the mesh check after the read finds them in memory
// rather than loading them on its own critical path.

// Starts the load once per process; later calls return at once.
void preloadMeshTools();
