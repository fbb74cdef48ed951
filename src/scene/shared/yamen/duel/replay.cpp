/*
 * Plays a duel as a chain of blows, each computed just before it is shown. `fightAnimations` makes
 * a group that owns a `Replay`; `start` seeds the draws, builds the stage and picks who strikes
 * first, then `nextBlow`, `animate` and `afterBlow` follow each other until a defender has no
 * health left. The fade of the felled fighter and the skip button lead to `end`, a run-out debate
 * clock to `timeOut`, and `isEnded_` lets just one of them through. `end` opens the duel's end
 * view or, in a protect chain, the next duel or the closing card.
 */
#include "scene/shared/yamen/duel/replay.hpp"

#include <algorithm>
#include <iterator>

#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/servantTexts.hpp"
#include "model/userModel.hpp"
#include "model/yamen/duelMath.hpp"
#include "scene/shared/yamen/displayVariants.hpp"
#include "scene/shared/yamen/duel/art.hpp"
#include "scene/shared/yamen/duel/blow.hpp"
#include "scene/shared/yamen/duel/fighterView.hpp"
#include "scene/shared/yamen/duel/protectViews.hpp"
#include "scene/shared/yamen/variantModels.hpp"
#include "scene/shared/yamen/visits/reportDialog.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/text.hpp"

namespace yamen {
namespace {

using duel::FighterView;

constexpr double ownScale = 1.45;
constexpr Millis fadeTime = 500ms;
constexpr int damageDigits = 19;

class Replay {
 public:
  Replay(Node group, Prefab stage, Court court, ReplayArgs args)
      : group_(group), stage_(stage), court_(std::move(court)), args_(std::move(args)) {}

  void start() {
    // The flag hangs on a child of its own, so that `endDuel` can release it while the stage stays
    // up behind the end view.
    holder_ = group_.add(newGroup());
    holdFlag(holder_, PlayerFlag::isPlay, false);
    // Blows are timed on this separate node, which `freeze` removes without taking the stage
    // along.
    clock_ = group_.add(newGroup());
    // The seed must be set before the first draw: `getIsFightFirst` below takes its numbers from
    // `randomNext`, and an extra draw ahead of it could change who strikes first.
    fightRandom::randomseed(info().fighgEffectInfo.seed);
    buildStage();
    stage_.button("_btnSkip").onRelease([this] {
      gMusic::playEffect("button");
      freeze();
      end();
    });
    if (look(court_.activeType).hasDebateCountdown) startCountdown();
    const auto& data = info().fightData;
    isPlayerTurn_ = model_->getIsFightFirst(data.roleOne.lv, data.roleTwo.lv, fightRandom::randomNext);
    nextBlow();
  }

 private:
  yamen::FightInfo& info() { return model_->yamenData().fightInfo; }
  // `end` asks this before it clears the list, so the answer holds for the duel just played.
  bool isProtectDuel() const { return !model_->yamenData().enemyProtectInfo.empty(); }

  // Both fighter views must exist before their bindings are gathered; the two sets and the
  // protector line then go to the stage in a single `bind`.
  void buildStage() {
    const ReplayStage& art = look(court_.activeType).replay;
    stage_.image("_imgBg").setPicture(art.background);
    stage_.image("_imgTable").setPicture(art.table);
    stage_["_imgTable"].setScale(art.tableScale).setY(_MH + art.tableY);
    const yamen::Fighter& one = info().fightData.roleOne;
    const yamen::Fighter& two = info().fightData.roleTwo;
    enemy_ = fighter("Enemy", enemyFigure(two), art.enemyScale);
    own_ = fighter("Own", ownFigure(one), ownScale);
    cui::Bindings bindings = enemy_.bindings("enemy");
    std::ranges::move(own_.bindings("own"), std::back_inserter(bindings));
    const std::string protector =
        isProtectDuel()
            ? concat(args_.tInfo.name, "[", gFunc::getPlatString(args_.tInfo.areaType), "]", " 门客前来援助")
            : "";
    bindings.emplace_back("protector", [protector] { return protector; });
    stage_.bind(std::move(bindings));
    // Once bound, since each of these updates the stage's lines.
    show(enemy_, two);
    show(own_, one);
  }

  static void show(const FighterView& view, const yamen::Fighter& record) {
    view.showName(record);
    view.showHp(record.curHP, record.maxHP);
  }

  Node enemyFigure(const yamen::Fighter& two) {
    // A protector wears the skin in its record, while any other enemy's skin is chosen by
    // `skinShown`, which also gets the current time.
    const int skin =
        isProtectDuel() ? two.skinID : info().skinShown(two.servantID, two.skinID, timelib::getCurTime());
    return servantModel::createFullBody(two.servantID, skin);
  }

  static Node ownFigure(const yamen::Fighter& one) {
    if (const Servant* servant = userModel::servant(one.servantID))
      return servantModel::createFullBody(*servant);
    return servantModel::createFullBody(one.servantID);
  }

  // The side's name is spliced into the layout's node names: "Own" gives `_gOwn`, `_barOwn`,
  // `_barOwnBack` and `_txtOwnHp`, so a renamed node breaks the lookup. The view's `figure` is the
  // holder, not the body inside it, so later tweens and tints act on the holder.
  FighterView fighter(const std::string& side, Node figure, double scale) {
    const Node holder = stage_[concat("_g", side)];
    holder.add(figure);
    holder.setScale(scale);
    return {.figure = holder,
            .scale = scale,
            .front = stage_.progress(concat("_bar", side)),
            .back = stage_.progress(concat("_bar", side, "Back")),
            .hpText = stage_[concat("_txt", side, "Hp")],
            .stage = stage_};
  }

  void nextBlow() {
    auto& data = info().fightData;
    yamen::Fighter& attacker = isPlayerTurn_ ? data.roleOne : data.roleTwo;
    yamen::Fighter& defender = isPlayerTurn_ ? data.roleTwo : data.roleOne;
    // Read ahead of `strike`, because the health bar later falls from this value to the one in the
    // defender's record.
    const int64_t before = defender.curHP;
    const yamen::duel::Bonus own{info().myInfo.fightAdd, info().myInfo.skillAdd};
    const auto blow = yamen::duel::strike(attacker, defender, isPlayerTurn_, own, yamen::duel::sharedDraws());
    animate(blow, attacker, defender, before);
  }

  FighterView& viewOf(bool isPlayer) { return isPlayer ? own_ : enemy_; }

  // `size` names the bubble's size in the layout.
  Node bubble(const FighterView& speaker, const std::string& line, std::string_view size) {
    const PrefabModule fabs = duel::fabs();
    const Point box = fabs.point(size), offset = fabs.point("bubbleOffset");
    const Node frame = stage_["_gBubbles"].add(gUI::createBoxWithAngle(box.x, box.y));
    frame
        .add(newText(concat("　　", line),
                     {.size = fabs.number("bubbleFont"), .width = box.x - fabs.number("bubbleInset")}))
        .at(0, -box.y / 2);
    const Point at = speaker.figure.position();
    // The vertical offset shrinks or grows with the speaker's scale relative to the player's: the
    // own side gets the factor 1, and an enemy drawn at 1.16 would get 1.16 / 1.45 = 0.8. The
    // bubble is returned hidden, and whoever asked for it decides when it shows.
    frame.at(at.x + offset.x, at.y - offset.y * speaker.scale / ownScale).hide();
    return frame;
  }

  // The callbacks given to `playBlow` copy the blow, the defender's record and its view, since
  // they may run after this call has returned and `blow` is a local of `nextBlow`. The copied
  // record also keeps the health as it was after this blow.
  void animate(const yamen::duel::Blow& blow, const yamen::Fighter& attacker, const yamen::Fighter& defender,
               int64_t before) {
    const FighterView& a = viewOf(blow.isPlayer);
    const FighterView& d = viewOf(!blow.isPlayer);
    const bool isCrit = blow.isCritical;
    // The lookup goes by servant id for both sides. Without a match the bubble is still built,
    // with an empty line.
    Servant* speaker = userModel::servant(attacker.servantID);
    const Node talk =
        bubble(a, speaker ? servantModel::getRandomChat(*speaker) : "", isCrit ? "critBubble" : "blowBubble");
    a.showName(attacker);
    duel::playBlow(clock_, {.sparks = stage_, .darkMask = stage_["_darkMask"]},
                   {.attacker = a.figure,
                    .defender = d.figure,
                    .attackerScale = a.scale,
                    .defenderScale = d.scale,
                    .isCritical = isCrit,
                    .talk = talk,
                    .sweepBanner = [this, isPlayer = blow.isPlayer] { sweepBanner(isPlayer); },
                    .land = [this, d, blow, defender, before] { land(d, blow, defender, before); },
                    .next = [this, isDown = blow.hpLeft == 0, d] { afterBlow(isDown, d); }});
  }

  // The other side strikes next, unless this blow felled its defender.
  void afterBlow(bool isDown, const FighterView& d) {
    if (!isDown) {
      // The turn flips before `nextBlow`, which picks attacker and defender from it.
      isPlayerTurn_ = !isPlayerTurn_;
      return nextBlow();
    }
    // A skip or time-out during the fade cancels this tween in `freeze`; should `end` still be
    // reached, it returns at `isEnded_`.
    d.figure.to({.time = fadeTime, .alpha = 0, .onComplete = group_.whileAlive([this] { end(); })});
  }

  void sweepBanner(bool isPlayer) {
    // The order of the `toFront` calls sets the layers: the dark mask first, the banner over it,
    // the bubbles on top so that the line stays readable. The banner crosses from 1.5 to -0.5
    // screen widths, at 0.75 of the height for the player and 0.25 for the enemy.
    stage_["_darkMask"].show().toFront();
    const Node banner = stage_["_imgCrit"].toFront();
    banner.setY(isPlayer ? _H * 0.75 : _H * 0.25).setX(_W * 1.5).show();
    banner.to({.time = 1000ms, .x = -_W / 2, .onComplete = [banner] { banner.hide(); }});
    stage_["_gBubbles"].toFront();
  }

  void land(const FighterView& d, const yamen::duel::Blow& blow, const yamen::Fighter& defender,
            int64_t before) {
    const Point at = d.figure.position();
    const Node number =
        gUI::createNumImg({.num = concat("-", blow.damage), .imgType = damageDigits, .parent = stage_});
    const Point offset = duel::fabs().point("damageOffset");
    number.setAnchor(0.5, 0.5).at(at.x - offset.x, at.y - offset.y);
    animations::upToDisappera(number, {.time = 1000ms, .y = 100});
    d.lowerHp(before, defender);
    const Node cry = bubble(d, model_->getHurtText(), "hurtBubble");
    animations::popIn(cry.show());
    // Each landing makes a new bubble, so it has to be taken away again or they would pile up over
    // the duel.
    cry.after(1000ms, [cry] { cry.removeSelf(); });
  }

  // Whatever moves stops where it stands, and no further blow is drawn.
  void freeze() {
    clock_.removeSelf();
    for (const Node node : {own_.figure, enemy_.figure, stage_["_imgCrit"]}) node.cancelTweens();
    // A blow cut short can leave a figure tinted, and nothing else would reset it once the clock
    // is gone.
    for (const Node figure : {own_.figure, enemy_.figure}) figure.setTint(Color::white());
    stage_["_gBubbles"].removeChildren();
    stage_["_darkMask"].hide();
  }

  void startCountdown() {
    const auto* debate = dynamic_cast<const yamen::DebateModel*>(model_.get());
    if (!debate) return;
    // The duel may run through the deadline itself: begun at 1000 with 300 seconds, it still shows
    // zero left at 1300 and times out at the first tick after that.
    const int64_t deadline = mathlib::added(debate->curBeganFightTime(), debate->debateSeconds());
    const Node text = stage_["_txtCountdown"];
    stage_["_gCountdown"].show();
    const auto tick = [this, text, deadline] {
      const int64_t left = deadline - timelib::getCurTime();
      if (left >= 0) return void(text.setText(timelib::format(left)));
      if (isEnded_) return;
      // Set before the request goes out, so that a skip tapped while the answer is pending cannot
      // open an end view as well.
      isEnded_ = true;
      text.removeSelf();
      freeze();
      model_->reqEnterPreFight(group_.whileAlive([this] { timeOut(); }));
    };
    // The first tick runs at once; otherwise the text would wait a second for its first value.
    tick();
    text.every(1000ms, tick);
  }

  void timeOut() {
    // The listener and the court are copied first, because removing `group_` destroys this object,
    // which the group owns. `model` refers into the local court and stays valid. A new servant
    // choice opens only if the refreshed data shows no running visit.
    const auto listener = args_.createFightEndListener;
    const Court court = court_;
    const auto& model = court.model;
    group_.removeSelf();
    if (listener) listener(false, true);
    if (!model->yamenData().haveAccept)
      createSelect(court, {.index = model->yamenData().myServantID, .isFightEnd = true});
  }

  void end() {
    if (isEnded_) return;
    isEnded_ = true;
    if (!isProtectDuel()) return endDuel();
    // While another duel follows, the list stays filled, as the next `Replay` asks `isProtectDuel`
    // too. After the last one it is emptied before the closing card opens.
    if (args_.isNext) return nextProtector();
    auto& data = model_->yamenData();
    data.numProtect = 1;
    data.enemyProtectInfo.clear();
    const Node group = group_;
    if (args_.isOver) {
      protectEndView(court_, true, [group, onComplete = args_.onComplete] {
        group.removeSelf();
        if (onComplete) onComplete();
      });
    } else {
      protectEndView(court_, false, [group, listener = args_.protectEndListener] {
        group.removeSelf();
        if (listener) listener();
      });
    }
  }

  void nextProtector() {
    const Node group = group_;
    protectEndView(court_, true, [group, court = court_, args = args_] {
      const yamen::ProtectStep step = court.model->mappingProtectData();
      // The next duel inherits the caller's callbacks and end view; just the protector and the two
      // chain flags change.
      ReplayArgs next = args;
      next.tInfo = step.tInfo;
      next.isNext = step.isNext;
      next.isOver = step.isOver;
      // The parent is noted while the group still hangs in it, so the next replay can be inserted
      // in the same place. The old group goes only after `protectFight` has put up its intro,
      // which holds the player's flag in its turn.
      const Node above = group.parent();
      protectFight(court, step.tInfo, [above, court, next] { above.insert(fightAnimations(court, next)); });
      group.removeSelf();
    });
  }

  void endDuel() {
    holder_.removeSelf();
    FightEndParams params = args_.createFightEndParams;
    switch (look(court_.activeType).fightEndParams) {
      case EndParams::callers: break;
      // This case and the next replace the params whole, so nothing the caller set in
      // `createFightEndParams` survives them.
      case EndParams::replayGroup: params = {.parent = group_}; break;
      case EndParams::damageLabel: params = {.strScore = "造成伤害"}; break;
    }
    const FightEndView view =
        args_.createFightEndView ? args_.createFightEndView : FightEndView(createFightEndView);
    view(
        court_,
        [group = group_, listener = args_.createFightEndListener, isOver = args_.isOver] {
          group.removeSelf();
          if (listener) listener(isOver, false);
        },
        params);
  }

  Node group_;
  Prefab stage_;
  Court court_;
  // Must stay declared after `court_`: members are initialised in declaration order, and this one
  // reads `court_.model`.
  std::shared_ptr<yamen::Model> model_ = court_.model;
  ReplayArgs args_;
  Node holder_, clock_;
  FighterView own_, enemy_;
  bool isPlayerTurn_ = true, isEnded_ = false;
};

}  // namespace

// Gives an empty node, and builds nothing, when `courtModel` finds no model.
Node fightAnimations(const Court& court, ReplayArgs args) {
  if (!duel::courtModel(court, "duel replay")) return {};
  const Node group = court.parent().add(newGroup());
  const Prefab stage = group.add(duel::createPiece("createReplay"));
  group.own<Replay>(group, stage, court, std::move(args)).start();
  return group;
}

}  // namespace yamen
