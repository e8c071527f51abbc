#pragma once

// Common part of the lamp-shade and decomposition tools: the object's mesh
// as flat per-facet arrays for the mesh tools, the arrays they return, their
// contour preview, and the mesh from before a run.
//
// Input arrays are the tool's own. Output and preview arrays belong to the
// mesh-tools library (released with its arrays); the tool only drops them.

#include "scene/ModelVUR3D.h"

#include <QList>
#include <QThread>

#include <atomic>
#include <type_traits>
#include <vector>

class AdvanceModePlugIn
{
public:
    bool hasSavedModel = false;
    ModelVUR3D savedModel;
    std::vector<float> inputVertices;   // 9 a facet, world millimetres
    std::vector<float> inputColors;     // 9 a facet, zero where the model has none
    std::vector<float> inputTexCoords;  // 6 a facet, zero where the model has none
    std::vector<int> inputMaterialIds;  // one a facet, -1 for none
    unsigned facets_num = 0;
    float *outputVertices = nullptr;
    float *outputColors = nullptr;
    float *outputTexCoords = nullptr;
    int *outputMaterialIds = nullptr;
    int outputFacetsNum = 0;
    int *partFacetCounts = nullptr;
    int model_num_ = 0;
    std::atomic<int> progress{0};
    float *previewPoints = nullptr;
    int *previewCounts = nullptr;
    int previewPartCount = 0;
    int *previewFlags = nullptr;

    // -1 (nothing changed) for a model without vertices.
    int set_InputData(ModelVUR3D model);
    void setOriginalModel(ModelVUR3D model);
    ModelVUR3D getOriginalModel() const { return savedModel; }
    ModelVUR3D export_OutputData(ModelVUR3D &target);
    QList<ModelVUR3D> export_OutputDataList(QList<ModelVUR3D> &list);
    bool getPreviewData(float *&points, int *&counts, int &partCount, int *&flags) const;
    void clear();

protected:
    int *progressSlot();

    // One run of a tool: a fresh worker makes the tool's mesh-tools call
    // while the caller's thread waits (the page's mask covers the window);
    // the run counts as made even when it yields nothing.
    template <typename Tool, typename Counter>
    static void process(Tool *tool, Counter &progressOut)
    {
        delete tool->worker;
        tool->worker = new typename std::remove_pointer<decltype(tool->worker)>::type(tool);
        tool->running = true;
        tool->worker->start(QThread::InheritPriority);
        tool->worker->wait();
        tool->running = false;
        progressOut = Counter(100);
        tool->applied = true;
    }

    // Ends a tool's worker: asks its loop to quit, waits for it and deletes it.
    template <typename Thread>
    static void endWorker(Thread *&worker, bool &running)
    {
        if (worker) {
            worker->quit();
            running = false;
            worker->wait();
        }
        delete worker;
        worker = nullptr;
        running = false;
    }
};

// Rebuilds target from facets [first, first + count) of the output arrays.
void rebuildFromFacets(ModelVUR3D &target, const float *vertices, const float *colours, const float *uvs,
                       const int *materials, int first, int count);
