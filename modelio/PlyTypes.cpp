/*
 * Translates between PLY type words and PlyType values and gives the size, kind and range of each
 * type. The functions keep no state, and the reader and the writer share them, so both apply the
 * same sizes and limits. PlyType::Invalid serves as the failure mark: it has an empty word and
 * size 0 and does not count as an integer.
 */
#include "PlyTypes.h"

#include <cmath>
#include <limits>

namespace {

struct TypeWord
{
    const char *word;
    PlyType type;
};

// Both spellings of a type give the same value, but plyTypeWord() returns only one of them:
// "uint8" comes back as "uchar". Matching is exact, so "Float" is not found.
constexpr TypeWord typeWords[] = {
    {"char", PlyType::Int8},     {"int8", PlyType::Int8},       {"uchar", PlyType::UInt8},
    {"uint8", PlyType::UInt8},   {"short", PlyType::Int16},     {"int16", PlyType::Int16},
    {"ushort", PlyType::UInt16}, {"uint16", PlyType::UInt16},   {"int", PlyType::Int32},
    {"int32", PlyType::Int32},   {"uint", PlyType::UInt32},     {"uint32", PlyType::UInt32},
    {"float", PlyType::Float32}, {"float32", PlyType::Float32}, {"double", PlyType::Float64},
    {"float64", PlyType::Float64},
};

}  // namespace

PlyType plyTypeFromWord(const QByteArray &word)
{
    for (const TypeWord &t : typeWords) {
        if (word == t.word)
            return t.type;
    }
    return PlyType::Invalid;
}

const char *plyTypeWord(PlyType type)
{
    switch (type) {
    case PlyType::Int8: return "char";
    case PlyType::UInt8: return "uchar";
    case PlyType::Int16: return "short";
    case PlyType::UInt16: return "ushort";
    case PlyType::Int32: return "int";
    case PlyType::UInt32: return "uint";
    case PlyType::Float32: return "float";
    case PlyType::Float64: return "double";
    case PlyType::Invalid: break;
    }
    return "";
}

int plyTypeSize(PlyType type)
{
    switch (type) {
    case PlyType::Int8:
    case PlyType::UInt8: return 1;
    case PlyType::Int16:
    case PlyType::UInt16: return 2;
    case PlyType::Int32:
    case PlyType::UInt32:
    case PlyType::Float32: return 4;
    case PlyType::Float64: return 8;
    case PlyType::Invalid: break;
    }
    return 0;
}

bool plyTypeIsInteger(PlyType type)
{
    return type != PlyType::Float32 && type != PlyType::Float64 && type != PlyType::Invalid;
}

bool plyValueFits(PlyType type, double value)
{
    // NaN would fail the comparisons below, so it is settled first: floating-point types take it,
    // integer types do not.
    if (std::isnan(value))
        return !plyTypeIsInteger(type);
    // Truncating before comparing lets 255.9 fit UInt8 as 255, while 256 does not fit.
    const double v = plyTypeIsInteger(type) ? std::trunc(value) : value;
    switch (type) {
    case PlyType::Int8: return v >= -128 && v <= 127;
    case PlyType::UInt8: return v >= 0 && v <= 255;
    case PlyType::Int16: return v >= -32768 && v <= 32767;
    case PlyType::UInt16: return v >= 0 && v <= 65535;
    case PlyType::Int32: return v >= -2147483648.0 && v <= 2147483647.0;
    case PlyType::UInt32: return v >= 0 && v <= 4294967295.0;
    case PlyType::Float32:
        // Infinity survives the narrowing to float, but a finite 1e39 is beyond the largest float
        // and is refused.
        return std::isinf(v) || std::fabs(v) <= double(std::numeric_limits<float>::max());
    case PlyType::Float64: return true;
    case PlyType::Invalid: break;
    }
    return false;
}
