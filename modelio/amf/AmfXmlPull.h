#pragma once
// A pull reader of XML on libexpat, for the worker's AMF reader. The device
// is read on one thread of the reader's own and parsed on another, a few
// batches of tokens ahead of the caller, so inflating a zip entry, parsing
// it and building the mesh run side by side, and no copy of the document is
// ever held.
// Names are local names (namespaces are processed) and texts are UTF-8. A
// text run comes whole, as one Characters token, as QXmlStreamReader gives it.
// Namespace declarations come as attributes of the element that makes them,
// named as written ("xmlns", "xmlns:p").
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class AmfReadAhead;
class QIODevice;

class AmfXmlPull
{
public:
    enum Token { Invalid, StartElement, EndElement, Characters, Other, EndDocument };

    // Reading starts at once. Bytes beyond maxBytes (when not negative) fail
    // the document. The device is not touched after the reader is gone.
    explicit AmfXmlPull(QIODevice &device, qint64 maxBytes = -1);
    ~AmfXmlPull();
    AmfXmlPull(const AmfXmlPull &) = delete;
    AmfXmlPull &operator=(const AmfXmlPull &) = delete;

    Token readNext();
    // Reads to the next start element inside the current element: false at
    // its end, at the end of the document or on an error.
    bool readNextStartElement();
    // Reads past the end of the current element.
    void skipCurrentElement();

    bool atEnd() const { return m_token == EndDocument || m_token == Invalid; }
    bool hasError() const { return !m_error.isEmpty(); }
    QString errorString() const { return m_error; }

    // The current start element's name, and the current Characters' text.
    std::string_view name() const;
    std::string_view text() const;
    bool isWhitespace() const;
    // The current start element's attribute; absent gives a null view
    // (data() is null), an empty value a non-null one.
    std::string_view attribute(std::string_view name) const;
    // The current start element's attributes in document order (namespace
    // declarations last).
    int attributeCount() const;
    std::string_view attributeName(int index) const;
    std::string_view attributeValue(int index) const;

    // The bytes read from the device up to the tokens being pulled.
    qint64 position() const { return m_position; }

private:
    struct Batch;
    class Parser;

    bool nextBatch();

    Token m_token = Other;
    QString m_error;
    qint64 m_position = 0;
    std::unique_ptr<AmfReadAhead> m_input;
    std::unique_ptr<Batch> m_batch;
    std::size_t m_next = 0;
    std::size_t m_current = 0;

    // Between the parsing thread and the caller: parsed batches in order,
    // and emptied ones for reuse.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::unique_ptr<Batch>> m_parsed;
    std::vector<std::unique_ptr<Batch>> m_spare;
    std::atomic<bool> m_stop{false};
    bool m_parserDone = false;
    std::thread m_thread;
};
