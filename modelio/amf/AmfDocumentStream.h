#pragma once
// Prints an AMF document with the RapidXML printer piece by piece into a
// device (a file, or an entry of a zip archive being written): long element lists (vertices, triangles) are built and printed in
// batches, so memory stays small whatever the model size, and the text is
// the one a whole-tree print would give.
#include <rapidxml/rapidxml.hpp>

#include <QIODevice>
#include <vector>

class AmfDocumentStream
{
public:
    using Node = rapidxml::xml_node<char>;
    using Document = rapidxml::xml_document<char>;

    explicit AmfDocumentStream(QIODevice &device);

    void text(const char *s);
    void tabs(int count);
    // The node and its subtree at the given indent, followed by a line break.
    void printNode(const Node *node, int indent);

    // A list element whose children are appended to holder() in doc(); call
    // childAdded after each. An element that gets no child is printed in the
    // empty-element form.
    void beginList(const char *name, int indent);
    Document &doc() { return m_doc; }
    Node *holder() { return m_holder; }
    void childAdded();
    void endList();

    // Flushes what is buffered; false when any write failed.
    bool finish();

    void put(char c)
    {
        if (m_used == m_buffer.size())
            flushBuffer();
        m_buffer[m_used++] = c;
    }

private:
    void flushBuffer();
    void flushList();

    QIODevice &m_device;
    std::vector<char> m_buffer;
    std::size_t m_used = 0;
    bool m_failed = false;
    Document m_doc;
    Node *m_holder = nullptr;
    const char *m_listName = nullptr;
    int m_listIndent = 0;
    bool m_listOpened = false;
    int m_pending = 0;
};
