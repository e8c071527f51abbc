#pragma once
// Number conversions of AMF element and attribute texts (UTF-8): C locale,
// base 10, independent of the process locale.
#include <string_view>

namespace amfxml {

// The whole text (surrounding white space aside) must convert; an absent
// text does not.
bool toInt(std::string_view text, int &out);
bool toUnsigned(std::string_view text, unsigned &out);
// Text that does not convert gives 0.
float toFloat(std::string_view text);

}  // namespace amfxml
