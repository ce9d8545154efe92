/*
 * Three independent behaviours bring scenery to life with objects that they already hold. The road
 * segment and the swing are worked out in each frame, one from the main camera's position and the
 * other from the clock. The flip-book runs on a repeating timer instead, which starts once its
 * sheets are hidden.
 */
#include "game/spare/scenery.h"

#include <cmath>
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/time/timers.h"

namespace Vekora::Brisko {

using Engine::Ref;
using Engine::SceneObject;

void RoadGenerator::Describe(Engine::TypeOf<RoadGenerator>& type) {
    type.Field("roadTemplate", &RoadGenerator::roadTemplate)
        .Field("segmentDistance", &RoadGenerator::segmentDistance)
        .Field("instantiateDistance", &RoadGenerator::instantiateDistance)
        .Field("startPosition", &RoadGenerator::startPosition);
}

void RoadGenerator::OnReady() {
    roadSegments.emplace_back(Instantiate(*roadTemplate, startPosition, Engine::FromEuler({0, 90, 0})))
        ->SetActive(true);
}

void RoadGenerator::OnFrame() {
    if (roadSegments.empty()) return;
    const Ref<SceneObject> oldest = roadSegments.front();
    // Signed distance along z, negative when the camera has the larger z. With the default limit
    // of 5, a segment at z 12 stays while the camera is at 7 and is moved when it is at 8.
    const float ahead = oldest->GetTransform().Position().z - Engine::Camera::Main()->GetTransform().Position().z;
    if (ahead >= instantiateDistance) return;
    roadSegments.pop_front();
    // Counted after the pop, so the segment being moved is left out: a single segment gets place
    // 1.
    const auto place = static_cast<float>(roadSegments.size() + 1);
    oldest->GetTransform().SetPosition(startPosition + Engine::WorldForward * place * segmentDistance);
    oldest->SetActive(true);
    roadSegments.push_back(oldest);
}

void TextureSheet::Describe(Engine::TypeOf<TextureSheet>& type) {
    type.Field("sheets", &TextureSheet::sheets)
        .Field("startTime", &TextureSheet::startTime)
        .Field("repeatTime", &TextureSheet::repeatTime);
}

void TextureSheet::OnReady() {
    if (sheets.empty()) throw std::invalid_argument("A texture sheet needs at least one sheet");
    for (const Ref<SceneObject>& sheet : sheets) sheet->SetActive(false);
    Engine::Timers::Repeat(this, startTime, repeatTime, [this] { ImageChange(); });
}

void TextureSheet::ImageChange() {
    // at() throws on an empty list, before the remainder below could divide by zero.
    sheets.at(currentIndex)->SetActive(false);
    // With three sheets the index runs 1, 2, 0 and so on. With one it stays 0, and the sheet is
    // hidden and shown again.
    currentIndex = (currentIndex + 1) % sheets.size();
    sheets[currentIndex]->SetActive(true);
}

void WobblePath::Describe(Engine::TypeOf<WobblePath>& type) {
    type.Field("speed", &WobblePath::speed)
        .Field("amplitude", &WobblePath::amplitude)
        .Field("offset", &WobblePath::offset);
}

void WobblePath::OnFrame() {
    // Worked out from offset anew in each frame, so no error builds up. At speed 10 a full swing
    // takes about 0.63 seconds.
    GetTransform().SetLocalPosition(offset + GetTransform().Up() * std::sin(Engine::Time::Now() * speed) * amplitude);
}

}  // namespace Vekora::Brisko
