/*
 * Reads a scene's files from disk within a byte budget and turns the urls in them into local
 * paths. A read opens the path, judges its kind from the file's status, loads it whole and
 * inflates it if it starts with the gzip mark. The budget belongs to the caller and shrinks with
 * each successful read, so one counter must be passed through all reads of a scene. The path
 * helpers are separate and keep no state.
 */
#include "engines/VEZAdav_64/import/VrmlSceneFiles.h"

#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>

namespace vezadav {
namespace {

namespace fs = std::filesystem;

class FileDescriptor
{
public:
    // Takes ownership of the descriptor; -1 from a failed open is accepted and never closed.
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

bool readWhole(int fd, std::string &out, std::size_t bytes)
{
    out.resize(bytes);
    std::size_t at = 0;
    while (at < bytes) {
        const ssize_t got = read(fd, out.data() + at, bytes - at);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero means the file ended before the size measured earlier, so a file that shrinks
        // meanwhile fails rather than leaving zero bytes at the end.
        if (got <= 0)
            return false;
        at += std::size_t(got);
    }
    return true;
}

bool gzipped(const std::string &bytes)
{
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f
           && static_cast<unsigned char>(bytes[1]) == 0x8b;
}

VrmlStatus inflated(const std::string &packed, std::uint64_t limit, std::string &text)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own
    // format.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return VrmlStatus::Unreadable;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.data()));
    stream.avail_in = uInt(packed.size());
    text.clear();
    char buffer[1 << 16];
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        const std::size_t made = sizeof buffer - stream.avail_out;
        // Checked before appending, so text never passes the limit: with 100000 allowed, the first
        // 65536 bytes are kept and a second full buffer ends in TooLarge.
        if (text.size() + made > limit) {
            inflateEnd(&stream);
            return VrmlStatus::TooLarge;
        }
        text.append(buffer, made);
    }
    inflateEnd(&stream);
    // Truncated input stops the loop with Z_BUF_ERROR, so only a stream that reached its end
    // counts as read.
    return result == Z_STREAM_END ? VrmlStatus::Read : VrmlStatus::Unreadable;
}

} // namespace

VrmlStatus readSceneFile(const std::string &path, std::uint64_t &bytesLeft, std::string &text)
{
    text.clear();
    // Without waiting: a FIFO opens at once, to be turned away below.
    const FileDescriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat info;
    // A socket does not open at all: what is there is looked at by name.
    if (fd.get() < 0 ? stat(path.c_str(), &info) != 0 : fstat(fd.get(), &info) != 0)
        return VrmlStatus::Unreadable;
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) || S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode))
        return VrmlStatus::NotAFile;
    if (fd.get() < 0 || !S_ISREG(info.st_mode) || info.st_size < 0)
        return VrmlStatus::Unreadable;
    if (std::uint64_t(info.st_size) > bytesLeft)
        return VrmlStatus::TooLarge;
    std::string bytes;
    if (!readWhole(fd.get(), bytes, std::size_t(info.st_size)))
        return VrmlStatus::Unreadable;
    if (gzipped(bytes)) {
        const VrmlStatus status = inflated(bytes, bytesLeft, text);
        if (status != VrmlStatus::Read)
            return status;
    } else {
        text = std::move(bytes);
    }
    // Cannot wrap below zero: both branches leave text no longer than bytesLeft. A compressed file
    // costs its inflated size, not its packed one.
    bytesLeft -= text.size();
    return VrmlStatus::Read;
}

std::string percentDecoded(const std::string &text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two hex digits after the sign: "a%20b" becomes "a b", while "50%" and
        // "%zz" stay as written.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1]))
            && std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<std::string> localPathsOfUrl(const std::string &url, const std::string &folder)
{
    std::string name = url;
    if (name.rfind("file://", 0) == 0)
        name.erase(0, 7);
    else if (name.rfind("file:", 0) == 0)
        name.erase(0, 5);
    // Another scheme ("http://host/..."): nothing on this machine.
    const std::size_t colon = name.find(':');
    if (name.empty() || (colon != std::string::npos && colon > 1 && name.find('/') > colon))
        return {};
    std::vector<std::string> paths;
    for (const std::string &candidate : {name, percentDecoded(name)}) {
        const fs::path path(candidate);
        const std::string full = (path.is_absolute() ? path : fs::path(folder) / path).lexically_normal().string();
        // A name without escapes gives the same path twice and is listed once.
        if (paths.empty() || paths.back() != full)
            paths.push_back(full);
    }
    return paths;
}

bool pathExists(const std::string &path)
{
    // A link is not followed, so one whose target is missing still counts as present.
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

std::string folderOf(const std::string &path)
{
    std::error_code error;
    return fs::absolute(fs::path(path), error).parent_path().string();
}

} // namespace vezadav
