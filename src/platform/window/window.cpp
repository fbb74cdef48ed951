/*
 * Runs the client's main loop over an SDL window. Each turn drains the waiting events, runs one
 * engine frame with the time since the last, brings the system's text input in line with the
 * focused field, and draws only when something changed and the window is not suspended. Events
 * become touches, key actions or suspend and resume signals. The same loop object also serves as
 * the native host for the clipboard, links and alerts.
 */
#include "platform/window/window.hpp"

#include <SDL.h>

#include <thread>

#include "platform/display/object.hpp"
#include "platform/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/input/textField.hpp"
#include "platform/render/graphics.hpp"
#include "platform/system/native.hpp"
#include "platform/window/glSurface.hpp"
#include "util/logging.hpp"

class Window::Loop final : native::Host {
 public:
  explicit Loop(const char* title) : surface_(std::make_shared<GlSurface>(GlSurface::Kind::shown, title)) {
    // The surface was made in the initialiser list, so a context is already current when the
    // renderer is created. Graphics shares its ownership.
    graphics::setRenderer(render::newGlRenderer(), surface_);
    native::setHost(this);
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on; followTextEntry() turns it on once a field has the focus.
    SDL_StopTextInput();
  }

  // Withdraws the pointer given in the constructor, which would otherwise dangle.
  ~Loop() override { native::setHost(nullptr); }

  void run() {
    using Clock = std::chrono::steady_clock;
    for (auto last = Clock::now(); !native::isExitRequested();) {
      // Each event is guarded by itself, so one that fails does not take the rest of the queue
      // with it.
      for (SDL_Event event; SDL_PollEvent(&event);) logging::guarded([&] { handle(event); });
      const auto now = Clock::now();
      // The exchange yields the previous frame's moment and stores this one, so the time spent
      // drawing and sleeping counts towards the next frame. Frames go on running while suspended.
      engine::runFrame(now - std::exchange(last, now));
      followTextEntry();
      const graphics::Viewport shown = viewport();
      display::setSight(shown.sight());
      // While suspended, takeChanged() is not even asked, so a change is not taken without being
      // drawn.
      if (!isSuspended_ && display::takeChanged()) {
        graphics::drawScreen(shown);
        SDL_GL_SwapWindow(window());
      }
      // When nothing is drawn no buffer swap holds the loop back, and this sleep alone keeps it
      // from spinning.
      std::this_thread::sleep_until(now + engine::framePeriod - 1ms);
    }
    // Listeners hear of a suspend before the exit, but not a second time if the window was already
    // suspended.
    setSuspended(true);
    native::events().exit.emit();
  }

 private:
  void copy(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
  void open(const std::string& url) override { SDL_OpenURL(url.c_str()); }

  int alert(const std::string& title, const std::string& message,
            const std::vector<std::string>& labels) override {
    std::vector<SDL_MessageBoxButtonData> buttons;
    // Each button's id is its index, counted from 0. The texts are only pointed to, which holds
    // because `labels` outlives the blocking call below.
    for (const std::string& label : labels)
      buttons.push_back({0, static_cast<int>(buttons.size()), label.c_str()});
    const SDL_MessageBoxData box{
        SDL_MESSAGEBOX_INFORMATION,       window(),      title.c_str(), message.c_str(),
        static_cast<int>(buttons.size()), buttons.data()};
    int chosen = 0;
    SDL_ShowMessageBox(&box, &chosen);
    // The answer counts from 1: the second button has id 1 and gives 2. SDL reports -1 when the
    // box is closed without a choice, which becomes 1, like the first button.
    return std::max(chosen, 0) + 1;
  }

  SDL_Window* window() const { return surface_->window(); }

  graphics::Viewport viewport() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window(), &width, &height);
    return {width, height};
  }

  // The mouse is reported in window units, which on a dense display are not pixels.
  Matrix canvasToWindow() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window(), &width, &height);
    return graphics::Viewport(width, height).canvasToPixels;
  }

  void touch(Touch::Phase phase, double x, double y) const {
    // The inverse matrix takes the point from window units back to canvas units.
    input::touch(phase, canvasToWindow().inverse().apply(Point{x, y}));
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return touch(event.button.state ? Touch::Phase::began : Touch::Phase::ended, event.button.x,
                     event.button.y);
      case SDL_MOUSEMOTION: return touch(Touch::Phase::moved, event.motion.x, event.motion.y);
      case SDL_KEYDOWN: return press(event.key);
      case SDL_TEXTINPUT: return textEntry::type(event.text.text);
      case SDL_TEXTEDITING: return textEntry::compose(event.edit.text);
      case SDL_WINDOWEVENT: return follow(event.window.event);
      case SDL_APP_WILLENTERBACKGROUND: return setSuspended(true);
      case SDL_APP_DIDENTERFOREGROUND: return setSuspended(false);
      case SDL_APP_LOWMEMORY: return engine::relieveMemory();
      case SDL_QUIT: return native::requestExit();
    }
  }

  static void press(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
      case SDLK_ESCAPE:
      // A held key repeats, but one press may go back only once.
      case SDLK_AC_BACK: return key.repeat ? void() : input::pressBack();
      case SDLK_BACKSPACE: return textEntry::eraseLast();
      case SDLK_RETURN:
      case SDLK_KP_ENTER: return textEntry::submit();
      case SDLK_v:
        // A plain V arrives as SDL_TEXTINPUT; only with Ctrl or the GUI key does it paste here.
        if (!(key.keysym.mod & (KMOD_CTRL | KMOD_GUI))) return;
        // SDL allocates the clipboard text, and it must be released with SDL_free. The temporary
        // pointer lives to the end of the full expression, so the text is still there while type()
        // reads it.
        return textEntry::type(
            std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), SDL_free).get());
    }
  }

  // Any window event marks the display as changed, so that a resized or uncovered window is drawn
  // again even if no node moved.
  void follow(Uint8 change) {
    if (change == SDL_WINDOWEVENT_MINIMIZED) setSuspended(true);
    if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) setSuspended(false);
    display::Object::changed();
  }

  void setSuspended(bool isSuspended) {
    // Several events can report the same state, such as minimising and entering the background;
    // only a real change is passed on.
    if (std::exchange(isSuspended_, isSuspended) == isSuspended) return;
    // A finger or button held now may never report its release here, so its touch is cancelled
    // first.
    input::touch(Touch::Phase::cancelled, {});
    (isSuspended ? native::events().suspend : native::events().resume).emit();
  }

  // The input method opens its candidate list beside the field.
  void followTextEntry() {
    const Node field = textEntry::focused();
    // Acts only when the focus and SDL's own state differ, so the input is started or stopped once
    // and not in each frame.
    if (field.isExist() == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (!field) return SDL_StopTextInput();
    const Bounds box = canvasToWindow().apply(field.contentBounds());
    const SDL_Rect rect{static_cast<int>(box.xMin), static_cast<int>(box.yMin), static_cast<int>(box.width()),
                        static_cast<int>(box.height())};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
  }

  std::shared_ptr<GlSurface> surface_;
  bool isSuspended_ = false;
};

Window::Window(const char* title) : loop_(std::make_unique<Loop>(title)) {}
Window::~Window() = default;
void Window::run() { loop_->run(); }
