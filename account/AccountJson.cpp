/*
 * Reads a flat JSON object by text handling alone: braces and quotes are dropped, then the rest is
 * cut at commas and each piece at colons.
 */
#include "account/AccountJson.h"

#include <algorithm>
#include <sstream>

std::vector<std::string> splitString(std::string text, char delimiter)
{
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    std::string piece;
    while (std::getline(stream, piece, delimiter))
        pieces.push_back(piece);
    return pieces;
}

bool containsChar(std::string text, char c)
{
    return text.find(c) != std::string::npos;
}

void removeChar(std::string &text, char c)
{
    // std::remove moves the kept characters forward and returns their new end; erase drops the
    // leftover tail.
    text.erase(std::remove(text.begin(), text.end(), c), text.end());
}

std::map<std::string, std::string> jsonToMap(std::string text)
{
    removeChar(text, '{');
    removeChar(text, '}');
    removeChar(text, '"');
    std::map<std::string, std::string> map;
    for (const std::string &pair : splitString(text, ',')) {
        const std::vector<std::string> parts = splitString(pair, ':');
        if (parts.size() < 2)
            continue;
        // When a key comes twice, the later value wins.
        map[parts[0]] = parts[1];
    }
    return map;
}
