/*
 * Prints RapidXML nodes to a device through a memory buffer. Long lists are written in batches:
 * beginList prepares a holder node, childAdded counts the children attached to it, and endList
 * prints the rest and the closing tag. Printed nodes are freed after each batch, so memory does
 * not grow with the list. Write errors are remembered and reported by finish, which must come
 * last.
 */
#include "AmfDocumentStream.h"

#include <rapidxml/rapidxml_print.hpp>

#include <cstring>

namespace {

constexpr std::size_t BufferSize = 1 << 20;
constexpr int BatchSize = 4096;

// Output iterator of the RapidXML printer into the stream's buffer.
struct StreamIterator
{
    // The printer passes iterators by value. Copies share this pointer, so output continues in the
    // same buffer.
    AmfDocumentStream *stream;
    StreamIterator &operator*() { return *this; }
    StreamIterator &operator=(char c)
    {
        stream->put(c);
        return *this;
    }
    StreamIterator &operator++() { return *this; }
    StreamIterator operator++(int) { return *this; }
};

}  // namespace

AmfDocumentStream::AmfDocumentStream(QIODevice &device) : m_device(device), m_buffer(BufferSize) {}

void AmfDocumentStream::flushBuffer()
{
    // A short write counts as failure. After that nothing more is sent, but m_used is still reset,
    // so later output is dropped.
    if (m_used && !m_failed)
        m_failed = m_device.write(m_buffer.data(), qint64(m_used)) != qint64(m_used);
    m_used = 0;
}

void AmfDocumentStream::text(const char *s)
{
    for (; *s; ++s)
        put(*s);
}

void AmfDocumentStream::tabs(int count)
{
    for (int i = 0; i < count; ++i)
        put('\t');
}

void AmfDocumentStream::printNode(const Node *node, int indent)
{
    rapidxml::internal::print_node(StreamIterator{this}, node, 0, indent);
}

void AmfDocumentStream::beginList(const char *name, int indent)
{
    m_doc.clear();
    // RapidXML stores the name pointer without copying the text, so the name must stay valid until
    // endList.
    m_holder = m_doc.allocate_node(rapidxml::node_element, name);
    m_listName = name;
    m_listIndent = indent;
    m_listOpened = false;
    m_pending = 0;
}

// To be called after a child is attached. It may free the batch, so pointers to earlier children
// must not be used afterwards.
void AmfDocumentStream::childAdded()
{
    if (++m_pending >= BatchSize)
        flushList();
}

void AmfDocumentStream::flushList()
{
    // With no children the opening tag is not written, which lets endList produce a single empty
    // element.
    if (!m_holder->first_node())
        return;
    if (!m_listOpened) {
        tabs(m_listIndent);
        put('<');
        text(m_listName);
        text(">\n");
        m_listOpened = true;
    }
    // Prints the children and not the holder, whose tags would otherwise be repeated per batch.
    // 5000 children come out as 4096 and 904 inside one pair of tags.
    for (const Node *n = m_holder->first_node(); n; n = n->next_sibling())
        printNode(n, m_listIndent + 1);
    m_doc.clear();
    // The holder lived in the pool just cleared, so a new one is needed.
    m_holder = m_doc.allocate_node(rapidxml::node_element, m_listName);
    m_pending = 0;
}

void AmfDocumentStream::endList()
{
    flushList();
    tabs(m_listIndent);
    put('<');
    if (m_listOpened)
        put('/');
    text(m_listName);
    text(m_listOpened ? ">\n" : "/>\n");
    m_doc.clear();
    m_holder = nullptr;
}

bool AmfDocumentStream::finish()
{
    flushBuffer();
    return !m_failed;
}
