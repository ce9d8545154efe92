#include "core/reflection/vek_type_util.h"
#include "levels_test.h"

namespace Vekora::Level {
namespace {

using Engine::TypeFor;
using Events::DaxBaseEvent;
using Events::DaxLevelEventBase;
using Reflection::VekTypeUtil::GetChildrenTypes;
using Reflection::VekTypeUtil::ShortNames;

using LevelMessages = LevelsTest;

// Whatever looks for the level messages by their base, or names one in a file, finds them in the levels module.
TEST_F(LevelMessages, AreTypesOfTheLevelsModuleUnderAnAbstractBase) {
    Boot();
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Current();
    const Engine::Module* module = registry.ModuleOf(TypeFor<DaxLevelEventBase>());
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->Name(), "Vekora.Levels");
    EXPECT_EQ(&registry.Resolve("DaxLevelEventBase"), &TypeFor<DaxLevelEventBase>());
    EXPECT_TRUE(TypeFor<DaxLevelEventBase>().IsAbstract());
    EXPECT_FALSE(TypeFor<DaxBaseEvent>().IsAbstract());
    EXPECT_THAT(ShortNames(GetChildrenTypes<DaxBaseEvent>()).ToVector(),
                ElementsAre("DaxLevelEventBase", "OnLoad", "OnUnLoad", "OnStart", "OnSuccess", "OnFail", "OnEnd",
                            "OnLoadNext", "OnRestart"));
}

}  // namespace
}  // namespace Vekora::Level
