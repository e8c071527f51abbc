/*
 * Builds a cube in memory with Open CASCADE, passes its shape to the STEP or IGES writer, and
 * turns the writer's status into a bool.
 */
#include "OcctBoxFiles.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Writer.hxx>
#include <STEPControl_Writer.hxx>

bool writeBoxStep(const QString &path, double size)
{
    STEPControl_Writer writer;
    if (writer.Transfer(BRepPrimAPI_MakeBox(size, size, size).Shape(), STEPControl_AsIs) != IFSelect_RetDone)
        return false;
    return writer.Write(path.toUtf8().constData()) == IFSelect_RetDone;
}

bool writeBoxIges(const QString &path, double size)
{
    // Prepares the IGES interface and its parameters, which the writer made next relies on.
    IGESControl_Controller::Init();
    IGESControl_Writer writer("MM", 1);
    writer.AddShape(BRepPrimAPI_MakeBox(size, size, size).Shape());
    writer.ComputeModel();
    return writer.Write(path.toUtf8().constData());
}
