#pragma once

#include <maya/MObject.h>

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace host
{

/// What an `MObject` refers to. Always owned by a `std::shared_ptr`.
class Object : public std::enable_shared_from_this<Object>
{
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    virtual MFn::Type Kind() const = 0;
    virtual bool Is(MFn::Type kind) const { return kind == Kind() || kind == MFn::kBase; }
    virtual const char* KindName() const { return "kBase"; }

    operator MObject() const;
    static Object* Of(const MObject& handle) { return handle.m_object.get(); }
};

/// A value of any C++ type as an object: the data in a plug, a component, a trim curve.
template <class T>
class Data : public Object
{
public:
    Data(MFn::Type kind, T value) : m_kind(kind), m_value(std::move(value)) {}

    MFn::Type Kind() const override { return m_kind; }
    const T& Get() const { return m_value; }

private:
    MFn::Type m_kind = MFn::kData;
    T m_value;
};

template <class T>
MObject MakeData(MFn::Type kind, T value)
{
    return *std::make_shared<Data<T>>(kind, std::move(value));
}

/// Null unless the object was made by `MakeData` from a T. Lives as long as the object.
template <class T>
const T* DataOf(const MObject& handle)
{
    const auto* data = dynamic_cast<const Data<T>*>(Object::Of(handle));
    return data ? &data->Get() : nullptr;
}

/// At most one value of each C++ type.
class Store
{
public:
    template <class T>
    T* Find() const
    {
        for (const auto& [type, value] : m_values)
            if (type == typeid(T))
                return static_cast<T*>(value.get());
        return nullptr;
    }

    /// Makes the value on first use.
    template <class T>
    T& Get()
    {
        if (!Find<T>())
            m_values.emplace_back(typeid(T), std::make_shared<T>());
        return *Find<T>();
    }

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> m_values;
};

} // namespace host
