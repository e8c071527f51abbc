#pragma once

#include "controller/interface/UploadFailure.h"

namespace reruz {

// Why the last upload of a thread failed. Per thread: an upload runs on its
// caller's thread, which asks afterwards.
class UploadFailureRecord
{
public:
    static UploadFailure last();
    static void set(UploadFailure failure);
};

} // namespace reruz
