// The knockout road of one alliance: a card per round, each leading into that round's war.
#include "cUI/cui.hpp"
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/refute/rules/viewRules.hpp"
#include "scene/active/refute/screens/scene.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace refute {
namespace {

PrefabModule fabs() { return gFabsMgr("active.refuteView.refuteViewFabs"); }

std::string powerText(int64_t power) { return numlib::Y(static_cast<double>(power)); }

// Preparing and fighting share the live background; their buttons tell them apart.
const char* backgroundOf(CardLook look) {
  switch (look) {
    case CardLook::counting: return "cardCounting";
    case CardLook::won: return "cardWon";
    case CardLook::lost: return "cardLost";
    default: return "cardLive";
  }
}

// Runs one opened view. build() wires the controls, subscribes to the answer and asks for it; each
// answer leads to fill(), which draws all cards anew. A card's count-down asks again when it runs
// out, so the view moves on to the next stage by itself. The root prefab owns the object, and the
// callbacks hold a bare `this`, so they must not outlive that prefab.
class BattleInfo {
 public:
  BattleInfo(StagePtr scene, Node group, Prefab root, Callback onClose)
      : scene_(std::move(scene)), group_(group), root_(root), onClose_(std::move(onClose)) {}

  void build() {
    // onClose_ runs first, so the main screen stands again before this view goes. The scene is
    // copied to a local because removing the group can take this object, and scene_ with it.
    const auto close = [this] {
      onClose_();
      const StagePtr scene = scene_;
      group_.removeSelf();
      // Built again once this view's own strip has gone, so that the main screen's is the live one.
      if (scene->chat) refillChat(scene->chat);
    };
    gUI::onClick(root_["_btnClose"], close);
    // The back key runs the same close as the button, so both leave the main screen and its chat
    // strip in the same condition.
    gUI::sceneJump(group_, backIndex::next, [close] {
      gMusic::playEffect("button");
      close();
    });
    root_.bind(headerBindings());
    const Prefab list = group_.add(fabs().create("createCardList")).as<Prefab>();
    list.bind({{"isPlayer", [] { return userModel::data().isPlayer != 2; }}});
    list_ = list.scroll("_scrollCards");
    cards_ = list_.add(newGroup());
    gUI::onClick(list["_btnDamage"], [this] { openDamage(); });
    chat_ = group_.add(newGroup());
    // Subscribed before ask(), so that the answer finds its listener.
    scene_->model->onChange(group_, Topic::battleInfo, [this] { fill(); });
    ask();
  }

 private:
  // The answer is heard as `Topic::battleInfo`, as is the one that a war closing over this view asks for.
  void ask() const { scene_->model->reqFightInfo(scene_->model->shownAlliance()); }

  // The shown alliance's line, once its matches have been answered.
  cui::Bindings headerBindings() const {
    // Looked up again at each reading, so no reference into the list outlives a new answer. The
    // list must hold the shown alliance by then. Its rank is handed to shownPlacing as the number
    // of rounds won.
    const auto shown = [this]() -> const AllianceRow& { return scene_->model->allianceList[0]; };
    return {{"isAnswered", [this] { return isAnswered_; }},
            {"allianceName", [shown] { return shown().name; }},
            {"allianceArea", [shown] { return gFunc::getPlatString(shown().area); }},
            {"placing",
             [this, shown] { return shownPlacing(shown().rank, scene_->model->roundConfig, clock()); }}};
  }

  // The time is read afresh, but the round state is the one that fill() last had reckoned.
  CardClock clock() const {
    const RefuteViewModel& model = *scene_->model;
    return {model.curTimeState, timelib::getCurTime(), model.activeTimeConfig.computeTime};
  }

  // Order matters: the round state must be renewed before the header and cards read it, and
  // isAnswered_ set before the header updates. The header is centred only after that update, as
  // its width depends on the new texts.
  void fill() {
    RefuteViewModel& model = *scene_->model;
    cards_.removeChildren();
    // Kept so that addLive can tell a count-down that was still running when drawn from one
    // already past its end.
    filledAt_ = timelib::getCurTime();
    model.getTimeState();
    isAnswered_ = true;
    root_.update();
    layout::centerInX(_MW, {root_["_txtAllianceName"], root_["_richTxtRank"]});

    const PrefabModule module = fabs();
    const double cardHeight = module.number("cardHeight"), currentHeight = module.number("currentCardHeight");
    std::vector<double> heights;
    for (const AllianceMatch& match : model.roundInfo)
      heights.push_back(match.roundID == model.curTimeState.warID ? currentHeight : cardHeight);
    // y is the upper edge of the next card, while cards are placed by their centre: heights of 200
    // and 260 give centres at 100 and 330 and a scroll height of 460.
    double y = 0;
    for (size_t i = 0; i < model.roundInfo.size(); ++i) {
      addCard(model.roundInfo[i], static_cast<int>(i) + 1, y + heights[i] / 2, heights[i]);
      y += heights[i];
    }
    list_.setScrollHeight(y);
    const bool isLastDecided = !model.roundInfo.empty() && model.roundInfo.back().result != 0;
    // Jumps only after the scroll height is set, since the offset is reckoned from the sum of the
    // same heights.
    list_.jumpTo({0, cardListOffset(heights, isLastDecided, list_.height())});
    refillChat(chat_);
  }

  // index counts from 1 and picks the round by the match's place in the answer, not by its
  // roundID, so the matches have to come in schedule order. The look, in contrast, is chosen by
  // roundID.
  void addCard(const AllianceMatch& match, int index, double y, double height) {
    const RefuteViewModel& model = *scene_->model;
    const PrefabModule module = fabs();
    const Node card = cards_.add(newGroup()).at(list_.width() / 2, y);
    const Prefab frame = card.add(module.create("createFightItemBgView")).as<Prefab>();
    const CardLook look = cardLook(match.result, match.roundID, model.roundConfig, clock());
    frame["_gBg"].add(cui::newSprite9Image({.path = module.picture(backgroundOf(look)),
                                            .width = module.number("cardWidth"),
                                            .height = height - module.number("cardInset")}));
    // A match beyond the configured rounds still gets its card; hasRound is then false and both
    // sizes read 0.
    const RoundRow* round = index >= 1 && index <= std::ssize(model.roundConfig)
                                ? &model.roundConfig[static_cast<size_t>(index - 1)]
                                : nullptr;
    frame.bind({{"hasRound", [round] { return round != nullptr; }},
                {"entering", [round] { return round ? round->entering : 0; }},
                {"goingOn", [round] { return round ? round->goingOn : 0; }}});
    card.add(module.create("createFightItemView")).as<Prefab>().bind(sideBindings(match));
    const Node result = frame["_gResult"];
    switch (look) {
      case CardLook::counting: result.add(module.create("createCountingBadge")); break;
      case CardLook::preparing:
      case CardLook::fighting: addLive(frame, match, look); break;
      case CardLook::won:
      case CardLook::lost: addBadge(result, match, look); break;
    }
  }

  // The card's two alliances as the answer gave them; a bye has no rival to describe.
  cui::Bindings sideBindings(const AllianceMatch& match) const {
    // Alliance and match are copied into the bindings, so a card keeps its own values even if the
    // model's lists change while it is on screen.
    const AllianceRow shown = scene_->model->allianceList[0];
    const bool isBye = match.opponent.isBye();
    return {{"leftName", [shown] { return shown.name; }},
            {"leftArea", [shown] { return gFunc::getPlatString(shown.area); }},
            {"leftLevel", [shown] { return shown.lv; }},
            {"leftPower", [shown] { return powerText(shown.power); }},
            {"rightName", [match, isBye] { return isBye ? std::string("空") : match.opponent.name; }},
            {"hasRival", [isBye] { return !isBye; }},
            {"isBye", [isBye] { return isBye; }},
            {"rightArea", [match] { return gFunc::getPlatString(match.opponent.area); }},
            {"rightLevel", [match] { return match.lv; }},
            {"rightPower", [match] { return powerText(match.power); }}};
  }

  void addLive(const Prefab& frame, const AllianceMatch& match, CardLook look) {
    // The target belongs to the current round, matching cardLook, which also takes the live looks
    // from the current stage.
    const int64_t target = scene_->model->curTimeState.dTime;
    const Prefab countDown = frame["_gResult"].add(fabs().create("createCardCountDown")).as<Prefab>();
    // Blank until the first second ticks.
    const auto now = std::make_shared<std::optional<int64_t>>();
    // The tick writes the second and the binding reads it through the same shared value; update()
    // then redraws the text. The maximum with 0 keeps the last tick from formatting a negative
    // time.
    countDown.bind({{"left", [target, now] {
                       return *now ? timelib::format(std::max<int64_t>(target - **now, 0)) : std::string();
                     }}});
    // A card drawn past its end, as without a schedule, would only be drawn the same again by the answer.
    const bool asksAtEnd = target >= filledAt_;
    // The tick has to cancel its own task, which exists only once everySecond has returned, hence
    // the shared holder filled afterwards.
    auto task = std::make_shared<Task>();
    *task = gFunc::everySecond(countDown, [this, countDown, now, target, task, asksAtEnd](int64_t second) {
      *now = second;
      countDown.update();
      // The target second itself still belongs to the stage, as in stateWithin. With a target of
      // 1000, the card shows zero at 1000 and asks at 1001; asking at 1000 would bring back the
      // same stage.
      if (target - second >= 0) return;
      // Cancelled before asking, so that one expiry sends one request however long the answer
      // takes.
      task->cancel();
      if (asksAtEnd) ask();
    });
    // Each live card gets one control: ready while preparing, fight otherwise. The early return
    // keeps the battle effect off a preparing card.
    if (look == CardLook::preparing) {
      frame["_btnReady"].show();
      gUI::onClick(frame["_btnReady"], [this, match] { ready(match); });
      return;
    }
    const Node button = frame["_btnFight"].show();
    frame.add(gUI::createEffectSprite({.name = "refute/battle", .time = 1500ms, .loop = 0}))
        .at(button.position())
        .setAdditive(true);
    gUI::onClick(button, [this, match] { fight(match); });
  }

  // The badge is also the way into the decided war, without the checks that fight() makes for a
  // running one.
  void addBadge(Node result, const AllianceMatch& match, CardLook look) {
    const Node badge = result.add(
        cui::newButton({.normal = fabs().picture(look == CardLook::won ? "badgeWon" : "badgeLost")}));
    gUI::onClick(badge, [this, match] { enterMatch(scene_, match); });
  }

  // Both refusals end in a toast and leave the view as it is; the isPlayer check comes first and
  // so decides the text when both apply.
  void fight(const AllianceMatch& match) {
    const RefuteViewModel& model = *scene_->model;
    if (userModel::data().isPlayer != 1) return (void)gUI::toast("论战尚未分出胜负");
    if (!model.isOwnSide()) return (void)gUI::toast("无法进行观战");
    enterMatch(scene_, match);
  }

  void ready(const AllianceMatch& match) {
    RefuteViewModel& model = *scene_->model;
    if (!model.isOwnSide()) return (void)gUI::toast("无法进行观战");
    // The war that this preparation leads into is this row's match.
    model.chooseMatch(match);
    model.reqPrepare(
        group_.whileAlive([scene = scene_, roundID = match.roundID] { createPrepare(scene, roundID); }));
  }

  // The ranking is drawn inside this view's group and so goes away with it.
  void openDamage() {
    scene_->model->reqDamageRank(
        group_.whileAlive([this](const DamageRank& rank) { openDamageRank(group_, rank); }));
  }

  StagePtr scene_;
  Node group_;
  Prefab root_;
  Callback onClose_;
  ScrollView list_;
  // cards_ is emptied and refilled by each fill(), whereas chat_ is a lasting host whose strip
  // refillChat builds again.
  Node cards_, chat_;
  // Set by the first answer and not reset, so the header stays visible while later answers are
  // awaited.
  bool isAnswered_ = false;
  int64_t filledAt_ = 0;  // the second the schedule was last reckoned at
};

}  // namespace

void createBattleInfo(const StagePtr& scene, Callback onClose) {
  const Node group = scene->view.add(newGroup());
  // Added before the root, so the mask lies beneath this view's own controls.
  cui::newMaskLayer(group);
  const Prefab root = group.add(fabs().create("createFightInfoView"));
  // The root takes ownership before build() runs, because build() hands out `this` and the object
  // must already be at its lasting address.
  root.own<BattleInfo>(scene, group, root, std::move(onClose)).build();
}

}  // namespace refute
