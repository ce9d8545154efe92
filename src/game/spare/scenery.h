#pragma once

#include <deque>
#include <vector>

#include "engine/assets/template.h"
#include "engine/world/behaviour.h"

namespace Vekora::Brisko {

/// Lays one road segment, and moves it on when the main camera comes near it.
class RoadGenerator : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<RoadGenerator>& type);

private:
    void OnReady() override;
    void OnFrame() override;

    Engine::Ref<Engine::Template> roadTemplate;
    std::deque<Engine::Ref<Engine::SceneObject>> roadSegments;
    float segmentDistance = 5;
    float instantiateDistance = 5;
    Engine::Vector3 startPosition;
};

/// A flip-book: it shows its sheets one at a time and over and over, beginning with the second.
class TextureSheet : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<TextureSheet>& type);

    void ImageChange();

private:
    void OnReady() override;

    std::vector<Engine::Ref<Engine::SceneObject>> sheets;  ///< At least one.
    float startTime = 0, repeatTime = 0;                   ///< Seconds.
    std::size_t currentIndex = 0;
};

/// Swings its object along its own up direction about a local position.
class WobblePath : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<WobblePath>& type);

private:
    void OnFrame() override;

    float speed = 10;  ///< Radians a second.
    float amplitude = 1;
    Engine::Vector3 offset;
};

}  // namespace Vekora::Brisko
