/*
 * Gives the hub's pages their common helpers: layouts are created from a single prefab module and
 * placed, with a title picture, into the areas that a page is lent.
 */
#include "scene/active/welfareHub/page.hpp"

#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "platform/system/native.hpp"
#include "platform/system/settings.hpp"

namespace welfareHub {

Prefab Page::show(int title, std::string_view builder, const Value& with) const {
  gTitle.add(newImage(concat("assets/newImage/scene/welfare/title/", title, ".png")));
  return area.add(createPiece(builder, with));
}

PrefabModule hubFabs() { return gFabsMgr("active.activeView.activeViewFabs"); }

Prefab createPiece(std::string_view builder, const Value& with) { return hubFabs().create(builder, with); }

void copyOnClick(Node button, const std::string& text, const char* toast) {
  gUI::onClick(button, [=] {
    // On a simulator nothing is copied and the toast reports a failure instead.
    const bool hasClipboard = !device::info().isSimulator;
    if (hasClipboard) native::copyToClipboard(text);
    gUI::toast(hasClipboard ? toast : "插件加载失败了呀");
  });
}

void fadeEnds(ScrollView strip) {
  constexpr const char* mask = "assets/image/other/mask3.jpg";
  // Loaded only to learn the mask's own size, then removed. A strip 660 wide with a mask 330 wide
  // gets an x scale of 2. If the picture can't be loaded, the strip stays unmasked.
  const Image sample = newImage(mask);
  if (!sample) return;
  strip.setMask(mask).setMaskPose(
      {.xScale = strip.width() / sample.width(), .yScale = strip.height() / sample.height()});
  sample.removeSelf();
}

}  // namespace welfareHub
