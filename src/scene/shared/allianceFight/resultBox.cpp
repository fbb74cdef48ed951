/*
 * Turns a battle's outcome into words and builds the result box from them. `resultWords` does the
 * deciding and touches no nodes; `buildResultBox` binds its answer to the prefab, then moves and
 * centres the parts. Sliding the box in and adding buttons is left to the caller.
 */
#include "scene/shared/allianceFight/resultBox.hpp"

#include "cUI/prefab.hpp"
#include "tools/layout.hpp"
#include "tools/particleDesigner.hpp"
#include "util/stringUtil.hpp"
#include "util/text.hpp"

namespace allianceFight {
namespace {

using allianceFight::Outcome;

const PrefabModule fabs{"shared.allianceFight.playbackFabs"};

}  // namespace

// Needs a war with a model. The headline is picked by outcome first, and a bye then replaces it.
ResultWords resultWords(const War& war, Outcome outcome) {
  const allianceFight::Battle& fight = war.model->battle();
  const allianceFight::Side& left = fight.tFightList[0];
  const allianceFight::Side& right = fight.tFightList[1];
  const std::string& txt = war.labels().txt;
  const bool isPoints = war.activeType == Variant::points;
  const bool isDefence =
      war.activeType == Variant::territoryWar && fight.reviewFightType == ReviewSide::defended;
  const auto fielded = [&](const allianceFight::Side& side) {
    return static_cast<int>(side.members.size()) >= fight.minJoinPerNum;
  };
  ResultWords words;
  words.isWon = outcome == Outcome::won || outcome == Outcome::opponentEliminated;
  if (words.isWon) {
    words.headline = stringUtil::format("恭喜本轮{1}战胜", txt);
    words.enemy = right.name;
    // A won round counts 1 unless the variant says otherwise. In the points variant it counts the
    // beaten alliance's level, or the own level against a bye: with own level 5 and enemy level 3
    // that is "+3", and "+5" for a bye. An eliminated opponent or a successful defence brings
    // "+0".
    int64_t points = 1;
    if (isPoints) points = right.isBye() ? left.allianceLV : right.allianceLV;
    if (outcome == Outcome::opponentEliminated || isDefence) points = 0;
    words.total = concat("+", points);
  } else {
    if (outcome == Outcome::ownEliminated) {
      words.headline = "我方已被淘汰，本轮战斗失败";
    } else if (!fielded(left)) {
      words.headline = stringUtil::format("我方无人参加，本轮{1}失败", txt);
    } else {
      words.headline = stringUtil::format("本轮{1}失败，请大人再接再厉！", txt);
    }
    // A loss costs the own alliance's level in the points variant, so level 5 gives "-5". A lost
    // defence costs 1, and any other loss leaves "+0".
    words.total = isPoints ? concat("-", left.allianceLV) : isDefence ? "-1" : "+0";
  }
  // This must come after the outcome's own words, because it overwrites the headline and clears
  // the enemy's name, which a win has just set to the bye's.
  if (right.isBye()) {
    words.headline = stringUtil::format("无联盟敢来应战，本轮{1}不战而胜！", txt);
    words.enemy.clear();
    words.isLowered = true;
  } else if (!fielded(left) || !fielded(right) || outcome == Outcome::opponentEliminated ||
             outcome == Outcome::ownEliminated) {
    words.isLowered = true;
  }
  return words;
}

Node buildResultBox(Node layer, const War& war, Outcome outcome) {
  const ResultWords words = resultWords(war, outcome);
  const Prefab box = layer.add(fabs.create("createResultBox"));
  // The bindings copy the words but hold `war` by reference for the total's label, so the war must
  // outlive the box.
  box.bind({{"frame", [isWon = words.isWon] { return isWon ? "wonFrame" : "lostFrame"; }},
            {"headline", [words] { return words.headline; }},
            {"enemy", [words] { return words.enemy; }},
            {"totalLabel", [&war] { return war.labels().txtTotal; }},
            {"added", [words] { return words.total; }},
            {"addedInk", [isWon = words.isWon] { return isWon ? "green" : "red"; }}});
  if (words.isWon) {
    box["_gParticles"].add(particleDesigner::newEmitter("assets/particle/3.json"));
  }
  if (words.isLowered) {
    const Point lowered = fabs.point("loweredBy");
    for (const char* moved : {"_imgBanner", "_gHead", "_gTotal"}) box[moved].moveBy(lowered.x, lowered.y);
    // Without buttons the box shrinks, so the line-ups' names below it stay in sight.
    const Point shrunk = fabs.point("loweredBoxSize");
    box["_imgBox"].setSize(shrunk.x, shrunk.y);
  }
  // Centring comes after the binding, when the texts have their final widths. The shift for a bye
  // follows it, or centring would undo the move.
  layout::centerInX(0, 0, {box["_txtHead"], box["_txtEnemy"]});
  layout::centerInX(0, 0, {box["_txtTotal"], box["_txtAdd"]});
  if (war.model->battle().tFightList[1].isBye()) box["_gHead"].moveBy(fabs.number("byeHeadShift"), 0);
  return box;
}

}  // namespace allianceFight
