/*
 * Plays named runs of sheet frames on an image object. The position is one number, the passes
 * played so far, and seek() turns it into a frame and shows it. While playing, a per-frame task
 * calls advance(), which moves the position and tells the listeners. The Sprite methods look up
 * the object behind the handle, and without one they do nothing or return an empty value.
 */
#include "platform/display/sprite.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/imageObject.hpp"

namespace {

class SpriteObject final : public display::ImageObject {
 public:
  SpriteObject(const Sheet& sheet, std::vector<SpriteSequence> sequences)
      : sheet_(sheet), sequences_(std::move(sequences)) {
    // An empty list still gets one default sequence, so sequence() has an element to refer to.
    if (sequences_.empty()) sequences_.emplace_back();
    seek(0);
  }

  const SpriteSequence& sequence() const { return sequences_[current_]; }

  void select(std::string_view name) {
    // An unknown name keeps the current sequence, yet still stops and rewinds it.
    const auto found = std::ranges::find(sequences_, name, &SpriteSequence::name);
    if (found != sequences_.end()) current_ = found - sequences_.begin();
    playback.cancel();
    hasBegun_ = false;
    seek(0);
  }

  void play() {
    if (playback.isActive()) return;
    if (hasEnded()) select(sequence().name);
    playback = handle().onFrame([this](Millis elapsed) { advance(elapsed); });
  }

  // The half aims at the middle of a step, so rounding cannot slip to a neighbour: frame 3 of 4
  // gives 2.5 / 4 = 0.625, which seek() turns back into step 2, frame 3.
  void setFrame(int number) { seek((std::clamp(number, 1, frameCount()) - 0.5) / stepCount()); }

  Task playback;
  int frame = 1;
  double timeScale = 1;
  std::vector<Fn<void(Sprite::Event)>> listeners;

  int frameCount() const { return std::max<int>(sequence().frames.size(), 1); }

 private:
  // The turning points are not shown twice: 4 bouncing frames make 6 steps, shown as 1 2 3 4 3 2.
  int stepCount() const { return sequence().isBouncing ? std::max(2 * frameCount() - 2, 1) : frameCount(); }
  // The small tolerance absorbs rounding from adding up many frame times.
  bool hasEnded() const { return sequence().loopCount > 0 && passes_ + 1e-6 >= sequence().loopCount; }

  void seek(double passes) {
    passes_ = passes;
    const int step = static_cast<int>((passes - std::floor(passes)) * stepCount());
    frame = 1 + (step < frameCount() ? step : stepCount() - step);
    // A finished run stands at or just past a whole pass, where the fraction would pick the first
    // frame again.
    if (hasEnded()) frame = sequence().isBouncing ? 1 : frameCount();
    if (sequence().frames.empty()) return;
    if (const auto* shown = sheet_.frame(sequence().frames[frame - 1])) show(sheet_.picture(), *shown);
  }

  void advance(Millis elapsed) {
    // Told on the first advance, not in play(). Only select() clears the flag, so resuming after a
    // pause does not repeat it.
    if (!std::exchange(hasBegun_, true)) report(Sprite::Event::began);
    const double before = std::floor(passes_);
    seek(passes_ + elapsed * timeScale / std::max<Millis>(sequence().time, 1ms));
    if (hasEnded()) {
      // Cancelled before the report, so a listener may call play() again without being stopped
      // here.
      playback.cancel();
      report(Sprite::Event::ended);
    } else if (std::floor(passes_) > before) {
      report(Sprite::Event::looped);
    }
  }

  void report(Sprite::Event event) const {
    for (const auto& listener : std::vector(listeners)) {
      if (handle()) listener(event);
    }
  }

  Sheet sheet_;
  std::vector<SpriteSequence> sequences_;
  size_t current_ = 0;
  double passes_ = 0;
  bool hasBegun_ = false;
};

SpriteObject* spriteOf(Node node) { return display::objectOf<SpriteObject>(node); }

}  // namespace

Sprite Sprite::setSequence(std::string_view name) const {
  if (auto* sprite = spriteOf(*this)) sprite->select(name);
  return *this;
}

Sprite Sprite::play() const {
  if (auto* sprite = spriteOf(*this)) sprite->play();
  return *this;
}

Sprite Sprite::pause() const {
  if (auto* sprite = spriteOf(*this)) sprite->playback.cancel();
  return *this;
}

Sprite Sprite::setFrame(int frame) const {
  if (auto* sprite = spriteOf(*this)) sprite->setFrame(frame);
  return *this;
}

Sprite Sprite::setTimeScale(double scale) const {
  if (auto* sprite = spriteOf(*this)) sprite->timeScale = scale > 0 ? std::min(scale, 1000.0) : 0;
  return *this;
}

Sprite Sprite::onEvent(Fn<void(Event)> listener) const {
  if (auto* sprite = spriteOf(*this)) sprite->listeners.push_back(listener);
  return *this;
}

int Sprite::frame() const { return spriteOf(*this) ? spriteOf(*this)->frame : 0; }
int Sprite::frameCount() const { return spriteOf(*this) ? spriteOf(*this)->frameCount() : 0; }
std::string Sprite::sequence() const { return spriteOf(*this) ? spriteOf(*this)->sequence().name : ""; }
bool Sprite::isPlaying() const { return spriteOf(*this) && spriteOf(*this)->playback.isActive(); }

Sprite newSprite(const Sheet& sheet, std::vector<SpriteSequence> sequences) {
  return display::make<SpriteObject>(sheet, std::move(sequences)).as<Sprite>();
}
