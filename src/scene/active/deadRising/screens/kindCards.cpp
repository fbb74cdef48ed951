// The card of a zombie kind: strength, kill and dispatch awards. The codex and the kill preview show them.
#include "gamelib/awards/awardGrid.hpp"
#include "platform/display/image.hpp"
#include "scene/active/deadRising/rules/listRules.hpp"
#include "scene/active/deadRising/screens/panels.hpp"
#include "tools/markup.hpp"
#include "util/numlib.hpp"

namespace deadRising {
namespace {

constexpr double cardGap = 10, awardSpacing = 118, awardRow = 112;
constexpr std::array<Point, kindCount> cardPictureOffsets{
    Point{-20, -80}, {-10, -50}, {-15, -25}, {-5, -13}, {0, 0}};

Awards sureAwards(int64_t points, int64_t score) {
  return {Award{Award::Kind::player, 19, 27, points}, Award{Award::Kind::player, 20, 27, score}};
}

// The card's height.
double createKindCard(Prefab card, const DeadRisingViewModel& model, const ZombieKind& kind, int index) {
  card["_txtIndex"].setText(index);
  card["_txtRightTip1"].setText("必定获得");
  card["_txtRightTip2"].setText("有几率获得");
  card["_txtRightTip3"].setText("派遣僵尸成功抵达城门后获得");
  card["_txtAtkAwardTip1"].setText("击杀奖励");
  card["_txtAtkAwardTip2"].setText("派遣奖励");
  card["_gTip2"].f("txtTip1").setText(
      concat("*被派遣的阵营淘汰时，仅有", model.deadViewInfo.other.eliminatedPercent, "%的派遣奖励"));
  const Point offset = cardPictureOffsets[size_t(std::clamp(kind.kind, 1, kindCount)) - 1];
  addZombiePicture(card["_gImgZombie"], kind.kind, model.isServerCamps, offset);
  card["_txtName"].setText(kind.name);
  card.rich("_txtAtk").setText(
      markup::format("城门伤害：<text color = 'FFFFFF' >{1}</text>", kind.gateDamage));
  card.rich("_txtHp").setText(
      markup::format("僵尸血量：<text color = 'FFFFFF' >{1}</text>", numlib::YW(double(kind.baseHP), 3)));
  card.rich("_txtSpeed")
      .setText(markup::format("移动速度：<text color = 'FFFFFF' >{1}</text>", kind.speedWord));
  card.rich("_txtEffect")
      .setText(markup::format("存活效果：<text color = 'FFFFFF' >{1}</text>",
                              model.getZombieEffectByType(kind.kind)));
  Awards chance{Award{Award::Kind::zombie, kind.kind, model.activeType, 1}};
  for (const Awards& list : kind.chanceAwards) chance.insert(chance.end(), list.begin(), list.end());
  const Node down = card["_gDown"];
  const gUI::AwardTableOptions options{.spacing = awardSpacing, .stopAtEnd = true};
  down.add(gUI::createAwardIconTable(sureAwards(kind.killPoints, kind.killScore), options)).at(-350, -65);
  down.add(gUI::createAwardIconTable(chance, options)).at(-350, 85);
  const Node tip2 = card["_gTip2"].setY(85 + gUI::awardRowCount(chance) * awardRow + 125);
  down.add(gUI::createAwardIconTable(sureAwards(kind.dispatchPoints, kind.dispatchScore), options))
      .at(-350, tip2.y() - 45);
  const double height = down.y() + tip2.y() + 230;
  card["_imgBg"].setHeight(height);
  card["_imgBg1"].setHeight(height + 20);
  return height + 20;
}

}  // namespace

void addZombiePicture(Node host, int kind, bool isArea, Point at) {
  if (const auto picture = battlePicture(kind, isArea)) host.add(newImage(*picture)).at(at);
}

void listKindCards(ScrollView view, const DeadRisingViewModel& model) {
  // A reversed copy: the configuration keeps its order.
  const std::vector<ZombieKind> kinds(model.deadViewInfo.kinds.rbegin(), model.deadViewInfo.kinds.rend());
  double y = 0;
  for (int index = 1; const ZombieKind& kind : kinds) {
    const Prefab card = view.add(mapFabs().create("createZbListItem3")).at(view.width() / 2, y);
    y += createKindCard(card, model, kind, index++) + cardGap;
  }
  view.setScrollHeight(y);
}

}  // namespace deadRising
