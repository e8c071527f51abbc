/*
 * Turns the text of a print record into typed settings. parseRecord trims the text, parses it as
 * JSON and hands each element of "r" to readElement, which copies the blocks it finds into a fresh
 * struct through withBlock and Block. Nothing here reports an error: unusable text gives an empty
 * list, and an absent block leaves its part of the struct at the defaults. No state is kept
 * between calls.
 */
#include "history/SliceParaHistory.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Reads one JSON block without failing: a missing key or a value of another type gives an empty
// text or 0. Numbers are not converted, so "5" stored as text reads as 0, and whole() also gives 0
// for 2.5.
struct Block
{
    QJsonObject o;
    QString text(const char *k) const { return o.value(QLatin1String(k)).toString(); }
    int whole(const char *k) const { return o.value(QLatin1String(k)).toInt(); }
    double real(const char *k) const { return o.value(QLatin1String(k)).toDouble(); }
};

// Runs read with the block when the element carries it and it is not null.
template <typename Read>
void withBlock(const QJsonObject &element, const char *name, Read read)
{
    const QJsonValue value = element.value(QLatin1String(name));
    // A value that is neither null nor an object still runs the reader, on an empty block.
    if (!value.isUndefined() && !value.isNull())
        read(Block{value.toObject()});
}

// Blocks are looked up by name, so their order in the record is irrelevant. An "others" block is
// not read.
_SliceParaHistory_t readElement(const QJsonObject &e)
{
    _SliceParaHistory_t h;
    withBlock(e, "mf", [&](const Block &b) {
        auto &f = h.mf;
        f.on = b.text("on"); f.of = b.text("of"); f.w = b.text("w"); f.osl = b.text("osl");
        f.osw = b.text("osw"); f.osh = b.text("osh"); f.mm = b.text("mm"); f.ps = b.text("ps");
        f.m = b.whole("m"); f.dt = b.real("dt");
        // Missing or null keeps the default 0, so an unrated entry looks the same as one rated 0.
        const QJsonValue ssn = b.o.value(QLatin1String("ssn"));
        if (!ssn.isUndefined() && !ssn.isNull())
            f.ssn = ssn.toInt();
        const QJsonValue sc = b.o.value(QLatin1String("sc"));
        if (!sc.isUndefined() && !sc.isNull())
            f.sc = sc.toString();
    });
    // Key names repeat between blocks with different types: "n" is real in "p" and "re" but whole
    // in "t" and "n2". Match the accessor to the field of the same block.
    withBlock(e, "p", [&](const Block &b) {
        auto &f = h.p;
        f.c = b.text("c"); f.m = b.text("m"); f.et = b.text("et");
        f.eu = b.real("eu"); f.eu2 = b.real("eu2"); f.n = b.real("n"); f.nt = b.whole("nt");
    });
    withBlock(e, "g", [&](const Block &b) {
        auto &f = h.g;
        f.l = b.real("l"); f.s = b.whole("s"); f.t = b.whole("t"); f.b = b.whole("b"); f.id = b.real("id");
        f.it = b.whole("it"); f.fl = b.real("fl"); f.i = b.text("i"); f.is = b.whole("is"); f.sl = b.whole("sl");
        f.brd = b.text("brd"); f.bex = b.real("bex"); f.sex = b.real("sex"); f.in = b.real("in");
        f.scp = b.text("scp");
    });
    withBlock(e, "re", [&](const Block &b) {
        auto &f = h.re;
        f.r = b.real("r"); f.a = b.whole("a"); f.n = b.real("n"); f.ad = b.real("ad");
        f.rb = b.text("rb"); f.d = b.text("d");
    });
    withBlock(e, "sp", [&](const Block &b) {
        auto &f = h.sp;
        f.pn = b.whole("pn"); f.ps = b.whole("ps"); f.ra = b.whole("ra"); f.ifn = b.whole("ifn");
        f.it = b.whole("it"); f.s = b.whole("s"); f.br = b.whole("br"); f.m = b.whole("m");
        f.bo = b.whole("bo"); f.r = b.whole("r"); f.a = b.text("a");
    });
    withBlock(e, "su", [&](const Block &b) {
        auto &f = h.su;
        f.r = b.text("r"); f.bw = b.real("bw"); f.s = b.text("s"); f.d = b.real("d"); f.ot = b.whole("ot");
        f.sg = b.whole("sg"); f.ex = b.whole("ex"); f.st = b.text("st"); f.rg = b.real("rg"); f.rt = b.text("rt");
        f.rd = b.real("rd"); f.rem = b.real("rem"); f.sem = b.real("sem"); f.san = b.whole("san");
        f.sb = b.text("sb"); f.set = b.whole("set");
    });
    withBlock(e, "t", [&](const Block &b) {
        auto &f = h.t;
        f.h = b.whole("h"); f.hf = b.whole("hf"); f.n = b.whole("n"); f.nf = b.whole("nf"); f.a = b.text("a");
        f.f = b.whole("f"); f.ch = b.text("ch"); f.cl = b.whole("cl");
    });
    withBlock(e, "ex", [&](const Block &b) {
        h.ex.s = b.real("s"); h.ex.i = b.real("i"); h.ex.cnl = b.text("cnl");
    });
    // The 999 defaults of id and it survive only when the block is absent or null; a block lacking
    // these keys sets them to 0.
    withBlock(e, "n2", [&](const Block &b) {
        auto &f = h.n2;
        f.c = b.text("c"); f.n = b.whole("n"); f.nf = b.whole("nf"); f.shn = b.whole("shn"); f.sht = b.whole("sht");
        f.shb = b.whole("shb"); f.id = b.real("id"); f.it = b.whole("it"); f.pn = b.whole("pn"); f.ps = b.whole("ps");
        f.pr = b.whole("pr"); f.ifn = b.whole("ifn"); f.ift = b.whole("ift"); f.ifs = b.whole("ifs");
        f.rs = b.whole("rs"); f.rl = b.real("rl"); f.ad = b.real("ad"); f.exs = b.real("exs");
        f.exi = b.real("exi"); f.g = b.real("g");
    });
    return h;
}

} // namespace

namespace SliceParaHistory {

QString cutAfterLastBrace(const QString &text)
{
    // For {"r":[]}xx the last brace is at index 7, so the first 8 characters are kept.
    const int brace = text.lastIndexOf(QLatin1Char('}'));
    return brace < 0 ? QString() : text.left(brace + 1);
}

QVector<_SliceParaHistory_t> parseRecord(const QString &recordText)
{
    QVector<_SliceParaHistory_t> entries;
    // The cut must come first, because the parser rejects a document followed by other characters.
    const QJsonDocument document = QJsonDocument::fromJson(cutAfterLastBrace(recordText).toUtf8());
    if (!document.isObject())
        return entries;
    // An element that is not an object still adds an entry with defaults, so entry positions match
    // those in "r".
    for (const QJsonValue &element : document.object().value(QLatin1String("r")).toArray())
        entries.append(readElement(element.toObject()));
    return entries;
}

} // namespace SliceParaHistory
