#pragma once

#include "cUI/prefab.hpp"
#include "scene/shared/yamen/duel/preFight.hpp"

// The player's side of the pre-fight screen. It rebuilds itself from the model on `refresh`.
namespace yamen::duel {

class OwnPanel {
 public:
  OwnPanel(Node holder, Node screen, const PreFightOptions& options, bool entryIsPlay)
      : holder_(holder), screen_(screen), options_(options), entryIsPlay_(entryIsPlay) {}

  // Does nothing once the panel has gone.
  void refresh();
  void openBuffList() const;

 private:
  void addOneKey(const Prefab& panel) const;
  Callback refresher() const;

  Node holder_, screen_;
  PreFightOptions options_;
  bool entryIsPlay_;
};

}  // namespace yamen::duel
