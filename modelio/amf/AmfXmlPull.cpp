#include "AmfXmlPull.h"

#include <QIODevice>
#include <expat.h>

#include <cstring>
#include <new>

namespace {

// Bytes handed to the parser at a time.
constexpr int ChunkSize = 1 << 16;
// A batch is handed over once it holds this many tokens or text bytes.
constexpr std::size_t BatchTokens = 1024;
constexpr std::size_t BatchBytes = 1 << 15;
// Batches parsed ahead of the caller, at most.
constexpr int BatchCount = 8;
// Between a namespace and a local name; no XML document may contain it.
constexpr char NamespaceSeparator = '\x01';

}  // namespace

struct AmfXmlPull::Batch
{
    struct Event
    {
        Token token;
        std::size_t textBegin, textSize;  // in arena: the name, or the text of Characters
        std::size_t attrBegin, attrEnd;   // in attributes
    };
    struct Attribute
    {
        std::size_t nameBegin, nameSize, valueBegin, valueSize;
    };

    std::vector<Event> events;
    std::string arena;
    std::vector<Attribute> attributes;
    qint64 position = 0;
    bool last = false;
    QString error;

    std::string_view view(std::size_t begin, std::size_t size) const
    {
        return std::string_view(arena.data() + begin, size);
    }
    std::size_t store(const char *s, std::size_t n)
    {
        const std::size_t begin = arena.size();
        arena.append(s, n);
        return begin;
    }
};

// The parsing thread's side: fills spare batches from the device.
class AmfXmlPull::Parser
{
public:
    Parser(AmfXmlPull &owner, QIODevice &device, qint64 maxBytes)
        : m_owner(owner), m_device(device), m_maxBytes(maxBytes)
    {
    }

    void run()
    {
        // Out of memory, the caller is told by the end of the thread.
        try {
            parse();
        } catch (const std::bad_alloc &) {
        }
        if (m_parser)
            XML_ParserFree(m_parser);
        std::lock_guard<std::mutex> lock(m_owner.m_mutex);
        m_owner.m_parserDone = true;
        m_owner.m_changed.notify_all();
    }

private:
    using Batch = AmfXmlPull::Batch;
    using Event = Batch::Event;

    void parse()
    {
        m_parser = XML_ParserCreateNS(nullptr, NamespaceSeparator);
        if (m_parser) {
            XML_SetUserData(m_parser, this);
            XML_SetElementHandler(m_parser, &Parser::onStart, &Parser::onEnd);
            XML_SetCharacterDataHandler(m_parser, &Parser::onText);
            XML_SetProcessingInstructionHandler(m_parser, &Parser::onInstruction);
            XML_SetCommentHandler(m_parser, &Parser::onComment);
            XML_SetCdataSectionHandler(m_parser, &Parser::onTextBreak, &Parser::onTextBreak);
        }
        std::string carried;
        bool finished = false;
        while (!finished) {
            if (!takeSpare())
                return;
            Batch &b = *m_batch;
            if (!carried.empty()) {
                b.arena = carried;
                b.events.push_back({Characters, 0, b.arena.size(), 0, 0});
            }
            if (!m_parser)
                fail(QStringLiteral("Out of memory"));
            while (!b.last && b.events.size() < BatchTokens && b.arena.size() < BatchBytes && !m_owner.m_stop)
                parseChunk();
            finished = b.last || m_owner.m_stop;
            // A run at the end may go on in the next chunk: it moves on with
            // the next batch.
            carried.clear();
            if (!b.last && !b.events.empty() && b.events.back().token == Characters) {
                const Event &e = b.events.back();
                carried.assign(b.arena, e.textBegin, e.textSize);
                b.arena.resize(e.textBegin);
                b.events.pop_back();
            }
            b.position = m_position;
            hand(std::move(m_batch));
        }
    }

    void parseChunk()
    {
        void *buffer = XML_GetBuffer(m_parser, ChunkSize);
        if (!buffer) {
            fail(QStringLiteral("Out of memory"));
            return;
        }
        const qint64 got = m_device.read(static_cast<char *>(buffer), ChunkSize);
        if (got < 0) {
            fail(QStringLiteral("Cannot read the document: %1").arg(m_device.errorString()));
            return;
        }
        m_position += got;
        if (m_maxBytes >= 0 && m_position > m_maxBytes) {
            fail(QStringLiteral("The document is too large"));
            return;
        }
        const bool last = got == 0;
        if (XML_ParseBuffer(m_parser, int(got), last) != XML_STATUS_OK) {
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
        m_batch->events.clear();
        m_batch->arena.clear();
        m_batch->attributes.clear();
        m_batch->last = false;
        m_batch->error.clear();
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
        Event e{StartElement, b.store(local, size), size, b.attributes.size(), 0};
        for (const char **a = attributes; a[0]; a += 2) {
            const std::size_t nameSize = std::strlen(a[0]), valueSize = std::strlen(a[1]);
            const std::size_t nameBegin = b.store(a[0], nameSize);
            b.attributes.push_back({nameBegin, nameSize, b.store(a[1], valueSize), valueSize});
        }
        e.attrEnd = b.attributes.size();
        b.events.push_back(e);
        p->m_textBreak = false;
    }

    static void onEnd(void *self, const char *)
    {
        auto *p = static_cast<Parser *>(self);
        p->m_batch->events.push_back({EndElement, 0, 0, 0, 0});
        p->m_textBreak = false;
    }

    static void onText(void *self, const char *s, int length)
    {
        auto *p = static_cast<Parser *>(self);
        Batch &b = *p->m_batch;
        // Expat hands a run over in pieces (lines, entities, chunk ends); a
        // run is the last text stored, so its pieces join in place.
        if (!p->m_textBreak && !b.events.empty() && b.events.back().token == Characters) {
            b.arena.append(s, std::size_t(length));
            b.events.back().textSize += std::size_t(length);
            return;
        }
        b.events.push_back({Characters, b.store(s, std::size_t(length)), std::size_t(length), 0, 0});
        p->m_textBreak = false;
    }

    static void onInstruction(void *self, const char *, const char *) { onComment(self, nullptr); }

    static void onComment(void *self, const char *)
    {
        auto *p = static_cast<Parser *>(self);
        p->m_batch->events.push_back({Other, 0, 0, 0, 0});
        p->m_textBreak = false;
    }

    // A CDATA section is a text run of its own.
    static void onTextBreak(void *self) { static_cast<Parser *>(self)->m_textBreak = true; }

    AmfXmlPull &m_owner;
    QIODevice &m_device;
    qint64 m_maxBytes;
    qint64 m_position = 0;
    XML_Parser m_parser = nullptr;
    std::unique_ptr<Batch> m_batch;
    bool m_textBreak = false;
};

AmfXmlPull::AmfXmlPull(QIODevice &device, qint64 maxBytes)
{
    for (int i = 0; i < BatchCount; ++i)
        m_spare.push_back(std::make_unique<Batch>());
    m_thread = std::thread([this, &device, maxBytes] { Parser(*this, device, maxBytes).run(); });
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
