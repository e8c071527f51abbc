#pragma once

#include <functional>
#include <utility>

// An object of the window that is made on its first use rather than at
// start-up. Callers use it like the pointer it stands for: `->`, `*`, get()
// and a conversion to the pointer make it when it does not exist yet; a test
// in a condition (`if (child)`) only tells whether it exists, so code that
// merely forwards state to it (sizes, flags, a stop) does nothing until it is
// made. Whoever makes it owns it (usually a Qt parent); this holder never
// deletes it.
template <class T>
class LazyChild
{
public:
    void setMaker(std::function<T *()> make) { m_make = std::move(make); }

    T *get()
    {
        if (!m_object && m_make)
            m_object = m_make();
        return m_object;
    }
    T *operator->() { return get(); }
    T &operator*() { return *get(); }
    operator T *() { return get(); }

    T *existing() const { return m_object; }
    // Not const on purpose: for a non-const holder a const test would lose
    // to the conversion above, and `if (child)` would make the object.
    explicit operator bool() { return m_object != nullptr; }

private:
    std::function<T *()> m_make;
    T *m_object = nullptr;
};
