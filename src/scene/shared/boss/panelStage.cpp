// The fight panel's own layout.
#include "cUI/tap.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "scene/shared/boss/fightParts.hpp"
#include "scene/shared/boss/fightStage.hpp"
#include "util/numlib.hpp"
#include "util/rng.hpp"
#include "util/stringUtil.hpp"

namespace boss {
namespace {

constexpr Millis figureFade = 1500ms, trailTime = 1000ms, tauntStay = 2000ms, tauntFade = 1500ms;

const PrefabModule fabs = gFabsMgr("shared.boss.fightPanelFabs");

// Draws the fight on the shared panel, whose groups serve as slots that are emptied and filled
// again. `buildEnemy` makes `blood_` and `showServant` makes `card_`; `hideControls` and
// `attacker` use the card, so a servant has to be shown before them. The bindings read `charm_`
// and `hpText_` through `this`, so the stage must outlive its panel's updates.
class PanelStage : public FightStage {
 public:
  PanelStage(Node panel, const FightLook& look)
      : root_(panel.add(createFightPiece("createPanel", {{"background", look.background}}))),
        emblem_(look.emblem),
        isNameTitle_(look.isNameTitle) {
    root_.bind({{"charmPercent", [this] { return charm_; }}});
  }

  Prefab root() const override { return root_; }
  Node closeButton() const override { return root_["_btnClose"]; }
  Node shopButton() const override { return root_["_btnShop"]; }

  void showTitle(const EnemyLook& look) override {
    // The name plate has one place: here as the panel's title, or else on the enemy in
    // `buildEnemy`.
    if (isNameTitle_) root_["_gTitle"].add(createNamePlate(look));
  }

  void buildEnemy(const EnemyLook& look) override {
    const Prefab enemy = root_["_gEnemy"].add(createFightPiece("createEnemy", {{"emblem", emblem_}}));
    if (!isNameTitle_) enemy["_gName"].add(createNamePlate(look));
    enemy["_gArt"].add(newImage(look.art));
    // The still art is there in any case; a moving figure joins it only where the skeleton exists,
    // and fades in.
    if (!look.figure.empty() && gUI::hasSkeletalRole(look.figure)) {
      const Node figure = enemy["_gFigure"].add(gUI::newSkeletalRole({.sprineName = look.figure}));
      figure.setAlpha(0).to({.time = figureFade, .alpha = 1});
    }
    blood_ = root_["_gBlood"].add(createFightPiece("createBlood"));
    blood_.bind({{"hp", [this] { return hpText_; }}});
    showTaunt(look.taunts);
  }

  void showHP(double percent, const std::string& text, bool isHit) override {
    const Prefab blood = blood_;
    // Before `buildEnemy` there is no bar to draw on, and the call is dropped.
    if (!blood) return;
    hpText_ = text;
    // The binding reads `hpText_` again only on an update, so the text has to be stored first.
    blood.update();
    blood.progress("_barHP").setValue(percent);
    // A second hit within a second would otherwise leave two tweens pulling at one width. The new
    // one starts from wherever the trail stands.
    blood["_rectTrail"].cancelTweens();
    const double trailWidth = fabs.number("trailWidth");
    if (isHit) {
      // The bar jumps at once and the trail catches up over a second. With a full width of 200, a
      // hit from 80 to 60 percent draws the trail from 160 down to 120.
      blood["_rectTrail"].to({.time = trailTime, .width = trailWidth * percent / 100});
    } else {
      blood["_rectTrail"].setWidth(trailWidth * percent / 100);
    }
  }

  void showServant(const ServantShown& shown) override {
    root_["_gServant"].removeChildren();
    root_["_gFightBtn"].removeChildren();
    card_ = root_["_gServant"]
                .add(createFightPiece("createServantCard"))
                .setScale(fabs.number("cardScale"))
                .as<Prefab>();
    const Prefab card = card_;
    const bool hasServant = shown.servantID.has_value();
    card.bind({{"hasServant", [hasServant] { return hasServant; }},
               {"isEmpty", [hasServant] { return !hasServant; }},
               {"power", [power = numlib::YW(double(shown.power))] { return power; }}});
    if (hasServant)
      card["_gBody"].add(servantModel::createFullBody(*shown.servantID)).setScale(fabs.number("bodyScale"));
    const Callback onFight = shown.servantID ? shown.onFight : shown.onNone;
    // Having no servant and no `onNone` leaves the slot empty, so there is no button that does
    // nothing.
    if (onFight) {
      const Node button = root_["_gFightBtn"].add(createFightPiece("createFightButton"));
      gUI::onClick(button["_btnFight"], onFight);
    }
    gFunc::setTap(card, shown.onPick);
  }

  void hideControls() override {
    // The button is removed and the card's parts are only hidden; the next `showServant` builds
    // both anew.
    root_["_gFightBtn"].removeChildren();
    const Prefab card = card_;
    card["_gPlate"].hide();
    card["_txtPick"].hide();
  }

  // Each `showServant` makes a new card, so a node kept from an earlier call is no longer the one
  // on screen.
  Node attacker() const override { return card_["_gBody"]; }
  Node target() const override { return root_["_gEnemy"]; }

  void showRanking(const Fight& fight, const std::string& enemyName, const FightTexts& texts) override {
    showDamageRanking(root_["_gBottom"], fight, stringUtil::format(texts.rankRow, enemyName), texts.noDamage);
  }

  void showCharm(double percent) override {
    // The value must be stored before the update, which makes the binding read it.
    charm_ = percent;
    root_.update();
  }

  void showKill(const Fight& fight, const FightTexts& texts, Callback) override {
    // The groups are emptied but stay in the panel, so `target` still finds its node after the
    // kill.
    for (const char* tag : {"_gServant", "_gFightBtn", "_gEnemy", "_gBlood", "_gTaunt"})
      root_[tag].removeChildren();
    root_["_gShop"].hide();
    showKillBoard(root_["_gKill"], fight, texts);
  }

 private:
  static Prefab createNamePlate(const EnemyLook& look) {
    return createFightPiece("createNamePlate", {{"enemyName", look.name}});
  }

  void showTaunt(const std::vector<std::string>& taunts) {
    if (taunts.empty()) return;
    // The draw runs from 1 to the size, so three taunts give 1 to 3 and the indices 0 to 2. The
    // check for an empty list keeps that range valid.
    const std::string& said = taunts[size_t(rng::between(1, int(taunts.size()))) - 1];
    const Prefab taunt = root_["_gTaunt"].add(createFightPiece("createTaunt", {{"taunt", said}}));
    taunt.setScale(fabs.number("tauntFrom")).to({.time = 200ms, .scale = 1, .ease = Ease::outBack});
    // This runs beside the pop-in above, on another property: the taunt stays for 2 seconds, fades
    // for 1.5 and removes itself after 3.5 in all.
    taunt.to(
        {.time = tauntFade, .delay = tauntStay, .alpha = 0, .onComplete = [taunt] { taunt.removeSelf(); }});
  }

  const Prefab root_;
  const std::string emblem_;
  const bool isNameTitle_;
  // Both are empty until `buildEnemy` and `showServant` fill them, and they follow the latest
  // piece made.
  Prefab blood_, card_;
  std::string hpText_;
  double charm_ = 0;
};

}  // namespace

std::unique_ptr<FightStage> createPanelStage(Node panel, const FightLook& look) {
  return std::make_unique<PanelStage>(panel, look);
}

}  // namespace boss
