/*
 * Turns reported error numbers, head type codes and serial numbers into texts and figures, using
 * constant tables and comparisons of single characters. An error number is masked, split into an
 * extruder flag and a low part, and matched against a row table. The spool and cartridge functions
 * look at one or two characters of the serial, taken by zero-based position. Input that no table
 * knows ends in an empty text or a default figure, not in an error. No call leaves anything behind
 * for the next, so the functions can be called in any order.
 */
#include "controller/protocol/ReplyCodeTables.h"
#include "controller/format/SerialCharacter.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace {

constexpr qint64 kSecondExtruder = 0x20000000;
constexpr qint64 kFirstExtruder = 0x40000000;

// A nullptr marks a combination that has no code. For 0x108 the plain number gives "0030", with
// bit 29 "0030_2" and with bit 30 "0030_1"; 0x101 has no plain text at all.
struct ErrorRow
{
    int low;
    const char *plain;
    const char *second;   // bit 29
    const char *first;    // bit 30
};

const ErrorRow kErrorRows[] = {
    {0x101, nullptr, "0012", "0011"},   {0x102, "0003", nullptr, nullptr},
    {0x103, nullptr, "0015", "0014"},   {0x104, "0013", nullptr, nullptr},
    {0x105, "0040", nullptr, nullptr},  {0x108, "0030", "0030_2", "0030_1"},
    {0x109, "0031", "0031_2", "0031_1"}, {0x10A, "0032", nullptr, nullptr},
    {0x10B, "0050", nullptr, nullptr},  {0x10D, "0051", nullptr, nullptr},
    {0x10E, "0052", "0052_2", "0052_1"}, {0x10F, "010F", nullptr, nullptr},
    {0x112, "0016", nullptr, nullptr},  {0x113, "0017", nullptr, nullptr},
    {0x201, "0201", nullptr, nullptr},  {0x202, "0202", nullptr, nullptr},
    {0x203, nullptr, "0203_2", "0203_1"}, {0x204, nullptr, "0204_2", "0204_1"},
    {0x205, nullptr, "0062_2", "0062_1"}, {0x206, nullptr, "0028_2", "0028_1"},
    {0x207, nullptr, "0029_2", "0029_1"}, {0x208, nullptr, "0007_2", "0007_1"},
    {0x209, nullptr, "0008_2", "0008_1"}, {0x20B, "0061", nullptr, nullptr},
    {0x20C, "020C", nullptr, nullptr},  {0x20D, "020D", nullptr, nullptr},
    {0x220, "0220", nullptr, nullptr},  {0x221, "0221", nullptr, nullptr},
    {0x222, "0222", nullptr, nullptr},  {0x223, "0223", nullptr, nullptr},
    {0x224, "0224", nullptr, nullptr},  {0x401, "0401", nullptr, nullptr},
    {0x402, "0402", nullptr, nullptr},  {0x403, nullptr, "1001_2", "1001_1"},
    {0x404, nullptr, "0404_2", "0404_1"}, {0x405, nullptr, "0063_2", "0063_1"},
};

// The loop stops at the terminating zero, so a null character never matches.
bool oneOf(QChar c, const char *letters)
{
    for (const char *p = letters; *p; ++p)
        if (c == QLatin1Char(*p))
            return true;
    return false;
}

// Spool lengths by size character: "3", "A", "X", anything else.
struct LengthRow
{
    // Each character is a material of its own: "PQTRB" gives five materials the same lengths.
    const char *materials;
    int small, large, huge, other;
};

// No character stands in two rows, so the order of the rows does not matter. 'X' must stay out of
// the table, because filamentLengthForSerial treats it after the loop.
const LengthRow kLengthRows[] = {
    {"A", 120000, 404000, 1212000, 240000},
    {"PQTRB", 100000, 335000, 1002000, 200000},
    {"G", 195000, 325000, 975000, 195000},
    {"F", 185000, 185000, 185000, 185000},
    {"V", 185000, 313000, 940000, 185000},
    {"M", 105000, 175000, 105000, 105000},
    {"E", 195000, 327000, 195000, 195000},
    {"Y", 210000, 350000, 1072000, 210000},
    {"H", 208000, 347000, 1039000, 208000},
    {"J", 217000, 362000, 217000, 217000},
    {"W", 0, 365000, 0, 0},
    {"1", 252000, 252000, 252000, 252000},
    {"6", 270000, 270000, 270000, 270000},
};

} // namespace

QString ReplyCodeTables::errorCodeText(qint64 reported)
{
    // Example: 0x40005108 loses its 0x5000 here, bit 30 selects the "first" column, and the
    // remaining 0x108 finds "0030_1".
    const qint64 reduced = reported & ~qint64(0xF000);
    const bool second = reduced & kSecondExtruder;
    const bool first = reduced & kFirstExtruder;
    if (second && first)
        return QString();
    const qint64 rest = reduced & ~(kSecondExtruder | kFirstExtruder);
    // Bits 12 to 15 are already clear, so this turns away numbers with other high bits set, and
    // negative ones.
    if (rest < 0 || rest > 0xFFF)
        return QString();
    for (const ErrorRow &row : kErrorRows) {
        if (row.low != rest)
            continue;
        const char *text = second ? row.second : first ? row.first : row.plain;
        return text ? QString::fromLatin1(text) : QString();
    }
    return QString();
}

bool ReplyCodeTables::isLaserHead(const QString &typeCode)
{
    static const QSet<QString> laser = {
        "H", "L", "N", "S", "160", "161", "9066", "9067", "9068", "9069", "9070",
        "9071", "9072", "9074", "9075", "9076", "9085", "9086"};
    return laser.contains(typeCode);
}

double ReplyCodeTables::nozzleDiameter(const QString &typeCode)
{
    static const QHash<QString, double> diameters = {
        {"3", 0.3},   {"71", 0.3},  {"75", 0.3},   {"142", 0.8},
        {"155", 0.8}, {"166", 0.8}, {"8867", 0.8}, {"8876", 0.6}};
    // Type codes that are not listed, the empty one included, get 0.4.
    return diameters.value(typeCode, 0.4);
}

int ReplyCodeTables::filamentLengthForSerial(const QString &spoolSerial)
{
    // For a serial with 'P' at position 2 and 'A' at position 3, the "PQTRB" row gives 335000.
    const QChar material = characterAt(spoolSerial, 2);
    const QChar size = characterAt(spoolSerial, 3);
    if (!material.isNull()) {
        for (const LengthRow &row : kLengthRows) {
            if (!oneOf(material, row.materials))
                continue;
            if (size == QLatin1Char('3'))
                return row.small;
            if (size == QLatin1Char('A'))
                return row.large;
            if (size == QLatin1Char('X'))
                return row.huge;
            // A serial that ends after its material character also lands here, since a null size
            // equals none of the three.
            return row.other;
        }
        // The unidentified spool "XXX" has material 'X' and no size, so its length is 0.
        if (material == QLatin1Char('X'))
            return size == QLatin1Char('7') ? 228000 : 0;
    }
    // Reached by material characters without a row, which are judged by size alone. A serial too
    // short for a material has no size either and gives 0.
    if (size == QLatin1Char('3'))
        return 120000;
    if (size == QLatin1Char('5'))
        return 185000;
    if (size == QLatin1Char('6'))
        return 240000;
    return 0;
}

int ReplyCodeTables::filamentWeightForSerial(const QString &spoolSerial)
{
    // A spool not yet identified ("XXX", no size character) is reported as
    // the large spool, as the printers' own displays do.
    const QChar size = characterAt(spoolSerial, 3);
    if (size.isNull())
        return 3000;
    if (size == QLatin1Char('3'))
        return 600;
    if (size == QLatin1Char('A'))
        return 1000;
    if (size == QLatin1Char('X'))
        return 3000;
    return 300;
}

QString ReplyCodeTables::materialCodeForSerial(const QString &spoolSerial)
{
    // A serial too short to hold a material character counts as character 0.
    const QChar material = characterAt(spoolSerial, 2);
    int code = 0;
    // The byte is read as signed before 128 is added: 'P' (80) gives "208", while 0xE9 becomes -23
    // and gives "105". Characters above 0xFF keep code 0 and give "128".
    if (material.unicode() <= 0xFF)
        code = static_cast<signed char>(static_cast<unsigned char>(material.unicode()));
    return QString::number(code + 128);
}

int ReplyCodeTables::inkCapacityForSerial(const QString &cartridgeSerial)
{
    // A serial shorter than ten characters matches neither letter and gets 40.
    const QChar kind = characterAt(cartridgeSerial, 9);
    if (kind == QLatin1Char('A'))
        return 20;
    if (kind == QLatin1Char('B'))
        return 42;
    return 40;
}
