/*
 * Checks how a chat message becomes the look of a row: its side, label, text and title. The
 * fixture holds one session for each kind of chat. A helper finds the room behind a tab slot and
 * hands message, session and room to the code under test. The suite runs once for each transport,
 * since a text may differ between them. The last test builds sessions directly, because it checks
 * their text limit and draws no row.
 */
#include "scene/shared/chat/rowLook.hpp"

#include "scene/shared/chat/chatTest.hpp"

#include <limits>

using namespace chat;

namespace {

class ChatRows : public ChatTest {
 protected:
  // The slot must exist in the session, as the tab found for it is dereferenced unchecked.
  static RowLook look(const Session& session, int slot, const chat::Message& message) {
    return RowLook::of(message, session, session.tabAt(slot)->room);
  }

  const Session general = Session::from(ChatOptions{.isActive = Mode::general});
  const Session siege =
      Session::from(ChatOptions{.activityType = 9, .activeType = 427, .teamID = 2, .attachData = "2"});
  const Session show = Session::from(ChatOptions{.activityType = 9, .activeType = 415});
  const Session banquet = Session::from(ChatOptions{.activityType = 26, .activeType = 1, .teamID = 7});
  const Session coalition = Session::from(UnionChatOptions{.unionID = 1, .unionName = "青龙·开封"});
  const Session lotus =
      Session::from(UnionChatOptions{.unionID = 1, .unionName = "东路", .chatSysType = ChatSysType::lotus});
};
INSTANTIATE_TEST_SUITE_P(Transports, ChatRows, testing::Bool());

}  // namespace

// The player is of area 1 on line 1.
TEST_P(ChatRows, TellSideLabelAndText) {
  // The same message reads differently by room. In general slot 3 a sender of area 2 is on the
  // other side, while slot 4 goes by platform: area 2 on platform 1 is own, and area 1 on platform
  // 2 is not. The show session takes the first character as a flag, so "1好" gives the own side and
  // the text "好". The coalition compares the part before the dot, so "青龙·洛阳" is own and "白虎·开封" is
  // not.
  const struct {
    const Session& session;
    int slot;
    chat::Message message;
    Side side;
    std::string label, text;
  } cases[] = {
      {general, 1, {.areaType = 1, .text = "求助[cjg:5]"}, Side::neutral, "", either("求助", "求助[cjg:5]")},
      {general, 2, {.areaType = 1, .text = "求助[cjg:5]"}, Side::neutral, "", "求助"},
      {general, 3, {.areaType = 2}, Side::other, "2区", ""},
      {general, 4, {.areaType = 2, .platformID = 1}, Side::own, "2区", ""},
      {general, 4, {.areaType = 1, .platformID = 2}, Side::other, "1区", ""},
      {siege, 1, {.areaType = 3, .attachData = "2"}, Side::own, "3区", ""},
      {siege, 1, {.areaType = 1, .attachData = "1"}, Side::other, "1区", ""},
      {siege, 2, {.areaType = 3, .text = "请bgyygb"}, Side::own, "3区", "请bgyygb"},
      {show, 1, {.areaType = 1, .text = "0好"}, Side::neutral, "1区", "好"},
      {show, 1, {.areaType = 1, .text = "1好"}, Side::own, "1区", "好"},
      {show, 1, {.areaType = 2}, Side::other, "2区", ""},
      {banquet, 1, {.areaType = 1, .text = "请bgyygb"}, Side::own, "", "请"},
      {coalition,
       1,
       {.areaType = 2, .lineName = "青龙·洛阳", .text = "到"},
       Side::own,
       "青龙·洛阳",
       "【青龙·洛阳】到"},
      {coalition, 1, {.areaType = 2, .lineName = "白虎·开封"}, Side::other, "白虎·开封", "【白虎·开封】"},
      {coalition, 2, {.areaType = 1, .text = "到"}, Side::neutral, "1区", "到"},
      {lotus, 2, {.areaType = 2, .lineName = "东路", .text = "到"}, Side::other, "2区", "【东路】到"}};
  for (const auto& each : cases) {
    // The pointer difference is the index of the case, which a failure then prints.
    SCOPED_TRACE(&each - cases);
    const RowLook row = look(each.session, each.slot, each.message);
    EXPECT_EQ(row.side, each.side);
    EXPECT_EQ(row.label, each.label);
    EXPECT_EQ(row.text, each.text);
  }
}

TEST_P(ChatRows, ShowOnlyTheGreatTitlesAwayFromHome) {
  EXPECT_TRUE(look(general, 1, {.honorID = 62}).showsTitle);
  EXPECT_FALSE(look(general, 3, {.honorID = 62}).showsTitle);
  EXPECT_TRUE(look(general, 3, {.honorID = 633}).showsTitle);
  // The room alters the honor itself too: 385 has its bubble in slot 1 and loses it in slot 3.
  EXPECT_TRUE(look(general, 1, {.honorID = 385}).honor.hasChatBubble);
  EXPECT_FALSE(look(general, 3, {.honorID = 385}).honor.hasChatBubble);
}

// The join flag takes one of the player's length; a damaged length reads as none, as a missing one does.
TEST_P(ChatRows, TheJoinFlagTakesOneOfTheLengthAndALengthBelowNoneReadsAsNone) {
  const ChatOptions joining{.activityType = 9, .activeType = 415};
  userModel::data().limitChatLen = 20;
  EXPECT_EQ(Session::from(joining).textLimit, 19);
  userModel::data().limitChatLen = 0;
  // The limit for a length of 0 is taken as the yardstick, without fixing its value here.
  const int none = Session::from(joining).textLimit;
  // Taking one from the smallest int would overflow, so the length has to be checked before the
  // flag is subtracted.
  userModel::data().limitChatLen = std::numeric_limits<int>::min();
  EXPECT_EQ(Session::from(joining).textLimit, none);
}
