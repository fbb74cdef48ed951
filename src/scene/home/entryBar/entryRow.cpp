/*
 * Turns a row of the client table into a typed `EntryRow`, the form in which the bar and its
 * entries read it.
 */
#include "scene/home/entryBar/entryRow.hpp"

namespace entryBar {
namespace {

// An absent pair stays empty instead of becoming the point 0, 0, so `build` leaves the prefab's
// own position alone. Numbers are read from index 1: the pair 120, 40 gives x 120 and y 40.
std::optional<Point> pointFrom(const Value& pair) {
  if (pair.isAbsent()) return std::nullopt;
  return Point{pair[1].number(), pair[2].number()};
}

ActivityType typeFrom(const Value& pair) { return {pair[1].asInt(), pair[2].asInt()}; }

}  // namespace

// A `gate` given as a single text becomes a list of one, so `isGateOpen` has one form to handle.
// `isActive` and `refreshes` are true unless the row says otherwise. `activity` is not read from
// the table; a kind's `listed` fills it in.
EntryRow EntryRow::from(const Value& row) {
  return {.label = row["label"].text(),
          .icon = row["icon"].text(),
          .dotAt = pointFrom(row["dotAt"]),
          .glowAt = pointFrom(row["glowAt"]),
          .gate = row["gate"].isText() ? std::vector{row["gate"].text()} : row["gate"].texts(),
          .kind = row["kind"].text(),
          .scene = row["scene"].text(),
          .which = row["which"].asInt(),
          .param = row["param"].text(),
          .record = row["record"].text(),
          .run = typeFrom(row["run"]),
          .isActive = row["isActive"].flag(true),
          .runRecords = row["runRecords"].asInt(),
          .redFlag = row["redFlag"].asInt(),
          .redInfo = typeFrom(row["redInfo"]),
          .runRedInfo = row["runRedInfo"].flag(),
          .ownDot = row["ownDot"].flag(),
          .clientPoint = row["clientPoint"].asInt(),
          .asksAgain = row["asksAgain"].flag(),
          .rankLimit = row["rankLimit"].asInt(),
          .officeIndex = row["officeIndex"].asInt(),
          .locksAtTap = row["locksAtTap"].flag(),
          .storyPack = row["storyPack"].asInt(),
          .tables = row["tables"].texts(),
          .keepsDot = row["keepsDot"].flag(),
          .refreshes = row["refreshes"].flag(true)};
}

}  // namespace entryBar
