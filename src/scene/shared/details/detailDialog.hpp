#pragma once

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "model/award.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/shared/mvpVote/voteRows.hpp"
#include "scene/shared/packs/serverLine.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"

// An activity's details: what it is and when it runs, over up to four tabs of awards or facts.
namespace details {

// The phase strip under a tab, from which the ranks are opened and the award is claimed.
struct RankAward {
  std::shared_ptr<const phaseStrip::AwardState> model;
  // The captions and ranks as they now stand; the dialog adds the dates, the look and the callbacks.
  Fn<phaseStrip::StripOptions()> strip;
  Fn<void(Callback done)> reqRank;
  Callback showRank;
  Fn<void(Fn<void(const Awards&)> done)> reqAward;
  // Once the stamp is down; the usual award view when none is given.
  Fn<void(Node over, const Awards& awards)> celebrate;
  // The reload once the settlement is over; `reqRank` when none is given.
  Fn<void(Callback done)> reqSettle;

  // The MVP vote, where it is on: the strip's vote button fetches the candidates and opens the vote page.
  struct Vote {
    Fn<void(contest::Voted done)> reqVotes;
    Fn<void(int64_t candidateID, contest::Voted done)> voteFun;
  };
  std::optional<Vote> vote;
};

// What a tab's pieces may ask of the open dialog.
struct Host {
  Node root;              // celebrations go in here
  Callback refreshDots;   // after a claim
  Callback refreshStrip;  // builds the tab's strip again
};

struct Tab {
  std::string name;
  Fn<void(ScrollView list, const Host& host)> fill;
  std::optional<RankAward> award;  // a phase strip under the list; without one the list is taller
  // A strip of the tab's own, over which the dialog keeps its count-down ticking; gives the group for that.
  Fn<Node(Node holder, const Host& host)> strip;
  Fn<bool()> isRed;  // the tab's dot; with a phase strip, by default, whether its award can be claimed
  // Lines of the tab's own over a shorter list, written again whenever its strip is rebuilt.
  Fn<void(Prefab header)> header;
  double panelHeight = 0;  // of the panel under the list; 0 keeps the page's
};

// The count-down line by phase.
struct CountdownTexts {
  std::string toStart;  // during the preview; when empty it counts to the end then too
  std::string toEnd = "活动倒计时";
  std::string afterPlay;  // the label once play is over; `toEnd` when empty
  std::string settling = "结算中";
  std::string ended = "活动已结束";
};

enum class Frame {
  framed,  // "createDetailView_2"
  tall,    // "createDetailView_1"
};

struct Options {
  Node parent;
  Frame frame = Frame::framed;
  double maskAlpha = 0.5;
  int backIndex = backIndex::none;  // with an index of its own the back key closes it, as its button does
  std::string themeLabel = "活动主题";
  std::string theme;
  ActivityTime time;
  std::optional<ActivityTime> stripTime;  // where the phase strip reads the record without `time`'s defaults
  std::string dates;                      // from the start of the preview to the end of play when empty
  bool showsHours = false;                // the daily ones
  CountdownTexts countdown;
  std::vector<int64_t> areas;  // of a cross-server activity
  std::string areasLabel = "区服范围";
  std::string areasUnit;  // after the servers, inside their colour
  packs::ServerCut areaCut{.labels = 4};
  MoreAreasLook areaLook;
  std::string summary;
  RuleTexts rules;
  // In place of the usual server line: writes its own into the dialog and gives the text.
  Fn<Node(Prefab dialog)> writeAreas;
  // In place of the full rules behind the link after the summary.
  std::string ruleLinkCaption;
  Callback onRuleLink;
  std::vector<Tab> tabs;
  int firstTab = 1;
  Fn<void(const Host& host)> onOpen;  // once the first tab is up; the host's calls do nothing after closing
  Callback onClose;                   // once the dialog has popped out, or as its close button is tapped
  bool isCloseCalledAtTap = false;
  Fn<bool()> closesAtOnce;  // asked at the close button: true takes the dialog away without motion
};

Popup showDetailPanel(const Options& options);

// The award list a tick at a time. `add` puts item `index` (from 1) at `top` and gives its height; `onDone`
// follows the last. `gap` lies between two items.
void listOneATick(ScrollView list, int count, Fn<double(int index, double top)> add, Callback onDone = {},
                  double gap = 15);

}  // namespace details
