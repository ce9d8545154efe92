#pragma once

#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/log/log.h"
#include "engine/maths/maths.h"
#include "support/sandbox.h"

namespace Testing {

using Texts = std::vector<std::string>;

/// A `Sandbox` that watches the log: a warning, an error or an exception that the test has not taken fails it.
class EngineTest : public testing::Test, public Sandbox {
protected:
    EngineTest();
    ~EngineTest() override;
    void TearDown() override;

    /// The warnings, errors and exceptions since the last call, as "error: text", without their context.
    Texts TakeProblems();
    /// The texts of the information entries since the last call.
    Texts TakeInformation();

private:
    std::mutex mutex;
    Texts problems, information;
};

/// For tests that need no files: an empty scene is up when they begin.
class BootedTest : public EngineTest {
protected:
    void SetUp() override { Boot(); }
};

/// For `EXPECT_THAT(position, IsNear({1, 2, 3}))`.
testing::Matcher<Engine::Vector3> IsNear(Engine::Vector3 expected, float tolerance = 1e-4f);

/// For `EXPECT_THAT([] { Fail(); }, ThrowsWith("a part of the description"))`.
inline auto ThrowsWith(const std::string& part) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(part));
}

}  // namespace Testing

namespace glm {
void PrintTo(const vec2& vector, std::ostream* out);
void PrintTo(const vec3& vector, std::ostream* out);
}  // namespace glm
