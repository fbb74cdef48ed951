/*
 * Pins down the state rules of the warlords activity: when it is open, how an entry reply is
 * mapped, what each role sees on a tier, and what a rename, a message or a claim may change. Most
 * tests skip the screen: the fixture maps a made-up entry into a view model, a script sets the
 * server's next reply by its code, and the test calls a request, waits and reads the model.
 * lookOf() and claimRefusal() derive columns and refusal texts from that same model. The last two
 * tests open the real screen and move the clock across the activity's end.
 */
#include "data/serverData.hpp"
#include "drive/screen.hpp"
#include "model/userModel.hpp"
#include "scene/active/warlords/tierLook.hpp"
#include "scene/active/warlords/warlordsViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace warlords {
namespace {

using Kind = Column::Kind;

// Tier 1 needs 2 renames and lets 3 more members claim; tier 2 needs 5.
const char* const tiers =
    R"([[1, 2, [[1, 4, 0, 100]], [[1, 2, 0, 500]], 3], [2, 5, [[2, 25, 0, 1]], [[2, 25, 0, 1]], 0]])";

class Warlords : public GameTest {
 protected:
  // The tables are replaced before the entry is mapped, because the mapping takes its tiers and
  // limits from them. The model is ready by then, as its initialiser runs before this body. Every
  // test so starts as a leader with one member renamed, one short of tier 1.
  Warlords() {
    walk("login");
    serverData::setTable("warlordsAwardConfig", Value::fromJson(tiers));
    // The limits, 60 characters for the message and 6 for the prefix, stand in the seventh row.
    // The six rows before it only fill the places.
    serverData::setTable("sutraConfig", Value::fromJson("[[1], [1], [1], [1], [1], [1], [60, 6]]"));
    model->mapEntered(enterReply(1, 1));
  }

  // The player's position, and how many members have renamed; an alliance of 10.
  static Value enterReply(int position, int renamed, const char* claims = "[]", const char* own = "[]") {
    // The claims are pasted in as JSON text. The numbers in rewardInfo are the alliance's size and
    // the count of renamed members, followed by the alliance's claims and the player's own.
    return Value::fromJson(concat(R"({"info": ["忠义", )", position, R"(, 1], "rewardInfo": [10, )", renamed,
                                  ", ", claims, ", ", own, R"(], "allianceInfo": [], "nameCard": [250]})"));
  }

  void schedule(const char* runs) {
    // This replaces the whole table, so no other activity's times are left and the given runs
    // alone decide.
    serverData::setTable("activeTime", Value::fromJson(concat(R"({"13": {"activeDetail": )", runs, "}}")));
  }

  // Tiers count from 1 and the config from 0: look(1) reads rewardConfig[0].
  TierLook look(int tier) const { return lookOf(*model, model->rewardConfig[static_cast<size_t>(tier - 1)]); }

  std::shared_ptr<WarlordsViewModel> model = std::make_shared<WarlordsViewModel>();
};

TEST_F(Warlords, ItIsOpenFromThePreviewToTheEndOfTheLastRunOnly) {
  const int64_t now = timelib::getCurTime();
  // The bounds are seconds relative to now, and hasStart leaves aStart out to make an incomplete
  // run.
  const auto runOf = [now](int type, int64_t from, int64_t to, bool hasStart = true) {
    Value row{{"smallType", type}, {"iStart", now + from}, {"aEnd", now + to}, {"iEnd", now + to}};
    if (hasStart) row.set("aStart", now + from);
    return row.toJson();
  };
  // Only a run of type 102 with an aStart counts. An end equal to now is still open, and one
  // second earlier is closed. In the last case the first run is going on, but the one listed last
  // is over, and that one decides.
  const std::pair<std::string, bool> cases[] = {
      {"[]", false},
      {concat("[", runOf(101, -10, 10), "]"), false},
      {concat("[", runOf(102, -10, 10, false), "]"), false},
      {concat("[", runOf(102, 1, 10), "]"), false},
      {concat("[", runOf(102, -10, 0), "]"), true},
      {concat("[", runOf(102, -10, -1), "]"), false},
      {concat("[", runOf(102, -10, 10), ", ", runOf(102, -30, -20), "]"), false},
  };
  for (const auto& [runs, isOpen] : cases) {
    schedule(runs.c_str());
    EXPECT_EQ(model->getIsOpen(), isOpen) << runs;
  }
}

// The count-down runs through the last second of claiming, a settlement that would outlast it or not.
TEST_F(Warlords, TheCountdownRunsThroughTheLastSecondOfClaiming) {
  model->activeTimeConfig.reset();
  EXPECT_FALSE(model->isCountingAt(0));
  // Between aEnd and iEnd lie 100 seconds: a settlement of 50 fits in, one of 500 would run on to
  // 800. Both must give the same answers. Second 99 counts as well, although it comes before
  // iStart, so only the end is a bound.
  for (const int64_t settlement : {50, 500}) {
    model->activeTimeConfig =
        ActivityTime{.iStart = 100, .aStart = 200, .aEnd = 300, .computeTime = settlement, .iEnd = 400};
    for (const auto& [at, isCounting] :
         {std::pair{99, true}, {299, true}, {300, true}, {399, true}, {400, true}, {401, false}}) {
      EXPECT_EQ(model->isCountingAt(at), isCounting) << at << " " << settlement;
    }
  }
}

TEST_F(Warlords, TheEntryMapsOnceWhateverTheReplyLacks) {
  // These values come from the fixture's own entry and tables: the card price from nameCard, and
  // the +3 from tier 1's extra claimants.
  EXPECT_EQ(model->changePropPrice, 250);
  EXPECT_EQ(model->lenLimit.message, 60);
  EXPECT_EQ(model->lenLimit.prefix, 6);
  EXPECT_EQ(model->rules().back().text,
            "7.每档的盟主奖励领取上限为1，成员奖励的领取人数上限为当前所在联盟的人数上限+3");

  // This reply has no info and no nameCard, and its message still carries "^23;" where the player
  // is to see "#".
  const Value bare = Value::fromJson(
      R"({"info": [], "rewardInfo": [0, 0, [], []], "allianceInfo": [1, 2, 0, 0, "盟主", "同心^23;协力"]})");
  model->mapEntered(bare);
  model->mapEntered(bare);  // as both instances do
  // What info would have brought keeps its last value, so the name, the position and the rename
  // mark survive. The price does not: without nameCard it becomes 300 and not the earlier 250.
  EXPECT_EQ(model->prefixName, "忠义");
  EXPECT_EQ(model->myPos, 1);
  EXPECT_TRUE(model->isChange);
  EXPECT_EQ(model->changePropPrice, 300);
  EXPECT_EQ(model->message.text, "同心#协力");
  // Value lists count from 1, so index 6 is the sixth and last entry. Decoding the message inside
  // the reply would hand the second mapping a changed text.
  EXPECT_EQ(bare["allianceInfo"][6], "同心^23;协力") << "the reply stays as it came";

  // A tier with 0 extra claimants and an empty config both drop the "+3" from the rule.
  for (const char* config : {R"([[1, 2, [], [], 0]])", "[]"}) {
    serverData::setTable("warlordsAwardConfig", Value::fromJson(config));
    model->mapEntered(bare);
    EXPECT_EQ(model->rules().back().text,
              "7.每档的盟主奖励领取上限为1，成员奖励的领取人数上限为当前所在联盟的人数上限")
        << config;
  }
}

TEST_F(Warlords, EachColumnFollowsTheRoleAndTheClaims) {
  struct Case {
    int position;
    const char* claims;  // {tier, member claims, leader claimed}
    const char* own;     // {tier, side}
    Column leader, member;
  };
  // An alliance of 10 with 3 extra claimants has room for 13: at 13 claims the member's button
  // gives way to a line, at 12 it still shows. A tier can be claimed once, on one side, so a
  // leader holding the member's claim cannot take the leader's too.
  const Case cases[] = {
      {1, "[[1, 0, 1]]", "[]", {Kind::text, "奖励已领人数：1/1"}, {Kind::text, "盟主不可领取"}},
      {1, "[[1, 13, 0]]", "[]", {Kind::claim}, {Kind::text, "盟主不可领取"}},
      {1, "[]", "[[1, 1]]", {Kind::stamp}, {Kind::text, "盟主不可领取"}},
      {1, "[]", "[[1, 2]]", {Kind::text, "每档奖励仅可领取一次"}, {Kind::stamp}},
      {2, "[[1, 13]]", "[]", {Kind::text, "成员不可领取"}, {Kind::text, "奖励已领人数：13/13"}},
      {2, "[[1, 12]]", "[]", {Kind::text, "成员不可领取"}, {Kind::claim, "奖励已领人数：12/13"}},
      {2, "[]", "[[1, 1]]", {Kind::stamp}, {Kind::text, "每档奖励仅可领取一次"}},
      {2, "[]", "[[1, 2]]", {Kind::text, "成员不可领取"}, {Kind::stamp}},
  };
  for (const Case& c : cases) {
    model = std::make_shared<WarlordsViewModel>();  // claims of tiers a record leaves out stay
    // Two renames are exactly what tier 1 needs, so it is reached in every case.
    model->mapEntered(enterReply(c.position, 2, c.claims, c.own));
    const TierLook tier = look(1);
    EXPECT_EQ(tier.leader, c.leader) << c.position << c.claims << c.own;
    EXPECT_EQ(tier.member, c.member) << c.position << c.claims << c.own;
  }
}

TEST_F(Warlords, AnUnreachedTierOrNoAllianceShowsOnlyStamps) {
  // Four renames reach tier 1, which needs 2, but not tier 2. An unreached tier without claims
  // gives two empty columns.
  model->mapEntered(enterReply(2, 4));
  EXPECT_TRUE(look(1).isReached);
  EXPECT_FALSE(look(2).isReached) << "5 needed";
  EXPECT_EQ(look(2).leader, Column{});
  EXPECT_EQ(look(2).member, Column{});

  // The alliance's size is 0 here, so the reached tier 1 offers nothing. The player's own claim on
  // tier 2 keeps its stamp, although four renames do not reach that tier.
  model->mapEntered(Value::fromJson(R"({"info": [], "rewardInfo": [0, 4, [], [[2, 2]]]})"));
  EXPECT_EQ(look(1).member, Column{}) << "no alliance: nothing to claim";
  EXPECT_EQ(look(2).member, Column{Kind::stamp});
  EXPECT_EQ(look(2).leader, Column{});
}

TEST_F(Warlords, AClaimWaitsForTheRenameAndAMemberForRoom) {
  // Both reasons to refuse hold at once, no rename and 13 of 13 claims taken, so the first check
  // shows that the rename is asked for first.
  model->mapEntered(enterReply(2, 2, "[[1, 13]]"));
  model->isChange = false;
  EXPECT_EQ(claimRefusal(*model, look(1)), "请修改名字后领取奖励");
  model->isChange = true;
  EXPECT_EQ(claimRefusal(*model, look(1)), "该档次奖励领取人数已达上限");
  model->myPos = leaderPosition;
  EXPECT_EQ(claimRefusal(*model, look(1)), "") << "the leader's claim is never full";
}

TEST_F(Warlords, ARenameCostsACardAndChangesTheNickname) {
  userModel::data().nickName = "沈云舟";
  const int64_t cards = userModel::propNumber(renameCardID);
  model->isChange = false;
  // The record has the same four parts as the entry's rewardInfo. It holds neither the nickname
  // nor the card count, so the checks below show that the model changes those two itself.
  walk(R"(reply 093103 {"info": [10, 3, [], []]})");
  bool isDone = false;
  model->reqChange("忠义云舟", [&isDone] { isDone = true; });
  walk(R"(wait 10
expect sent 093103 {"nickName": "忠义云舟"})");
  EXPECT_TRUE(isDone);
  EXPECT_TRUE(model->isChange);
  EXPECT_EQ(model->curPeople, 3);
  EXPECT_EQ(userModel::data().nickName, "忠义云舟");
  EXPECT_EQ(userModel::propNumber(renameCardID), cards - 1);

  walk(R"(reply 093103 {"info": []})");
  model->reqChange("别名", [] {});
  walk("wait 10");
  EXPECT_EQ(userModel::data().nickName, "忠义云舟") << "an answer without a record changes nothing";
}

// After a -7 the re-entry's mapping is the state: no acknowledgement follows it.
TEST_F(Warlords, ARefusalMapsTheEntryAgainAndRunsNoAcknowledgement) {
  userModel::data().nickName = "沈云舟";
  userModel::data().gold = 1000;
  const int64_t cards = userModel::propNumber(renameCardID);
  int reentries = 0;
  const Node screen = newGroup();
  model->onChange(screen, WarlordsViewModel::Topic::entry, [&reentries] { ++reentries; });
  // Two replies are scripted: the refusal, with a record of 9 renamed that must not be mapped, and
  // the entry that follows it, with 4 renamed and another exclusive nickname. Each refused request
  // needs both set anew.
  const auto refuse = [this](const char* code) {
    walk(
        concat("reply ", code, R"( {"stat": -7, "msg": "联盟已变更", "info": [10, 9, [], []]})", "\n",
               R"(reply 093100 {"info": ["同袍", 2, 0], "rewardInfo": [12, 4, [], []], "nameCard": [300]})"));
  };
  bool isAcknowledged = false;
  const Callback acknowledged = [&isAcknowledged] { isAcknowledged = true; };

  refuse("093103");
  model->reqChange("忠义云舟", acknowledged);
  walk("wait 10\nexpect text \"联盟已变更\"\ntap \"确定\"\nwait 10");
  EXPECT_EQ(reentries, 1);
  EXPECT_EQ(model->prefixName, "同袍");
  EXPECT_EQ(model->curPeople, 4) << "the re-entry's count, not the refusal's";
  EXPECT_FALSE(model->isChange);
  EXPECT_EQ(userModel::data().nickName, "沈云舟");
  EXPECT_EQ(userModel::propNumber(renameCardID), cards);

  refuse("093106");
  model->reqChangeProp(acknowledged);
  walk("wait 10\ntap \"确定\"\nwait 10");
  EXPECT_EQ(userModel::data().gold, 1000);
  EXPECT_EQ(userModel::propNumber(renameCardID), cards);

  refuse("093105");
  model->reqChangeMenber(acknowledged);
  walk("wait 10\ntap \"确定\"\nwait 10");
  EXPECT_EQ(model->curPeople, 4);
  // Each of the three refused requests led to one entry.
  EXPECT_EQ(reentries, 3);
  EXPECT_FALSE(isAcknowledged);
}

TEST_F(Warlords, ARefusedReleaseOrMessageChangesNothing) {
  // Both fields are emptied first, so that anything a refused request wrote would show.
  model->prefixName.clear();
  model->message = {};
  walk(R"(reply 093101 {"stat": -7, "msg": "专属昵称已被占用"})");
  model->reqPrefix("同袍", [] {});
  walk("wait 10\nexpect text \"专属昵称已被占用\"\ntap \"确定\"");
  walk(R"(reply 093102 {"stat": -7, "msg": "留言过于频繁"})");
  model->reqMessage("同心", [] {});
  // Unlike the refusals in the test above, this one does not enter again.
  walk("wait 10\nexpect text \"留言过于频繁\"\ntap \"确定\"\nwait 10\nexpect not sent 093100");
  EXPECT_EQ(model->prefixName, "");
  EXPECT_FALSE(model->message.isLeft());

  walk(R"(reply 093102 {})");
  // The text goes out just as given, while the model keeps the decoded form for display, signed
  // with the player's nickname.
  model->reqMessage("同心^23;协力", [] {});
  walk(R"(wait 10
expect sent 093102 {"leaderMessage": "同心^23;协力"})");
  EXPECT_EQ(model->message.text, "同心#协力");
  EXPECT_EQ(model->message.name, userModel::data().nickName);
}

TEST_F(Warlords, MembersWhoRenamedComeFirstForTheWholeVisit) {
  walk(R"(reply 093105 {"info": [30, 10]})");
  model->reqChangeMenber([] {});
  walk(R"(wait 10
reply 180300 {"member": [[10, "甲"], [20, "乙"], [30, "丙"], [40, "丁"]]})");
  EXPECT_EQ(model->curPeople, 2) << "the list's length, whatever the entry said";
  model->reqMember([] {});
  walk(R"(wait 10
reply 093105 {"info": [40]})");
  // Members 30 and 10 were reported in that order, yet 10 comes first: within the renamed and
  // within the others, the order of the member list is kept.
  std::vector<int64_t> order;
  for (const Member& member : model->memberData) order.push_back(member.userID);
  EXPECT_EQ(order, (std::vector<int64_t>{10, 30, 20, 40}));

  // The scripted answer now names only 40. The count follows the length of that latest list, while
  // the ids gathered before are kept for sorting.
  model->reqChangeMenber([] {});
  walk(R"(wait 10
reply 180300 {"member": []})");
  EXPECT_EQ(model->curPeople, 1);
  EXPECT_TRUE(model->hasRenamed(30)) << "an id once reported stays";
  model->reqMember([] {});
  walk("wait 10");
  // An empty member list sets both counts to 0 but does not clear the members already held.
  EXPECT_EQ(model->maxPeople, 0);
  EXPECT_EQ(model->curPeople, 0);
  EXPECT_EQ(model->memberData.size(), 4u) << "the last list stays";
}

// The cap, the extra claims and a member's last login hold where they are read, so that their sums cannot
// overflow.
TEST_F(Warlords, DamagedCapsAndLoginTimesHoldWhereTheyAreRead) {
  // The extra claimants are held between 0 and the largest 32-bit int, so adding the alliance's
  // size in a wider type cannot overflow.
  EXPECT_EQ(Tier::from(Value::fromJson("[1, 1, [], [], 9223372036854775807]")).extraClaimants, 2147483647);
  EXPECT_EQ(Tier::from(Value::fromJson("[1, 1, [], [], -3]")).extraClaimants, 0);
  // The tenth field is the last login; the lowest 64-bit number there is read as 0.
  const Member member =
      Member::from(Value::fromJson("[1, \"甲\", 0, [], 1, 0, 0, 0, 0, -9223372036854775808]"));
  EXPECT_EQ(member.lastLogin, 0);
}

TEST_F(Warlords, AClaimWithoutAwardsLeavesTheRecordAlone) {
  const int64_t gold = userModel::data().gold;
  // The record claims 9 renamed and a member's claim on tier 1. With no awards beside it, neither
  // may reach the model, though the callback still gets the reply.
  walk(R"(reply 093104 {"rewardInfo": [], "info": [10, 9, [[1, 5]], [[1, 2]]]})");
  Value got;
  model->reqAward(1, Side::member, [&got](const Value& reply) { got = reply; });
  walk(R"(wait 10
expect sent 093104 {"level": 1, "position": 2})");
  EXPECT_TRUE(got.has("rewardInfo"));
  EXPECT_EQ(model->ownClaim(1), Side::none);
  EXPECT_EQ(model->curPeople, 1);

  // The same kind of record with an award in front is mapped: the claim becomes the leader's, the
  // tier's member claims become 5, and the award adds its 100 gold.
  walk(R"(reply 093104 {"rewardInfo": [[1, 4, 0, 100]], "info": [10, 9, [[1, 5]], [[1, 1]]]})");
  model->reqAward(1, Side::leader, [](const Value&) {});
  walk("wait 10");
  EXPECT_EQ(model->ownClaim(1), Side::leader);
  EXPECT_EQ(model->claimsOf(1).memberClaims, 5);
  EXPECT_EQ(userModel::data().gold, gold + 100);
}

// The count-down still runs in the last second of claiming; the next one ends the screen, with one notice
// however many ticks that second brings.
TEST_F(Warlords, TheScreenEndsAfterTheLastSecondOfClaiming) {
  // The end comes from the schedule the game has loaded, which this fixture leaves alone, so the
  // test follows the table. value() requires that a warlords run is in it.
  const int64_t end = ActivityTime::last(codeOf(Family::warlords), codeOf(Run::warlords)).value().iEnd;
  for (const auto& [after, isOver] : {std::pair{0, false}, std::pair{1, true}}) {
    timelib::setCurTime(end + after);
    walk("open active.warlordsView");
    walk(isOver ? "expect text \"活动已结束\""
                : "expect no text \"活动已结束\"\nexpect text \"活动倒计时：00:00:00\"");
    EXPECT_EQ(std::ranges::count(drive::sights(), "确定", &drive::Sight::text), isOver ? 1 : 0) << after;
    // Going home closes the screen, so the next round opens it afresh at its own second.
    walk("open home.homeView");
  }
}

// A settlement that would outlast the claims, which the clock's phases would keep, does not put the end off.
TEST_F(Warlords, ASettlementBeyondTheClaimsDoesNotPutTheEndOff) {
  const ActivityTime run = ActivityTime::last(codeOf(Family::warlords), codeOf(Run::warlords)).value();
  Value times = serverData::table("activeTime");
  Value& runs = times.slot(codeOf(Family::warlords)).slot("activeDetail");
  // Value lists count from 1. The settlement is made 100 seconds longer than the time from aEnd to
  // iEnd: with an aEnd of 300 and an iEnd of 400 it would be 200 and last until 500. The end
  // expected below is still iEnd.
  for (int at = 1; at <= runs.size(); ++at)
    if (runs[at]["smallType"] == codeOf(Run::warlords))
      runs.slot(at).set("computeTime", run.iEnd - run.aEnd + 100);
  serverData::setTable("activeTime", times);
  for (const auto& [after, isOver] : {std::pair{0, false}, std::pair{1, true}}) {
    timelib::setCurTime(run.iEnd + after);
    walk("open active.warlordsView");
    walk(isOver ? "expect text \"活动已结束\""
                : "expect no text \"活动已结束\"\nexpect text \"活动倒计时：00:00:00\"");
    walk("open home.homeView");
  }
}

}  // namespace
}  // namespace warlords
