/*
 * Keeps one failure value per thread, so uploads on different threads cannot overwrite each
 * other's result.
 */
#include "controller/transport/UploadFailure.h"

namespace reruz {

namespace {

thread_local UploadFailure t_lastFailure = UploadFailure::None;

} // namespace

UploadFailure UploadFailureRecord::last()
{
    return t_lastFailure;
}

void UploadFailureRecord::set(UploadFailure failure)
{
    t_lastFailure = failure;
}

} // namespace reruz
