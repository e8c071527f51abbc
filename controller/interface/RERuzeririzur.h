#pragma once

// The exported interface of the printer-control library. Every function has
// an unadorned C name and runs on the caller's thread. Results: 0 success,
// -1 failure, -2 bad argument. JSON state comes back in buffers the library
// allocates and the caller releases.

#include "records/PrinterModelRecord.h"

#if defined(RERUZERIRIZUR_BUILD)
#define RERUZ_API __attribute__((visibility("default")))
#else
#define RERUZ_API
#endif

extern "C" {

// Replaces the library's printer-model table with a copy of the list.
// Returns 0 when the list holds at least one record, else -1.
RERUZ_API int initREDezuzarus(QList<PrinterModelRecord> models);

// With 0: one discovery pass on the caller's thread. Otherwise: periodic
// discovery every max(intervalMs, 3000) ms on the library's worker thread.
RERUZ_API int startScheduledDiscovery(int intervalMs);
RERUZ_API void stopScheduledDiscovery();

// Closes the current serial port or network socket; returns the connection type.
RERUZ_API int ClosePortAndWifi();
// Stops every timer of the library and forgets the current connection.
RERUZ_API int CloseAll();
RERUZ_API void stopWifiTimer();
RERUZ_API void stopSerialTimer();
// Releases the vertex arrays the mesh-tools library returned.
RERUZ_API bool meshRelease();

} // extern "C"
