#pragma once
// The mesh-tools library and the geometry libraries behind it take a good
// part of a second to load the first time, and while they load the dynamic
// loader's lock stalls every thread start of the process. The window starts
// the load once the plate has first been drawn, so a model opened later
// finds them in memory; an open that comes sooner starts it itself.

// Starts the load once per process; later calls return at once.
void preloadMeshTools();
// Returns once a load started by preloadMeshTools has ended; at once when
// none was started.
void waitForMeshToolsPreload();
// True while a started load has not ended. Until then no mesh tool can have
// run, and the process cannot end in order: a library load in progress holds
// the dynamic loader's lock, which the end of the process takes too.
bool meshToolsPreloadRunning();
// True once a started load has ended: from then on mesh tools may have run.
bool meshToolsPreloaded();
