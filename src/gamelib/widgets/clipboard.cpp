/*
 * Copies text through the native layer, and tells the caller by its result whether the copy was
 * attempted.
 */
#include "gamelib/widgets/clipboard.hpp"

#include "gamelib/dialogs/toast.hpp"
#include "platform/system/native.hpp"
#include "platform/system/settings.hpp"

bool pasteboard::copy(const std::string& text) {
  if (device::info().isSimulator) {
    gUI::toast("用模拟器时无法复制");
    return false;
  }
  native::copyToClipboard(text);
  return true;
}
