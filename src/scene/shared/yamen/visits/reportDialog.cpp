#include "scene/shared/yamen/visits/reportDialog.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/servantTexts.hpp"
#include "model/userModel.hpp"
#include "scene/shared/yamen/court.hpp"
#include "scene/shared/yamen/variantModels.hpp"
#include "tools/markup.hpp"
#include "util/stringUtil.hpp"

namespace yamen {
namespace {

constexpr double bodyHeight = 470, riseFrom = 200, endFrameHeight = 800, endFrameLift = 50;
constexpr Millis entrance = 500ms;

struct Outcome {
  const char* text;
  const char* answer;
};

constexpr const char* arrestText = "启禀大人，是否要将 <text color = '6cff00'>{1}</text> 所属门客缉拿!";
constexpr const char* sendText = "启禀大人，是否派遣<text color = '6cff00'>门客{1}</text>前往出战!";

Outcome outcomeOf(const yamen::EnemyInfo& enemy) {
  if (enemy.deadServantNum == enemy.servantNum)
    return {"属下凭借三寸不烂之舌将 <text color = '6cff00'>{1}</text> 其下门客说的哑口无言！",
            "1.先生大才，实在大快人心！"};
  if (enemy.deadServantNum > 0)
    return {"属下虽无法全歼 <text color = '6cff00'>{1}</text> 所有门客，但也挫败其一二门客！", "1.辛苦了！"};
  return {"万万没想到 <text color = '6cff00'>{1}</text> 其下门客如此强悍，小人实在愧对大人，请大人恕罪！",
          "1.要你何用！"};
}

std::string withServer(const std::string& name, std::optional<int64_t> area) {
  return area ? stringUtil::format("【{1}】{2}", gFunc::getPlatString(*area), name) : name;
}

// The two-camp siege names the enemy's camp too.
std::string withCamp(const std::string& label, const Court& court) {
  const auto* siege = dynamic_cast<const yamen::SiegeModel*>(court.model.get());
  if (court.activeType != Variant::siege || !siege) return label;
  return stringUtil::format("{1}({2})", label, siege->getFieldNameByFieldID(siege->enemyCampID()));
}

// The servant stands on the hall's floor, no taller than the room the dialog gives him.
void standInHall(Node body) {
  const double height = body.boundsInParent().height();
  if (height > bodyHeight) body.setScale(bodyHeight / height);
  const Bounds placed = body.boundsInParent();
  body.moveBy(-placed.centre().x, -placed.yMax);
}

void fadeIn(Prefab dialog) {
  for (const char* tag : {"_gBody", "_rtxtText", "_btnAnswer1", "_txtAnswer1", "_btnAnswer2", "_txtAnswer2"})
    dialog[tag].to({.time = entrance, .alpha = 1});
}

void fillBeforeVisit(Prefab dialog, Popup popup, const SelectOptions& options, const Court& court) {
  const std::string label =
      withCamp(withServer(court.model->yamenData().enemyName, options.enemyAreaType), court);
  dialog.rich("_rtxtText")
      .setText(options.txtType == 2 ? markup::format(sendText, servantModel::getName(options.index))
                                    : markup::format(arrestText, label));
  dialog.label("_txtAnswer1").setText("1.准奏");
  const Callback go = options.btnListener1;
  dialog.button("_btnAnswer1").onRelease([popup, go] { popup.close(go); });
  dialog.button("_btnAnswer2").onRelease([popup] { popup.close(); });
}

void fillAfterVisit(Prefab dialog, Popup popup, const SelectOptions& options, const yamen::Model& model) {
  const yamen::EnemyInfo& enemy = model.yamenData().fightInfo.enemyInfo;
  const Outcome outcome = outcomeOf(enemy);
  dialog.rich("_rtxtText")
      .setText(markup::format(outcome.text, withServer(enemy.name, options.enemyAreaType)));
  dialog.label("_txtAnswer1").setText(outcome.answer);
  for (const char* tag : {"_btnAnswer2", "_txtAnswer2"}) dialog[tag].hide();
  dialog["_imgFrame"].setHeight(endFrameHeight).moveBy(0, -endFrameLift);
  const Callback done = options.btnListener2;
  dialog.button("_btnAnswer1").onRelease([popup, done] { popup.close(done); });
}

}  // namespace

Node createSelect(const Court& court, const SelectOptions& options) {
  const yamen::Model* model = court.model.get();
  const Popup popup = gUI::openPopup(
      {.parent = court.parent(), .backIndex = options.curSceneLv2, .motion = PopupOptions::Motion::none});
  if (!model) return popup;
  const char* hall =
      options.imgBgType == 2 ? "assets/image/scene/jueDiYaMen/bg/bg6.jpg" : "assets/image/bg/bg102.jpg";
  const Prefab dialog =
      popup.add(gFabsMgr("shared.yamen.visits.reportFabs").create("createSelect", {{"hall", hall}}));
  const Servant* servant = userModel::servant(options.index);
  standInHall(dialog["_gBody"].add(servantModel::createFullBody(options.index, servant ? servant->skinID : 0,
                                                                {.containerH = bodyHeight})));
  dialog.rich("_rtxtText").setOptions({.size = 28, .width = options.txtWidth});
  if (options.isFightEnd) {
    fillAfterVisit(dialog, popup, options, *model);
  } else {
    fillBeforeVisit(dialog, popup, options, court);
  }

  const Node inner = popup.content();
  inner.setAlpha(0).moveBy(0, -riseFrom);
  inner.to(
      {.time = entrance, .y = inner.y() + riseFrom, .alpha = 1, .onComplete = [dialog] { fadeIn(dialog); }});
  return popup;
}

}  // namespace yamen
