/*
 * Presents the skins the player holds as bag props, and builds the skin archive with its red mark.
 * Both join the held skin items in the record with configuration rows. The archive gives each
 * configured row a state from who is owned and what is collected, and then sorts by that state.
 */
#include "data/serverData.hpp"
#include "model/lookup.hpp"
#include "model/queries.hpp"
#include "util/logging.hpp"
#include "util/tablelib.hpp"

namespace userModel {
namespace {

// The inner braces fill only the PropConfig base, so the number and skin id, which belong to Prop
// itself, are set afterwards.
Prop asProp(const SkinProp& held) {
  const SkinIndex index = SkinIndex::of(held.id);
  const Skin granted = Skin::of(index.skinID);
  Prop record{{.propID = held.id,
               .name = index.skinName,
               .effect = granted.text,
               .sort = index.sort,
               .status = Prop::skinStatus,
               .expiredSeconds = index.expiredDays,
               .propUrl = granted.picUrl,
               .propVer = granted.picVer,
               .isMultiUse = true}};
  record.number = held.number;
  record.skinID = index.skinID;
  return record;
}

SkinArchive::State stateOf(const SkinArchive::Row& row) {
  using enum SkinArchive::State;
  const bool isOwned = (row.aType == SkinType::servant && ownsServant(row.goalID)) ||
                       (row.aType == SkinType::wife && ownsWife(row.goalID));
  // Ownership is tested first, so a row whose servant or wife is missing never shows as collected.
  // Any other type of target also ends here.
  if (!isOwned) return targetMissing;
  // An index without an entry in skinProps reads as not collected.
  return lookUpOr(data().skinProps, row.skinIndex).isCollected ? collected : collectable;
}

template <class Item>
std::string ownedIDsAsJson(const std::map<int, Item>& items) {
  Value ids = Value::list();
  for (const auto& [id, item] : items) {
    if (!item.isLock) ids.push(id);
  }
  return ids.toJson();
}

}  // namespace

std::vector<Prop> getSkinCommon() {
  std::vector<Prop> records;
  for (const auto& [id, held] : data().skinProps) {
    // Entries with none left stay in the record but out of the bag.
    if (held.number > 0) records.push_back(asProp(held));
  }
  return records;
}

SkinArchive getSkinArchiveRed() {
  SkinArchive archive;
  for (const Value& cells : serverData::table("skinAchieve")) {
    SkinArchive::Row row{cells["skinIndexID"].asInt(), SkinType(cells["aType"].asInt()),
                         cells["goalID"].asInt(), cells["sort"].asInt()};
    // Set after the row is built, because stateOf reads its other cells.
    row.state = stateOf(row);
    // One collectable row is enough to turn the mark on.
    archive.isRed |= row.state == SkinArchive::State::collectable;
    archive.rows.push_back(row);
  }
  tablelib::bubbleSort(archive.rows, [](const SkinArchive::Row& a, const SkinArchive::Row& b) {
    // The numbers of State decide the order: collectable rows come first, then those without their
    // target, then the collected. Within a state the configured sort applies, so renumbering the
    // enum would reorder the archive.
    return std::pair(a.state, a.sort) < std::pair(b.state, b.sort);
  });
  logging::info("servants ", ownedIDsAsJson(data().servants), " wives ", ownedIDsAsJson(data().wives),
                " isRed ", int{archive.isRed});
  return archive;
}

}  // namespace userModel
