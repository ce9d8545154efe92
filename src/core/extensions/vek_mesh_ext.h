#pragma once

#include "engine/render/mesh.h"

/// Outermost vertices, in the mesh's own space.
namespace Vekora::Extensions::VekMeshExt {

/// The first of those with the greatest y, or x. Without vertices that coordinate is minus infinity.
Engine::Vector3 GetTopVertex(const Engine::Mesh& mesh);
Engine::Vector3 GetRightVertex(const Engine::Mesh& mesh);

/// The mirror images of those two, which are vertices only of a mesh that is symmetric about its origin.
Engine::Vector3 GetBottomVertex(const Engine::Mesh& mesh);
Engine::Vector3 GetLeftVertex(const Engine::Mesh& mesh);

}  // namespace Vekora::Extensions::VekMeshExt
