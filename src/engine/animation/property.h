#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"

#include <type_traits>

namespace vex {

/// Anything that a track can drive, widened to four numbers. A single number fills all four.
struct KeyValue {
    KeyValue() = default;
    template <class Number>
    requires std::is_arithmetic_v<Number> KeyValue(Number number) : numbers(static_cast<float>(number)) {}
    KeyValue(float x, float y, float z = 0.0f, float w = 0.0f) : numbers(x, y, z, w) {}
    KeyValue(Vec2 v) : numbers(v, 0.0f, 0.0f) {}
    KeyValue(Vec3 v) : numbers(v, 0.0f) {}
    KeyValue(Vec4 v) : numbers(v) {}
    KeyValue(Color color) : numbers(color.Rgba()) {}

    /// A switch is on for as long as any clip that turns it on has some weight.
    template <class T>
    T As() const
    {
        if constexpr (std::is_same_v<T, bool>)
            return numbers.x > 0.0f;
        else if constexpr (std::is_arithmetic_v<T>)
            return static_cast<T>(numbers.x);
        else if constexpr (std::is_same_v<T, Color>)
            return {numbers.x, numbers.y, numbers.z, numbers.w};
        else
            return T(numbers);
    }

    Vec4 numbers;
};

/// What a track drives on its target: part of the transform, the active flag, or a value of a component.
struct Property {
    enum class Kind { Position, Rotation, Scale, Active, Value };

    Kind kind = Kind::Value;
    Ref<Component> (*find)(const Object&) = nullptr;
    KeyValue (*read)(Component&) = nullptr;
    void (*write)(Component&, KeyValue) = nullptr;

    bool operator==(const Property&) const = default;
};

namespace detail {

template <class Class, class Member>
Class* OwnerOfMember(Member Class::*);

} // namespace detail

/// The property behind a field, or behind a getter and its setter.
template <auto Getter, auto Setter = nullptr>
Property PropertyOf()
{
    using Class = std::remove_pointer_t<decltype(detail::OwnerOfMember(Getter))>;
    using Value = std::remove_cvref_t<std::invoke_result_t<decltype(Getter), Class&>>;
    return {Property::Kind::Value, [](const Object& target) -> Ref<Component> { return target.Get<Class>(); },
            [](Component& component) -> KeyValue { return std::invoke(Getter, static_cast<Class&>(component)); },
            [](Component& component, KeyValue value) {
                if constexpr (std::is_null_pointer_v<decltype(Setter)>)
                    static_cast<Class&>(component).*Getter = value.As<Value>();
                else
                    (static_cast<Class&>(component).*Setter)(value.As<Value>());
            }};
}

} // namespace vex
