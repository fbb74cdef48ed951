/*
 * Describes the layout of the rmbGift table and turns its rows into GiftPack values. The schema
 * nests its names by gift type, small type and pack, and ofType walks the same three levels, so
 * the two must change together.
 */
#include "gamelib/purchase/giftPack.hpp"

#include "data/schema.hpp"
#include "data/serverData.hpp"
#include "util/registry.hpp"

namespace {

// from reads each row by these innermost names, so a field renamed here must be renamed there too.
const Registered<serverData::Schema> schema{
    "rmbGift",
    {.id = "9186",
     .fields = {"giftType",
                {"smallTypeDetail",
                 {"smallType",
                  {"detail",
                   {"giftID", "payID", "name", "giftFormat", "buyLimit", "startTime", "endTime", "preCost",
                    "curCost", "isRmbGift", "vipLimit", "isSkin", "addType", "unLockMoney"}}}}}}};

}  // namespace

GiftPack GiftPack::from(const Value& row) {
  return {.giftID = row["giftID"].asInt(),
          .payID = row["payID"].asInt(),
          .name = row["name"].text(),
          .giftFormat = Award::listFrom(row["giftFormat"]),
          .buyLimit = row["buyLimit"].asInt(),
          .startTime = row["startTime"].integer(),
          .endTime = row["endTime"].integer(),
          .preCost = row["preCost"].number(),
          .curCost = row["curCost"].integer(),
          .isRmbGift = row["isRmbGift"] == 1,
          .vipLimit = row["vipLimit"].asInt(),
          .isSkin = row["isSkin"] == 1,
          .addType = row["addType"].asInt(),
          .unLockMoney = row["unLockMoney"].integer()};
}

std::vector<GiftPack> GiftPack::ofType(int giftType, int smallType) {
  std::vector<GiftPack> packs;
  for (const Value& group : serverData::table("rmbGift")) {
    // The search goes on after a match, so packs from several groups of the same type are all
    // gathered. No match gives an empty vector.
    if (group["giftType"] != giftType) continue;
    for (const Value& kind : group["smallTypeDetail"]) {
      if (kind["smallType"] != smallType) continue;
      for (const Value& row : kind["detail"]) packs.push_back(from(row));
    }
  }
  return packs;
}
