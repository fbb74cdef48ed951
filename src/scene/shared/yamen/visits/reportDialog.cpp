/*
 * Shows a servant's report in a popup, as a question before a visit and as a result after one.
 * createSelect opens the popup, stands the servant in the hall, binds the texts and wires the
 * answers. The options' isFightEnd decides between the two forms throughout: which text is built,
 * which answers appear and which listener runs. The wording of a result comes from the enemy's
 * servant counts in the court's model, so that model must already hold the finished fight.
 */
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

constexpr Millis entrance = 500ms;

PrefabModule fabs() { return gFabsMgr("shared.yamen.visits.reportFabs"); }

struct Outcome {
  const char* text;
  const char* answer;
};

constexpr const char* arrestText = "启禀大人，是否要将 <text color = '6cff00'>{1}</text> 所属门客缉拿!";
constexpr const char* sendText = "启禀大人，是否派遣<text color = '6cff00'>门客{1}</text>前往出战!";

// The order of the tests matters. Against 3 servants, 3 beaten is a full success, 1 or 2 a partial
// one and 0 a failure; an enemy with no servants at all counts as a full success, since 0 equals
// 0.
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
  // Both must hold, the siege variant and a model that really is a SiegeModel; otherwise the label
  // comes back unchanged. A null model gives a null cast and ends the same way.
  const auto* siege = dynamic_cast<const yamen::SiegeModel*>(court.model.get());
  if (court.activeType != Variant::siege || !siege) return label;
  return stringUtil::format("{1}({2})", label, siege->getFieldNameByFieldID(siege->enemyCampID()));
}

// Needs a model; createSelect returns before this when there is none. After a visit txtType plays
// no part, and the camp is named only in the question about an arrest.
std::string reportOf(const SelectOptions& options, const Court& court) {
  const yamen::Model& model = *court.model;
  if (options.isFightEnd) {
    const yamen::EnemyInfo& enemy = model.yamenData().fightInfo.enemyInfo;
    return markup::format(outcomeOf(enemy).text, withServer(enemy.name, options.enemyAreaType));
  }
  if (options.txtType == ReportAsk::sendServant)
    return markup::format(sendText, servantModel::getName(options.index));
  return markup::format(arrestText,
                        withCamp(withServer(model.yamenData().enemyName, options.enemyAreaType), court));
}

// The texts are worked out once and held by value, so an open dialog does not change when the
// model does.
cui::Bindings bindings(const SelectOptions& options, const Court& court) {
  const bool asksLeave = !options.isFightEnd;
  const char* answer = asksLeave ? "1.准奏" : outcomeOf(court.model->yamenData().fightInfo.enemyInfo).answer;
  return {
      {"hall",
       [hall = options.imgBgType] { return hall == ReportHall::lastStand ? "lastStandHall" : "yamenHall"; }},
      {"report", [report = reportOf(options, court)] { return report; }},
      {"answer", [answer] { return answer; }},
      {"asksLeave", [asksLeave] { return asksLeave; }},
      {"hasVisited", [asksLeave] { return !asksLeave; }}};
}

// The servant stands on the hall's floor, no taller than the room the dialog gives him.
void standInHall(Node body, double room) {
  // Only ever shrinks: with room for 400, a body 500 high is scaled to 0.8 and one 300 high stays
  // as it is. The bounds are taken again afterwards, because scaling moves the edges. A centre at
  // x 30 and a lower edge at 200 then give a move of -30 and -200, which puts the feet on the
  // holder's origin.
  const double height = body.boundsInParent().height();
  if (height > room) body.setScale(room / height);
  const Bounds placed = body.boundsInParent();
  body.moveBy(-placed.centre().x, -placed.yMax);
}

void fadeIn(Prefab dialog) {
  for (const char* tag : {"_gBody", "_rtxtText", "_btnAnswer1", "_txtAnswer1", "_btnAnswer2", "_txtAnswer2"})
    dialog[tag].to({.time = entrance, .alpha = 1});
}

}  // namespace

Node createSelect(const Court& court, const SelectOptions& options) {
  const Popup popup = gUI::openPopup(
      {.parent = court.parent(), .backIndex = options.curSceneLv2, .motion = PopupOptions::Motion::none});
  // The texts below read the model without a check, so without one the popup stays empty.
  if (!court.model) return popup;
  const Prefab dialog = popup.add(fabs().create("createSelect"));
  const double room = fabs().number("bodyHeight");
  // The servant may not be among the user's own; the body is then drawn with skin 0.
  const Servant* servant = userModel::servant(options.index);
  standInHall(dialog["_gBody"].add(servantModel::createFullBody(options.index, servant ? servant->skinID : 0,
                                                                {.containerH = room})),
              room);
  dialog.rich("_rtxtText").setOptions({.size = 28, .width = options.txtWidth});
  dialog.bind(bindings(options, court));
  // Before a visit the first answer lets the servant go; after one it is the only answer.
  const Callback answered = options.isFightEnd ? options.btnListener2 : options.btnListener1;
  // The listener is handed to the close, while the second answer closes with no listener at all.
  dialog.button("_btnAnswer1").onRelease([popup, answered] { popup.close(answered); });
  if (!options.isFightEnd) dialog.button("_btnAnswer2").onRelease([popup] { popup.close(); });

  const double riseFrom = fabs().number("riseFrom");
  const Node inner = popup.content();
  // The shift has to come before the animation is set up, as inner.y() is read after it. From y
  // 100 with a rise of 30 the content starts at 70 and ends at 100 again. The parts named in
  // fadeIn follow once this is complete.
  inner.setAlpha(0).moveBy(0, -riseFrom);
  inner.to(
      {.time = entrance, .y = inner.y() + riseFrom, .alpha = 1, .onComplete = [dialog] { fadeIn(dialog); }});
  return popup;
}

}  // namespace yamen
