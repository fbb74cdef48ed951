/*
 * Brings the cached configuration tables into line with the server and then loads them. A round
 * asks for the listed versions, marks the tables that are out of date, fetches those and compares
 * totals again with the total sent in that answer. Rounds repeat until the totals agree or the
 * limit is reached; the new mode makes do with a single round. The caller's callback runs after
 * the tables have been loaded.
 */
#include "gamelib/config/configCheck.hpp"

#include <map>

#include "data/schema.hpp"
#include "data/serverData.hpp"
#include "gamelib/net/gNet.hpp"
#include "model/userModel.hpp"
#include "sdks/sdk.hpp"
#include "util/logging.hpp"

namespace serverData {
namespace {

using Cache = Value& (*)();

// A server whose total never agrees with its own tables must not keep the player out.
constexpr int maxRounds = 3;

// A request's callback holds a copy of the whole check, so rounds, pending ids and `onDone_`
// travel with it and the object that sent the request may vanish.
class Check {
 public:
  Check(CheckMode mode, Callback onDone)
      : mode_(mode), isNewWay_(mode == CheckMode::entering && sdk::isNewPlayConfig() != 0), onDone_(onDone) {}

  void compareTotal(const std::string& total) {
    addBuiltInTables();
    const bool agrees = !total.empty() && total == getCurtTotalVersion();
    // In the new mode one round is enough, whatever the total says. Otherwise a total that never
    // agrees passes at counts 0, 1 and 2 into a new round and is let through at 3. An empty total
    // counts as not agreeing.
    const bool isThrough = isNewWay_ ? rounds_ > 0 : agrees || rounds_ == maxRounds;
    if (!isThrough) return listVersions();
    if (!isNewWay_ && !agrees) logging::info("The configuration still differs from version ", total);
    loadAllConfig(isNewWay_ ? SchemaSet::newMode : SchemaSet::full);
    onDone_();
  }

 private:
  Value commonFields() const {
    Value fields{{"guid", userModel::data().guid}};
    if (!isNewWay_) fields.set("isAsyn", mode_ == CheckMode::background ? 1 : 0);
    return fields;
  }

  void listVersions() {
    ++rounds_;
    // Both are emptied per round, or tables fetched earlier would be requested again.
    pendingIDs_ = Value::list();
    receivers_.clear();
    gNet::call("020100_N", commonFields(), [check = *this](const Value& answer) mutable {
      check.compare(answer["info_Area"], areaCache);
      check.compare(answer["info_Common"], commonCache);
      check.fetch();
    });
  }

  // Notes what is out of date, and drops what the server no longer lists.
  void compare(const Value& versions, Cache cache) {
    Value kept = Value::record();
    for (const Value& listed : versions) {
      const std::string id = listed[1].text();
      const Value& cached = cache()[id];
      kept.set(id, cached);
      const std::string held = cached[2].text();
      // A table is stale when it is not cached, or when its version is known and differs: "12"
      // against "13" is fetched, an empty held version is not.
      const bool isStale = cached.isAbsent() || (!held.empty() && held != listed[2].text());
      if (!listed[2].isText() || !isStale || (isNewWay_ && !isNewModeId(id))) continue;
      pendingIDs_.push(id);
      receivers_[id] = cache;
    }
    // Replaced after the loop, because the loop still reads the old cache. Tables missing from the
    // list were not copied and disappear here.
    cache() = kept;
  }

  void fetch() const {
    gNet::call("020101_N", commonFields().set("action", pendingIDs_),
               [check = *this](const Value& answer) mutable {
                 check.store(answer["info_Common"]);
                 check.store(answer["info_Area"]);
                 check.compareTotal(answer["ver_a"].text());
               });
  }

  void store(const Value& entries) const {
    for (const Value& entry : entries) {
      // The id decides which cache an entry goes to, whichever half of the answer it came in; an
      // entry that was not asked for is ignored.
      const auto receiver = receivers_.find(entry[1].text());
      if (receiver != receivers_.end()) receiver->second().set(receiver->first, entry);
    }
  }

  CheckMode mode_;
  bool isNewWay_;
  Callback onDone_;
  int rounds_ = 0;
  Value pendingIDs_;
  std::map<std::string, Cache> receivers_;
};

}  // namespace

void checkConfigTotalVer(const std::string& totalVersion, Callback onDone, CheckMode mode) {
  Check(mode, onDone).compareTotal(totalVersion);
}

}  // namespace serverData
