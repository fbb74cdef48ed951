/*
 * Checks the panel that lists weakened players and lets the player attack them. The fixture
 * prepares a full set of options, and each test changes what it needs before creating the panel.
 * Further notices come from `reply` through `checkMoreFunc`, and attacks end up in `attacks`
 * instead of starting a fight.
 */
#include "gamelib/widgets/noticePanel.hpp"

#include "data/runtimeData.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace {

class Notices : public GameTest {
 protected:
  Notices() {
    walk("login");
    runtimeData::data().areaType = 1;
    // The run lasts from 100 before now to 100 after, so moving the clock by 200 is enough to end
    // it.
    const int64_t now = timelib::getCurTime();
    options = {.initData = reply["notice"].rows<WeakeningNotice>(),
               .checkMoreFunc = [this](Fn<void(const Value&)> done) { done(reply); },
               .tActiveConfig = {.smallType = 3, .iStart = now - 100, .aEnd = now + 100},
               .funFight = [this](const AttackTarget& target,
                                  const Rank& rank) { attacks.push_back({target, rank}); },
               .isCanAttack = [](const Rank& rank) { return rank.isWithin(1, 10); }};
  }

  // The last value of a row is the rank, and the text in the second row stands for having none.
  // The ranks 7, none and 40 lie inside, outside and outside the range from 1 to 10.
  Value reply = Value::fromJson(R"({
    "notice": [["顾长风", 2, 21, 633, "一位名字很长很长很长很长的大人", 1, 9, 5200, 1600000000, 7],
               ["陆清和", 3, 22, 0, "沈云舟", 1, 9, 6100, 1600000000, "暂无排名"],
               ["萧景行", 1, 23, 0, "叶望舒", 2, 9, 8000, 1600000000, 40]],
    "extra": ["楚星河", 2, 24, 0, "裴知远", 1, 9, 99000, 1600000000, 1]})");
  NoticePanelOptions options;
  std::vector<std::pair<AttackTarget, Rank>> attacks;
};

TEST_F(Notices, OpensAttacksAndRemembersTheTargetForOneRun) {
  options.condition = {{5000, 10}};
  NoticePanel panel = gFabInit::createNoticePanel(options);
  walk(R"(
    expect text "..."
    shot noticeClosed.png
    tap _btnMore
    wait 500
    expect text "军力削弱≥5000"
    expect text "楚星河削弱裴知远军力x99000"
    expect text "活动排名:7（攻击范围内）"
    expect text "活动排名:未进榜（攻击范围外）"
    expect no text "活动排名:40（"
    expect no tag _gRecord
    tap _btnAttack 1)");
  EXPECT_EQ(panel["_gMultiplePanel"].y(), -1118);
  walk("tap _btnMore\nwait 500\ntap _btnMore\nwait 500\nshot noticeOpen.png\ntap _btnRecordAttack");
  const AttackTarget target{2, 21, "顾长风"};
  // The attack from the record goes to the same target but carries no rank, as the record keeps
  // the target alone.
  EXPECT_EQ(attacks, (decltype(attacks){{target, Rank(7)}, {target, Rank()}}));

  panel.removeSelf();
  // A different start makes it another run, and the remembered target must not appear in it.
  ++options.tActiveConfig.iStart;
  gFabInit::createNoticePanel(options).checkMore();
  walk("wait 500\nexpect no tag _gRecord");
}

TEST_F(Notices, ASpectatorCannotAttackAndTheEndClosesIt) {
  options.isJoin = false;
  const NoticePanel panel = gFabInit::createNoticePanel(options);
  // A target is recorded on purpose, to show that a spectator gets no button for it either.
  panel.setRecordData(AttackTarget{2, 21, "顾长风"});
  panel.checkMore();
  walk(R"(
    wait 500
    expect text "削弱一位大人的军力每达到5000点"
    expect no tag _btnAttack
    expect no tag _btnRecordAttack
    clock +200
    wait 1500
    expect no tag _btnMore
    expect no text "气势汹汹")");
  EXPECT_FALSE(panel.isShow());
  EXPECT_EQ(panel["_gMask"].numChildren(), 0);
}

TEST_F(Notices, TheBarIsEmptyWithoutNotices) {
  // The notices are taken out of the options and kept, so that the panel starts empty and can be
  // given them later.
  const auto notices = std::exchange(options.initData, {});
  const NoticePanel panel = gFabInit::createNoticePanel(options);
  walk("expect no tag _btnMore");
  panel.setMiddleData(notices);
  panel.func_refreshTopMsg();
  // With nothing left to fetch, opening and closing the panel makes the button disappear again.
  reply = {};
  walk("tap _btnMore\nwait 500\ntap _btnMore\nwait 500\nexpect no tag _btnMore");
}

}  // namespace
