#pragma once

#include <optional>
#include <string>

#include "gamelib/dialogs/popup.hpp"
#include "model/award.hpp"

// Asks before something is spent: an icon over the row `text1`, the item with its count, `text2`.
//   gNewUI::createItemFrame({.prop = 45, .text1 = "是否消耗", .text2 = "进行复仇？", .okListener = revenge});
struct ItemFrameOptions {
  int prop = 0;          // shown with the number that the player holds
  Award format;          // the icon, without a prop
  std::string fragment;  // the item's name, without a prop
  int64_t num = 1;
  std::string text1, text2, text3, text4;
  std::string text5;      // the battle frame only
  bool text3Cen = false;  // `text3` joins the row, and does not stand below it
  double text3Size = 24;  // also of `text4`
  std::optional<Color> text3Color, text4Color;
  Callback okListener, cancelListener;

  // Not for the new frame.
  double nHeight = 355;
  bool isText4Left = false;  // `text3` and `text4` share their left edge
  std::string okText = "确定";
  double textY = 0;
  int okBtnType = 36, cancelBtnType = 36;
};

// These outlast the screen that opened them: wrap a listener that touches it in `whileOpen`.
namespace gNewUI {

Popup createItemFrame(const ItemFrameOptions& options);

}  // namespace gNewUI

namespace gUI {

Popup createItemFrame(const ItemFrameOptions& options);
// In battle art, with every text on the row.
Popup newCreateItemFrame(const ItemFrameOptions& options);

}  // namespace gUI
