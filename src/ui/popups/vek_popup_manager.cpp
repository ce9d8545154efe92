/*
 * Keeps a table of live popups by key, looks there for one that fits a request, and otherwise
 * copies a template. Requests run from `GetOrAdd` through the table to `Create`, which has the
 * templates loaded on first use. The table is reached through `Popups`, which first drops entries
 * whose popup is gone. Removal destroys the popup's scene object and takes its entry out. Apart
 * from this, the manager moves its own transform between parents and keeps a history for stepping
 * back.
 */
#include "ui/popups/vek_popup_manager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/maths/random.h"

namespace Vekora::UI {
namespace {

using PopupRef = IVekPopupManager::PopupRef;
using ParentRef = IVekPopupManager::ParentRef;

// The cast is not tested, so `popup` must be a live component.
Engine::Component& ComponentOf(const PopupRef& popup) { return *popup.As<Engine::Component>(); }

bool IsInstanceOf(const PopupRef& popup, const Engine::Type& type) {
    return type.IsAssignableFrom(ComponentOf(popup).GetType());
}

}  // namespace

void VekPopupManager::Describe(Engine::TypeOf<VekPopupManager>& type) {
    type.Base<VekSceneSingletonBase>()
        .Field("RootPath", &VekPopupManager::rootPath)
        .Operation("RemoveAll", &VekPopupManager::RemoveAll)
        .Operation("RevertParent", &VekPopupManager::RevertParent);
}

PopupRef VekPopupManager::GetOrAdd(const PopupRef& popup, const ParentRef& under) {
    return GetOrAdd(popup->Key(), ComponentOf(popup).GetType(), {}, under);
}

PopupRef VekPopupManager::GetOrAdd(const Engine::Type& type, const SourceRef& source, const ParentRef& under) {
    return GetOrAdd({}, type, source, under);
}

PopupRef VekPopupManager::GetOrAdd(const std::string& key, const Engine::Type& type, const SourceRef& source,
                                   const ParentRef& under) {
    if (const PopupRef keyed = Find(key); keyed && CheckPopup(keyed, source, under)) return keyed;
    // A subclass of `type` fits too. A popup found here is returned as it is, with its source and
    // parent unchanged.
    for (const Entry& entry : Popups()) {
        if (IsInstanceOf(entry.popup, type) && CheckPopup(entry.popup, source, under)) return entry.popup;
    }

    // `Create` throws when it fails, and as this comes before the table is touched, no entry is
    // left behind.
    const PopupRef popup = Create(type);
    popup->SetKey(CreateNewKey());
    if (source) popup->Source()->SetValue(source);
    if (under) ComponentOf(popup).GetTransform().SetParent(under);
    // The entry has its own copy of the key. Changing the popup's key later would part the two,
    // since lookups compare the entry's.
    Popups().push_back({popup->Key(), popup});
    return popup;
}

bool VekPopupManager::CheckPopup(const PopupRef& popup, const SourceRef& source, const ParentRef& under) const {
    if (!source && !under) return true;
    // One match is enough: given both a source and a parent, a popup with that source fits even
    // under another parent.
    return (source && popup->Source()->Value() == source) ||
           (under && ComponentOf(popup).GetTransform().Parent() == under);
}

PopupRef VekPopupManager::Create(const Engine::Type& id) {
    for (const PopupRef& model : PopupTemplateModels()) {
        if (!IsInstanceOf(model, id)) continue;
        const auto copy = Engine::Instantiate(ComponentOf(model).GetSceneObject(), GetTransform());
        if (const PopupRef popup = copy ? copy->GetComponent<IVekPopup>() : nullptr) return popup;
        throw std::runtime_error(fmt::format("Couldn't find IVekPopup comp in pop-up with '{}' id", id.FullName()));
    }
    throw std::runtime_error(fmt::format("Couldn't find pop-up with '{}' id", id.FullName()));
}

const std::vector<PopupRef>& VekPopupManager::PopupTemplateModels() {
    if (popupTemplateModels) return *popupTemplateModels;
    // The list is set before it is filled, so a folder without popups is remembered as empty and
    // not loaded again.
    std::vector<PopupRef>& models = popupTemplateModels.emplace();
    for (const auto& loaded : Engine::Resources::LoadAll<Engine::Template>(RootPath())) {
        if (const PopupRef popup = loaded->Root().GetComponent<IVekPopup>()) models.push_back(popup);
    }
    return models;
}

std::string VekPopupManager::CreateNewKey() {
    // Not from the game's random numbers: seeding those must not fix the keys, nor drawing a key move them on.
    std::string key = Engine::Random::Guid();
    while (Find(key)) key = Engine::Random::Guid();
    return key;
}

std::vector<VekPopupManager::Entry>& VekPopupManager::Popups() {
    // One that was never active has no destruction hook with which to take itself out.
    std::erase_if(popups, [](const Entry& entry) { return !entry.popup; });
    return popups;
}

PopupRef VekPopupManager::Find(const std::string& key) {
    const std::vector<Entry>& table = Popups();
    const auto found = std::ranges::find(table, key, &Entry::key);
    return found == table.end() ? nullptr : found->popup;
}

void VekPopupManager::Remove(const PopupRef& popup) {
    if (popup && Find(popup->Key())) RemoveInternal(popup);
}

void VekPopupManager::Remove(const std::string& key) {
    if (const PopupRef popup = Find(key)) RemoveInternal(popup);
}

void VekPopupManager::Remove(const Engine::Type& type, const std::optional<SourceRef>& source) {
    // The matches are collected first, because `RemoveInternal` erases from the table that this
    // loop walks. A `source` that holds an empty reference selects popups whose source value is
    // empty, whereas no `source` at all selects by type alone.
    std::vector<PopupRef> chosen;
    for (const auto& [key, popup] : Popups()) {
        if (IsInstanceOf(popup, type) && (!source || popup->Source()->Value() == *source)) chosen.push_back(popup);
    }
    for (const PopupRef& popup : chosen) RemoveInternal(popup);
}

void VekPopupManager::RemoveAll() {
    for (const Entry& entry : Popups()) Engine::Destroy(ComponentOf(entry.popup).GetSceneObject());
    Popups().clear();
}

void VekPopupManager::RemoveInternal(const PopupRef& popup) {
    Engine::Destroy(ComponentOf(popup).GetSceneObject());
    std::erase_if(Popups(), [&popup](const Entry& entry) { return entry.key == popup->Key(); });
}

ParentRef VekPopupManager::Parent() {
    if (!parent) {
        parent = GetTransform().Parent();
        RememberParent();
    }
    return parent;
}

void VekPopupManager::SetParent(const ParentRef& value) {
    // `Parent` must run before `RememberParent`, as its first call reads the starting parent from
    // the transform. From P, setting A and then B leaves the history as P, A; reverting then goes
    // to A, to P and finally to the root.
    if (value && Parent() != value) RememberParent();
    MoveUnder(value);
}

void VekPopupManager::RevertParent() {
    if (parents.empty()) return MoveUnder({});
    // The move comes before the pop, because `MoveUnder` gets a reference to the very element that
    // is popped.
    MoveUnder(parents.back());
    parents.pop_back();
}

void VekPopupManager::RememberParent() {
    // `Parent` may have just recorded the same one, so a repeat of the last entry is left out.
    if (parents.empty() || parents.back() != parent) parents.push_back(parent);
}

void VekPopupManager::MoveUnder(const ParentRef& value) {
    GetTransform().SetParent(value);
    parent = value;
}

}  // namespace Vekora::UI
