/*
 * Places a defence value on a scrolling bar of evenly spaced achievements, each of which opens a
 * popup with its details. trackPosition converts the value into marks passed, and percentOf turns
 * that into the bar's percentage. jumpTo shows a state at once and animateTo moves to it; both end
 * in follow, which writes the number, scrolls and updates the arrows. The marks are built in the
 * order of the achievements, so a reached count picks the same entries in both lists.
 */
#include "scene/active/defendCity/achievementTrack.hpp"

#include <algorithm>

#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "tools/animations.hpp"
#include "util/tablelib.hpp"

namespace defendCity {
namespace {

void showAchievementDetail(Node parent, const Achievement& achievement) {
  // An achievement without awards still counts as one row and gets the short panel.
  const int rows = std::max(gUI::awardRowCount(achievement.awards), 1);
  const Popup popup = gUI::openPopup({.parent = parent, .maskAlpha = 0.5, .backIndex = backIndex::none});
  const Prefab root =
      popup.add(createPiece(rows == 1 ? "createShortAchievementDetail" : "createAchievementDetailView"));
  root.fill("_rtxtUnlock", achievement.threshold);
  root.fill("_rtxtEventDetail", achievement.story);
  root["_gAward"].add(gUI::createAwardIconTable(achievement.awards, {.rows = rows}));
  popup.closeWith(root["_commonBox/btnClose"]);
}

// Both tests are needed: jumpTo hides a tip, while the fade here leaves it visible with alpha 0.
// Without the second, a tip already gone would shake again.
void shakeOff(Node tip) {
  if (!tip.isVisible() || tip.alpha() == 0) return;
  animations::shake200ms(tip, {.listener = [tip] { tip.to({.time = 200ms, .alpha = 0}); }});
}

}  // namespace

// The thresholds must rise. With 100 and 300, a defence of 50 gives 0.5, 200 gives 1 + 100/200 =
// 1.5, and 300 or more gives 2.
double trackPosition(const std::vector<Achievement>& achievements, int64_t defence) {
  double passed = 0, below = 0;
  for (const Achievement& next : achievements) {
    if (defence < next.threshold) return passed + (defence - below) / (next.threshold - below);
    below = next.threshold;
    ++passed;
  }
  return passed;
}

AchievementTrack::AchievementTrack(Prefab board, const std::vector<Achievement>& achievements)
    : board_(board), track_(board.scroll("_scrollAchievement")), achievements_(achievements) {
  // The marks spread over the track, but never closer than its least spacing.
  const PrefabModule measures = fabs();
  // At least 1, so that an empty table does not divide by zero below.
  const double count = std::max<double>(achievements.size(), 1);
  // With 900 of width, 100 of end room and 4 marks, the spacing is 200; with 40 marks it would be
  // 20, so the minimum takes over and the bar grows past the window.
  const double spacing = std::max((track_.width() - measures.number("trackEndRoom")) / count,
                                  measures.number("trackMinSpacing"));
  const double width = spacing * count;
  bar_ = track_
             .add(createPiece("createTrackBar",
                              {{"width", width}, {"backWidth", width + measures.number("trackBarRim")}}))
             .progress("_slider");
  for (const Achievement& achievement : achievements) {
    const Prefab node = nodes_.emplace_back(track_.add(createPiece("createAchievement")));
    // The node is already counted in size(), so the first mark stands one spacing in and the last
    // at the bar's full width, where 100 percent ends.
    node.setX(spacing * nodes_.size());
    node.fill("_rtxtItemDefend", achievement.threshold);
    gUI::onClick(node["_btn"], [board, achievement] { showAchievementDetail(board, achievement); });
  }
  for (const char* arrow : {"_imgLeft", "_imgRight"}) animations::breathingScale(board[arrow]);
  // The handler keeps `this`, so the track must stay at the address where it was built.
  track_.onScroll([this] { updateArrows(); });
}

void AchievementTrack::jumpTo(int64_t defence, int reachedCount) const {
  bar_.setValue(percentOf(defence));
  for (const Node tip : tipsUpTo(reachedCount)) tip.hide();
  follow(defence, reachedCount);
}

void AchievementTrack::animateTo(int64_t defence, int reachedCount) const {
  // The tips are collected now but shaken from the bar's callback.
  bar_.setAnimationValue(percentOf(defence),
                         [tips = tipsUpTo(reachedCount)] { std::ranges::for_each(tips, shakeOff); });
  follow(defence, reachedCount);
}

// Each achievement has an equal share whatever its threshold: position 1.5 of 3 gives 50.
double AchievementTrack::percentOf(int64_t defence) const {
  return achievements_.empty() ? 0 : 100 * trackPosition(achievements_, defence) / achievements_.size();
}

std::vector<Node> AchievementTrack::tipsUpTo(int count) const {
  std::vector<Node> tips;
  for (const Prefab& node : nodes_) {
    if (std::ssize(tips) < count) tips.push_back(node["_imgTip"]);
  }
  return tips;
}

void AchievementTrack::follow(int64_t defence, int reachedCount) const {
  board_.fill("_rtxtDefend", defence);
  if (const Prefab* latest = tablelib::at(nodes_, reachedCount)) {
    // Content positions run from 0 at the left end down to the negative endPosition. A width of
    // 600, a mark at 1000 and a look-back of 100 give 300 - 900 = -600; the clamp keeps the first
    // and last marks from scrolling past the ends.
    const double wanted = track_.width() / 2 - (latest->x() - fabs().number("trackLookBack"));
    track_.scrollToPosition({.x = std::clamp(wanted, track_.endPosition().x, 0.0), .time = 100ms});
  }
  updateArrows();
}

void AchievementTrack::updateArrows() const {
  const double x = track_.getContentPosition().x;
  board_["_imgLeft"].setVisible(x < 0);
  board_["_imgRight"].setVisible(x > track_.endPosition().x);
}

}  // namespace defendCity
