#pragma once

#include <set>

#include "cUI/prefab.hpp"
#include "gamelib/requests/chat/message.hpp"

namespace chat {

// Its origin is the middle of its top edge.
struct Row {
  Node node;
  double height = 0;
};

// Rows that grow downwards in a scroll view. It fetches nothing itself.
class ChatList {
 public:
  struct Options {
    double height = 960;
    Fn<Row(const chat::Message&)> createItem;
    Fn<bool(const chat::Message&)> isLeftOut;
    bool tellsWhenEmpty = false;
  };
  enum class Follow { whenAtEnd, always };

  // Hangs from the parent's origin. `onPull` runs when the reader drags it well down and lets go.
  ChatList(Node parent, const Options& options, Callback onPull);
  ChatList(const ChatList&) = delete;

  // Replaces the rows, and shows the last.
  void fill(const chat::Messages& messages);
  // The same, but what was on top stays in sight.
  void fillWithOlder(const chat::Messages& messages);
  // A message that has its row already is passed over.
  void addRow(const chat::Messages& messages, Follow follow);
  void setIsLocked(bool isLocked) const;

 private:
  // Whether any row was made.
  bool append(const chat::Messages& messages);
  double offset() const { return view_.getContentPosition().y; }
  void hear(ScrollView::Event event, const Callback& onPull) const;

  Options options_;
  Prefab root_;
  ScrollView view_;
  Node spinner_;
  std::set<chat::Message::Identity> listed_;
  double rowsHeight_ = 0;
  Task following_;
};

}  // namespace chat
