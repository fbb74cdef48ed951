#pragma once

#include "scene/shared/chat/session.hpp"

namespace chat {

// The newest message of one channel: on a strip, or for the cross-server and world channels on a two-line
// ticker. It has no timer and hears no push.
class Box {
 public:
  // `textLen` is the width of the strip's line.
  void build(Node root, const Session& session, double textLen);

  void chatScreen();
  Node banquetChatScreen();

 private:
  bool isTicker() const { return session_->family == Family::general && session_->cType >= 3; }
  void showFace();
  void show(const chat::Message& message);
  cui::Bindings tickerBindings() const;
  cui::Bindings stripBindings() const;
  std::string stripText() const;
  const chat::Message& shown() const;
  void fetchNewest(const chat::Room& room);
  void showHeld();
  void turnTicker();
  void tap();

  SharedSession session_;
  Node root_, panelPlace_;
  Prefab face_;
  double textLen_ = 0;
  std::optional<chat::Message> shown_;  // none before the first
};

}  // namespace chat
