/*
 * Checks how published messages reach their handlers and how the message types are registered.
 * Handlers made by Listen append their name to one shared list, whose order shows who was called
 * and when. The last test needs no handlers: it boots an application with the core module and
 * queries the type registry.
 */
#include "core/core_module.h"
#include "core/messages/vek_message_bus.h"
#include "core/reflection/vek_type_util.h"
#include "support/probe.h"

namespace Vekora {
namespace {

using namespace Testing;
using namespace VekMessageBus;
using testing::ElementsAre;

class Bus : public BootedTest {
protected:
    // The name is noted before the follow-up runs, so a handler that throws or publishes again
    // still appears, and ahead of whatever it sets off.
    template <class Message>
    void Listen(const Engine::Lifetime& owner, const std::string& name, const std::function<void()>& then = {}) {
        OnEvent<Message>().Subscribe(owner, [this, name, then](const Message&) {
            heard.push_back(name);
            if (then) then();
        });
    }

    Texts heard;
};

TEST_F(Bus, DeliversByExactTypeInOrderAndNestedMessagesFirst) {
    // Nobody listens yet. The message is dropped rather than kept for later handlers, or A and B
    // would be heard twice.
    Publish(VekTimeIsUpEvent());
    const auto gone = Engine::SceneObject::Create();
    Listen<VekBaseEvent>(Engine::Detached, "base");
    // The nested message is delivered in full before the outer one goes on, which puts C between A
    // and B.
    Listen<VekTimeIsUpEvent>(Engine::Detached, "A", [] { Publish(VekScenarioFailedEvent()); });
    Listen<VekTimeIsUpEvent>(gone, "gone");
    Listen<VekTimeIsUpEvent>(Engine::Detached, "B");
    Listen<VekScenarioFailedEvent>(Engine::Detached, "C");
    // Destroying the owner ends its subscription, so this name must not be heard.
    DestroyImmediately(gone);

    Publish(VekTimeIsUpEvent());
    // The explicit template argument decides the type: only the handler of the base hears this
    // one, just as it did not hear the derived message before.
    Publish<VekBaseEvent>(VekTimeIsUpEvent());
    EXPECT_THAT(heard, ElementsAre("A", "C", "B", "base"));
}

TEST_F(Bus, AFailingHandlerReachesThePublisherAndSkipsTheRest) {
    Listen<VekTimeIsUpEvent>(Engine::Detached, "A", [] { throw std::runtime_error("oops"); });
    Listen<VekTimeIsUpEvent>(Engine::Detached, "B");
    // Publishing twice shows that a handler stays subscribed after it has thrown.
    for (int i = 0; i < 2; ++i) EXPECT_THAT([] { Publish(VekTimeIsUpEvent()); }, ThrowsWith("oops"));
    EXPECT_THAT(heard, ElementsAre("A", "A"));
}

class CoreTypes : public EngineTest {
protected:
    void Prepare(Engine::Application& application) override { RegisterCore(application); }
};

// Whatever looks for the scenario's outcomes by their base, or names one in a file, finds them in the core module.
TEST_F(CoreTypes, TheMessagesAreTypesOfTheCoreModuleUnderTheirBases) {
    Boot();
    using Engine::TypeFor;
    const Engine::Module* module = Engine::TypeRegistry::Current().ModuleOf(TypeFor<VekScenarioEvent>());
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->Name(), "Vekora.Core");
    EXPECT_TRUE(TypeFor<VekScenarioEvent>().IsAbstract());
    EXPECT_FALSE(TypeFor<VekScenarioFailedEvent>().IsAbstract());
    // The abstract VekScenarioEvent is listed with the rest, but the queried base itself is not.
    EXPECT_THAT(Reflection::VekTypeUtil::GetTypesAsString<VekBaseEvent>().ToVector(),
                ElementsAre("Vekora.VekGameIsStartedEvent", "Vekora.VekTimeIsUpEvent", "Vekora.VekScenarioEvent",
                            "Vekora.VekScenarioFailedEvent", "Vekora.VekScenarioSucceededEvent"));
}

}  // namespace
}  // namespace Vekora
