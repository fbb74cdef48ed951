#pragma once

#include "model/honors.hpp"
#include "scene/shared/chat/session.hpp"

namespace chat {

enum class Side { neutral, own, other };

// What a message's row shows, by the rules of its tab.
struct RowLook {
  std::string name;
  std::string label;     // the sender's server or coalition; may be empty
  std::string lineName;  // world chat only
  std::string text;
  std::string reportedText;
  Side side = Side::neutral;
  userModel::HonorType honor;
  bool showsTitle = false;           // else the VIP badge
  std::optional<int64_t> inviterID;  // of a coaching invitation
  bool isApplication = false;

  static RowLook of(const chat::Message& message, const Session& session, const chat::Room& room);
};

std::string withoutJoinFlag(const std::string& text);
bool isOwn(const chat::Message& message);

}  // namespace chat
