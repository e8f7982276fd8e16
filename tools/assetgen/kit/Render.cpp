/*
 * Draws triangles into an enlarged picture with a depth buffer, then shrinks it to smooth the
 * edges. Project turns and scales the mesh so that x and y count samples and a smaller z is nearer
 * the camera. Fill lights each triangle once and writes the samples where it is nearest, and
 * Outlined draws the silhouette line around what was filled. The outline comes before the
 * shrinking, so it is smoothed as well.
 */
#include "assetgen/kit/Render.h"

#include <limits>

namespace assetgen {
namespace {

// Samples along each side of a pixel, so 9 for a whole one.
constexpr int kSupersampling = 3;
constexpr float kFittedShare = 0.94f;  // Of the picture, for a fitted mesh.
// In the camera's space: from the left, from above and from the camera's side, since z grows away
// from the viewer.
constexpr Vec3 kTowardsSun{-0.42f, 0.7f, -0.58f};
constexpr Vec3 kSunlight{0.46f, 0.41f, 0.31f};
constexpr Vec3 kFillLight{1, 0.95f, 0.8f};
constexpr Vec3 kSkyLight{0.72f, 0.75f, 0.82f};
constexpr Vec3 kGroundLight{0.58f, 0.58f, 0.66f};

// Moves a mesh into the camera's space, measured in samples from the bottom left.
Mesh Project(Mesh mesh, const Shot& shot) {
    const Vec2 size(shot.width, shot.height);
    mesh.Move(-shot.centre).Apply(glm::mat4_cast(glm::inverse(Euler(shot.angles))));
    if (shot.span > 0) {
        // Pixels per metre: a height of 256 with a span of 2 gives 128.
        mesh.Scale(size.y / shot.span);
    } else {
        const Bounds bounds = mesh.Measure();
        // Leaves room for the line on both sides. At 256 pixels an outline of 4 leaves 240.64 - 8
        // = 232.64, and the tighter direction sets the scale for both.
        const Vec2 room = (size * kFittedShare - 2 * shot.outline) / Vec2(bounds.Size());
        mesh.Move(-bounds.Centre()).Scale(std::min(room.x, room.y));
    }
    return mesh.Move({size / 2.0f, 0}).Scale(kSupersampling);
}

Vec3 LightOn(Vec3 normal, float fill) {
    // The sun reaches a little round the corner: a face at right angles to it still gets 0.15, and
    // the light ends at a dot product of about -0.18.
    const float sun = std::max(0.0f, glm::dot(normal, kTowardsSun) * 0.85f + 0.15f);
    // The fill is 0 on faces that look straight up, 1 on upright ones and at most 1.5 from below.
    // Full sun cuts it to 0.4 of that.
    return glm::mix(kGroundLight, kSkyLight, normal.y * 0.5f + 0.5f) + kSunlight * sun +
           kFillLight * fill * std::min(1 - normal.y, 1.5f) * (1 - sun * 0.6f);
}

float Edge(Vec2 from, Vec2 to, Vec2 point) {
    // Twice the signed area of the triangle, positive when the point lies left of the way from
    // `from` to `to`.
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

void Fill(const Triangle& triangle, const Shot& shot, Image& image, std::vector<float>& depths) {
    const auto& [a, b, c] = triangle.corners;
    const float area = Edge(a.position, b.position, c.position);
    // Clockwise corners give a negative area with y pointing up, so a positive one shows the back.
    const bool looksAway = area > 0;
    if (area == 0 || (looksAway && triangle.material != kFoliage)) return;

    const Vec3 light =
        triangle.material == kGlow ? Vec3(1) : LightOn(triangle.Normal() * (looksAway ? -1.0f : 1.0f), shot.fill);
    const glm::ivec2 low = glm::max(glm::min(a.position, glm::min(b.position, c.position)), 0.0f);
    const glm::ivec2 high = glm::max(a.position, glm::max(b.position, c.position));
    for (int y = low.y; y <= std::min(high.y, image.Height() - 1); ++y) {
        for (int x = low.x; x <= std::min(high.x, image.Width() - 1); ++x) {
            const Vec2 point(x + 0.5f, y + 0.5f);
            // The weights of the three corners, which add up to 1. Dividing by the signed area
            // makes them positive inside for either winding.
            const Vec3 share = Vec3(Edge(b.position, c.position, point), Edge(c.position, a.position, point),
                                    Edge(a.position, b.position, point)) /
                               area;
            // The small tolerance keeps rounding from opening gaps along an edge that two
            // triangles share.
            if (std::min({share.x, share.y, share.z}) < -1e-5f) continue;

            const auto blend = [&](float atA, float atB, float atC) { return glm::dot(share, {atA, atB, atC}); };
            const float depth = blend(a.position.z, b.position.z, c.position.z);
            float& nearest = depths[y * image.Width() + x];
            // At equal depth the triangle drawn first stays.
            if (depth >= nearest) continue;
            nearest = depth;
            // Samples count from the bottom but image rows from the top, so the row is flipped
            // here. `depths` keeps the unflipped order.
            image.At(x, image.Height() - 1 - y) = {light.r * blend(a.colour.r, b.colour.r, c.colour.r),
                                                   light.g * blend(a.colour.g, b.colour.g, c.colour.g),
                                                   light.b * blend(a.colour.b, b.colour.b, c.colour.b)};
        }
    }
}

void StampDisc(Image& image, int centreX, int centreY, float radius) {
    const int reach = static_cast<int>(radius);
    for (int y = std::max(centreY - reach, 0); y <= std::min(centreY + reach, image.Height() - 1); ++y) {
        // Half the disc's width in this row: with radius 3 it is 3 in the middle, 2 one row away
        // and 0 three rows away.
        const int half = static_cast<int>(std::sqrt(radius * radius - (y - centreY) * (y - centreY)));
        for (int x = std::max(centreX - half, 0); x <= std::min(centreX + half, image.Width() - 1); ++x) {
            image.At(x, y) = kNavy;
        }
    }
}

Image Outlined(const Image& image, float width) {
    Image result(image.Width(), image.Height());
    for (int y = 1; y + 1 < image.Height(); ++y) {
        for (int x = 1; x + 1 < image.Width(); ++x) {
            // The product is 0 as soon as one neighbour is transparent, which marks a sample on
            // the silhouette. The loops leave out the outermost samples so that the four
            // neighbours exist.
            const bool isSurrounded =
                image.At(x - 1, y).a * image.At(x + 1, y).a * image.At(x, y - 1).a * image.At(x, y + 1).a > 0;
            if (image.At(x, y).a > 0 && !isSurrounded) StampDisc(result, x, y, width);
        }
    }
    // The picture goes on top of the discs, leaving the part of the line that lies outside the
    // silhouette.
    result.Draw(image, 0, 0);
    return result;
}

}  // namespace

Image Render(const Mesh& mesh, const Shot& shot) {
    Image image(shot.width * kSupersampling, shot.height * kSupersampling);
    // Starts at the largest float so that the first triangle to cover a sample wins.
    std::vector<float> depths(static_cast<size_t>(image.Width()) * image.Height(), std::numeric_limits<float>::max());
    const Mesh projected = Project(mesh, shot);
    for (const Triangle& triangle : projected.triangles) Fill(triangle, shot, image, depths);
    if (shot.outline > 0) image = Outlined(image, shot.outline * kSupersampling);
    return image.Shrunk(kSupersampling);
}

}  // namespace assetgen
