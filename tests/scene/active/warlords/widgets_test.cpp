#include "cUI/gColor.hpp"
#include "data/serverData.hpp"
#include "drive/screen.hpp"
#include "platform/display/text.hpp"
#include "support/gameTest.hpp"
#include "util/text.hpp"

namespace {

using WarlordsList = GameTest;
using WarlordsNamePanel = GameTest;

// Every tier reached, the first four claimed: the entry scroll aims at tier 5, the last, and stops at the
// list's end with tier 4 still in sight above it rather than leaving the window half empty.
TEST_F(WarlordsList, TheEntryScrollStopsAtTheListsEnd) {
  walk(R"(login
alliance position 2
reply 093100 {"info": ["青云", 2, 1], "rewardInfo": [30, 12, [], [[1, 2], [2, 2], [3, 2], [4, 2]]], "allianceInfo": [], "nameCard": [300]})"
       R"(
open active.warlordsView
wait 1200
expect text "昵称修改人数12/12"
expect text "昵称修改人数12/9"
expect text "领取")");
}

// The visible node of that tag, absent when none shows.
Node shown(std::string_view tag) {
  for (const drive::Sight& sight : drive::sights())
    if (sight.tag == tag) return sight.node;
  return {};
}

std::string textOf(std::string_view tag) {
  const Node node = shown(tag);
  return node ? node.text() : "";
}

// One reached tier that lets 3 members past the alliance's 10 claim. Each column shows one of a state line,
// a claim button with the count small below it, or a stamp, as the player's role and the claims say.
TEST_F(WarlordsList, EachColumnShowsItsStateItsClaimOrItsStamp) {
  struct Case {
    int position;
    const char* claims;  // {tier, member claims, leader claimed}
    const char* own;     // {tier, side}
    const char *leaderState, *memberState, *memberCount;
    bool leaderClaims, memberClaims, leaderStamped, memberStamped;
  };
  const Case cases[] = {
      {1, "[[1, 0, 1]]", "[]", "奖励已领人数：1/1", "盟主不可领取", "", false, false, false, false},
      {1, "[[1, 13, 0]]", "[]", "", "盟主不可领取", "", true, false, false, false},
      {1, "[]", "[[1, 1]]", "", "盟主不可领取", "", false, false, true, false},
      {1, "[]", "[[1, 2]]", "每档奖励仅可领取一次", "", "", false, false, false, true},
      {2, "[[1, 13]]", "[]", "成员不可领取", "奖励已领人数：13/13", "", false, false, false, false},
      {2, "[[1, 12]]", "[]", "成员不可领取", "", "奖励已领人数：12/13", false, true, false, false},
      {2, "[]", "[[1, 1]]", "", "每档奖励仅可领取一次", "", false, false, true, false},
      {2, "[]", "[[1, 2]]", "成员不可领取", "", "", false, false, false, true},
  };
  walk("login");
  serverData::setTable("warlordsAwardConfig",
                       Value::fromJson(R"([[1, 2, [[1, 4, 0, 100]], [[1, 2, 0, 500]], 3]])"));
  for (const Case& c : cases) {
    walk(concat("reply 093100 {\"info\": [\"青云\", ", c.position, ", 1], \"rewardInfo\": [10, 2, ", c.claims,
                ", ", c.own,
                "], \"allianceInfo\": [], \"nameCard\": [300]}\nopen active.warlordsView\nwait 300"));
    const std::string label = concat(c.position, c.claims, c.own);
    EXPECT_EQ(textOf("_txtStateL"), c.leaderState) << label;
    EXPECT_EQ(textOf("_txtStateR"), c.memberState) << label;
    EXPECT_EQ(textOf("_txtCountR"), c.memberCount) << label;
    EXPECT_FALSE(shown("_txtCountL")) << label;
    EXPECT_EQ(bool(shown("_btnLeader")), c.leaderClaims) << label;
    EXPECT_EQ(bool(shown("_btnMember")), c.memberClaims) << label;
    EXPECT_EQ(bool(shown("_haveGetL")), c.leaderStamped) << label;
    EXPECT_EQ(bool(shown("_haveGetR")), c.memberStamped) << label;
    if (const Node count = shown("_txtCountR")) {
      EXPECT_EQ(count.as<Text>().shownFontSize(), 18) << label;
      EXPECT_EQ(count.y() - shown("_btnMember").y(), 44) << "just below the button";
    }
    walk("back\nwait 300");
  }
}

// Each counter counts its field's characters against the limit, in its warning colour past the limit.
TEST_F(WarlordsNamePanel, EachCounterTurnsRedPastItsLimit) {
  struct Case {
    const char* info;  // {exclusive nickname, position, renamed}
    bool isEditor;     // the leader's message editor, else the name panel
    const char *field, *counter;
    int typed;  // characters typed
    const char* shows;
    Color colour;
  };
  const Case cases[] = {
      {R"(["青云", 2, 0])", false, "_inputName", "_txtNameLen", 0, "2/8", gColor::green},
      {R"(["青云", 2, 0])", false, "_inputName", "_txtNameLen", 7, "9/8", gColor::red},
      {R"(["", 1, 0])", false, "_inputPrefix", "_txtPrefixLen", 6, "6/6", gColor::green},
      {R"(["", 1, 0])", false, "_inputPrefix", "_txtPrefixLen", 7, "7/6", gColor::red},
      {R"(["", 1, 0])", true, "_inputMsg", "_txtWordNum", 60, "60/60", gColor::white},
      {R"(["", 1, 0])", true, "_inputMsg", "_txtWordNum", 61, "61/60", gColor::red},
  };
  walk("login");
  for (const Case& c : cases) {
    std::string typed;
    for (int at = 0; at < c.typed; ++at) typed += "字";
    walk(concat("reply 093100 {\"info\": ", c.info,
                R"(, "rewardInfo": [10, 0, [], []], "allianceInfo": [], "nameCard": [300]})",
                "\nopen active.warlordsView\n", c.isEditor ? "tap _btnLeaveMsg\n" : "", "tap ", c.field, "\n",
                typed.empty() ? "" : concat("type \"", typed, "\"\n"), "wait 100"));
    const Node counter = shown(c.counter);
    ASSERT_TRUE(counter) << c.counter;
    EXPECT_EQ(counter.text(), c.shows) << c.counter;
    EXPECT_EQ(counter.fillColor(), c.colour) << c.counter << " " << c.shows;
    walk(c.isEditor ? "back\nwait 300\nback\nwait 300" : "back\nwait 300");
  }
}
}  // namespace
