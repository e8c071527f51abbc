#pragma once

#include <QByteArray>

namespace voz {

// The account's client key, sent as the "key" header of the account-bound
// requests; empty while nobody has logged in.
QByteArray accountClientKey();

} // namespace voz
