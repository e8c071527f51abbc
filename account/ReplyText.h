#pragma once

#include <QByteArray>
#include <QString>

namespace voz {

// A network reply's body gathered as its bytes arrive and decoded as UTF-8
// only once it is whole: a read can end inside a multi-byte character.
class ReplyText
{
public:
    void clear() { gathered.clear(); }
    void append(const QByteArray &bytes) { gathered.append(bytes); }

    const QByteArray &bytes() const { return gathered; }
    QString text() const { return QString::fromUtf8(gathered); }

private:
    QByteArray gathered;
};

} // namespace voz
