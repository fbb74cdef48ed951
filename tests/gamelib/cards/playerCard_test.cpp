/*
 * Drives the player card, the chat black list, the badge order and the alliance card through a
 * scripted game session. A test prepares a server reply, a table or a stored list, opens a popup
 * through gUI, and then lets a walk script tap and compare the texts shown and the requests sent.
 * The black list is kept in two places that have to agree: tMyBanList in the user model and the
 * stored chat bans, which are keyed by the owner's user ID.
 */
#include "gamelib/cards/playerCard.hpp"

#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "gamelib/cards/allianceCard.hpp"
#include "gamelib/cards/blackList.hpp"
#include "gamelib/cards/playerProfile.hpp"
#include "gamelib/dialogs/roof.hpp"
#include "model/userModel.hpp"
#include "support/gameTest.hpp"

namespace {

// The literal 20006 recurs in the expected requests below, so it has to change together with this
// constant.
constexpr int64_t grandee = 20006, commoner = 20007;

class PlayerCard : public GameTest {
 protected:
  PlayerCard() {
    walk("login");
    userModel::data().isOpenBlackList = Switch::on;
  }

  // Opens the card as a chat message does. The message text and send time are what a report
  // carries; a card opened with a user ID alone shows no report button.
  void openFromChat(int64_t userID) {
    gUI::playerInfo({.userID = userID, .msgText = "你好", .sendTime = "77"});
    walk("wait 100");
  }
};

TEST_F(PlayerCard, ShowsEachCellInItsPlace) {
  // The six attribute cells run from 11 to 66, each different, so that a swapped cell is noticed.
  // The name starts with "<text>" to prove that markup in a name is shown as plain characters.
  walk(
      R"(reply 120102 {"info": [7, "<text>甲", 5, 0, 900, 11, 22, 33, 44, 55, 66, "0010101", 1, 0, [], 0, ""]})");
  // Both values are taken before the card opens, because going back has to restore them.
  const int indexBefore = gUI::curSceneIndex(), roofBefore = gNewUI::shownRoof();
  const Node card = gUI::playerInfo({.userID = 7});
  walk(R"(
    wait 100
    expect text "<text>甲"
    expect text "编号：7"
    expect text "综合势力：900"
    expect text "暂无联盟"
    expect text "- 暂无称号 -"
    expect no text "举报"
    shot playerCardPlain.png)");
  // The tagged texts sit two levels down: the card's first child is the popup, and the first child
  // of its content is the layout.
  const Node layout = card.children().front().as<Popup>().content().children().front();
  const std::pair<const char*, const char*> values[] = {{"_txtForce", "11"},    {"_txtIntelligence", "22"},
                                                        {"_txtPolitics", "33"}, {"_txtCharm", "44"},
                                                        {"_txtOffceExp", "55"}, {"_txtIntimacy", "66"}};
  for (const auto& [tag, value] : values) EXPECT_EQ(layout[tag].text(), value) << tag;
  EXPECT_EQ(gUI::curSceneIndex(), 2012);
  EXPECT_EQ(gNewUI::shownRoof(), 1);
  walk("back");
  EXPECT_FALSE(card);
  EXPECT_EQ(gUI::curSceneIndex(), indexBefore);
  EXPECT_EQ(gNewUI::shownRoof(), roofBefore);
}

TEST_F(PlayerCard, AsksAcrossServersAndReportsAMessageOnce) {
  auto& player = userModel::data();
  player.isOpenTabled = player.isVip13ShowBg = player.isVip14ShowBg = Switch::on;
  gUI::playerInfo({.userID = grandee, .area = 9, .line = 2, .msgText = "你好", .sendTime = "77"});
  walk(R"(
    wait 100
    expect sent 0005_CT {"userID": 20006, "areaType": 9, "platformID": 2}
    shot playerCardGrand.png
    tap "举报"
    expect sent 0004_CT {"userID": 20006, "msgContext": "你好", "sendTime": "77", "areaType": 9, "platformID": 2}
    expect text "举报成功！"
    wait 3000
    tap "举报"
    expect text "已举报，请等待客服处理！"
    expect not sent 0004_CT)");
}

TEST_F(PlayerCard, OffersNothingAgainstOneselfAndNoBlockWhenSwitchedOff) {
  openFromChat(userModel::data().userID);
  walk("expect text \"综合势力\"\nexpect no text \"举报\"\nexpect no text \"屏蔽\"\ntap btnClose");
  // Switching the black list off takes away the block button but leaves the report button.
  userModel::data().isOpenBlackList = Switch::off;
  openFromChat(commoner);
  walk("expect text \"举报\"\nexpect no text \"屏蔽\"\nshot playerCardPeer.png");
}

TEST_F(PlayerCard, StoresABlockOnlyWhenTheServerAddedIt) {
  // A ban owned by another account, 5, is stored first to show that blocking somebody as the
  // current user keeps it.
  storageData::saveChatBan({{"5", Value::list({Value::list({6, "乙"})})}});
  // State 0 is the success and comes last. The refusals 1 and 2 must leave the commoner out of the
  // ban list, which could not be seen once a block had gone through.
  const std::pair<int, const char*> outcomes[] = {
      {1, "黑名单屏蔽人数超出上限"}, {2, "该玩家已经在黑名单中"}, {0, "成功加入黑名单"}};
  for (const auto& [state, toast] : outcomes) {
    openFromChat(commoner);
    walk(concat("reply 0112_CT {\"info\": [", state, "]}\ntap \"屏蔽\"\nexpect text \"", toast,
                "\"\nexpect no text \"综合势力\"\nwait 3000"));
    EXPECT_EQ(userModel::data().tMyBanList.contains(commoner), state == 0);
  }
  // Stored lists count from 1: [1][1] is the user ID of the first ban and [1][2] its name.
  EXPECT_EQ(storageData::getChatBan()[userModel::data().userID][1][1], commoner);
  EXPECT_EQ(storageData::getChatBan()[5][1][2], "乙");
}

TEST_F(PlayerCard, ReadsTheLongConnectionsNamedFields) {
  const PlayerProfile player = PlayerProfile::from(Value::fromJson(
      R"({"UserID": 7, "Vip": 3, "Brains": 22, "Favor": 66, "PropsHonor": [62], "BadgeInfo": [{"BadgeID": 2}]})"));
  EXPECT_EQ(std::tuple(player.userID, player.vipLV, player.attributes.brains, player.favor),
            std::tuple(7, 3, 22, 66));
  EXPECT_EQ(player.honors, std::vector{62});
  EXPECT_EQ(player.badges.at(0).badgeID, 2);
}

TEST_F(PlayerCard, BlackListReleasesOneOrAll) {
  gUI::saveOwnBlackList({{11, "顾长风"}, {12, "陆清和"}, {13, "萧景行"}});
  gUI::chatBlackList({});
  // The second clear button belongs to the second entry, user 12, so the count drops from 3/5 to
  // 2/5.
  walk(R"(
    wait 500
    expect text "屏蔽人数：3/5"
    shot blackList.png
    tap _btnClear 2
    expect sent 0113_CT {"targetUserID": 12, "targetNickName": "陆清和"}
    expect text "屏蔽人数：2/5"
    expect no text "陆清和")");
  EXPECT_FALSE(userModel::data().tMyBanList.contains(12));
  EXPECT_EQ(storageData::getChatBan()[userModel::data().userID].size(), 2);
  // Clearing everyone is a single request with 0 for both the ID and the name.
  walk(R"(
    tap _btnClearAll
    expect sent 0113_CT {"targetUserID": 0, "targetNickName": 0}
    expect text "一键清除成功"
    expect text "屏蔽人数：0/5")");
  EXPECT_TRUE(userModel::data().tMyBanList.empty());
  EXPECT_TRUE(storageData::getChatBan()[userModel::data().userID].empty());
}

TEST_F(PlayerCard, BadgesGoByTypePlaceAndNewestWithUnknownOnesLast) {
  serverData::setTable("brageConfig", Value::fromJson(R"(
    {"1": {"iType": 2, "sortId": 1}, "2": {"iType": 1, "sortId": 9}, "3": {"iType": 1, "sortId": 4}})"));
  std::vector<int64_t> times;
  // Badge 3 (type 1, place 4) precedes badge 2 (type 1, place 9), whose two copies go newest
  // first, 20 before 10. Badge 1 has type 2, and 99 is not in the table. Times are compared
  // because the ID cannot tell the two copies apart.
  for (const BadgeRecord& badge : inDisplayOrder({{99, 50}, {1, 40}, {2, 10}, {3, 5}, {2, 20}})) {
    times.push_back(badge.gainTime);
  }
  EXPECT_EQ(times, (std::vector<int64_t>{5, 20, 10, 40, 50}));
}

TEST_F(PlayerCard, AllianceCardListsMembersByPostAndOpensTheirCards) {
  // The experience needed comes from the next level's row: level 1 shows 300/800, while level 2
  // has no row after it and shows 300/MAX.
  serverData::setTable("alliance",
                       Value::fromJson(R"([{"exp": 0, "maxNum": 20}, {"exp": 800, "maxNum": 25}])"));
  AllianceCardOptions options{
      .allianceData = AllianceSummary::from(Value::fromJson(
          R"([1, "青云阁", 1, 300, 0, 4500, 3, 250000, "同心同德，共襄盛举。", 0, 0, "88001"])")),
      .memberData = {{commoner, "末席", 4}, {userModel::data().userID, "自己", 2}, {grandee, "首座", 1}},
      .allianceArea = 9};
  const Popup card = gUI::allianceDetailInfo(options);
  walk(R"(
    wait 500
    expect text "青云阁（等级：1）"
    expect text "300/800"
    expect text "25万"
    expect text "3/20"
    expect text "88001"
    shot allianceCard.png
    tap _rectTap 1
    expect sent 0005_CT {"userID": 20006, "areaType": 9}
    expect text "综合势力")");
  // Removing the alliance card also takes away the player card opened from it.
  card.removeSelf();
  options.allianceData.level = 2;
  gUI::allianceDetailInfo(options);
  walk("expect no text \"综合势力\"\nexpect text \"300/MAX\"");
}

}  // namespace
