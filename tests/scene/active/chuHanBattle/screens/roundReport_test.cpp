/*
 * Tests the two plain rules of the round report without starting a game: when a report is due, and
 * how a rank is written in it. A rank outside the list and a default one read the same.
 */
#include "scene/active/chuHanBattle/screens/roundReport.hpp"
#include "support/gameTest.hpp"

namespace chuHanBattle {
namespace {

TEST(ChuHanRoundReport, ReportsEachEliminationAndTheResultOnce) {
  struct Case {
    ReportReason reason;
    Contest contest;
    bool hasSeenResult;
    size_t newlyOut;
    bool isDue;
  };
  // Once the contest is decided, only hasSeenResult counts: a seen result is not reported again,
  // even with 2 newly out. While it is undecided, a round's end is reported even with 0 out, but
  // an entry needs at least one.
  for (const Case& c : {Case{ReportReason::entry, Contest::won, true, 2, false},
                        Case{ReportReason::roundEnd, Contest::lost, true, 0, false},
                        Case{ReportReason::entry, Contest::lost, false, 0, true},
                        Case{ReportReason::roundEnd, Contest::won, false, 3, true},
                        Case{ReportReason::entry, Contest::undecided, true, 0, false},
                        Case{ReportReason::entry, Contest::undecided, false, 1, true},
                        Case{ReportReason::roundEnd, Contest::undecided, false, 0, true}}) {
    EXPECT_EQ(isReportDue(c.reason, c.contest, c.hasSeenResult, c.newlyOut), c.isDue)
        << static_cast<int>(c.reason) << " " << static_cast<int>(c.contest) << " " << c.newlyOut;
  }
}

TEST(ChuHanRoundReport, AnOutsideRankReadsAsNone) {
  EXPECT_EQ(shownRank(Rank::outside()), "暂无排名");
  EXPECT_EQ(shownRank(Rank()), "暂无排名");
  EXPECT_EQ(shownRank(Rank(7)), "7");
}

}  // namespace
}  // namespace chuHanBattle
