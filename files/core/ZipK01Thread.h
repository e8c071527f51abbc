#pragma once

#include "files/core/ZipWorker.h"

// The archiver run of the K01 archive of a two-level package.
class ZipK01Thread : public ZipWorker
{
public:
    using ZipWorker::ZipWorker;
};
