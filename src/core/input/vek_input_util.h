#pragma once

/// The drag of the first touch as a steering axis from -1 to 1. It is 0 without a touch, or without a movement along
/// that axis.
namespace Vekora::VekInputUtil {

float GetCrossPlatformHorizontalAxis(float steeringSpeedForMobile = 3);
float GetCrossPlatformVerticalAxis(float steeringSpeedForMobile = 3);

}  // namespace Vekora::VekInputUtil
