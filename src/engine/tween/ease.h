#pragma once

namespace Engine {

template <class T>
class TypeOf;

/// How a change is spread over its time. "In" starts slowly, "Out" ends slowly.
enum class Ease { Linear, InQuad, OutQuad, InOutSine, OutBack, InOutBounce };
void Describe(TypeOf<Ease>& type);

/// The share of the change that is done when the share `t` of the time has passed: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace Engine
