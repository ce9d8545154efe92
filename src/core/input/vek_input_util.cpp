#include "core/input/vek_input_util.h"

#include "engine/input/input.h"

namespace Vekora::VekInputUtil {
namespace {

/// The whole length of the drag steers; its part along the axis only gives the sign.
float ConvertTouchToAxis(const Engine::Touch& touch, float along, float speed) {
    return along == 0 ? 0 : length(touch.delta) * touch.deltaTime * (along < 0 ? -1.0f : 1.0f) * speed;
}

float ConvertTouchToAxisX(const Engine::Touch& touch, float speed) {
    return ConvertTouchToAxis(touch, touch.delta.x, speed);
}

float ConvertTouchToAxisY(const Engine::Touch& touch, float speed) {
    return ConvertTouchToAxis(touch, touch.delta.y, speed);
}

}  // namespace

float GetCrossPlatformHorizontalAxis(float steeringSpeedForMobile) {
    const Engine::Touch* touch = Engine::Input::FirstTouch();
    return touch ? std::clamp(ConvertTouchToAxisX(*touch, steeringSpeedForMobile), -1.0f, 1.0f) : 0;
}

float GetCrossPlatformVerticalAxis(float steeringSpeedForMobile) {
    const Engine::Touch* touch = Engine::Input::FirstTouch();
    return touch ? std::clamp(ConvertTouchToAxisY(*touch, steeringSpeedForMobile), -1.0f, 1.0f) : 0;
}

}  // namespace Vekora::VekInputUtil
