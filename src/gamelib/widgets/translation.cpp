/*
 * Holds the shared map of chat translations and builds the button that requests one.
 */
#include "gamelib/widgets/translation.hpp"

#include "cUI/button.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/requests/chat/shortChat.hpp"
#include "sdks/sdk.hpp"
#include "util/context.hpp"

std::map<std::string, std::string>& gUI::chatTranRecord() {
  // A type of its own keeps this map apart from any other string map requested through state().
  struct Translations : std::map<std::string, std::string> {};
  return state<Translations>();
}

Node gUI::googleTrans(const TranslateOptions& options) {
  const Node group = newGroup();
  const Value& address = sdk::routeData()["other"]["chatTranslateUrl"];
  // Only an address that is an empty text removes the button; a missing one leaves it.
  if (address.isText() && address.text().empty()) return group;
  const Node button = cui::newButton({.normal = "assets/image/button/hkButton/btn1.png",
                                      .over = "assets/image/button/hkButton/btn1_over.png"});
  group.insertWithTag("btnTranslate", button);
  onClick(button, [group, options] {
    // The reply is tied to the group, so a chat line that is gone is not refreshed.
    gReq::reqGoogleTranslation(options.nowText, options.platformID,
                               group.whileAlive(options.refreshChatText));
  });
  return group;
}
