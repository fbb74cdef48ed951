#pragma once

#include <string>

#include "gamelib/dialogs/popup.hpp"

struct SuccessBoxOptions {
  Node parent;
  int imgBgType = 1;         // 2 is the art of a defeat
  std::string imgTitlePath;  // by default the art's own
  double baseTitleY = -157;
  bool isCanTap = true;                   // otherwise it stays until the caller removes it
  int backIndex = backIndex::successBox;  // while it may be tapped away
  double maskAlpha = 0.7;
  bool isParticle = false;
  bool isLightTitle = false;
  Callback onComplete;
};

// The box's content, placed on the canvas; its backing hangs from y -300. Removing it removes the mask too.
class SuccessBox : public Handle<SuccessBox> {
 public:
  SuccessBox setImgBgHeight(double height) const;
};

namespace gNewUI {

SuccessBox createSuccessBoxView(const SuccessBoxOptions& options);

}  // namespace gNewUI
