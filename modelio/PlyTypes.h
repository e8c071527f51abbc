#pragma once
// Shared vocabulary of our compact PLY reader and writer: property types,
// the header's elements and properties, and the storage formats.
#include <QByteArray>
#include <cstdint>
#include <vector>

enum class PlyType { Invalid, Int8, UInt8, Int16, UInt16, Int32, UInt32, Float32, Float64 };
enum class PlyStorage { Ascii, BinaryBigEndian, BinaryLittleEndian };

struct PlyProperty
{
    QByteArray name;
    PlyType type = PlyType::Invalid;        // value type
    bool isList = false;
    PlyType lengthType = PlyType::Invalid;  // lists only
};

struct PlyElement
{
    QByteArray name;
    std::int64_t count = 0;
    std::vector<PlyProperty> properties;
};

// "char", "uchar", "int8", ... "float64"; Invalid for any other word.
PlyType plyTypeFromWord(const QByteArray &word);
const char *plyTypeWord(PlyType type);
int plyTypeSize(PlyType type);
bool plyTypeIsInteger(PlyType type);
// Whether value fits the type's range (integers are truncated toward zero first).
bool plyValueFits(PlyType type, double value);
