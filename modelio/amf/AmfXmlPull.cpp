#include "AmfXmlPull.h"

#include "AmfReadAhead.h"

#include <QIODevice>
#include <QTextCodec>
#include <expat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <utility>

namespace {

// Bytes read and handed to the parser at a time.
constexpr int ChunkSize = 1 << 17;
// A batch is handed over once it holds this many tokens, about one chunk's
// worth. Smaller batches cost more in hand-overs and waits than the few
// megabytes of batches in flight weigh.
constexpr std::size_t BatchTokens = 8192;
// Batches parsed ahead of the caller, at most.
constexpr int BatchCount = 4;
// Between a namespace and a local name; no XML document may contain it.
constexpr char NamespaceSeparator = '\x01';

}  // namespace

struct AmfXmlPull::Batch
{
    struct Event
    {
        std::size_t textBegin, textSize;  // in the arena: the name, or the text of Characters
        std::uint32_t attrBegin, attrEnd;  // in attributes
        Token token;
    };
    struct Attribute
    {
        std::size_t nameBegin, nameSize, valueBegin, valueSize;
    };

    std::vector<Event> events;
    std::vector<Attribute> attributes;
    qint64 position = 0;
    bool last = false;
    QString error;

    // The names and texts, end to end. Hand-grown: the parser appends tens
    // of millions of short pieces.
    std::unique_ptr<char[]> arena;
    std::size_t used = 0, capacity = 0;

    // Made by the caller's thread with room for the tokens of a chunk of a
    // mesh, so the parsing thread need not allocate (nor keep a heap of its
    // own for it).
    Batch()
    {
        events.reserve(std::size_t(ChunkSize) / 4);
        attributes.reserve(1024);
        grow(2 * ChunkSize);
    }

    void clear()
    {
        events.clear();
        attributes.clear();
        used = 0;
        last = false;
        error.clear();
    }
    std::string_view view(std::size_t begin, std::size_t size) const
    {
        return std::string_view(arena.get() + begin, size);
    }
    std::size_t store(const char *s, std::size_t n)
    {
        if (!arena || n > capacity - used)
            grow(n);
        std::memcpy(arena.get() + used, s, n);
        used += n;
        return used - n;
    }
    void grow(std::size_t n)
    {
        capacity = std::max({used + n, 2 * capacity, std::size_t(2 * ChunkSize)});
        std::unique_ptr<char[]> larger(new char[capacity]);
        if (used)
            std::memcpy(larger.get(), arena.get(), used);
        arena = std::move(larger);
    }
};

// The parsing thread's side: fills spare batches from the device.
class AmfXmlPull::Parser
{
public:
    Parser(AmfXmlPull &owner, AmfReadAhead &input) : m_owner(owner), m_input(input) {}

    ~Parser()
    {
        if (m_parser)
            XML_ParserFree(m_parser);
    }

    void run() { parse(); }

private:
    using Batch = AmfXmlPull::Batch;
    using Event = Batch::Event;

    // A document may declare a single-byte code page (windows-1252 and the
    // like); expat itself knows only the Unicode ones and Latin-1.
    static int XMLCALL singleByteEncoding(void *, const XML_Char *name, XML_Encoding *info)
    {
        const QTextCodec *codec = QTextCodec::codecForName(QByteArray(name));
        if (!codec)
            return XML_STATUS_ERROR;
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString decoded = codec->toUnicode(&byte, 1);
            if (decoded.size() != 1)
                return XML_STATUS_ERROR;   // a byte that starts a longer sequence
            info->map[b] = decoded.at(0) == QChar::ReplacementCharacter ? -1 : int(decoded.at(0).unicode());
        }
        info->data = nullptr;
        info->convert = nullptr;
        info->release = nullptr;
        return XML_STATUS_OK;
    }

    void parse()
    {
        m_parser = XML_ParserCreateNS(nullptr, NamespaceSeparator);
        if (m_parser) {
            XML_SetUserData(m_parser, this);
            XML_SetElementHandler(m_parser, &Parser::onStart, &Parser::onEnd);
            XML_SetStartNamespaceDeclHandler(m_parser, &Parser::onNamespace);
            XML_SetCharacterDataHandler(m_parser, &Parser::onText);
            XML_SetProcessingInstructionHandler(m_parser, &Parser::onInstruction);
            XML_SetCommentHandler(m_parser, &Parser::onComment);
            XML_SetCdataSectionHandler(m_parser, &Parser::onTextBreak, &Parser::onTextBreak);
            XML_SetUnknownEncodingHandler(m_parser, &Parser::singleByteEncoding, nullptr);
        }
        std::string carried;
        bool finished = false;
        while (!finished) {
            if (!takeSpare())
                return;
            Batch &b = *m_batch;
            if (!carried.empty())
                b.events.push_back({b.store(carried.data(), carried.size()), carried.size(), 0, 0, Characters});
            if (!m_parser)
                fail(QStringLiteral("Out of memory"));
            // Filled by tokens, not bytes: a long text run grows in one
            // batch and is carried over at most once.
            while (!b.last && b.events.size() < BatchTokens && !m_owner.m_stop)
                parseChunk();
            finished = b.last || m_owner.m_stop;
            // A run at the end may go on in the next chunk: it moves on with
            // the next batch.
            carried.clear();
            if (!b.last && !b.events.empty() && b.events.back().token == Characters) {
                const Event &e = b.events.back();
                carried.assign(b.arena.get() + e.textBegin, e.textSize);
                b.used = e.textBegin;
                b.events.pop_back();
            }
            b.position = m_position;
            hand(std::move(m_batch));
        }
    }

    void parseChunk()
    {
        const char *data = nullptr;
        qint64 got = 0;
        if (!m_input.next(data, got)) {
            fail(m_input.errorString());
            return;
        }
        m_position += got;
        const bool last = got == 0;
        if (XML_Parse(m_parser, data, int(got), last) != XML_STATUS_OK) {
            fail(QStringLiteral("%1 at line %2")
                     .arg(QString::fromLatin1(XML_ErrorString(XML_GetErrorCode(m_parser))))
                     .arg(XML_GetCurrentLineNumber(m_parser)));
            return;
        }
        m_batch->last = last;
    }

    // The tokens before a fault are of no use: the document is refused.
    void fail(const QString &text)
    {
        m_batch->error = text;
        m_batch->events.clear();
        m_batch->last = true;
    }

    bool takeSpare()
    {
        std::unique_lock<std::mutex> lock(m_owner.m_mutex);
        m_owner.m_changed.wait(lock, [this] { return m_owner.m_stop || !m_owner.m_spare.empty(); });
        if (m_owner.m_stop)
            return false;
        m_batch = std::move(m_owner.m_spare.back());
        m_owner.m_spare.pop_back();
        m_batch->clear();
        return true;
    }

    void hand(std::unique_ptr<Batch> batch)
    {
        std::lock_guard<std::mutex> lock(m_owner.m_mutex);
        m_owner.m_parsed.push_back(std::move(batch));
        m_owner.m_changed.notify_all();
    }

    static void onStart(void *self, const char *name, const char **attributes)
    {
        auto *p = static_cast<Parser *>(self);
        Batch &b = *p->m_batch;
        const char *local = name, *end = name;
        for (; *end; ++end)
            if (*end == NamespaceSeparator)
                local = end + 1;
        const std::size_t size = std::size_t(end - local);
        Event e{b.store(local, size), size, std::uint32_t(b.attributes.size()), 0, StartElement};
        for (const char **a = attributes; a[0]; a += 2) {
            const std::size_t nameSize = std::strlen(a[0]), valueSize = std::strlen(a[1]);
            const std::size_t nameBegin = b.store(a[0], nameSize);
            b.attributes.push_back({nameBegin, nameSize, b.store(a[1], valueSize), valueSize});
        }
        for (const auto &[prefix, uri] : p->m_declared) {
            const std::string attribute = prefix.empty() ? std::string("xmlns") : "xmlns:" + prefix;
            const std::size_t nameBegin = b.store(attribute.data(), attribute.size());
            b.attributes.push_back({nameBegin, attribute.size(), b.store(uri.data(), uri.size()), uri.size()});
        }
        p->m_declared.clear();
        e.attrEnd = std::uint32_t(b.attributes.size());
        b.events.push_back(e);
        p->m_textBreak = false;
    }

    // Comes before the start of the element that declares the namespace.
    static void onNamespace(void *self, const char *prefix, const char *uri)
    {
        static_cast<Parser *>(self)->m_declared.emplace_back(prefix ? prefix : "", uri ? uri : "");
    }

    static void onEnd(void *self, const char *)
    {
        auto *p = static_cast<Parser *>(self);
        p->m_batch->events.push_back({0, 0, 0, 0, EndElement});
        p->m_textBreak = false;
    }

    static void onText(void *self, const char *s, int length)
    {
        auto *p = static_cast<Parser *>(self);
        Batch &b = *p->m_batch;
        // Expat hands a run over in pieces (lines, entities, chunk ends); a
        // run is the last text stored, so its pieces join in place.
        if (!p->m_textBreak && !b.events.empty() && b.events.back().token == Characters) {
            b.store(s, std::size_t(length));
            b.events.back().textSize += std::size_t(length);
            return;
        }
        b.events.push_back({b.store(s, std::size_t(length)), std::size_t(length), 0, 0, Characters});
        p->m_textBreak = false;
    }

    static void onInstruction(void *self, const char *, const char *) { onComment(self, nullptr); }

    static void onComment(void *self, const char *)
    {
        auto *p = static_cast<Parser *>(self);
        p->m_batch->events.push_back({0, 0, 0, 0, Other});
        p->m_textBreak = false;
    }

    // A CDATA section is a text run of its own.
    static void onTextBreak(void *self) { static_cast<Parser *>(self)->m_textBreak = true; }

    AmfXmlPull &m_owner;
    AmfReadAhead &m_input;
    qint64 m_position = 0;
    XML_Parser m_parser = nullptr;
    std::unique_ptr<Batch> m_batch;
    bool m_textBreak = false;
    std::vector<std::pair<std::string, std::string>> m_declared;
};

AmfXmlPull::AmfXmlPull(QIODevice &device, qint64 maxBytes)
    : m_input(std::make_unique<AmfReadAhead>(device, maxBytes, ChunkSize))
{
    for (int i = 0; i < BatchCount; ++i)
        m_spare.push_back(std::make_unique<Batch>());
    m_thread = std::thread([this] {
        // Out of memory or threads, the caller is told by the end of this
        // thread without a last batch.
        try {
            Parser(*this, *m_input).run();
        } catch (const std::exception &) {
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_parserDone = true;
        m_changed.notify_all();
    });
}

AmfXmlPull::~AmfXmlPull()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

// Gives the finished batch back and waits for the next one; false on a fault.
bool AmfXmlPull::nextBatch()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_batch)
        m_spare.push_back(std::move(m_batch));
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return !m_parsed.empty() || m_parserDone; });
    if (m_parsed.empty()) {
        m_error = QStringLiteral("Out of memory");
        return false;
    }
    m_batch = std::move(m_parsed.front());
    m_parsed.pop_front();
    m_next = 0;
    m_position = m_batch->position;
    if (m_batch->error.isEmpty())
        return true;
    m_error = m_batch->error;
    return false;
}

AmfXmlPull::Token AmfXmlPull::readNext()
{
    if (atEnd()) {
        m_token = Invalid;
        return m_token;
    }
    while (!m_batch || m_next >= m_batch->events.size()) {
        if (m_batch && m_batch->last) {
            m_token = EndDocument;
            return m_token;
        }
        if (!nextBatch()) {
            m_token = Invalid;
            return m_token;
        }
    }
    m_current = m_next++;
    m_token = m_batch->events[m_current].token;
    return m_token;
}

bool AmfXmlPull::readNextStartElement()
{
    while (readNext() != Invalid) {
        if (m_token == EndElement)
            return false;
        if (m_token == StartElement)
            return true;
    }
    return false;
}

void AmfXmlPull::skipCurrentElement()
{
    int depth = 1;
    while (depth && readNext() != Invalid) {
        if (m_token == EndElement)
            --depth;
        else if (m_token == StartElement)
            ++depth;
    }
}

std::string_view AmfXmlPull::name() const
{
    if (m_token != StartElement)
        return std::string_view();
    const Batch::Event &e = m_batch->events[m_current];
    return m_batch->view(e.textBegin, e.textSize);
}

std::string_view AmfXmlPull::text() const
{
    if (m_token != Characters)
        return std::string_view();
    const Batch::Event &e = m_batch->events[m_current];
    return m_batch->view(e.textBegin, e.textSize);
}

bool AmfXmlPull::isWhitespace() const
{
    if (m_token != Characters)
        return false;
    for (const char c : text())
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return false;
    return true;
}

std::string_view AmfXmlPull::attribute(std::string_view name) const
{
    if (m_token != StartElement)
        return std::string_view();
    const Batch::Event &e = m_batch->events[m_current];
    for (std::size_t i = e.attrBegin; i < e.attrEnd; ++i) {
        const Batch::Attribute &a = m_batch->attributes[i];
        if (m_batch->view(a.nameBegin, a.nameSize) == name)
            return m_batch->view(a.valueBegin, a.valueSize);
    }
    return std::string_view();
}

int AmfXmlPull::attributeCount() const
{
    if (m_token != StartElement)
        return 0;
    const Batch::Event &e = m_batch->events[m_current];
    return int(e.attrEnd - e.attrBegin);
}

std::string_view AmfXmlPull::attributeName(int index) const
{
    const Batch::Attribute &a = m_batch->attributes[m_batch->events[m_current].attrBegin + std::size_t(index)];
    return m_batch->view(a.nameBegin, a.nameSize);
}

std::string_view AmfXmlPull::attributeValue(int index) const
{
    const Batch::Attribute &a = m_batch->attributes[m_batch->events[m_current].attrBegin + std::size_t(index)];
    return m_batch->view(a.valueBegin, a.valueSize);
}
