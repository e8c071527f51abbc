#pragma once

#include <QString>

namespace voz::platform {

// The folder of the binary (program or shared library) that holds the given
// code address, made absolute and canonical; the running program's folder
// when the address cannot be placed. The Windows form takes the running
// module's file name. Needs no QCoreApplication, so it works before main.
QString moduleFolder(const void *addressInModule);

// The running program's folder, read from /proc/self/exe.
QString programFolder();

} // namespace voz::platform
