#pragma once

// The exported interface of the printer-control library. Every function has
// an unadorned C name (except the few that take or return QString, and
// close(), which must not shadow the C library's close) and runs on the
// caller's thread. Results: 0 success, -1 failure, -2 bad argument, unless a
// comment says otherwise. Texts cross as NUL-terminated UTF-8. JSON state
// comes back in a new array the library allocates for each call; the caller
// owns it and releases it with delete[]. Records passed by value are copied.
//
// Functions whose subsystem is not in the library yet return -1 (or their
// empty result) and write "not available" to the library log.

#include "controller/format/PrinterFormat.h"
#include "controller/interface/HostInfo.h"
#include "controller/interface/SoftwareInfo.h"
#include "controller/interface/UploadFailure.h"
#include "records/PrintJobParameters.h"
#include "records/PrinterModelRecord.h"

#include "controller/catalogue/VURJsonObject.h"
#include "controller/interface/RERuzApi.h"

#include <QString>

// The library's controller object; it holds no state.
class RERUZ_API RERuzeririzur
{
public:
    RERuzeririzur();
    RERuzeririzur &operator=(const RERuzeririzur &other);
    RERuzeririzur &operator=(RERuzeririzur &&other);
};

using PrinterListCallback = void (*)(const char *printerListJson);
using SliceProgressCallback = void (*)(int percent);

extern "C" {

// ---- Connection and selection --------------------------------------------
// Adopts a discovered printer as the selected connection: 0 adopted, -1 not discovered.
RERUZ_API int openWithIP4(const char *ip, const char *port);
RERUZ_API int openWithSerialPort(const char *portName);
// Posts a cancel to a transfer or reply wait in progress; returns the connection type.
RERUZ_API int ClosePortAndWifi();
// Stops the three timers and forgets the selected printer's address; returns 0.
RERUZ_API int CloseAll();
RERUZ_API int closeScheduledListener();
// Optional host registration: 0, or -2 for a null record, zero code or empty name.
RERUZ_API int initialize(const HostInfo *host);
// Always -2.
RERUZ_API int finalize();
// Replaces the library's printer-model table with a copy of the list.
// Returns 0 when the list holds at least one record, else -1.
RERUZ_API int initREDezuzarus(QList<PrinterModelRecord> models);
RERUZ_API void setSoftwareInfo(SoftwareInfo info);
RERUZ_API void setReceivePrinterListCallBack(PrinterListCallback callback);

// ---- Discovery and polling -------------------------------------------------
// With 0: one discovery pass on the caller's thread. Otherwise: periodic
// discovery every max(intervalMs, 3000) ms on the library's worker thread.
RERUZ_API int startScheduledDiscovery(int intervalMs);
RERUZ_API void stopScheduledDiscovery();
RERUZ_API bool isScheduledDiscovering();
RERUZ_API int startScheduledListener(int intervalMs);
RERUZ_API void stopScheduledListener();
RERUZ_API bool isScheduledListening();
RERUZ_API bool isSerialTimering();
RERUZ_API bool isWifiTimering();
RERUZ_API void stopSerialTimer();
RERUZ_API void stopWifiTimer();
RERUZ_API void sendQueryCommand(const char *query);

// ---- Printer information ---------------------------------------------------
RERUZ_API void getPrinterInfo(char **out);
RERUZ_API void getPrinterList(char **out);
RERUZ_API void getWirelessAPList(char **out);
RERUZ_API int getCameraPhoto(const char *destinationPath);
RERUZ_API void setInkEstimate(double c, double m, double y, double k);

// ---- Printer operations (one command over the current connection) ----------
RERUZ_API int autolevel_on_Mini();
RERUZ_API int autolevel_off_Mini();
RERUZ_API int buzzer_on_Mini();
RERUZ_API int buzzer_off_Mini();
RERUZ_API int restoredefault_Mini();
RERUZ_API int calibrate_start_Mini();
RERUZ_API int calibrate_continue_Mini();
RERUZ_API int calibrate_release_Mini();
RERUZ_API int calibrate_cancel_Nano();
RERUZ_API int cleanNozzle_start_Mini();
RERUZ_API int cleanNozzle_cancel_Mini();
RERUZ_API int loadFilament_start_Mini();
RERUZ_API int loadFilament_retry_Mini();
RERUZ_API int loadFilament_cancel_Mini();
RERUZ_API int unloadFilament_start_Mini();
RERUZ_API int unloadFilament_retry_Mini();
RERUZ_API int unloadFilament_cancel_Mini();
RERUZ_API int home_Mini();
RERUZ_API int jog_Mini(const char *axis, const char *direction, const char *length);
RERUZ_API int zOffset_up_Mini();
RERUZ_API int zOffset_down_Mini();
RERUZ_API int zOffset_set_Mini(int value);
RERUZ_API int print_pause_Mini();
RERUZ_API int print_resume_Mini();
RERUZ_API int print_cancel_Mini();
RERUZ_API int print_complete_Mini();
RERUZ_API int setWebCamOnOff(int mode);
RERUZ_API int engrave_placeobject();
RERUZ_API int capturePrintingModel(const char *fileName);
RERUZ_API int writeForFWLog(const char *text);

// ---- Print job and print-server queue --------------------------------------
RERUZ_API int printFile(const char *path, int *progress, PrintJobParameters parameters);
RERUZ_API int PrintServerUpload(const char *path, int previewSize, const char *fileTime,
                                const char *accountId, const char *password, int *progress,
                                PrintJobParameters parameters);
// Why the last printFile or PrintServerUpload made on the calling thread
// failed, as an UploadFailure value (0 when it did not fail).
RERUZ_API int lastUploadFailure();
RERUZ_API int PrintServerPause();
RERUZ_API int PrintServerResume();
RERUZ_API int ClearPrintQueue();
RERUZ_API int PriorityTop(int jobId);
RERUZ_API int PriorityUp(int jobId);
RERUZ_API int PriorityDown(int jobId);
RERUZ_API int QueueJobPause(int jobId, const char *account, const char *password);
RERUZ_API int QueueJobResume(int jobId, const char *account, const char *password);
RERUZ_API int QueueJobDelete(int jobId, const char *account, const char *password);
RERUZ_API int CheckPrintServerStatus(int first, int second, const char *status);

// ---- Firmware and Wi-Fi configuration --------------------------------------
RERUZ_API int upgradeFW(const char *imagePath, int *progress);
RERUZ_API int SendPrinterName(const char *name);
RERUZ_API int setDHCPEnabled(bool on);
RERUZ_API int setStaticIP(const char *address);
RERUZ_API int switchToAPMode();
RERUZ_API int switchToAPModePro();
RERUZ_API int switchToSTAMode(const char *ssid, const char *key);
RERUZ_API int switchToSTAModeByStaticIP(const char *ssid, const char *key, const char *address,
                                        const char *mask, const char *gateway);
RERUZ_API int startWirelessConnection(const char *ssid, const char *key, int mode);
RERUZ_API int stopWirelessConnection();

// ---- Material and formats ----------------------------------------------------
RERUZ_API int getFufureFilament(const char *name);
RERUZ_API int setFufureFilament(const char *data);
RERUZ_API int setPrinterFormat(PrinterFormat format);
RERUZ_API void sendPrintLog(const char *path);

// ---- Slicing (forwarded to the slicing engine bridge) ------------------------
// Prepares a slice: 9 doubles per triangle, one triangle count per object,
// mesh layout 1 (one mesh per object) or 3 (model and smart-infill mesh
// pairs). The buffers stay the host's and must live until the slice's last call.
RERUZ_API int sliceInitial(const double *vertices, const int *triangleCounts, int objectCount, int meshLayout,
                           const char *parameterFilePath, const char *text);
RERUZ_API int sliceInitial_color(const double *vertices, const int *triangleCounts, int objectCount,
                                 const float *vertexColours, const float *textureCoords,
                                 const int *textureIndices, int textureCount, int meshLayout,
                                 const char *const *texturePaths, const char *parameterFilePath,
                                 const char *text);
// Run the engine on the calling thread; the progress counter goes 0 to 100.
RERUZ_API int slice(int *progress);
RERUZ_API int slice_color(int *progress);
RERUZ_API int sliceWithCallback(SliceProgressCallback callback);
RERUZ_API int sliceExport(int *progress);
RERUZ_API int sliceExport_color(int *progress);
RERUZ_API int sliceExportWithCallback(SliceProgressCallback callback);
RERUZ_API int sliceExportMemoryWithCallback(SliceProgressCallback callback, long long value);
RERUZ_API void sliceRelease();
// Callable from any thread while a slice runs.
RERUZ_API void stop_slice_normal();
RERUZ_API void stop_slice_color();

// ---- Mesh tools (forwarded to the mesh-tools bridge) --------------------------
// Meshes are facet soups: 9 floats a facet (x, y, z of three corners) and a
// facet count; colour meshes add colours (9 floats a facet), texture
// coordinates (6 floats a facet) and material indexes (one int a facet, -1
// none). Arrays passed in stay the caller's; arrays returned through
// out-pointers belong to the mesh-tools library until freeAllArray /
// meshRelease. A missing library or entry point leaves every output as the
// caller set it; the results say so where there is one (see MeshBridge).
RERUZ_API void balancingFromData(float value, void *p1, int n, void *p2, void *p3, void *p4);
RERUZ_API int balancingPreviewFromData(void *p1, void *p2, int n, void *p3, void *p4, void *p5, void *p6);
RERUZ_API void cellularInFillFromData(float wall, float densityPercent, const float *vertices, int facetCount,
                                      float **outVertices, int *outFacetCount, int *progress);
RERUZ_API void decompositionAutoFromData(int parameter1, int parameter2, const float *vertices,
                                         const float *colours, const float *uvs, const int *materials,
                                         int facetCount, float **outVertices, float **outColours, float **outUvs,
                                         int **outMaterials, int **partFacetCounts, int *partCount, int *progress);
RERUZ_API int decompositionAutoPreview(const float *vertices, int facetCount, float **points, int **pointCounts,
                                       int *contourCount, void **further);
RERUZ_API void decompositionUniformFromData(int level, int parameter1, int parameter2, const float *vertices,
                                            const float *colours, const float *uvs, const int *materials,
                                            int facetCount, float **outVertices, float **outColours,
                                            float **outUvs, int **outMaterials, int **partFacetCounts,
                                            int *partCount, int *progress);
RERUZ_API int decompositionUniformPreview(int level, const float *vertices, int facetCount, float **points,
                                          int **pointCounts, int *contourCount, void **further);
RERUZ_API int errorDetectAfterMeshReduceFromColorData(void *p1, void *p2, void *p3, void *p4, int n, void *p5,
                                                      void *p6, void *p7, void *p8, void *p9, bool flag,
                                                      void *p10, void *p11, void *p12, void *p13, void *p14);
RERUZ_API int errorDetectFromColorData(void *p1, void *p2, void *p3, void *p4, int n, void *p5, void *p6,
                                       void *p7, void *p8, void *p9, bool flag, void *p10, void *p11, void *p12,
                                       void *p13, void *p14);
RERUZ_API void hollowFromData(float wall, const float *vertices, int facetCount, float **outVertices,
                              int *outFacetCount, int *progress);
RERUZ_API void lampshadeFromData(float thickness, const float *vertices, const float *colours, const float *uvs,
                                 const int *materials, int facetCount, float **outVertices, float **outColours,
                                 float **outUvs, int **outMaterials, int *outFacetCount, int *progress);
RERUZ_API bool lampshadePreview(float thickness, const float *vertices, int facetCount, float **points,
                                int **pointCounts, int *contourCount, void **further);
// 1: the mesh has defects (open edges, degenerate or flipped facets); 0: clean
// (or no such entry point); -1: no mesh-tools library.
RERUZ_API int meshReduceDetectFromData(float **vertices, int *facetCount, float **outVertices,
                                       int *outFacetCount, int *progress);
RERUZ_API int meshReduceDetectFromFile(void *p1, void *p2, void *p3, void *p4);
RERUZ_API int meshReduceFromColorData(double value, void *p1, void *p2, void *p3, void *p4, void *p5, void *p6,
                                      void *p7, void *p8, void *p9, void *p10, void *p11);
RERUZ_API int meshReduceFromDataModelList(void *p1, const unsigned *facetCounts, int n, void *p2,
                                          int **reducedModelNumbers, void *p3, void *p4);
RERUZ_API int modelRepairFromColorDataWithPostDetection(void *p1, void *p2, void *p3, void *p4, int n, void *p5,
                                                        void *p6, void *p7, void *p8, void *p9, bool flag,
                                                        void *p10, void *p11, void *p12, void *p13, void *p14);
RERUZ_API void modelRepairFromData(float **vertices, int *facetCount, float **outVertices, int *outFacetCount,
                                   int *progress);
// 0 once the OBJ is written; -1 when it was not.
RERUZ_API int modelSaveObjFromData(const char *path, const double *vertices, const double *colours,
                                   const double *uvs, const int *materials, int facetCount);
// Fills rotation (degrees about x, y, z) for goal 0 material saving, 1 finish,
// 2 strength; 0 once done, -1 without the mesh-tools library or entry point.
RERUZ_API int orientationOptimization(const float *vertices, int facetCount, double *rotation, int goal);
RERUZ_API void strengthColoringFromData(int a, int b, void *p1, int n, void *p2, void *p3, void *p4, void *p5);
RERUZ_API void weaknessDetect(const float *vertices, int facetCount, float **points, float **levels,
                              int **pointCounts, int *contourCount, int *further);
// Release every array the mesh-tools library returned; true once asked.
RERUZ_API bool freeAllArray();
RERUZ_API bool meshRelease();

} // extern "C"

// Decorated exports: they take or return QString, or would clash with the C library.
RERUZ_API int close();
RERUZ_API int getMaterialProfileByPrinterModel(QString model, char *&out);
// Fills text with the last slice's G-code; kind non-zero: normal build, 0: colour build.
RERUZ_API int sliceExportMemory(int *progress, QString &text, int kind);
RERUZ_API QString sliceGetGcode();
RERUZ_API QString sliceGetGcodeColor();
RERUZ_API unsigned sliceGetGcodeSize();
