// The card of a zombie kind: strength, kill and dispatch awards. The codex and the kill preview show them.
#include "gamelib/awards/awardGrid.hpp"
#include "platform/display/image.hpp"
#include "scene/active/deadRising/rules/listRules.hpp"
#include "scene/active/deadRising/screens/panels.hpp"
#include "util/numlib.hpp"

namespace deadRising {
namespace {

// Indexed by kind minus 1: kind 1 is shifted by (-20, -80), kind 5 not at all. A new kind needs an
// entry here too.
constexpr std::array<Point, kindCount> cardPictureOffsets{
    Point{-20, -80}, {-10, -50}, {-15, -25}, {-5, -13}, {0, 0}};

// Points come first, score second. Both are plain integers, so swapped arguments would compile and
// show the wrong amounts.
Awards sureAwards(int64_t points, int64_t score) {
  return {Award{Award::Kind::player, 19, 27, points}, Award{Award::Kind::player, 20, 27, score}};
}

Prefab createKindCard(const DeadRisingViewModel& model, const ZombieKind& kind, int index) {
  return mapFabs().create("createZbListItem3",
                          Value{{"index", index},
                                {"name", kind.name},
                                {"hp", numlib::YW(double(kind.baseHP), 3)},
                                {"gateDamage", kind.gateDamage},
                                {"speed", kind.speedWord},
                                {"effect", model.getZombieEffectByType(kind.kind)},
                                {"eliminatedPercent", model.deadViewInfo.other.eliminatedPercent}});
}

// The three award grids stack under their tips, the chance grid as tall as its rows; gives the card's height.
double fillKindCard(Prefab card, const DeadRisingViewModel& model, const ZombieKind& kind) {
  const PrefabModule fabs = mapFabs();
  // The clamp keeps the index inside the table: kind 0 takes the first offset, and a kind above
  // kindCount the last.
  const Point offset = cardPictureOffsets[size_t(std::clamp(kind.kind, 1, kindCount)) - 1];
  addZombiePicture(card["_gImgZombie"], kind.kind, model.isServerCamps, offset);
  // The chance grid opens with the zombie itself, followed by the kind's award lists joined into
  // one.
  Awards chance{Award{Award::Kind::zombie, kind.kind, model.activeType, 1}};
  for (const Awards& list : kind.chanceAwards) chance.insert(chance.end(), list.begin(), list.end());
  const Node down = card["_gDown"];
  const gUI::AwardTableOptions options{.spacing = fabs.number("kindAwardSpacing"), .stopAtEnd = true};
  down.add(gUI::createAwardIconTable(sureAwards(kind.killPoints, kind.killScore), options))
      .at(fabs.point("kindSureAwardsAt"));
  const Point chanceAt = fabs.point("kindChanceAwardsAt");
  down.add(gUI::createAwardIconTable(chance, options)).at(chanceAt);
  // With the chance grid at 100, two rows of 120 and a gap of 10, this tip lands at 350. The
  // dispatch grid and the card's height are measured from it, so it has to be placed before them.
  const Node tip2 =
      card["_gTip2"].setY(chanceAt.y + gUI::awardRowCount(chance) * fabs.number("kindAwardRow") +
                          fabs.number("kindDispatchTipGap"));
  down.add(gUI::createAwardIconTable(sureAwards(kind.dispatchPoints, kind.dispatchScore), options))
      .at(chanceAt.x, tip2.y() - fabs.number("kindDispatchAwardsAbove"));
  // The tip's position is counted inside _gDown, so that node's own offset is added to get the
  // height within the card.
  const double height = down.y() + tip2.y() + fabs.number("kindCardFoot");
  card["_imgBg"].setHeight(height);
  const double outer = height + fabs.number("kindCardFrame");
  card["_imgBg1"].setHeight(outer);
  return outer;
}

}  // namespace

// A kind without a battle picture leaves the host empty.
void addZombiePicture(Node host, int kind, bool isArea, Point at) {
  if (const auto picture = battlePicture(kind, isArea)) host.add(newImage(*picture)).at(at);
}

void listKindCards(ScrollView view, const DeadRisingViewModel& model) {
  // A reversed copy: the configuration keeps its order.
  const std::vector<ZombieKind> kinds(model.deadViewInfo.kinds.rbegin(), model.deadViewInfo.kinds.rend());
  // Runs down the list as the top of the next card: a card of 500 and a gap of 20 put the second
  // at 520. The last gap stays in the scroll height.
  double y = 0;
  for (int index = 1; const ZombieKind& kind : kinds) {
    const Prefab card = view.add(createKindCard(model, kind, index++)).at(view.width() / 2, y);
    y += fillKindCard(card, model, kind) + mapFabs().number("kindCardGap");
  }
  view.setScrollHeight(y);
}

}  // namespace deadRising
