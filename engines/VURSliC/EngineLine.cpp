#include "EngineLine.h"

namespace {

// Words split at blanks only, so line feeds inside G-code texts stay in their word.
QStringList words(const QString &line, QVector<bool> &wasQuoted)
{
    QStringList result;
    int i = 0;
    const int n = line.size();
    while (i < n) {
        if (line[i] == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        if (line[i] == QLatin1Char('"')) {
            const int end = line.indexOf(QLatin1Char('"'), i + 1);
            const int stop = end < 0 ? n : end;
            result << line.mid(i + 1, stop - i - 1);
            wasQuoted << true;
            i = stop + 1;
            continue;
        }
        int end = line.indexOf(QLatin1Char(' '), i);
        if (end < 0)
            end = n;
        result << line.mid(i, end - i);
        wasQuoted << false;
        i = end;
    }
    return result;
}

bool isOptionWord(const QString &word)
{
    if (word.size() < 2 || word[0] != QLatin1Char('-'))
        return false;
    return word[1] == QLatin1Char('-') || word[1].isLetter() || word[1] == QLatin1Char('_');
}

} // namespace

EngineLine EngineLine::parse(const QString &line)
{
    EngineLine result;
    QVector<bool> quoted;
    const QStringList list = words(line, quoted);
    enum class Expect { OptionValue, Output, Inputs, Nothing } expect = Expect::Nothing;
    for (int i = 0; i < list.size(); ++i) {
        const QString &word = list[i];
        if (!quoted[i] && isOptionWord(word)) {
            if (word == QLatin1String("-merge")) {
                result.merge = true;
                expect = Expect::Nothing;
            } else if (word == QLatin1String("-ovek")) {
                expect = Expect::Output;
            } else {
                // "--materialid 0,0" may stand glued to the next option: "0,0--x".
                result.options.append({word.mid(word.startsWith(QLatin1String("--")) ? 2 : 1), QString()});
                expect = Expect::OptionValue;
            }
            continue;
        }
        switch (expect) {
        case Expect::OptionValue: {
            QString &value = result.options.last().value;
            value += (value.isEmpty() ? QString() : QStringLiteral(" ")) + word;
            break;
        }
        case Expect::Output:
            result.outputPath = word;
            expect = Expect::Inputs;
            break;
        case Expect::Inputs:
            result.inputFiles << word;
            break;
        case Expect::Nothing:
            break;
        }
    }
    // Split a value that swallowed a glued option ("0,0--machine").
    QVector<EngineOption> fixed;
    for (const EngineOption &option : result.options) {
        const int glued = option.value.indexOf(QLatin1String("--"));
        if (glued > 0 && !option.value.at(glued - 1).isSpace()) {
            const QString rest = option.value.mid(glued + 2);
            const int blank = rest.indexOf(QLatin1Char(' '));
            fixed.append({option.name, option.value.left(glued)});
            fixed.append({rest.left(blank < 0 ? rest.size() : blank), blank < 0 ? QString() : rest.mid(blank + 1)});
        } else {
            fixed.append(option);
        }
    }
    result.options = fixed;
    return result;
}

QString EngineLine::value(const QString &name) const
{
    for (int i = options.size() - 1; i >= 0; --i)
        if (options[i].name == name)
            return options[i].value;
    return QString();
}

QStringList EngineLine::values(const QString &name) const
{
    QStringList result;
    for (const EngineOption &option : options)
        if (option.name == name)
            result << option.value;
    return result;
}
