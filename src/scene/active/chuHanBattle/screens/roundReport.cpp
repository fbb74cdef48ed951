#include "scene/active/chuHanBattle/screens/roundReport.hpp"

#include "cUI/cui.hpp"
#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/active/chuHanBattle/rules/phaseText.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace chuHanBattle {
namespace {

constexpr double lineGap = 10, closingGap = 30, margin = 30, raisePerGeneral = 18, fontSize = 24;
constexpr double firstLineY = 30, firstLineYWithoutCertificate = -10;

Node addLine(Prefab root, const std::string& markup, double top) {
  return root.add(cui::newRichText(markup, {.size = fontSize})).setAnchor(0.5, 0).at(0, top);
}

std::string closingLine(const ChuHanBattleViewModel& model, Contest contest) {
  if (contest == Contest::won) return "<text color = '6CFF00'>我方阵营战胜</text>";
  if (contest == Contest::lost) return "<text color = 'DF320A'>我方阵营战败</text>";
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

bool isReportDue(ReportReason reason, Contest contest, bool hasSeenResult, size_t newlyOut) {
  if (contest != Contest::undecided) return !hasSeenResult;
  return reason == ReportReason::roundEnd || newlyOut > 0;
}

std::string shownRank(const Rank& rank) {
  const std::string text = rank.text();
  return text.empty() || text == outsideText ? unrankedText : text;
}

std::optional<Popup> showRoundReport(Node area, ChuHanBattleViewModel& model, ReportReason reason) {
  const std::vector<GeneralRow> newlyOut = model.getReportGeneral();
  const Contest contest = contestOf(model);
  if (!isReportDue(reason, contest, stored().iIsSeeResoult, newlyOut.size())) return std::nullopt;
  if (contest != Contest::undecided) model.noteResultSeen();

  const Popup popup = gUI::openPopup(
      {.parent = area, .maskAlpha = 0.3, .backIndex = backIndex::none, .closesOnMaskTap = true});
  const Prefab root = popup.add(gFabsMgr("active.chuHanBattleView.OtherViewFabs").create("createReportView"));
  const MyData& mine = model.siege.tMyData;
  const bool isGeneral = model.siege.iJoinState == JoinState::general;
  root.fill("_txtMyRank", shownRank(mine.personalRank));
  root.fill("_txtServantRank", shownRank(mine.servantRank)).setVisible(isGeneral);
  root.fill("_txtCauseHurt", mine.causeHurt);
  root.fill("_txtTakeHurt", mine.takeHurt).setVisible(isGeneral);

  double top = isGeneral ? firstLineY : firstLineYWithoutCertificate;
  if (contest == Contest::undecided) {
    for (const GeneralRow& general : newlyOut) {
      const char* color = model.isOwnRow(general.userID, general.areaType) ? "FFA000" : "6CFF00";
      const Node line = addLine(root,
                                markup::format("我方阵营将军<text color = '{1}'>{2}（{3}）</text>已被淘汰",
                                               color, general.name, gFunc::getPlatString(general.areaType)),
                                top);
      top += line.height() + lineGap;
    }
    root.setY(-raisePerGeneral * static_cast<double>(newlyOut.size()));
  }
  const Node closing = addLine(root, closingLine(model, contest), top + closingGap - lineGap);
  const Node background = root["_imgBg"];
  background.setHeight(closing.y() + closing.height() - background.y() + margin);
  return popup;
}

}  // namespace chuHanBattle
