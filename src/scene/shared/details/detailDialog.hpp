#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "model/award.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"

// An activity's details: what it is and when it runs, over up to four tabs of awards or facts.
namespace details {

// The phase strip under a tab, from which the ranks are opened and the award is claimed.
struct RankAward {
  std::shared_ptr<multiTimeUI::AwardState> model;
  // The captions and ranks as they now stand; the dialog adds the dates, the look and the callbacks.
  Fn<multiTimeUI::StripOptions()> strip;
  Fn<void(Callback done)> reqRank;
  Callback showRank;
  Fn<void(Fn<void(const Awards&)> done)> reqAward;
};

struct Tab {
  std::string name;
  Fn<void(ScrollView list)> fill;
  std::optional<RankAward> award;  // without one the list is taller
};

struct Options {
  Node parent;
  std::string theme;
  ActivityTime time;
  bool showsHours = false;     // the daily ones
  bool countsToStart = false;  // during the preview; otherwise always to the end
  std::vector<int64_t> areas;  // of a cross-server activity
  std::string summary;
  RuleTexts rules;
  std::vector<Tab> tabs;
  Callback onClose;
};

Popup showDetailPanel(const Options& options);

}  // namespace details
