/*
 * Keeps a per-run roster of the active environments, joined on activation and left on
 * deactivation, from which `Current` picks the one that counts.
 */
#include "engine/render/environment.h"

#include "engine/object/per_run.h"

namespace Engine {
namespace {

PerRun<Roster<Environment>> running;

}  // namespace

void Environment::Describe(TypeOf<Environment>& type) {
    type.Field("skyTop", &Environment::skyTop)
        .Field("skyHorizon", &Environment::skyHorizon)
        .Field("skyBelow", &Environment::skyBelow)
        .Field("skyAngle", &Environment::skyAngle)
        .Field("fogStart", &Environment::fogStart)
        .Field("fogEnd", &Environment::fogEnd)
        .Field("ambientSky", &Environment::ambientSky)
        .Field("ambientGround", &Environment::ambientGround)
        .Field("dimming", &Environment::dimming)
        .Field("dusk", &Environment::dusk);
}

Ref<Environment> Environment::Current() {
    Environment* latest = nullptr;
    // The walk doesn't stop early: each environment replaces the one before, so the last in the
    // roster wins, and an empty roster leaves null.
    running->ForEach([&latest](Environment& environment) { latest = &environment; });
    return latest;
}

void Environment::OnActivated() { running->Add(*this, amongRunning); }
void Environment::OnDeactivated() { running->Remove(amongRunning); }

}  // namespace Engine
