/*
 * Picks the first feature in a caller's list that is available and not yet announced, then shows
 * it as a spotlight or hands it to a caller's pop-up. Both ways share the search but keep separate
 * lists in the player record, `tLockScene` for the spotlight and `tLockGongNeng` for the pop-up,
 * so neither uses up the other's turn. `init` derives flags from the first list, so the record
 * must be loaded before it runs.
 */
#include "gamelib/guide/gHint.hpp"

#include <numeric>

#include "cUI/tap.hpp"
#include "gamelib/ceremonies/notices.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/placing.hpp"
#include "gamelib/guide/features.hpp"
#include "gamelib/guide/spotlight.hpp"
#include "gamelib/net/gNet.hpp"
#include "model/userModel.hpp"
#include "platform/time/signal.hpp"
#include "sdks/sdk.hpp"
#include "util/context.hpp"
#include "util/tablelib.hpp"

namespace gHint {
namespace {

constexpr int shiftedTheme = 3129;
constexpr int prisonEvent = 55, yamenEvent = 57;

struct Hints {
  Signal<> cleared;
  Node group;  // the dialogue's; a spotlight lies in its caller's
};

const Feature* findAvailable(int id) {
  const auto row = std::ranges::find(Feature::all(), id, &Feature::id);
  return row != Feature::all().end() && row->isAvailable() ? &*row : nullptr;
}

// The caller's order decides, not the table's: for {4, 6} with 4 in `done`, the result is 6 if
// that is available, else null.
const Feature* firstDue(const std::vector<int>& featureIDs, const std::vector<int>& done) {
  for (const int id : featureIDs) {
    if (const Feature* row = findAvailable(id); row && !tablelib::contains(done, id)) return row;
  }
  return nullptr;
}

// A building from the caller wins over both holes of the table. Its box becomes a centre and a
// size: x from 100 to 300 gives x 200 and width 200.
gGuide::Hole holeOf(const Feature& row, const HintOptions& options) {
  if (const auto building = options.buildings.find(row.id); building != options.buildings.end()) {
    const Bounds box = building->second.contentBounds();
    return {std::midpoint(box.xMin, box.xMax), std::midpoint(box.yMin, box.yMax), box.width(), box.height()};
  }
  return userModel::data().homeThemeID == shiftedTheme ? row.themedHole.value_or(row.hole) : row.hole;
}

void showHint(const Feature& row, const HintOptions& options) {
  const Node hint = gUI::addToGiven(options.parent, newGroup());
  // `clear` reaches the hint through this signal and so removes it without `funFnish`; a tap goes
  // through `dismiss`, which does call it.
  state<Hints>().cleared.listen(hint, [hint] { hint.removeSelf(); });
  holdFlag(hint, PlayerFlag::isPlay, false);
  gGuide::showHintSpotlight(hint, holeOf(row, options), {"解锁新功能：" + row.name, row.text});
  // Copies the callback, since `options` is a reference that may be gone by the time of the tap.
  const Callback dismiss = [hint, then = options.funFnish] {
    hint.removeSelf();
    then();
  };
  gFunc::setTap(hint, dismiss, 1);
}

// `isFirstClear` grows at once, `tLockScene` only in the reply; until then `checkTrigger` still
// counts the feature as due.
void report(const Feature& row, Fn<void(int)> onReported) {
  userModel::data().isFirstClear.push_back(row.firstClear);
  gNet::call("010105", {{"sceneID", row.id}}, [id = row.id, onReported] {
    if (id == feature::prison) sdk::submitExtraData(prisonEvent);
    if (id == feature::yamen) sdk::submitExtraData(yamenEvent);
    userModel::data().tLockScene.push_back(id);
    onReported(id);
  });
}

}  // namespace

void init() {
  auto& player = userModel::data();
  player.isYamenGuide |= tablelib::contains(player.tLockScene, feature::yamen);
  player.isFindGuide |= tablelib::contains(player.tLockScene, feature::visits);
  player.isMarryGuide |= tablelib::contains(player.tLockScene, feature::matchmaker);
  player.isSutraGuide |= tablelib::contains(player.tLockScene, feature::sutra);
}

bool isAvailable(int featureID) { return findAvailable(featureID) != nullptr; }

void checkTrigger(const std::vector<int>& featureIDs, const HintOptions& options) {
  // A copy, so that passing over the cabinet lasts for this call and does not enter the player
  // record.
  std::vector<int> passedOver = userModel::data().tLockScene;
  // A closed cabinet has no building to point at; its pop-up still shows.
  if (userModel::data().isOpenCabinet.isOff()) passedOver.push_back(feature::cabinet);
  const Feature* due = firstDue(featureIDs, passedOver);
  if (!due) return options.funFnish();
  showHint(*due, options);
  report(*due, options.onReported);
}

void checkTriggerPopup(const std::vector<int>& featureIDs, Fn<void(int)> onShown) {
  auto& player = userModel::data();
  const Feature* due = player.isOpenGongNent.isOff() ? nullptr : firstDue(featureIDs, player.tLockGongNeng);
  if (!due) return;
  gUI::touchGongnengClear(due->id);
  // Recorded before `onShown`, so a callback that asks again gets the next due feature.
  player.tLockGongNeng.push_back(due->id);
  onShown(due->id);
}

void dialogue(const gGuide::Action& action, const gGuide::DialogueOptions& options) {
  Node& group = state<Hints>().group;
  group.removeSelf();
  // `group` refers into the shared state, so this assignment is also what lets `checkRun` find the
  // dialogue later.
  holdFlag(group = newGroup(), PlayerFlag::isPlay, false);
  gGuide::showDialogue(group, action, options);
}

void checkRun(Fn<void(bool)> then) {
  state<Hints>().group.removeSelf();
  then(true);
}

void clear() {
  checkRun();
  state<Hints>().cleared.emit();
}

}  // namespace gHint
