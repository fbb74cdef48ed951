// How the event's enemies look and speak on the fight panel.
#include "model/boss/rules.hpp"
#include "scene/active/areaRootDemon/config.hpp"
#include "scene/active/areaRootDemon/screens.hpp"
#include "scene/shared/boss/fightPanel.hpp"

namespace areaRootDemon {
namespace {

const std::vector<std::string> empressTaunts{
    "哀家执掌后宫多年，岂容尔等放肆！",
    "区区凡夫俗子，也敢在哀家面前造次？",
    "这江山迟早是哀家的，识相的速速退下！",
    "皇帝小儿派你们来送死么？哀家成全你！",
};

const std::vector<std::string> followerTaunts{
    "太后娘娘有令，擅闯宫禁者格杀勿论！",
    "就凭你们，也想动太后娘娘一根汗毛？",
    "今日便叫你有来无回！",
    "识时务者为俊杰，投靠太后方有活路！",
    "尔等忠臣，不过是螳臂当车罢了！",
    "小的们，给我拿下这些乱臣贼子！",
};

// The empress has her own figure, taunts and HP text. Enemy 2 has a figure as well; any other id
// leaves `figure` empty, and every id but the empress's takes the followers' taunts. The id also
// names the picture, so 3 reads `role3.png`.
boss::EnemyLook lookOf(int npcID) {
  const std::string figure = npcID == empressID ? "rootDemon/boss1hand" : npcID == 2 ? "rootDemon/boss2" : "";
  boss::EnemyLook look{.name = tables().npc(npcID).name,
                       .art = "assets/image/scene/rootDemon/areaRole/role" + std::to_string(npcID) + ".png",
                       .figure = figure,
                       .taunts = npcID == empressID ? empressTaunts : followerTaunts};
  // Other enemies keep the default `hpText` of the look.
  if (npcID == empressID) look.hpText = boss::hpPercentText;
  return look;
}

}  // namespace

// `lookOf` goes in as a function, so the panel can ask for a look by enemy id.
void createBossFightView(Node host, Model model, Callback onComplete) {
  boss::showFightPanel({.group = host,
                        .model = std::move(model),
                        .look = {.enemy = lookOf},
                        .onComplete = std::move(onComplete)});
}

}  // namespace areaRootDemon
