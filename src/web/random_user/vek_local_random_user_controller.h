#pragma once

#include <functional>
#include <vector>

#include "engine/image/sprite.h"
#include "engine/world/behaviour.h"
#include "web/random_user/picture_source.h"

namespace Vekora::Web {

/// Profile pictures drawn at random from a list in the scene. Its routines end with it, whoever runs them.
class VekLocalRandomUserController : public Engine::Behaviour, public PictureSource {
public:
    using OnGet = std::function<void(const Engine::Ref<Engine::Sprite>& picture)>;

    /// With `NoWait` a frame passes after this many pictures, so that a routine that is never cancelled cannot hang.
    static constexpr int PassesPerFrame = 1000;

    static void Describe(Engine::TypeOf<VekLocalRandomUserController>& type);

    /// `onError` is never called. Without any picture to choose from, it logs an error and ends.
    Engine::Routine GetRandomUserPictureRoutine(OnGet onGet, const OnError& onError = {},
                                                float waitSeconds = DefaultWait);

private:
    static Engine::Routine Deal(Engine::Ref<VekLocalRandomUserController> self, OnGet onGet, float waitSeconds);

    std::vector<Engine::Ref<Engine::Sprite>> avatars;
};

}  // namespace Vekora::Web
