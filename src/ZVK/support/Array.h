/*
 * Keeps live elements from `m_begin` to `m_end` and raw storage from there to `m_capacityEnd`; all
 * three are null while there is no block. Growth goes through `MakeRoom`, which moves the elements
 * to a new block, so pointers and iterators from before a growing call are stale after it. A block
 * must go back to the allocator that gave it, so the allocator pointer travels with the block in
 * moves and swaps.
 */
#pragma once

#include <ZVK/support/Allocator.h>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <memory>
#include <new>
#include <utility>

namespace ZVK
{

/// The library's growable array, in 16-byte-aligned storage from a `ZAllocator`.
/// Like a standard container, one that cannot grow throws `std::bad_alloc` and stays as it was.
template <class T>
class ZArray
{
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    ZArray() = default;
    ZArray(std::initializer_list<T> values) { Assign(values.begin(), values.end()); }
    ZArray(const ZArray& other) : m_allocator(other.m_allocator) { Assign(other.begin(), other.end()); }
    ZArray(ZArray&& other) noexcept { Swap(other); }
    ~ZArray() { Release(); }

    ZArray& operator=(const ZArray& other)
    {
        // `Assign` destroys the old elements before it copies, so assigning an array to itself
        // would read dead objects.
        if (this != &other)
            Assign(other.begin(), other.end());
        return *this;
    }

    ZArray& operator=(ZArray&& other) noexcept
    {
        // Going through a temporary lets a self-move keep its elements, and the old contents are
        // destroyed on return.
        ZArray taken(std::move(other));
        Swap(taken);
        return *this;
    }

    bool operator==(const ZArray& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

    u32 Size() const { return static_cast<u32>(m_end - m_begin); }
    u32 Capacity() const { return static_cast<u32>(m_capacityEnd - m_begin); }
    bool Empty() const { return m_begin == m_end; }
    bool Contains(const T& value) const { return std::find(begin(), end(), value) != end(); }

    T* begin() { return m_begin; }
    T* end() { return m_end; }
    const T* begin() const { return m_begin; }
    const T* end() const { return m_end; }
    T& operator[](u32 index) { return m_begin[index]; }
    const T& operator[](u32 index) const { return m_begin[index]; }

    /// The element, or a value-initialised one for an index out of range.
    T ValueAt(u32 index) const { return index < Size() ? m_begin[index] : T(); }

    /// Grows by at least half the capacity. Reserving 0 empties the array and gives its storage back.
    void Reserve(u32 count)
    {
        if (count == 0)
            Release();
        else
            MakeRoom(count);
    }

    /// New elements are value-initialised. Shrinking keeps the storage.
    void Resize(u32 count)
    {
        MakeRoom(count);
        if (count > Size())
            std::uninitialized_value_construct(m_end, m_begin + count);
        else
            std::destroy(m_begin + count, m_end);
        m_end = m_begin + count;
    }

    // The storage stays for reuse, unlike with `Reserve(0)`.
    void Clear() { Erase(m_begin, m_end); }

    // The value is taken by copy, so an element of this same array can be appended even when
    // growth frees the old block.
    T& Append(T value)
    {
        MakeRoom(u64{Size()} + 1);
        std::construct_at(m_end, std::move(value));
        return *m_end++;
    }

    /// Returns the position of the first copy.
    T* Insert(const T* position, u32 count, T value)
    {
        // `MakeRoom` may free the block that `position` points into, so only the index survives
        // it.
        const auto index = position - m_begin;
        // The sum is taken in 64 bits, as a huge count would wrap in 32 and seem to fit.
        MakeRoom(u64{Size()} + count);
        m_end = std::uninitialized_fill_n(m_end, count, value);
        // The copies are built at the end and rotated into place: two X at index 1 of A B C give A
        // B C X X, then A X X B C.
        std::rotate(m_begin + index, m_end - count, m_end);
        return m_begin + index;
    }

    T* Erase(T* first, T* last)
    {
        // An empty range is left alone, since the tail would otherwise be moved onto itself.
        if (first != last)
        {
            // The tail moves down over the gap and the leftover slots are destroyed. Erasing B
            // from A B C D moves C and D down and destroys the fourth slot.
            T* const newEnd = std::move(last, m_end, first);
            std::destroy(newEnd, m_end);
            m_end = newEnd;
        }
        return first;
    }

    /// False for an index out of range.
    bool RemoveAt(u32 index)
    {
        if (index >= Size())
            return false;
        Erase(m_begin + index, m_begin + index + 1);
        return true;
    }

    /// False when the value is absent.
    bool RemoveFirst(const T& value) { return RemoveAt(static_cast<u32>(std::find(m_begin, m_end, value) - m_begin)); }

    template <class Predicate>
    void RemoveIf(Predicate predicate)
    {
        Erase(std::remove_if(m_begin, m_end, predicate), m_end);
    }

private:
    void Assign(const T* first, const T* last)
    {
        MakeRoom(static_cast<u64>(last - first));
        // `m_end` is reset before anything is destroyed, so a copy that throws leaves an empty
        // array, not one with dead elements.
        std::destroy(m_begin, std::exchange(m_end, m_begin));
        m_end = std::uninitialized_copy(first, last, m_begin);
    }

    void MakeRoom(u64 count)
    {
        if (count <= Capacity())
            return;
        // Bounds a block to the largest `i32` in bytes, so the byte count below fits a `u32`.
        // Elements of 4 bytes stop at 536870911.
        constexpr u64 kMaxCount = std::numeric_limits<i32>::max() / sizeof(T); // NOLINT(bugprone-sizeof-expression)
        // From a capacity of 10, a need of 11 gives 15 and a need of 40 gives 40.
        const u64 capacity = std::min(std::max(count, u64{Capacity()} + Capacity() / 2), kMaxCount);
        const auto bytes = static_cast<u32>(capacity * sizeof(T)); // NOLINT(bugprone-sizeof-expression)
        // Too large a count skips the allocator and ends in the same throw, before any member has
        // changed.
        T* const block = count <= kMaxCount ? static_cast<T*>(m_allocator->Allocate(bytes)) : nullptr;
        if (!block)
            throw std::bad_alloc();

        // The new end waits in a local, because `Release` destroys the moved-from elements and
        // nulls the members.
        T* const end = std::uninitialized_move(m_begin, m_end, block);
        Release();
        m_begin = block;
        m_end = end;
        m_capacityEnd = block + capacity;
    }

    void Release()
    {
        std::destroy(m_begin, m_end);
        if (m_begin)
            m_allocator->Free(m_begin);
        m_begin = m_capacityEnd = m_end = nullptr;
    }

    void Swap(ZArray& other) noexcept
    {
        std::swap(m_begin, other.m_begin);
        std::swap(m_capacityEnd, other.m_capacityEnd);
        std::swap(m_end, other.m_end);
        std::swap(m_allocator, other.m_allocator);
    }

    T* m_begin = nullptr;
    T* m_capacityEnd = nullptr;
    T* m_end = nullptr;
    ZAllocator* m_allocator = ZGetAllocator();
};

} // namespace ZVK
