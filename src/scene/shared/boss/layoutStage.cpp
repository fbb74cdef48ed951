// An event's own fight and kill layouts.
#include "cUI/cui.hpp"
#include "cUI/tap.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/portraits/playerRank.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "model/honors.hpp"
#include "model/userModel.hpp"
#include "platform/display/geometry.hpp"
#include "scene/shared/boss/fightParts.hpp"
#include "scene/shared/boss/fightStage.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/particleDesigner.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace boss {
namespace {

constexpr Millis effectCycle = 1800ms, hitTime = 1000ms, killSlide = 500ms, killFade = 400ms,
                 killFlash = 2000ms;
constexpr double effectScale = 2, roleScale = 0.8, enemyDrop = 50, figureRise = 48, tipGap = 30;
constexpr double killLinesDrop = 120, killLineGap = 20;
// y grows downwards, so `killStop` leaves the kill view 95 above the lower edge of the screen.
constexpr double killStop = _H - 95, lineRankingHeight = 264;

const PrefabModule fabs = gFabsMgr("shared.boss.fightPanelFabs");

Node loopedEffect(const std::string& name) {
  return gUI::createEffectSprite({.name = name, .time = effectCycle, .loop = 0}).setScale(effectScale);
}

// Draws the fight on a view that the event's own module builds. `showServant` sets what the taps
// do and `showKill` empties it again. Once `showKill` has run, `isMidGone_` makes `showHP`,
// `showServant`, `hideControls` and `showCharm` do nothing, so late updates cannot bring the
// controls back or reach for removed nodes.
class LayoutStage : public FightStage {
 public:
  LayoutStage(Node panel, const FightLayout& layout, bool isCharmless)
      : module_(layout.module),
        under_(layout.underEffect),
        over_(layout.overEffect),
        killEffect_(layout.killEffect),
        isCharmless_(isCharmless),
        keepsDeadEnemy_(layout.keepsDeadEnemy),
        ranksByLine_(layout.ranksByLine),
        rankWindow_(layout.rankWindow),
        serverPattern_(layout.serverPattern) {
    // The mask goes in before the view, so that it darkens what lies beneath and not the view
    // itself.
    cui::newMaskLayer(panel, 0.9);
    root_ = panel.add(gFabsMgr(module_).create("createFightView"));
    // The shop waits for the first `showCharm`.
    root_["_gShop"].hide();
    // A badge with no count draws the eye by breathing.
    if (isCharmless_) animations::breathingScale(root_["_gShop"]);
    // Made now, so that the ranking stays under whatever opens over the view.
    rankHolder_ = newGroup(root_).at(_MW, ranksByLine_ ? _H - lineRankingHeight : _H - 10);
    // `showServant` moves the tip under the power figure, and needs this spot to put it back when
    // no servant is chosen.
    placeholderTip_ = root_["_txtChooseTip"].position();
    // Wired once: a tap reaches whatever the last call to `showServant` gave.
    gUI::onRelease(root_["_btnFight"], [this] {
      if (!isFree_) gMusic::playEffect("button");  // a fight plays its own sound
      run(fightAction_);
    });
    // The action is looked up at the moment of the tap. Both handlers hold `this`, so the stage
    // has to live as long as its view can be tapped.
    gFunc::setTap(root_["_gMyRole"], [this] { run(pickAction_); });
  }

  Prefab root() const override { return root_; }
  Node closeButton() const override { return root_["_btnClose"]; }
  Node shopButton() const override { return root_["_gShop"].f("btnShop"); }

  void showTitle(const EnemyLook& look) override { root_["_txtNpcName"].setText(look.name); }

  void buildEnemy(const EnemyLook& look) override {
    // The order of adding belongs to the groups, so either effect may be left out by an empty name
    // without moving the enemy.
    if (!under_.empty()) root_["_gBottomEffect"].add(loopedEffect(under_));
    root_["_gEnemy"].add(newImage(look.art)).at(0, enemyDrop);
    if (!over_.empty()) root_["_gTopEffect"].add(loopedEffect(over_));
  }

  void showHP(double percent, const std::string& text, bool isHit) override {
    if (isMidGone_) return;
    root_["_txtCurBlood"].setText("血量：" + text);
    // A hit's animation may still be running. It is stopped first, or it would go on towards the
    // old value after the new one is set.
    const cui::Progress bar = root_.progress("_progressBlood").cancelTransition();
    if (isHit) {
      bar.setAnimationValue(percent, {}, hitTime);
    } else {
      bar.setValue(percent);
    }
  }

  void showServant(const ServantShown& shown) override {
    if (isMidGone_) return;
    const Node role = root_["_gMyRole"];
    role.removeChildren();
    // Undoes `hideControls`, so a call after each told fight brings the button and the power back.
    root_["_btnFight"].show();
    root_["_gFightValue"].show();
    // The button's tap reads `isFree_` to choose its sound, so it must change together with
    // `fightAction_` below.
    const bool isFree = isFree_ = shown.servantID.has_value();
    root_["_imgValueBg"].setVisible(isFree);
    const Node power = root_["_txtFightValue"].setVisible(isFree);
    if (isFree) {
      // The rise of 48 is inside the scaled role: at a scale of 0.8 the figure stands 38.4 higher
      // in the view.
      role.add(newContainer(700, 400)).at(0, -figureRise).add(servantModel::createFullBody(*shown.servantID));
      power.setText("战斗力：" + numlib::YW(double(shown.power)));
      root_["_txtChooseTip"].at(power.x(), power.y() + tipGap);
    } else {
      role.add(newImage("assets/image/button/btn38.png"));
      root_["_txtChooseTip"].at(placeholderTip_);
    }
    role.setScale(roleScale);
    // Either callback may be empty, in which case `run` makes the tap do nothing.
    fightAction_ = isFree ? shown.onFight : shown.onNone;
    pickAction_ = shown.onPick;
  }

  void hideControls() override {
    if (isMidGone_) return;
    root_["_btnFight"].hide();
    root_["_gFightValue"].hide();
  }

  Node attacker() const override { return root_["_gMyRole"]; }
  Node target() const override { return root_["_gEnemy"]; }

  void showRanking(const Fight& fight, const std::string& enemyName, const FightTexts& texts) override {
    // The shared ranking clears the holder itself; the other form has to do so below. Both leave
    // `rankHolder_` in place, and with it the order of what lies above.
    if (ranksByLine_)
      return showDamageRanking(rankHolder_, fight, stringUtil::format(texts.rankRow, enemyName),
                               texts.noDamage, !texts.hidesServers, rankWindow_, serverPattern_);
    rankHolder_.removeChildren();
    const Prefab ranking = rankHolder_.add(createFightPiece("createHitRanking"));
    const bool isEmpty = fight.damage.empty();
    ranking.bind({{"isEmpty", [isEmpty] { return isEmpty; }},
                  {"hasDamage", [isEmpty] { return !isEmpty; }},
                  {"noDamage", [noDamage = texts.noDamage] { return noDamage; }}});
    // The bindings already show the text for no damage, so no list is filled.
    if (isEmpty) return;
    const std::string hit = stringUtil::format(texts.rankRow, enemyName);
    ranking.list("_list").setItems(
        fight.damage, {.rowHeight = fabs.number("hitRowHeight")},
        [hit](Node slot, const DamageRow& row, int place) { fillRankRow(slot, row, place, hit); });
  }

  void showCharm(double percent) override {
    if (isMidGone_) return;
    root_["_gShop"].show();
    // A view without charms has no percentage to write; its shop button is all that shows.
    if (isCharmless_) return;
    root_["_gShop"].f("rTxtNums").as<cui::RichText>().format("<text color = '6CFF00'>{1}%</text>", percent);
  }

  // Clears the fight, dims what is left and brings in the kill view, either sliding or fading. An
  // event with a kill effect gets the fade and a lighter dim, and its effect takes the place of
  // the particles.
  void showKill(const Fight& fight, const FightTexts& texts, Callback leave) override {
    // The middle is cleared only once, even if a kill is shown again.
    if (!isMidGone_) {
      root_["_gShop"].hide();
      clearMiddle();
      isMidGone_ = true;
    }
    // With `keepsDeadEnemy_` the button and the role outlive the kill, so their old actions must
    // not stay behind.
    fightAction_ = pickAction_ = {};
    const bool fades = !killEffect_.empty();
    // The dim is added before the kill view and so covers the fight but not the board.
    const Node dim = cui::newMaskLayer(root_, fades ? 0.5 : 0.7);
    const Prefab kill = root_.add(gFabsMgr(module_).create("createKillView")).at(_MW, 0).as<Prefab>();
    fillKill(kill, fight, texts, !fades);
    // Runs when the board has arrived. Tapping the dim before that does not leave, so a tap meant
    // for the fight cannot skip the kill. `leave` is held by copy, since the tap comes long after
    // this call.
    const Callback tappable = [dim, leave] {
      gFunc::touchRelease(dim, [leave] {
        gMusic::playEffect("button");
        leave();
      });
    };
    if (!fades) {
      kill.to({.time = killSlide, .y = killStop, .onComplete = tappable});
      return;
    }
    fadeIn(kill, tappable);
  }

 private:
  void clearMiddle() const {
    // Without a dead enemy to keep, the whole middle goes. Otherwise only the controls and the
    // servant go, and the enemy stays in grey.
    if (!keepsDeadEnemy_) return root_["_gMid"].removeChildren();
    root_["_btnFight"].hide();
    root_["_gFightValue"].hide();
    root_["_gMyRole"].removeChildren();
    root_["_gEnemy"].setGrey(1);
  }

  // The tween goes with the view, so the title is still there when it ends.
  void fadeIn(Prefab kill, Callback tappable) const {
    const Node title = kill["_imgTip"].hide();
    kill.setY(killStop).setAlpha(0);
    // The flash is added to the title's parent, because the title's x and y are measured there.
    // The callback takes copies of the effect name and of `tappable`, so it does not reach back
    // into the stage.
    kill.to({.time = killFade, .alpha = 1, .onComplete = [title, effect = killEffect_, tappable] {
               animations::seal(title);
               title.parent()
                   .add(gUI::createEffectSprite({.name = effect, .time = killFlash}))
                   .at(title.x(), title.y());
               tappable();
             }});
  }

  // Taken by value on purpose: an action that leads to `showServant` or `showKill` replaces the
  // very member it was called from, and the copy keeps it alive until it returns.
  static void run(Callback action) {
    if (action) action();
  }

  static void fillRankRow(Node slot, const DamageRow& row, int place, const std::string& hit) {
    const bool isOwn = row.key == PlayerKey::own();
    const Prefab item = slot.add(createFightPiece("createHitRow", {{"ink", isOwn ? "green" : "fff9d7"}}));
    item.bind({{"place", [place] { return place; }},
               {"name", [name = row.name] { return name; }},
               {"hit", [hit] { return hit; }},
               {"damage", [damage = row.damage] { return numlib::Y(double(damage)); }}});
    // The honour follows the name, whatever its length.
    const Node name = item["_txtName"], honor = item["_gHonor"];
    honor.add(userModel::createHonorImg(row.honorID)).setScale(userModel::getHonorType(row.honorID).scale);
    // The name must already have its text, since its width is read here. A name at 100 and 60
    // wide, with an honour 40 wide at scale 1, puts the honour's middle at 180 plus the gap.
    honor.setX(name.x() + name.width() + fabs.number("honorGap") + honor.width() * honor.xScale() / 2);
  }

  static void fillKill(Prefab kill, const Fight& fight, const FightTexts& texts, bool hasParticles) {
    kill.rich("_rTxtKillName").format(texts.killer, fight.killerName);
    if (!texts.killTip.empty())
      kill["_txtKillTip"].setText(stringUtil::format(texts.killTip, fight.fighters));
    if (!fight.isMyKill && texts.paysOwnOnly) {
      kill["_rTxtAward"].hide();
      // Without the pay the two lines take the middle of the panel, and of their plate.
      kill["_imgLines"].moveBy(0, killLinesDrop);
      kill["_txtKillTip"].moveBy(0, killLinesDrop + killLineGap);
      kill["_rTxtKillName"].moveBy(0, killLinesDrop + killLineGap);
      if (!texts.killedByOther.empty()) gUI::toast(texts.killedByOther);
      return;
    }
    // With no award told, the default one fills the line, so the text is still formatted. A bonus
    // of 20 without a `pointsBonus` shows 20 for both the score and the points.
    const KillAward award = fight.killAward.value_or(KillAward{});
    kill.rich("_rTxtAward")
        .format(texts.killPays, texts.scoreName, texts.pointsName, award.bonus,
                award.pointsBonus.value_or(award.bonus));
    // The board shows `onBoard`, a list apart from the `awards` that the result shows.
    if (!award.onBoard.empty()) kill["_gAward"].add(gUI::createAwardRows(award.onBoard, {.gap = 5}));
    if (!hasParticles) return;
    const Node tip = kill["_imgTip"];
    kill.add(particleDesigner::newEmitter("assets/particle/3.json")).at(tip.x(), tip.y() + 10);
  }

  const std::string module_, under_, over_, killEffect_;
  const bool isCharmless_, keepsDeadEnemy_, ranksByLine_;
  const double rankWindow_;
  const std::string serverPattern_;
  Prefab root_;
  Node rankHolder_;
  Point placeholderTip_;
  Callback fightAction_, pickAction_;
  // `isMidGone_` is set by `showKill` and not reset: a new fight with a living enemy needs a new
  // stage.
  bool isFree_ = false, isMidGone_ = false;
};

}  // namespace

std::unique_ptr<FightStage> createLayoutStage(Node panel, const FightLayout& layout, bool isCharmless) {
  return std::make_unique<LayoutStage>(panel, layout, isCharmless);
}

}  // namespace boss
