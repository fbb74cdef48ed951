/*
 * Runs the second release's view model against the scripted server and checks what it asks for,
 * keeps and draws. The fixture logs in and enters, so a test starts with an entered model; rows
 * for the ranking exist only after it calls reqRank and then settle, because replies arrive while
 * the script waits. Later tests read the requests the server recorded, to check which codes and
 * fields went out. The two colour tests set isDecided and row states by hand instead of waiting
 * for the server to reach that state.
 */
#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "model/userModel.hpp"
#include "scene/active/jueDiYaMen/model/jueDiYaMenViewModel.hpp"
#include "scene/active/jueDiYaMen/rules/outLists.hpp"
#include "scene/active/jueDiYaMen/screens/standingPanels.hpp"
#include "server/script.hpp"
#include "support/gameTest.hpp"

namespace jueDiYaMen {
namespace {

// The second release against the stand-in server, a day after its first elimination: 36 of 48 survive.
class JueDiYaMenSecondRelease : public GameTest {
 protected:
  // Member initialisers run before this body, so the model already exists when reqEnter is called.
  // Login must come first, and the closing settle lets the entry reply arrive before the test body
  // reads the model.
  JueDiYaMenSecondRelease() {
    walk("login");
    model->reqEnter({}, [this] { ++entered; });
    settle();
  }
  void settle() { walk("wait 50"); }
  // Searches the recorded requests from the newest back, so a code sent several times yields its
  // latest request. If the code was not sent, an empty Value comes back.
  static Value lastSent(const std::string& code) {
    const auto& received = server::script().received;
    for (auto request = received.rbegin(); request != received.rend(); ++request)
      if ((*request)["cmd"] == code) return *request;
    return {};
  }

  // Counts finished entries over all models of a test. The constructor's own entry makes it 1, so
  // a test that enters once more expects 2.
  int entered = 0;
  std::shared_ptr<JueDiYaMenViewModel> model = std::make_shared<JueDiYaMenViewModel>(secondRelease);
};

// The own alliance's panel: its own colours in the second release, one colour for the survivors once the
// contest is decided; the first release keeps the colours of every other view.
TEST(JueDiYaMenStatePanel, ColoursRowsByReleaseStateAndDecision) {
  struct Case {
    const Release* release;
    bool isDecided, isMember;
    RowState state;
    const char* colour;
  };
  // In the second release a decided contest merges safe and atRisk into e6f6ff, yet only for
  // member rows: the same decided atRisk row with isMember false stays df320a. Rows that are out
  // keep their grey either way. The first release rows show that its red survives the decision.
  const Case cases[] = {
      {&secondRelease, false, true, RowState::safe, "6cff00"},
      {&secondRelease, false, true, RowState::atRisk, "df320a"},
      {&secondRelease, false, true, RowState::out, "9c9c9b"},
      {&secondRelease, true, true, RowState::safe, "e6f6ff"},
      {&secondRelease, true, true, RowState::atRisk, "e6f6ff"},
      {&secondRelease, true, true, RowState::out, "9c9c9b"},
      {&secondRelease, true, false, RowState::atRisk, "df320a"},
      {&firstRelease, false, true, RowState::safe, "00ff0c"},
      {&firstRelease, true, true, RowState::atRisk, "ff0000"},
      {&firstRelease, false, true, RowState::out, "ababaa"},
  };
  for (const Case& c : cases) {
    // A fresh local model for each case, never entered: the colour follows from the release, the
    // decision and the arguments, so this test needs no fixture or server.
    JueDiYaMenViewModel model(*c.release);
    model.isDecided = c.isDecided;
    EXPECT_STREQ(infoPanelColor(model, c.state, c.isMember), c.colour)
        << int(c.state) << " decided " << c.isDecided << " member " << c.isMember;
  }
}

// The text node under `root` that reads `text`.
Node textNode(Node root, std::string_view text) {
  // Depth first, the node itself before its children, so the first match in tree order wins. An
  // empty Node, which tests as false, means no match.
  if (root.text() == text) return root;
  for (const Node& child : root.children())
    if (const Node found = textNode(child, text)) return found;
  return {};
}

// Once the contest is decided the member rows share one pale colour, but the own row under them keeps the
// panel's: green for a survivor, red in the band at risk, grey once out.
TEST_F(JueDiYaMenSecondRelease, TheOwnRowKeepsThePanelsColoursOnceTheContestIsDecided) {
  // The own row is filled from the rank reply; without this request and the wait, myPerRankInfo
  // may be empty and the assertion below stops the test.
  model->reqRank([] {});
  settle();
  ASSERT_TRUE(model->myPerRankInfo);
  model->isDecided = true;
  struct Case {
    RowState state;
    uint32_t own, member;
  };
  // Own and member colours differ for safe and atRisk and meet again for out, where both are
  // 9c9c9b.
  for (const Case& c : {Case{RowState::safe, 0x6cff00, 0xe6f6ff}, Case{RowState::atRisk, 0xdf320a, 0xe6f6ff},
                        Case{RowState::out, 0x9c9c9b, 0x9c9c9b}}) {
    model->myPerRankInfo->state = c.state;
    // Copied after the state is set, so the list row and the own row share one state and differ by
    // name alone. Any difference in colour then comes from where the row is drawn.
    PersonRow member = *model->myPerRankInfo;
    member.name = "同袍甲";
    model->tAllianceInfo = {member};
    const Node parent = newGroup();
    const Prefab panel = createAllianceStatePanel(parent, *model).as<Prefab>();
    settle();
    const Node own = panel.piece("_gOwnRow");
    for (const char* cell : {"_txtRank", "_txtName", "_txtPost", "_txtScore"})
      EXPECT_EQ(own[cell].fillColor(), Color::hex(c.own)) << int(c.state) << cell;
    const Node memberName = textNode(panel["_list"], "同袍甲");
    ASSERT_TRUE(memberName) << int(c.state);
    EXPECT_EQ(memberName.fillColor(), Color::hex(c.member)) << int(c.state);
    // Takes this case's panel away before the next one is built, so panels do not pile up in the
    // scene.
    parent.removeSelf();
  }
}

// The reply holds parts of the ranking, not every place: a head of 1 to 10, a window round the own
// place, and a tail ending at 36. The 12 eliminated (48 less 36) are added to the same list, so
// tAllPerson must be filtered by state before its ranks are read as places.
TEST_F(JueDiYaMenSecondRelease, TheRankingComesAsHeadWindowAndTailBesideTheListedEliminated) {
  walk("expect sent 080000_GC {\"areaID\": 55}");
  walk("expect sent 080012_GC");
  EXPECT_EQ(model->curSurvivalNum, 36);
  EXPECT_EQ(model->numShowRank, 200);
  ASSERT_TRUE(model->rankData.myRank.isPlaced());
  model->reqRank([] {});
  settle();
  const int own = model->rankData.myRank.place();
  // Places of survivors only, in list order; front, the tenth entry and back can then stand for
  // the head and the tail.
  std::vector<int64_t> places;
  for (const PersonRow& row : model->tAllPerson) {
    if (row.state != RowState::out) places.push_back(row.rank);
  }
  ASSERT_GE(places.size(), 15u);
  EXPECT_EQ(places.front(), 1);
  EXPECT_EQ(places[9], 10) << "the head";
  EXPECT_EQ(places.back(), 36) << "the tail";
  EXPECT_NE(std::ranges::find(places, own), places.end()) << "the window holds the own place";
  EXPECT_EQ(model->tAllPerson.size(), places.size() + 12);
  EXPECT_EQ(model->myRankColorState, RowState::safe) << "place " << own << " above the line of 24";

  const Who alliance{ownWho().areaType, model->rankData.allianceID};
  // The pair holds the alliance's survivors first and all its members second. The member list
  // below must agree with both: 6 rows in total, and numAllianceAlive equal to the first count.
  const std::optional<std::pair<int64_t, int64_t>> counts = model->getAllianceNum(alliance);
  ASSERT_TRUE(counts.has_value());
  EXPECT_EQ(counts->second, 6);
  model->reqGetMemberInfo(alliance, [] {});
  settle();
  walk("expect sent 080011_GC");
  EXPECT_EQ(model->tAllianceInfo.size(), 6u) << "the survivors fetched and the eliminated kept";
  EXPECT_EQ(model->numAllianceAlive, counts->first);
  EXPECT_TRUE(std::ranges::is_sorted(model->tAllianceInfo, {}, &PersonRow::rank));
}

// getIsTaoTai answers 0 for a player on the out list and 1 for anybody else, so absence from the
// list counts as surviving. The match takes both areaType and id: the same id under another
// areaType reads 1.
TEST_F(JueDiYaMenSecondRelease, OnlyTheOutListTellsWhoIsEliminated) {
  const std::vector<PersonRow> out = outLists::persons();
  ASSERT_FALSE(out.empty());
  const Who eliminated = out.front().who();
  EXPECT_EQ(model->getIsTaoTai(eliminated), 0);
  EXPECT_EQ(model->getIsTaoTai({eliminated.areaType + 100, eliminated.id}), 1) << "another server's player";
  EXPECT_EQ(model->getIsTaoTai({eliminated.areaType, 987654321}), 1) << "a survivor outside the rank window";
}

// The last opponent's alliance is kept from an accepted challenge and from the next entry, never sent.
TEST_F(JueDiYaMenSecondRelease, TheLastOpponentKeepsItsAlliance) {
  model->reqRank([] {});
  settle();
  const Who own{ownWho().areaType, model->rankData.allianceID};
  // The opponent must still survive and belong to another alliance. Who compares areaType together
  // with the id, so an equal alliance id on another server still counts as foreign.
  const auto foe = std::ranges::find_if(
      model->tAllPerson, [own](const PersonRow& row) { return row.survives() && row.alliance() != own; });
  ASSERT_NE(foe, model->tAllPerson.end());
  ASSERT_NE(foe->allianceID, 0);
  model->reqReady({.fightType = yamen::FightType::challenge,
                   .enemyUserID = foe->userID,
                   .servantID = model->data.myServantID,
                   .enemyAreaType = foe->areaType,
                   .enemyName = foe->name,
                   .enemyAllianceID = foe->allianceID},
                  [] {});
  // The challenge is completed by the tap on the confirm button; the checks on the request and on
  // lastChallenge are meaningful only after it.
  walk(R"(tap _btnOk
          wait 50)");
  EXPECT_FALSE(lastSent("080003_GC").has("enemyAllianceID"));
  const yamen::LastChallenge& last = model->data.lastChallenge;
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ((Who{last.areaType, last.userID}), foe->who());
  EXPECT_EQ(last.allianceID, foe->allianceID);

  // A second model enters on its own, so its lastChallenge is read from a new entry rather than
  // from the model that made the challenge.
  const auto again = std::make_shared<JueDiYaMenViewModel>(secondRelease);
  again->reqEnter({}, [this] { ++entered; });
  settle();
  ASSERT_EQ(entered, 2);
  EXPECT_EQ(again->data.lastChallenge.allianceID, foe->allianceID);
}

// The phase has to change before the ranking is requested, so that the award shows as claimable.
// rankState for award 408, place 1, then goes from 1 before the claim to 0 after it.
TEST_F(JueDiYaMenSecondRelease, ClaimsUseTheSharedCodesAndCloseTheirAward) {
  walk("phase claiming newJueDiYaMen");
  model->reqRank([] {});
  settle();
  ASSERT_EQ(model->rankState(408, 1), 1);
  model->reqPerAward([] {});
  settle();
  const Value sent = lastSent("200600");
  EXPECT_EQ(sent["areaType"], runtimeData::data().areaType);
  EXPECT_EQ(sent["userID"], userModel::data().userID);
  EXPECT_FALSE(sent.has("areaID")) << "the shared claim codes name no group of servers";
  EXPECT_EQ(model->rankState(408, 1), 0);
  EXPECT_FALSE(userModel::data().isPlay);
}

}  // namespace
}  // namespace jueDiYaMen
