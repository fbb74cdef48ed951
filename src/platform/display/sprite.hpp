#pragma once

#include "platform/display/image.hpp"

struct SpriteSequence {
  std::string name;
  std::vector<int> frames;  // positions in the sheet
  Millis time = 500ms;      // for one pass
  int loopCount = 0;        // 0 is without end
  bool isBouncing = false;  // a pass runs forward, then back
};

class Sprite : public Handle<Sprite, Image> {
 public:
  enum class Event { began, looped, ended };

  // Stops on the sequence's first frame.
  Sprite setSequence(std::string_view name) const;
  Sprite play() const;
  Sprite pause() const;
  // Counted from 1 within the sequence.
  Sprite setFrame(int frame) const;
  int frame() const;
  int frameCount() const;  // of the sequence
  Sprite setTimeScale(double scale) const;
  std::string sequence() const;
  bool isPlaying() const;
  Sprite onEvent(Fn<void(Event)> listener) const;
};

// Without frames it shows nothing, but still plays and ends on time: what waits for an effect goes on.
Sprite newSprite(const Sheet& sheet, std::vector<SpriteSequence> sequences);
