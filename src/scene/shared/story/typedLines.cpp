/*
 * Queues every character of the card's lines as timed steps, then plays them. Running out and
 * finishing early share one callback.
 */
#include "scene/shared/story/typedLines.hpp"

#include <string>
#include <utility>
#include <vector>

#include "platform/time/sequence.hpp"
#include "tools/common.hpp"

namespace story {

Callback typeLines(Node card, Millis keystroke, Callback onShown) {
  const Node typist = newGroup(card);
  std::vector<std::pair<Node, std::string>> lines;
  Sequence typing(typist);
  for (const Node line : card["_gStory"].children()) {
    lines.emplace_back(line, line.text());
    // Split into characters rather than bytes, so a Chinese character is added whole.
    for (const std::string& character : common::ustring(line.text()))
      typing.wait(keystroke).call([=] { line.setText(line.text() + character); });
    typing.wait(keystroke);
    // Emptied after its characters are queued, because the steps append to what the line shows.
    line.setText("");
  }
  // Typing stops with its owner, so the lines are shown once.
  const Callback finish = [=] {
    typist.removeSelf();
    for (const auto& [line, text] : lines) line.setText(text);
    onShown();
  };
  typing.play(finish);
  return finish;
}

}  // namespace story
