#include "engines/VUR3W_64/PrintFileContainer.h"

#include "engines/VUR3W_64/AesCipher.h"
#include "engines/VUR3W_64/VUR3W_64.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <algorithm>
#include <vector>

namespace vur3w {
namespace {

constexpr char kMagic[8] = {'V', 'U', 'R', '3', 'W', 'P', 'F', '1'};
constexpr int kIvSize = 12;
constexpr size_t kChunk = 1 << 20;
// GCM's limit for one IV: 2^32 - 2 blocks.
constexpr uint64_t kMaxPlainLength = (uint64_t(1) << 36) - 32;

// The print-file key shared with the printers.
constexpr unsigned char kFileKey[32] = {
    0x5c, 0x1e, 0x93, 0x27, 0xa8, 0x4d, 0xf0, 0x62, 0x0b, 0xd7, 0x39, 0x84, 0xc6, 0x15, 0x7e, 0xaa,
    0x31, 0x9f, 0x48, 0xe2, 0x6d, 0x03, 0xb5, 0x7c, 0xe9, 0x52, 0x1a, 0xcf, 0x86, 0x24, 0x6b, 0xd0};

void putLe(unsigned char *p, uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        p[i] = static_cast<unsigned char>(value >> (8 * i));
}

uint64_t getLe(const unsigned char *p, int size)
{
    uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | p[i];
    return value;
}

// A file descriptor closed on scope exit.
class Fd
{
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    bool close() { const int fd = m_fd; m_fd = -1; return fd < 0 || ::close(fd) == 0; }
    void reset(int fd = -1) { if (m_fd >= 0) ::close(m_fd); m_fd = fd; }
private:
    int m_fd;
};

// Moves size bytes with read or write, resuming after signals; false on an
// error or a premature end of file.
template <typename Io, typename Byte>
bool transferFully(Io io, int fd, Byte *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = io(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

bool readFully(int fd, unsigned char *data, size_t size)
{
    return transferFully(::read, fd, data, size);
}

bool writeFully(int fd, const unsigned char *data, size_t size)
{
    return transferFully(::write, fd, data, size);
}

// A private work file beside the target, renamed over it by publish() and
// removed otherwise: a failed call never leaves a partial target behind.
class WorkFile
{
public:
    explicit WorkFile(const std::string &target) : m_target(target)
    {
        const size_t slash = target.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string(".") : target.substr(0, slash);
        const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
        std::string name = folder + "/." + base + ".XXXXXX";
        std::vector<char> buffer(name.begin(), name.end());
        buffer.push_back('\0');
        m_fd.reset(::mkostemp(buffer.data(), O_CLOEXEC));
        if (m_fd.valid())
            m_path = buffer.data();
    }
    ~WorkFile()
    {
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }
    bool valid() const { return m_fd.valid(); }
    int fd() const { return m_fd.get(); }
    bool publish(mode_t permissions)
    {
        if (::fchmod(m_fd.get(), permissions) != 0 || ::fsync(m_fd.get()) != 0 || !m_fd.close())
            return false;
        if (::rename(m_path.c_str(), m_target.c_str()) != 0)
            return false;
        m_path.clear();
        return true;
    }
private:
    std::string m_target;
    std::string m_path;
    Fd m_fd;
};

bool validKey(FileKey key)
{
    return key.bytes && aesCipher(AesMode::Gcm, key.length);
}

// Sets AES-GCM up for one container: its key, the IV from its header, and the
// whole header as additional authenticated data.
bool startGcm(EVP_CIPHER_CTX *ctx, bool encrypt, FileKey key, const unsigned char *header)
{
    int n = 0;
    const int enc = encrypt ? 1 : 0;
    return EVP_CipherInit_ex(ctx, aesCipher(AesMode::Gcm, key.length), nullptr, nullptr, nullptr, enc) == 1
           && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kIvSize, nullptr) == 1
           && EVP_CipherInit_ex(ctx, nullptr, nullptr, key.bytes, header + 20, enc) == 1
           && EVP_CipherUpdate(ctx, nullptr, &n, header, kContainerHeaderSize) == 1;
}

// Opens a source and checks that it is laid out as a container; fills the
// header and the plain length.
int openContainer(const char *sourcePath, Fd &fd, unsigned char *header, uint64_t &plainLength)
{
    fd.reset(::open(sourcePath, O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return VUR3W_ERR_SOURCE;
    const uint64_t size = uint64_t(info.st_size);
    if (size < uint64_t(kContainerHeaderSize + kContainerTagSize))
        return VUR3W_ERR_NOT_CONTAINER;
    if (!readFully(fd.get(), header, kContainerHeaderSize))
        return VUR3W_ERR_SOURCE;
    plainLength = getLe(header + 12, 8);
    if (std::memcmp(header, kMagic, sizeof kMagic) != 0 || !knownMode(uint32_t(getLe(header + 8, 4)))
        || plainLength > kMaxPlainLength
        || size != plainLength + kContainerHeaderSize + kContainerTagSize)
        return VUR3W_ERR_NOT_CONTAINER;
    return VUR3W_OK;
}

} // namespace

FileKey builtInFileKey()
{
    return {kFileKey, int(sizeof kFileKey)};
}

bool knownMode(uint32_t mode)
{
    return mode == VUR3W_MODE_PRINT_FILE || mode == VUR3W_MODE_HEADER_FILE;
}

int encryptFile(const char *sourcePath, const char *targetPath, uint32_t mode, FileKey key)
{
    if (!sourcePath || !targetPath || !*targetPath || !validKey(key))
        return VUR3W_ERR_ARGUMENT;
    if (!knownMode(mode))
        return VUR3W_ERR_MODE;
    Fd source(::open(sourcePath, O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (!source.valid() || ::fstat(source.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return VUR3W_ERR_SOURCE;
    const uint64_t plainLength = uint64_t(info.st_size);
    if (plainLength > kMaxPlainLength)
        return VUR3W_ERR_SOURCE;

    unsigned char header[kContainerHeaderSize];
    std::memcpy(header, kMagic, sizeof kMagic);
    putLe(header + 8, mode, 4);
    putLe(header + 12, plainLength, 8);
    if (RAND_bytes(header + 20, kIvSize) != 1)
        return VUR3W_ERR_CIPHER;

    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx || !startGcm(ctx.get(), true, key, header))
        return VUR3W_ERR_CIPHER;
    int n = 0;

    WorkFile work(targetPath);
    if (!work.valid() || !writeFully(work.fd(), header, sizeof header))
        return VUR3W_ERR_TARGET;
    std::vector<unsigned char> in(kChunk), out(kChunk);
    for (uint64_t left = plainLength; left > 0;) {
        const size_t size = size_t(std::min<uint64_t>(left, kChunk));
        // A source that shrinks while it is read is refused, never padded.
        if (!readFully(source.get(), in.data(), size))
            return VUR3W_ERR_SOURCE;
        if (EVP_EncryptUpdate(ctx.get(), out.data(), &n, in.data(), int(size)) != 1)
            return VUR3W_ERR_CIPHER;
        if (!writeFully(work.fd(), out.data(), size_t(n)))
            return VUR3W_ERR_TARGET;
        left -= size;
    }
    unsigned char tag[kContainerTagSize];
    if (EVP_EncryptFinal_ex(ctx.get(), out.data(), &n) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kContainerTagSize, tag) != 1)
        return VUR3W_ERR_CIPHER;
    if (!writeFully(work.fd(), tag, sizeof tag) || !work.publish(0644))
        return VUR3W_ERR_TARGET;
    return VUR3W_OK;
}

int decryptToSink(const char *sourcePath, FileKey key,
                  const std::function<void(const unsigned char *, size_t)> &sink)
{
    if (!sourcePath || !validKey(key))
        return VUR3W_ERR_ARGUMENT;
    Fd source;
    unsigned char header[kContainerHeaderSize];
    uint64_t plainLength = 0;
    const int opened = openContainer(sourcePath, source, header, plainLength);
    if (opened != VUR3W_OK)
        return opened;

    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx || !startGcm(ctx.get(), false, key, header))
        return VUR3W_ERR_CIPHER;
    int n = 0;
    std::vector<unsigned char> in(kChunk), out(kChunk);
    int result = VUR3W_OK;
    for (uint64_t left = plainLength; left > 0 && result == VUR3W_OK;) {
        const size_t size = size_t(std::min<uint64_t>(left, kChunk));
        if (!readFully(source.get(), in.data(), size))
            result = VUR3W_ERR_SOURCE;
        else if (EVP_DecryptUpdate(ctx.get(), out.data(), &n, in.data(), int(size)) != 1)
            result = VUR3W_ERR_CIPHER;
        else
            sink(out.data(), size_t(n));
        left -= size;
    }
    unsigned char tag[kContainerTagSize];
    if (result == VUR3W_OK && !readFully(source.get(), tag, sizeof tag))
        result = VUR3W_ERR_SOURCE;
    if (result == VUR3W_OK
        && (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kContainerTagSize, tag) != 1
            || EVP_DecryptFinal_ex(ctx.get(), out.data(), &n) != 1))
        result = VUR3W_ERR_AUTHENTICATION;
    OPENSSL_cleanse(out.data(), out.size());
    return result;
}

int decryptFile(const char *sourcePath, const char *targetPath, FileKey key)
{
    if (!sourcePath || !targetPath || !*targetPath || !validKey(key))
        return VUR3W_ERR_ARGUMENT;
    WorkFile work(targetPath);
    if (!work.valid())
        return VUR3W_ERR_TARGET;
    bool written = true;
    const int result = decryptToSink(sourcePath, key, [&](const unsigned char *data, size_t size) {
        written = written && writeFully(work.fd(), data, size);
    });
    if (result != VUR3W_OK)
        return result;
    if (!written || !work.publish(0600))
        return VUR3W_ERR_TARGET;
    return VUR3W_OK;
}

} // namespace vur3w
