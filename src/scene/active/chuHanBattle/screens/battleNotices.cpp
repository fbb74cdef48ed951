/*
 * Words the siege's notices and gives the shared yamen notice panel the parts that differ here.
 * createNoticePanel hands challengeInfo a row builder, a colour chooser and the empty-list
 * callback; the panel then calls the builder with a notice row, and siegeNoticeText supplies that
 * row's sentence. The camp that decides a row's side is read once, when the panel is made.
 */
#include "scene/active/chuHanBattle/screens/battleNotices.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/servantTexts.hpp"
#include "scene/shared/yamen/noticeTexts.hpp"
#include "util/stringUtil.hpp"
#include "util/text.hpp"

namespace chuHanBattle {
namespace {

constexpr const char* ownSide = "7EBAE8";
constexpr const char* otherSide = "DF320A";

}  // namespace

std::string siegeNoticeText(const yamen::NoticeRow& row, const std::string& servantName) {
  const bool isChase = row.fightType == yamen::FightType::chase;
  // The number picks the sentence: a chase takes 11 when everyone was beaten and 10 otherwise, any
  // other fight 4 or 2. A chase with isAllBeaten set therefore starts from challengeInfo_11, and
  // keyFor then takes isOneKey into account.
  const int kind = isChase ? (row.isAllBeaten ? 11 : 10) : (row.isAllBeaten ? 4 : 2);
  const std::string sentence = yamen::formatStr(yamen::keyFor(concat("challengeInfo_", kind), row.isOneKey),
                                                {servantName, row.beatenName, concat(row.beaten)});
  // Both parts are formatted already, so they go in as Rich and not as plain strings.
  return yamen::formatStr("challengeInfo_8",
                          {markup::Rich{sentence}, markup::Rich{yamen::streakTail(row.streak)}});
}

std::pair<std::string, std::string> killColours(const yamen::KillInfo& kill) {
  // The test is on the server, not on the camp: a killer from another server of the player's own
  // camp still gets the other side's colour first.
  if (kill.killerArea == runtimeData::data().areaType) return {ownSide, otherSide};
  return {otherSide, ownSide};
}

yamen::ChallengePanel createNoticePanel(const yamen::Court& court, const ChuHanBattleViewModel& model,
                                        Callback onEmpty) {
  // Copied out because the row builder is kept by the panel, while model is only a reference here.
  const int ownCamp = model.siege.tMyData.campID;
  const auto itemView = [ownCamp](const yamen::NoticeRow& row, double width, Node) {
    const Prefab item =
        gFabsMgr("active.chuHanBattleView.MainViewFabs")
            .create("createNoticeItem",
                    {{"width", width},
                     {"name", row.name},
                     {"server", stringUtil::format(yamen::tStr("brackets_10"),
                                                   gFunc::getPlatString(row.areaType), row.userID)},
                     // The notice row keeps the attacker's camp where the alliance contests keep
                     // an alliance.
                     {"side", row.allianceID == ownCamp ? "ownName" : "otherName"},
                     {"time", row.timeText}},
                    {{"info", siegeNoticeText(row, servantModel::getName(row.servantID))}});
    return yamen::NoticeItem{item, item.rich("_rtxtInfo"), item["_txtTime"], {}};
  };
  return yamen::challengeInfo(court, {.uiType = yamen::NoticeSkin::purple,
                                      .itemView = itemView,
                                      .funKill = killColours,
                                      .onEmptyList = std::move(onEmpty)});
}

}  // namespace chuHanBattle
