/*
 * Opens an SDL window with an OpenGL ES 2 context, in an order that matters: hints before the
 * video subsystem starts, context attributes before the window is created. A hidden surface uses
 * the offscreen driver at full canvas size, a shown one is scaled to fit the desktop. Each failure
 * to open becomes an exception.
 */
#include "platform/window/glSurface.hpp"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "platform/display/geometry.hpp"
#include "util/text.hpp"

namespace {

[[noreturn]] void fail(const char* what) { throw std::runtime_error(concat(what, ": ", SDL_GetError())); }

void startVideo(bool isHidden) {
  // The override priority makes this win over a driver named in the environment.
  if (isHidden) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Leaves interrupt and terminate signals to the process, where SDL would turn them into quit
  // events.
  if (isHidden) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("Cannot open a display");
  // Left to choose, SDL falls back on a driver that shows nothing.
  if (!isHidden && !SDL_getenv("SDL_VIDEODRIVER") &&
      SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0) {
    throw std::runtime_error("Cannot open a display: there is none");
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // Kept loaded for the life of the process: a driver that is unloaded leaves its memory behind.
  if (SDL_GL_LoadLibrary(nullptr) != 0) fail("Cannot load OpenGL ES");
}

double scaleFittingDesktop() {
  SDL_Rect desktop;
  // At most 92% of the usable height and never above the canvas size; half size when the bounds
  // cannot be read.
  return SDL_GetDisplayUsableBounds(0, &desktop) == 0 ? std::min(1.0, 0.92 * desktop.h / _H) : 0.5;
}

}  // namespace

GlSurface::GlSurface(Kind kind, const char* title) {
  const bool isHidden = kind == Kind::hidden;
  startVideo(isHidden);
  const double scale = isHidden ? 1 : scaleFittingDesktop();
  const Uint32 flags = isHidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_ =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(_W * scale),
                       static_cast<int>(_H * scale), SDL_WINDOW_OPENGL | flags);
  // A failed window skips the context, so the one check below covers both.
  context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
  if (!context_) fail("Cannot open an OpenGL ES window");
}

GlSurface::~GlSurface() {
  // The context goes first, while the window it was made for still exists.
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}
