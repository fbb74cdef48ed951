#pragma once

#include "gamelib/dialogs/popup.hpp"

struct RenameOptions {
  // The old dialog takes every mode that it has no words for as a child's new name.
  enum class Mode { newborn, child, alliance, free, fief, camp, post };

  Mode birth = Mode::newborn;
  int64_t childID = 0;
  int64_t price = 0;        // of an alliance's or a fief's name
  std::string defaultName;  // a random one when empty
  int64_t len = 0;          // the most characters of a camp's name
  // A child is renamed by then; any other name is for the caller to send. The caller removes the dialog.
  Fn<void(const std::string& name)> onComplete;
  Node parent;
};

// What the dialogs need of the view model of "home.childView".
class ChildRenamer {
 public:
  struct Change {
    int64_t childID = 0;
    std::string nickName;
    int64_t useGold = 0;
  };

  virtual ~ChildRenamer() = default;
  virtual void reqChangeName(const Change& change, Callback done) = 0;
};

namespace gNewUI {
Popup rename(const RenameOptions& options);
}

namespace gUI {
Popup rename(const RenameOptions& options);
}
