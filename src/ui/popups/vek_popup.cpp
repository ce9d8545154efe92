/*
 * Ties a popup's visibility to the manager's table: showing asks the manager for a popup, hiding
 * asks it for removal, and both then set the visible flag. The manager is looked up on first need
 * and kept.
 */
#include "ui/popups/vek_popup.h"

#include "ui/popups/vek_popup_manager.h"

namespace Vekora::UI {

Engine::Ref<Engine::Transform> VekPopupSource::ValueTransform() const {
    if (const auto sceneObject = object.As<Engine::SceneObject>()) return sceneObject->GetTransform();
    if (const auto component = object.As<Engine::Component>()) return component->GetTransform();
    return {};
}

void VekPopupBase::Describe(Engine::TypeOf<VekPopupBase>& type) {
    type.Abstract().Operation("Show", &VekPopupBase::Show).Operation("Hide", &VekPopupBase::Hide);
}

// Null becomes an empty source, because users such as the manager call through `Source()` without
// a test.
void VekPopupBase::SetSource(std::shared_ptr<IVekPopupSource> value) {
    source = value ? std::move(value) : std::make_shared<VekPopupSource>();
}

void VekPopupBase::Hide() {
    if (const auto registry = Manager()) registry->Remove(this);
    SetIsVisible(false);
}

void VekPopupBase::Show() {
    if (const auto registry = Manager()) registry->GetOrAdd(this);
    SetIsVisible(true);
}

Engine::Ref<IVekPopupManager> VekPopupBase::Manager() {
    if (!manager) manager = IsBeingDestroyed() ? VekPopupManager::ExistingInstance() : VekPopupManager::Instance();
    return manager;
}

}  // namespace Vekora::UI
