#pragma once

#include "cUI/progress.hpp"

// It has no way out: the caller rewrites its lines while it downloads, and then removes it.
class UpdateDialog : public Handle<UpdateDialog> {
 public:
  Node txtTip() const { return (*this)["txtTip"]; }
  Node txtAmount() const { return (*this)["txtTip2"]; }
  // Shown once the player has confirmed.
  cui::Progress imgProgress() const { return (*this)["imgProgress"].as<cui::Progress>(); }
};

namespace gUI {

UpdateDialog updateDownload(int fileCount, Callback onConfirm);

}  // namespace gUI
