#include "core/extensions/vek_transform_ext.h"

namespace Vekora::Extensions::VekTransformExt {

using Engine::Ref;
using Engine::Transform;
using Engine::Vector3;

Transforms GetChildren(Transform& src, bool isAll) {
    return [parent = Ref<Transform>(src), isAll]() -> Engine::Walk<Ref<Transform>> {
        for (std::size_t i = 0; parent && i < parent->Children().size(); ++i) {
            const Ref<Transform> child = parent->Children()[i];
            co_yield child;
            if (!isAll || !child) continue;
            for (const Ref<Transform>& descendant : GetChildren(*child)) co_yield descendant;
        }
    };
}

Transforms GetParents(Transform& src) {
    return [start = Ref<Transform>(src)]() -> Engine::Walk<Ref<Transform>> {
        for (Ref<Transform> above = start->Parent(); above; above = above->Parent()) co_yield above;
    };
}

Transform& ResetLocalPosition(Transform& src) {
    src.SetLocalPosition({});
    return src;
}

Transform& ResetLocalRotation(Transform& src) {
    src.SetLocalRotation(Engine::NoRotation);
    return src;
}

Transform& ResetLocalScale(Transform& src) {
    src.SetLocalScale({1, 1, 1});
    return src;
}

Transform& ResetPosition(Transform& src) {
    src.SetPosition({});
    return src;
}

Transform& ResetRotation(Transform& src) {
    src.SetRotation(Engine::NoRotation);
    return src;
}

Transform& ResetTransform(Transform& src) { return ResetLocalScale(ResetLocalRotation(ResetPosition(src))); }

bool ChangeVisibilityByCondition(const Ref<Transform>& src, IVekVisibilityCondition condition, bool value,
                                 const Ref<Engine::SceneObject>& reference) {
    return src && VekSceneObjectExt::ChangeVisibilityByCondition(src->GetSceneObject(), condition, value, reference);
}

Ref<Transform> GetFirstParentHasDifferentLocalScale(Transform& src, Vector3 localScale) {
    Ref<Transform> current = src;
    while (current && Engine::NearlyEqual(current->LocalScale(), localScale)) current = current->Parent();
    return current;
}

Vector3 Invert(const Transform& src) { return 1.0f / src.LocalScale(); }

void LookAtY(Transform& src, Vector3 target, float damp) {
    const Vector3 direction(target.x - src.Position().x, 0, target.z - src.Position().z);
    if (Engine::NearlyEqual(direction, {})) return;
    src.SetRotation(Engine::Slerp(src.Rotation(), Engine::LookRotation(direction), damp));
}

}  // namespace Vekora::Extensions::VekTransformExt
