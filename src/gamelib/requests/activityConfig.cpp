/*
 * Serves activity configurations from the device or the server. Both request functions only
 * assemble their fields; cachedOrFetched compares versions, and on a mismatch fetches, stores and
 * saves the reply before passing it on. On a match the listener runs before the request function
 * returns.
 */
#include "gamelib/requests/activityConfig.hpp"

#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "model/userModel.hpp"

namespace gReq {
namespace {

void cachedOrFetched(const char* cache, const ConfigQuery& query, const char* code, const Value& fields,
                     gNet::Handler listener) {
  // A query without a small type is filed under 1, although its request leaves the value empty.
  const int smallType = query.smallType.value_or(1);
  const Value cached = storageData::tUserAreaData()[cache][query.rankType][smallType];
  // Versions can match without a stored table, when neither side has one; the listener then gets
  // an empty record.
  if (cached["verNo"] == query.verNo) return listener(cached.isTable() ? cached : Value::record());
  gNet::call(code, fields, [=](const Value& reply) {
    // The reply is stored whole, since its own verNo is what the next query is compared with.
    storageData::tUserAreaData().slot(cache).slot(query.rankType).set(smallType, reply);
    storageData::saveUserAreaStroage();
    listener(reply);
  });
}

Value smallTypeOf(const ConfigQuery& query) { return query.smallType ? Value(*query.smallType) : Value(); }

}  // namespace

void reqConfigGC(const ConfigQuery& query, gNet::Handler listener) {
  const Value fields{{"rankType", query.rankType},
                     {"smallType", smallTypeOf(query)},
                     {"areaID", query.areaID},
                     {"areaType", runtimeData::data().areaType},
                     {"userID", userModel::data().userID}};
  cachedOrFetched("ConfigGC", query, "000001_GC", fields, listener);
}

void reqConfigLocal(const ConfigQuery& query, gNet::Handler listener) {
  const bool isReturningPlayerEvent = query.rankType == 2 && query.smallType == 36;
  const Value fields{{"activityType", query.rankType}, {"rankType", smallTypeOf(query)}};
  cachedOrFetched("ConfigLocal", query, isReturningPlayerEvent ? "300000" : "020102", fields, listener);
}

}  // namespace gReq
