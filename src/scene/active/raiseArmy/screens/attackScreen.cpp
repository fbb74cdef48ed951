// The overlay that fires cannons at one player of another server.
#include "scene/active/raiseArmy/screens/attackScreen.hpp"

#include "cUI/gColor.hpp"
#include "cUI/tap.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "scene/active/raiseArmy/rules/attackRules.hpp"
#include "scene/active/raiseArmy/screens/attackEntry.hpp"
#include "scene/active/raiseArmy/screens/attackResults.hpp"
#include "scene/active/raiseArmy/screens/cannonPicker.hpp"
#include "scene/active/raiseArmy/screens/coolDown.hpp"
#include "scene/active/raiseArmy/screens/rankTip.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace raiseArmy {
namespace {

constexpr const char* fightArt = "assets/image/scene2/raiseArmy/fightView/";
constexpr Millis stampWait = 300ms, talkStay = 500ms, lossStep = 200ms;

class AttackScreen {
 public:
  AttackScreen(Node view, RaiseArmyViewModel& model, Node group, const AttackViewOptions& options)
      : view_(view), model_(model), group_(group), options_(options) {}

  void build() {
    gMusic::rePlayBGM("rootDemon");
    gMusic::playEffect("fight");
    group_.add(newRect(_W, _H)).at(_MW, _MH).setFillColor(gColor::black).swallowTouches();
    root_ = group_.add(fabs().create("createFightView")).at(_MW, _MH);
    addFigures();
    writeHead();
    offerFiveShots();
    root_.bind(bindings());
    root_.checkBox("_gOneKey/_chkOneKey").onRelease([this](bool isTicked) { setFiveShots(isTicked); });
    showTarget(options_.army, options_.enemy.rank);
    oldRank_ = options_.enemy.rank;
    loadWeapon(initialWeapon(held()));
    showCoolDown();
    root_.button("_btnOne").onRelease([this] { fire(); });
    gFunc::setTap(root_["_gPaoProp"], [this] { openPicker(); }, 0.88 * 0.98);
    const auto leave = [this] {
      gMusic::playEffect("button");
      close();
    };
    gUI::onRelease(root_["_btnCloseTop"], leave);
    gUI::sceneJump(group_, backIndex::activity + 3, leave);
  }

 private:
  Ammunition held() const { return {model_.cannonCount(), userModel::propNumber(model_.iSpecialPaoPropID)}; }
  std::string specialName() const { return propModel::getPropName(model_.iSpecialPaoPropID); }
  bool isNearTheEnd() const {
    return isInStopWindow(model_.tCurActiveConfig, timelib::getCurTime(), model_.iOneKeyPaoStopTime);
  }

  void addFigures() {
    for (const char* name : {"raiseArmy/paotai", "raiseArmy/paotai2"}) {
      const Skeleton figure = gUI::newSkeletalRole({.sprineName = name, .isAutoContrl = false});
      root_["_gEffect"].insert(figure);
      figure.setAnimationByName(0, "idle1", false);
      figures_.push_back(figure);
    }
  }

  // The target's power is written here and by the loss animation, not bound.
  cui::Bindings bindings() {
    return {
        {"enemyName", [this] { return options_.name; }},
        {"enemyArea", [this] { return gFunc::getPlatString(options_.target.area); }},
        {"rankNote", [this] { return rankNote(targetRank_, reach_ == Reach::within); }},
        {"rankColor", [this] { return reach_ == Reach::within ? "green" : "red"; }},
        {"stopMinutes", [this] { return model_.iOneKeyPaoStopTime; }},
        {"attackRank", [this] { return model_.attackRank; }},
        {"offersFiveShots", [this] { return offersFiveShots_; }},
        {"hasFiveShotsSwitch", [isOn = !userModel::data().isOpenRaiseArmyOneKeyPao.isOff()] { return isOn; }},
        {"fireCaption", [this] { return isFiveShots_ ? "五连攻击" : "攻击"; }}};
  }

  void writeHead() const {
    root_["_gTop/_rtxtPowerValue"].setText(numlib::Y(double(model_.getArmyPower(options_.army))));
    const Look& look = options_.enemy.look;
    root_["_gTop/_gHead"].insert(
        userModel::createHead({look.figureID, look.officeLV, look.honorID, look.fashionID})
            .setScale(fabs().number("fightHeadScale")));
  }

  // Without the switch the five-shot line goes and the other two notes share its room.
  void offerFiveShots() {
    offersFiveShots_ =
        !isFiveShotsHidden(model_.tCurActiveConfig, timelib::getCurTime(), model_.iOneKeyPaoStopTime) &&
        !userModel::data().isOpenRaiseArmyOneKeyPao.isOff();
    if (!userModel::data().isOpenRaiseArmyOneKeyPao.isOff()) return;
    root_["_txtDownTip1"].moveBy(0, -fabs().number("fightTipShift"));
    root_["_txtDownTip"].moveBy(0, fabs().number("fightTipShift"));
  }

  void setFiveShots(bool isOn) {
    isFiveShots_ = isOn;
    root_.checkBox("_gOneKey/_chkOneKey").setChecked(isOn);
    root_.update();
  }

  void showTarget(const std::vector<GeneralCount>& army, const Rank& rank) {
    reach_ = model_.isCanAttack(rank);
    targetRank_ = rank;
    int64_t cannons = 0;
    for (const GeneralCount& row : army) {
      if (row.id == cannonID) cannons = row.count;
      if (row.id >= 1 && row.id < cannonID)
        root_[concat("_gMsg/txt", row.id)].setText(numlib::YW(double(row.count), 2));
    }
    if (model_.getArmyPower(army) <= 0) isAttackable_ = false;
    const Node backdrop = root_["_gEnemy"];
    backdrop.removeChildren();
    backdrop.add(newImage(concat(fightArt, "fightBg/", backdropOf(cannons), ".png")));
    root_.update();
  }

  void loadWeapon(Weapon weapon) {
    weapon_ = weapon;
    const Ammunition ammunition = held();
    const Node slot = root_["_gPaoProp"];
    slot.removeChildren();
    if (weapon == Weapon::cannon) {
      slot.insert(gUI::createIconWithNumNotTap(
          {Award::Kind::armyProp, cannonID, model_.iActiveType, ammunition.cannons}));
    } else {
      slot.insert(gUI::createIconWithNumNotTap(Award::prop(model_.iSpecialPaoPropID, ammunition.specials)));
    }
    figures_[0].setVisible(weapon == Weapon::cannon);
    figures_[1].setVisible(weapon == Weapon::special);
  }

  void showCoolDown() {
    coolDown_.cancel();
    coolDown_ = runCoolDown(root_,
                            {.overlay = root_["_gCD"],
                             .rings = {root_["_imgCD1"]},
                             .digits = {root_["_gNum1"]},
                             .buttons = {root_.button("_btnOne")}},
                            mathlib::subtracted(model_.iNextPaoTime, timelib::getCurTime()));
  }

  void openPicker() {
    showCannonPicker(model_, group_, held(),
                     {.onLoad = [this](Weapon weapon) { loadWeapon(weapon); },
                      .onNoCannon = [this] { showNoCannonDialog(view_, model_, closeForRecruiting()); }});
  }

  // Leaving for the recruit page removes the caller's screen along with this one.
  Callback closeForRecruiting() const {
    const Node gone = options_.parent ? options_.parent : group_;
    return [gone] { gone.removeSelf(); };
  }

  void fire() {
    if (!isAttackable_) return (void)gUI::toast("对方未拥有可攻击将领,无法进攻");
    fireWith(weapon_);
  }

  // From the stop window on; a declined switch of weapon comes back here with the special cannon.
  void fireWith(Weapon weapon) {
    if (isFiveShots_ && isNearTheEnd()) return showStopDialog();
    switch (fireCheck(weapon, held())) {
      case FireCheck::noCannonDialog: return showNoCannonDialog(view_, model_, closeForRecruiting());
      case FireCheck::loadSpecial: return loadWeapon(Weapon::special);
      case FireCheck::noSpecialToast:
        return (void)gUI::toast(concat("道具【", specialName(), "】不足，无法攻击！"));
      case FireCheck::fire: break;
    }
    send(weapon);
  }

  void showStopDialog() {
    gUI::showTextOption({.texts = {concat("活动结束前", model_.iOneKeyPaoStopTime, "分钟无法使用五连攻击")},
                         .okListener = group_.whileAlive([this] {
                           offersFiveShots_ = false;
                           setFiveShots(false);
                         }),
                         .showType = ShowType::okOnly,
                         .fontSize = 24});
  }

  void send(Weapon weapon) {
    const bool isFive = isFiveShots_;
    const int shots = shotCount(isFive, held().of(weapon));
    model_.reqAttack({options_.target, reach_, isFive, weapon == Weapon::special},
                     group_.whileAlive([this, shots, weapon](const AttackResult& result) {
                       answer(result, shots, weapon);
                     }));
  }

  void answer(const AttackResult& result, int shots, Weapon weapon) {
    switch (FightStat(result.fightStat)) {
      case FightStat::made: return played(result, shots);
      case FightStat::outOfRange:
        retarget(result);
        showRankTip(view_, {.sText1 = concat("该玩家排名处于我方排名前后", model_.attackRank, "名以外"),
                            .sText2 = concat("是否切换【", specialName(), "】进攻?"),
                            .okListener = group_.whileAlive([this] { loadWeapon(Weapon::special); })});
        return;
      case FightStat::specialInRange:
        retarget(result);
        showRankTip(view_, {.sText1 = concat("该玩家排名处于我方排名前后", model_.attackRank, "名以内"),
                            .sText2 = "是否切换【大炮】进攻?",
                            .okListener = group_.whileAlive([this] { loadWeapon(Weapon::cannon); }),
                            .cancelListener = group_.whileAlive([this, weapon] { fireWith(weapon); })});
        return;
      case FightStat::nothingToHit:
        gUI::toast("对方未拥有可攻击将领，无法进攻");
        retarget(result);
        root_["_gTop/_rtxtPowerValue"].setText("0");
        return;
    }
  }

  void retarget(const AttackResult& result) {
    showTarget(result.enemyArmy, result.enemyRank);
    oldRank_ = result.enemyRank;
  }

  void played(const AttackResult& result, int shots) {
    showCoolDown();
    gMusic::playEffect(isFiveShots_ ? "cannonFireMulti" : "cannonFireOne");
    const Node shield = addTouchShield(group_);
    const Node volley = root_.add(newGroup()).at(-_MW, -_MH);
    const Skeleton figure = figures_[weapon_ == Weapon::cannon ? 0 : 1];
    shoot(volley, figure, shots, 0, root_.position(), [this, result, volley, shield] {
      stamp(volley, anyHit(result.shots), [this, result, volley, shield] {
        volley.after(stampWait, [this, result, volley, shield] {
          volley.removeSelf();
          shield.removeSelf();
          showTarget(result.enemyArmy, result.enemyRank);
          loadWeapon(weapon_);
          const Rank newRank = result.enemyRank;
          showAttackResult(
              view_, model_,
              {.enemyName = options_.name,
               .data = result.shots,
               .oldRank = oldRank_,
               .newRank = newRank,
               .onComplete = group_.whileAlive([this, army = result.enemyArmy, newRank](int64_t lost) {
                 showLoss(lost, army);
                 oldRank_ = newRank;
               })});
        });
      });
    });
  }

  // One shot after another from the table; the blasts shake the layout, which comes back to `rest`.
  void shoot(Node volley, Skeleton figure, int shots, size_t at, Point rest, Callback done) {
    const ShotStep& step = shotSteps[at];
    figure.setAnimationByName(0, "idle1", false);
    volley.add(createFireBoom(root_, rest.x, rest.y)).at(step.x, step.y);
    root_.after(step.wait, [this, volley, figure, shots, at, rest, done] {
      if (int(at) + 1 < shots && at + 1 < shotSteps.size())
        return shoot(volley, figure, shots, at + 1, rest, done);
      // A blast may still be shaking it.
      root_.cancelTweens();
      root_.at(rest);
      done();
    });
  }

  void stamp(Node volley, bool isHit, Callback done) const {
    const constexpr Point effectAt{200, 400}, imageAt{300, 400};
    if (isHit) {
      gMusic::playEffect("jixu");
      gMusic::playEffect("raidHit");
      volley.add(gUI::createEffectSprite({.name = "raiseArmy/hitSuccessBg", .time = 1000ms}))
          .at(effectAt)
          .setAdditive();
    } else {
      gMusic::playEffect("up_fail");
      volley.add(gUI::createEffectSprite({.name = "raiseArmy/hitFailBg", .time = 1500ms})).at(effectAt);
    }
    const Node image =
        volley.add(newImage(concat(fightArt, isHit ? "cn_success.png" : "cn_fail.png"))).at(imageAt);
    image.hide();
    animations::seal(image, {.onComplete = done});
  }

  void showLoss(int64_t lost, const std::vector<GeneralCount>& army) {
    if (lost <= 0) return;
    const Node talk = root_["_gTop/_gTopTalk"];
    if (!talk.isVisible()) {
      talk.show();
      animations::popIn(talk, {.onComplete = [talk] { talk.after(talkStay, [talk] { talk.hide(); }); }});
    }
    const Node value = root_["_gTop/_rtxtPowerValue"];
    const Node minus = value.parent().add(newText(concat("-", lost), {.size = 24}));
    gColor::setColor(minus, "red");
    minus.at(value.x() + value.width() + fabs().number("fightLossOffset"), value.y());
    const int64_t after = model_.getArmyPower(army);
    animations::upToDisappera(
        minus, {.time = lossStep, .y = fabs().number("fightLossOffset"), .onComplete = [value, after] {
                  gColor::setColor(value, "red");
                  value.to({.time = lossStep, .scale = 2, .onComplete = [value, after] {
                              value.to({.time = lossStep, .scale = 1, .onComplete = [value, after] {
                                          gColor::setColor(value, "green");
                                          value.setText(numlib::Y(double(after)));
                                        }});
                            }});
                }});
  }

  void close() {
    const Callback onComplete = options_.onComplete;
    group_.removeSelf();
    if (onComplete) onComplete();
  }

  Node view_;
  RaiseArmyViewModel& model_;
  Node group_;
  AttackViewOptions options_;
  Prefab root_;
  std::vector<Skeleton> figures_;  // the cannon, then the special cannon
  Weapon weapon_ = Weapon::cannon;
  bool isFiveShots_ = false, isAttackable_ = true, offersFiveShots_ = true;
  Reach reach_ = Reach::within;
  Rank targetRank_;
  Rank oldRank_;
  Task coolDown_;
};

}  // namespace

Node showAttackView(Node view, RaiseArmyViewModel& model, const AttackViewOptions& options) {
  const Node group = newGroup();
  group.own<AttackScreen>(view, model, group, options).build();
  return group;
}

Node createFireBoom(Node target, double x, double y) {
  const Node group = newGroup();
  group.after(300ms, [group, target, x, y] {
    if (!target) return;
    animations::shake200ms(target, {.shakeNum = 1, .orginX = x, .orginY = y});
    group.add(gUI::createEffectSprite({.name = "raiseArmy/fireBoomDown", .time = 1000ms}));
    group.add(gUI::createEffectSprite({.name = "raiseArmy/fireBoomUp", .time = 1000ms})).setAdditive();
  });
  return group;
}

}  // namespace raiseArmy
