/*
 * Paints a frame into the context's own framebuffer. With a camera to show, `Paint` gathers point
 * lights, renderers and debug shapes into one reused draw list, draws that into a multisampled
 * target and blends it down to framebuffer 0; without one it clears to black. Listeners then fill
 * the overlay, which goes on top. `ReadPixels` takes its picture from the bound framebuffer, so it
 * belongs after a paint.
 */
#include "engine/render/painter.h"

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/debug_shapes.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/scene_pass.h"
#include "engine/render/renderer.h"

namespace Engine {
namespace {

/// Where the scene is drawn with several samples for each pixel. The overlay is not: its edges are soft already.
class SmoothTarget {
public:
    /// Binds it.
    void Begin(glm::ivec2 screenSize) {
        if (size != screenSize) Allocate(screenSize);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }

    /// Blends the samples into the context's own framebuffer, and binds that.
    void End() const {
        // Once blended, the samples are of no more use, and saying so spares the driver from
        // keeping them. `Begin` bound this framebuffer for reading too, and the next line moves
        // just the drawing side, so it is still the one invalidated.
        constexpr std::array<GLenum, 2> attachments{GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // A multisampled source needs the same rectangle on both sides, so the target has to have
        // the screen's size.
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, attachments.size(), attachments.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

private:
    void Allocate(glm::ivec2 screenSize) {
        constexpr int samples = 4;  // Every context has that many.
        size = screenSize;
        // Samples can only be blended into a framebuffer of their own format.
        GLint alphaBits = 0;
        // The alpha bits are those of the bound framebuffer, so the context's own has to be bound
        // for the question.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetIntegerv(GL_ALPHA_BITS, &alphaBits);

        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        const auto attach = [this](GLuint buffer, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        attach(color, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, GL_COLOR_ATTACHMENT0);
        attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }

    Gl::Framebuffer framebuffer;
    Gl::Renderbuffer color, depth;
    glm::ivec2 size;
};

}  // namespace

struct Painter::State {
    void PaintScene(const Camera& camera) {
        const Lighting lighting(camera);
        View view = camera.GetView();
        // The far plane comes in to the sight distance, but no nearer than twice the near plane:
        // near 0.1, far 1000 and sight 300 give 300, while sight 0.1 gives 0.2. The camera's own
        // far plane has to lie at least that far out, as `std::clamp` requires.
        view.farClip = std::clamp(lighting.sightDistance, view.nearClip * 2, view.farClip);

        list.Clear();
        SubmitPointLights(list);
        Renderer::SubmitAll(view, list);
        debugShapes.Submit(view, list);

        target.Begin(Screen::Size());
        scenePass.Draw(list, view, lighting);
        target.End();
    }

    // The passes below keep references to these two, so they have to be declared first.
    Gl::Programs programs;
    Gl::TextureUploads textures;
    Gl::ScenePass scenePass{programs, textures};
    Gl::OverlayPass overlayPass{programs, textures};
    SmoothTarget target;

    DrawList list;
    Overlay overlay;
    DebugShapes debugShapes;
};

Painter::Painter() : state(std::make_shared<State>()) {
    // The sink may outlive the painter, so it holds the state weakly and drops shapes once that is
    // gone.
    DebugDraw::SetSink([weak = std::weak_ptr(state)](const DebugDraw::Shape& shape) {
        if (const auto painter = weak.lock()) painter->debugShapes.Add(shape);
    });
    // Colours arrive already multiplied by their alpha, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Painter::~Painter() = default;

void Painter::Paint() {
    const glm::ivec2 size = Screen::Size();
    state->textures.Sweep();

    glViewport(0, 0, size.x, size.y);
    if (const Ref<Camera> camera = Camera::Shown()) {
        state->PaintScene(*camera);
    } else {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // The scene is being filled in meanwhile.
    glFlush();
    state->overlay.Clear();
    Log::Guarded({}, [this] { Overlay::Drawing().Raise(state->overlay); });
    state->overlayPass.Draw(state->overlay, size);
}

Bitmap Painter::ReadPixels() {
    const glm::ivec2 size = Screen::Size();
    Bitmap picture(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

}  // namespace Engine
