/*
 * Goes through all registered types of the booted game and compares what their descriptions say
 * with how the C++ classes are really related.
 */
#include "app/modules.h"
#include "core/reflection/vek_type_util.h"
#include "engine/assets/data_asset.h"
#include "support/engine_test.h"

namespace Vekora::Brisko {
namespace {

using Engine::Type;
using Reflection::VekTypeUtil::GetAllTypes;

class Registry : public Testing::EngineTest {
protected:
    void SetUp() override { Boot(); }
    void Prepare(Engine::Application& application) override { RegisterModules(application); }
};

// A description that leaves out its base would silently lose the fields that files may set there.
TEST_F(Registry, EveryObjectGoesByItsShortNameAndInheritsFromEachOfItsBases) {
    const std::vector<const Type*> all = GetAllTypes().ToVector();
    for (const Type* type : all) {
        if (!Engine::TypeFor<Engine::Object>().IsAssignableFrom(*type)) continue;
        SCOPED_TRACE(type->FullName());
        // Had two types the same short name, at least one of them would fail to resolve to itself.
        EXPECT_EQ(&Engine::TypeRegistry::Current().Resolve(type->Name()), type);
        for (const Type* base : all) {
            // IsAssignableFrom tells the candidates for a base and DerivesFrom must confirm them.
            // A base without described members is passed over, since no fields could be lost with
            // it.
            if (base->Members().empty() || !base->IsAssignableFrom(*type)) continue;
            EXPECT_TRUE(type->DerivesFrom(*base)) << base->FullName();
        }
    }
}

}  // namespace
}  // namespace Vekora::Brisko
