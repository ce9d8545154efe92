/*
 * Connects the interface to the application: it registers the components, handles pointers in a
 * phase of their own and paints whenever the overlay is drawn.
 */
#include "engine/ui/interface_service.h"

#include "engine/application/application.h"
#include "engine/render/overlay.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_snap.h"
#include "engine/ui/text.h"

namespace Engine {

void RegisterInterface(Application& app, Module& module) {
    module.Add<RectTransform, Canvas, CanvasGroup, Graphic, Image, Text, PointerHandler, Button, EventTrigger, Joystick,
               ScrollSnap>();
    app.During(Phase::Pointer, [] {
        // Goes first, because hit tests read the scale of the canvases.
        Canvas::FollowScreen();
        Detail::DeliverPointerEvents();
    });
    Overlay::Drawing().Subscribe(Detached, &Detail::PaintInterface);
}

}  // namespace Engine
