/*
 * Builds the war map's notice strip for multiYamen::challengeInfo from an item callback and a kill
 * colour callback. Each item is written once, when it is created, with the sender's name and
 * server, the sentence from sentenceOf and the time. Both callbacks carry copies of the ids they
 * compare, so neither refers back to the model.
 */
#include "scene/active/refute/warNotices.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/servantTexts.hpp"
#include "scene/shared/yamen/noticeTexts.hpp"
#include "util/stringUtil.hpp"
#include "util/text.hpp"

namespace refute {
namespace {

constexpr const char* red = "DF320A";
constexpr const char* blue = "7EBAE8";

std::string sentenceOf(const yamen::NoticeRow& row) {
  const bool isChase = row.fightType == yamen::FightType::chase;
  // The kind completes the text key: 2 for a plain fight, 4 for one that beat all, 10 for a chase,
  // 11 for a chase that beat all. A chase with isAllBeaten thus starts from "challengeInfo_11",
  // which keyFor then adjusts for one key.
  const int kind = isChase ? (row.isAllBeaten ? 11 : 10) : (row.isAllBeaten ? 4 : 2);
  const std::string sentence =
      multiYamen::formatStr(multiYamen::keyFor(concat("challengeInfo_", kind), row.isOneKey),
                            {servantModel::getName(row.servantID), row.beatenName, concat(row.beaten)});
  return multiYamen::formatStr("challengeInfo_8",
                               {markup::Rich{sentence}, markup::Rich{multiYamen::streakTail(row.streak)}});
}

}  // namespace

std::pair<std::string, std::string> killColours(const yamen::KillInfo& kill, int64_t sideOne,
                                                int64_t ownArea) {
  // Alliance and server must both match; a killer with the same alliance id from another server
  // stays red.
  if (kill.killerAlliance == sideOne && kill.killerArea == ownArea) return {blue, red};
  return {red, blue};
}

multiYamen::ChallengePanel createWarNotices(const RefuteViewModel& model) {
  // Requires a non-empty alliance list.
  const int64_t sideOne = model.allianceList[0].id;
  const auto itemView = [sideOne](const yamen::NoticeRow& row, double width, Node) {
    const Prefab item =
        gFabsMgr("active.refuteView.refuteViewMapFabs").create("createNoticeItem", {{"width", width}});
    item.fill("_txtName", row.name, stringUtil::format("（{1}）", gFunc::getPlatString(row.areaType)))
        .setFillColor(row.allianceID == sideOne ? gColor::blue1 : gColor::red);
    const cui::RichText info = item.rich("_rtxtInfo");
    info.setText(sentenceOf(row));
    item.fill("_txtTime", row.timeText);
    // The last member is left empty because these items have no challenge button.
    return multiYamen::NoticeItem{item, info, item["_txtTime"], {}};
  };
  const int64_t ownArea = runtimeData::data().areaType;
  return multiYamen::challengeInfo(
      {.uiType = 2, .itemView = itemView, .funKill = [sideOne, ownArea](const yamen::KillInfo& kill) {
         return killColours(kill, sideOne, ownArea);
       }});
}

}  // namespace refute
