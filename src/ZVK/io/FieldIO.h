#pragma once

#include <ZVK/io/FileIO.h>
#include <ZVK/io/TextReader.h>
#include <ZVK/io/TextWriter.h>
#include <ZVK/support/Holders.h>
#include <ZVK/support/Logger.h>

#include <array>
#include <cassert>
#include <span>

namespace ZVK
{

/// The version of the format that the library writes, and the newest that it reads.
inline constexpr u32 kFormatVersion = 4;

class ZFieldIO;
template <class T>
class ZElements;

/// A type that describes itself to a `ZFieldIO`.
template <class T>
concept Described = requires(T& value, ZFieldIO& io)
{
    value.Fields(io);
};

/// Runs one description of a record's fields as its text reader, its text writer or its binary transfer.
///
///     io.Field("radius", m_radius);                   // the line "\tradius 2"; in binary the float
///     io.Format("\t\tkey % at %\n", m_name, m_time);  // any other layout, with a "%" for each value
///     io.Field("points", SizeOf(m_points));           // a count, which sizes the array when it is read
///     io.Each("\t\t%\n", m_points);                   // its elements
///     for (ZWire& wire : io.Elements(m_wires))         // or a loop over them, which makes them as it reads
///
/// The text writer copies a layout as it stands. The text reader expects its words as keywords and ignores its white
/// space. The binary form has the values alone. A value is a `bool`, something `Numeric`, a string (one token in text)
/// or something `Described`, such as the adaptors below.
///
/// Errors are sticky: after the first, nothing moves and every count reads as 0, so a description needs no checks.
class ZFieldIO
{
public:
    /// `version` is that of the file being read. What is written is always `kFormatVersion`.
    ZFieldIO(ZTextReader& in, u32 version) : m_in(&in), m_version(version) {}
    explicit ZFieldIO(ZTextWriter& out) : m_out(&out) {}
    ZFieldIO(ZFileIO& file, u32 version) : m_file(&file), m_version(file.IsReading() ? version : kFormatVersion) {}
    ZFieldIO(const ZFieldIO&) = default;
    ZFieldIO& operator=(const ZFieldIO&) = default;
    ~ZFieldIO()
    {
        assert((!IsGood() || std::ranges::all_of(m_unmade, [](const Unmade& unmade) { return unmade.count == 0; })) &&
               "an array sized for reading goes unread");
    }

    bool IsBinary() const { return m_file; }
    bool IsText() const { return !m_file; }
    bool IsReading() const { return m_in || (m_file && m_file->IsReading()); }
    bool IsWriting() const { return !IsReading(); }
    /// Whether the file has what the given version added to the format.
    bool Since(u32 version) const { return m_version >= version; }

    /// The stream, for what no description can say. Two of the three are null.
    ZTextReader* GetReader() const { return m_in; }
    ZTextWriter* GetWriter() const { return m_out; }
    ZFileIO* GetFile() const { return m_file; }

    bool IsGood() const { return !m_failed && (m_in ? m_in->IsGood() : !m_out || m_out->IsGood()); }
    /// Fails the read, or the save.
    void Fail();
    /// Fails with an error in the log, unless it has failed already.
    void Fail(const std::string& message);

    /// One line: a tab, the keyword, and each value behind a blank.
    template <class... Values>
    void Field(const ZExpected& keyword, Values&&... values)
    {
        Space("\t");
        Text(keyword);
        ((Space(" "), Value(values)), ...);
        Space("\n");
    }

    template <class... Values>
    void Format(ZExpected layout, Values&&... values)
    {
        ((Text(TakeUpToValue(layout)), Value(values)), ...);
        Text(layout);
    }

    /// The elements of an array or span, without their count, each in the layout.
    template <class Range>
    void Each(ZExpected layout, Range&& elements)
    {
        using T = std::remove_reference_t<decltype(*elements.begin())>;
        const ZExpected before = TakeUpToValue(layout);
        if constexpr (Numeric<T>)
            if (!m_out && !IsUnmade(&elements) && IsBlank(before.text) && IsBlank(layout.text))
                return Numbers(std::span<T>(elements.begin(), elements.end()));
        for (T& element : Elements(elements))
        {
            if (m_failed)
                return;
            Text(before);
            Value(element);
            Text(layout);
        }
    }

    /// Gives an array the size that a file states for it. Where an element takes many times the memory that the file
    /// needs for it, the elements are left for `Elements` to make as it reaches them, lest a count that the file does
    /// not hold reserve far more than the file's size.
    template <class T>
    void SizeArray(ZArray<T>& array, u32 count, u32 bytesEach, u32 tokensEach);

    /// The elements of an array, for a loop over them. Reading, it makes those that `SizeArray` left unmade, each as
    /// the loop reaches it while the reading goes well.
    template <class T>
    ZElements<T> Elements(ZArray<T>& array);
    template <class Range>
    Range& Elements(Range& elements)
    {
        return elements;
    }

    /// The same, with single blanks between the elements.
    template <class Range>
    void Joined(Range&& elements)
    {
        const std::span all(elements.begin(), elements.end());
        if (!m_out || all.empty())
            return Each("%", all);
        Each("%", all.first(1));
        Each(" %", all.subspan(1));
    }

    /// A count and the elements, with no layout: for descriptions of the binary form.
    template <class T>
    void Array(ZArray<T>& array);

    /// Values with no layout: for descriptions of the binary form.
    template <class... Items>
    void Values(Items&&... values)
    {
        (Value(values), ...);
    }

    /// A count of items that take at least so many bytes, or tokens, each.
    void DoCount(u32& count, u32 bytesEach, u32 tokensEach);

    /// Holds a count that follows from earlier values against the bytes left, and fails a read for an impossible one.
    bool CheckCount(u64 count, u32 bytesEach, u32 tokensEach);

    /// Text spells out values that a binary file may promise without holding them. Where those are out of all
    /// proportion to the values held, this fails the text save, and answers false.
    bool CheckSpeltOut(u64 numToWrite, u64 numHeld);

    /// Takes a lower-case keyword if it comes next in the text being read. Nothing is written for it.
    bool TakeOptional(std::string_view keyword);

private:
    template <Numeric T>
    void Value(T& value)
    {
        if (m_out)
            *m_out << value;
        else
            Numbers(std::span(&value, 1));
    }

    template <Described T>
    void Value(T& value)
    {
        if (!m_failed)
            value.Fields(*this);
    }

    void Value(bool& value);
    void Value(std::string& word);

    template <Numeric T, std::size_t Extent>
    void Numbers(std::span<T, Extent> values)
    {
        if (m_failed)
            return;
        const auto count = static_cast<u32>(values.size());
        if (m_file)
            m_failed = m_file->DoData(values.data(), count) != count;
        else
            for (T& value : values)
                *m_in >> value;
    }

    void Space(std::string_view space)
    {
        if (m_out)
            *m_out << space;
    }

    void Text(const ZExpected& text)
    {
        Space(text.text);
        if (m_in)
            ExpectWords(text);
    }

    struct Unmade
    {
        const void* array = nullptr;
        u32 count = 0;
    };

    bool IsUnmade(const void* array) const
    {
        return std::ranges::any_of(m_unmade, [array](const Unmade& unmade) { return unmade.array == array; });
    }

    void ExpectWords(const ZExpected& words);
    static ZExpected TakeUpToValue(ZExpected& layout);
    static bool IsBlank(std::string_view text);

    ZTextReader* m_in = nullptr;
    ZTextWriter* m_out = nullptr;
    ZFileIO* m_file = nullptr;
    u32 m_version = kFormatVersion;
    bool m_failed = false;
    /// The arrays whose elements `Elements` is to make. A description sizes no more than these before it reads them.
    std::array<Unmade, 4> m_unmade;
};

/// The most memory that the elements of an array may take ahead of their reading, for each byte that they need in
/// the file at least.
inline constexpr u32 kMostBytesAheadPerFileByte = 4;

/// The memory that an element holds, at least.
template <class T>
inline constexpr std::size_t kHeldBytes = sizeof(T);
template <class T>
inline constexpr std::size_t kHeldBytes<ZBoxed<T>> = sizeof(ZBoxed<T>) + sizeof(T);

/// The elements of an array, for a loop; see `ZFieldIO::Elements`.
template <class T>
class ZElements
{
public:
    ZElements(ZArray<T>& array, ZFieldIO& io, u32 size) : m_array(array), m_io(io), m_size(size) {}

    struct End
    {
    };

    class Iterator
    {
    public:
        explicit Iterator(ZElements& elements) : m_elements(&elements) { m_elements->MakeNext(0); }

        T& operator*() const { return m_elements->m_array[m_index]; }
        Iterator& operator++()
        {
            m_elements->MakeNext(++m_index);
            return *this;
        }
        bool operator!=(End) const { return m_index < m_elements->m_array.Size(); }

    private:
        ZElements* m_elements = nullptr;
        u32 m_index = 0;
    };

    Iterator begin() { return Iterator(*this); }
    End end() const { return {}; }

private:
    void MakeNext(u32 index)
    {
        if (index == m_array.Size() && index < m_size && m_io.IsGood())
            m_array.Append(T());
    }

    ZArray<T>& m_array;
    ZFieldIO& m_io;
    u32 m_size = 0; ///< what the array is to reach
};

template <class T>
void ZFieldIO::SizeArray(ZArray<T>& array, u32 count, u32 bytesEach, u32 tokensEach)
{
    const u32 leastInFile = IsText() ? tokensEach * kLeastTokenBytes : bytesEach;
    Unmade* const free = std::ranges::find(m_unmade, nullptr, &Unmade::array);
    const bool isThin = kHeldBytes<T> <= u64{kMostBytesAheadPerFileByte} * leastInFile;
    assert((isThin || free != m_unmade.end()) && "too many arrays sized ahead of their reading");
    if (IsWriting() || isThin || free == m_unmade.end())
        return array.Resize(count);
    array.Clear();
    *free = {&array, count};
}

template <class T>
ZElements<T> ZFieldIO::Elements(ZArray<T>& array)
{
    Unmade* const unmade = std::ranges::find(m_unmade, &array, &Unmade::array);
    if (unmade == m_unmade.end())
        return {array, *this, 0};
    return {array, *this, std::exchange(*unmade, {}).count};
}

/// A 32-bit count, held against the bytes left when it is read. The sizes are the least that one item takes.
struct Count
{
    Count(u32& count_, u32 bytesEach_, u32 tokensEach_) : count(count_), bytesEach(bytesEach_), tokensEach(tokensEach_)
    {
    }

    u32& count;
    u32 bytesEach;
    u32 tokensEach;

    void Fields(ZFieldIO& io) const { io.DoCount(count, bytesEach, tokensEach); }
};

/// The least that one element of an array takes in a file. A record type states it as `kLeastBytes` and
/// `kLeastTokens`; an array of anything else has no default, so that no count is held at one byte by mistake.
template <class T>
struct LeastSize;

template <Numeric T>
struct LeastSize<T>
{
    static constexpr u32 kBytes = kBinarySize<T>;
    static constexpr u32 kTokens = kNumComponents<T>;
};

template <>
struct LeastSize<bool>
{
    static constexpr u32 kBytes = 1;
    static constexpr u32 kTokens = 1;
};

/// A 16-bit length, or one word.
template <>
struct LeastSize<std::string>
{
    static constexpr u32 kBytes = 2;
    static constexpr u32 kTokens = 1;
};

/// Its count.
template <class T>
struct LeastSize<ZArray<T>>
{
    static constexpr u32 kBytes = sizeof(u32);
    static constexpr u32 kTokens = 1;
};

template <class T>
concept StatesLeastSize = requires
{
    T::kLeastBytes + T::kLeastTokens;
};

template <StatesLeastSize T>
struct LeastSize<T>
{
    static constexpr u32 kBytes = T::kLeastBytes;
    static constexpr u32 kTokens = T::kLeastTokens;
};

/// The `Count` of an array's elements. Reading it sizes the array.
template <class T>
class SizeOf
{
public:
    explicit SizeOf(ZArray<T>& array) : SizeOf(array, LeastSize<T>::kBytes, LeastSize<T>::kTokens) {}
    /// For records whose least size depends on the version or the form.
    SizeOf(ZArray<T>& array, u32 bytesEach, u32 tokensEach)
        : m_array(array), m_bytesEach(bytesEach), m_tokensEach(tokensEach)
    {
    }

    void Fields(ZFieldIO& io) const
    {
        u32 count = m_array.Size();
        io.DoCount(count, m_bytesEach, m_tokensEach);
        io.SizeArray(m_array, count, m_bytesEach, m_tokensEach);
    }

private:
    ZArray<T>& m_array;
    u32 m_bytesEach = 1;
    u32 m_tokensEach = 1;
};

/// A string that text shows between double quotes, so that it may hold blanks.
struct Quoted
{
    std::string& text;

    void Fields(ZFieldIO& io) const;
};

/// A colour whose alpha does not travel.
struct Rgb
{
    ZColour& colour;

    void Fields(ZFieldIO& io) const;
};

/// One row of a word table.
struct ZCodeWord
{
    u32 code = 0;
    std::string_view word;
};

/// A 32-bit code that text shows as a word of a table. A code without a word is written as the table's first.
/// Words are compared exactly; one that is not in the table leaves the code as it is and goes to `unknownWord`.
struct Worded
{
    u32& code;
    std::span<const ZCodeWord> table;
    std::string* unknownWord = nullptr;

    void Fields(ZFieldIO& io) const;
};

/// The line of a `Worded` code whose unknown words read as the table's first. Returns such a word, else nothing.
std::string WordOrFirst(ZFieldIO& io, const ZExpected& keyword, u32& code, std::span<const ZCodeWord> table);

/// A matrix as the four lines that follow its keyword.
struct MatrixRows
{
    ZMatrix& matrix;

    void Fields(ZFieldIO& io) const;
};

template <class T>
void ZFieldIO::Array(ZArray<T>& array)
{
    Values(SizeOf(array));
    Each("%", array);
}

} // namespace ZVK
