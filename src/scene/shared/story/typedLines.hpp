#pragma once

#include "platform/display/node.hpp"

namespace story {

// Types out the texts under the card's `_gStory` one after another, each as the layout wrote it. `onShown`
// runs once all of them show, when they have run out or when the returned call finishes them early.
Callback typeLines(Node card, Millis keystroke, Callback onShown);

}  // namespace story
