/*
 * Routes the two editor hooks to `OnGizmos` by two flags. Their conditions exclude each other, so
 * with any one setting at most one of the hooks draws.
 */
#include "ui/gizmos/vek_gizmos_drawer_base.h"

namespace Vekora::Gizmos {

void VekGizmosDrawerBase::Describe(Engine::TypeOf<VekGizmosDrawerBase>& type) {
    type.Field("isDrawGizmos", &VekGizmosDrawerBase::isDrawGizmos)
        .Field("isDrawGizmosWhenSelected", &VekGizmosDrawerBase::isDrawGizmosWhenSelected);
}

void VekGizmosDrawerBase::OnEditorDraw() {
    if (isDrawGizmos && !isDrawGizmosWhenSelected) OnGizmos();
}

void VekGizmosDrawerBase::OnEditorDrawSelected() {
    if (isDrawGizmos && isDrawGizmosWhenSelected) OnGizmos();
}

}  // namespace Vekora::Gizmos
