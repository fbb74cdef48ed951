/*
 * Runs the strips of the war's main screen: damage, countdown, elimination line, kill ticker and
 * the fight button. The countdown object is shared state: a ticker writes it each second, and the
 * bindings read it when the main view updates. The button is thrown away and built again from the
 * model's state whenever that state changes or its cooling ends, and a press leads to the
 * servant's selection, the dispatch box or the pre-fight screen. The battle hours notice stands
 * apart, as a link in the chain of entry notices.
 */
#include "scene/active/unionClash/screens/mainStrips.hpp"

#include "cUI/gColor.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "scene/active/unionClash/model/unionClashViewModel.hpp"
#include "scene/active/unionClash/screens/dispatchBox.hpp"
#include "scene/shared/yamen/court.hpp"
#include "scene/shared/yamen/duel/preFight.hpp"
#include "scene/shared/yamen/visits/reportDialog.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace unionClash {
namespace {

constexpr int reportIndex = 23;

// Needs the time configuration to be present, as it is dereferenced unchecked. A start of 10 and
// an end of 22 read "10点-22点".
std::string battleHours(const UnionClashViewModel& model) {
  const ActivityTime& time = *model.clash.activeTimeConfig;
  return concat(time.pStart, "点-", time.pEnd, "点");
}

// The value beside the label: the time left until the war starts, and in the battle hours until play ends.
const ActivityTime::CountdownLines countdownValues{.before = "{1}", .preview = "{1}", .running = "{1}"};

bool isParticipant(const UnionClashViewModel& model) { return model.clash.isPlayer; }

}  // namespace

cui::Bindings stripBindings(const Model& model, Phase builtFor,
                            const std::shared_ptr<const CountdownLine>& countdown) {
  // Relies on the order of the phases in the enum. It is fixed when the bindings are made, so a
  // later phase shows these strips only after the view is built again.
  const bool isAtWar = builtFor >= Phase::beforeBattle;
  return {{"timeLabel", [countdown] { return countdown->label; }},
          {"timeValue", [countdown] { return countdown->value; }},
          {"timeColor", [countdown] { return countdown->color; }},
          {"showsDamage", [model, isAtWar] { return isParticipant(*model) && isAtWar; }},
          {"output", [model] { return concat(model->clash.infoProve.output); }},
          {"suffered",
           [model] {
             // With a limit the strip reads as a fraction, 300 suffered of 1000 giving "300/1000";
             // without one it is the bare number.
             const int64_t suffered = model->clash.infoProve.suffered, out = model->clash.outBlood;
             return out == noOutLimit ? concat(suffered) : concat(suffered, "/", out);
           }},
          {"hasOutLine", [model, isAtWar] { return isAtWar && model->clash.outBlood != noOutLimit; }},
          {"outBlood", [model] { return concat(model->clash.outBlood); }}};
}

// Reads which strips are visible, so the bindings must have been applied first. With a top of 100,
// a damage height of 40 and a gap of 30, the time goes to 140, the elimination line to 170 and the
// ticker to 200. If the elimination line is hidden the ticker takes its place at 170, and if the
// damage is hidden all move up by 40.
double placeStrips(const Prefab& main) {
  const PrefabModule fabs = mainFabs();
  const double gap = fabs.number("stripGap");
  const double drop = main["_gDamage"].isVisible() ? fabs.number("damageHeight") : 0;
  double y = fabs.number("stripTop") + drop;
  main["_gTime"].setY(y);
  y += gap;
  main["_gOut"].setY(y);
  if (main["_gOut"].isVisible()) y += gap;
  main["_gTicker"].setY(y);
  return drop;
}

// The line for a phase other than the end of the claims.
CountdownLine countdownAt(const UnionClashViewModel& model, Phase phase) {
  const ActivityTime& time = *model.clash.activeTimeConfig;
  switch (phase) {
    case Phase::notShown:
    case Phase::naming: return {"活动开始倒计时：", time.countdown(countdownValues, warEdges)};
    case Phase::beforeBattle:
    case Phase::afterBattle: return {"对战时间：", battleHours(model)};
    case Phase::battle: return {"活动倒计时：", time.countdown(countdownValues, warEdges)};
    // The empty label tells `runCountdown` to leave the label as it is. The other lines keep the
    // default green.
    default: return {"", "活动已结束", "red"};
  }
}

// Without a time configuration no ticker starts, which also keeps `countdownAt` from dereferencing
// a missing one.
void runCountdown(const Prefab& main, const Model& model, const std::shared_ptr<CountdownLine>& countdown) {
  if (!model->clash.activeTimeConfig) return;
  const Text label = main.label("_txtTimeLabel"), value = main.label("_txtTimeValue");
  // Shared between ticks, so the closing dialog opens once and not each second. It is cleared as
  // soon as the phase is another one, and a later end of the claims is announced again.
  auto isOverShown = std::make_shared<bool>(false);
  gFunc::everySecond(main, [main, model, label, value, countdown, isOverShown](int64_t) {
    const Phase phase = model->activeState().phase;
    if (phase == Phase::over) {
      if (std::exchange(*isOverShown, true)) return;
      gUI::showTextOption({.texts = {"领奖时间已结束"},
                           .okListener = [] { gUI::homeORmap(); },
                           .showType = ShowType::okOnly,
                           // Above the details that open at entry: nothing is left to do here.
                           .parent = frontLayer()});
      return;
    }
    *isOverShown = false;
    // After the claims' countdown the label keeps what it said last.
    const CountdownLine line = countdownAt(*model, phase);
    // Writes into the object the bindings read; the update that follows puts the new texts on the
    // labels, and it must come before their widths are measured.
    countdown->value = line.value;
    countdown->color = line.color;
    if (!line.label.empty()) countdown->label = line.label;
    main.update();
    // The label and its value, centred together.
    const double shift = (label.width() - value.width()) / 2;
    // Both get the same x, the seam between them, with the label ending there and the value
    // starting there. For widths of 120 and 80 the seam is at 20: the label runs from -100 to 20
    // and the value from 20 to 100, so the pair is centred on 0.
    label.setX(shift);
    value.setX(shift);
  });
}

// Chooses the ending by the cities the victim has left, imperial city included. A negative count
// gives no text, 0 says the coalition is out, and 1 says just the imperial city remains. Above
// that the imperial city is subtracted, so 4 left are told as 3 border cities.
std::string lampText(const UnionClashViewModel& model, const LampRow& row) {
  if (row.citiesLeft < 0) return "";
  const yamen::CityName attacker = model.getCityName(static_cast<int>(row.attackerUnion), row.attackerCity);
  const yamen::CityName victim = model.getCityName(static_cast<int>(row.defenderUnion), row.fallenCity);
  const std::string head = concat(attacker.coalition, "联军", " ", row.attackerName, " ", "对",
                                  victim.coalition, "-", victim.city, "造成致命一击，");
  if (row.citiesLeft == 0) return head + concat(victim.coalition, "联军", "已被淘汰！");
  if (row.citiesLeft == 1) return head + concat(victim.coalition, "联军", "所有边城皆已落败，皇城岌岌可危！");
  return head + concat(victim.coalition, "-", victim.city, "已落败，", victim.coalition, "联军", "仅剩",
                       row.citiesLeft - 1, "个边城！");
}

void createKillTicker(Node holder, const Model& model) {
  const ClashData& clash = model->clash;
  // Nothing is added before the naming is over or when there are no broadcasts.
  if (!model->isNamingOver() || clash.tLampInfo.empty()) return;
  const PrefabModule fabs = mainFabs();
  const double start = fabs.number("tickerStart"), gap = fabs.number("tickerGap"),
               speed = fabs.number("tickerSpeed");
  const Prefab ticker = holder.add(fabs.create("createTicker"));
  const Node row = ticker["_gView"].add(newGroup()).at(start, 0);
  // `x` is where the next text goes, gaps included; `widths` adds up the texts alone and sets how
  // far the row runs before it starts again.
  double x = 0, widths = 0;
  for (const LampRow& lamp : clash.tLampInfo) {
    const Node text = row.add(newText(lampText(*model, lamp), {.size = 24})).setAnchor(0, 0.5).at(x, 0);
    x += text.width() + gap;
    widths += text.width();
  }
  // The first frame moves the line from its start to the strip's edge; it comes back in from the start.
  auto offset = std::make_shared<double>(0);
  // The elapsed time is not used, so the speed is a distance for each frame and the pace follows
  // the frame rate.
  ticker.onFrame([row, offset, widths, start, speed](Millis) {
    *offset -= speed;
    if (*offset < -widths) *offset = start;
    row.setX(*offset);
  });
  ticker.after(std::chrono::seconds(clash.proveConfig.lampSeconds), [ticker] { ticker.removeSelf(); });
}

namespace {

void pressAction(Stage* stage, const Model& model, yamen::VisitState state) {
  gMusic::playEffect("button");
  // Tested again at the press, since the button may have been built while the battle was still on.
  if (model->activeState().phase != Phase::battle) return void(gUI::toast("非对战时间，无法操作"));
  using yamen::VisitState;
  // `state` is the one the button was built for. The first case goes by way of the servant's
  // selection, whose button opens the dispatch box; a running visit asks the server and then
  // enters the pre-fight screen directly.
  switch (state) {
    case VisitState::ready:
      yamen::createSelect(
          stage->court,
          {.index = model->data.myServantID,
           .btnListener1 = [stage, model] { createDispatchView(stage, model, yamen::FightType::arrest); },
           .txtType = yamen::ReportAsk::sendServant,
           .imgBgType = yamen::ReportHall::lastStand,
           .curSceneLv2 = reportIndex});
      return;
    case VisitState::running:
      return model->reqEnterPreFight([court = stage->court] { court.openPreFight(); });
    case VisitState::cooling: return void(gUI::toast("出战冷却中"));
    case VisitState::extraOnly: return void(createDispatchView(stage, model, yamen::FightType::extraArrest));
    case VisitState::noServant: return void(gUI::toast("无60级可出战门客"));
    default: return;
  }
}

const char* captionOf(yamen::VisitState state) {
  switch (state) {
    case yamen::VisitState::running: return "runningCaption";
    case yamen::VisitState::extraOnly: return "extraCaption";
    default: return "fightCaption";
  }
}

void buildActionButton(Node layer, Stage* stage, const Model& model) {
  // Cleared before the tests below, so that each early return leaves no button behind: for
  // onlookers, for an eliminated coalition and outside the battle hours.
  layer.removeChildren();
  if (!isParticipant(*model) || model->isMyGameOver()) return;
  if (model->activeState().phase != Phase::battle) return;
  const yamen::VisitState state = model->getState();
  const Prefab button = layer.add(mainFabs().create("createActionButton"));
  const bool isCooling = state == yamen::VisitState::cooling;
  auto coolingLeft = std::make_shared<int64_t>(0);
  button.bind({{"caption", [state] { return captionOf(state); }},
               {"isCooling", [isCooling] { return isCooling; }},
               {"showsCaption", [isCooling] { return !isCooling; }},
               {"coolingLeft", [coolingLeft] { return timelib::format(*coolingLeft); }}});
  gUI::onRelease(button["_btnFight"], [stage, model, state] { pressAction(stage, model, state); });
  if (isCooling) {
    button["_btnFight"].setGrey(1);
    gFunc::everySecond(button, [layer, button, coolingLeft, stage, model](int64_t now) {
      const int64_t left = model->data.nextFightTime - now;
      // At exactly 0 the clock still shows; one second later the layer is rebuilt, which removes
      // this button, and the function must return without touching it further.
      if (left < 0) return buildActionButton(layer, stage, model);
      *coolingLeft = left;
      button.update();
    });
  } else if (state == yamen::VisitState::noneLeft) {
    button["_btnFight"].setGrey(1);
    button["_imgCaption"].setGrey(1);
    button.button("_btnFight").setEnabled(false);
    // An invisible plate over the disabled button takes the touches, so they don't reach what lies
    // beneath.
    layer.add(newRect(190, 65)).setAlpha(0).swallowTouches();
  }
}

}  // namespace

// Subscribes to changes of the visits and then builds once by hand, so the button is there before
// the first change arrives.
void installActionButton(Node layer, Stage* stage, const Model& model) {
  model->onChange(layer, Topic::visits, [layer, stage, model] { buildActionButton(layer, stage, model); });
  buildActionButton(layer, stage, model);
}

void showBattleTimeNotice(Stage* stage, const Model& model, Callback next) {
  const Phase phase = model->activeState().phase;
  // In other phases `next` runs at once, so the chain of notices goes on without this one.
  if (phase != Phase::beforeBattle && phase != Phase::afterBattle) return next();
  const Popup popup = gUI::openPopup({.parent = stage->view, .maskAlpha = 0.2, .onClose = next});
  const Prefab box = popup.add(mainFabs().create("createBattleTime"));
  const bool isPlayer = isParticipant(*model);
  box.bind({{"hours", [model] { return battleHours(*model); }},
            {"isParticipant", [isPlayer] { return isPlayer; }},
            {"isOnlooker", [isPlayer] { return !isPlayer; }}});
  popup.onMaskTap([popup] { popup.removeSelf(); }, false);
  popup.mask().onRemove(next);
}

}  // namespace unionClash
