#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/interfaces.h"
#include "engine/world/behaviour.h"

namespace Vekora::UI {

class IVekPopupManager;

/// The thing in the world that a popup belongs to: a scene object or a component.
class IVekPopupSource {
public:
    virtual ~IVekPopupSource() = default;
    virtual Engine::Ref<Engine::Object> Value() const = 0;
    virtual void SetValue(const Engine::Ref<Engine::Object>& value) = 0;
    /// Empty when the value has no place in the world.
    virtual Engine::Ref<Engine::Transform> ValueTransform() const = 0;

    /// Sets `value` either way, and returns whether that is a live object.
    template <class T>
    bool TryGetValue(Engine::Ref<T>& value) const {
        return bool(value = GetValueAs<T>());
    }
    template <class T>
    Engine::Ref<T> GetValueAs() const {
        return Value().As<T>();
    }
};

class VekPopupSource : public virtual IVekPopupSource {
public:
    explicit VekPopupSource(const Engine::Ref<Engine::Object>& value = {}) : object(value) {}

    Engine::Ref<Engine::Object> Value() const final { return object; }
    void SetValue(const Engine::Ref<Engine::Object>& value) final { object = value; }
    Engine::Ref<Engine::Transform> ValueTransform() const override;

private:
    Engine::Ref<Engine::Object> object;
};

/// A small panel that belongs to something in the world. Only components implement it.
class IVekPopup : public virtual IVekVisibility {
public:
    /// Never null.
    virtual std::shared_ptr<IVekPopupSource> Source() const = 0;
    virtual void SetSource(std::shared_ptr<IVekPopupSource> value) = 0;
    /// Its key in the manager's table; empty for a popup that the manager did not make.
    virtual const std::string& Key() const = 0;
    virtual void SetKey(std::string value) = 0;
};

/// The base of popup components. How showing and hiding look is up to the subclass.
class VekPopupBase : public Engine::Behaviour, public virtual IVekPopup {
public:
    static void Describe(Engine::TypeOf<VekPopupBase>& type);

    bool IsVisible() const override { return isVisible; }
    void SetIsVisible(bool value) override { isVisible = value; }
    std::shared_ptr<IVekPopupSource> Source() const override { return source; }
    void SetSource(std::shared_ptr<IVekPopupSource> value) override;
    const std::string& Key() const override { return key; }
    void SetKey(std::string value) override { key = std::move(value); }

    /// Has the manager remove it, which destroys it if the manager made it.
    void Hide() override;
    /// Makes sure that the manager holds a popup of its type. That is another one if this one was placed by hand.
    void Show() override;

protected:
    VekPopupBase() = default;

    void OnDestructed() override { Hide(); }
    /// May be empty: a popup that is being destroyed creates none.
    Engine::Ref<IVekPopupManager> Manager();

private:
    bool isVisible = false;
    std::shared_ptr<IVekPopupSource> source = std::make_shared<VekPopupSource>();
    std::string key;
    Engine::Ref<IVekPopupManager> manager;
};

}  // namespace Vekora::UI
