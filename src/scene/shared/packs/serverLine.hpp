#pragma once

#include "gamelib/dialogs/boxDialog.hpp"
#include "platform/display/node.hpp"

// The servers of a cross-server activity on one line, cut where it cannot hold them all; a link after it
// opens the full list.
namespace packs {

struct ServerCut {
  size_t labels = 0;  // at most so many server labels, then "..."; 0 does not count them
  double width = 0;   // the grouped numbers cut to one line so wide; 0 does not measure
  double size = 22;   // of the text, for the width cut
};

struct ServerLineText {
  std::string shown;
  std::string full;  // for the popup
  bool isCut = false;
};

ServerLineText cutServers(const std::vector<int64_t>& areas, const ServerCut& cut);

struct ServerLine {
  Node screen;                               // where the full list opens
  Fn<Node(const std::string& shown)> write;  // writes the shown servers and gives the text
  Node link;                                 // shown only when the line is cut, after the text
  double linkGap = 0;                        // from the end of the text to the link
  MoreAreasLook look;
};

// Gives the written text.
Node showServerLine(const ServerLine& line, const std::vector<int64_t>& areas, const ServerCut& cut);

// "参与区服：…", rightwards from its origin. Names wider than `width` are cut.
Node createServerLine(Node screen, const std::vector<int64_t>& areas, double width,
                      const MoreAreasLook& look = {});

}  // namespace packs
