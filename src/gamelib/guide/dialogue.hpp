#pragma once

#include "gamelib/guide/guideStep.hpp"
#include "platform/display/node.hpp"

namespace gGuide {

struct DialogueOptions {
  bool isNewStyle = false;
  bool opensStep = false;      // all of it fades in, not the speaker alone
  std::optional<int> picture;  // the step's story picture
  Callback onNext;             // at a tap anywhere
};
void showDialogue(Node layer, const Action& action, const DialogueOptions& options);

}  // namespace gGuide
