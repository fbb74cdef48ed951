#include "scene/active/heroPK/screens/replayView.hpp"

#include "cUI/prefab.hpp"
#include "model/userModel.hpp"
#include "support/gameTest.hpp"

namespace heroPK {
namespace {

// An entrant who sent three servants to every qualifier race, on the day after the first ones.
class Replay : public GameTest {
 protected:
  // The order matters: servants are sent before the phase moves on, and the second entry and match
  // request bring the results. Rounds 1 to 3 send ids 0 to 2 and rounds 4 and 5 send ids 3 to 5,
  // so six servants are needed.
  Replay() {
    walk("login\nphase preview");
    enter();
    model->reqEnlist([] {});
    model->reqMatch([] {});
    walk("wait 100");
    std::vector<int> ids;
    for (const DispatchEntry& entry : model->getServantList({})) ids.push_back(entry.servant->servantID);
    for (int round = 1; round <= 5; ++round) {
      const size_t first = round <= 3 ? 0 : 3;
      model->reqSendServant({ids[first], ids[first + 1], ids[first + 2]}, round, [] {});
    }
    walk("wait 100\nphase running");
    enter();
    model->reqMatch([] {});
    walk("wait 100");
  }
  void enter() {
    model->reqEnter({}, [](const Value&) {});
    walk("wait 100");
  }
  // The first fought match of the player.
  const MatchRow& fought() const {
    for (const MatchRow& row : model->matchList)
      if (row.result != MatchResult::open && row.one.userID > 0 && row.two.userID > 0) return row;
    throw std::runtime_error("no fought match");
  }
  // The first match that both sides fought with servants.
  Node open() {
    // Once a match is found the rest are skipped without a request, so the model's replay stays
    // that of the match shown.
    const MatchRow* found = nullptr;
    for (const MatchRow& each : model->matchList) {
      if (found || each.result == MatchResult::open || each.one.userID <= 0 || each.two.userID <= 0) continue;
      model->reqReView(each.roundID, each.matchID, [] {});
      walk("wait 100");
      if (!model->replay.isOneEmpty && !model->replay.isTwoEmpty) found = &each;
    }
    if (!found) throw std::runtime_error("no match was fought");
    const MatchRow& row = *found;
    const bool isOne = model->isOwn(row.one.key());
    // Result 1 is a win of the player's own side and 2 a loss, whichever side of the row the
    // player stands on.
    const int code = row.isWonBy(model->ownKey()) ? 1 : 2;
    return showReplay(stage(), model,
                      {.myName = "沈云舟",
                       .myArea = 1,
                       .enemyName = isOne ? row.two.name : row.one.name,
                       .enemyArea = 1,
                       .reViewResult = code});
  }
  std::string hpTexts(Node replay) const {
    const Prefab stage = replay.children().front().as<Prefab>();
    return concat(stage["_txtOneHp"].text(), " ", stage["_txtTwoHp"].text());
  }

  std::shared_ptr<HeroPKViewModel> model = std::make_shared<HeroPKViewModel>();
};

TEST_F(Replay, WatchingAndSkippingEndWithTheSameHitPoints) {
  const Node watched = open();
  walk("expect sent 300013_GC");
  walk("wait 1400\nshot replay-hit.png");
  // Long enough for the bouts to play out unskipped.
  walk("wait 120000");
  walk("shot replay-result.png");
  const std::string watchedEnd = hpTexts(watched);
  walk("tap 375 200\nwait 800");
  EXPECT_FALSE(watched.isExist()) << "the result box took the replay away";

  const Node skipped = open();
  walk("wait 500");
  const Node skip = skipped.children().front().as<Prefab>()["_btnSkip"];
  int presses = 0;
  // The limit of ten ends the loop even if the button stays visible.
  for (; presses < 10 && skip.isVisible(); ++presses) walk("tap \"跳过\"\nwait 100");
  // The same seed and servants give the same fight, so the bouts can be counted here without the
  // view.
  EXPECT_EQ(presses, std::ssize(yamen::bout::fight(model->replay.fightSeed, model->replay.oneTServant,
                                                   model->replay.twoTServant)
                                    .bouts))
      << "one press finishes one bout";
  EXPECT_EQ(hpTexts(skipped), watchedEnd);
  walk("expect text \"胜场数+1\"");
}

TEST_F(Replay, AMatchWithoutServantsShowsItsResultAtOnce) {
  const MatchRow& row = fought();
  // Two empty servant lists stand for a match to which neither side sent anyone; the hit points
  // then read 0/0 and there is nothing to skip.
  walk(concat("reply 300013_GC {\"info\": [5, 1, [], []]}"));
  model->reqReView(row.roundID, row.matchID, [] {});
  walk("wait 100");
  showReplay(stage(), model, {.myName = "沈云舟", .myArea = 1, .reViewResult = 1});
  walk("wait 300\nexpect text \"双方都未派遣，大人不敌落败\"\nexpect no text \"跳过\"\nexpect text \"0/0\"");
}

}  // namespace
}  // namespace heroPK
