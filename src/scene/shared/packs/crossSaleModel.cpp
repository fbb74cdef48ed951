/*
 * Runs the entry to a paid event shared by a group of servers. A refresh asks the event's service
 * for its entry answer, then loads the product list, then the configuration, and hands both
 * answers to the derived model's `mapAnswers`. Requests carry the group's area ID, looked up by
 * `activeType`.
 */
#include "scene/shared/packs/crossSaleModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/requests/activityConfig.hpp"
#include "model/userModel.hpp"

namespace packs {
namespace {

constexpr int crossServerEvents = 9;

const Value& groupOf(int activeType) { return serverData::table("multiAreaConfig")[activeType]; }

}  // namespace

// Without a scheduled time the configuration is all zeros, which `getIsOpen` tells by `aStart`.
CrossSaleModel::CrossSaleModel(int activeType, std::string enterCode, bool namesRankType)
    : activeType(activeType),
      activeTimeConfig(ActivityTime::last(crossServerEvents, activeType).value_or(ActivityTime{})),
      enterCode_(std::move(enterCode)),
      namesRankType_(namesRankType) {}

bool CrossSaleModel::getIsOpen(int) const {
  return activeTimeConfig.aStart != 0 && activeTimeConfig.isOpen();
}

void CrossSaleModel::reqEnter(const SceneParams&, Reply enter) {
  refresh([enter] { enter(); });
}

// The products first, since the screen prices the packs from them.
void CrossSaleModel::refresh(Callback mapped) {
  requestCross(enterCode_, {}, [this, mapped](const Value& reply) {
    // The version and rank type in the query select the configuration, so it can only be asked for
    // once the entry has answered.
    const gReq::ConfigQuery query{.verNo = reply["verNo"], .rankType = activeType, .areaID = areaID()};
    const auto map = keepingAlive([this, reply, mapped](const Value& config) {
      mapAnswers(reply, config);
      // `mapped` comes after the mapping, so a screen opened by `reqEnter` finds the model filled.
      mapped();
    });
    runtimeData::setProductList([query, map] { gReq::reqConfigGC(query, map); });
  });
}

void CrossSaleModel::mapEntered(const Value& enterData) { mapAnswers(enterData[1], enterData[2]); }

std::vector<int64_t> CrossSaleModel::tJoinArea() const { return groupOf(activeType)["areaList"].integers(); }

RequestScope CrossSaleModel::scope() const {
  // The rank type is sent only for events that asked for it in the constructor.
  return {.rankType = namesRankType_ ? std::optional<int64_t>(activeType) : std::nullopt,
          .areaID = areaID(),
          .areaType = runtimeData::data().areaType,
          .isByUserID = true};
}

void CrossSaleModel::requestCross(const std::string& code, const Value& fields, Reply onReply) {
  // The address lies in shared runtime data, where another event may have left its own, so it is
  // set again before each request.
  mappingEnterUrl();
  request(code, fields, onReply);
}

int64_t CrossSaleModel::areaID() const { return groupOf(activeType)["areaID"].integer(); }

void CrossSaleModel::mappingEnterUrl() const {
  const auto& addresses = userModel::data().crossUrl;
  // An event without an address clears the last one instead of keeping it.
  runtimeData::data().areaRankUrl = addresses.contains(activeType) ? addresses.at(activeType) : "";
}

}  // namespace packs
