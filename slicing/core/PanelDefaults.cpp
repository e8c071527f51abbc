/*
 * Works out what the settings panel should show for a printer model, a material and a quality
 * level, and returns it as data without touching a widget. Material defaults come from text tables
 * in a resource, parsed once and then shared read-only; tableWrites picks one column of a table
 * and turns its cells into an ordered list of writes. The nozzle functions join such lists and
 * correct single entries by rule, so the order of their steps decides both which value an entry
 * ends with and where it stands. Speed presets, layer indexes and retraction values come from
 * rules and rows in the code itself.
 */
#include "slicing/core/PanelDefaults.h"
#include "slicing/core/ModelCodeRules.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

// Q_INIT_RESOURCE declares the resource's init function in the scope where it stands, so this
// wrapper has to stay outside every namespace; inside paneldefaults the name would not resolve at
// link time.
static void registerPanelDefaultTables()
{
    Q_INIT_RESOURCE(panel_defaults);
}

namespace paneldefaults {

namespace {

// cells[i] belongs to columns[i] of the block the row stands in. A row may hold fewer cells than
// the block has columns, so check the size before indexing.
struct Row
{
    QString label;
    QStringList cells;
};

// One header line and the rows under it, up to the next header or table. A table may have several
// blocks, each with its own columns.
struct Block
{
    QVector<QStringList> columns; // the keys of each column; {"*"} for every other printer
    QVector<Row> rows;
};

using Table = QVector<Block>;

QString unquoted(QString text)
{
    text = text.trimmed();
    // The size test keeps a lone quote from counting as both ends. Blanks inside the quotes
    // survive, since trimming happens before the quotes are taken off.
    if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"'))
        text = text.mid(1, text.size() - 2);
    return text;
}

// Takes off one bar at each end and splits at the rest. Empty cells are kept, so positions still
// line up with the columns: "a | | 5" gives "a", "" and "5". A cell cannot hold a bar itself,
// quoted or not.
QStringList splitCells(const QString &line)
{
    QString body = line.trimmed();
    if (body.startsWith('|'))
        body.remove(0, 1);
    if (body.endsWith('|'))
        body.chop(1);
    QStringList cells = body.split('|');
    for (QString &c : cells)
        c = c.trimmed();
    return cells;
}

// Parses the resource line by line: '#' starts a comment, '@' names a table, '|' opens a block
// with its column keys, and any other line is a row of the latest block. The marks count in the
// first character only, so an indented one is read as a row.
QHash<QString, Table> readTables()
{
    registerPanelDefaultTables();
    QHash<QString, Table> tables;
    QFile file(QStringLiteral(":/slicing/material_defaults.txt"));
    // Without the file the hash stays empty; every table lookup then finds nothing, and the
    // material functions return only what their own rules add.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return tables;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    Table *current = nullptr;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('@')) {
            // Points into the hash and is taken anew at each '@' line, so no insertion happens
            // while it is in use. A name that comes up again finds its existing table, and later
            // blocks are added to it.
            current = &tables[line.mid(1).trimmed()];
            continue;
        }
        if (!current)
            continue;
        if (line.startsWith('|')) {
            Block block;
            // Commas separate the keys that share a column: "| ts1CP0A0, ts1CPSA0 | * |" gives two
            // columns, the first with two keys.
            for (const QString &cell : splitCells(line)) {
                QStringList keys;
                for (const QString &k : cell.split(','))
                    keys << k.trimmed();
                block.columns << keys;
            }
            current->append(block);
            continue;
        }
        // A row ahead of the first header has no columns to belong to, and last() below needs a
        // block to exist.
        if (current->isEmpty())
            continue;
        QStringList cells = splitCells(line);
        Row row;
        // The first cell is the label and leaves the list, so that the remaining cells count from
        // 0 like the columns.
        row.label = cells.takeFirst();
        row.cells = cells;
        current->last().rows << row;
    }
    return tables;
}

// The local static makes the first caller pay for the parsing. The tables then live until the
// program ends, which lets tableWrites keep plain pointers into them.
const QHash<QString, Table> &tables()
{
    static const QHash<QString, Table> all = readTables();
    return all;
}

// Skips "*", so the catch-all column is left to the second search in tableWrites. Without exact, a
// key matches every longer text that contains it, which suits model codes. Materials need exact:
// "Tough PLA" contains "PLA" and would otherwise stop at the PLA column.
bool columnMatches(const QStringList &keys, const QString &key, bool exact)
{
    for (const QString &k : keys) {
        if (k == QLatin1String("*"))
            continue;
        if (exact ? key == k : key.contains(k))
            return true;
    }
    return false;
}

// One table cell turned into a write; false when the cell writes nothing.
bool cellWrite(const QString &label, const QString &cell, PanelWrite &w)
{
    // An empty cell means that this printer's setting is left alone, which differs from writing 0
    // or an empty text.
    if (cell.isEmpty())
        return false;
    // Each suffix starts with a blank, so "lne_Nozzle1 maximum" splits into the widget lne_Nozzle1
    // and the kind Maximum. A label with none of these endings is the widget name itself, and the
    // cell's content decides the kind.
    static const struct { const char *suffix; WriteKind kind; } suffixes[] = {
        {" minimum", WriteKind::Minimum}, {" maximum", WriteKind::Maximum}, {" tool tip", WriteKind::ToolTip},
        {" items", WriteKind::Items},     {" index", WriteKind::Index},     {" enabled", WriteKind::Enabled},
        {" text", WriteKind::Text},       {" shown", WriteKind::Shown},     {" switch", WriteKind::SwitchOn}};
    QString widget = label;
    std::optional<WriteKind> kind;
    for (const auto &s : suffixes) {
        if (label.endsWith(QLatin1String(s.suffix))) {
            widget = label.left(label.size() - int(qstrlen(s.suffix)));
            kind = s.kind;
            break;
        }
    }
    // The widget is filled in before it is known whether the cell gives a write, so w means
    // something only when the result is true.
    w.widget = widget;
    const QString text = unquoted(cell);
    if (!kind) {
        if (text == QLatin1String("on") || text == QLatin1String("off")) {
            w.kind = WriteKind::Checked;
            w.value = text == QLatin1String("on");
            return true;
        }
        if (text.startsWith(QLatin1String("index "))) {
            w.kind = WriteKind::Index;
            w.value = text.mid(6).toInt();
            return true;
        }
        bool ok = false;
        const double v = text.toDouble(&ok);
        if (!ok)
            return false; // described in words, applied by the rules
        w.kind = WriteKind::Value;
        w.value = v;
        return true;
    }
    w.kind = *kind;
    switch (*kind) {
    case WriteKind::Minimum:
    case WriteKind::Maximum:
        w.value = text.toDouble();
        return true;
    case WriteKind::Index:
        // Takes both spellings, "index 2" and a bare "2"; a text that is no number gives 0.
        w.value = QString(text).remove(QLatin1String("index ")).toInt();
        return true;
    case WriteKind::Items: {
        QStringList items = text.split(',');
        for (QString &i : items)
            i = i.trimmed();
        w.value = items;
        return true;
    }
    case WriteKind::Enabled:
    case WriteKind::Shown:
        // Any word other than "on" or "yes" counts as false, so a misspelt cell hides or disables
        // its widget instead of being skipped.
        w.value = text == QLatin1String("on") || text == QLatin1String("yes");
        return true;
    case WriteKind::SwitchOn:
        // Only the capital "ON" gives a write. There is no write that turns a switch off: any
        // other text leaves it alone.
        if (text != QLatin1String("ON"))
            return false;
        w.value = true;
        return true;
    // Text and tool tips carry the cell's text as it stands, without its quotes.
    default:
        w.value = text;
        return true;
    }
}

// Picks the writes that go to the front of a column's list: switches, and index or text writes of
// the two material combos. Other kinds for those combos, such as their items, stay with the rest.
bool isPrelude(const PanelWrite &w)
{
    return w.kind == WriteKind::SwitchOn
           || ((w.widget == QLatin1String("cbb_materialGeneral") || w.widget == QLatin1String("cbb_materialProfile1"))
               && (w.kind == WriteKind::Index || w.kind == WriteKind::Text));
}

bool isRange(const PanelWrite &w) { return w.kind == WriteKind::Minimum || w.kind == WriteKind::Maximum; }

constexpr auto isOneOf = &textIsOneOf;
constexpr auto has = &modelCodeContainsAny;

PanelWrite value(const char *widget, double v) { return {QString::fromLatin1(widget), WriteKind::Value, v}; }

// Sets the value every earlier write of that widget (of the kind) gives, or
// appends one.
void replaceOrAppend(PanelWrites &writes, const PanelWrite &w)
{
    // A match is changed in place, so the write keeps its position among its neighbours; a new one
    // goes to the end, after the ranges and values already there. Kind is part of the match, so
    // replacing a value leaves the widget's minimum and maximum alone.
    for (PanelWrite &e : writes) {
        if (e.widget == w.widget && e.kind == w.kind) {
            e.value = w.value;
            return;
        }
    }
    writes << w;
}

void removeWrites(PanelWrites &writes, const char *widget, WriteKind kind)
{
    // Runs from the end so that a removal does not shift the entries still to be looked at. All
    // matches go, not just one.
    for (int i = writes.size() - 1; i >= 0; --i)
        if (writes[i].widget == QLatin1String(widget) && writes[i].kind == kind)
            writes.remove(i);
}

const char *const BedToolTip = "The heating temperature of the print bed platform";
const char *const FirstBedToolTip =
    "Change the initial print bed temperature to help your model adhere to the platform and reduce warping.";

// The value of a ToolTipTable write is a pair, the tip and the range shown after it. The range
// goes through fromUtf8 because its degree sign takes two bytes, which Latin-1 would turn into two
// characters.
void appendBedRangeTips(PanelWrites &w, const char *suffix)
{
    w << PanelWrite{QStringLiteral("lne_PrintBed"), WriteKind::ToolTipTable,
                    QStringList{QString::fromLatin1(BedToolTip), QString::fromUtf8(suffix)}}
      << PanelWrite{QStringLiteral("lne_PrintBed_FirstLayer"), WriteKind::ToolTipTable,
                    QStringList{QString::fromLatin1(FirstBedToolTip), QString::fromUtf8(suffix)}};
}

// Corrects the general retraction for the nozzle types of ts1CP0A0 and ts1CPSA0; copper keeps the
// tables' values. It works on the list built so far, so it has to run after the tables have been
// added.
void plaFamilyNozzleType(PanelWrites &w, const MaterialContext &c)
{
    if (!has(c.modelCode, {"ts1CP0A0", "ts1CPSA0"}))
        return;
    const bool metallic = c.material == QLatin1String("Premium Metallic PLA");
    if (c.nozzleType == QLatin1String("Copper"))
        return;
    if (c.nozzleType == QLatin1String("Stainless Steel")) {
        // Stainless steel gives PLA a length of 5 and Premium Metallic PLA 4. With hardened steel
        // below, PLA gets 6 and the metallic material again 4.
        replaceOrAppend(w, value("lne_RetractLength_general", metallic ? 4 : 5));
        replaceOrAppend(w, value("lne_RetractSpeed_general", 30));
        if (c.modelCode.contains(QLatin1String("ts1CPSA0"))
            && isOneOf(c.material, {"PLA", "Tough PLA", "Anti-Bact", "Color Inkjet PLA"}))
            replaceOrAppend(w, value("lne_RetractLength", 5));
    } else if (c.nozzleType == QLatin1String("Hardened Steel")) {
        replaceOrAppend(w, value("lne_RetractLength_general", metallic ? 4 : 6));
        replaceOrAppend(w, value("lne_RetractSpeed_general", c.material == QLatin1String("VUR Carbon Fiber") ? 20 : 30));
    } else {
        // For a type with no rule, the length write is dropped altogether, so this list leaves
        // that widget as it is.
        removeWrites(w, "lne_RetractLength_general", WriteKind::Value);
        replaceOrAppend(w, value("lne_RetractSpeed_general", 30));
    }
}

// Builds the advanced page's writes in a list of its own and adds it to w at the end. The
// corrections therefore change the advanced table's entries and not those of the same widgets
// already in w.
void plaFamilyAdvanced(PanelWrites &w, const MaterialContext &c)
{
    PanelWrites adv = tableWrites(QStringLiteral("PLA family advanced"), c.modelCode);
    // Without an advanced table column for the model none of the corrections below apply, not even
    // those that would append a write.
    if (adv.isEmpty())
        return;
    const bool mw = has(c.modelCode, {"ts1MW0A0", "ts1MW0C0", "ts1MX0A0"});
    const bool jcx = c.modelCode.contains(QLatin1String("ts1JCXA0"));
    const bool jr10 = c.modelCode.contains(QLatin1String("VorevozJR10"));
    if (c.material == QLatin1String("Premium Metallic PLA")) {
        if (mw) {
            for (const char *n : {"lne_InfillNormal", "lne_InfillTopSurface", "lne_SolidInfill"})
                replaceOrAppend(adv, value(n, 30));
            replaceOrAppend(adv, value("lne_Nozzle1", 200));
            replaceOrAppend(adv, value("lne_RetractLength", 5));
        }
        // Drops the advanced table's nozzle temperature, so whatever the earlier tables wrote to
        // lne_Nozzle1 stands.
        if (jcx)
            removeWrites(adv, "lne_Nozzle1", WriteKind::Value);
    } else if (c.material == QLatin1String("VUR Carbon Fiber")) {
        if (mw) {
            for (const char *n : {"lne_InfillNormal", "lne_InfillTopSurface", "lne_SolidInfill"})
                replaceOrAppend(adv, value(n, 30));
            replaceOrAppend(adv, value("lne_Nozzle1", 215));
            replaceOrAppend(adv, value("lne_RetractLength", 6));
            adv << PanelWrite{QStringLiteral("cbb_SupportType"), WriteKind::Index, 2};
        }
        if (jcx) {
            removeWrites(adv, "lne_Nozzle1", WriteKind::Value);
            replaceOrAppend(adv, value("lne_ShellExtrusionRatio", 80));
            replaceOrAppend(adv, value("lne_InfillExtrusionRatio", 80));
        }
    } else if (c.material == QLatin1String("Color Inkjet PLA") && jr10) {
        replaceOrAppend(adv, value("lne_RetractLength", 4));
    }
    // Comes after the material rules because it overrides one of them: Color Inkjet PLA has just
    // set the retract length to 4, and a 0.3 nozzle turns that same entry into 8. The model test
    // also takes longer codes such as VorevozJR10S.
    if (jr10 && c.diameter == QLatin1String("0.3")) {
        replaceOrAppend(adv, value("lne_FirstLayerHeight", 0.3));
        replaceOrAppend(adv, value("lne_RetractLength", 8));
        replaceOrAppend(adv, value("lne_RetractSpeed", 120));
        replaceOrAppend(adv, value("lne_RetractPrimeSpeed", 120));
    }
    w << adv;
}

// Layers the writes from general to special: material combos, family table, the material's own
// table, nozzle-type corrections, then the advanced page. Swapping the steps would let a general
// value follow a special one.
PanelWrites plaFamily(const MaterialContext &c)
{
    PanelWrites w{{QStringLiteral("cbb_materialProfile1"), WriteKind::Text, c.material},
                  {QStringLiteral("cbb_materialGeneral"), WriteKind::Text, c.material},
                  value("lne_RetractSpeed_general", 30)};
    PanelWrites base = tableWrites(QStringLiteral("PLA family"), c.modelCode);
    // Corrects the family table before it joins w. On these two models Tough PLA prints at 210,
    // while PLA and Anti-Bact keep the table's value.
    if (has(c.modelCode, {"ts1JP0A0", "ts1JSOA0"}) && !isOneOf(c.material, {"PLA", "Anti-Bact"}))
        replaceOrAppend(base, value("lne_Nozzle1", 210));
    w << base;
    // These three have tables under their own names, whose writes come after the family's. The
    // other members live on the family table alone.
    if (isOneOf(c.material, {"Premium Metallic PLA", "VUR Carbon Fiber", "Color Inkjet PLA"}))
        w << tableWrites(c.material, c.modelCode);
    if (c.material == QLatin1String("Color Inkjet PLA") && c.fullColor && c.modelCode.contains(QLatin1String("ts1MWCA0")))
        w << value("lne_BottomLayerSpeed", 20);
    plaFamilyNozzleType(w, c);
    if (!c.basicMode)
        plaFamilyAdvanced(w, c);
    return w;
}

// Adds the advanced table before the corrections, so these see the entries of both tables; the PLA
// family instead corrects its advanced list separately.
PanelWrites petg(const MaterialContext &c)
{
    PanelWrites w{{QStringLiteral("cbb_materialProfile1"), WriteKind::Text, QStringLiteral("PETG")},
                  {QStringLiteral("cbb_materialGeneral"), WriteKind::Text, QStringLiteral("PETG")}};
    w << tableWrites(QStringLiteral("PETG"), c.modelCode);
    if (!c.basicMode)
        w << tableWrites(QStringLiteral("PETG advanced"), c.modelCode);
    if (has(c.modelCode, {"ts1CP0A0", "ts1CPSA0"}) && c.nozzleType != QLatin1String("Copper")) {
        if (isOneOf(c.nozzleType, {"Stainless Steel", "Hardened Steel"})) {
            replaceOrAppend(w, value("lne_RetractSpeed_general", 50));
        } else {
            // An unlisted nozzle type loses both general retraction writes, and on the advanced
            // page gets a retract length of 4 instead.
            removeWrites(w, "lne_RetractLength_general", WriteKind::Value);
            removeWrites(w, "lne_RetractSpeed_general", WriteKind::Value);
            if (!c.basicMode)
                replaceOrAppend(w, value("lne_RetractLength", 4));
        }
        // Stands outside the choice above, so every nozzle type but copper gets 50 for both
        // advanced speeds on these two models.
        if (!c.basicMode) {
            replaceOrAppend(w, value("lne_RetractSpeed", 50));
            replaceOrAppend(w, value("lne_RetractPrimeSpeed", 50));
        }
    }
    // The diameter is compared as text, so it has to read exactly "0.3".
    if (has(c.modelCode, {"ro1RE0R0", "do1VE0D0"}) && c.diameter == QLatin1String("0.3")) {
        replaceOrAppend(w, value("lne_FirstLayerHeight", 0.3));
        replaceOrAppend(w, value("lne_Nozzle1", 235));
    }
    return w;
}

} // namespace

// The names come in no fixed order, since they are the keys of a hash. The first call may load the
// tables.
QStringList tableNames() { return tables().keys(); }

// Gives the writes of the one column that fits the key, in the order they should be applied. An
// unknown table or a key without a column gives an empty list, which callers can append without a
// check.
PanelWrites tableWrites(const QString &name, const QString &key, bool exactKey)
{
    PanelWrites out;
    const auto it = tables().constFind(name);
    if (it == tables().constEnd())
        return out;
    const Table &table = *it;
    // The first column naming the key, over all blocks; else the "*" column.
    const Block *chosen = nullptr;
    int column = -1;
    for (const Block &b : table) {
        for (int i = 0; i < b.columns.size() && !chosen; ++i) {
            if (columnMatches(b.columns[i], key, exactKey)) {
                chosen = &b;
                column = i;
            }
        }
        if (chosen)
            break;
    }
    // The catch-all is searched only after all blocks have failed to name the key, so a "*" column
    // in an early block does not hide a named column in a later one. It must hold "*" alone to
    // count.
    if (!chosen) {
        for (const Block &b : table) {
            for (int i = 0; i < b.columns.size() && !chosen; ++i) {
                if (b.columns[i] == QStringList{QStringLiteral("*")}) {
                    chosen = &b;
                    column = i;
                }
            }
        }
    }
    if (!chosen)
        return out;
    // Sorting into three lists puts limits ahead of the values they bound, whatever the order of
    // the rows: "x | 210" followed by "x maximum | 260" comes out as maximum 260, then value 210.
    PanelWrites prelude, ranges, rest;
    for (const Row &r : chosen->rows) {
        PanelWrite w;
        // Rows too short for the column are passed over like empty cells, and w is thrown away
        // when cellWrite returns false.
        if (column >= r.cells.size() || !cellWrite(r.label, r.cells[column], w))
            continue;
        if (isPrelude(w))
            prelude << w;
        else if (isRange(w))
            ranges << w;
        else
            rest << w;
    }
    return prelude + ranges + rest;
}

// Reduces a material name to the rule set, and often the table, that handles it. ABS,
// Water_Soluble and Flexible must match exactly, while the others may be part of a longer name, so
// "Tough PLA" and "Color Inkjet PLA" reach the PLA family through "PLA". An empty result means
// that no branch fits.
QString nozzle1Branch(const QString &m)
{
    if (m == QLatin1String("ABS"))
        return QStringLiteral("ABS");
    for (const char *k : {"PLA", "Premium Metallic PLA", "VUR Carbon Fiber", "Anti-Bact"})
        if (m.contains(QLatin1String(k)))
            return QStringLiteral("PLA family");
    if (m.contains(QLatin1String("PETG")))
        return QStringLiteral("PETG");
    if (m == QLatin1String("Water_Soluble") || m == QLatin1String("Flexible"))
        return m;
    // Returns the short key rather than the material text, because the key is also the table's
    // name: a longer name containing "Nylon" still finds the Nylon table.
    for (const char *k : {"Nylon", "Other Material", "PC", "TPU", "PP GF30", "PAHT CF15", "PET CF15", "Metal 316L"})
        if (m.contains(QLatin1String(k)))
            return QString::fromLatin1(k);
    return QString();
}

// Sends the material to its branch. The PLA family and PETG have functions of their own and return
// at once; the remaining branches share the table lookup below, with a few writes before or after
// it.
PanelWrites nozzle1MaterialWrites(const MaterialContext &c)
{
    const QString branch = nozzle1Branch(c.material);
    const QString code = c.modelCode;
    PanelWrites w;
    if (branch.isEmpty()) {
        if (code.contains(QLatin1String("ts1FPEA0")))
            w << value("lne_RetractSpeed", 20);
        return w;
    }
    if (branch == QLatin1String("PLA family"))
        return plaFamily(c);
    if (branch == QLatin1String("PETG"))
        return petg(c);
    if (branch == QLatin1String("Flexible"))
        w << PanelWrite{QStringLiteral("cbb_materialProfile1"), WriteKind::Text, branch}
          << PanelWrite{QStringLiteral("cbb_materialGeneral"), WriteKind::Text, branch};
    if (branch == QLatin1String("PP GF30")) {
        // The tool tips go in ahead of the table's writes. Each is a pair of texts, the tip and
        // the temperature range that belongs to it.
        w << PanelWrite{QStringLiteral("lne_Nozzle1"), WriteKind::ToolTipTable,
                        QStringList{QStringLiteral("The printing temperature of nozzle 1"),
                                    QStringLiteral("\r\n 230~250 \u00b0C")}}
          << PanelWrite{QStringLiteral("lne_Nozzle1_FirstLayer"), WriteKind::ToolTipTable,
                        QStringList{QStringLiteral("The temperature at which the nozzle 1 prints the first layer. For "
                                                   "some types of filament, the first layer must be printed at a "
                                                   "higher temperature to firmly attach it to the print bed platform."),
                                    QStringLiteral("\r\n 230~250 \u00b0C")}};
        appendBedRangeTips(w, "\r\n 90~100 \u00b0C");
    }
    if (branch == QLatin1String("PC") && code.contains(QLatin1String("ts1FPEA0")))
        appendBedRangeTips(w, "\r\n 90~100 \u00b0C");
    // Model-independent tables have their single "*" column.
    w << tableWrites(branch, code);
    if (branch == QLatin1String("ABS") && code.contains(QLatin1String("ts1SW0A0"))) {
        const double h = c.layerHeight;
        // The fuzzy comparison absorbs rounding, so a height a hair under 0.15 still counts as
        // 0.15 and not as a finer layer. Heights of 0.2 and 0.15 give 5, 0.1 gives 2, and others
        // such as 0.3 give 30.
        const bool normal = qFuzzyCompare(h, 0.2) || qFuzzyCompare(h, 0.15);
        replaceOrAppend(w, value("lne_ShellSmallRadius", normal ? 5 : (h < 0.15 ? 2 : 30)));
    }
    return w;
}

// Nozzle 2 has rules for the two-nozzle models, and its tables are laid out the other way round:
// the model picks the table and the material picks the column. That is why the lookups pass
// exactKey.
PanelWrites nozzle2MaterialWrites(const QString &m, const QString &code, double layerHeight, int bedTemperature,
                                  int supportExtruder)
{
    PanelWrites w;
    const bool zu = code.contains(QLatin1String("zu1DA3V0"));
    const bool vode = has(code, {"vo1VE7D0", "de1ZE1Z0"});
    if (isOneOf(m, {"PLA", "ABS", "PETG", "Tough PLA", "Anti-Bact", "Water_Soluble"})) {
        if (zu)
            w << tableWrites(QStringLiteral("nozzle 2 zu1DA3V0"), m, true);
        else if (vode)
            w << tableWrites(QStringLiteral("nozzle 2 de1ZE1Z0 vo1VE7D0"), m, true);
        // Two writes for the same widget leave in this order, 15 and then the value for the layer
        // height: 5 at 0.2 or 0.15, 2 below 0.15, and 15 otherwise.
        if (vode && m == QLatin1String("ABS")) {
            const bool normal = qFuzzyCompare(layerHeight, 0.2) || qFuzzyCompare(layerHeight, 0.15);
            w << value("lne_ShellSmallRadius2", 15)
              << value("lne_ShellSmallRadius2", normal ? 5 : (layerHeight < 0.15 ? 2 : 15));
        }
    } else if (m == QLatin1String("Flexible")) {
        if (zu || vode) {
            // The items are written before the index, since an index means something only once the
            // list it points into is there.
            w << PanelWrite{QStringLiteral("cbb_nozzelDiameter"), WriteKind::Items, QStringList{QStringLiteral("0.4")}}
              << PanelWrite{QStringLiteral("cbb_nozzelDiameter"), WriteKind::Index, 0};
            // Raises a cool bed but does not lower a warm one: 60 becomes 70, while 80 gets no
            // write.
            if (bedTemperature < 70)
                w << value("lne_PrintBed", 70);
            w << value("lne_Nozzle2", 220);
            for (const char *n : {"lne_ShellSmallRadius2", "lne_ShellNormal2", "lne_ShellOuter2", "lne_InfillNormal2",
                                  "lne_InfillTopSurface2", "lne_SolidInfill2"})
                w << value(n, 30);
            w << value("lne_RetractSpeed2", 40) << value("lne_RetractLength2", 1.0)
              << PanelWrite{QStringLiteral("cbb_Speed_2"), WriteKind::Enabled, false}
              << PanelWrite{QStringLiteral("cbb_Speed_2"), WriteKind::Index, 1}
              << value("lne_ShellThicknessTopSurface2", 7) << value("lne_ShellThicknessBottomSurface2", 7);
        }
    } else if (m == QLatin1String("Nylon")) {
        w << value("lne_Nozzle2", 255) << value("lne_RetractSpeed2", 30) << value("lne_RetractLength2", 8)
          << value("lne_InfillNormal2", 60) << value("lne_InfillTopSurface2", 40) << value("lne_ShellNormal2", 30)
          << value("lne_ShellOuter2", 30) << value("lne_ShellSmallRadius2", 15) << value("lne_SolidInfill2", 40)
          << value("lne_ShellThicknessTopSurface2", 5) << value("lne_ShellThicknessBottomSurface2", 5);
    } else if (m == QLatin1String("Color Inkjet PLA")) {
        // Color Inkjet PLA gets 210 on every model. The branch below gives the same to materials
        // that no rule names, but only on zu1DA3V0.
        w << value("lne_Nozzle2", 210);
    } else if (zu) {
        w << value("lne_Nozzle2", 210);
    }
    // Stands after the material branches, so it applies to any material on zu1DA3V0 when one
    // extruder prints the supports.
    if (zu && supportExtruder == 1)
        w << value("lne_supportExtrusionRatio", 100);
    return w;
}

// ------------------------------------------------------------ speed presets

namespace {

using Speeds = QVector<int>;

// One row serves all its materials with the same three lists. The numbers are read by position, so
// every list for a model must keep the same order and length.
struct SpeedRow
{
    QStringList materials;
    Speeds slow, normal, fast;
};

// Looks for the material by its full name and gives the list of the preset: 0 slow, 1 normal,
// anything else fast. Callers must therefore check the preset's range first. No row and no
// fallback gives nullopt, which means there are no speeds to set, not speeds of zero.
std::optional<Speeds> pick(const std::vector<SpeedRow> &rows, const QString &material, int preset, bool otherRow,
                           const SpeedRow *other = nullptr)
{
    for (const SpeedRow &r : rows) {
        if (r.materials.contains(material))
            return preset == 0 ? r.slow : preset == 1 ? r.normal : r.fast;
    }
    if (otherRow && other)
        return preset == 0 ? other->slow : preset == 1 ? other->normal : other->fast;
    return std::nullopt;
}

const char *const StandardMaterials[] = {"ABS", "PLA", "Tough PLA", "PETG", "Anti-Bact", "Water_Soluble"};

bool standardMaterial(const QString &m)
{
    for (const char *s : StandardMaterials)
        if (m == QLatin1String(s))
            return true;
    return false;
}

// zu1DA3V0: the nozzle type decides the slow and fast columns of the first three rows.
std::optional<Speeds> zuNozzleTypeSpeeds(const QString &m, int typeIndex, int preset, bool &decided)
{
    // decided tells two empty results apart: false sends the caller on to the shared rows, true
    // with nullopt means that there are deliberately no speeds. PLA with preset 1 is undecided and
    // uses the shared normal list; PLA with preset 0 and type index 0 is decided, with nothing to
    // set.
    decided = false;
    const bool common = standardMaterial(m);
    const bool soft = isOneOf(m, {"Flexible", "Premium Metallic PLA"});
    const bool vcf = m == QLatin1String("VUR Carbon Fiber");
    if (!(common || soft || vcf) || preset == 1)
        return std::nullopt;
    decided = true;
    if (preset == 0) {
        if (typeIndex != 1)
            return std::nullopt;
        return common ? Speeds{60, 60, 15, 80, 80, 60} : Speeds{50, 50, 30, 60, 60, 50};
    }
    if (typeIndex == 0)
        return common ? Speeds{30, 30, 15, 30, 30, 30} : soft ? Speeds{40, 40, 30, 40, 40, 40} : Speeds{40, 50, 30, 70, 70, 50};
    return common ? Speeds{30, 30, 15, 30, 30, 20} : soft ? Speeds{20, 20, 20, 20, 20, 20} : Speeds{30, 30, 30, 30, 30, 30};
}

// The nozzles differ in two places: nozzle 2 has no PC row, so PC gives nullopt there, and its
// normal speeds for VUR Carbon Fiber end in 40, 40, 40 instead of 40, 30, 30.
const std::vector<SpeedRow> &twoNozzleRows(bool nozzle2)
{
    static const std::vector<SpeedRow> one{
        {{"ABS", "PLA", "Tough PLA", "PETG", "Anti-Bact", "Water_Soluble"},
         {30, 30, 15, 50, 30, 30}, {40, 40, 15, 60, 40, 40}, {50, 50, 15, 70, 50, 50}},
        {{"Flexible", "Premium Metallic PLA"}, {20, 20, 30, 20, 20, 20}, {30, 30, 30, 30, 30, 30}, {40, 40, 30, 40, 40, 40}},
        {{"VUR Carbon Fiber"}, {20, 20, 30, 30, 30, 30}, {30, 30, 30, 40, 30, 30}, {40, 50, 30, 70, 70, 50}},
        {{"Nylon"}, {20, 20, 15, 50, 30, 30}, {30, 30, 15, 60, 40, 40}, {40, 40, 15, 70, 50, 50}},
        {{"PC"}, {20, 20, 15, 20, 20, 20}, {30, 30, 15, 30, 30, 30}, {40, 40, 15, 40, 40, 40}}};
    static const std::vector<SpeedRow> two{
        {{"ABS", "PLA", "Tough PLA", "PETG", "Anti-Bact", "Water_Soluble"},
         {30, 30, 15, 50, 30, 30}, {40, 40, 15, 60, 40, 40}, {50, 50, 15, 70, 50, 50}},
        {{"Flexible", "Premium Metallic PLA"}, {20, 20, 30, 20, 20, 20}, {30, 30, 30, 30, 30, 30}, {40, 40, 30, 40, 40, 40}},
        {{"VUR Carbon Fiber"}, {20, 20, 30, 30, 30, 30}, {30, 30, 30, 40, 40, 40}, {40, 50, 30, 70, 70, 50}},
        {{"Nylon"}, {20, 20, 15, 50, 30, 30}, {30, 30, 15, 60, 40, 40}, {40, 40, 15, 70, 50, 50}}};
    return nozzle2 ? two : one;
}

std::optional<Speeds> twoNozzleSpeeds(const QString &code, const QString &m, int typeIndex, int preset, bool nozzle2)
{
    if (code.contains(QLatin1String("zu1DA3V0"))) {
        bool decided = false;
        const std::optional<Speeds> s = zuNozzleTypeSpeeds(m, typeIndex, preset, decided);
        // Returns s even when it is empty; falling through to pick would bring back speeds that
        // the nozzle type has ruled out.
        if (decided)
            return s;
    }
    return pick(twoNozzleRows(nozzle2), m, preset, false);
}

} // namespace

std::optional<QVector<int>> nozzle1Speeds(const QString &code, const QString &m, int typeIndex, int preset)
{
    // Must stay first, because pick takes any number other than 0 and 1 as fast; a combo without a
    // selection, index -1, would otherwise get the fast speeds.
    if (preset < 0 || preset > 2)
        return std::nullopt;
    if (has(code, {"zu1DA3V0", "vo1VE7D0", "de1ZE1Z0"}))
        return twoNozzleSpeeds(code, m, typeIndex, preset, false);
    if (has(code, {"ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0"})) {
        static const std::vector<SpeedRow> rows{
            {{"ABS"}, {10, 10, 15, 50, 30, 30}, {20, 20, 15, 60, 40, 40}, {30, 30, 15, 70, 50, 50}},
            {{"PLA", "Tough PLA", "Anti-Bact", "Other Material"},
             {20, 30, 15, 50, 30, 30}, {30, 30, 15, 60, 40, 40}, {40, 50, 15, 70, 50, 50}},
            {{"PETG"}, {30, 30, 15, 50, 30, 30}, {30, 30, 15, 60, 40, 40}, {50, 50, 15, 70, 50, 50}},
            {{"Premium Metallic PLA"}, {20, 20, 30, 20, 20, 20}, {30, 30, 30, 30, 30, 30}, {40, 40, 30, 40, 40, 40}},
            {{"VUR Carbon Fiber"}, {20, 20, 30, 30, 20, 20}, {30, 30, 30, 40, 30, 30}, {40, 40, 30, 50, 40, 40}}};
        return pick(rows, m, preset, false);
    }
    if (code.contains(QLatin1String("ts1FPEA0"))) {
        // The lists here have seven numbers where the other models have six, so the caller has to
        // go by the length of the result.
        static const std::vector<SpeedRow> rows{
            {{"PLA"}, {20, 20, 15, 50, 20, 20, 20}, {30, 30, 15, 60, 30, 30, 30}, {40, 40, 15, 70, 40, 40, 40}},
            {{"Nylon", "PAHT CF15"}, {30, 30, 15, 30, 30, 30, 30}, {40, 40, 15, 40, 40, 40, 40}, {50, 50, 15, 50, 50, 50, 50}},
            {{"PC"}, {30, 30, 15, 30, 30, 30, 30}, {40, 40, 15, 40, 40, 40, 40}, {50, 50, 10, 50, 50, 50, 50}},
            {{"TPU"}, {10, 10, 15, 10, 10, 10, 10}, {15, 15, 15, 15, 15, 15, 15}, {25, 25, 15, 25, 25, 25, 25}},
            {{"PP GF30"}, {10, 10, 10, 20, 20, 20, 50}, {20, 20, 10, 30, 30, 30, 60}, {30, 30, 10, 30, 40, 40, 70}},
            {{"PET CF15"}, {20, 20, 15, 40, 40, 40, 20}, {30, 30, 15, 50, 50, 50, 30}, {40, 40, 15, 60, 60, 60, 40}},
            {{"Metal 316L"}, {20, 20, 15, 20, 20, 20, 35}, {30, 30, 15, 30, 30, 30, 45}, {40, 40, 15, 40, 40, 40, 55}}};
        static const SpeedRow other{{}, {20, 20, 15, 50, 20, 50, 20}, {30, 30, 15, 60, 30, 60, 30},
                                    {40, 40, 15, 70, 40, 70, 40}};
        // The one model with a fallback row: a material without a row, such as ABS, gets 30, 30,
        // 15, 60, 30, 60, 30 with preset 1. On other models such a material gives nullopt.
        return pick(rows, m, preset, true, &other);
    }
    return std::nullopt;
}

// Models with a single nozzle get nullopt, as does a preset outside 0 to 2.
std::optional<QVector<int>> nozzle2Speeds(const QString &code, const QString &m, int typeIndex, int preset)
{
    if (preset < 0 || preset > 2 || !has(code, {"zu1DA3V0", "vo1VE7D0", "de1ZE1Z0"}))
        return std::nullopt;
    return twoNozzleSpeeds(code, m, typeIndex, preset, true);
}

// ----------------------------------------------------------- quality levels

bool inBasicQualityGroup(const QString &code)
{
    return has(code, {"ZezovorUZ10", "DudidarER10", "ts1JP0A0", "ts1SW0A0", "ts1JSOA0", "ts1JPWA0", "ts1JA0A0",
                      "ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0", "ts1MX0B0", "zu1DA3V0", "ts1FPEA0"});
}

// Turns a quality level into an index of the layer-height combo; the higher the level, the lower
// the index. The lists differ by model, so the same level lands on different entries: level 0 is 3
// for ZezovorUZ10 but 2 for a model without a rule.
int qualityLayerIndex(const QualityContext &c)
{
    // Level 3 uses the layer height of level 1. Only this local copy is folded; the other quality
    // functions still see level 3.
    const int level = c.level == 3 ? 1 : c.level;
    int index;
    if (has(c.modelCode, {"ZezovorUZ10", "DudidarER10", "ts1JP0A0", "ts1JSOA0", "ts1MX0B0"}))
        index = level == 0 ? 3 : level == 1 ? 2 : 1;
    else if (c.modelCode.contains(QLatin1String("zu1DA3V0")))
        index = level == 0 ? (c.nozzleTypeIndex == 0 ? 1 : 2) : level == 1 ? (c.nozzleTypeIndex == 0 ? 0 : 1) : 0;
    else if (c.modelCode.contains(QLatin1String("ts1FPEA0")))
        index = level == 0 ? 2 : level == 1 ? (c.material1 == QLatin1String("PP GF30") ? 0 : 1) : 0;
    else
        index = level == 0 ? 2 : level == 1 ? 1 : 0;
    // ts1JP0A0 has already got its index from the first group, so this has to come afterwards to
    // replace it. With hardened steel the indexes 3, 2, 1 become 2, 1, 0.
    if (c.modelCode.contains(QLatin1String("ts1JP0A0")) && c.nozzleType == QLatin1String("Hardened Steel"))
        index = level == 0 ? 2 : level == 1 ? 1 : 0;
    return index;
}

int qualitySpeedIndex(const QualityContext &c)
{
    if (!has(c.modelCode, {"ts1MX0B0", "zu1DA3V0"}))
        return 1;
    // Runs opposite to the level: 0 gives index 2, 2 gives index 0, and both 1 and 3 give 1.
    return c.level == 0 ? 2 : c.level == 2 ? 0 : 1;
}

// Fills only what the quality level should change; fields not assigned keep their defaults, and on
// models other than zu1DA3V0 that is all of them.
TwoNozzleRetraction qualityTwoNozzleRetraction(const QualityContext &c)
{
    TwoNozzleRetraction r;
    if (!c.modelCode.contains(QLatin1String("zu1DA3V0")))
        return r;
    const QString &m1 = c.material1, &m2 = c.material2;
    // With type index 0 both nozzles get values and the bridge speed is left out. With other types
    // it is the reverse: nozzle 1 and the bridge speed are set and nozzle 2 is left alone.
    if (c.nozzleTypeIndex == 0) {
        r.speed1 = c.level == 0 ? 40 : (m1 == QLatin1String("PETG") ? 50 : 40);
        r.speed2 = c.level == 0 ? 40 : (m2 == QLatin1String("PETG") ? 50 : 40);
        r.length1 = m1 == QLatin1String("ABS") ? 1.0 : 1.5;
        r.length2 = m2 == QLatin1String("ABS") ? 1.0 : 1.5;
        return r;
    }
    const bool pmp = m1 == QLatin1String("Premium Metallic PLA"), vcf = m1 == QLatin1String("VUR Carbon Fiber");
    if (c.level != 2) {
        r.speed1 = m1 == QLatin1String("PETG") ? 50 : pmp ? 30 : m1 == QLatin1String("PC") ? 60 : 40;
        r.length1 = isOneOf(m1, {"ABS", "PC"}) ? 1.0 : vcf ? 6.0 : pmp ? 4.0 : 1.5;
        r.bridgeSpeed = 20;
    } else {
        // Level 2 has values of its own: PETG retracts at 20 here against 50 at the other levels,
        // and VUR Carbon Fiber over 7.0 instead of 6.0.
        r.speed1 = m1 == QLatin1String("PETG") ? 20 : pmp ? 30 : 40;
        r.length1 = m1 == QLatin1String("ABS") ? 1.0 : vcf ? 7.0 : pmp ? 4.0 : 1.5;
        r.bridgeSpeed = isOneOf(m1, {"PLA", "Tough PLA"}) ? 10 : 20;
    }
    return r;
}

// Looks up the material first and the model second; a pair without a rule leaves the defaults in
// g. PET CF15 is the exception, as it gets 7.0 and 80 on every model.
GeneralRetraction qualityGeneralRetraction(const QualityContext &c)
{
    GeneralRetraction g;
    const QString &m = c.generalMaterial;
    const QString &code = c.modelCode;
    const bool aw = has(code, {"ZezovorUZ10", "DudidarER10"});
    const bool jpx = has(code, {"ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0"});
    // Sets length and speed as a pair. The raft gap and layer index are assigned separately, by
    // the few rules that need them.
    auto set = [&g](double l, int s) { g.length = l; g.speed = s; };
    if (m == QLatin1String("ABS")) {
        if (aw) { g.layerIndex = 2; set(6.0, 40); }
        else if (has(code, {"ts1SW0A0"})) set(5.0, 40);
        else if (jpx) set(2.0, 15);
        else if (has(code, {"ts1FPEA0"})) set(3.0, 20);
    } else if (isOneOf(m, {"PLA", "Color Inkjet PLA", "Tough PLA", "Anti-Bact", "Other Material"})) {
        // These models also get a raft gap and layer index. The diameter then decides the pair: a
        // "0.3" nozzle gets 8.0 and 120, any other 4.0 and 30.
        if (aw || has(code, {"ts1JP0A0"})) {
            g.raftGap = 0.3;
            g.layerIndex = 2;
            if (c.diameter == QLatin1String("0.3")) set(8.0, 120); else set(4.0, 30);
        } else if (has(code, {"ts1SW0A0"})) set(5.5, 80);
        else if (has(code, {"ts1MX0B0"})) set(4.0, 30);
        else if (has(code, {"ts1JA0A0"})) set(4.5, 30);
        else if (jpx) set(5.0, 15);
        else if (has(code, {"ts1FPEA0"})) set(4.5, 20);
    } else if (m == QLatin1String("PETG")) {
        if (aw || has(code, {"ts1JP0A0"}))
            g.layerIndex = 2;
        // Sets the speed alone, so the length keeps its default; the branches after it set both.
        if (has(code, {"ts1JPWA0"})) g.speed = 50;
        else if (aw) set(5.5, 25);
        else if (has(code, {"ts1SW0A0"})) set(4.0, 25);
        else if (has(code, {"ts1JP0A0"})) set(4.0, 25);
        else if (has(code, {"ts1JA0A0"})) set(4.5, 25);
        else if (has(code, {"ts1MX0B0"})) set(4.0, 50);
        else if (jpx) set(3.5, 20);
        else if (has(code, {"ts1FPEA0"})) set(3.0, 20);
    } else if (m == QLatin1String("Flexible")) {
        if (has(code, {"ts1SW0A0"})) set(6.0, 40);
    } else if (m == QLatin1String("VUR Carbon Fiber")) {
        if (has(code, {"ts1JA0A0"})) set(6.0, 30);
        else if (has(code, {"ts1SW0A0"})) set(6.0, 20);
        else if (has(code, {"ts1JPWA0", "ts1JP0A0"})) { g.raftGap = 0.25; set(8.0, 50); }
        else if (has(code, {"ts1MX0B0"})) set(6.0, 30);
        else if (jpx) set(8.0, 20);
        else if (has(code, {"ts1FPEA0"})) set(6.5, 20);
    } else if (m == QLatin1String("Premium Metallic PLA")) {
        if (has(code, {"ts1JA0A0"})) set(5.0, 30);
        else if (has(code, {"ts1JPWA0", "ts1JP0A0"})) { g.raftGap = 0.25; set(4.0, 40); }
        else if (has(code, {"ts1SW0A0"})) set(6.0, 30);
        else if (has(code, {"ts1MX0B0"})) set(5.0, 30);
        else if (jpx) set(7.0, 15);
        else if (has(code, {"ts1FPEA0"})) set(3.0, 20);
    } else if (m == QLatin1String("Nylon")) {
        if (has(code, {"ts1SW0A0"})) set(8.0, 30);
        else if (has(code, {"ts1FPEA0"})) set(6.0, 60);
    } else if (m == QLatin1String("TPU")) {
        if (has(code, {"ts1SW0A0"})) set(4.0, 30);
        else if (has(code, {"ts1FPEA0"})) set(6.0, 60);
    } else if (m == QLatin1String("PP GF30")) {
        if (has(code, {"ts1FPEA0"})) set(6.0, 50);
    } else if (m == QLatin1String("PAHT CF15")) {
        if (has(code, {"ts1FPEA0"})) set(6.0, 60);
    } else if (m == QLatin1String("PC")) {
        if (has(code, {"ts1FPEA0"})) set(3.0, 60);
    } else if (m == QLatin1String("PET CF15")) {
        set(7.0, 80);
    }
    return g;
}

// Picks a ready-made text from model, layer height and pass. Only ts1MWCA0 looks at the height,
// and only models without a rule look at the pass.
QString colourInkjetTriple(const QString &code, double h, int slicePass)
{
    if (code.contains(QLatin1String("ts1MWCA0"))) {
        // The small margin lets a height that rounding has pushed just over a limit still count as
        // that limit. 0.15 gives "4,20,0" and 0.3 gives "4,28,0", while heights above 0.35 return
        // to the text of the finest layers.
        if (h <= 0.1 + 1e-9)
            return QStringLiteral("4,16,0");
        if (h <= 0.2 + 1e-9)
            return QStringLiteral("4,20,0");
        if (h <= 0.35 + 1e-9)
            return QStringLiteral("4,28,0");
        return QStringLiteral("4,16,0");
    }
    if (code.contains(QLatin1String("ts1JCXA0")))
        return QStringLiteral("4,24,0");
    return slicePass != 0 ? QStringLiteral("8,18,0") : QStringLiteral("4,24,0");
}

} // namespace paneldefaults
