// How the dig's guardians look and speak on the fight panel.
#include "scene/active/areaImperial/config.hpp"
#include "scene/active/areaImperial/screens.hpp"
#include "scene/shared/boss/fightPanel.hpp"

namespace areaImperial {
namespace {

// The three indices go straight into the panel's `FightLook`, while `percentGuardianID` is
// compared with the content ID in `lookOf`.
constexpr int panelIndex = 9, servantsIndex = 10, resultIndex = 13, percentGuardianID = 1;

const std::vector<std::string> taunts{
    "擅闯皇陵者，死！",           "吾守此陵三百年，岂容尔等惊扰先帝安眠！", "盗墓之徒，也配踏入这地宫？",
    "陵中宝物，一件也别想带走！", "尔等凡夫，速速退去，可留全尸！",
};

// Handed to the panel as its `enemy` function, so the look follows from the guardian's ID alone:
// the ID picks the name and the picture, and decides the HP text. The taunts are the same for all
// guardians.
boss::EnemyLook lookOf(int npcID) {
  const Content& content = tables().content(npcID);
  boss::EnemyLook look{
      .name = content.npcName, .art = fabs().picture("guardian", {{"id", npcID}}), .taunts = taunts};
  // The first guardian tells its HP as a share of its full; the others the HP left.
  if (npcID == percentGuardianID) look.hpText = boss::hpPercentText;
  return look;
}

}  // namespace

// The enemy must already be in the model, through `reqJoinFight`, because the kill text below
// takes the guardian's name from `fight()` once, while the panel is being set up.
void createBossFightView(Node host, Model model, Callback onComplete) {
  boss::FightLook look{.background = fabs().picture("fightBackground"),
                       .emblem = fabs().picture("fightEmblem"),
                       .enemy = lookOf,
                       .killTitle = fabs().picture("killTitle"),
                       .hitTitle = fabs().picture("hitTitle"),
                       .isKillPropTappable = true,
                       .deadShowsBoardOnly = true,
                       .isNameTitle = true,
                       .servantsTitle = fabs().picture("servantsTitle"),
                       .panelIndex = panelIndex,
                       .servantsIndex = servantsIndex,
                       .resultIndex = resultIndex};
  look.texts.killedByOther = "该BOSS已被他人击杀";
  // This has to come before `model` is moved into the panel's options, as the pointer is empty
  // after that. `{1}` stays in the text as a placeholder.
  look.texts.killTip = tables().content(model->fight().enemyID).npcName + "已被击杀，共{1}人参与";
  boss::showFightPanel({.group = host,
                        .model = std::move(model),
                        .look = std::move(look),
                        .onComplete = std::move(onComplete)});
}

}  // namespace areaImperial
