/*
 * Holds two fixed lists of model texts and copies them into QString tables when a table object is
 * constructed. The order of the literals becomes the index order.
 */
#include "records/ModelTables.h"

namespace {
// Count and the list must change together: a literal too many does not compile, but one too few
// leaves a null pointer at the end, which becomes a null string.
const char *const kModelCodes[ModelCodeTable::Count] = {
    "tsF100B0", "tsF200B0", "tsF200A0", "tsF100A0", "tsF10SA0", "tsF110B0", "tsF110A0",
    "tsF110P0", "tsF11SA0", "tsF210B0", "tsF210A0", "tsF210P0", "ts1J00A0", "ts1JW0A0",
    "ts1J00A0", "ts1J00A0", "ts1JS0A0", "ts2JW0A0", "ts1JA0A0", "tsF1W0A0", "tsF1WSA0",
    "ts1MW0A0", "ts1MX0A0", "ts1MX0B0", "ro1RE0R0", "do1VE0D0", "ts1MW0C0", "ts1SW0A0",
    "ts1JP0A0", "ts1JSOA0", "ts1CP0A0", "ts1CPSA0", "zu1DA3V0", "ts1JPWA0", "ts1MWCA0",
    "ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0", "ts1JCXA0", "vo1VE7D0", "de1ZE1Z0",
    "ts1FPEA0",
};

const char *const kModelNames[ModelNameTable::Count] = {
    "VozovezA10", "VorevozF20", "VorevozF11", "VorevozF21", "VozovezA10a",
    "VorevozF20a", "VozovezA10sa", "VorevozJR10", "VorevozJR10W", "VorevozJR11",
    "VorevozJR20", "ZezovorUZ10", "VorevozJR10S", "DudidarER10", "VorevozJR20W",
};
} // namespace

ModelCodeTable::ModelCodeTable()
{
    for (int i = 0; i < Count; ++i)
        codes[i] = QString::fromLatin1(kModelCodes[i]);
}

ModelNameTable::ModelNameTable()
{
    for (int i = 0; i < Count; ++i)
        names[i] = QString::fromLatin1(kModelNames[i]);
}
