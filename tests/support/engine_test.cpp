/*
 * Collects what the engine logs during a test and fails the test over problems it has not taken.
 * The constructor installs the sink, TakeProblems and TakeInformation empty the two lists under
 * the mutex that the sink locks, and TearDown judges what is left.
 */
#include "support/engine_test.h"

#include <utility>

#include <fmt/format.h>

void glm::PrintTo(const vec2& vector, std::ostream* out) { *out << fmt::format("({}, {})", vector.x, vector.y); }

void glm::PrintTo(const vec3& vector, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}

namespace Testing {
namespace {

MATCHER_P2(IsWithin, tolerance, expected, "") { return distance(arg, expected) <= tolerance; }

}  // namespace

EngineTest::EngineTest() {
    Engine::Log::SetSink([this](const Engine::Log::Entry& entry) {
        const std::scoped_lock lock(mutex);
        if (entry.level == Engine::Log::Level::Information) {
            information.push_back(entry.text);
        } else {
            problems.push_back(Engine::Log::ToText({entry.level, entry.text, {}}));
        }
    });
}

// The sink captures this, and the Sandbox base, which quits the application, is destroyed after
// the lists; without the reset its log entries would reach dead members.
EngineTest::~EngineTest() { Engine::Log::SetSink({}); }

void EngineTest::TearDown() {
    // Quitting comes first, so that problems logged and objects left over by the shutdown count
    // too.
    Quit();
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
    EXPECT_EQ(Engine::Detail::LiveObjectCount(), 0U) << "Objects have outlived the application";
}

Texts EngineTest::TakeProblems() {
    const std::scoped_lock lock(mutex);
    return std::exchange(problems, {});
}

Texts EngineTest::TakeInformation() {
    const std::scoped_lock lock(mutex);
    return std::exchange(information, {});
}

testing::Matcher<Engine::Vector3> IsNear(Engine::Vector3 expected, float tolerance) {
    return IsWithin(tolerance, expected);
}

}  // namespace Testing
