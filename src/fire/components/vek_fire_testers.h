#pragma once

#include "fire/components/vek_fire_creator.h"

/// For trying a fire out in a running scene. Both do nothing while there is no fire component.
namespace Vekora::FireSystem {

/// With the left control key held, a left click lights the spot under the mouse and a right click cools it.
class VekFireCreatorTester : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<VekFireCreatorTester>& type);

    /// Unless one is set, the fire component of the same object.
    virtual Engine::Ref<VekFireCreator> Target() const { return target ? target : GetComponent<VekFireCreator>(); }
    virtual void SetTarget(const Engine::Ref<VekFireCreator>& value) { target = value; }

    /// The tester's own switch, which is off at first. It hides that of `Behaviour`.
    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool value) { isEnabled = value; }

protected:
    void OnFrame() override;

private:
    bool isEnabled = false;
    Engine::Ref<VekFireCreator> target;
};

/// Logs the damage at its own position, in every frame in which there is some.
class VekFireDamageTester : public Engine::Behaviour {
public:
    /// Unless one is set, the first in the scene.
    Engine::Ref<VekFireCreator> FireCreator();
    void SetFireCreator(const Engine::Ref<VekFireCreator>& value) { fireCreator = value; }

protected:
    void OnFrame() override;

private:
    Engine::Ref<VekFireCreator> fireCreator;
};

}  // namespace Vekora::FireSystem
