// What the two stores and the random-user service answer.

#include <stdexcept>

#include "support/fuzzing.h"
#include "web/random_user/vek_random_user_api_rest_client.h"
#include "web/store/vek_store_lookups.h"

// Each reader gets the input in an Accepts of its own, so that a refusal by one does not keep the
// others from trying it.
void Fuzzing::TryInput(std::string_view input) {
    using namespace Vekora::Web;
    KeepEmptySceneRunning();
    Accepts([input] { VekAndroidStoreAppVersionApi::ReadVersion(input); });
    Accepts([input] { VekIosStoreAppVersionApi::ReadVersion(input); });
    Accepts([input] { VekRandomUserApiRestClient::ReadPictureUrl(input); });

    VersionNumber version;
    // The second Parse stands outside Accepts: failing to read a version's own text is a finding,
    // just like reading a different version from it.
    if (Accepts([&] { version = VersionNumber::Parse(input); }) && VersionNumber::Parse(version.ToText()) != version) {
        throw std::logic_error("A version's text reads as another version");
    }
}
