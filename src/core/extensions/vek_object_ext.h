#pragma once

#include <memory>

/// Type tests on whatever points to an object: a `Ref`, a smart pointer or a plain one.
namespace Vekora::Extensions::VekObjectExt {

/// False for a missing or destroyed object.
template <class T, class Pointer>
bool Is(const Pointer& obj) {
    return obj && dynamic_cast<const T*>(std::addressof(*obj));
}

template <class T, class Pointer>
bool IsNot(const Pointer& obj) {
    return !Is<T>(obj);
}

}  // namespace Vekora::Extensions::VekObjectExt
