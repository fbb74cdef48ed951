/*
 * Keeps the badge rank lists on the device current, separately for each area type. reqBadgeRank
 * fetches the digests and reqBadgeData requests only the lists whose stored digest differs, then
 * stores them sorted. The done callback runs at once when nothing is stale, otherwise after the
 * last list.
 */
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "gamelib/requests/lookUps.hpp"
#include "util/tablelib.hpp"

namespace gReq {
namespace {

Value& stored(const char* name) { return storageData::data().slot(name).slot(runtimeData::data().areaType); }

// A badge without configuration goes last.
bool isRankedBefore(const Value& a, const Value& b) {
  const auto order = [](const Value& row) {
    // Tuples compare from left to right, so sortId decides first; columns 2 and 6 are negated to
    // put larger values ahead.
    return std::tuple(serverData::table("brageConfig")[row[1]]["sortId"].number(HUGE_VAL), -row[2].number(),
                      -row[6].number());
  };
  return order(a) < order(b);
}

void storeRanks(const Value& digest, const Value& reply) {
  // A reply without "info" keeps the rows already held, but the new digest is still recorded, so
  // they aren't requested again until it changes.
  const Value rows = reply.has("info") ? reply["info"] : stored("badgeRankList")[digest[1]];
  stored("badgeRankList").set(digest[1], tablelib::sorted(rows, &isRankedBefore));
  stored("badgeRankListMD5").set(digest[1], digest[2]);
}

}  // namespace

void reqBadgeRank(Callback done) {
  gNet::call("200103", {}, [done](const Value& reply) { reqBadgeData(reply["badgeInfo"], done); });
}

void reqBadgeData(const Value& digests, Callback done) {
  std::vector<Value> stale;
  for (const Value& digest : digests) {
    if (stored("badgeRankListMD5")[digest[1]] != digest[2]) stale.push_back(digest);
  }
  if (stale.empty()) return done();
  // Answers come in order, so the last one completes them all.
  for (const Value& digest : stale) {
    gNet::call("200105", {{"rankType", digest[1]}},
               [digest, then = &digest == &stale.back() ? done : Callback()](const Value& reply) {
                 storeRanks(digest, reply);
                 then();
               });
  }
}

}  // namespace gReq
