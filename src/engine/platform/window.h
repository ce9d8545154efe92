#pragma once

#include <string>

namespace Engine {

class Application;

/// Gives the application a window for the rest of its run; call it before `Start`. From then on every frame is drawn,
/// touches, mouse and keys reach the `InputQueue`, and haptics and URLs reach the platform. Minimising the window or
/// going to the background is the pause; closing it, SIGINT and SIGTERM are the quit, at which one line of the log
/// tells how fast the frames came.
///
/// Without a display, or without OpenGL ES 3.0, it throws a description of one line.
void OpenWindow(Application& app, const std::string& title);

}  // namespace Engine
