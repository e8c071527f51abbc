// The file entry points: print-file containers, the settings header and the
// temporary-folder call.

#include "engines/VUR3W_64/PrintFileContainer.h"
#include "engines/VUR3W_64/VUR3W_64.h"

#include <openssl/crypto.h>

#include <sys/stat.h>

#include <cstring>
#include <string>

namespace {

// Collects the leading ';' lines of the plain text, up to a byte limit.
class HeaderLines
{
public:
    explicit HeaderLines(size_t limit) : m_limit(limit) {}
    ~HeaderLines() { OPENSSL_cleanse(&m_text[0], m_text.size()); }

    void feed(const unsigned char *data, size_t size)
    {
        for (size_t i = 0; i < size && !m_done; ++i) {
            const char c = char(data[i]);
            if (m_atLineStart && c != ';' && c != '\r' && c != '\n') {
                m_done = true;
                break;
            }
            if (m_text.size() == m_limit) {
                m_done = true;
                break;
            }
            m_text.push_back(c);
            m_atLineStart = c == '\n';
        }
    }
    const std::string &text() const { return m_text; }

private:
    size_t m_limit;
    std::string m_text;
    bool m_atLineStart = true;
    bool m_done = false;
};

vur3w::FileKey callerKey(const char *key, int keyLength)
{
    return {reinterpret_cast<const unsigned char *>(key), keyLength};
}

} // namespace

extern "C" {

int QRTEncryptWithFile(const char *sourcePath, const char *targetPath, uint32_t mode)
{
    return vur3w::encryptFile(sourcePath, targetPath, mode, vur3w::builtInFileKey());
}

int QRTDecryptWithFile(const char *sourcePath, const char *targetPath, char * /*scratchBuffer*/)
{
    return vur3w::decryptFile(sourcePath, targetPath, vur3w::builtInFileKey());
}

int QRTAesEncryptFileWithKey(const char *sourcePath, const char *targetPath, const char *key,
                             int keyLength)
{
    return vur3w::encryptFile(sourcePath, targetPath, VUR3W_MODE_PRINT_FILE,
                              callerKey(key, keyLength));
}

int QRTAesDecryptFileWithKey(const char *sourcePath, const char *targetPath, const char *key,
                             int keyLength)
{
    return vur3w::decryptFile(sourcePath, targetPath, callerKey(key, keyLength));
}

int QRTRetrieveGcodeHeader(const char *sourcePath, char *output, int capacity)
{
    if (!output || capacity <= 0)
        return VUR3W_ERR_ARGUMENT;
    HeaderLines header(size_t(capacity) - 1);
    const int result = vur3w::decryptToSink(
        sourcePath, vur3w::builtInFileKey(),
        [&header](const unsigned char *data, size_t size) { header.feed(data, size); });
    if (result != VUR3W_OK)
        return result;
    std::memcpy(output, header.text().data(), header.text().size());
    output[header.text().size()] = '\0';
    return int(header.text().size());
}

int FindStdTempPath(const char *folder)
{
    struct stat info {};
    // Nothing is kept: work files go beside their targets (see the header).
    if (!folder || ::stat(folder, &info) != 0 || !S_ISDIR(info.st_mode))
        return VUR3W_ERR_ARGUMENT;
    return VUR3W_OK;
}

} // extern "C"
