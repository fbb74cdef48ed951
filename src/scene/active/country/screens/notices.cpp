/*
 * Tells the player in a dialog with only an OK button how the fief was lost, passing `onComplete`
 * on as the button's listener.
 */
#include "scene/active/country/screens/notices.hpp"

#include "gamelib/dialogs/textOption.hpp"

namespace country {

void showCountryLossNotice(const LossNotice& notice) {
  std::string text;
  if (notice.kind == LossNotice::Kind::expelled)
    text = "大人已被君主 " + (notice.uName.empty() ? "玩家名字八个字" : notice.uName) + " 驱逐出领地";
  if (notice.kind == LossNotice::Kind::dissolved)
    text = "所在领地 " + (notice.cName.empty() ? "领地名字" : notice.cName) + " 已被君主解散";
  // Kind `none` leaves the text empty, so no dialog opens and `onComplete` isn't passed on.
  if (text.empty()) return;
  gUI::showTextOption({.texts = {text}, .okListener = notice.onComplete, .showType = ShowType::okOnly});
}

}  // namespace country
