// Fuzz target for the printer reply parser: printer replies come from the
// network and must never crash the library or read out of bounds. Built as a
// libFuzzer target under clang, otherwise with a small mutation driver of its
// own; both take -max_total_time=SECONDS.

#include "../controller/OneMaterialFormat.h"
#include "controller/protocol/ReplyParser.h"

#include <QStringList>
#include <QtGlobal>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

const PrinterFormatTable &loadedTable()
{
    static const PrinterFormatTable table =
        oneMaterialFormat("PLA", "P-A-X", FormatSpoolSize {1000, 300, QStringLiteral("3"), 9.5});
    return table;
}

} // namespace

// Leaks are checked inside QtCore as everywhere else. The one leak of Qt's
// own, its JSON parser losing half-built containers on malformed text, is
// kept out of the report for that call alone (fuzz/json_leak_guard.cpp).

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    ReplyParser::Context context;
    context.networkConnection = data[0] & 1;
    context.format = (data[0] & 2) ? &loadedTable() : nullptr;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), int(size - 1));
    PrintingInfo info;
    ReplyParserState state;
    ReplyParser parser(info, state, context);
    parser.parse(text.split(QLatin1Char('\n')));
    parser.parse({text});   // the material read-back hands the whole reply as one entry
    return 0;
}

#ifndef VOZ_LIBFUZZER
namespace {

const char *const kSeeds[] = {
    "b:65\nd:40,1200,1800\nj:9505,0,1,0,1\n$",
    "d:50,10,20,300,2,150,4711\ne:258,264\no:x8,1,2,a+\n$E0\nE2$",
    "s:{\"sd\":\"no\",\"wc\":0,\"2d\":\"0\",\"dr\":{\"front\":\"on\"},\"nf\":{\"n1\":\"PLA\"}}",
    "t:0,215,60\nX:42,a-b-c-d-e-f-1500,3,g-h-i-j-k-l\nX:0\nX:,x",
    "P:4,10,20,30,40\nI:4,KKKKKKKKKA,CCCCCCCCCB,\x1cM,YYYYYYYYYC\nI:1\nN:1,2,3,4\nN:7",
    "N:{\"submask\":\"255.255.255.0\",\"DNS\":\"1\"}\ni:ABC,8RWB1\np:ts1MW0C0\ni:ABCDEFGHIJKLMNOPQR  ,x",
    "f:2,100,200\nw:2,RAP3x,RAG3y\nf:2,1,2\nw:99999,a",
    "F:{\"jobId\":1,\"filename\":\"a\",\"PWflag\":1};{\"jobId\":2};\nF:{\"jobId\":1}",
    "4:{\"mode\":\"STA\",\"wlan\":{\"ip\":\"1.2.3.4\"}}\n4:{\"wlan\":{\"ip\":\"x\"},\"eth\":{\"ip\":\"y\"}}\n4:{\"wlan\":{}x",
    "h:{\"remain\":1.5,\"total\":8$}\nZ:{\"PrintFile\":\"a\",\"Complete\":1}\nG:{\"LastUsed\":\"1\"}\ngetversion:2024\n$\n",
    "L:x,1,2,3\nc:[k]\nK:[k]\nS:1,2,3\nS:4\nv:1,2,3\nv:1\nz:0.1\nV:1\nD:2\nn: x \nk:1\ng:ff",
};
const char *const kKeys[] = {"4:", "N:", "b:", "c:", "e:", "d:", "P:", "f:", "i:", "I:", "j:", "K:", "L:",
                             "o:", "p:", "s:", "t:", "v:", "w:", "n:", "k:", "X:", "z:", "V:", "D:", "Z:",
                             "G:", "F:", "g:", "h:", "S:", "getversion:", "$", "$E0", "E2$", ",", "{", "}",
                             "\"", ":", ";", "-", "\n", "2147483647", "-2147483648", "99999999999"};

std::string mutate(std::mt19937 &random, const std::string &input)
{
    std::string s = input;
    const int steps = 1 + int(random() % 8);
    for (int i = 0; i < steps; ++i) {
        const size_t at = s.empty() ? 0 : random() % (s.size() + 1);
        switch (random() % 5) {
        case 0:
            if (!s.empty())
                s[at % s.size()] = char(random());
            break;
        case 1:
            s.insert(at, kKeys[random() % (sizeof kKeys / sizeof *kKeys)]);
            break;
        case 2:
            if (!s.empty())
                s.erase(at % s.size(), 1 + random() % 8);
            break;
        case 3: {
            const std::string other = kSeeds[random() % (sizeof kSeeds / sizeof *kSeeds)];
            s.insert(at, other.substr(random() % (other.size() + 1)));
            break;
        }
        default:
            if (!s.empty() && s.size() < 4096) {
                const size_t from = random() % s.size();
                s.insert(at, s.substr(from, 1 + random() % 32));
            }
        }
    }
    return s;
}

// Keeps one reference to a text's data that nothing drops: a block that
// QtCore allocated and nothing frees, as a parser holding a Qt value past
// its life would leave. Shows that the leak check sees such blocks.
void plantLeakInsideQt()
{
    QString text(64, QLatin1Char('x'));
    text.data_ptr()->ref.ref();
}

} // namespace

int main(int argc, char **argv)
{
    // The parser's debug lines would drown the report.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    int seconds = 10;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "-max_total_time=", 16) == 0)
            seconds = std::atoi(argv[i] + 16);
        if (std::strcmp(argv[i], "-plant_leak_inside_qt") == 0)
            plantLeakInsideQt();
    }
    std::mt19937 random(20240601u);
    std::vector<std::string> pool(std::begin(kSeeds), std::end(kSeeds));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    long runs = 0;
    while (std::chrono::steady_clock::now() < end) {
        std::string input = mutate(random, pool[random() % pool.size()]);
        input.insert(input.begin(), char(random() % 4));
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.data()), input.size());
        if (pool.size() < 512 && random() % 16 == 0)
            pool.push_back(input.substr(1));
        ++runs;
    }
    std::printf("fuzz_reply_parser: %ld inputs in %d s, no fault\n", runs, seconds);
    std::fflush(stdout);
    return 0;
}
#endif
