/*
 * Builds the box that follows a duel in the coalition war, out of pieces added one under another:
 * a banner with the struck city's health, then either the lost piece or the figures of the win.
 * The values are copied from the model when the box is made, so later changes to the model don't
 * alter them. Whether a streak award is due is learnt while the winning lines are built, and is
 * kept in a shared flag that the closing handler reads to choose between the award and `onClose`.
 */
#include "scene/active/unionClash/screens/fightResult.hpp"

#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/successBox.hpp"
#include "scene/active/unionClash/model/unionClashViewModel.hpp"
#include "scene/shared/yamen/court.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/particleDesigner.hpp"
#include "util/text.hpp"

namespace unionClash {
namespace {

PrefabModule fabs() { return gFabsMgr("active.unionClashView.fightResultFabs"); }

Prefab piece(std::string_view builder) { return fabs().create(builder); }

std::string cityTitle(const yamen::CityName& name) { return name.coalition + "-" + name.city; }

// Positions 1 and 2 bring extra damage and the taller box; for others the extra stays 0 and the
// model is not asked for it.
bool holdsOffice(int position) { return position == 1 || position == 2; }

Prefab banner(const UnionClashViewModel& model) {
  const yamen::FightInfo& fight = model.data.fightInfo;
  const yamen::CityName name = model.getCityName(fight.enemyInfo.enemyDynastyID, fight.enemyInfo.enemyCityID);
  const Prefab banner = piece("createBanner");
  // The lambdas hold copies of the name and the loss, not references into the model's fight data.
  banner.bind({{"city", [name] { return cityTitle(name); }},
               {"hp", [name] { return name.hp; }},
               {"maxHP", [name] { return name.maxHP; }},
               {"lost", [lost = fight.fighgEffectInfo.result.extra] { return lost; }}});
  // The configuration may not be stored yet: the bar then reads empty.
  banner.progress("_barHP").setRatio(static_cast<double>(name.hp), static_cast<double>(name.maxHP));
  animations::upToDisappera(banner["_txtLost"], {.time = 700ms, .y = 30});
  return banner;
}

// The red lines over the figures: the chase's doubling, and what an office adds.
struct Bonus {
  bool isChase = false;
  int64_t extra = 0;
  std::string office;

  std::string officeLine() const { return concat("目标", office, "：追加", extra, "点伤害"); }
  // The line nearest the figures. Without a chase it is the office line. In a chase with extra
  // damage, say 50, it is that line in brackets, under the separate chase line; in a chase with no
  // extra, the chase line itself takes this place.
  std::string lowerLine() const {
    if (!isChase) return officeLine();
    return extra > 0 ? "（" + officeLine() + "）" : chaseLine;
  }
  static constexpr const char* chaseLine = "追捕加成：伤害翻倍";
};

Bonus bonusOf(const UnionClashViewModel& model) {
  const yamen::YamenData& data = model.data;
  const yamen::EnemyInfo& enemy = data.fightInfo.enemyInfo;
  const bool isChase = data.fightType == yamen::FightType::chase;
  return {.isChase = isChase,
          .extra = holdsOffice(enemy.position) ? model.getPosSub(enemy.position, isChase) : 0,
          .office = model.getPosInfo(enemy.position, enemy.enemyCityID).title};
}

// Besides building the lines it writes `isAwardDue`, from what `showStreak` returns for the
// enemy's count of dead servants.
Prefab wonLines(const UnionClashViewModel& model, bool& isAwardDue) {
  const yamen::FightInfo& fight = model.data.fightInfo;
  const yamen::DuelOutcome result = fight.fighgEffectInfo.result;
  const Bonus bonus = bonusOf(model);
  const Prefab lines = piece("createWon");
  lines.bind({{"hasChaseLine", [bonus] { return bonus.isChase && bonus.extra > 0; }},
              {"hasBonus", [bonus] { return bonus.isChase || bonus.extra > 0; }},
              {"bonus", [bonus] { return bonus.lowerLine(); }},
              {"damage", [result] { return result.score; }},
              {"book", [result] { return result.bookExp; }},
              {"city", [city = model.getCityName(fight.enemyInfo.enemyDynastyID,
                                                 fight.enemyInfo.enemyCityID)] { return cityTitle(city); }},
              {"cityLost", [result] { return result.extra; }},
              {"star", [result] { return result.star; }}});
  isAwardDue = yamen::showStreak(lines, model, fight.enemyInfo.deadServantNum);
  return lines;
}

}  // namespace

Node showFightResult(const yamen::Court& court, Callback onClose, const yamen::FightEndParams& options) {
  // A court whose model is of another kind gets an empty node, and `onClose` is not called.
  const auto* model = dynamic_cast<const UnionClashViewModel*>(court.model.get());
  if (!model) return {};
  const yamen::YamenData& data = model->data;
  const bool isWon = data.fightInfo.myInfo.curHP > 0;
  const int64_t kills = data.fightInfo.enemyInfo.deadServantNum;
  gMusic::playEffect(isWon ? "fight_success" : "fight_fail");

  // Shared, because the closing handler is made with the box, before `wonLines` has found the
  // answer. It stays false after a loss, so closing then goes straight to `onClose`.
  auto isAwardDue = std::make_shared<bool>(false);
  const SuccessBox box =
      gNewUI::createSuccessBoxView({.parent = options.parent ? options.parent : court.parent(),
                                    .imgBgType = isWon ? 1 : 2,
                                    .maskAlpha = 0.6,
                                    .onComplete = [court, isAwardDue, kills, onClose] {
                                      // `onClose` is handed on to the award here, not called as
                                      // well, so that what follows waits for the award.
                                      if (*isAwardDue) return void(yamen::winAward(court, kills, onClose));
                                      onClose();
                                    }});
  holdFlag(box, PlayerFlag::isPlay, false);
  box.add(banner(*model)).setY(fabs().number("bannerY"));
  if (!isWon) {
    box.add(piece("createLost"));
    return box;
  }
  box.add(wonLines(*model, *isAwardDue));
  const int position = data.fightInfo.enemyInfo.position;
  // Room for the bonus lines, under the same two conditions that can bring them.
  if (data.fightType == yamen::FightType::chase || holdsOffice(position))
    box.setImgBgHeight(fabs().number("stretchedHeight"));
  box.add(particleDesigner::newEmitter("assets/particle/4.json")).setY(fabs().number("sparksY"));
  return box;
}

}  // namespace unionClash
