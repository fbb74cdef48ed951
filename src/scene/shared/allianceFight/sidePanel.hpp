#pragma once

#include "cUI/prefab.hpp"
#include "model/allianceFight/records.hpp"

// One alliance's panel over the playback: its server, name, members and how many are left to fight. The
// list follows the side's fighter.
namespace allianceFight {

// group + "f" + area + "q", or area + "q" without a group.
std::string areaDigits(int64_t area);

class SidePanel {
 public:
  SidePanel(Node parent, const allianceFight::Side& side, bool isLeft);

  struct Scroll {
    std::optional<int64_t> rollID;
    bool isSkip = false;
    Callback listener;
  };
  void scrollToUserID(const Scroll& scroll);
  Node node() const { return root_; }

 private:
  Prefab root_;
  std::vector<Node> rows_;
  std::vector<int64_t> userIDs_;
  bool isLeft_;
  int64_t left_;  // the members still to fight
};

}  // namespace allianceFight
