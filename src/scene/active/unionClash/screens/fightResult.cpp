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

constexpr double stretchedHeight = 580, bannerY = -215;

Prefab piece(std::string_view builder) {
  return gFabsMgr("active.unionClashView.fightResultFabs").create(builder);
}

std::string cityTitle(const yamen::CityName& name) { return name.coalition + "-" + name.city; }

bool holdsOffice(int position) { return position == 1 || position == 2; }

Prefab banner(const UnionClashViewModel& model) {
  const yamen::EnemyInfo& enemy = model.data.fightInfo.enemyInfo;
  const yamen::CityName name = model.getCityName(enemy.enemyDynastyID, enemy.enemyCityID);
  const Prefab banner = piece("createBanner");
  banner["_txtCity"].setText(cityTitle(name));
  // The configuration may not be stored yet: the bar then reads empty.
  banner.progress("_barHP").setRatio(static_cast<double>(name.hp), static_cast<double>(name.maxHP));
  banner.fill("_txtHP", name.hp, name.maxHP);
  const Node lost = banner.fill("_txtLost", model.data.fightInfo.fighgEffectInfo.result.extra);
  animations::upToDisappera(lost, {.time = 700ms, .y = 30});
  return banner;
}

// The red lines over the figures: the chase's doubling, and what an office adds.
void showBonus(const Prefab& lines, const UnionClashViewModel& model) {
  const yamen::YamenData& data = model.data;
  const yamen::EnemyInfo& enemy = data.fightInfo.enemyInfo;
  const bool isChase = data.fightType == yamen::FightType::chase;
  const std::string office = model.getPosInfo(enemy.position, enemy.enemyCityID).title;
  const int64_t extra = holdsOffice(enemy.position) ? model.getPosSub(enemy.position, isChase) : 0;
  if (isChase) {
    lines["_txtBonus2"].setText("追捕加成：伤害翻倍").show();
    if (extra > 0) {
      lines["_txtBonus1"].setText("追捕加成：伤害翻倍").show();
      lines["_txtBonus2"].setText(concat("（目标", office, "：追加", extra, "点伤害）"));
    }
  } else if (extra > 0) {
    lines["_txtBonus2"].setText(concat("目标", office, "：追加", extra, "点伤害")).show();
  }
}

Prefab wonLines(const UnionClashViewModel& model, bool& isAwardDue) {
  const yamen::FightInfo& fight = model.data.fightInfo;
  const yamen::DuelOutcome& result = fight.fighgEffectInfo.result;
  const Prefab lines = piece("createWon");
  lines.fill("_txtDamage", result.score);
  lines.fill("_txtBook", result.bookExp);
  lines.fill("_txtCityHP",
             cityTitle(model.getCityName(fight.enemyInfo.enemyDynastyID, fight.enemyInfo.enemyCityID)));
  lines.fill("_txtCityLost", result.extra);
  lines.fill("_txtStar", result.star);
  showBonus(lines, model);
  isAwardDue = yamen::showStreak(lines, model, fight.enemyInfo.deadServantNum);
  return lines;
}

}  // namespace

Node showFightResult(const yamen::Court& court, Callback onClose, const yamen::FightEndParams& options) {
  const auto* model = dynamic_cast<const UnionClashViewModel*>(court.model.get());
  if (!model) return {};
  const yamen::YamenData& data = model->data;
  const bool isWon = data.fightInfo.myInfo.curHP > 0;
  const int64_t kills = data.fightInfo.enemyInfo.deadServantNum;
  gMusic::playEffect(isWon ? "fight_success" : "fight_fail");

  auto isAwardDue = std::make_shared<bool>(false);
  const SuccessBox box =
      gNewUI::createSuccessBoxView({.gParent = options.gParent ? options.gParent : court.parent(),
                                    .imgBgType = isWon ? 1 : 2,
                                    .maskAlpha = 0.6,
                                    .onComplete = [court, isAwardDue, kills, onClose] {
                                      if (*isAwardDue) return void(yamen::winAward(court, kills, onClose));
                                      onClose();
                                    }});
  holdFlag(box, PlayerFlag::isPlay, false);
  box.add(banner(*model)).setY(bannerY);
  if (!isWon) {
    box.add(piece("createLost"));
    return box;
  }
  box.add(wonLines(*model, *isAwardDue));
  const int position = data.fightInfo.enemyInfo.position;
  if (data.fightType == yamen::FightType::chase || holdsOffice(position)) box.setImgBgHeight(stretchedHeight);
  box.add(particleDesigner::newEmitter("assets/particle/4.json")).setY(-120);
  return box;
}

}  // namespace unionClash
