/*
 * Builds pieces for the fight stages and the result: the damage ranking with the player's own row
 * pinned, the kill board and the result box. They copy what they show out of a `Fight` into the
 * getters they bind, so a later change to the fight shows only after another call. `resultGains`
 * works out what a kill adds, both for the box here and for an event's own result view, to which
 * `showFightResult` hands over when the layout has one. The ranking and the kill board clear their
 * holder first, so a repeated call replaces the old piece.
 */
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
#include "util/mathlib.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace boss {
namespace {

const PrefabModule fabs = gFabsMgr("shared.boss.fightPanelFabs");

// The rule of the pinned row reads it without a layout.
constexpr double rankRowHeight = 37;
constexpr Millis boardSlide = 500ms;

// An area of 0 names no server.
void bindRankRow(Prefab row, int place, const std::string& name, int64_t area, int64_t damage,
                 const std::string& hit, const std::string& serverPattern) {
  // The pattern is dropped along with the name, so that any text it puts around a server does not
  // stand there alone.
  const std::string server = area == 0 ? "" : stringUtil::format(serverPattern, gFunc::getPlatString(area));
  row.bind({{"place", [place] { return place; }},
            {"name", [name] { return name; }},
            {"server", [server] { return server; }},
            {"hit", [hit] { return hit; }},
            {"damage", [damage] { return numlib::Y(double(damage)); }}});
}

// The last of the player's rows counts.
int ownPlace(const Fight& fight) {
  // Places count from 1, which leaves 0 to mean that the player has no row. Own rows at 2 and 5
  // give 5.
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
  // Place 3 reads `damage[2]`. The check for 0 has to come first, since 0 minus 1 as a `size_t`
  // would lie far past the end.
  return OwnDamage{place, fight.damage[size_t(place) - 1].damage};
}

// Tappable icons take their touches from the mask beneath, which closes the result on any touch it hears: a
// tap shows the details over a result that stays.
Node killPropIcon(const Award& prop, bool isTappable) {
  if (!isTappable) return gUI::createIconWithNumNotTap(prop);
  return gUI::createIconWithNum(prop).swallowTouches();
}

}  // namespace

// The row's lower edge lies inside the window; `offset` is the list's content position, 0 at the top.
bool isRowInWindow(int place, double offset, double window) {
  // With a window of 100, row 3 ends at 3 * 37 = 111 and is outside; at an offset of -20 it ends
  // at 91 and is inside; at -111 it ends at 0 and has left over the top.
  const double bottom = place * rankRowHeight + offset;
  return bottom > 0 && bottom <= window;
}

Prefab createFightPiece(std::string_view builder, const Value& with) { return fabs.create(builder, with); }

EnemyLook enemyLook(const FightLook& look, int enemyID) {
  // An event may leave the lookup unset, and then gets a default look instead of a call on an
  // empty function.
  if (look.enemy) return look.enemy(enemyID);
  return {};
}

void showDamageRanking(Node holder, const Fight& fight, const std::string& hit, const std::string& noDamage,
                       bool namesServers, double window, const std::string& serverPattern) {
  holder.removeChildren();
  const Prefab ranking = holder.add(createFightPiece("createRanking", {{"window", window}}));
  ranking.bind(
      {{"noDamage", [noDamage, isEmpty = fight.damage.empty()] { return isEmpty ? noDamage : ""; }}});
  const cui::RowList list = ranking.list("_list");
  // The list must be given the same row height that `isRowInWindow` counts with, or the pinned row
  // would come and go at the wrong scroll position.
  list.setItems(fight.damage, {.rowHeight = rankRowHeight},
                [hit, namesServers, serverPattern](Node slot, const DamageRow& row, int place) {
                  const bool isOwn = row.key == PlayerKey::own();
                  const Prefab item =
                      slot.add(createFightPiece("createRankRow", {{"ink", isOwn ? "green" : "lightWhite"}}));
                  // Passing area 0 is how a ranking that names no servers keeps the column blank.
                  bindRankRow(item, place, row.name, namesServers ? row.key.area : 0, row.damage, hit,
                              serverPattern);
                });
  const std::optional<OwnDamage> pinnedDamage = pinnedOf(fight);
  if (!pinnedDamage) return;
  const Prefab pinned = ranking["_gOwn"].add(createFightPiece("createOwnRow")).piece("_ownRow");
  // Name and area come from the player's own data, because a place told by the server may have no
  // row in the list to read them from.
  bindRankRow(pinned, pinnedDamage->place, userModel::data().nickName,
              namesServers ? runtimeData::data().areaType : 0, pinnedDamage->damage, hit, serverPattern);
  // Without an own row in the list the pinned one stays.
  const int listed = ownPlace(fight);
  if (listed == 0) return;
  const ScrollView view = list.view();
  // The position is read anew on each frame, so the pinned row gives way while the own row is in
  // sight. It goes by `listed`, the place in this list, and not by the pinned place, which the
  // server may count differently.
  pinned.onFrame([pinned, view, listed, window](Millis) {
    pinned.setVisible(!isRowInWindow(listed, view.getContentPosition().y, window));
  });
}

void showKillBoard(Node holder, const Fight& fight, const FightTexts& texts) {
  holder.removeChildren();
  const Prefab board = holder.add(createFightPiece("createKillBoard"));
  board["_gParticles"].add(particleDesigner::newEmitter("assets/particle/3.json"));
  // `pays` also stands for "there is an award", so the reads of `killAward` below must stay behind
  // it.
  const bool pays = (fight.isMyKill || texts.paysShownToAll) && fight.killAward;
  const std::optional<Award> prop = pays ? fight.killAward->prop : std::nullopt;
  const std::string killer =
      stringUtil::format(texts.killer, fight.killerName, gFunc::getPlatString(fight.killer.area));
  const std::string killPays =
      pays ? stringUtil::format(texts.killPays, texts.scoreName, texts.pointsName, fight.killAward->bonus)
           : "";
  const std::string killTip = texts.killTip.empty() ? "" : stringUtil::format(texts.killTip, fight.fighters);
  board.bind({{"killTip", [killTip] { return killTip; }},
              {"killer", [killer] { return killer; }},
              {"pays", [pays] { return pays; }},
              {"killPays", [killPays] { return killPays; }},
              {"paysProp", [prop] { return prop.has_value(); }},
              {"propName", [prop] { return prop ? propModel::getPropName(prop->id) : ""; }},
              {"propAmount", [prop] { return prop ? prop->amount : 0; }}});
  // Only item awards need the extra room; the bonus has its place in the `killPays` line and the
  // prop has bindings of its own.
  if (pays && !fight.killAward->awards.empty()) {
    // The lines move up to leave the icons room inside the frame.
    const double lift = fabs.number("killAwardsLift");
    board["_txtKillTip"].moveBy(0, -lift);
    board["_txtKiller"].moveBy(0, -lift);
    board["_txtKillPays"].moveBy(0, -lift);
    board["_gKillAwards"].add(gUI::createAwardRows(fight.killAward->awards, {.gap = 5}));
  }
  if (!fight.isMyKill && !texts.killedByOther.empty()) gUI::toast(texts.killedByOther);
  // The board is put at its starting height before the tween is made, so it slides from there to 0
  // in half a second.
  board.setY(fabs.number("killBoardFrom")).to({.time = boardSlide, .y = 0});
}

// A score of 100 and a bonus of 20 give 120, or stay at 100 if `isInScore` says that the bonus is
// already counted; `pays` is true in both cases. Points of 50 become 70, or 55 with a
// `pointsBonus` of 5. A fight without points of its own repeats the score.
ResultGains resultGains(const Fight& fight, bool isKill) {
  const bool pays = isKill && fight.killAward;
  const bool adds = pays && !fight.killAward->isInScore;
  const int64_t score = mathlib::added(fight.score, adds ? fight.killAward->bonus : 0);
  const int64_t points =
      fight.points ? mathlib::added(*fight.points,
                                    adds ? fight.killAward->pointsBonus.value_or(fight.killAward->bonus) : 0)
                   : score;
  return {pays, score, points};
}

// `fight` and `look` must be set, while `layout` may be null. Order matters in the lower half: the
// panel first grows to hold the kill's awards, and the leave hint is then placed by its final
// height.
void showFightResult(const ResultOptions& options) {
  if (options.layout && options.layout->hasResultView) return showLayoutResult(options);
  const Fight& fight = *options.fight;
  const FightTexts& texts = options.look->texts;
  // The caller's word is not enough: a kill by another player is told as a plain hit, with the
  // hit's title and no award.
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
  const std::string hitLine =
      stringUtil::format(isKill ? texts.killed : texts.hit, options.enemyName, fight.fightDamage);
  result.bind({{"hitLine", [hitLine] { return hitLine; }},
               {"scoreName", [name = texts.scoreName] { return name; }},
               {"pointsName", [name = texts.pointsName] { return name; }},
               {"scoreGain", [gains] { return gains.score; }},
               {"pointsGain", [gains] { return gains.points; }},
               {"capLine", [cap = pays ? fight.killAward->capLine : ""] { return cap; }}});
  if (pays) {
    // Side by side, with the prop below.
    const Point beside = fabs.point("paidPointsShift");
    // These are shifts from where the prefab puts the texts, so they may be applied once to each
    // new result.
    result["_txtPoints"].moveBy(beside.x, beside.y);
    result["_txtPointsGain"].moveBy(beside.x, beside.y);
    result["_gGains"].moveBy(fabs.number("paidGainsShift"), 0);
    if (const std::optional<Award>& prop = fight.killAward->prop)
      result["_gProp"].add(killPropIcon(*prop, options.look->isKillPropTappable));
    if (!fight.killAward->awards.empty())
      result["_gProp"].add(gUI::createAwardRows(fight.killAward->awards, {.gap = 5})).swallowTouches();
    // The red line takes the row below the last of the icons, and the panel grows by each row past the first.
    const int rows = std::max(gUI::awardRowCount(fight.killAward->awards), 1);
    // At least one row is counted, because the prop needs that room without any awards. Two rows
    // move the red line down by one `resultRow`; with a cap line `extra` is 2 and the panel grows
    // by two. One row without a cap line leaves the panel as it is.
    const double resultRow = fabs.number("resultRow");
    result["_txtCap"].moveBy(0, resultRow * (rows - 1));
    const int extra = rows - 1 + (fight.killAward->capLine.empty() ? 0 : 1);
    if (extra > 0) box.setImgBgHeight(box["_imgBg"].height() + resultRow * extra);
  }
  if (!texts.leaveHint.empty()) {
    // Position and height are read only here, after the growth above; read earlier, they would put
    // the hint inside a grown panel.
    const Node back = box["_imgBg"];
    box.add(createFightPiece("createLeaveHint", {{"hint", texts.leaveHint}}))
        .setY(back.y() + back.height() + fabs.number("leaveHintGap"));
  }
}

}  // namespace boss
