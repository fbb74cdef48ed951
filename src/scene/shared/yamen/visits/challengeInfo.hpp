#pragma once

#include <utility>

#include "cUI/richText.hpp"
#include "scene/shared/yamen/visits/pickerNotes.hpp"
#include "scene/shared/yamen/visits/visitStart.hpp"

// The notice strip at the foot of a yamen screen, which opens into every notice, the last challenge and the
// latest kill streak.
namespace yamen {

// One notice as the screen words it.
struct NoticeItem {
  Node group;
  cui::RichText txtInfo;
  Node txtTime;
  Node btnChallenge;  // may be absent
};

// The strip is 440 wide; in the list the row is 655 wide and `panel` takes what the row opens.
using ItemView = Fn<NoticeItem(const yamen::NoticeRow& row, double width, Node panel)>;
// The colours of the first and second name of the kill streak, six hexadecimal digits each.
using KillColours = Fn<std::pair<std::string, std::string>(const yamen::KillInfo&)>;

// The notices' look: the yamen's own, or the purple one of the battlefields.
enum class NoticeSkin { yamen, purple };

struct ChallengeOptions {
  NoticeSkin uiType = NoticeSkin::yamen;
  ItemView itemView;
  KillColours funKill;              // needed whenever there is a kill streak
  VisitEnds ends;                   // of a challenge started here
  Callback onEmptyList;             // the reloaded list is empty
  bool showsZeroCondition = false;  // the list's condition reads even when it is 0
  // How the last challenged player is named. With it the last challenge needs no switch, and shows "无"
  // when there is none.
  Fn<std::string(const yamen::LastChallenge&)> lastChallengeName;
  // Asked before the servant picker opens for the last challenged player; it toasts why not.
  Fn<bool(const yamen::LastChallenge&)> mayChallenge;
  PickerNotes pickerTextType = PickerNotes::yamen;
  Fn<bool()> isQuiet;          // the toggle does nothing while it holds
  Fn<bool()> showsLast;        // whether the last challenger is offered; by default while anyone is named
  bool isFromNotices = false;  // a visit started here sends the empty notice date
};

class ChallengePanel : public Node {
 public:
  class Strip;
  ChallengePanel() = default;
  ChallengePanel(Node root, Strip& strip) : Node(root), strip_(&strip) {}

  // What the closed strip shows: the newest notice, or while the list is open the list's condition.
  enum class Line { notice, condition };
  void refresh(Line line = Line::notice) const;

 private:
  Strip* strip_ = nullptr;  // owned by the node
};

// In the court's group.
ChallengePanel challengeInfo(const Court& court, const ChallengeOptions& options);

// Gives a notice row its "挑战" button; a tap sounds, then runs `onTap`.
void addChallengeButton(NoticeItem& item, Callback onTap);

// Picks a servant and challenges the player; the panel gives way to the visit once it is accepted.
void challengePlayer(const Court& court, Node panel, const yamen::LastChallenge& target,
                     const VisitEnds& ends, PickerNotes pickerTextType = PickerNotes::yamen,
                     bool isFromNotices = false);

}  // namespace yamen
