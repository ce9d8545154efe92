/*
 * Fetches pictures in a loop of two requests: the first gets a JSON answer, from which
 * `ReadPictureUrl` takes an address, and the second loads the picture found there. The loop runs
 * in a static coroutine that holds a weak pointer to the cancel flag and not the client, so the
 * client may be destroyed while a request is under way.
 */
#include "web/random_user/vek_random_user_api_rest_client.h"

#include "engine/json/serializer.h"
#include "engine/net/http.h"
#include "web/service_address.h"

namespace Vekora::Web {

void VekRandomUserPicture::Describe(Engine::TypeOf<VekRandomUserPicture>& type) {
    type.Field("large", &VekRandomUserPicture::large, Engine::Mark::Public);
}

void VekRandomUser::Describe(Engine::TypeOf<VekRandomUser>& type) {
    type.Field("picture", &VekRandomUser::picture, Engine::Mark::Public);
}

void VekRandomUserApiResponse::Describe(Engine::TypeOf<VekRandomUserApiResponse>& type) {
    type.Field("results", &VekRandomUserApiResponse::results, Engine::Mark::Public);
}

std::string VekRandomUserApiRestClient::Url() { return RandomUserService.Resolve() + "/api"; }

std::string VekRandomUserApiRestClient::ReadPictureUrl(std::string_view answer) {
    Engine::ContractCodec plainRecords{Engine::JsonSettings()};
    VekRandomUserApiResponse response;
    Engine::Codec<VekRandomUserApiResponse>::Read(response, Engine::Json::Parse(answer), plainRecords);
    // The list is tested first because `front()` is not allowed on an empty one.
    if (response.results.empty() || response.results.front().picture.large.empty()) {
        throw Engine::JsonError("the answer names no user's picture");
    }
    return response.results.front().picture.large;
}

Engine::Routine VekRandomUserApiRestClient::GetRandomUserPictureRoutine(OnGet onGet, OnError onError,
                                                                        float waitSeconds) {
    return Fetch(CancelFlag(), std::move(onGet), std::move(onError), waitSeconds);
}

Engine::Routine VekRandomUserApiRestClient::Fetch(std::weak_ptr<bool> cancelFlag, OnGet onGet, OnError onError,
                                                  float waitSeconds) {
    const auto isCancelled = [&cancelFlag] {
        // Locked just for this test. A strong pointer kept across a wait would keep the flag alive
        // and hide that the client is gone.
        const std::shared_ptr<bool> flag = cancelFlag.lock();
        return !flag || *flag;
    };
    if (const std::shared_ptr<bool> flag = cancelFlag.lock()) *flag = false;
    while (!isCancelled()) {
        Engine::Http::Response response = co_await Engine::Http::Get(Url());
        // The second response replaces the first, so a failure of either request ends up in the
        // one error branch below.
        if (response.IsSuccess()) response = co_await Engine::Http::GetPicture(ReadPictureUrl(response.text));

        if (response.IsSuccess()) {
            // A cancel may have come during the requests. No texture is created then, as there
            // would be no receiver to destroy it.
            if (!isCancelled()) onGet(Engine::Texture::Create(std::move(response.picture)));
            // Tested again because `onGet` may have cancelled; this saves a last wait.
            if (isCancelled()) break;
        } else if (onError) {
            onError(response.error);
        }
        // Failures come here too. A cancel that arrives during a failed request is noticed by the
        // loop condition after this wait.
        if (waitSeconds != NoWait) co_await Engine::Delay(waitSeconds);
    }
}

}  // namespace Vekora::Web
