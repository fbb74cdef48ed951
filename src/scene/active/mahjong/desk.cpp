/*
 * Turns the clock into phases and countdown lines, and keeps the hand and the team's desk in maps
 * keyed by tile kind. A play reply goes through applyPlay, which takes the tile from the hand and
 * then either patches one desk row or takes over the rows sent, depending on how far the version
 * has moved. It also leaves in `show` what the animations read. The new version is stored last,
 * because the tests before it need the old one.
 */
#include "scene/active/mahjong/desk.hpp"
#include "util/counts.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"

#include <array>

namespace mahjong {
namespace {

constexpr std::array<std::string_view, flowerKind> names{"发", "中", "白板", "东", "南", "西", "北", "花"};

}  // namespace

PhaseState phaseAt(const ActivityTime& time, int64_t now) {
  // The clock's over, from `iEnd`, is past here; its claiming alone reads as ended.
  if (now >= time.iEnd) return {Phase::past, "活动已结束"};
  switch (time.phaseAt(now)) {
    case ActivityTime::Phase::preview: return {Phase::teaming, "组队中"};
    case ActivityTime::Phase::settling: return {Phase::settling, "活动结算中"};
    case ActivityTime::Phase::claiming:
    case ActivityTime::Phase::over: return {Phase::ended, "活动已结束"};
    case ActivityTime::Phase::before:
    case ActivityTime::Phase::running: break;
  }
  return {Phase::running, "进行中"};
}

ActivityTime::Phase linePhaseAt(const ActivityTime& time, int64_t now) {
  // The same claimThroughEnd reading is used for the line's text below, so the phase and the words
  // agree.
  return time.phaseAt(now, ActivityTime::claimThroughEnd);
}

std::string phaseLine(const ActivityTime& time, int64_t now) {
  static const ActivityTime::CountdownLines lines{
      .before = "组队倒计时：<text color = '6CFF00' isFull = 1>{1}</text>",
      .preview = "组队倒计时：<text color = '6CFF00' isFull = 1>{1}</text>",
      .running = "活动倒计时：<text color = '6CFF00' isFull = 1>{1}</text>",
      .settling = "活动时间：<text color = 'DF320A' isFull = 1>结算中</text>",
      .claiming = "活动时间：<text color = 'DF320A' isFull = 1>活动已结束</text>",
      .over = "活动时间：<text color = 'DF320A' isFull = 1>活动已结束</text>"};
  return time.countdownAt(now, lines, ActivityTime::claimThroughEnd);
}

// The fields stand at positions 1 to 4 of the row: kind, round, unclaimed sets and seats.
DeskRow DeskRow::from(const Value& row) {
  DeskRow read{row[1].asInt(), row[2].integer(), countFrom(row[3]), {}};
  for (const int64_t seat : row[4].integers()) read.seats.push_back(mathlib::heldTo<int>(seat));
  return read;
}

Desk newDesk() {
  Desk desk;
  for (int kind = 1; kind <= deskKinds; ++kind) desk[kind] = {kind, 0, 0, {}};
  return desk;
}

void replaceRows(Desk& desk, const std::vector<DeskRow>& rows) {
  // Only the kinds named are overwritten; other rows stay as they are.
  for (const DeskRow& row : rows) desk[row.kind] = row;
}

void handleMahjongs(Hand& hand, const std::vector<int>& kinds, bool add) {
  for (const int kind : kinds) {
    if (kind <= 0) continue;
    // Held at the top of int, as tiles gained are.
    int64_t& count = hand[kind];
    // Removing a tile that is not held leaves 0, never a negative count.
    count = add ? std::min<int64_t>(count + 1, numlib::MaxInt) : std::max<int64_t>(0, count - 1);
  }
}

std::string kindName(int kind) {
  return kind >= 1 && kind <= flowerKind ? std::string(names[kind - 1]) : std::string();
}

std::string getMahjongName(const std::vector<int>& kinds) {
  // The map groups and sorts by kind, so {2, 1, 1} reads "发×2、中×1".
  std::map<int, int> counts;
  for (const int kind : kinds) {
    if (kind > 0) ++counts[kind];
  }
  std::string text;
  for (const auto& [kind, count] : counts) {
    if (!text.empty()) text += "、";
    text += kindName(kind) + "×" + std::to_string(count);
  }
  return text;
}

void DeskState::applyPlay(int kind, const PlayReply& reply) {
  if (reply.played) {
    handleMahjongs(hand, {kind}, false);
    // The very next version; a damaged one at the ends of the range has none.
    if (mathlib::subtracted(reply.version, deskVer) == 1) {
      const auto row = desk.find(kind);
      // Taken before the play can complete a set, so the display knows the number it starts from.
      show.oldNum = row == desk.end() ? 0 : row->second.unclaimed;
      if (row == desk.end()) {
        desk[kind] = {kind, 0, 0, {mySeatID}};
        show.playIndex = 1;
      } else {
        row->second.seats.push_back(mySeatID);
        show.playIndex = static_cast<int>(row->second.seats.size());
        // With three seats held, the fourth makes one more unclaimed set. The seats are kept, so
        // the full row can still be drawn.
        if (row->second.seats.size() == setSize) ++row->second.unclaimed;
      }
    } else {
      replaceRows(desk, reply.rows);
      const auto reloaded = desk.find(kind);
      // The row came with the play already in it, so its length is the place of the tile; 0 means
      // that there is no such row.
      show.playIndex = reloaded == desk.end() ? 0 : static_cast<int>(reloaded->second.seats.size());
    }
    show.addScore = reply.addScore;
  } else if (reply.version > deskVer) {
    // A refused play still brings the desk up to date, but leaves the hand and the show alone.
    replaceRows(desk, reply.rows);
  }
  deskVer = reply.version;
}

}  // namespace mahjong
