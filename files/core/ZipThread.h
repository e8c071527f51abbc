#pragma once

#include "files/core/ZipWorker.h"

// The archiver run of the outer archive of a two-level package.
class ZipThread : public ZipWorker
{
public:
    using ZipWorker::ZipWorker;
};
