#pragma once

namespace ZVK
{

/// Makes an object the process-wide current one of its type for as long as the guard lives. The newest guard wins, so
/// an export that runs inside an open session leaves that session as it found it.
template <class T>
class Current
{
public:
    explicit Current(T& object) : m_object(object), m_older(s_newest) { s_newest = this; }
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    ~Current()
    {
        // A script can open and close sessions in any order, so this need not be the newest guard.
        Current** link = &s_newest;
        while (*link != this)
            link = &(*link)->m_older;
        *link = m_older;
    }

    /// Null while no guard lives.
    static T* Get() { return s_newest ? &s_newest->m_object : nullptr; }

private:
    static inline Current* s_newest = nullptr;

    T& m_object;
    Current* m_older = nullptr;
};

} // namespace ZVK
