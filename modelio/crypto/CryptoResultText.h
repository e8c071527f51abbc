#pragma once

#include <QString>

// The words a user sees for a result of the crypto library's calls, so that a
// damaged or foreign print file is named as such rather than by a number.
QString cryptoResultText(int result);
