#pragma once

#include <map>
#include <string>
#include <vector>

// The flat reader of the account service's replies: objects of string
// values, read without a JSON parser, every value kept as text.
std::map<std::string, std::string> jsonToMap(std::string text);
// The pieces between delimiters; empty pieces between two delimiters are
// kept, an empty last piece is not.
std::vector<std::string> splitString(std::string text, char delimiter);
bool containsChar(std::string text, char c);
void removeChar(std::string &text, char c);
