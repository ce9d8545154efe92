/*
 * Turns a mesh part into polygons that carry texture coordinates and a height for blending
 * colours. Listed triangles are copied as they are wound, while `Solid` builds the other shapes at
 * full size and then narrows them towards the top. Its builders need not mind the winding, because
 * `Add` settles it for each face. They may also produce collapsed faces, because `FacesOf` merges
 * repeated corners and drops what has no area at the end.
 */
#include "engine/render/part_faces.h"

#include <fmt/format.h>

namespace Engine::Detail {
namespace {

/// Collects the faces of a convex solid that fills a box around the origin.
class Solid {
public:
    // The minimum keeps later divisions by `size` finite for a part that is flat along an axis.
    explicit Solid(Vector3 size) : size(glm::max(abs(size), Vector3(1e-4f))), half(this->size * 0.5f) {}

    // Makes 6 sides, 12 edge strips and 8 corner triangles whatever the bevel. At a bevel of 0 the
    // strips and triangles collapse, and `FacesOf` removes them.
    void AddBox(float bevel) {
        // No more than the smallest half extent, or opposite edges of a side would cross.
        const float cut = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));
        // The point of the corner with these signs that lies on the side across `axis`.
        const auto onSide = [&](int axis, Vector3 signs) {
            // With `half` (1, 2, 3) and a cut of 0.5, the point on the x side is (1, 1.5, 2.5)
            // before the signs.
            Vector3 point = half - cut;
            point[axis] = half[axis];
            return point * signs;
        };
        for (int a = 0; a < 3; ++a) {
            const int b = (a + 1) % 3, c = (a + 2) % 3;
            const auto signs = [&](float alongA, float alongB, float alongC) {
                Vector3 all;
                all[a] = alongA, all[b] = alongB, all[c] = alongC;
                return all;
            };
            for (const float s : {-1.0f, 1.0f}) {
                AddPlane({onSide(a, signs(s, -1, -1)), onSide(a, signs(s, 1, -1)), onSide(a, signs(s, 1, 1)),
                          onSide(a, signs(s, -1, 1))});
                for (const float t : {-1.0f, 1.0f}) {
                    AddPlane({onSide(a, signs(s, t, -1)), onSide(b, signs(s, t, -1)), onSide(b, signs(s, t, 1)),
                              onSide(a, signs(s, t, 1))});
                }
            }
        }
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            AddPlane({onSide(0, signs), onSide(1, signs), onSide(2, signs)});
        }
    }

    /// The far edge is raised.
    void AddWedge() { AddTriangularPrism({-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {2, 0, 0}); }
    /// The ridge runs along z.
    void AddPrism() { AddTriangularPrism({-1, -1, -1}, {1, -1, -1}, {0, 1, -1}, {0, 0, 2}); }

    // The caps are marked as not curved, which keeps the rim sharp under smooth shading.
    void AddCylinder(int sides) {
        AddTurned(sides, {{1, -half.y}, {1, half.y}});
        for (const float y : {-half.y, half.y}) {
            std::vector<Vector3> rim;
            for (int side = 0; side < sides; ++side) rim.push_back(OnRing({1, y}, side, sides));
            AddPlane(rim, false);
        }
    }

    /// Two half spheres that are `capHeight` high, with a tube between them if there is room.
    void AddCapsule(int sides, float capHeight) {
        // Makes a step up the cap about as wide an angle as a side: 16 sides give 4 steps of 22.5
        // degrees.
        const int steps = std::max(1, (sides + 2) / 4);
        // A cap higher than half the solid is squashed to fit, and the tube is then 0.
        const float tube = std::max(half.y - capHeight, 0.0f);
        std::vector<Ring> rings;
        for (int step = 0; step <= steps; ++step) {
            const float angle = Pi / 2 * static_cast<float>(step) / static_cast<float>(steps);
            // The last ring leaves out the cosine, which rounding keeps from being exactly 0.
            // Without a tube, the ring and its mirror image then coincide, and the band between
            // them vanishes.
            rings.push_back({std::sin(angle), -tube - (step == steps ? 0 : (half.y - tube) * std::cos(angle))});
        }
        // Starts at the widest ring again, so that the band between the two copies is the tube.
        for (int step = steps; step >= 0; --step) rings.push_back({rings[step].radius, -rings[step].y});
        AddTurned(sides, rings);
    }

    void AddQuad() {
        AddPlane({{-half.x, 0, -half.z}, {-half.x, 0, half.z}, {half.x, 0, half.z}, {half.x, 0, -half.z}});
        // All corners lie at y = 0 and would share the height 0.5, so the colours run along z
        // instead.
        for (Corner& corner : faces.back().corners) corner.height = corner.uv.y;
    }

    void AddDisc(int sides) {
        for (int side = 0; side < sides; ++side) {
            AddPlane({Vector3(0), OnRing({1, 0}, side, sides), OnRing({1, 0}, side + 1, sides)});
            // The centre takes the top colour and the rim the bottom one.
            for (Corner& corner : faces.back().corners) corner.height = corner.position == Vector3(0) ? 1 : 0;
        }
    }

    /// Narrows the solid towards its top, and gives it up.
    std::vector<Face> Tapered(Vector2 top) {
        for (Face& face : faces) {
            for (Corner& corner : face.corners) {
                // The share runs from 0 at the bottom to 1 at the top: with a `top` of 0.5, a
                // corner halfway up is scaled by 0.75. Texture coordinates stay those of the full
                // solid.
                const Vector2 factor = Lerp(Vector2(1), top, corner.position.y / size.y + 0.5f);
                corner.position *= Vector3(factor.x, 1, factor.y);
            }
        }
        return std::move(faces);
    }

    // The order matters: `half` is initialised from `size`, after its sign and minimum are
    // settled.
    const Vector3 size, half;

private:
    struct Ring {
        float radius;  ///< As a share of the full one.
        float y;
    };

    /// A side looks straight back, so that four sides make a box and not a diamond.
    Vector3 OnRing(Ring ring, int side, int sides) const {
        // The remainder gives side `sides` exactly the position of side 0, so the seam closes
        // without a gap.
        const float angle = 2 * Pi * (static_cast<float>(side % sides) + 0.5f) / static_cast<float>(sides);
        return {std::sin(angle) * ring.radius * half.x, ring.y, -std::cos(angle) * ring.radius * half.z};
    }

    // Joins each ring to the next with one quad per side. Across the seam u goes on to 1 instead
    // of falling back to 0, so the texture wraps around once. At a ring of radius 0 the quads
    // become triangles in `FacesOf`.
    void AddTurned(int sides, const std::vector<Ring>& rings) {
        const auto corner = [&](Ring ring, int side) {
            return Corner{OnRing(ring, side, sides), {static_cast<float>(side) / sides, ring.y / size.y + 0.5f}};
        };
        for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
            for (int side = 0; side < sides; ++side) {
                Add({{corner(rings[i], side), corner(rings[i + 1], side), corner(rings[i + 1], side + 1),
                      corner(rings[i], side + 1)}});
            }
        }
    }

    /// The corners and the length are shares of half the size.
    void AddTriangularPrism(Vector3 a, Vector3 b, Vector3 c, Vector3 length) {
        // From here on these are real positions; a length of 2 spans the whole box.
        a *= half, b *= half, c *= half, length *= half;
        AddPlane({a, b, c});
        AddPlane({a + length, b + length, c + length});
        for (const auto& [from, to] : {std::pair(a, b), {b, c}, {c, a}})
            AddPlane({from, to, to + length, from + length});
    }

    /// A texture stands upright on it and fills that side of the box.
    void AddPlane(const std::vector<Vector3>& points, bool isCurved = true) {
        Face outline{{}, isCurved};
        for (const Vector3& point : points) outline.corners.push_back({point});
        Face& face = Add(std::move(outline));
        // Taken after `Add`, because the sign of the outward normal decides which way u runs.
        const Vector3 normal = face.AreaNormal(), weight = abs(normal);
        for (Corner& corner : face.corners) {
            const Vector3 share = corner.position / size;
            // Projects along the strongest axis of the normal, and along y in a tie. On the side
            // facing +x, a corner at z = `half.z` has a share of 0.5 and gets u = 1.
            if (weight.y >= std::max(weight.x, weight.z)) {
                corner.uv = {share.x, share.z};
            } else {
                corner.uv = {weight.x > weight.z ? share.z * glm::sign(normal.x) : -share.x * glm::sign(normal.z),
                             share.y};
            }
            corner.uv += 0.5f;
        }
    }

    /// Turns the face outward.
    Face& Add(Face face) {
        // The origin would not do, since the wedge's slope, the quad and the disc pass through it
        // and give no clear sign. This lower point is inside the wedge and makes the flat shapes
        // face up.
        const Vector3 inside(0, -0.2f * size.y, 0);
        if (dot(face.AreaNormal(), face.corners[0].position - inside) < 0) std::ranges::reverse(face.corners);
        for (Corner& corner : face.corners) corner.height = corner.position.y / size.y + 0.5f;
        // The reference holds only until the next face is added.
        return faces.emplace_back(std::move(face));
    }

    std::vector<Face> faces;
};

std::vector<Face> ListedFaces(const MeshPart& part) {
    if (part.triangles.empty() || part.triangles.size() % 3 != 0) throw JsonError("\"triangles\" come in threes");
    float bottom = Infinity, top = -Infinity;
    for (const Vector3& vertex : part.vertices) bottom = std::min(bottom, vertex.y), top = std::max(top, vertex.y);

    std::vector<Face> faces(part.triangles.size() / 3);
    for (std::size_t i = 0; i < part.triangles.size(); ++i) {
        // A negative number turns into a huge one, so the single check below rejects it too.
        const auto index = static_cast<std::size_t>(part.triangles[i]);
        if (index >= part.vertices.size()) throw JsonError(fmt::format("there is no vertex {}", part.triangles[i]));
        const Vector3 vertex = part.vertices[index];
        // With vertices from y = 0 to y = 2, one at 0.5 gets 0.25. A flat list gets 0 throughout.
        const float height = top > bottom ? (vertex.y - bottom) / (top - bottom) : 0;
        faces[i / 3].corners.push_back({vertex * abs(part.size), {vertex.x, vertex.z}, height});
    }
    return faces;
}

std::vector<Face> SolidFaces(const MeshPart& part) {
    // Checked for the box and the other shapes without sides as well.
    if (part.sides < 3 || part.sides > 128) throw JsonError("\"sides\" goes from 3 to 128");
    Solid solid(part.size);
    switch (part.shape) {
        // A sphere is a capsule whose caps take up the full height.
        case PartShape::Sphere: solid.AddCapsule(part.sides, solid.half.y); break;
        case PartShape::Capsule: solid.AddCapsule(part.sides, std::min(solid.half.x, solid.half.z)); break;
        case PartShape::Cylinder:
        case PartShape::Cone: solid.AddCylinder(part.sides); break;
        case PartShape::Wedge: solid.AddWedge(); break;
        case PartShape::Prism: solid.AddPrism(); break;
        case PartShape::Quad: solid.AddQuad(); break;
        case PartShape::Disc: solid.AddDisc(part.sides); break;
        default: solid.AddBox(part.bevel); break;
    }
    // A cone is a cylinder whose top shrinks to a point, whatever its `topRadius`.
    return solid.Tapered(part.taper * (part.shape == PartShape::Cone ? 0 : part.topRadius));
}

}  // namespace

// Sums a fan of triangles from the first corner: a 1 by 2 rectangle gives two cross products of
// length 2, and half their sum has length 2. Fewer than three corners give zero.
Vector3 Face::AreaNormal() const {
    Vector3 sum(0);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        sum += cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
    }
    return sum * 0.5f;
}

std::vector<Face> FacesOf(const MeshPart& part) {
    std::vector<Face> faces = part.shape == PartShape::Triangles ? ListedFaces(part) : SolidFaces(part);
    // Poles, tips and a bevel of nothing leave corners that coincide and faces without an area.
    for (Face& face : faces) {
        std::vector<Corner>& corners = face.corners;
        // Only neighbours are compared, so the last corner is checked against the first
        // separately. A cone's side quad loses one of its two tip corners here and becomes a
        // triangle.
        corners.erase(std::ranges::unique(corners, {}, &Corner::position).begin(), corners.end());
        if (corners.front().position == corners.back().position) corners.pop_back();
    }
    // Written as a negation so that an area that is not a number is dropped too.
    std::erase_if(faces, [](const Face& face) { return !(SquaredLength(face.AreaNormal()) > 0); });
    return faces;
}

}  // namespace Engine::Detail
