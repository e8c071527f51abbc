#pragma once
// Number conversions of AMF element and attribute texts: C locale, base 10,
// independent of the process locale.
#include <QStringView>

namespace amfxml {

// The whole text (surrounding white space aside) must convert; an absent
// text does not.
bool toInt(QStringView text, int &out);
bool toUnsigned(QStringView text, unsigned &out);
// Text that does not convert gives 0.
float toFloat(QStringView text);

}  // namespace amfxml
