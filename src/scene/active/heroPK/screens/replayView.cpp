/*
 * Plays a finished match as an animation. The constructor computes the whole chain of bouts from
 * the seed and both line-ups, and the rest only walks through it: startBout sets up two fighters,
 * playHit animates a hit and calls back into land and afterHit, and endBout moves on to the next
 * bout or to showResult. bout_ and hit_ mark the place in the chain, while sides_ carries the hit
 * points from bout to bout. Each bout has its own clock_ node for timers and effects, which skip
 * removes to cut the bout short. The result shown comes from the outcome code, not from the chain.
 */
#include "scene/active/heroPK/screens/replayView.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "cUI/progress.hpp"
#include "cUI/richText.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/successBox.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/shared/yamen/duel/blow.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/mathlib.hpp"
#include "util/text.hpp"

namespace heroPK {
namespace {

using yamen::bout::HeroServant;

constexpr Color lightRed{1, 0.4, 0.4};
// Five steps of 100ms bring the counted number to its end at 500ms, just when lowerHp moves the
// lagging bar.
constexpr int damageDigits = 19, hpSteps = 5;
constexpr const char* winLine = "胜场数<text color = '6CFF00'>+1</text>";

const PrefabModule fabs() { return gFabsMgr("active.heroPK.heroPKMapFabs"); }
double number(const char* name) { return fabs().number(name); }

// What the plate of a side shows of its fighter.
struct Plate {
  // Filled by showFighter and read by the bindings through pointers. The name and line stay empty
  // for a slot whose servantID is 0.
  std::string player, name, attr, line;
};

struct Outcome {
  const char* first;
  const char* second;
  bool isWin;
};

// Codes 3, 4 and 5 are results without a fight: 3 is a bye, and in 4 and 5 neither side sent a
// servant, 5 being won on the higher ranking. Every code not listed, 2 among them, reads as a
// plain defeat.
Outcome outcomeText(int code) {
  switch (code) {
    case 1: return {"恭喜大人在本次对战中成功获胜", winLine, true};
    case 3: return {"本轮轮空自动获胜", winLine, true};
    case 4: return {"双方都未派遣，大人不敌落败", "望大人再接再厉", false};
    case 5: return {"双方都未派遣，大人晋级赛排名较高成功获胜", winLine, true};
    default: return {"大人在本次对战中落败", "望大人再接再厉", false};
  }
}

// Side 1 is `oneTServant`; the viewed player's side is drawn at the bottom ("One" in the layout).
class Replay {
 public:
  Replay(Node group, Prefab stage, std::shared_ptr<HeroPKViewModel> model, ReplayParams params)
      : group_(group), stage_(stage), model_(std::move(model)), params_(std::move(params)) {
    const ReplayData& data = model_->replay;
    isViewedOne_ = data.myPosition == 1;
    // These are copies, so the hit points lowered during the replay leave the model's replay data
    // as it was.
    sides_[0] = data.oneTServant;
    sides_[1] = data.twoTServant;
    code_ = replayOutcome(params_.reViewResult, data.isOneEmpty, data.isTwoEmpty, params_.raceType);
    // Comes before the fight is computed, so that draws from this generator start from the match's
    // own seed.
    fightRandom::randomseed(data.fightSeed);
    // With an empty side the chain stays empty, which start takes as the sign to go straight to
    // the result.
    if (!data.isOneEmpty && !data.isTwoEmpty)
      chain_ = yamen::bout::fight(data.fightSeed, sides_[0], sides_[1]);
  }

  // The order matters: showFighter refreshes the bindings, so they are set first, and startBout
  // indexes the heads that buildStrips creates.
  void start() {
    stage_.bind(plateBindings());
    buildStrips();
    showFighter(0, 0);
    showFighter(1, 0);
    if (chain_.bouts.empty()) {
      stage_["_btnSkip"].hide();
      return showResult();
    }
    gUI::onClick(stage_["_btnSkip"], [this] { skip(); });
    startBout();
  }

 private:
  // The layout's name of a side: side 1 or 2 to "One" (bottom, the viewed player) or "Two".
  std::string place(int side) const { return (side == 0) == isViewedOne_ ? "One" : "Two"; }

  cui::Bindings plateBindings() {
    cui::Bindings bindings;
    // Gives four keys a plate, such as "onePlayer" and "twoAttr". The closures keep pointers into
    // plates_, so this object must not move while the stage lives, and a changed plate shows after
    // the next stage_.update().
    for (const auto& [at, plate] : {std::pair{"one", &plates_[0]}, std::pair{"two", &plates_[1]}}) {
      bindings.emplace_back(concat(at, "Player"), [plate] { return plate->player; });
      bindings.emplace_back(concat(at, "Name"), [plate] { return plate->name; });
      bindings.emplace_back(concat(at, "Attr"), [plate] { return plate->attr; });
      bindings.emplace_back(concat(at, "Line"), [plate] { return plate->line; });
    }
    return bindings;
  }

  // Adds a head for every slot, empty ones included, so that heads_[side][i] belongs to
  // sides_[side][i]; startBout and endBout rely on that match. A slot with servantID 0 gets the
  // frame without a portrait.
  void buildStrips() {
    for (int side = 0; side < 2; ++side) {
      const Node strip = stage_[concat("_g", place(side), "Strip")];
      for (size_t i = 0; i < sides_[side].size(); ++i) {
        const Prefab head = strip.add(fabs().create("createStripHead")).as<Prefab>();
        head.at(static_cast<double>(i) * number("stripStep"), 0);
        const HeroServant& servant = sides_[side][i];
        if (servant.servantID != 0)
          head["_gHead"].add(servantModel::createHead(
              {.servantID = servant.servantID, .skinID = servant.skinID, .honorID = servant.honorID}));
        heads_[side].push_back(head);
      }
    }
  }

  void showFighter(int side, int index) {
    // An empty side has no fighter 0, so the calls from start end here and leave its place as it
    // is.
    if (index >= std::ssize(sides_[side])) return;
    const HeroServant& servant = sides_[side][static_cast<size_t>(index)];
    const std::string at = place(side);
    const Node holder = stage_[concat("_g", at)];
    holder.removeChildren();
    if (servant.servantID != 0) holder.add(servantModel::createFullBody(servant.servantID, servant.skinID));
    const bool isViewed = at == "One";
    const std::string player = isViewed ? params_.myName : params_.enemyName;
    const int64_t area = isViewed ? params_.myArea : params_.enemyArea;
    // The viewed player is always labelled, the opponent only when both a name and a nonzero area
    // are known.
    const bool hasLabel = isViewed || (!params_.enemyName.empty() && params_.enemyArea != 0);
    // Plates are drawn by place: the viewed player's is "one".
    plates_[isViewed ? 0 : 1] = {
        .player = hasLabel ? concat(player, "（", gFunc::getPlatString(area), "）") : "",
        .name = servant.servantID ? concat(servant.name, "（等级：", servant.lv, "）") : "",
        .attr = concat(servant.attr),
        .line = servant.servantID ? model_->getRandomData(servant.servantID) : ""};
    // Makes the bindings read the plate just written.
    stage_.update();
    showHp(side, index);
  }

  // Sets both bars and the number at once, without the lag of lowerHp, for a fighter coming on or
  // a bout cut short. The index is not checked, so it must lie within the side.
  void showHp(int side, int index) {
    const HeroServant& servant = sides_[side][static_cast<size_t>(index)];
    const std::string at = place(side);
    stage_.progress(concat("_bar", at))
        .setRatio(static_cast<double>(servant.curHP), static_cast<double>(servant.maxHP));
    stage_.progress(concat("_bar", at, "Back"))
        .setRatio(static_cast<double>(servant.curHP), static_cast<double>(servant.maxHP));
    stage_[concat("_txt", at, "Hp")].setText(concat(servant.curHP, "/", servant.maxHP));
  }

  // Valid while bout_ is below the number of bouts; endBout steps past the last one only on its
  // way to showResult.
  const yamen::bout::Bout& bout() const { return chain_.bouts[static_cast<size_t>(bout_)]; }
  int indexOf(int side) const { return side == 0 ? bout().oneIndex : bout().twoIndex; }

  // A servant who won the previous bout comes on with the hit points left to him, since land and
  // skip write them into sides_.
  void startBout() {
    clock_ = group_.add(newGroup());
    hit_ = 0;
    for (int side = 0; side < 2; ++side) {
      heads_[side][static_cast<size_t>(indexOf(side))]["_imgCurrent"].show();
      showFighter(side, indexOf(side));
    }
    playHit();
  }

  Node figureOf(int side) const { return stage_[concat("_g", place(side))]; }
  // The viewed player's figure is drawn larger, as in the layout.
  double scaleOf(int side) const { return number(place(side) == "One" ? "ownScale" : "enemyScale"); }

  // Expects hit_ to point at an existing hit, so a bout needs at least one. The blow drives the
  // rest through its callbacks, which carry a copy of the hit.
  void playHit() {
    const yamen::bout::Hit& hit = bout().hits[static_cast<size_t>(hit_)];
    const int attacker = hit.isSideOne ? 0 : 1, defender = 1 - attacker;
    const Node a = figureOf(attacker), d = figureOf(defender);
    const double aScale = scaleOf(attacker), dScale = scaleOf(defender);
    const bool isCrit = hit.isCritical;
    // The bubble is created hidden and handed to the blow as its talk.
    const Node talk = bubble(
        a, model_->getRandomData(sides_[attacker][static_cast<size_t>(indexOf(attacker))].servantID), isCrit);
    // The sparks go with the bout's clock, so that a skip takes them too.
    const yamen::duel::BlowLook look{.growBy = number("growBy"),
                                     .shrinkBy = number("shrinkBy"),
                                     .hitTint = lightRed,
                                     .landAfter = 0ms,
                                     .sparks = clock_,
                                     .darkMask = stage_["_darkMask"]};
    yamen::duel::playBlow(clock_, look,
                          {.attacker = a,
                           .defender = d,
                           .attackerScale = aScale,
                           .defenderScale = dScale,
                           .isCritical = isCrit,
                           .talk = talk,
                           .sweepBanner = [this, attacker] { sweepBanner(attacker); },
                           .land = [this, defender, hit] { land(defender, hit); },
                           .next = [this, hit] { afterHit(hit); }});
  }

  // The bout's next hit, unless this one ended it.
  void afterHit(const yamen::bout::Hit& hit) {
    // A defender at 0 ends the bout even if more hits were listed, and running out of hits ends it
    // too.
    if (hit.hpLeft > 0 && hit_ + 1 < std::ssize(bout().hits)) {
      ++hit_;
      return playHit();
    }
    endBout();
  }

  // Returns the bubble hidden, placed by the speaker's position at this moment; the caller decides
  // when it appears. It lives in the stage's bubble layer and not under clock_, so skip has to
  // clear that layer itself.
  Node bubble(Node speaker, const std::string& line, bool isCrit) {
    const PrefabModule look = fabs();
    const double width = look.number(isCrit ? "critBubbleWidth" : "bubbleWidth");
    const double height = look.number(isCrit ? "critBubbleHeight" : "bubbleHeight");
    const Node box =
        stage_["_gBubbles"].add(gUI::createBoxWithAngle(width + look.number("bubbleMargin"), height));
    const Prefab text =
        box.add(look.create(isCrit ? "createCritBubbleLine" : "createBubbleLine")).as<Prefab>();
    text.fill("_txtLine", concat("　　", line));
    text.at(0, -height / 2);
    const Point offset = look.point("bubbleOffset");
    box.at(speaker.x() + offset.x, speaker.y() + offset.y).hide();
    return box;
  }

  // Each toFront puts its node over the ones before, so the order gives mask, banner, both figures
  // and then the bubbles on top.
  void sweepBanner(int attacker) {
    stage_["_darkMask"].show().toFront();
    const Node banner = stage_[concat("_imgCrit", place(attacker))].toFront();
    // Crosses from right to left: with _W at 640 it starts at 960 and ends at -320.
    banner.setX(_W * 1.5).show();
    banner.to({.time = 1000ms, .x = -_W / 2, .onComplete = [banner] { banner.hide(); }});
    figureOf(0).toFront();
    figureOf(1).toFront();
    stage_["_gBubbles"].toFront();
  }

  void land(int defender, const yamen::bout::Hit& hit) {
    const Node d = figureOf(defender);
    const Node number =
        gUI::createNumImg({.num = concat("-", hit.damage), .imgType = damageDigits, .parent = clock_});
    const Point offset = fabs().point("damageOffset");
    number.setAnchor(0.5, 0.5).at(d.x() + offset.x, d.y() + offset.y);
    animations::upToDisappera(number, {.time = 1000ms, .y = 100});
    HeroServant& servant = sides_[defender][static_cast<size_t>(indexOf(defender))];
    const int64_t before = servant.curHP;
    // Takes the hit points left from the computed hit and does not subtract the damage, so the
    // display cannot drift from the chain. The old value is kept first for the countdown.
    servant.curHP = hit.hpLeft;
    lowerHp(defender, servant, before);
    const Node cry = bubble(d, model_->getHurtText(), false);
    animations::popIn(cry.show());
    // The timer sits on the bubble itself, so it goes away with the bubble if a skip clears it
    // earlier.
    cry.after(1000ms, [cry] { cry.removeSelf(); });
  }

  // The front bar jumps; the lagging one and the number follow.
  void lowerHp(int side, const HeroServant& servant, int64_t before) {
    const std::string at = place(side);
    const auto hp = static_cast<double>(servant.curHP), max = static_cast<double>(servant.maxHP);
    stage_.progress(concat("_bar", at)).setRatio(hp, max);
    const cui::Progress back = stage_.progress(concat("_bar", at, "Back"));
    clock_.after(500ms, [back, hp, max] { back.setRatio(hp, max); });
    // Counted down on the bout's own clock, so that a skip stops it.
    const Node text = stage_[concat("_txt", at, "Hp")];
    for (int step = 1; step <= hpSteps; ++step) {
      // Multiplies before dividing, so the fifth step lands exactly on the new value. From 1000
      // down to 400 the difference is -600, and the steps show 880, 760, 640, 520 and 400.
      const int64_t value =
          mathlib::added(before, mathlib::scaled(mathlib::subtracted(servant.curHP, before), step) / hpSteps);
      clock_.after(step * 100ms,
                   [text, value, max = servant.maxHP] { text.setText(concat(value, "/", max)); });
    }
  }

  // Finishes the bout at once: whatever of it still moves stops, and the rest of its hits land.
  void skip() {
    // The clock is gone once the last bout has ended, and there is nothing left to skip.
    if (!clock_.isExist()) return;
    // Goes first, so that no pending timer of the bout writes over the final state set below.
    clock_.removeSelf();
    stage_["_gBubbles"].removeChildren();
    stage_["_darkMask"].hide();
    for (const char* banner : {"_imgCritOne", "_imgCritTwo"}) stage_[banner].hide();
    // A blow cut off halfway can leave a figure tinted or scaled, so both are put back before the
    // next bout uses them.
    for (int side = 0; side < 2; ++side) figureOf(side).setTint(Color::white());
    for (int side = 0; side < 2; ++side) figureOf(side).setScale(scaleOf(side));
    // Starts from the first hit, even if some have landed: hpLeft is a total and not a difference,
    // so writing it again does no harm and the last hit on each side stands. Hits leaving 70, 40
    // and 0 end at 0.
    for (const yamen::bout::Hit& hit : bout().hits) {
      const int defender = hit.isSideOne ? 1 : 0;
      sides_[defender][static_cast<size_t>(indexOf(defender))].curHP = hit.hpLeft;
    }
    for (int side = 0; side < 2; ++side) showHp(side, indexOf(side));
    endBout();
  }

  // Marks the loser's head grey and dead and takes the current mark off both; startBout sets it
  // again for whoever fights next. The heads are looked up before bout_ advances, because indexOf
  // follows it.
  void endBout() {
    clock_.removeSelf();
    const int fallen = bout().isOneFallen() ? 0 : 1;
    const Prefab& head = heads_[fallen][static_cast<size_t>(indexOf(fallen))];
    gColor::setGray(head["_gHead"]);
    head["_imgCurrent"].hide();
    head["_imgDead"].show();
    heads_[1 - fallen][static_cast<size_t>(indexOf(1 - fallen))]["_imgCurrent"].hide();
    if (++bout_ >= std::ssize(chain_.bouts)) return showResult();
    startBout();
  }

  void showResult() {
    stage_["_btnSkip"].hide();
    const Outcome outcome = outcomeText(code_);
    // The channel is kept so that closing the box also stops the sound.
    const int channel = gMusic::playEffect(outcome.isWin ? "up_bgm" : "fight_fail");
    const SuccessBox box = gNewUI::createSuccessBoxView(
        {.parent = group_, .imgBgType = outcome.isWin ? 1 : 2, .onComplete = [group = group_, channel] {
           gMusic::stopChannel(channel);
           group.removeSelf();
         }});
    const Prefab lines = box.add(fabs().create("createResult")).as<Prefab>();
    lines.bind({{"first", [first = outcome.first] { return first; }},
                {"second", [second = outcome.second] { return second; }}});
  }

  Node group_, clock_;
  Prefab stage_;
  std::shared_ptr<HeroPKViewModel> model_;
  ReplayParams params_;
  bool isViewedOne_ = true;
  // Index 0 is side 1 here and in heads_, whereas plates_ goes by place, with the viewed player at
  // 0.
  std::vector<HeroServant> sides_[2];
  Plate plates_[2];
  std::vector<Prefab> heads_[2];
  yamen::bout::Chain chain_;
  int code_ = 1, bout_ = 0, hit_ = 0;
};

}  // namespace

Node showReplay(Node parent, const std::shared_ptr<HeroPKViewModel>& model, const ReplayParams& params) {
  const Node group = parent.add(newGroup());
  const Prefab stage = group.add(fabs().create("createReplay")).as<Prefab>();
  // The group owns the Replay, so the callbacks holding its address last as long as the nodes they
  // work on. It starts only after it is in its final place.
  group.own<Replay>(group, stage, model, params).start();
  return group;
}

}  // namespace heroPK
