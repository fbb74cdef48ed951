#pragma once

#include <optional>

#include "platform/display/node.hpp"
#include "scene/active/show/rules/lines.hpp"

namespace show {

class ShowViewModel;

struct BubbleOptions {
  std::optional<TalkKind> talkKind;  // a ceremony line
  int princeID = 0;                  // picks the ceremony line, and names the dialogue's place
  bool isShowText = false;           // a line of the place's dialogue, with its speaker
  int index = 1, isJoin = 0;
  double width = 372, height = 110, fontSize = 20;
  bool isTalk = false;  // typed
  Millis talkDelayTime = 0ms;
  bool isGone = false;  // gone after four seconds; otherwise a tap asks for a new line
  Callback onComplete;  // the line is whole, typed or tapped
};

// A speech frame with one line. It lives in its group, which goes with its parent.
class TalkBubble {
 public:
  TalkBubble(Node group, ShowViewModel& model, BubbleOptions options);
  Node group() const { return group_; }
  Speaker person() const { return person_; }
  // Takes and shows the next line.
  void sayNext();

 private:
  std::string nextLine();
  void show(const std::string& line);
  void typeLine(Node text, const std::string& line, Millis step);

  Node group_;
  ShowViewModel& model_;
  BubbleOptions options_;
  Speaker person_ = Speaker::entrant;
};

TalkBubble& createTalkBubble(Node parent, ShowViewModel& model, const BubbleOptions& options);

}  // namespace show
