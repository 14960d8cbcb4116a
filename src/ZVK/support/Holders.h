#pragma once

// A node is copied by assignment. These two say what that means for a member that is no plain value.

#include <memory>

namespace ZVK
{

/// A value that keeps its address while the array that holds it grows. A copy is a new value.
template <class T>
class ZBoxed
{
public:
    ZBoxed() : m_value(std::make_unique<T>()) {}
    ZBoxed(T value) : m_value(std::make_unique<T>(std::move(value))) {}
    ZBoxed(const ZBoxed& other) : ZBoxed(*other) {}
    ZBoxed(ZBoxed&&) noexcept = default;
    ZBoxed& operator=(ZBoxed&&) noexcept = default;
    ZBoxed& operator=(const ZBoxed& other) { return *this = ZBoxed(other); }

    T& operator*() { return *m_value; }
    const T& operator*() const { return *m_value; }
    T* operator->() { return m_value.get(); }
    const T* operator->() const { return m_value.get(); }

private:
    std::unique_ptr<T> m_value;
};

/// A container that a copy of its node does not take over.
template <class Container>
struct ZUncopied : Container
{
    ZUncopied() = default;
    ZUncopied(const ZUncopied&) = delete;
    ZUncopied& operator=(const ZUncopied&) { return *this; }

    Container& Get() { return *this; }
    const Container& Get() const { return *this; }
};

} // namespace ZVK
