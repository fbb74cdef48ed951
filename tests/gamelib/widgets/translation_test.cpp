/*
 * Checks that an empty address leaves the translate button out, and that a tap sends the text with
 * its platform and passes the reply to the callback.
 */
#include "gamelib/widgets/translation.hpp"

#include "sdks/sdk.hpp"
#include "support/gameTest.hpp"

using Translation = GameTest;

TEST_F(Translation, IsOfferedUnlessTheAddressIsEmpty) {
  walk("login");
  const Value route = sdk::routeData();
  sdk::setRouteData({{"other", {{"chatTranslateUrl", ""}}}});
  EXPECT_EQ(gUI::googleTrans({}).numChildren(), 0);
  // A record with no address at all still offers the button.
  sdk::setRouteData(Value::record());
  std::string shown;
  gUI::googleTrans({"hello", [&](const std::string& text) { shown = text; }, 2}).at(300, 300);
  sdk::setRouteData(route);
  walk(R"(
    reply 010100_Tran {"translate": "你好"}
    tap btnTranslate
    expect sent 010100_Tran {"translateText": "hello", "platformID": 2})");
  EXPECT_EQ(shown, "你好");
}
