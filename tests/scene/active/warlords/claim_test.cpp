#include "support/gameTest.hpp"

namespace {

using WarlordsList = GameTest;

// Every tier reached, the first four claimed: the entry scroll aims at tier 5, the last, and stops at the
// list's end with tier 4 still in sight above it rather than leaving the window half empty.
TEST_F(WarlordsList, TheEntryScrollStopsAtTheListsEnd) {
  walk(R"(login
alliance position 2
reply 093100 {"info": ["青云", 2, 1], "rewardInfo": [30, 12, [], [[1, 2], [2, 2], [3, 2], [4, 2]]], "allianceInfo": [], "nameCard": [300]}
open active.warlordsView
wait 1200
expect text "昵称修改人数12/12"
expect text "昵称修改人数12/9"
expect text "领取")");
}

}  // namespace
