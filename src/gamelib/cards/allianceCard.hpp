/*
 * Carries what the alliance card shows, parsed from positional rows, together with the options
 * that open it. The members may come in any order, as the card sorts its own copy.
 */
#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "util/value.hpp"

struct AllianceSummary {
  std::string name;
  int64_t level = 0, exp = 0, wealth = 0, memberCount = 0, influence = 0;
  std::string declaration, contact;

  static AllianceSummary from(const Value& row);
};

struct AllianceCardMember {
  int64_t userID = 0;
  std::string nickName;
  int position = 0;

  // Reads cells 1 to 3; cell 0 is not used.
  static AllianceCardMember from(const Value& row) {
    return {row[1].integer(), row[2].text(), row[3].asInt()};
  }
};

struct AllianceCardOptions {
  AllianceSummary allianceData;
  std::vector<AllianceCardMember> memberData;
  Callback onShow;
  Node parent;
  // Passed on to the player card of a tapped member.
  std::optional<int64_t> allianceArea;  // the own by default
};

namespace gUI {

Popup allianceDetailInfo(const AllianceCardOptions& options);
// "盟主"; empty for an unknown position.
std::string alliancePositionName(int position);

}  // namespace gUI
