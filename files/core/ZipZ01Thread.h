#pragma once

#include "files/core/ZipWorker.h"

// The archiver run of the first archive: Z01.3cp, or 0.3cp for a single package.
class ZipZ01Thread : public ZipWorker
{
public:
    using ZipWorker::ZipWorker;
};
