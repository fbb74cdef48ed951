/*
 * Runs one frame by calling each subsystem in a fixed order: the clock moves first, so later steps
 * see the new time, and the display is swept last, after those steps have run.
 */
#include "platform/engine.hpp"

#include <malloc.h>

#include "platform/audio/audio.hpp"
#include "platform/display/object.hpp"
#include "platform/net/http.hpp"
#include "platform/render/graphics.hpp"
#include "platform/system/native.hpp"
#include "platform/time/appClock.hpp"
#include "platform/time/scheduler.hpp"

namespace engine {

void runFrame(Millis elapsed) {
  appClock::advance(elapsed);
  http::poll();
  audio::poll();
  scheduler::runFrame();
  graphics::advance();
  display::sweep();
}

void relieveMemory() {
  graphics::releaseTextures();
  native::events().lowMemory.emit();
}

void giveBackFreedMemory() { malloc_trim(0); }

}  // namespace engine
