#pragma once
// The files a scene is made of: the scene file and the files its Inline
// nodes name. They are read here, never by Coin: only a regular file is
// read (a device, a FIFO or a socket never ends or never answers), within
// what is left of the scene's byte limit, and a gzip-compressed one is
// inflated within the same limit.
#include "engines/VEZAdav_64/import/VrmlSceneRun.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vezadav {

// Reads the file at `path` whole into `text`, taking its bytes (inflated,
// when compressed) off `bytesLeft`. Read, TooLarge past the limit, NotAFile
// for a device, a FIFO or a socket, or Unreadable.
VrmlStatus readSceneFile(const std::string &path, std::uint64_t &bytesLeft, std::string &text);

// The local paths a url may name, in the order to try them: as written and
// with its percent escapes decoded, a "file:" prefix taken off, relative
// names against `folder`. None for a url of another scheme (http: and the
// like).
std::vector<std::string> localPathsOfUrl(const std::string &url, const std::string &folder);

// Whether anything is at `path` (of any kind).
bool pathExists(const std::string &path);

// The folder of a file's path, made absolute.
std::string folderOf(const std::string &path);

std::string percentDecoded(const std::string &text);

} // namespace vezadav
