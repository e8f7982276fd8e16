/*
 * Draws one camera's view in two stages. First the running renderers that the camera can see put
 * items in the draw list, along with their shadows and perhaps a sky, and Finish completes it.
 * Then the target is bound and cleared, the frame's uniforms and the instances are uploaded, and
 * the batches are drawn in the list's order. The viewpoint given to Begin serves the whole pass,
 * and the instance data is uploaded once, after Finish, so that a batch needs just its offset into
 * it.
 */
#include "host/render/ScenePass.h"

#include "host/core/ScopeExit.h"
#include "host/core/Screen.h"
#include "host/render/DirectionalLight.h"
#include "host/render/Environment.h"
#include "host/render/GpuState.h"
#include "host/render/Renderer.h"
#include "host/render/ShaderProgram.h"
#include "host/render/VertexLayout.h"
#include "host/scene/RunningList.h"

namespace host {
namespace {

// Fine enough for a sky to work out its broad colours per vertex.
constexpr Vec2i kSkyCells{16, 12};
// Keeps a shadow clear of the ground that it lies on.
constexpr float kShadowLift = 0.04f;

// The `Frame` block of common.glsl.
struct FrameUniforms {
    Mat4 worldToClip;
    Mat4 clipToWorld;
    // From here on, each Vec3 is followed by a float that fills its fourth slot, since std140
    // rules align a vec3 to 16 bytes. The order has to match the shader's block, so a field moved
    // or added here must be changed there too.
    Vec3 cameraPosition;
    float time;
    Vec3 cameraForward;
    float nearPlane;
    Vec3 toSun;
    float farPlane;
    Vec3 sunColor;
    float fogStart;
    Vec3 fogColor;
    float fogScale;
    Vec3 ambientSky;
    float openAir;
    Color ambientGround;
    Vec2 screenSize;
    Vec2 pixelSize;
};

PropertyId CameraDepthId() {
    static const PropertyId id("_CameraDepthTexture");
    return id;
}

MeshData MakeSkyGrid() {
    // Maps grid corners to -1 to 1 on both axes: with 16 columns, x = 0, 8 and 16 give -1, 0 and
    // 1.
    const auto corner = [](int x, int y) { return Vertex{Vec3(Vec2(x, y) / Vec2(kSkyCells) * 2.0f - 1.0f, 0)}; };
    MeshData grid;
    for (int y = 0; y < kSkyCells.y; ++y) {
        for (int x = 0; x < kSkyCells.x; ++x) {
            grid.AddQuad(corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y));
        }
    }
    return grid;
}

float DistanceToBox(Vec3 point, const Bounds& box) {
    // Clamping gives the point of the box nearest to `point`, so the distance is 0 inside the box.
    return glm::distance(point, glm::clamp(point, box.Min(), box.Max()));
}

void FeedInstances(int first) {
    using Instance = DrawList::Instance;
    // The first instance becomes a byte offset, because OpenGL ES 3.0 has no instanced draw that
    // takes a base instance. The instance buffer must already be bound to GL_ARRAY_BUFFER.
    const size_t start = first * sizeof(Instance);
    for (GLuint column = 0; column < 4; ++column) {
        // A matrix attribute takes four consecutive slots, one for each column. This relies on the
        // matrix being at the very start of Instance.
        attribute::Feed<Instance>(attribute::kModel + column, 4, start + column * sizeof(Vec4));
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(attribute::kModel + column, 1);
    }
    attribute::Feed<Instance>(attribute::kTint, 4, start + offsetof(Instance, tint));
    glVertexAttribDivisor(attribute::kTint, 1);
}

}  // namespace

ScenePass::ScenePass() : _skyGrid(MakeSkyGrid()), _shadow(Material::Named("shadow")) {}

void ScenePass::BindTarget(const RenderTexture* target) {
    const Vec2i size = target ? target->Size() : Screen::Size();
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->Framebuffer() : 0);
    glViewport(0, 0, size.x, size.y);
}

void ScenePass::Draw(const Camera& camera, const RenderTexture* target) {
    _list.Begin(camera.GetViewpoint());
    Collect(camera);
    if (camera.clearMode == ClearMode::Sky) AddSky();
    _list.Finish();

    BindTarget(target);
    Clear(camera);
    SendFrame(camera);
    DrawBatches(camera, target);
}

void ScenePass::Collect(const Camera& camera) {
    const Viewpoint& view = _list.GetViewpoint();
    RunningList<Renderer>::Get().ForEach([&](Renderer& renderer) {
        if (!camera.cullingMask.Has(renderer.GetObject().GetLayer())) return;
        // A return in here ends just this renderer's turn, and the loop goes on with the next.
        Guarded(renderer, [&] {
            const Bounds bounds = renderer.CullingBounds();
            if (!view.Sees(bounds)) return;
            const float gap = DistanceToBox(view.position, bounds);
            // Both limits use the nearest point of the box. With drawDistance 50, an object whose
            // near side is 45 away is still drawn, even if its centre is 55 away.
            if (gap < renderer.hideWithin || (renderer.drawDistance > 0 && gap > renderer.drawDistance)) return;
            // Measured to the centre, unlike the gap, and set before the renderer's items and its
            // shadow are added.
            _list.SetDistance(glm::distance(view.position, bounds.center));
            renderer.Submit(_list);
            if (renderer.castsShadows && renderer.shadowRadius > 0) AddShadow(renderer);
        });
    });
}

void ScenePass::AddShadow(const Renderer& renderer) {
    const Transform& caster = renderer.GetTransform();
    // Only the x scale counts, without its sign, so a mirrored caster keeps a positive radius. A
    // shadowRadius of 0.5 at x scale -2 gives 1, and so a quad 2 units wide.
    const float radius = renderer.shadowRadius * std::abs(caster.Scale().x);
    const Quat lie = FromToRotation(kUp, caster.Up());
    // The quad grows from its corner, so it starts one radius back along both level axes to end up
    // centred on the caster. The lift is along the caster's own up axis.
    const Vec3 corner = caster.Position() + lie * Vec3(-radius, kShadowLift, -radius);
    _list.Add({.mesh = &Mesh::UnitQuad(),
               .material = _shadow.get(),
               .matrix = Compose(corner, lie * AngleAxis(90, kRight), Vec3(2 * radius))});
}

void ScenePass::AddSky() {
    const auto& sky = Environment::Current().sky;
    if (!sky) return;
    // A copy, so that the queue and state set below do not change the environment's own material.
    // It is a member because the list keeps a pointer to it until the batches are drawn.
    _sky = *sky;
    _sky.queue = Material::kSkyQueue;
    _sky.state = {.cull = Cull::None, .depthWrite = false};
    _list.Add({.mesh = &_skyGrid, .material = &_sky});
}

void ScenePass::Clear(const Camera& camera) {
    const Color color = camera.background;
    glClearColor(color.r, color.g, color.b, color.a);
    // glClear obeys the depth mask, so a mask left off by earlier drawing would keep the old
    // depth.
    glDepthMask(GL_TRUE);
    // Clearing depth without the stencil that shares its buffer would be far slower.
    const GLbitfield depth = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    glClear(camera.clearMode == ClearMode::Depth ? depth : depth | GL_COLOR_BUFFER_BIT);
}

void ScenePass::SendFrame(const Camera& camera) {
    const Viewpoint& view = _list.GetViewpoint();
    const Environment& environment = Environment::Current();
    const Ref<DirectionalLight> sun = DirectionalLight::Sun();
    // The lower bound prevents division by zero when the fog starts and ends at the same distance.
    // Fog from 10 to 60 gives a scale of 1 / 50 = 0.02; a scale of 0 turns it off.
    const float fogDepth = std::max(environment.fogEnd - environment.fogStart, kTinyLength);
    // The matrix is inverted in double precision, as a far plane much larger than the near plane
    // costs a float inverse much of its accuracy. Without a sun, the direction is straight up and
    // the colour black.
    const FrameUniforms frame{.worldToClip = view.worldToClip,
                              .clipToWorld = glm::inverse(glm::dmat4(view.worldToClip)),
                              .cameraPosition = view.position,
                              .time = static_cast<float>(Time::Now()),
                              .cameraForward = view.rotation * kForward,
                              .nearPlane = camera.nearPlane,
                              .toSun = sun ? -sun->GetTransform().Forward() : kUp,
                              .farPlane = camera.farPlane,
                              .sunColor = sun ? sun->color.ToVec4() * sun->intensity : Vec4(),
                              .fogStart = environment.fogStart,
                              .fogColor = environment.fogColor.ToVec4(),
                              .fogScale = environment.fog ? 1 / fogDepth : 0,
                              .ambientSky = environment.ambientSky.ToVec4(),
                              .openAir = environment.openAir ? 1.0f : 0.0f,
                              .ambientGround = environment.ambientGround,
                              .screenSize = view.size,
                              .pixelSize = 1.0f / Vec2(view.size)};
    // This also binds the buffer to the general GL_UNIFORM_BUFFER target, which is the one that
    // glBufferData fills next.
    glBindBufferBase(GL_UNIFORM_BUFFER, ShaderProgram::kFrameBinding, _frameBuffer.Get());
    glBufferData(GL_UNIFORM_BUFFER, sizeof(frame), &frame, GL_STREAM_DRAW);

    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.Get());
    glBufferData(GL_ARRAY_BUFFER, _list.Instances().size_bytes(), _list.Instances().data(), GL_STREAM_DRAW);
}

void ScenePass::DrawBatches(const Camera& camera, const RenderTexture* target) {
    GpuState state;
    bool owesDepth = camera.depthTextureMode.Has(DepthTextureMode::Depth);
    // Drops the depth left by an earlier pass. Until CopyDepth sets a new one, a shader that reads
    // the global gets the white texture from Apply.
    PropertyBlock::Globals().SetTexture(CameraDepthId(), nullptr);

    for (const DrawList::Batch& batch : _list.Batches()) {
        const Material& material = *batch.item->material;
        ShaderProgram* program = material.Program(!batch.item->bones.empty());
        if (!program) continue;
        // The copy waits for the first batch past the sky queue that reads it, so it is made at
        // most once and not at all if nobody needs it. It has to come before Apply, which looks up
        // the global texture that CopyDepth sets.
        if (owesDepth && material.queue > Material::kSkyQueue && program->Reads(CameraDepthId())) {
            CopyDepth(target);
            owesDepth = false;
        }
        state.Use(*program);
        // Apply sets uniforms on the program in use, so Use comes first. A batch that would sample
        // the target it draws to is skipped.
        if (!program->Apply(material, batch.item->block, target)) continue;
        state.Set(material.state, batch.isMirrored);
        DrawBatch(batch, *program);
    }
}

void ScenePass::CopyDepth(const RenderTexture* target) {
    const Vec2i size = _depthCopy->size = _list.GetViewpoint().size;
    const GLuint copy = _depthCopy->Framebuffer();
    // Binds the target for both reading and drawing; the next line redirects drawing alone, which
    // leaves the target as the source of the blit.
    BindTarget(target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy);
    // OpenGL ES allows depth and stencil to be blitted only with GL_NEAREST.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
                      GL_NEAREST);
    // Later batches must draw to the target again, not to the copy.
    BindTarget(target);
    PropertyBlock::Globals().SetTexture(CameraDepthId(), {_depthCopy, _depthCopy->Depth()});
}

void ScenePass::DrawBatch(const DrawList::Batch& batch, const ShaderProgram& program) {
    const DrawItem& item = *batch.item;
    if (!item.bones.empty()) {
        glUniformMatrix4fv(program.Location("uBones"), item.bones.size(), GL_FALSE, &item.bones.front()[0].x);
    }
    item.mesh->Bind();
    // The attribute pointers set by FeedInstances refer to the buffer bound at that moment, so
    // this must follow the mesh's Bind, which may bind another.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.Get());
    FeedInstances(batch.firstInstance);
    item.mesh->Draw(item.submesh, batch.instanceCount);
}

}  // namespace host
