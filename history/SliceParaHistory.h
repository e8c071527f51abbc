#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

// One element of a print record's "r" array as a record of settings, each
// field named by the block and key it is read from (mf.on, n2.id). Every text
// starts empty and every number at 0, except n2.id and n2.it, whose 999 marks
// a print without a second nozzle.
struct _SliceParaHistory_t
{
    struct Mf { QString on, of, w, osl, osw, osh, mm, ps; int m = 0; double dt = 0; int ssn = 0; QString sc; } mf;
    struct P { QString c, m, et; double eu = 0, eu2 = 0, n = 0; int nt = 0; } p;
    struct G {
        double l = 0; int s = 0, t = 0, b = 0; double id = 0; int it = 0; double fl = 0; QString i;
        int is = 0, sl = 0; QString brd; double bex = 0, sex = 0, in = 0; QString scp;
    } g;
    struct Re { double r = 0; int a = 0; double n = 0, ad = 0; QString rb, d; } re;
    struct Sp { int pn = 0, ps = 0, ra = 0, ifn = 0, it = 0, s = 0, br = 0, m = 0, bo = 0, r = 0; QString a; } sp;
    struct Su {
        QString r; double bw = 0; QString s; double d = 0; int ot = 0, sg = 0, ex = 0; QString st; double rg = 0;
        QString rt; double rd = 0, rem = 0, sem = 0; int san = 0; QString sb; int set = 0;
    } su;
    struct T { int h = 0, hf = 0, n = 0, nf = 0; QString a; int f = 0; QString ch; int cl = 0; } t;
    struct Ex { double s = 0, i = 0; QString cnl; } ex;
    struct N2 {
        QString c; int n = 0, nf = 0, shn = 0, sht = 0, shb = 0; double id = 999.0; int it = 999;
        int pn = 0, ps = 0, pr = 0, ifn = 0, ift = 0, ifs = 0, rs = 0; double rl = 0, ad = 0, exs = 0, exi = 0, g = 0;
    } n2;
    // Filled by no record key; rows that show them stay hidden while empty.
    QString avoidCrossing, idleTemperatureControl;
};
Q_DECLARE_METATYPE(_SliceParaHistory_t)

namespace SliceParaHistory {

// One entry per element of the record's "r" array, in file order, from the
// decrypted record text (anything after its last "}" dropped). Empty when
// the text holds no JSON object.
QVector<_SliceParaHistory_t> parseRecord(const QString &recordText);

// The text up to and including its last "}"; empty when it has none.
QString cutAfterLastBrace(const QString &text);

} // namespace SliceParaHistory
