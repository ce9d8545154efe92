/*
 * Draws a frame's meshes, effects and sky. `Draw` sorts them into `items`, uploads the effects'
 * indexes in that order, and then draws the items before the first blended one, the sky, and the
 * rest. Meshes go out as chunks in view, joined where they are neighbours; effects as runs of a
 * like look. `Use` remembers the current program, so that what holds for the whole frame is sent
 * just when the program changes. GL state is set by each kind of drawing for itself, since the
 * kind before may have left it otherwise.
 */
#include "engine/render/gl/scene_pass.h"

#include <limits>
#include <string_view>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/time/time.h"

namespace Engine::Gl {
namespace {

Vector4 Rgba(Color color) { return {color.r, color.g, color.b, color.a}; }

// White whose alpha falls from full at a tenth of the radius to nothing at the rim. Pixels 0 to 63
// map to -1 to 1, so the corners lie beyond radius 1 and are fully transparent.
Bitmap SoftDot() {
    constexpr int size = 64;
    Bitmap dot(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float radius = length(Vector2(x, y) / (size - 1.0f) * 2.0f - 1.0f);
            dot.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(255 * (1 - glm::smoothstep(0.1f, 1.0f, radius)))};
        }
    }
    return dot;
}

// Null for a slot past the end of the materials as well as for an empty one; callers then fall
// back on the entry's tint.
const Material* MaterialOf(const DrawList::MeshEntry& entry, std::size_t subMesh) {
    return subMesh < entry.materials.size() ? entry.materials[subMesh].Get() : nullptr;
}

bool IsBlended(const DrawList::MeshEntry& entry, const Material* material) {
    return material ? material->IsTransparent() : entry.tint.a < 1;
}

// Blended things do not write depth, or a near one could hide what is drawn after it. They are
// still tested against the depth of solid ones.
void SetBlended(bool isBlended) {
    (isBlended ? glEnable : glDisable)(GL_BLEND);
    glDepthMask(!isBlended);
}

/// Takes the program to a part's own space.
void Place(const Program& program, Matrix4 toWorld, Vector3 camera) {
    // The cross products keep normals perpendicular under uneven scaling: with x doubled they give
    // the columns (1,0,0), (0,2,0) and (0,0,2), so a normal's x is halved against the rest. Their
    // length is left to the vertex shader. There is no division, so a part scaled flat causes no
    // trouble. A mirrored part turns these products inward and reverses its triangles' winding, so
    // both are turned back.
    const Vector3 x = toWorld[0], y = toWorld[1], z = toWorld[2];
    const bool isMirrored = dot(cross(x, y), z) < 0;
    toWorld[3] -= Vector4(camera, 0);
    program.Set(Uniform::ToWorld, toWorld);
    program.Set(Uniform::NormalToWorld, glm::mat3(cross(y, z), cross(z, x), cross(x, y)) * (isMirrored ? -1.0f : 1.0f));
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
}

void SetLights(const Program& program, std::span<const PointLight> lights, Vector3 camera) {
    std::array<Vector4, LightsPerMesh> places, colors;
    for (std::size_t i = 0; i < lights.size(); ++i) {
        // A light of range 10 carries 0.01, so at distance 10 the shader's reach is 1 - 100 * 0.01
        // = 0, with no division for each fragment.
        places[i] = {lights[i].position - camera, 1 / (lights[i].range * lights[i].range)};
        colors[i] = Rgba(lights[i].color) * lights[i].intensity;
    }
    program.Set(Uniform::LightPlaces, places);
    program.Set(Uniform::LightColors, colors);
}

/// A software driver works on vertices in our thread and fills pixels in others, which begin only at a flush; flushing
/// now and then lets both go on at once. A graphics processor would only be slowed by it.
std::size_t FlushInterval() {
    // Needs a current context, and so does constructing the pass.
    const auto* driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool isSoftware = driver && std::string_view(driver).starts_with("llvmpipe");
    return isSoftware ? 3 * 8000 : std::numeric_limits<std::size_t>::max();
}

/// The share of the picture, from its bottom, in which the sky has just the horizon's colour.
float PlainShareOfSky(const View& view, const Lighting& lighting) {
    if (lighting.skyBelow != lighting.skyHorizon) return 0;
    if (lighting.skyTop == lighting.skyHorizon) return 1;
    // With the camera on its side or upside down, the sky is not plain from the bottom up, so the
    // strip has to cover the whole screen.
    if (!(view.up.y > 0)) return 0;
    // The height, from -1 to 1, below which no view ray points above the horizon. The roll term
    // takes the side of the screen where the horizon is lowest. A level camera gives 0 and so a
    // share of 0.5; one tilted far enough up gives less than -1, which is clamped to a share of 0.
    const float horizon = -(view.forward.y + std::abs(view.right.y) * view.spread.x) / (view.up.y * view.spread.y);
    return Clamp01(horizon * 0.5f + 0.5f);
}

}  // namespace

ScenePass::ScenePass(Programs& programs, TextureUploads& textures)
    : programs(programs), textures(textures), flushInterval(FlushInterval()) {
    softDot.Upload(SoftDot());
    // A bound sampler overrides the texture's own settings, which clamp and use no mipmaps. Its
    // wrapping is left at GL's default, which repeats.
    glSamplerParameteri(repeating, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    effects.Declare(PositionAttribute, 3, GL_FLOAT, sizeof(EffectVertex), offsetof(EffectVertex, position));
    effects.Declare(UvAttribute, 2, GL_FLOAT, sizeof(EffectVertex), offsetof(EffectVertex, uv));
    effects.Declare(ColorAttribute, 4, GL_FLOAT, sizeof(EffectVertex), offsetof(EffectVertex, color));
}

void ScenePass::Draw(const DrawList& list, const View& view, const Lighting& lighting) {
    const Frame frame{list, view, lighting, view.Projection()};
    meshes.Sweep();
    // The order settles both the index buffer made next and the split at the first blended item,
    // so sorting comes first.
    Sort(frame);
    UploadEffects(list);
    // Other passes may have changed the program since the last frame, and the uniforms for the
    // whole frame are new. Forgetting the program makes `Use` send them again.
    inUse = nullptr;
    unflushed = 0;

    // Clearing depth obeys the depth mask, which blended drawing and the sky leave off.
    glDepthMask(GL_TRUE);
    glClearColor(lighting.skyHorizon.r, lighting.skyHorizon.g, lighting.skyHorizon.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // The sky lies at the far plane, at the very depth that was cleared to, so an equal depth has
    // to pass.
    glDepthFunc(GL_LEQUAL);
    // What is blended needs the sky behind it, however early its queue puts it.
    const auto firstBlended = std::ranges::find_if(items, [&list](const Item& item) {
        return item.isEffect || IsBlended(list.meshes[item.entry], MaterialOf(list.meshes[item.entry], item.subMesh));
    });
    DrawItems(frame, {items.begin(), firstBlended});
    DrawSky(frame);
    DrawItems(frame, {firstBlended, items.end()});
    // Leaves nothing switched on that would disturb flat drawing afterwards. Without the sampler,
    // unit 0 follows each texture's own settings again.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindSampler(0, 0);
}

// Fills `items` and sorts by queue, then distance; the remaining fields settle ties, so equal
// distances come out in the same order each time.
void ScenePass::Sort(const Frame& frame) {
    items.clear();
    const auto add = [&](int queue, Vector3 center, Vector3 nearest, std::size_t entry, std::size_t subMesh,
                         bool isEffect) {
        // Sorted queues go by the depth of the centre, negated: 20 becomes -20 and comes before
        // -5, so the far one is drawn first. Other queues go by the squared distance to the
        // nearest point of the bounds, which is 0 with the camera inside, so that near things hide
        // far ones early.
        const float distance = queue >= RenderQueues::FirstSorted ? -frame.view.DepthOf(center)
                                                                  : SquaredLength(nearest - frame.view.position);
        // NaN is neither less nor greater than anything and would break the sort, so such an item
        // is left out.
        if (!std::isnan(distance)) items.push_back({queue, distance, entry, subMesh, isEffect});
    };
    for (std::size_t i = 0; i < frame.list.meshes.size(); ++i) {
        const DrawList::MeshEntry& entry = frame.list.meshes[i];
        const Vector3 nearest = clamp(frame.view.position, entry.bounds.min, entry.bounds.max);
        for (std::size_t subMesh = 0; subMesh < entry.mesh->SubMeshCount(); ++subMesh) {
            if (entry.mesh->SubMesh(subMesh).empty()) continue;
            const Material* material = MaterialOf(entry, subMesh);
            const int plainQueue = IsBlended(entry, nullptr) ? RenderQueues::Transparent : RenderQueues::Opaque;
            add(material ? material->RenderQueue() : plainQueue, entry.bounds.Center(), nearest, i, subMesh, false);
        }
    }
    for (std::size_t i = 0; i < frame.list.effects.size(); ++i) {
        const DrawList::EffectEntry& effect = frame.list.effects[i];
        if (effect.indexCount > 0) add(effect.look.renderQueue, effect.center, effect.center, i, 0, true);
    }
    std::ranges::sort(items);
}

// Copies the indexes in drawing order, so that effects drawn one after another lie side by side in
// the buffer. `DrawEffects` then walks through it with `nextEffectIndex`, which has to start at 0
// each frame.
void ScenePass::UploadEffects(const DrawList& list) {
    effectIndexes.clear();
    nextEffectIndex = 0;
    for (const Item& item : items) {
        if (!item.isEffect) continue;
        const DrawList::EffectEntry& effect = list.effects[item.entry];
        const auto own = std::span(list.effectIndexes).subspan(effect.firstIndex, effect.indexCount);
        effectIndexes.insert(effectIndexes.end(), own.begin(), own.end());
    }
    if (!effectIndexes.empty()) effects.Upload(list.effectVertices, effectIndexes, GL_STREAM_DRAW);
}

// Joins neighbouring effects of the same texture and blend into one draw. Effects of 6 and 12
// indexes with a like look become one of 18. A mesh between them ends the run, so the order from
// far to near is kept.
void ScenePass::DrawItems(const Frame& frame, std::span<const Item> run) {
    const auto lookOf = [&](std::size_t i) -> const EffectLook& { return frame.list.effects[run[i].entry].look; };
    std::size_t waiting = 0;  // Indexes of effects that are drawn together with the next one.
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (!run[i].isEffect) {
            DrawSubMesh(frame, frame.list.meshes[run[i].entry], run[i].subMesh);
            continue;
        }
        waiting += frame.list.effects[run[i].entry].indexCount;
        const bool goesOn = i + 1 < run.size() && run[i + 1].isEffect && lookOf(i + 1).texture == lookOf(i).texture &&
                            lookOf(i + 1).blend == lookOf(i).blend;
        if (!goesOn) DrawEffects(frame, lookOf(i), std::exchange(waiting, 0));
    }
}

void ScenePass::DrawSubMesh(const Frame& frame, const DrawList::MeshEntry& entry, std::size_t subMesh) {
    const MeshCopy& copy = meshes.Of(*entry.mesh);
    const Program& program = UseSurface(frame, entry, MaterialOf(entry, subMesh));
    copy.geometry.Bind();

    const Matrix4* placed = nullptr;
    std::size_t first = 0, count = 0;  // Neighbours that are all in view are drawn as one.
    for (const MeshCopy::Chunk& chunk : copy.subMeshes[subMesh]) {
        // A bone of -1 becomes the largest `std::size_t`, fails the comparison and so takes the
        // entry's own matrix.
        const auto bone = static_cast<std::size_t>(chunk.bone);
        const Matrix4& toWorld = bone < entry.boneCount ? frame.list.bones[entry.firstBone + bone] : entry.localToWorld;
        if (!frame.view.Sees(chunk.bounds.Transformed(toWorld))) continue;
        // The waiting range ends at a new matrix, at a gap left by a chunk out of view, or when it
        // would reach the flush interval. Of three chunks of 288 indexes with the middle one
        // hidden, the first and the third are drawn separately.
        if (placed != &toWorld || first + count != chunk.firstIndex || unflushed + count >= flushInterval) {
            // What waits belongs to the matrix set before, so it has to be drawn before `Place`
            // changes that. At the first chunk the range is still empty.
            DrawTriangles(std::exchange(first, chunk.firstIndex), std::exchange(count, 0));
            if (std::exchange(placed, &toWorld) != &toWorld) Place(program, toWorld, frame.view.position);
        }
        count += chunk.indexCount;
    }
    DrawTriangles(first, count);
}

void ScenePass::DrawTriangles(std::size_t firstIndex, std::size_t indexCount) {
    Geometry::Draw(firstIndex, indexCount);
    unflushed += indexCount;
    if (unflushed < flushInterval) return;
    glFlush();
    unflushed = 0;
}

const Program& ScenePass::UseSurface(const Frame& frame, const DrawList::MeshEntry& entry, const Material* material) {
    const Shading shading = material ? material->GetShading() : Shading::Lit;
    const bool isLit = shading != Shading::Unlit, isBlended = IsBlended(entry, material);
    const Texture* mainTexture = material ? material->GetTexture("_MainTex").Get() : nullptr;
    const Texture* bumpMap = material && isLit ? material->GetTexture("_BumpMap").Get() : nullptr;
    // Without a material the shading is `Lit`, so a burn above 0 also means that there is a
    // material, which the lines below rely on.
    const float burn = shading == Shading::Burn ? material->GetFloat("_BurnAmount") : 0;
    std::array<PointLight, LightsPerMesh> lights;
    const std::size_t lightCount = isLit ? ChooseLights(frame.list.lights, entry.bounds, lights) : 0;

    // Features without effect here are left out, which spares their work and may keep the lighting
    // in the vertex shader.
    const Program& program = Use(frame, (mainTexture ? Textured : Surface) | (bumpMap ? Bumped : Surface) |
                                            (lightCount > 0 ? PointLit : Surface) | (burn > 0 ? Burning : Surface));
    const Lighting& lighting = frame.lighting;
    program.Set(Uniform::Tint, Rgba(material ? material->MainColor() : entry.tint));
    program.Set(Uniform::Coverage, isBlended ? 0.0f : 1.0f);
    // Unlit surfaces use the same shader: a mean of 1 with no swing and no sun makes the daylight
    // exactly 1.
    program.Set(Uniform::AmbientMean, isLit ? (lighting.ambientSky + lighting.ambientGround) * 0.5f : Vector3(1));
    program.Set(Uniform::AmbientSwing, isLit ? (lighting.ambientSky - lighting.ambientGround) * 0.5f : Vector3(0));
    program.Set(Uniform::SunColor, isLit ? lighting.sunColor : Vector3(0));
    if (lightCount > 0) SetLights(program, std::span(lights).first(lightCount), frame.view.position);
    if (burn > 0) {
        // Each material has a pattern of its own, or a wall of like panels would char like wallpaper.
        program.Set(Uniform::Burn, Vector3(burn, std::fmod(Time::Now(), 100 * Pi), material->Id() % 97));
    }
    if (mainTexture || bumpMap) {
        program.Set(Uniform::UvScales,
                    Vector4(material->GetTextureScale("_MainTex"), material->GetTextureScale("_BumpMap")));
        // Unit 0 comes last so that it stays active: effects and texture uploads bind to the
        // active unit without choosing one.
        for (const auto& [unit, texture] : {std::pair(1, bumpMap), {0, mainTexture}}) {
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindSampler(unit, repeating);
            if (texture) textures.Of(*texture).BindWithMipmaps();
        }
    }
    SetBlended(isBlended);
    glEnable(GL_CULL_FACE);
    return program;
}

// Draws the next `indexCount` indexes of the sorted buffer, so calls have to follow the order of
// `items`. The vertices are in world space and just need moving to the camera. The soft dot serves
// where a look has no texture.
void ScenePass::DrawEffects(const Frame& frame, const EffectLook& look, std::size_t indexCount) {
    const Program& program = Use(frame, Effect);
    program.Set(Uniform::ToWorld, translate(Matrix4(1), -frame.view.position));
    program.Set(Uniform::Coverage, look.blend == Blend::Alpha ? 1.0f : 0.0f);
    (look.texture ? textures.Of(*look.texture) : softDot).Bind();
    glBindSampler(0, 0);
    SetBlended(true);
    glDisable(GL_CULL_FACE);
    effects.Bind();
    Geometry::Draw(nextEffectIndex, indexCount);
    nextEffectIndex += indexCount;
}

void ScenePass::DrawSky(const Frame& frame) {
    const View& view = frame.view;
    const float plainShare = PlainShareOfSky(view, frame.lighting);
    // The clear has already given the whole picture the horizon's colour.
    if (plainShare == 1) return;
    const Program& program = Use(frame, Sky);
    // A share of 0.5 gives 0, the middle of the screen; a share of 0 gives -1, its bottom.
    program.Set(Uniform::SkyBottom, plainShare * 2 - 1);
    program.Set(Uniform::ToWorld, glm::mat3(view.right * view.spread.x, view.up * view.spread.y, view.forward));
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // The shader makes the four corners from `gl_VertexID`, so no vertex data is bound.
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// Uniforms stay with their program, so those of the frame are sent on a switch and hold until the
// next one. Values that differ between meshes or effects are up to the caller.
const Program& ScenePass::Use(const Frame& frame, unsigned variant) {
    const Program& program = programs.Get(variant);
    if (std::exchange(inUse, &program) == &program) return program;
    const Lighting& lighting = frame.lighting;
    program.Use();
    program.Set(Uniform::ToClip, frame.toClip);
    program.Set(Uniform::Fog, lighting.fog);
    program.Set(Uniform::SkyTop, lighting.skyTop);
    program.Set(Uniform::SkyHorizon, lighting.skyHorizon);
    program.Set(Uniform::SkyBelow, lighting.skyBelow);
    program.Set(Uniform::SkyScale, lighting.skyScale);
    program.Set(Uniform::SunDirection, lighting.toSun);
    return program;
}

}  // namespace Engine::Gl
