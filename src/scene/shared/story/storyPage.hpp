#pragma once

#include <string>

#include "platform/display/node.hpp"

// Story pages shown one after another: a background, a speaker's figure and name, and a typed line.
namespace story {

struct Page {
  int background = 0;  // a change fades through black
  Fn<Node()> makeBackground;
  int speaker = 0;
  Fn<Node()> makeFigure;  // none for narration
  Point figureAt;
  std::string name;  // none for narration
  std::string text;  // typed
  bool isMarkup = false;
};

struct Look {
  std::string module = "shared.storyFabs";  // whose "createStoryPage" lays the page out
  bool isTyped = true;                      // else each line shows whole
  bool fadesFirst = true;                   // the first page comes out of black
  Millis keystroke = 50ms;
  Millis figureFade = 200ms;
  Millis blackFade = 300ms;
  double nameGap = 45;  // the line starts lower under a name
};

// Plays pages in `group`; a change of background fades through black over `fadeParent`.
class Player {
 public:
  Player(Node group, Node fadeParent, Look look = {});

  // `onTap` runs first at every tap and may end the reading by answering false. `onRead` follows a tap on a
  // whole line.
  void show(const Page& page, Fn<bool()> onTap, Callback onRead);
  void clear() const;

 private:
  void build(const Page& page, Fn<bool()> onTap, Callback onRead);

  Node group_, fadeParent_;
  Look look_;
  int lastBackground_ = -1;  // none yet
  std::optional<int> lastSpeaker_;
};

}  // namespace story
