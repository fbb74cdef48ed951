#include "scene/shared/packs/crossSaleModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/requests/activityConfig.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"

namespace packs {
namespace {

constexpr int crossServerEvents = 9;

const Value& groupOf(int activeType) { return serverData::table("multiAreaConfig")[activeType]; }

}  // namespace

CrossSaleModel::CrossSaleModel(int activeType, std::string enterCode, Value ownFields)
    : activeType(activeType),
      activeTimeConfig(ActivityTime::last(crossServerEvents, activeType).value_or(ActivityTime{})),
      enterCode_(std::move(enterCode)),
      ownFields_(std::move(ownFields)) {}

bool CrossSaleModel::getIsOpen(int) const {
  const int64_t now = timelib::getCurTime();
  return activeTimeConfig.aStart != 0 && activeTimeConfig.iStart <= now && now <= activeTimeConfig.iEnd;
}

void CrossSaleModel::reqEnter(const SceneParams&, Reply enter) {
  requestCross(enterCode_, {}, [this, enter](const Value& reply) {
    const gReq::ConfigQuery query{.verNo = reply["verNo"], .rankType = activeType, .areaID = areaID()};
    runtimeData::setProductList([query, reply, enter] {
      gReq::reqConfigGC(query, [reply, enter](const Value& config) { enter(Value::list({reply, config})); });
    });
  });
}

void CrossSaleModel::refresh(Callback done) {
  reqEnter({}, keepingAlive([this, done](const Value& enterData) {
             mappingEnterData(enterData);
             done();
           }));
}

void CrossSaleModel::mappingEnterData(const Value& enterData) {
  mappingEnter(enterData[1]);
  mappingEnter2(enterData[2]);
}

std::vector<int64_t> CrossSaleModel::tJoinArea() const { return groupOf(activeType)["areaList"].integers(); }

void CrossSaleModel::requestCross(const std::string& code, Value fields, Reply onReply) {
  mappingEnterUrl();
  fields.set("areaID", areaID());
  fields.set("areaType", runtimeData::data().areaType);
  fields.set("userID", userModel::data().userID);
  request(code, fields.merge(ownFields_), onReply);
}

int64_t CrossSaleModel::areaID() const { return groupOf(activeType)["areaID"].integer(); }

void CrossSaleModel::mappingEnterUrl() const {
  const auto& addresses = userModel::data().crossUrl;
  runtimeData::data().areaRankUrl = addresses.contains(activeType) ? addresses.at(activeType) : "";
}

}  // namespace packs
