#pragma once

#include "platform/display/node.hpp"
#include "util/value.hpp"

struct RecordOptions {
  // Where an item is wanted: a row of the list, or the bar.
  struct Place {
    std::optional<double> width;  // of the bar
    bool isOpen = false;          // the bar under the open list, which may be left blank
  };

  Value initData;
  // An item may have children tagged "txtMultiInfo", which the bar cuts to one line, and "btn".
  Fn<Node(const Value& entry, const Place&)> createItem;
  // Fetches every entry.
  Fn<void(Fn<void(const Value& entries)>)> checkMoreFunc;
  std::optional<int> timeIndex;
  bool isNewTextFormat = false;  // "txtMultiInfo" is a rich text, not a multi-colour one

  // The new style only.
  double rowHeight = 190;
  std::string sTip;                      // on the bar while the list is open
  std::optional<std::string> sCloseTip;  // on the bar without an entry

  // The old style only.
  double contentSpanY = 0;
  double height = 0;      // of every item; 0 is each one's own
  bool timeFlag = false;  // without `timeIndex` the time is in field 3 of long entries too, not in 6
  double newOneY = 1270;
};

// A bar at the foot of the screen with the newest record, which opens into all of them.
class RecordPanel : public Node {
 public:
  class Strip;
  RecordPanel() = default;
  RecordPanel(Node root, Strip& strip) : Node(root), strip_(&strip) {}

  // Opens or closes the list.
  void checkMore() const;
  void refreshAllMsg() const;
  // An absent entry empties the bar.
  void refreshTopMsg(const Value& entry, bool isOpen = false) const;

 private:
  Strip* strip_ = nullptr;  // owned by the node
};

namespace gNewUI {
RecordPanel createRecord(const RecordOptions& options);
}

namespace gUI {
RecordPanel createRecord(const RecordOptions& options);
}
