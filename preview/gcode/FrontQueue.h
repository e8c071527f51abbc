#pragma once

#include "preview/gcode/PageMemory.h"

#include <cstddef>
#include <iterator>
#include <new>
#include <utility>
#include <vector>

// A first-in, first-out array for the millions of records of one G-code load:
// appended at the back, consumed from the front. Elements sit in a few large
// blocks taken straight from the system (the first one sized by reserve()
// from what the file promises), so filling it costs neither an allocation
// per element nor a copy on growth, and references stay valid while it grows.
// Memory behind the consumed front is handed back as the front moves, so a
// queue being drained while another fills never holds both in full.
template <typename T>
class FrontQueue
{
public:
    FrontQueue() = default;
    ~FrontQueue() { clear(); }
    FrontQueue(const FrontQueue &) = delete;
    FrontQueue &operator=(const FrontQueue &) = delete;

    // Room for `count` more elements in one block, so that many appends map
    // no further memory.
    void reserve(std::size_t count)
    {
        if (count == 0)
            return;
        if (!m_blocks.empty()) {
            const Block &last = m_blocks.back();
            if (last.capacity - last.end >= count)
                return;
        }
        addBlock(count);
    }

    template <typename... Args>
    T &emplace_back(Args &&...args)
    {
        if (m_blocks.empty() || m_blocks.back().end == m_blocks.back().capacity)
            addBlock(std::max<std::size_t>(m_size, kFirstBlockBytes / sizeof(T)));
        Block &block = m_blocks.back();
        T *slot = new (block.data + block.end) T(std::forward<Args>(args)...);
        ++block.end;
        ++m_size;
        return *slot;
    }

    void pop_front()
    {
        Block &block = m_blocks.front();
        block.data[block.begin].~T();
        ++block.begin;
        --m_size;
        if (block.begin == block.end && (m_blocks.size() > 1 || block.end == block.capacity)) {
            PageMemory::release(block.data, block.mappedBytes);
            m_blocks.erase(m_blocks.begin());
        } else if (block.begin * sizeof(T) >= block.discardedBytes + 2 * PageMemory::kHugePage) {
            // Whole huge pages behind the front go back to the system.
            const std::size_t upTo = block.begin * sizeof(T) / PageMemory::kHugePage * PageMemory::kHugePage;
            PageMemory::discard(reinterpret_cast<char *>(block.data) + block.discardedBytes,
                                upTo - block.discardedBytes);
            block.discardedBytes = upTo;
        }
    }

    void clear()
    {
        for (Block &block : m_blocks) {
            for (std::size_t i = block.begin; i < block.end; ++i)
                block.data[i].~T();
            PageMemory::release(block.data, block.mappedBytes);
        }
        m_blocks.clear();
        m_size = 0;
    }
    void shrink_to_fit()
    {
        if (m_size == 0)
            clear();
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    T &front() { return m_blocks.front().data[m_blocks.front().begin]; }
    const T &front() const { return m_blocks.front().data[m_blocks.front().begin]; }
    T &back() { return m_blocks.back().data[m_blocks.back().end - 1]; }
    const T &back() const { return m_blocks.back().data[m_blocks.back().end - 1]; }

    T &operator[](std::size_t index) { return const_cast<T &>(std::as_const(*this)[index]); }
    const T &operator[](std::size_t index) const
    {
        for (const Block &block : m_blocks) {
            const std::size_t count = block.end - block.begin;
            if (index < count)
                return block.data[block.begin + index];
            index -= count;
        }
        return back();   // out of range, as a deque would be undefined
    }

    template <typename Queue, typename Value>
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Value *;
        using reference = Value &;

        Iterator(Queue *queue, std::size_t block, std::size_t index) : m_queue(queue), m_block(block), m_index(index)
        {
            settle();
        }
        reference operator*() const { return m_queue->m_blocks[m_block].data[m_index]; }
        pointer operator->() const { return &**this; }
        Iterator &operator++()
        {
            ++m_index;
            settle();
            return *this;
        }
        bool operator==(const Iterator &other) const { return m_block == other.m_block && m_index == other.m_index; }
        bool operator!=(const Iterator &other) const { return !(*this == other); }

    private:
        void settle()
        {
            while (m_block < m_queue->m_blocks.size() && m_index >= m_queue->m_blocks[m_block].end) {
                ++m_block;
                m_index = m_block < m_queue->m_blocks.size() ? m_queue->m_blocks[m_block].begin : 0;
            }
        }
        Queue *m_queue;
        std::size_t m_block;
        std::size_t m_index;
    };
    using iterator = Iterator<FrontQueue, T>;
    using const_iterator = Iterator<const FrontQueue, const T>;

    iterator begin() { return iterator(this, 0, m_blocks.empty() ? 0 : m_blocks.front().begin); }
    iterator end() { return iterator(this, m_blocks.size(), 0); }
    const_iterator begin() const { return const_iterator(this, 0, m_blocks.empty() ? 0 : m_blocks.front().begin); }
    const_iterator end() const { return const_iterator(this, m_blocks.size(), 0); }

private:
    static constexpr std::size_t kFirstBlockBytes = 64 * 1024;

    struct Block
    {
        T *data = nullptr;
        std::size_t mappedBytes = 0;
        std::size_t capacity = 0;
        std::size_t begin = 0;       // first live element
        std::size_t end = 0;         // one past the last
        std::size_t discardedBytes = 0;   // the block's first bytes handed back, whole huge pages
    };

    void addBlock(std::size_t count)
    {
        m_blocks.reserve(m_blocks.size() + 1);   // nothing leaks when the map below throws
        Block block;
        block.data = static_cast<T *>(PageMemory::map(count * sizeof(T), &block.mappedBytes));
        block.capacity = block.mappedBytes / sizeof(T);
        m_blocks.push_back(block);
    }

    std::vector<Block> m_blocks;
    std::size_t m_size = 0;
};
