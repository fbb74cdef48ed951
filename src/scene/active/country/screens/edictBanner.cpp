#include "scene/active/country/screens/edictBanner.hpp"

#include "cUI/gColor.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "scene/active/country/rules/rules.hpp"
#include "util/text.hpp"

namespace country {

void showEdictStateNotice(int kind, int edictKind) {
  std::string text = kind == 2 ? "大人已接旨" : "大人已抗旨";
  if (kind == 1) text = getText(edictKind).amount + "圣旨已颁布";
  const Popup banner =
      gUI::openPopup({.maskAlpha = 0.01, .backIndex = 0, .motion = PopupOptions::Motion::none});
  banner.add(newImage(concat("assets/image/scene/country/bg/bg", kind, ".jpg"))).setSize(750, 1334);
  banner.add(newImage("assets/image/scene/cabinet/bg/bg19.png"));
  banner.add(newText(
      text, {.size = 26, .color = gColor::lightWhite, .strokeColor = Color::black(), .strokeWidth = 2}));
  const Node content = banner.content();
  content.after(1500ms, [content] { content.to({.time = 500ms, .alpha = 0}); });
  content.after(2000ms, [banner] { banner.removeSelf(); });
}

}  // namespace country
