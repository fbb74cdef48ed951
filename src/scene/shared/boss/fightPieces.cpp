#include "data/runtimeData.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/successBox.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/shared/boss/fightParts.hpp"
#include "tools/gMusic.hpp"
#include "tools/particleDesigner.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace boss {
namespace {

constexpr double rankRowHeight = 37;
constexpr double resultRow = 125, leaveHintGap = 30;
constexpr Millis boardSlide = 500ms;

// An area of 0 names no server.
void fillRankRow(Prefab row, int place, const std::string& name, int64_t area, int64_t damage,
                 const std::string& hit, const std::string& serverPattern) {
  row.fill("_txtPlace", place);
  row["_txtName"].setText(name);
  row["_txtArea"].setText(area == 0 ? "" : stringUtil::format(serverPattern, gFunc::getPlatString(area)));
  row["_txtHit"].setText(hit);
  row.fill("_txtDamage", numlib::Y(double(damage)));
}

// The last of the player's rows counts.
int ownPlace(const Fight& fight) {
  int place = 0;
  for (int index = 1; const DamageRow& row : fight.damage) {
    if (row.key == PlayerKey::own()) place = index;
    ++index;
  }
  return place;
}

// The server's own place where it tells one, else the own row of the list.
std::optional<OwnDamage> pinnedOf(const Fight& fight) {
  if (fight.ownDamage) return fight.ownDamage;
  const int place = ownPlace(fight);
  if (place == 0) return {};
  return OwnDamage{place, fight.damage[size_t(place) - 1].damage};
}

}  // namespace

// The row's lower edge lies inside the window; `offset` is the list's content position, 0 at the top.
bool isRowInWindow(int place, double offset, double window) {
  const double bottom = place * rankRowHeight + offset;
  return bottom > 0 && bottom <= window;
}

Prefab createFightPiece(std::string_view builder, const Value& with) {
  return gFabsMgr("shared.boss.fightPanelFabs").create(builder, with);
}

EnemyLook enemyLook(const FightLook& look, int enemyID) {
  if (look.enemy) return look.enemy(enemyID);
  return {};
}

void showDamageRanking(Node holder, const Fight& fight, const std::string& hit, const std::string& noDamage,
                       bool namesServers, double window, const std::string& serverPattern) {
  holder.removeChildren();
  const Prefab ranking = holder.add(createFightPiece("createRanking", {{"window", window}}));
  if (fight.damage.empty()) ranking["_txtEmpty"].setText(noDamage);
  const cui::RowList list = ranking.list("_list");
  list.setItems(fight.damage, {.rowHeight = rankRowHeight},
                [hit, namesServers, serverPattern](Node slot, const DamageRow& row, int place) {
                  const bool isOwn = row.key == PlayerKey::own();
                  const Prefab item =
                      slot.add(createFightPiece("createRankRow", {{"ink", isOwn ? "green" : "lightWhite"}}));
                  fillRankRow(item, place, row.name, namesServers ? row.key.area : 0, row.damage, hit,
                              serverPattern);
                });
  const std::optional<OwnDamage> pinnedDamage = pinnedOf(fight);
  if (!pinnedDamage) return;
  const Prefab pinned = ranking["_gOwn"].add(createFightPiece("createOwnRow")).piece("_ownRow");
  pinned.at(-367.5, -rankRowHeight / 2);
  fillRankRow(pinned, pinnedDamage->place, userModel::data().nickName,
              namesServers ? runtimeData::data().areaType : 0, pinnedDamage->damage, hit, serverPattern);
  // Without an own row in the list the pinned one stays.
  const int listed = ownPlace(fight);
  if (listed == 0) return;
  const ScrollView view = list.view();
  pinned.onFrame([pinned, view, listed, window](Millis) {
    pinned.setVisible(!isRowInWindow(listed, view.getContentPosition().y, window));
  });
}

void showKillBoard(Node holder, const Fight& fight, const FightTexts& texts) {
  holder.removeChildren();
  const Prefab board = holder.add(createFightPiece("createKillBoard"));
  board["_gParticles"].add(particleDesigner::newEmitter("assets/particle/3.json"));
  board["_txtKiller"].setText(
      stringUtil::format(texts.killer, fight.killerName, gFunc::getPlatString(fight.killer.area)));
  const bool pays = (fight.isMyKill || texts.paysShownToAll) && fight.killAward;
  board["_txtKillPays"].setVisible(pays);
  board["_txtKillProp"].setVisible(pays && fight.killAward->prop);
  if (pays) {
    board["_txtKillPays"].setText(
        stringUtil::format(texts.killPays, texts.scoreName, texts.pointsName, fight.killAward->bonus));
    if (const std::optional<Award>& prop = fight.killAward->prop)
      board.fill("_txtKillProp", propModel::getPropName(prop->id), prop->amount);
    if (!fight.killAward->awards.empty()) {
      // The lines move up to leave the icons room inside the frame.
      board["_txtKiller"].moveBy(0, -25);
      board["_txtKillPays"].moveBy(0, -25);
      board["_gKillAwards"].add(gUI::createAwardRows(fight.killAward->awards, {.gap = 5}));
    }
  }
  if (!fight.isMyKill) gUI::toast(texts.killedByOther);
  board.setY(-700).to({.time = boardSlide, .y = 0});
}

ResultGains resultGains(const Fight& fight, bool isKill) {
  const bool pays = isKill && fight.killAward;
  const bool adds = pays && !fight.killAward->isInScore;
  const int64_t score = fight.score + (adds ? fight.killAward->bonus : 0);
  const int64_t points =
      fight.points
          ? *fight.points + (adds ? fight.killAward->pointsBonus.value_or(fight.killAward->bonus) : 0)
          : score;
  return {pays, score, points};
}

void showFightResult(const ResultOptions& options) {
  if (options.layout && options.layout->hasResultView) return showLayoutResult(options);
  const Fight& fight = *options.fight;
  const FightTexts& texts = options.look->texts;
  const bool isKill = options.isKill && fight.isMyKill;
  const std::string title = isKill ? options.look->killTitle : options.look->hitTitle;
  // It takes taps, and the back key, from half a second on.
  const SuccessBox box = gNewUI::createSuccessBoxView({.parent = options.parent,
                                                       .imgTitlePath = title,
                                                       .backIndex = options.look->resultIndex,
                                                       .isParticle = true,
                                                       .onComplete = options.onClose});
  gMusic::playEffect("fight_success");
  const Prefab result = box.add(createFightPiece("createResult", {{"gainFont", options.look->gainFont}}));
  const ResultGains gains = resultGains(fight, isKill);
  const bool pays = gains.pays;
  const int64_t gain = gains.score, pointsGain = gains.points;
  result["_txtHit"].setText(isKill ? stringUtil::format(texts.killed, options.enemyName, fight.fightDamage)
                                   : stringUtil::format(texts.hit, options.enemyName, fight.fightDamage));
  result["_txtScore"].setText(texts.scoreName);
  result["_txtPoints"].setText(texts.pointsName);
  result.fill("_txtScoreGain", gain);
  result.fill("_txtPointsGain", pointsGain);
  if (pays) {
    // Side by side, with the prop below.
    result["_txtPoints"].moveBy(220, -44);
    result["_txtPointsGain"].moveBy(220, -44);
    result["_gGains"].moveBy(-110, 0);
    if (const std::optional<Award>& prop = fight.killAward->prop) {
      result["_gProp"].add(options.look->isKillPropTappable ? gUI::createIconWithNum(*prop)
                                                            : gUI::createIconWithNumNotTap(*prop));
    }
    if (!fight.killAward->awards.empty())
      result["_gProp"].add(gUI::createAwardRows(fight.killAward->awards, {.gap = 5}));
    // The red line takes the row below the last of the icons, and the panel grows by each row past the first.
    const int rows = std::max(gUI::awardRowCount(fight.killAward->awards), 1);
    const std::string& capLine = fight.killAward->capLine;
    result["_txtCap"].setText(capLine).moveBy(0, resultRow * (rows - 1));
    const int extra = rows - 1 + (capLine.empty() ? 0 : 1);
    if (extra > 0) box.setImgBgHeight(box["_imgBg"].height() + resultRow * extra);
  }
  if (!texts.leaveHint.empty()) {
    const Node back = box["_imgBg"];
    box.add(createFightPiece("createLeaveHint", {{"hint", texts.leaveHint}}))
        .setY(back.y() + back.height() + leaveHintGap);
  }
}

}  // namespace boss
