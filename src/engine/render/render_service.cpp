/*
 * Adds the rendering types to the module, the base `Renderer` among them; the application itself
 * is not used.
 */
#include "engine/render/render_service.h"

#include "engine/application/application.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace Engine {

void RegisterRender(Application&, Module& module) {
    module.Add<Mesh, Material, Camera, Light, Environment, Renderer, MeshFilter, MeshRenderer, SkinnedMeshRenderer>();
}

}  // namespace Engine
