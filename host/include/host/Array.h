#pragma once

#include <maya/MStatus.h>

#include <vector>

namespace host
{

/// What the API's array classes share. Like them, it has no iterators.
template <class T>
class Array
{
public:
    Array() = default;
    Array(unsigned count, const T& value = T()) : m_items(count, value) {}

    unsigned length() const { return static_cast<unsigned>(m_items.size()); }
    const T& operator[](unsigned index) const { return m_items[index]; }
    T& operator[](unsigned index) { return m_items[index]; }

    MStatus append(const T& item)
    {
        m_items.push_back(item);
        return MS::kSuccess;
    }

    MStatus remove(unsigned index)
    {
        if (index >= length())
            return MS::kInvalidParameter;
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
        return MS::kSuccess;
    }

    MStatus setLength(unsigned count)
    {
        m_items.resize(count);
        return MS::kSuccess;
    }

    MStatus clear() { return setLength(0); }

private:
    std::vector<T> m_items;
};

/// Makes an API array hold the items of a standard container.
template <class T, class Items>
void Assign(Array<T>& array, const Items& items)
{
    array.clear();
    for (const auto& item : items)
        array.append(T(item));
}

} // namespace host
