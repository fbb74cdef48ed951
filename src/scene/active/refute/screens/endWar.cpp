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
#include "tools/markup.hpp"
#include "util/stringUtil.hpp"

namespace refute {
namespace {

constexpr int ruleStyle = 19;
constexpr double columnTop = 920, columnX[] = {180, 440}, lineStep = 30, firstGap = 10;

void writeColumn(const Prefab& root, const RefuteViewModel& model, const RoundRow& round, int side) {
  const AllianceRow& record = model.allianceList[static_cast<size_t>(side - 1)];
  const bool isLoser = model.tEndInfo.result == 3 - side;
  const char* colour = isLoser ? "df320a" : "6cff00";
  const std::string result = isLoser ? stringUtil::format("止步{1}强", round.entering)
                                     : stringUtil::format("晋级{1}强", round.goingOn);
  if (isLoser && !model.tEndInfo.leaderKiller.empty()) {
    root.rich("_richTextBottom")
        .format(
            "恭喜 <text color = 'ffa000'>{1}</text> 击杀 <text color = '6cff00'>{2}</text> 盟主 <text color "
            "= 'ffa000'>{3}</text>",
            model.tEndInfo.leaderKiller, record.name, record.leaderName);
  }
  const std::string lines[] = {
      markup::format("<text color = 'ffeda9'>{1}</text>", record.name),
      markup::format("联盟血量：<text color = '{1}'>{2}%</text>", colour, record.blood),
      markup::format("盟主血量：<text color = '{1}'>{2}</text>", colour, record.leaderBlood),
      markup::format("存活成员：<text color = '{1}'>{2}/{3}</text>", colour, record.pNumNow, record.pNum),
      markup::format("战果：<text color = '{1}'>{2}</text>", colour, result),
  };
  double y = columnTop;
  for (size_t i = 0; i < std::size(lines); ++i) {
    root.add(cui::newRichText(lines[i], {.size = 20, .color = Color::hex(0xE6F6FF)}))
        .setAnchor(0, 0.5)
        .at(columnX[side - 1], y);
    y += lineStep + (i == 0 ? firstGap : 0);
  }
}

}  // namespace

void createEndWar(const StagePtr& scene, std::optional<int> roundID) {
  const RefuteViewModel& model = *scene->model;
  const int round = roundID.value_or(model.curTimeState.warID);
  const Node group = scene->view.add(newGroup());
  cui::newMaskLayer(group, 0.7);
  const Prefab root = group.add(gFabsMgr("active.refuteView.refuteViewMapFabs").create("createWarEndView"));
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
  root.add(gUI::createRuleBtn(ruleStyle, ruleRows(model))).at(50, 35);
  if (!createRoundHeader(scene, group, root, round, true)) return;
  root["_gFace"].add(createFaceOff(model, FaceOff::endOfWar, {root["_GroupMy"], root["_GroupEnemy"]}));
  root.rich("_richTextBottom").setText("");
  const RoundRow shown = round >= 1 && round <= std::ssize(model.roundConfig)
                             ? model.roundConfig[static_cast<size_t>(round - 1)]
                             : RoundRow{};
  for (int side = 1; side <= 2; ++side) writeColumn(root, model, shown, side);
}

}  // namespace refute
