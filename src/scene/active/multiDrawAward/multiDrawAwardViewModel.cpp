/*
 * Holds the state of a layered prize draw and keeps it in step with the server. An entry answer
 * passes through `mapEntered`, which replaces the layers, the notices and the cycle, and looks up
 * the draw's settings by `activeID`, so that id has to be set beforehand. A draw goes out through
 * `reqDrawAward`; its answer becomes a `DrawResult`, which `takeDraw` completes against the old
 * flags and then books into the cycle and the player's goods. `countNextDraw` moves the draw
 * counter on and prices the next draw.
 */
#include "scene/active/multiDrawAward/multiDrawAwardViewModel.hpp"

#include <algorithm>

#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"

namespace multiDraw {

// Reads what the server sends: slot 1 is 1 for a cleared layer, slot 2 holds the prizes, slot 3
// the flags. `won` and `stop` keep their defaults until `takeDraw` works them out.
DrawResult DrawResult::from(const Value& info) {
  DrawResult result{info[1].integer() == 1, Award::listFrom(info[2])};
  for (const Value& flag : info[3]) result.flags.push_back(flag.asInt());
  return result;
}

// Unlike the list, both bounds shut, which no phase of the clock does: its preview opens on `iStart`.
bool MultiDrawAwardViewModel::getIsOpen(int id) const {
  const int64_t now = timelib::getCurTime();
  return std::ranges::any_of(ActivityTime::all(multiDrawActivity), [&](const ActivityTime& run) {
    // With `iStart` 100 and `iEnd` 200 this holds from 101 to 199. One matching run is enough.
    return run.smallType == id && run.iStart < now && now < run.iEnd;
  });
}

std::vector<ActivityTime> MultiDrawAwardViewModel::getAllOpenActive() const {
  std::vector<ActivityTime> open;
  for (ActivityTime& run : ActivityTime::all(multiDrawActivity))
    if (run.isOpen()) open.push_back(std::move(run));
  return open;
}

std::optional<DrawConfig> MultiDrawAwardViewModel::configOf(int id) const {
  std::optional<DrawConfig> found;
  // The loop doesn't stop at a match, so of several rows with the same id the last one wins.
  for (const Value& row : serverData::table("multiDrawAward"))
    if (row["activeID"].integer() == id) found = DrawConfig::from(row);
  return found;
}

Value MultiDrawAwardViewModel::getMultiActiveConfig(int id) const {
  const auto config = configOf(id);
  if (!config) return {};
  return {{"activeID", config->activeID},
          {"activityUrl", config->activityUrl},
          {"activityVer", config->activityVer}};
}

// Compares with the flags now held, so it has to run before `awardInfo.flags` takes over the new
// ones.
std::optional<int> MultiDrawAwardViewModel::getAwardLocation(const std::vector<int>& flags) const {
  return awardLocation(awardInfo.flags, flags);
}

std::optional<int> MultiDrawAwardViewModel::getLightLocation(const std::vector<int>& flags) const {
  return lightLocation(awardInfo.flags, flags);
}

void MultiDrawAwardViewModel::takeOpening(const SceneParams& params) {
  activeID = params.values["activeID"].asInt();
}

void MultiDrawAwardViewModel::reqEnter(const SceneParams& params, Reply enter) {
  // The id comes first, because `mapEntered` finds the draw's settings by it. Nothing is requested
  // here: the answer came with the opening.
  takeOpening(params);
  mapEntered(params.enterData);
  enter();
}

void MultiDrawAwardViewModel::mapEntered(const Value& answer) {
  hasEntry_ = !answer.isAbsent();
  tAward.clear();
  for (const Value& layer : answer["reward"]) tAward.push_back(Award::listFrom(layer));
  tTxtNotice = answer["notice"].rows<Notice>();
  awardInfo = Cycle::from(answer["info"]);
  // Without a row for the id the previous settings stay, while the layers and the cycle above are
  // replaced even by an absent answer.
  if (auto config = configOf(activeID)) drawConfig = std::move(*config);
}

void MultiDrawAwardViewModel::reqDrawEnter(int activityID, Fn<void(const Value&)> done, Callback lift) {
  request("092600", {{"activityID", activityID}},
          [this, done](const Value& answer) {
            mapEntered(answer);
            done(answer);
          },
          {.onFailed = std::move(lift)});
}

void MultiDrawAwardViewModel::reqDrawAward(const Award& cost, Fn<void(const DrawResult&)> done,
                                           Callback lift) {
  const Value fields{
      {"activityID", activeID}, {"level", awardInfo.layer}, {"propID", cost.id}, {"propNum", cost.amount}};
  request("092601", fields,
          [this, cost, done](const Value& answer) {
            // `cost` was captured by value, so the charge is the one that was sent, even if
            // `nextCost` has moved on meanwhile.
            tTxtNotice = answer["notice"].rows<Notice>();
            DrawResult result = DrawResult::from(answer["info"]);
            takeDraw(cost, result);
            done(result);
          },
          {.onFailed = std::move(lift)});
}

std::optional<Award> MultiDrawAwardViewModel::countNextDraw() {
  // Every call advances the count, so this is no plain getter: at 4 draws it moves to 5 and prices
  // the fifth. `changed` comes after both fields are set, so that whoever reacts to it reads the
  // new cost.
  awardInfo.draws = mathlib::added(awardInfo.draws, 1);
  nextCost = drawConfig.costOf(awardInfo.draws);
  changed();
  return nextCost;
}

// A cleared layer gives way to the one above it.
void MultiDrawAwardViewModel::takeDraw(const Award& cost, DrawResult& result) {
  // Both positions are measured against the flags from before the draw, so they come ahead of the
  // assignment to `awardInfo.flags`.
  result.won = getAwardLocation(result.flags);
  result.stop = result.isCleared ? 0 : getLightLocation(result.flags).value_or(0);
  // Layers are numbered from the top, so going up means counting down: after layer 3 comes layer
  // 2.
  if (result.isCleared) --awardInfo.layer;
  awardInfo.flags = result.flags;
  userModel::reduce({cost});
  userModel::award(result.awards);
}

std::optional<ActivityTime> MultiDrawAwardViewModel::timeOf() const {
  return ActivityTime::first(multiDrawActivity, activeID);
}

}  // namespace multiDraw
