/*
 * Decides whether a report is due after a round or at the contest's end, and opens it as a popup.
 * The model supplies the generals newly out and the winner; from these come the contest's outcome,
 * the lines and the closing sentence. Lines are stacked from the top, each by the measured height
 * of the one before, and the background is stretched last, when the closing line's place is known.
 */
#include "scene/active/chuHanBattle/screens/roundReport.hpp"

#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/active/chuHanBattle/rules/phaseText.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace chuHanBattle {
namespace {

PrefabModule fabs() { return gFabsMgr("active.chuHanBattleView.OtherViewFabs"); }

Node addLine(Prefab root, const std::string& markup, double top) {
  return root.add(fabs().create("createReportLine", {}, {{"line", markup}})).setY(top);
}

// A decided contest has a fixed sentence. Otherwise the current round is turned into a running
// phase, so the wording comes from the same `phaseText` as the countdown's; without a round the
// line is empty.
std::string closingLine(const ChuHanBattleViewModel& model, Contest contest) {
  if (contest == Contest::won) return "<text style = 'gain'>我方阵营战胜</text>";
  if (contest == Contest::lost) return "<text style = 'loss'>我方阵营战败</text>";
  const std::optional<RoundRow> round = model.getCurTurnInfo();
  if (!round) return "";
  const PhaseResult phase{.phase = Phase::running,
                          .outKind = static_cast<int>(round->kind),
                          .outNum = round->outNum,
                          .outTime = round->outTime};
  return phaseText(phase, timelib::getCurTime()).line;
}

}  // namespace

Contest contestOf(const ChuHanBattleViewModel& model) {
  if (!model.siege.isActiveOver) return Contest::undecided;
  return model.siege.tWinFieldData.campID == model.siege.tMyData.campID ? Contest::won : Contest::lost;
}

// A decided contest is reported only until its result has been seen, whatever the reason. An
// undecided one is reported at each round's end, or for another reason if at least one general is
// newly out.
bool isReportDue(ReportReason reason, Contest contest, bool hasSeenResult, size_t newlyOut) {
  if (contest != Contest::undecided) return !hasSeenResult;
  return reason == ReportReason::roundEnd || newlyOut > 0;
}

// No text and the outside text both read as unranked here.
std::string shownRank(const Rank& rank) {
  const std::string text = rank.text();
  return text.empty() || text == outsideText ? unrankedText : text;
}

std::optional<Popup> showRoundReport(Node area, ChuHanBattleViewModel& model, ReportReason reason) {
  const std::vector<GeneralRow> newlyOut = model.getReportGeneral();
  const Contest contest = contestOf(model);
  if (!isReportDue(reason, contest, stored().iIsSeeResoult, newlyOut.size())) return std::nullopt;
  // Noted before the popup opens; the flag tested above is what holds back a second report of the
  // result.
  if (contest != Contest::undecided) model.noteResultSeen();

  const Popup popup = gUI::openPopup(
      {.parent = area, .maskAlpha = 0.3, .backIndex = backIndex::none, .closesOnMaskTap = true});
  const PrefabModule layout = fabs();
  const Prefab root = popup.add(layout.create("createReportView"));
  const MyData& mine = model.siege.tMyData;
  const bool isGeneral = model.siege.iJoinState == JoinState::general;
  // What the report shows is the moment it opens, so it is written once.
  root.bind({{"myRank", [rank = shownRank(mine.personalRank)] { return rank; }},
             {"generalRank", [rank = shownRank(mine.servantRank)] { return rank; }},
             {"causeHurt", [hurt = mine.causeHurt] { return hurt; }},
             {"takeHurt", [hurt = mine.takeHurt] { return hurt; }},
             {"isGeneral", [isGeneral] { return isGeneral; }}});

  const double lineGap = layout.number("reportLineGap");
  // Without the generals' part the lines start from another height.
  double top = layout.number(isGeneral ? "reportTop" : "reportTopWithoutCertificate");
  if (contest == Contest::undecided) {
    for (const GeneralRow& general : newlyOut) {
      const char* style = model.isOwnRow(general.userID, general.areaType) ? "accent" : "gain";
      const Node line = addLine(root,
                                markup::format("我方阵营将军<text style = '{1}'>{2}（{3}）</text>已被淘汰",
                                               style, general.name, gFunc::getPlatString(general.areaType)),
                                top);
      top += line.height() + lineGap;
    }
    // Raises the report by a fixed step for each general listed: three at a step of 20 give -60.
    root.setY(-layout.number("reportRaisePerGeneral") * static_cast<double>(newlyOut.size()));
  }
  // `top` already includes a gap after the last general, so that gap is taken off and the closing
  // gap stands in its place.
  const Node closing =
      addLine(root, closingLine(model, contest), top + layout.number("reportClosingGap") - lineGap);
  const Node background = root["_imgBg"];
  // Reaches from the background's own y to below the closing line: 300 + 40 - 50 with a margin of
  // 20 gives 310.
  background.setHeight(closing.y() + closing.height() - background.y() + layout.number("reportMargin"));
  return popup;
}

}  // namespace chuHanBattle
