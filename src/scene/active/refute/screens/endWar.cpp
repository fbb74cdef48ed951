// The end of a war: both alliances with the winner marked, their hit points, survivors and placings.
#include "cUI/cui.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "scene/active/refute/screens/faceOff.hpp"
#include "scene/active/refute/screens/mainTabs.hpp"
#include "scene/active/refute/screens/scene.hpp"
#include "tools/gMusic.hpp"
#include "util/stringUtil.hpp"

namespace refute {
namespace {

constexpr const char* lostTone = "df320a";
constexpr const char* wonTone = "6cff00";

PrefabModule fabs() { return gFabsMgr("active.refuteView.refuteViewMapFabs"); }

// The side that lost, 1 or 2, if the war has a result.
std::optional<int> loserOf(const RefuteViewModel& model) {
  const int result = model.tEndInfo.result;
  if (result != 1 && result != 2) return std::nullopt;
  // Swaps the sides: a result of 1, a win for side 1, gives 2, and a result of 2 gives 1.
  return 3 - result;
}

void addColumn(const Prefab& root, const RefuteViewModel& model, const RoundRow& round, int side) {
  const AllianceRow& record = model.allianceList[static_cast<size_t>(side - 1)];
  // An empty loserOf equals neither side, so without a result both columns take the winner's text
  // and tone.
  const bool isLoser = loserOf(model) == side;
  // With 8 entering and 4 going on, the loser reads 止步8强 and the winner 晋级4强.
  const std::string result = isLoser ? stringUtil::format("止步{1}强", round.entering)
                                     : stringUtil::format("晋级{1}强", round.goingOn);
  const Prefab column = root[concat("_gColumn", side)].add(
      fabs().create("createEndColumn", {{"tone", isLoser ? lostTone : wonTone}}));
  // Apart from the copied result text, these refer to the record inside the model, so that record
  // must stay in place as long as the column is bound.
  column.bind({{"name", [&record] { return record.name; }},
               {"blood", [&record] { return record.blood; }},
               {"leaderBlood", [&record] { return record.leaderBlood; }},
               {"alive", [&record] { return record.pNumNow; }},
               {"members", [&record] { return record.pNum; }},
               {"result", [result] { return result; }}});
}

// The leader killer's line names the alliance that lost and its leader.
cui::Bindings killerBindings(const RefuteViewModel& model) {
  const auto loser = [&model] {
    // Looked up anew on each evaluation. Without a result, value_or(1) keeps the index at 0, and
    // hasKiller is false.
    return model.allianceList[static_cast<size_t>(loserOf(model).value_or(1) - 1)];
  };
  return {{"hasKiller", [&model] { return loserOf(model) && !model.tEndInfo.leaderKiller.empty(); }},
          {"killer", [&model] { return model.tEndInfo.leaderKiller; }},
          {"loser", [loser] { return loser().name; }},
          {"loserLeader", [loser] { return loser().leaderName; }}};
}

}  // namespace

void createEndWar(const StagePtr& scene, std::optional<int> roundID) {
  const RefuteViewModel& model = *scene->model;
  // enterMatch passes the round of the chosen match; createScene passes none and so gets the
  // current war's.
  const int round = roundID.value_or(model.curTimeState.warID);
  const Node group = scene->view.add(newGroup());
  cui::newMaskLayer(group, 0.7);
  const Prefab root = group.add(fabs().create("createWarEndView"));
  const auto close = [scene, group] {
    // The battle information beneath redraws on the answer.
    scene->model->reqFightInfo(scene->model->shownAlliance());
    group.removeSelf();
  };
  gUI::onClick(root["_btnClose"], close);
  gUI::sceneJump(group, backIndex::next, [close] {
    gMusic::playEffect("button");
    close();
  });
  addRuleButton(root, model);
  // A false answer leaves out the face-off, the killer's line and the columns. The close button
  // and the back handling are wired before this point, so the view can still be closed.
  if (!createRoundHeader(scene, group, root, round, true)) return;
  root["_gFace"].add(createFaceOff(model, FaceOff::endOfWar, {root["_GroupMy"], root["_GroupEnemy"]}));
  root.bind(killerBindings(model));
  // Rounds count from 1, so round 3 reads roundConfig[2]; outside the schedule the columns get an
  // empty row.
  const RoundRow shown = round >= 1 && round <= std::ssize(model.roundConfig)
                             ? model.roundConfig[static_cast<size_t>(round - 1)]
                             : RoundRow{};
  for (int side = 1; side <= 2; ++side) addColumn(root, model, shown, side);
}

}  // namespace refute
