/*
 * Sets up the shared challenge panel for this scene, puts it in the holder and returns it. The
 * panel calls itemOf for a notice with the width it has to fill, and itemOf picks the strip or the
 * list layout from that width. A list row that passes isChallengeable also gets a button leading
 * to the shared challenge flow. Panel and buttons carry the same VisitEnds.
 */
#include "scene/active/jueDiYaMen/screens/noticeStrip.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/servantTexts.hpp"
#include "scene/active/jueDiYaMen/model/jueDiYaMenViewModel.hpp"
#include "scene/active/jueDiYaMen/model/standing.hpp"
#include "scene/shared/yamen/noticeTexts.hpp"
#include "scene/shared/yamen/visits/challengeInfo.hpp"
#include "util/stringUtil.hpp"

namespace jueDiYaMen {
namespace {

yamen::NoticeItem itemOf(const yamen::Court& court, const Model& model, const yamen::NoticeRow& row,
                         double width, Node panel, const yamen::VisitEnds& ends) {
  const PrefabModule fabs = gFabsMgr("active.jueDiYaMenView.noticeFabs");
  const double stripWidth = fabs.number("stripWidth");
  // A width up to stripWidth counts as the strip and is laid out at stripWidth exactly; anything
  // wider takes listTextWidth, whatever was asked.
  const bool isStrip = width <= stripWidth;
  const Prefab item =
      fabs.create("createNoticeItem", {{"width", isStrip ? stripWidth : fabs.number("listTextWidth")}});
  // The second release's strip leaves the streak to the list.
  const std::string servant = servantModel::getName(row.servantID);
  const std::string info = isStrip && model->release().own.isRankWindowed
                               ? yamen::noticeSentence(row, servant)
                               : yamen::noticeText(row, servant);
  item.bind(
      {{"who", [who = stringUtil::format(yamen::tStr("userid_5"), row.name, row.userID)] { return who; }},
       {"info", [info] { return info; }},
       {"time", [time = row.timeText] { return time; }}});
  yamen::NoticeItem shown{item, item.rich("_rtxtInfo"), item["_txtTime"], {}};
  // The right to challenge is judged as the row is built; the row itself does not ask again later.
  if (isStrip || !isChallengeable(*model, row)) return shown;
  const yamen::LastChallenge target{row.userID, row.name, row.areaType, row.allianceID};
  yamen::addChallengeButton(shown, [court, model, panel, target, ends] {
    // haveAccept is read at the tap through the shared model, so a fight accepted after the row
    // was built still stops here.
    if (model->data.haveAccept) return (void)gUI::toast("已有门客正在战斗中！");
    yamen::challengePlayer(court, panel, target, ends, yamen::PickerNotes::yamen, true);
  });
  return shown;
}

}  // namespace

// The own row is told by server and user ID together, so the same ID on another server is another
// player. getIsTaoTai has to return exactly 1, a stricter test than the non-zero one of canRevenge
// in the visit book.
bool isChallengeable(const JueDiYaMenViewModel& model, const yamen::NoticeRow& row) {
  const Who listed{row.areaType, row.userID};
  return model.myPerRankInfo && listed != ownWho() && model.holdsVoucher() && !isOwnOut(model) &&
         model.getIsTaoTai(listed) == 1;
}

Node createNoticeStrip(Node holder, const yamen::Court& court, const Model& model, Callback rebuild) {
  // A visit started here rebuilds the strip, which takes the open list and the picker with it.
  const yamen::VisitEnds ends{.rebuildOpener = rebuild};
  const yamen::ChallengePanel panel = yamen::challengeInfo(
      court,
      {.itemView = [court, model, ends](const yamen::NoticeRow& row, double width,
                                        Node panel) { return itemOf(court, model, row, width, panel, ends); },
       .funKill =
           [](const yamen::KillInfo&) { return std::pair<std::string, std::string>{"01A000", "6cff00"}; },
       .ends = ends,
       .onEmptyList = rebuild,
       .showsZeroCondition = true,
       .isQuiet = [model] { return isQuiet(*model); },
       .showsLast =
           [model] {
             // A userID of 0 stands for no earlier challenge.
             const yamen::LastChallenge& last = model->data.lastChallenge;
             return last.userID != 0 && Who{last.areaType, last.userID} != ownWho() &&
                    model->holdsVoucher() && !isOwnOut(*model);
           },
       .isFromNotices = true});
  holder.insert(panel);
  return panel;
}

}  // namespace jueDiYaMen
