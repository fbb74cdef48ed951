#pragma once

#include <string>
#include <vector>

#include "platform/display/sprite.hpp"

// Frame-by-frame effects. One whose sheet is missing is logged and shows nothing, but still ends on time.
namespace gUI {

enum class LoopDirection { forward, bounce };

struct EffectOptions {
  std::string name;     // "deadRising/zombieLight2"
  Millis time = 500ms;  // for one pass
  int loop = 1;         // 0 is without end
  int start = 1;        // of a sheet without frame names
  LoopDirection loopDirection = LoopDirection::forward;
  Millis delayTime = 0ms;
  double xAnchor = 0.5, yAnchor = 0.5;
  bool noRemove = false;  // stays after its last pass
  Resource loadPath;      // a shipped or downloaded folder, in place of the effect folder
  Callback onStart;
  Callback onComplete;
};

Sprite createEffectSprite(const EffectOptions& options);

// The frames whose numbers run from `start1`, gaps skipped.
struct EffectSequence {
  std::string name;
  int start1 = 1, count1 = 1;
  Millis time = 500ms;
  int loopCount = 0;
  LoopDirection loopDirection = LoopDirection::forward;
};

struct SequencedEffectOptions {
  std::string name;
  std::vector<EffectSequence> sequenceData;
  std::string playName;
  Millis delayTime = 0ms;
  double xAnchor = 0.5, yAnchor = 0.5;
  bool noRemove = false;
  Callback onComplete;
};

Sprite createNewEffectSprite(const SequencedEffectOptions& options);

// One sequence for each "direction_action" of a role sheet, not yet playing. Fighting and dying play once.
Sprite createRole(std::string_view name, Callback onSpriteComplete = {});

}  // namespace gUI

namespace spriteMod {

struct EffectOptions {
  std::string name;
  Millis time = 500ms;
  int loopCount = 1;
  bool noRemove = false;
  Callback onComplete;
};

// Plays a sheet of "assets/image/sheet/effect/" in the order it was packed, whatever its frames are called.
Sprite newEffect(const EffectOptions& options);

}  // namespace spriteMod
