/*
 * Declares the column layouts of the activity's server tables and turns the loaded tables into one
 * Config. Config::read is the way in: the variant names the tables to use where the two kinds
 * differ, small readers turn nested rows into maps and vectors, and the area variant takes further
 * steps for its ranking tiers and voucher. Lists inside a Value count from 1, while the vectors
 * built here count from 0. The lookups at the end answer unknown ids with an empty string or a
 * null pointer.
 */
#include "scene/active/whiteReligion/model/config.hpp"

#include <algorithm>

#include "data/schema.hpp"
#include "data/serverData.hpp"
#include "util/counts.hpp"
#include "util/tablelib.hpp"

namespace whiteReligion {
namespace {

// The plain and the area table of a pair share one layout helper, so a column changed here changes
// for both.
serverData::Schema exchanges(const char* id) {
  return {id, {"exchangeID", "integral", "limitTimes", "rewardFormat"}};
}
serverData::Schema bands(const char* id) { return {id, {"min", "max", "percentValue"}}; }
serverData::Schema npcs(const char* id) { return {id, {"npcID", "npcName", "killAward", "randomAward"}, 1}; }
serverData::Schema stories(const char* id) {
  return {id, {"storyID", {"detail", {"npcID", "name", "needProp", "getProp", "price"}}}, 1};
}
serverData::Schema props(const char* id) { return {id, {"propID", "weight"}}; }

// The routes are the second row of their table.
const Registered<serverData::Schema> schemas[] = {
    {"plateConfig", {"9310", {"plateID", {"pointDetail", {"pointNo", "pos", "links"}}}, 1}},
    {"lineConfig", {"9311", {"lineID", {"lineDetail", {"digit", "next"}}}, 1}},
    {"whiteRouteConfig", {"9312"}},
    {"areaWhiteRouteConfig", {"9313"}},
    {"whiteExchange", exchanges("9314")},
    {"areaWhiteExchange", exchanges("9315")},
    {"whiteExchangePer", bands("9316")},
    {"areaWhiteExchangePer", bands("9317")},
    {"whitePerAward", {"9318", {"min", "max", "rewardFormat"}}},
    {"whiteNpcConfig", npcs("9319")},
    {"areaWhiteNpcConfig", npcs("9320")},
    {"whiteReligionConfig", stories("9321")},
    {"areaWhiteReligionConfig", stories("9322")},
    {"whiteChestAward", props("9323")},
    {"areaWhiteChestAward", props("9324")},
};

// Story ids with a fixed role: the first holds the chest in its first detail row, the second the
// plot stories, one per detail row.
constexpr int chestStory = 401, plotStory = 701;

std::map<int, Plate> platesFrom(const Value& table) {
  std::map<int, Plate> plates;
  for (const Value& row : table) {
    // Indexing creates the plate on first sight, so rows that repeat a plateID add to the same
    // plate. Points keep the table's order, and buildPlate relies on it: it takes the last point's
    // tier as the top one.
    Plate& plate = plates[row["plateID"].asInt()];
    for (const Value& point : row["pointDetail"]) plate.points.push_back(PlatePoint::from(point));
  }
  return plates;
}

std::map<int, std::map<int, std::vector<int>>> linksFrom(const Value& table) {
  std::map<int, std::map<int, std::vector<int>>> links;
  for (const Value& row : table) {
    auto& byDigit = links[row["lineID"].asInt()];
    // Row k serves the top-tier point whose units digit is k; the row's own first field is not a key.
    int digit = 0;
    for (const Value& line : row["lineDetail"]) {
      // Counted even when next is empty, so later rows keep their digit: if row 2 leads nowhere
      // and row 3 lists 1 and 4, digit 3 gets [1, 4] and digit 2 has no entry.
      ++digit;
      for (const int64_t next : line["next"].integers()) byDigit[digit].push_back(int(next));
    }
  }
  return links;
}

// The last matching row wins, as the scan does not stop at the first.
template <class Each>
void forLastOfType(const Value& rows, int smallType, Each each) {
  const Value* found = nullptr;
  for (const Value& row : rows) {
    if (row["smallType"] == smallType) found = &row;
  }
  // Without a match the callback is not run, and the caller's value stays as it was.
  if (found) each(*found);
}

void readStories(Config& config, const Value& table) {
  const Value& chest = table[chestStory]["detail"][1];
  config.chest = {chest["name"].text(), Award::listFrom(chest["needProp"]), chest["price"].integer()};
  for (const Value& row : table[plotStory]["detail"]) {
    config.stories.push_back(
        {row["npcID"].asInt(), Award::listFrom(row["needProp"]), Award::listFrom(row["getProp"])});
  }
}

}  // namespace

PlatePoint PlatePoint::from(const Value& row) {
  std::vector<int> links;
  for (const int64_t link : row["links"].integers()) links.push_back(int(link));
  return {row["pointNo"].asInt(), row["pos"][1].number(), row["pos"][2].number(), links};
}

Config Config::read(const Variant& variant) {
  Config config{.plates = platesFrom(serverData::table("plateConfig")),
                .links = linksFrom(serverData::table("lineConfig"))};
  for (const Value& row : serverData::table(variant.routeConfig)[2])
    config.routes.push_back({row[1].asInt(), row[2].text()});
  config.exchanges = serverData::table(variant.exchange).rows<boss::ExchangeRow>();
  for (const Value& row : serverData::table(variant.exchangePer))
    config.bands.push_back({countFrom(row["min"]), countFrom(row["max"]), row["percentValue"].number()});
  for (const auto& [id, row] : serverData::table(variant.npcConfig).fields()) {
    const NpcConfig npc{row["npcID"].asInt(), row["npcName"].text(), row["killAward"].integer(),
                        Award::listFrom(row["randomAward"])};
    // A repeated npcID replaces the map's entry but stays twice in the killAward list.
    config.npcs[npc.npcID] = npc;
    config.killAward.push_back(npc);
  }
  tablelib::bubbleSort(config.killAward,
                       [](const NpcConfig& a, const NpcConfig& b) { return a.npcID > b.npcID; });
  readStories(config, serverData::table(variant.storyConfig));
  // By name: the table's rows are records, unlike the weighted rows of the answers.
  for (const Value& row : serverData::table(variant.chestAward))
    config.chestAward.push_back({row["propID"].asInt(), row["weight"].integer()});
  // Outside the area variant the table itself holds the tiers; in it they sit deeper, under the
  // areaID, so that id has to be read first.
  const Value* tiers = &serverData::table(variant.perRankAward);
  if (variant.isArea) {
    config.areaID = serverData::table("multiAreaConfig")[variant.activeType()]["areaID"].integer();
    tiers = &(*tiers)[config.areaID]["rankDetail"];
  }
  config.perRankAward = tiers->rows<AwardTier>();
  // A default ActivityTime stands in when no activity is found for these types.
  config.activeTimeConfig =
      ActivityTime::last(variant.bigType(), variant.activeType()).value_or(ActivityTime{});
  if (variant.isArea) {
    forLastOfType(serverData::table("propActive")[variant.bigType()]["propDetail"], variant.activeType(),
                  [&](const Value& row) { config.propID = row["prop1"].asInt(); });
  }
  return config;
}

std::string Config::routeName(int route) const {
  const auto found = std::ranges::find(routes, route, &Route::route);
  return found == routes.end() ? "" : found->name;
}

std::string Config::npcName(int npcID) const {
  const auto found = npcs.find(npcID);
  return found == npcs.end() ? "" : found->second.npcName;
}

const boss::ExchangeRow* Config::exchange(int exchangeID) const {
  // Ids are positions plus one: id 1 is exchanges[0], while 0, a negative id or size + 1 gives
  // null. The pointer leads into the vector, so it lasts only until that is changed.
  return exchangeID >= 1 && exchangeID <= std::ssize(exchanges) ? &exchanges[size_t(exchangeID) - 1]
                                                                : nullptr;
}

}  // namespace whiteReligion
