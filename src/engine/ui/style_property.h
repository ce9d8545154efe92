#pragma once

#include "engine/types/describe.h"

namespace Engine::Detail {

/// Makes one field of the record behind `GetStyle` and `SetStyle` a property of the component itself.
template <class T, class Style, class Value>
void DescribeStyle(TypeOf<T>& type, const char* name, Value Style::* field) {
    type.Property(
        name, [field](const T& owner) { return owner.GetStyle().*field; },
        [field](T& owner, Value value) {
            Style style = owner.GetStyle();
            style.*field = value;
            owner.SetStyle(style);
        });
}

}  // namespace Engine::Detail
