#pragma once
// The caller's cancel of a model import: a flag the caller owns and may set
// from any thread at any moment, before the import, during it or as it
// ends. The import looks at it before each step and while it waits: a flag
// is found whenever it was set, where a cancel told once would be lost if
// it came between two steps. Header-only: the import library, loaded
// beside the mesh-tools library, looks at the same flag.
namespace vezadav {

class ImportCancel
{
public:
    ImportCancel() = default;
    explicit ImportCancel(const int *flag) : m_flag(flag) {}

    bool requested() const { return m_flag && __atomic_load_n(m_flag, __ATOMIC_ACQUIRE) != 0; }
    // The flag, for a library the import hands it on to; null for none.
    const int *flag() const { return m_flag; }

private:
    const int *m_flag = nullptr;
};

} // namespace vezadav
