#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/singletons/vek_singleton_base.h"
#include "ui/popups/vek_popup.h"

namespace Vekora::UI {

/// Makes popups from the templates under `RootPath`, and holds them until they are removed.
class IVekPopupManager : public virtual IO::IVekRootPath {
public:
    using PopupRef = Engine::Ref<IVekPopup>;
    using SourceRef = Engine::Ref<Engine::Object>;
    using ParentRef = Engine::Ref<Engine::Transform>;

    /// That of the manager's own transform, which moves with its popups.
    virtual ParentRef Parent() = 0;
    virtual void SetParent(const ParentRef& value) = 0;

    /// The oldest popup of the type that belongs to `source` or lies under `parent` (any, when neither is given), or
    /// else a new one. A type without a template is an error. A `popup` that the manager holds is tried first.
    virtual PopupRef GetOrAdd(const PopupRef& popup, const ParentRef& parent) = 0;
    virtual PopupRef GetOrAdd(const Engine::Type& type, const SourceRef& source, const ParentRef& parent) = 0;
    PopupRef GetOrAdd(const PopupRef& popup) { return GetOrAdd(popup, {}); }
    template <class T>
    Engine::Ref<T> GetOrAdd(const SourceRef& source = {}, const ParentRef& parent = {}) {
        return GetOrAdd(Engine::TypeFor<T>(), source, parent).template As<T>();
    }
    template <class T>
    Engine::Ref<T> GetOrAdd(const ParentRef& parent) {
        return GetOrAdd<T>({}, parent);
    }

    /// Each of these destroys the scene objects of the popups that it finds in the table, and ignores any other.
    virtual void Remove(const PopupRef& popup) = 0;
    virtual void Remove(const std::string& key) = 0;
    /// Those of the type; with a `source`, only the ones that belong to it.
    virtual void Remove(const Engine::Type& type, const std::optional<SourceRef>& source) = 0;
    template <class T>
    void Remove() {
        Remove(Engine::TypeFor<T>(), std::nullopt);
    }
    template <class T>
    void Remove(const SourceRef& source) {
        Remove(Engine::TypeFor<T>(), source);
    }
    virtual void RemoveAll() = 0;

    /// Steps back to the parent before the present one, and with none left to the scene's root.
    virtual void RevertParent() = 0;
};

/// The popups of one scene. New ones are its children, so its place is on a canvas.
class VekPopupManager : public VekSceneSingletonBase<IVekPopupManager, VekPopupManager>,
                        public virtual IVekPopupManager {
public:
    static void Describe(Engine::TypeOf<VekPopupManager>& type);

    /// A resource folder. It is read once, when the first popup is made.
    std::string RootPath() const override { return rootPath; }
    void SetRootPath(std::string value) override { rootPath = std::move(value); }
    ParentRef Parent() override;
    void SetParent(const ParentRef& value) override;

    using IVekPopupManager::GetOrAdd;
    PopupRef GetOrAdd(const PopupRef& popup, const ParentRef& under) override;
    PopupRef GetOrAdd(const Engine::Type& type, const SourceRef& source, const ParentRef& under) override;

    using IVekPopupManager::Remove;
    void Remove(const PopupRef& popup) override;
    void Remove(const std::string& key) override;
    void Remove(const Engine::Type& type, const std::optional<SourceRef>& source) override;
    void RemoveAll() override;

    void RevertParent() override;

protected:
    struct Entry {
        std::string key;
        PopupRef popup;
    };

    /// In the order they were made.
    virtual std::vector<Entry>& Popups();
    virtual const std::vector<PopupRef>& PopupTemplateModels();

    virtual bool CheckPopup(const PopupRef& popup, const SourceRef& source, const ParentRef& under) const;
    /// A copy of the first template whose popup is of that type or a subclass. It is not in the table yet.
    virtual PopupRef Create(const Engine::Type& id);
    template <class T>
    PopupRef Create() {
        return Create(Engine::TypeFor<T>());
    }
    virtual PopupRef GetOrAdd(const std::string& key, const Engine::Type& type, const SourceRef& source,
                              const ParentRef& under);
    virtual std::string CreateNewKey();
    virtual void RemoveInternal(const PopupRef& popup);

private:
    PopupRef Find(const std::string& key);
    void RememberParent();
    void MoveUnder(const ParentRef& value);

    std::vector<Entry> popups;
    std::vector<ParentRef> parents;  ///< The earlier ones, the latest last.
    std::optional<std::vector<PopupRef>> popupTemplateModels;
    ParentRef parent;
    std::string rootPath = "Prefabs/Presentation/View/Popup";
};

}  // namespace Vekora::UI
