/*
 * Sends the show's requests from a view model and checks both what goes out and what the answers
 * leave behind. Steps passed to walk drive the stage: they let time pass so that answers arrive,
 * switch the event's phase and inspect the requests sent. Replacing the model with a new one
 * imitates opening the show again: whatever lives only in the model is gone, while the player's
 * data and the store remain.
 */
#include "model/userModel.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace show {
namespace {

class ShowRequests : public GameTest {
 protected:
  ShowRequests() { walk("login"); }

  // The wait lets the answers arrive, so tests can read the model as soon as this returns.
  void enter(int rankType) {
    SceneParams params;
    params.values = Value{{"rankType", rankType}};
    model->reqEnter(params, [] {});
    walk("wait 100");
  }

  std::shared_ptr<ShowViewModel> model = std::make_shared<ShowViewModel>();
};

// A hand-over names the kind beside the entry's answers, which are mapped for that kind as the entry maps
// them: the award states with the run's dates, the configuration with its office limit, the own entry.
TEST_F(ShowRequests, AnOpeningWithoutARequestMapsItsAnswersForTheKindItNames) {
  // The factory gives a null pointer for every name, so the opening has to manage without a model
  // from there.
  state<gFunc::ModelSource>().make = [](std::string_view) { return std::shared_ptr<ViewModel>(); };
  const std::string awards = R"({"info": [[0, 0, 0], 0]})";
  const std::string entry = R"({"info": [[1, 13], [2, 11], [3, 9], [4, 7], [5, 5]], "leaveMsg": [],
      "myInfo": [2, 0, 7, 0, 0, 0, 0], "toast": []})";
  const std::string config = R"({"info": [10, 100, 0, 8], "reward": [], "support": [], "totalReward": []})";
  std::string opening = concat(R"(open active.showView {"rankType": 424, "enterData": [)", awards, ", [",
                               entry, ", ", config, "]]}");
  // Steps are separated by line breaks, so those inside the raw JSON must go or the open step
  // would be cut in two.
  std::erase(opening, '\n');
  walk(concat(opening, R"(
          wait 600
          expect not sent 130000_GC
          expect text "驸马奖励"
          expect text "06月16日00点-06月20日22点"
          expect text "参赛条件：官品达到正五品"
          expect text "大人已派遣子嗣参选")"));
}

TEST_F(ShowRequests, AwardStatesAreAskedOnlyFromTheResultTime) {
  walk("sent");
  enter(415);
  walk("expect sent 130000_GC {\"rankType\": 415, \"areaID\": 415}\nexpect not sent 200500");
  EXPECT_EQ(model->config.open.open.size(), 5u);
  EXPECT_EQ(model->shiliFlag, 3) << "rank limit 100, VIP 8 against the player's 6";
  EXPECT_EQ(model->rankState(0, awardCode(AwardKind::selection), {}), 1);

  // A phase change does not touch a model already filled, so the claiming phase is entered with a
  // new one.
  walk("phase claiming show");
  model = std::make_shared<ShowViewModel>();
  enter(424);
  walk("expect sent 200500 {\"rankType\": 424, \"rewardType\": 2}\nexpect sent 130000_GC");
  EXPECT_EQ(model->config.open.singleID, 1);
}

TEST_F(ShowRequests, APlaceOpensWithAFreshPowerRank) {
  enter(415);
  bool isOpen = false;
  model->reqEnterPlace(3, [&] { isOpen = true; });
  walk("wait 100\nexpect sent 130001_GC {\"consortID\": 3}\nexpect sent 120103 {\"rankType\": 1}");
  EXPECT_TRUE(isOpen);
  EXPECT_EQ(model->myShiliRank, 36);
  // Opening the place also brings its count on the overview in line with the entrants just
  // received.
  EXPECT_EQ(model->princeNum[3], model->showPlaceInfo.entrants);
  EXPECT_FALSE(model->showPlaceRank.empty());
}

TEST_F(ShowRequests, AFiveFoldSupportWithThreePropsNoticesThree) {
  // The numbers below depend on holding exactly three of this prop, fewer than the five asked for.
  ASSERT_EQ(userModel::prop(3303)->number, 3);
  enter(415);
  // The search fills messData with the target, which the support then updates; its score has to be
  // read before the support is sent.
  model->reqSearch({6, 41201}, [] {});
  walk("wait 100");
  const int64_t before = model->messData.entrant.support;
  EXPECT_GT(model->messData.totalAttribute, 0);
  EXPECT_EQ(model->messData.entrant.figureID, 0) << "the target's 7th position is its place's total";
  model->reqSupport({.princeID = 2, .target = {6, 41201}, .targetName = "他", .propID = 3303, .number = 5},
                    [](const SupportResult&) {});
  walk("wait 100\nexpect sent 130006_GC {\"propID\": 3303, \"propCount\": 5, \"goalUserID\": 41201}");
  EXPECT_EQ(model->config.hightPropID, 3303);
  // The request still names five, but three are spent: three notices of 200 each make up the 600
  // added to the entrant.
  ASSERT_EQ(model->tNoticeSupport.size(), 3u);
  EXPECT_EQ(model->tNoticeSupport[0].score, 200);
  EXPECT_EQ(model->messData.entrant.support, before + 600);
  EXPECT_EQ(userModel::prop(3303)->number, 0);
  EXPECT_EQ(model->princeNum[2], 11) << "the count of the answer";
}

TEST_F(ShowRequests, ASupportsTotalsAreToldOnlyOnceItsAwardsHaveBeenSeen) {
  enter(415);
  std::map<Topic, int> heard;
  for (const Topic topic : {Topic::counts, Topic::dispatch, Topic::support, Topic::messages})
    model->onChange(stage(), topic, [&heard, topic] { ++heard[topic]; });
  model->reqSearch({6, 41201}, [] {});
  model->reqSupport({.princeID = 2, .target = {6, 41201}, .targetName = "他", .propID = 3303},
                    [](const auto&) {});
  walk("wait 100");
  // A topic gets a key only when it is told, so comparing the whole map also proves that the other
  // topics stayed silent. The comparison must come before heard[Topic::support] below, because
  // reading through the brackets would add a key.
  EXPECT_EQ(heard, (std::map<Topic, int>{{Topic::counts, 1}})) << "the buildings count the place at once";
  // A value no real total has, so the check below passes only if showSupportTotals writes the
  // field.
  model->otherTotalSupport = -1;
  model->showSupportTotals();
  EXPECT_EQ(heard[Topic::support], 1);
  EXPECT_EQ(model->otherTotalSupport, model->showPlaceInfo.totalSupport)
      << "the search list's totals are the place's";

  model->reqChooseChiled(4, 2, [] {});
  model->reqMessage([] {});
  walk("wait 100");
  EXPECT_EQ(heard[Topic::dispatch], 1);
  EXPECT_EQ(heard[Topic::messages], 1);
  EXPECT_TRUE(model->leaveMsg.empty()) << "read once the list has answered";
}

TEST_F(ShowRequests, PublishedResultsAreAskedOncePerModel) {
  enter(415);
  model->reqAwardList([] {});
  walk("wait 100\nexpect sent 130009_GC");
  EXPECT_TRUE(model->resultList.empty()) << "not yet published";
  // An empty answer does not count as having the results, so asking again sends a second request.
  model->reqAwardList([] {});
  walk("wait 100\nexpect sent 130009_GC");

  walk("phase claiming show");
  // There is no wait between the two calls, so the second is held back although the first has not
  // been answered. Finding a request uses it up, which is why the step after it can prove that
  // there was no other.
  for (int time = 0; time < 2; ++time) model->reqAwardList([] {});
  walk("wait 100\nexpect sent 130009_GC\nexpect not sent 130009_GC");
  EXPECT_EQ(model->resultList.size(), 5u);
  EXPECT_EQ(model->resultList.front().placeID, 1);
}

TEST_F(ShowRequests, TheSelectionClaimRaisesTheChild) {
  enter(415);
  model->princeNum[2] = std::numeric_limits<int>::max();  // a damaged count from an earlier answer
  model->reqChooseChiled(4, 2, [] {});
  walk("wait 100");
  // The dispatch adds one to the count: 2147483647 + 1 does not fit an int, so the count has to be
  // kept and added in 64 bits.
  EXPECT_EQ(model->princeNum[2], int64_t{std::numeric_limits<int>::max()} + 1);
  // At the top of int64_t one more would be signed overflow, which is undefined behaviour, so the
  // count stays where it is. The reply set below leaves info and rank empty, so the answer brings
  // no count to replace it.
  model->princeNum[2] = std::numeric_limits<int64_t>::max();
  walk(R"(reply 130002_GC {"info": [], "rank": []})");
  model->reqChooseChiled(4, 2, [] {});
  walk("wait 100");
  EXPECT_EQ(model->princeNum[2], std::numeric_limits<int64_t>::max()) << "held at the top";
  walk("phase claiming show");
  // The new model drops the damaged count but still learns of the dispatched child on entering.
  model = std::make_shared<ShowViewModel>();
  enter(415);
  ASSERT_EQ(model->selectedInfo.childID, 4);
  EXPECT_EQ(model->checkInRankByRankType(0, awardCode(AwardKind::selection), {}), 1);
  // Starts at 0 so that a positive value shows that the callback ran and was given an outcome.
  int sort = 0;
  model->reqOnceAward([&](int outcomeKind) { sort = outcomeKind; });
  walk("wait 100\nexpect sent 200900 {\"rewardType\": 2}");
  EXPECT_GT(sort, 0);
  EXPECT_GT(userModel::child(4)->princeAddPercent, 0);
  // Claiming turns the state from 1, asserted before the request, to 0 without entering again.
  EXPECT_EQ(model->rankState(0, awardCode(AwardKind::selection), {}), 0);
  EXPECT_FALSE(model->tReward.empty());
}

std::vector<int> ids(const std::vector<Child*>& children) {
  std::vector<int> read;
  for (const Child* child : children) read.push_back(child->childID);
  return read;
}

TEST_F(ShowRequests, OnlyAdultSingleChildrenOfTheKindMayGo) {
  enter(415);
  // Within this test the local list hides the kind of the same name. It is sorted by total
  // attributes, highest first.
  const std::vector<Child*> daughters = model->getChildInfo();
  EXPECT_EQ(ids(daughters).size(), 2u) << "one daughter is married, one a minor";
  EXPECT_GE(daughters.at(0)->getTotalAttr(), daughters.at(1)->getTotalAttr());
  model->rankType = 424;
  EXPECT_EQ(ids(model->getChildInfo()), (std::vector<int>{3}));
  // The list is worked out anew on each call, so a change of status shows at once.
  userModel::child(3)->status = Child::Status::consort;
  EXPECT_TRUE(model->getChildInfo().empty());
}

TEST_F(ShowRequests, NoticeLinksFollowTheirSwitch) {
  EXPECT_TRUE(model->getIsNoticeGoto(1).isAllowed);
  EXPECT_TRUE(model->getIsNoticeGoto(2).isAllowed);
  EXPECT_FALSE(model->getIsNoticeGoto(3).isAllowed);
  // The switch is read at the time of the call: the same model that allowed link 1 now denies it.
  walk(R"(set player {"isOpenShow": 0})");
  EXPECT_FALSE(model->getIsNoticeGoto(1).isAllowed);
}

TEST_F(ShowRequests, TheCeremonyPlaysOncePerEvent) {
  enter(415);
  int played = 0;
  model->isResAni([&] { ++played; });
  walk("wait 100\nexpect not sent 130009_GC");
  EXPECT_EQ(played, 0) << "before the result time";

  walk("phase claiming show");
  model = std::make_shared<ShowViewModel>();
  enter(415);
  model->isResAni([&] { ++played; });
  walk("wait 100\nexpect sent 130009_GC");
  EXPECT_EQ(played, 1);
  EXPECT_TRUE(model->store().firstAward);
  EXPECT_EQ(model->store().resultList.size(), 5u);
  // The store outlives the model. It holds firstAward and the five results, so the new model
  // neither plays the ceremony again nor asks for the list.
  model = std::make_shared<ShowViewModel>();
  enter(415);
  model->isResAni([&] { ++played; });
  walk("wait 100\nexpect not sent 130009_GC");
  EXPECT_EQ(played, 1);

  ShowStore stale = model->store();
  // Moving the stored start back by a day makes the record belong to another event. Mapping the
  // award states notices the difference and clears the record, even from an empty answer.
  stale.iStart -= 86400;
  model->saveStore(stale);
  model->mapAwardStates(Value::fromJson("{}"));
  EXPECT_FALSE(model->store().firstAward) << "a new event starts afresh";
  EXPECT_TRUE(model->store().resultList.empty());
}

}  // namespace
}  // namespace show
