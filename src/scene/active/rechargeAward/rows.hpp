#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/rechargeAward/rechargeAwardViewModel.hpp"

// What the three tabs share.
namespace rechargeAward {

Prefab createPiece(std::string_view builder, const Value& with = {});
// One of the layout's named places or sizes.
double number(std::string_view name);
// The banner, the dates and the countdown; the event's end sends the player home.
void addEventHeader(Node page, std::string_view builder, Event event);

// With the gap below the row.
double rowHeight(const Awards& awards);
// A panel with the award grid and the bar. Its origin is the middle of its top edge.
Prefab createTierRow(const Tier& tier, int64_t progress, int64_t goal, Millis glowTime = 600ms);
void wireButtons(Prefab row, Callback onClaim);
void showState(Prefab row, TierState state);

// Rows by tier index, top to bottom. A hidden row keeps its place, but adds nothing to the scroll height.
class TierStack {
 public:
  explicit TierStack(Node page);

  // A few rows at a time.
  void build(const std::vector<int>& indices, Fn<Prefab(int index)> createRow, Callback onBuilt);
  // Dead for a tier that is not listed.
  Prefab row(int index) const;
  // The first listed tier that passes the test; 0 when none does.
  int find(const Fn<bool(int index)>& test) const;

  void reveal(int index) const;
  void scrollIntoView(int index, Callback done = {}) const;
  // Follows a notice link that names this tab and a row in sight.
  void followLink(int tab, const Ladder& ladder) const;
  void stop() const { view_.stop(); }

 private:
  void fitScrollHeight() const;

  ScrollView view_;
  std::map<int, Prefab> rows_;
  double bottom_ = 0;
};

}  // namespace rechargeAward
