#pragma once

#include "platform/display/node.hpp"
#include "scene/shared/yamen/court.hpp"

// The servant's voice over the player's yamen: whether a visit can start, is running, or has to wait.
namespace yamen {

enum class BoxType { yamen = 1, camp = 2 };

class SpeechBox : public Handle<SpeechBox> {
 public:
  class Board;
  SpeechBox() = default;
  SpeechBox(Node root, Board& board) : Handle(root), board_(&board) {}

  // Rebuilds the box for the court's model's state.
  void refresh() const;

 private:
  Board* board_ = nullptr;  // owned by the node
};

// In the court's group; its origin is the middle of its bottom edge.
SpeechBox createChatBox(const Court& court, BoxType boxType = BoxType::yamen);

}  // namespace yamen
