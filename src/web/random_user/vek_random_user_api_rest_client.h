#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/image/texture.h"
#include "engine/time/task.h"
#include "web/random_user/picture_source.h"

namespace Vekora::Web {

struct VekRandomUserPicture {
    static void Describe(Engine::TypeOf<VekRandomUserPicture>& type);

    std::string large;  ///< An address.
};

struct VekRandomUser {
    static void Describe(Engine::TypeOf<VekRandomUser>& type);

    VekRandomUserPicture picture;
};

struct VekRandomUserApiResponse {
    static void Describe(Engine::TypeOf<VekRandomUserApiResponse>& type);

    std::vector<VekRandomUser> results;
};

/// Profile pictures of made-up users, from a public web service. Its routines end with it, whoever runs them.
class VekRandomUserApiRestClient : public PictureSource {
public:
    using OnGet = std::function<void(const Engine::Ref<Engine::Texture>& picture)>;

    /// The service's endpoint.
    static std::string Url();
    /// The address of the first user's large picture. An answer of another shape, or without one, throws.
    static std::string ReadPictureUrl(std::string_view answer);

    /// Each texture is the receiver's to destroy. A request that fails goes to `onError` and is tried again after the
    /// wait; an answer that cannot be read is logged and ends the routine.
    Engine::Routine GetRandomUserPictureRoutine(OnGet onGet, OnError onError = {}, float waitSeconds = DefaultWait);

private:
    static Engine::Routine Fetch(std::weak_ptr<bool> cancelFlag, OnGet onGet, OnError onError, float waitSeconds);
};

}  // namespace Vekora::Web
