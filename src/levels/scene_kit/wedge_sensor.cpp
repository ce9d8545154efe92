/*
 * Looks for colliders around the object at a set frequency and reports those that lie within an
 * angle ahead and are not hidden. A sphere query gathers candidates into a fixed array, a sight
 * test narrows them down, and the survivors stay listed until the next scan for filtering and
 * editor drawing. The scan interval and the wedge mesh are derived from the settings, so they have
 * to be rebuilt on creation and after every edit.
 */
#include "levels/scene_kit/wedge_sensor.h"

#include <cmath>
#include <numeric>

#include "engine/physics/physics.h"
#include "engine/render/debug_draw.h"
#include "engine/render/mesh_renderer.h"

namespace Vekora::Level {

using Engine::Ref, Engine::SceneObject, Engine::Vector3, Engine::WorldUp;

void WedgeSensor::Describe(Engine::TypeOf<WedgeSensor>& type) {
    type.Field("scanLayers", &WedgeSensor::scanLayers)
        .Field("occlusionLayers", &WedgeSensor::occlusionLayers)
        .Field("scanFrequency", &WedgeSensor::scanFrequency)
        .Field("distance", &WedgeSensor::distance)
        .Field("angle", &WedgeSensor::angle)
        .Field("height", &WedgeSensor::height);
}

// Stops as soon as the buffer is full and skips entries destroyed since the scan. Slots from the
// returned count onwards keep their old contents, so callers must not read them as results.
int WedgeSensor::Filter(std::span<Ref<SceneObject>> buffer, std::string_view layerName) const {
    const int layer = Engine::Layers::Find(layerName);
    int copied = 0;
    for (const Ref<SceneObject>& object : objects) {
        if (copied == std::ssize(buffer)) break;
        if (object && object->Layer() == layer) buffer[copied++] = object;
    }
    return copied;
}

void WedgeSensor::OnCreated() {
    // A scan adds at most one entry per collider, so this capacity suffices and the references
    // given to handlers are not moved by growth in mid-scan.
    objects.reserve(MaxColliders);
    Rebuild();
}

void WedgeSensor::Rebuild() {
    // A frequency of 10 gives an interval of 0.1 seconds. Zero or less gives an infinite interval,
    // which the check in `OnFrame` never reaches, so scanning is off.
    scanInterval = scanFrequency > 0 ? 1 / scanFrequency : Engine::Infinity;
    // Each rebuild makes a new mesh, so the previous one has to go first or meshes would pile up
    // with every edit.
    Engine::Destroy(mesh);
    mesh = CreateWedgeMesh();
    Engine::DestroyWith(*this, mesh);
    if (const auto filter = GetComponent<Engine::MeshFilter>()) filter->SetMesh(mesh);
}

void WedgeSensor::OnFrame() {
    sinceScanWasDue += Engine::Time::Delta();
    if (sinceScanWasDue < scanInterval) return;
    // The rest counts towards the next scan, or the frame rate would lower the frequency.
    sinceScanWasDue = std::fmod(sinceScanWasDue, scanInterval);
    Scan();
}

void WedgeSensor::Scan() {
    count = Engine::Physics::OverlapSphere(GetTransform().Position(), distance, colliders, scanLayers);
    objects.clear();
    for (const Ref<Engine::Collider>& collider : std::span(colliders).first(count)) {
        // A handler may have destroyed it.
        if (!collider || !IsInSight(collider->GetSceneObject())) continue;
        // The entry is stored before the event is raised, so a handler that reads `Objects` finds
        // its own object there but not yet the later ones.
        objectDetected.Raise(objects.emplace_back(collider->GetSceneObject()));
    }
}

bool WedgeSensor::IsInSight(const SceneObject& target) const {
    const Vector3 from = GetTransform().Position(), to = target.GetTransform().Position();
    // Height counts towards the distance but is dropped for the angle. With forward along z and
    // the default settings, an offset of (5, 3, 5) is about 7.7 away and in range, yet at 45
    // degrees it falls outside the 30.
    const Vector3 way = to - from, lift = WorldUp * (height / 2);
    return length(way) <= distance && Engine::AngleBetween(GetTransform().Forward(), {way.x, 0, way.z}) <= angle &&
           !Engine::Physics::CastLine(from + lift, to + lift, occlusionLayers);
}

Ref<Engine::Mesh> WedgeSensor::CreateWedgeMesh() const {
    constexpr int segments = 10;
    // Runs from one edge to the other: with an angle of 30, step 0 is at -30 degrees, step 5 at 0
    // and step 10 at 30.
    const auto rim = [this](int step) {
        const float degrees = -angle + 2 * angle * static_cast<float>(step) / segments;
        return Engine::AngleAxis(degrees, WorldUp) * Engine::WorldForward * distance;
    };
    const Vector3 up = WorldUp * height, center(0), left = rim(0), right = rim(segments);

    // Triangles share no vertices, so the recalculated normals stay flat per face instead of being
    // smoothed across the edges.
    std::vector<Vector3> vertices;
    const auto addTriangle = [&](Vector3 a, Vector3 b, Vector3 c) { vertices.insert(vertices.end(), {a, b, c}); };
    const auto addQuad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
        addTriangle(a, b, c);
        addTriangle(c, d, a);
    };
    addQuad(center, left, left + up, center + up);
    // The corners run the other way round than on the left wall, so that the two walls face
    // opposite ways. The floor and the top below are mirrored likewise.
    addQuad(center, center + up, right + up, right);
    for (int step = 0; step < segments; ++step) {
        const Vector3 start = rim(step), end = rim(step + 1);
        addQuad(start, end, end + up, start + up);
        addTriangle(center + up, start + up, end + up);
        addTriangle(center, end, start);
    }

    // Sized before the vertices are moved away. Two walls and ten segments make 44 triangles, so
    // the indexes run from 0 to 131.
    std::vector<int> indexes(vertices.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    const auto wedge = Engine::CreateAsset<Engine::Mesh>("Wedge");
    wedge->SetVertices(std::move(vertices));
    wedge->SetTriangles(std::move(indexes));
    wedge->RecalculateNormals();
    return wedge;
}

void WedgeSensor::OnEditorDraw() {
    namespace Draw = Engine::DebugDraw;
    constexpr float markRadius = 0.2f;
    const Engine::Transform& transform = GetTransform();

    Draw::SetColor({1, 1, 1});
    Draw::WireSphere(transform.Position(), distance);
    for (const Ref<Engine::Collider>& collider : std::span(colliders).first(count)) {
        if (collider) Draw::Sphere(collider->GetTransform().Position(), markRadius);
    }
    Draw::SetColor({0, 1, 0});
    for (const Ref<SceneObject>& object : objects) {
        if (object) Draw::Sphere(object->GetTransform().Position(), markRadius);
    }
    if (!mesh) return;
    Draw::SetColor({1, 0, 0});
    Draw::SolidMesh(mesh, transform.Position(), transform.Rotation(), transform.WorldScale());
}

}  // namespace Vekora::Level
