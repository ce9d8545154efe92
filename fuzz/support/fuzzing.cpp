/*
 * Connects libFuzzer to the TryInput of whichever fuzzer is linked in. Initialization first shuts
 * the process off from services, proxies, sound and outside files, then boots a game once so that
 * the mutator can learn its types and resources. After that each input goes straight to TryInput,
 * which may boot a WholeGame of its own or share the one that KeepEmptySceneRunning holds.
 */
#include "support/fuzzing.h"

#include <cstdlib>

#include "app/modules.h"
#include "engine/log/log.h"
#include "engine/platform/url_opener.h"
#include "support/confinement.h"
#include "support/json_mutator.h"
#include "web/service_address.h"

namespace Fuzzing {

void WholeGame::LongFrames(int count) {
    while (count-- > 0) app->Frame(std::chrono::milliseconds(45));
}

void WholeGame::Prepare(Engine::Application& application) {
    Vekora::Brisko::RegisterModules(application);
    Engine::UrlOpener::SetOpener([](const std::string&) {});
}

void KeepEmptySceneRunning() {
    static WholeGame game;
    // The application is set once the first call has booted it, so later calls return at once.
    if (game.app) return;
    game.AddScene("Empty");
    game.Boot();
    // Before the statics that the boot has made.
    std::atexit([] { game.Quit(); });
}

}  // namespace Fuzzing

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace Vekora::Web;
    for (const ServiceAddress& service : {AndroidStore, IosStore, RandomUserService}) {
        setenv(service.variable, "http://127.0.0.1:1", true);
    }
    setenv("no_proxy", "*", true);
    setenv("ALSOFT_DRIVERS", "null", true);
    // Comes before the first sandbox is made, since all sandboxes lie in the folder that this
    // creates.
    Fuzzing::ConfineFiles();
    if (!std::getenv("BRISKO_FUZZ_LOG")) Engine::Log::SetSink([](const Engine::Log::Entry&) {});

    // This game is needed only until the vocabulary is copied out of it, and ends with the
    // function.
    Fuzzing::WholeGame game;
    game.AddScene("Empty");
    game.Boot();
    Fuzzing::LearnVocabulary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::TryInput({reinterpret_cast<const char*>(data), size});
    return 0;
}
