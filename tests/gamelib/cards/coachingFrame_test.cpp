/*
 * Checks which of two chat catalogues the coaching list takes an ally's invitation from, by
 * looking for the sender's chat frame on screen. The fixture logs in, marks the long connection as
 * open in both runs and lets the parameter decide only whether it can be used; it then adds the
 * ally to the members and stores a picture for the frame. The test puts the invitation into just
 * one catalogue, so the frame shows only if that one is read.
 */
#include <algorithm>

#include "data/runtimeData.hpp"
#include "drive/checkout.hpp"
#include "drive/screen.hpp"
#include "gamelib/cards/coachingList.hpp"
#include "gamelib/requests/chat/longChat.hpp"
#include "gamelib/requests/chat/shortChat.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "platform/storage/resources.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/filelib.hpp"

namespace {

constexpr int64_t ally = 20001;
constexpr int frameID = 7;
// Must agree with frameID, since seeing this picture is the proof that the message was found.
const char* const framePicture = "assets/image/headBgs/headBg7/7.png";

bool showsPicture(std::string_view path) {
  return std::ranges::any_of(drive::sights(), [path](const drive::Sight& sight) {
    return sight.node.as<Image>().filePath() == path;
  });
}

// Whether the long connection could be opened.
class CoachingFrame : public GameTest, public testing::WithParamInterface<bool> {
 protected:
  CoachingFrame() {
    walk("login");
    auto& run = runtimeData::data();
    run.longConnect.isOpen = run.existProto = true;
    run.canLongConnect = GetParam();
    const int64_t now = timelib::getCurTime();
    // The time is the fifteenth entry and must be today's for the invitation to be listed.
    userModel::data().memberData[ally] =
        Value::list({ally, "盟友", 0, 5, 0, 4, 0, 0, 0, 0, 1, 0, 0, 0, now, 0});
    filelib::write(storage::documentsPath(framePicture),
                   *filelib::read(checkout::artPath("samples/icon.png")));
  }
};
INSTANTIATE_TEST_SUITE_P(Connected, CoachingFrame, testing::Bool());

// The chat that the player reads holds the invitation: over the long connection, or polled when it could not
// be opened though it is switched on.
TEST_P(CoachingFrame, ComesFromTheChatThatThePlayerReads) {
  const chat::Message invitation{.userID = ally,
                                 .chatFrameID = frameID,
                                 .text = concat("门客正在藏经阁苦读，恳请盟友前来辅导！[cjg:", ally, "]"),
                                 .sendTime = concat(timelib::getCurTime())};
  chat::Catalogue& read = GetParam() ? gReqLong::chatCatalogue() : gReq::chatCatalogue();
  read.keepPushed({.channel = chat::Channel::alliance}, {invitation});
  gUI::getSutraMsg({});
  walk("wait 500");
  EXPECT_TRUE(showsPicture(framePicture));
}

}  // namespace
