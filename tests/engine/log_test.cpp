/*
 * Checks what the log writes for hostile or broken text, both to a sink and to the standard error
 * stream. Written runs the same logging action once for each destination and returns both results,
 * so that one expectation covers the pair. Control characters and invalid bytes must come out as
 * visible escapes, whether they arrive in a message, in an exception or in the name of a context
 * object.
 */
#include <stdexcept>

#include "engine/world/scene_object.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::Texts;

/// The texts that a sink receives, and then the lines that the standard error stream receives without one.
Texts Written(const std::function<void()>& write) {
    Texts written;
    // The sink holds a reference to a local, so it has to be removed again before this function
    // returns.
    Log::SetSink([&written](const Log::Entry& entry) { written.push_back(entry.text); });
    write();
    Log::SetSink({});
    testing::internal::CaptureStderr();
    write();
    written.push_back(testing::internal::GetCapturedStderr());
    return written;
}

TEST(Log, ControlCharactersAndBrokenUtf8AreEscapedWhateverTheirSource) {
    // What a server or a file might say, and what the log writes of it.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(C:\saves "1.4" naïve 日本 😀 �)", R"(C:\saves "1.4" naïve 日本 😀 �)"},
        {"1.4\ninfo: Current version", R"(1.4\ninfo: Current version)"},
        {std::string("\r\t\x1B[2J\x7F\0!", 9), R"(\r\t\x1B[2J\x7F\x00!)"},
        {"\xC2\x9B[31m \xC2\x85", R"(\u009B[31m \u0085)"},
        {"\xFF\x9B[2J \xE6\x97", R"(\xFF\x9B[2J \xE6\x97)"},
        {R"(already \x1B escaped)", R"(already \x1B escaped)"},
    };
    // The sink gets the bare text. The error stream adds the level in front and a line break
    // behind, and that break must be the only real one.
    for (const auto& [text, line] : cases) {
        EXPECT_THAT(Written([&text] { Log::Information(text); }), ElementsAre(line, "info: " + line + '\n'));
    }
    // CurrentException reads the exception that is being handled, so it has to be called from
    // inside the catch block.
    const auto fail = [] {
        try {
            throw std::runtime_error("\"\x1B]0;owned\x07\" is not a version number");
        } catch (...) {
            Log::CurrentException();
        }
    };
    EXPECT_THAT(Written(fail), ElementsAre(R"("\x1B]0;owned\x07" is not a version number)",
                                           "exception: \"\\x1B]0;owned\\x07\" is not a version number\n"));
}

using LogContext = Testing::BootedTest;

TEST_F(LogContext, TheNameOfTheContextIsEscapedToo) {
    const Ref<SceneObject> context = SceneObject::Create();
    // The line break in the name would otherwise start a second log line.
    context->SetName("Door\n\x1B[1m");
    EXPECT_EQ(Log::ToText({Log::Level::Warning, "stuck\r", context}),
              R"(warning: stuck\r [SceneObject "Door\n\x1B[1m"])");
}

}  // namespace
}  // namespace Engine
