#pragma once

#include <optional>

#include "gamelib/navigation/activityTime.hpp"
#include "model/rank.hpp"

struct AttackTarget {
  int64_t area = 0, userID = 0;
  std::string name;

  static AttackTarget from(const Value& row) { return {row[1].integer(), row[2].integer(), row[3].text()}; }
  bool operator==(const AttackTarget&) const = default;
};

// Who weakened whose army, and by how much.
struct WeakeningNotice {
  AttackTarget attacker;
  int honorID = 0;
  std::string victimName;
  double weakened = 0;
  int64_t time = 0;
  Rank rank;  // the attacker's

  static WeakeningNotice from(const Value& row);
};

struct NoticePanelOptions {
  struct Condition {
    int64_t leastWeakening = 0, attackRange = 0;
  };

  std::vector<WeakeningNotice> initData;
  std::optional<Condition> condition;
  // Fetches the answer with `notice` and `extra`.
  Fn<void(Fn<void(const Value& reply)>)> checkMoreFunc;
  ActivityTime tActiveConfig;
  bool isJoin = true;
  // The remembered target comes with an unknown rank.
  Fn<void(const AttackTarget&, const Rank&)> funFight;
  Fn<bool(const Rank&)> isCanAttack;
};

// A bar with the latest notice, which opens upwards into all of them. Its origin, the middle of the
// bar's bottom edge, starts at the foot of the canvas.
class NoticePanel : public Node {
 public:
  class Board;
  NoticePanel() = default;
  NoticePanel(Node root, Board& board) : Node(root), board_(&board) {}

  // From the start of the slide up to the end of the slide down.
  bool isShow() const;
  // Opens or closes the list.
  void checkMore() const;
  void setMiddleData(std::vector<WeakeningNotice> notices) const;
  void setHaoWaiData(std::optional<WeakeningNotice> extra) const;
  void setRecordData(std::optional<AttackTarget> target) const;
  void func_refreshTopMsg() const;

 private:
  Board* board_ = nullptr;  // owned by the node
};

namespace gFabInit {

NoticePanel createNoticePanel(const NoticePanelOptions& options);

}  // namespace gFabInit
