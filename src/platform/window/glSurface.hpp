#pragma once

struct SDL_Window;

// A window with a current OpenGL ES context. Throws, with one clear line, when there can be none.
class GlSurface {
 public:
  enum class Kind { shown, hidden };

  explicit GlSurface(Kind kind, const char* title = "");
  ~GlSurface();
  GlSurface(const GlSurface&) = delete;
  GlSurface& operator=(const GlSurface&) = delete;

  SDL_Window* window() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};
