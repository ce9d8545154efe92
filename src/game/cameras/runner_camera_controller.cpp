/*
 * Describes the camera's types by name and moves the camera in the late frame. Each move masks the
 * target's position by axis, adds the offset and damps towards the sum. Without a target the
 * camera is left where it is.
 */
#include "game/cameras/runner_camera_controller.h"

namespace Vekora::Brisko {

void Describe(Engine::TypeOf<RunnerCameraStatus>& type) {
    type.Value("Ignore", RunnerCameraStatus::Ignore).Value("Maintain", RunnerCameraStatus::Maintain);
}

void Describe(Engine::TypeOf<RunnerCameraState>& type) {
    type.Value("STOP", RunnerCameraState::STOP).Value("FOLLOW", RunnerCameraState::FOLLOW);
}

void RunnerCameraControllerData::Describe(Engine::TypeOf<RunnerCameraControllerData>& type) {
    using Data = RunnerCameraControllerData;
    type.Field("followOffset", &Data::followOffset)
        .Field("followSmoothTime", &Data::followSmoothTime)
        .Field("maxFollowSpeed", &Data::maxFollowSpeed)
        .Field("alongX", &Data::alongX)
        .Field("alongY", &Data::alongY)
        .Field("alongZ", &Data::alongZ);
}

void RunnerCameraController::Describe(Engine::TypeOf<RunnerCameraController>& type) {
    type.Field("camData", &RunnerCameraController::camData)
        .Field("camState", &RunnerCameraController::camState)
        .Field("target", &RunnerCameraController::target)
        .Operation("SetState", &RunnerCameraController::SetState)
        .Operation("SetTarget", &RunnerCameraController::SetTarget);
}

void RunnerCameraController::OnLateFrame() {
    if (!target) return;
    // The enumerators serve as numbers: `Ignore` and `STOP` give 0, `Maintain` and `FOLLOW` give
    // 1.
    const auto factor = [](auto choice) { return static_cast<float>(static_cast<int>(choice)); };
    const Engine::Vector3 axes(factor(camData->AlongX()), factor(camData->AlongY()), factor(camData->AlongZ()));
    // With X ignored, a target at (3, 2, 40) counts as (0, 2, 40). The default offset (0, 0, -5)
    // then makes the desired position (0, 2, 35).
    targetPos = target->GetTransform().Position() * axes;
    desiredPos = targetPos + camData->FollowOffset();
    // `STOP` works by passing a time step of 0, while the desired position is still worked out.
    GetTransform().SetPosition(Engine::SmoothDamp(GetTransform().Position(), desiredPos, velocity,
                                                  camData->FollowSmoothTime(), camData->MaxFollowSpeed(),
                                                  Engine::Time::Delta() * factor(camState)));
}

}  // namespace Vekora::Brisko
