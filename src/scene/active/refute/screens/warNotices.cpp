/*
 * Fills the war map's notice strip by handing two callbacks to yamen::challengeInfo. One turns a
 * notice row into a prefab item with name, report sentence and time, plus a challenge button where
 * isRival holds; the other picks the colours of a kill. The first alliance's id and the player's
 * area are read once, when the strip is created. The item callback and the button handlers hold
 * the model by reference, so it must outlive the strip.
 */
#include "scene/active/refute/screens/warNotices.hpp"

#include "cUI/button.hpp"
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/servantTexts.hpp"
#include "scene/shared/yamen/noticeTexts.hpp"
#include "tools/gMusic.hpp"
#include "tools/markup.hpp"
#include "util/stringUtil.hpp"
#include "util/text.hpp"

namespace refute {
namespace {

constexpr const char* red = "DF320A";
constexpr const char* blue = "7EBAE8";
// The test against it is strict, so a streak of 3 is the first to be told.
constexpr int shownStreak = 2;
constexpr double toastSize = 30;

// The eight action texts, by wipe-out, one key and chase.
constexpr const char* actions[2][2][2] = {
    {{"属下门客{1} 击败 <text color = '6cff00'>{2}</text> {3}名门客，造成{4}点伤害{5}",
      "属下门客{1} 追捕 <text color = '6cff00'>{2}</text> {3}名门客，造成{4}点伤害{5}"},
     {"属下门客{1} 一键击败 <text color = '6cff00'>{2}</text> {3}名门客，造成{4}点伤害{5}",
      "属下门客{1} 一键追捕 <text color = '6cff00'>{2}</text> {3}名门客，造成{4}点伤害{5}"}},
    {{"属下门客{1} 全歼 <text color = '6cff00'>{2}</text> {3}名门客，造成{4}点伤害{5}",
      "属下门客{1} 追捕全歼 <text color = '6cff00'>{2}</text> {3}名门客，造成{4}点伤害{5}"},
     {"属下门客{1} 一键全歼 <text color = '6cff00'>{2}</text> {3}名门客，造成{4}点伤害{5}",
      "属下门客{1} 一键追捕全歼 <text color = '6cff00'>{2}</text> {3}名门客，造成{4}点伤害{5}"}}};

// The model decides first: a reason from noAttackLeader is shown as a toast for one second and
// ends the attempt; only an empty answer goes on to challengePlayer.
void challenge(const yamen::Court& court, const yamen::NoticeRow& row, Node panel,
               const RefuteViewModel& model) {
  gMusic::playEffect("button");
  if (const std::optional<std::string> why = model.noAttackLeader(row.userID)) {
    gUI::toast(*why, 1000ms, toastSize);
    return;
  }
  yamen::challengePlayer(court, panel, {.userID = row.userID, .name = row.name, .areaType = row.areaType},
                         {});
}

}  // namespace

std::string reportSentence(const yamen::NoticeRow& row, const std::string& servantName) {
  const bool isStreak = row.streak > shownStreak;
  // The suffix ends in a comma only when a streak sentence follows: a streak of 5 with an
  // elimination gives "，玩家被淘汰，", a streak of 2 without one gives an empty string.
  const std::string suffix =
      isStreak ? (row.isEliminated ? "，玩家被淘汰，" : "，") : (row.isEliminated ? "，玩家被淘汰" : "");
  const bool isChase = row.fightType == yamen::FightType::chase;
  const markup::Arg values[] = {servantName, row.beatenName, concat(row.beaten), concat(row.damage), suffix};
  // The flags index the table as 0 or 1 in the order of its braces: a wipe-out by chase without
  // one key reads actions[1][0][1]. Table and indexes must change together.
  const std::string action = markup::fill(actions[row.isAllBeaten][row.isOneKey][isChase], values);
  const std::string streak = isStreak ? yamen::formatStr("challengeInfo_7", {concat(row.streak)}) : "";
  return yamen::formatStr("challengeInfo_8", {markup::Rich{action}, markup::Rich{streak}});
}

// With side 5 and area 1, a row of alliance 5 from area 2 still counts as a rival, because the
// alliance id alone does not settle it.
bool isRival(const yamen::NoticeRow& row, int64_t sideOne, int64_t ownArea) {
  return row.allianceID != sideOne || row.areaType != ownArea;
}

std::pair<std::string, std::string> killColours(const yamen::KillInfo& kill, int64_t sideOne,
                                                int64_t ownArea) {
  if (kill.killerAlliance == sideOne && kill.killerArea == ownArea) return {blue, red};
  return {red, blue};
}

yamen::ChallengePanel createWarNotices(const yamen::Court& court, const RefuteViewModel& model) {
  // The list must already hold an alliance here, since its first entry is read without a check.
  const int64_t sideOne = model.allianceList[0].id;
  const int64_t ownArea = runtimeData::data().areaType;
  const auto itemView = [court, &model, sideOne, ownArea](const yamen::NoticeRow& row, double width,
                                                          Node panel) {
    const PrefabModule fabs = gFabsMgr("active.refuteView.refuteViewMapFabs");
    const Prefab item = fabs.create("createNoticeItem", {{"width", width}});
    // The getters own copies of their values, as `row` is only a reference for the length of this
    // call.
    item.bind(
        {{"name", [name = row.name] { return name; }},
         {"userID", [id = yamen::formatStr("userid_3", {concat(row.userID)})] { return id; }},
         {"sideColor", [isOwn = row.allianceID == sideOne] { return isOwn ? "ownSide" : "otherSide"; }},
         {"report", [line = reportSentence(row, servantModel::getName(row.servantID))] { return line; }},
         {"time", [time = row.timeText] { return time; }}});
    // Stays an empty node for a row that is no rival, and goes into the NoticeItem as such.
    Node button;
    if (isRival(row, sideOne, ownArea)) {
      button = item.add(fabs.create("createChallengeButton"))
                   .at(width - fabs.number("challengeRight"), fabs.number("challengeY"))
                   .as<Prefab>()["_btnChallenge"];
      gUI::onRelease(button, [court, row, panel, &model] { challenge(court, row, panel, model); });
    }
    return yamen::NoticeItem{item, item.rich("_rtxtInfo"), item["_txtTime"], button};
  };
  return yamen::challengeInfo(court, {.uiType = yamen::NoticeSkin::purple,
                                      .itemView = itemView,
                                      .funKill = [sideOne, ownArea](const yamen::KillInfo& kill) {
                                        return killColours(kill, sideOne, ownArea);
                                      }});
}

}  // namespace refute
