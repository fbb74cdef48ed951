/*
 * Builds the pieces the tabs have in common: the event header with its countdown, the tier row and
 * the scrolling stack of rows. A row is created first, then given its buttons and its state, and
 * showState can be called again after a claim. TierStack adds rows in batches, so work that needs
 * the full list belongs in onBuilt. Positions, sizes and gaps come from the layout by name.
 */
#include "scene/active/rechargeAward/rows.hpp"

#include <algorithm>

#include "cUI/timing.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "scene/active/rechargeAward/rechargeAwardViewModel.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"

namespace rechargeAward {
namespace {

constexpr int rowsPerBatch = 10;

using Phase = ActivityTime::Phase;

const ActivityTime::CountdownLines headerLines{.preview = "距开始时间：{1}", .running = "距结束时间：{1}"};

// Outside the preview and play the line keeps what it last said.
void showCountdown(Node text, const ActivityTime& run) {
  const Phase phase = run.phase();
  if (phase == Phase::preview || phase == Phase::running) text.setText(run.countdown(headerLines));
}

PrefabModule layout() { return gFabsMgr("active.rechargeAwardView.rechargeAwardViewFabs"); }

}  // namespace

Prefab createPiece(std::string_view builder, const Value& with) { return layout().create(builder, with); }

double number(std::string_view name) { return layout().number(name); }

void addEventHeader(Node page, std::string_view builder, Event event) {
  const Prefab header = page.add(createPiece(builder));
  const auto run = firstRun(event);
  // Without a run the header stays, but with no dates filled in and no clock.
  if (!run) return;
  header.fill("_txtDate", timelib::formatDate(run->aStart), timelib::formatDate(run->aEnd)).show();
  showCountdown(header["_txtTime"], *run);
  if (run->iEnd <= 0) return;
  // The timer has a node of its own, so it can be removed while the header stays.
  const Node clock = newGroup(header);
  static const ActivityTime::EndedNotice toHome{.isDialog = true,
                                                .onAnswered = [] { gFunc::gotoScene(sceneName::home); }};
  // The run is copied because the local optional is gone before the first tick. Removing the clock
  // keeps the end notice from being raised again a second later.
  clock.every(1s, [header, clock, run = *run] {
    showCountdown(header["_txtTime"], run);
    if (run.refusesFrom(Phase::settling, toHome)) clock.removeSelf();
  });
}

double rowHeight(const Awards& awards) {
  return number("bareRowHeight") + number("awardRowStep") * gUI::awardRowCount(awards);
}

Prefab createTierRow(const Tier& tier, int64_t progress, int64_t goal, Millis glowTime) {
  const Prefab row =
      createPiece("createTierRow", {{"title", tier.title}, {"progress", progress}, {"goal", goal}});
  // rowHeight includes the gap below the row, which the panel must not cover.
  const double height = rowHeight(tier.awards) - number("rowGap");
  row["_imgPanel"].setHeight(height);
  row["_gFooter"].setY(height - number("footerRise"));
  const gUI::AwardRowsOptions grid{
      .rowStep = number("awardRowStep"), .fillsLastRow = true, .hasGlow = true, .glowTime = glowTime};
  // showState finds the grid again by this tag to put out its light.
  row["_gAwards"].insertWithTag("grid", gUI::createAwardRows(tier.awards, grid));
  // Computed in floating point: 30 of 120 fills 25 percent. A goal of 0 counts as full, which also
  // avoids dividing by it.
  gUI::pakProgress(row["_imgBar"], goal > 0 ? 100.0 * progress / goal : 100);
  return row;
}

void wireButtons(Prefab row, Callback onClaim) {
  gUI::onClick(row["_gFooter/btnClaim"], onClaim);
  gUI::onClick(row["_gFooter/btnRecharge"], [] { runtimeData::gotoRechargeScene(); });
}

// The recharge button, the claim button and the stamp each show in their own state only, so one
// call switches the whole footer. A dead row is ignored.
void showState(Prefab row, TierState state) {
  if (!row) return;
  row["_gFooter/btnRecharge"].setVisible(state == TierState::ahead);
  row["_gFooter/btnClaim"].setVisible(state == TierState::claimable);
  row["_gFooter/imgStamp"].setVisible(state == TierState::claimed);
  if (state == TierState::claimed) row["_gAwards"].f("grid").as<gUI::AwardGrid>().closeLight();
}

TierStack::TierStack(Node page) : view_(page.add(createPiece("createList")).scroll("_list")) {}

// With no indices onBuilt runs at once, before build returns. Otherwise the rows come in later
// steps, which is why addRow keeps its own copies of the list and of createRow.
void TierStack::build(const std::vector<int>& indices, Fn<Prefab(int)> createRow, Callback onBuilt) {
  if (indices.empty()) return onBuilt();
  const auto addRow = [this, indices, createRow](int place) {
    const int index = indices[place - 1];
    const Prefab row = rows_[index] = view_.add(createRow(index)).at(_MW, bottom_);
    // Hidden rows take up room here too, so revealing one later moves nothing. With rows 100 high
    // and a gap of 10, the tops are at 0, 110 and 220.
    bottom_ += row.height() + number("rowGap");
    fitScrollHeight();
  };
  gFunc::delayToFunc({.group = view_,
                      .delayFunc = addRow,
                      .totalTimes = static_cast<int>(indices.size()),
                      .doTimes = rowsPerBatch,
                      .time = 10ms,
                      .onComplete = onBuilt});
}

Prefab TierStack::row(int index) const { return rows_.contains(index) ? rows_.at(index) : Prefab(); }

int TierStack::find(const Fn<bool(int)>& test) const {
  // The map is sorted by index, so the first match is the highest on the page.
  const auto found = std::ranges::find_if(rows_, [&](const auto& entry) { return test(entry.first); });
  return found == rows_.end() ? 0 : found->first;
}

void TierStack::reveal(int index) const {
  // Shown before the height is fitted, because only visible rows are counted.
  row(index).show();
  fitScrollHeight();
}

void TierStack::scrollIntoView(int index, Callback done) const {
  gFunc::scrollToItem({.view = view_, .item = row(index), .isToDown = true, .onComplete = done});
}

void TierStack::followLink(int tab, const Ladder& ladder) const {
  if (memory().gotoTab != tab) return;
  const int linked = find([&](int index) {
    return row(index).isVisible() && ladder.at(index).threshold == memory().gotoNumItem;
  });
  if (linked == 0) return;
  // Rows further down have a larger y, so the content moves to minus that, but not past its end:
  // for a row at 900 and an end at -600 it stops at -600.
  view_.scrollToPosition({.y = std::max(-row(linked).y(), view_.endPosition().y), .time = 500ms});
  // Cleared only after a match, so a link whose row is missing or hidden is kept.
  memory().gotoTab = 0;
}

void TierStack::fitScrollHeight() const {
  double height = 0;
  // With three such rows of 100 and gaps of 10, the last one hidden, the height is 220, though
  // bottom_ has reached 330.
  for (const auto& [index, row] : rows_) height += row.isVisible() ? row.height() + number("rowGap") : 0;
  view_.setScrollHeight(height);
}

}  // namespace rechargeAward
