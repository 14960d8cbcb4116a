#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host::mel
{

/// Ends the running script.
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// In the order of promotion: an operator works in the later type of its two operands.
enum class Scalar
{
    kVoid,
    kInt,
    kFloat,
    kString,
};

struct Type
{
    Scalar scalar = Scalar::kVoid;
    bool isArray = false;

    bool operator==(const Type&) const = default;
};

/// A MEL value. Copies of an array share its elements, as an array and a procedure's parameter do.
class Value
{
public:
    Value() = default;
    Value(int value) : m_type{Scalar::kInt}, m_number(value) {}
    Value(double value) : m_type{Scalar::kFloat}, m_number(value) {}
    Value(std::string value) : m_type{Scalar::kString}, m_text(std::move(value)) {}

    /// An array of the elements, each converted to the scalar type.
    static Value Array(Scalar scalar, std::vector<Value> elements);
    /// What a variable of the type starts with: 0, "" or no elements.
    static Value Default(Type type);
    /// The int or float that the whole text spells, if it does.
    static std::optional<Value> ParseNumber(std::string_view text);

    Type GetType() const { return m_type; }
    bool IsArray() const { return m_type.isArray; }

    /// The conversions throw for an array and for no value. A string gives the number it begins with, or 0.
    int ToInt() const;
    double ToFloat() const;
    std::string ToString() const;
    bool IsTrue() const { return ToFloat() != 0; }

    /// Throws for a scalar.
    std::vector<Value>& Elements() const;

    /// A value of the type that shares nothing with this one.
    Value As(Type type) const;

private:
    void RequireScalar() const;

    Type m_type;
    double m_number = 0; ///< an int or a float
    std::string m_text;
    std::shared_ptr<std::vector<Value>> m_elements;
};

/// The values with each array replaced by its elements.
std::vector<Value> Flatten(const std::vector<Value>& values);

/// The result of an arithmetic or comparing operator.
Value Apply(std::string_view operation, const Value& left, const Value& right);

} // namespace host::mel
