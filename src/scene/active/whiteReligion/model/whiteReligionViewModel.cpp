/*
 * Holds the campaign's state and answers the screens' questions about it. Opening runs through
 * enterAs: the type is set first, as it decides the configuration, the request codes and the
 * scope, then the entry is asked for, and its answer is mapped before listeners are told. Requests
 * go through ask, which turns a code into the current variant's own. The queries further down
 * combine this state with the user's servants and the configuration and send nothing.
 */
#include "scene/active/whiteReligion/model/whiteReligionViewModel.hpp"

#include <algorithm>

#include "data/runtimeData.hpp"
#include "model/queries.hpp"
#include "model/servant.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"
#include "util/logging.hpp"
#include "util/mathlib.hpp"
#include "util/stringUtil.hpp"

namespace whiteReligion {
namespace {

constexpr int defaultRouteLength = 100;

// An opening that names no type counts as one inside the server.
Reach openType(const SceneParams& params) {
  return reachOf(params.values["openType"].asInt(int(Reach::local)));
}

}  // namespace

bool WhiteReligionViewModel::getIsOpen(int type) const {
  // A big type can cover several activities, so the small type has to match as well as the time.
  return std::ranges::any_of(
      ActivityTime::all(variantOf(reachOf(type)).bigType()),
      [type](const ActivityTime& time) { return time.smallType == type && time.isOpen(); });
}

// The order matters: isArea reads the variant, and getIsCanJoin needs the new configuration's
// prop. Inside one server everyone is a player; across servers that depends on holding the prop.
void WhiteReligionViewModel::setType(Reach reach) {
  variant_ = &variantOf(reach);
  config = Config::read(*variant_);
  isPlayer = 1;
  if (isArea()) getIsCanJoin();
}

void WhiteReligionViewModel::getIsCanJoin() {
  if (config.propID == 0) logging::info("道具配置错误，道具ID为0");
  // An unset prop id makes a spectator of everyone, whatever they hold.
  isPlayer = config.propID != 0 && userModel::propNumber(config.propID) >= 1 ? 1 : 0;
}

void WhiteReligionViewModel::takeOpening(const SceneParams& params) { setType(openType(params)); }

void WhiteReligionViewModel::reqEnter(const SceneParams& params, Reply enter) {
  enterAs(openType(params), [enter] { enter(); });
}

void WhiteReligionViewModel::reqEnterAgain() { enterAs(variant_->reach, {}); }

void WhiteReligionViewModel::enterAs(Reach reach, Callback entered) {
  const auto& addresses = userModel::data().crossUrl;
  if (addresses.contains(int(Reach::area))) runtimeData::data().areaRankUrl = addresses.at(int(Reach::area));
  // Must come before the fields and the request, since canJoin, the code and the scope all follow
  // from the type.
  setType(reach);
  const Value fields = isArea() ? Value{{"canJoin", isPlayer}} : Value::record();
  ask(Code::enter, fields, [this, entered](const Value& reply) {
    mapEntered(reply);
    changed(Topic::entry);
    if (entered) entered();
  });
}

void WhiteReligionViewModel::mapEntered(const Value& reply) {
  // Also runs without enterAs, when the entry's answer arrives for a type already set; so nothing
  // here chooses the type.
  routesData = reply["info"].rows<RouteRow>();
  myRoute = reply["myinfo"][1].asInt();
  // Held far from an int's ends, where the route's tiers are counted down from it.
  maxLevel =
      std::clamp(reply["level"].empty() ? defaultRouteLength : reply["level"][1].asInt(defaultRouteLength), 0,
                 1'000'000);
  bossInfo = Npc::from(reply["bossinfo"]);
  // An answer without a rank leaves the known one in place.
  if (reply.has("myrank")) myRank = Rank::from(reply["myrank"][1]);
}

RequestScope WhiteReligionViewModel::scope() const {
  if (!isArea()) return {};
  return {.areaID = config.areaID, .areaType = runtimeData::data().areaType, .isByUserID = true};
}

void WhiteReligionViewModel::ask(Code code, Value fields, Reply onReply, RequestOptions options) {
  // Codes that the variant marks as local carry an empty scope of their own even across servers.
  if (variant_->isLocalCode(code) && isArea()) options.scope = RequestScope{};
  request(variant_->code(code), fields, std::move(onReply), std::move(options));
}

void WhiteReligionViewModel::addPer(int route) {
  for (RouteRow& row : routesData) {
    if (row.route == route) row.members = mathlib::added(row.members, 1);
  }
}

// Moves the player to the point as just arrived and merges the revealed points into those already
// known. The route is taken from the id itself: 300201504 puts him on route 3.
void WhiteReligionViewModel::addMapInfo(int64_t pointID, const Value& rows) {
  myCurPoint = CurrentPoint{pointID, PointState::arrived};
  for (const PointRow& row : rows.rows<PointRow>()) mapInfo[row.id] = row;
  myRoute = PointID::split(pointID).route;
}

bool WhiteReligionViewModel::isReqMap() {
  const MapCache cached = cachedMap(variant_->mapCache);
  // `md5` must already hold the server's version. On a mismatch `map` is left alone and the caller
  // has to request it.
  if (cached.md5 != md5) return true;
  map = cached.map;
  return false;
}

PointType WhiteReligionViewModel::typeAt(int64_t pointID) const {
  const auto found = mapInfo.find(pointID);
  // A point not yet revealed has no row and reads the same as one sent with type 0.
  return found == mapInfo.end() ? PointType::none : found->second.type();
}

int WhiteReligionViewModel::rankState(int, int awardType, const Rank&) const {
  // 0 means claimed, 1 not claimed. Only award type 1 can be claimed here.
  return awardType == 1 && isRankClaimed ? 0 : 1;
}

int WhiteReligionViewModel::checkInRankByRankType(int activeType, int awardType, const Rank&) const {
  // The last band's end decides, which relies on the bands being in rising order: if it ends at
  // 100, place 100 qualifies and 101 does not. The empty check must stay ahead of back().
  const bool isInRange =
      myRank.isNumber() && !config.perRankAward.empty() && myRank.place() <= config.perRankAward.back().max;
  // 1 means the award can be claimed now, 2 that it cannot, be it already claimed, out of range or
  // of another type.
  return awardType == 1 && rankState(activeType, awardType) == 1 && isInRange ? 1 : 2;
}

void WhiteReligionViewModel::keepOwnRankOutside() {
  if (isArea() && isPlayer == 1 && !myRankList.rank.isNumber()) myRankList.rank = Rank::outside();
}

bool WhiteReligionViewModel::getRed() const {
  // Both are needed: a rank within range counts only once the activity has settled.
  return isSettled(config.activeTimeConfig, timelib::getCurTime()) &&
         checkInRankByRankType(variant_->activeType(), 1) == 1;
}

double WhiteReligionViewModel::getServantFight(int servantID) const {
  return servants.fight(servantID, double(servantModel::getFightValue(servantID)));
}

std::vector<boss::ServantTurn> WhiteReligionViewModel::getServantOrder(std::optional<bool> ascending) const {
  std::vector<boss::ServantPower> powers;
  // Plain powers go in here; the book adds the buffs itself, so passing getServantFight would
  // apply them twice.
  for (const Servant* servant : userModel::getNotExileServants())
    powers.push_back({servant->servantID, double(servantModel::getFightValue(servant->servantID))});
  // Without an explicit direction the player's last chosen one holds.
  return servants.order(powers, ascending.value_or(upDown));
}

std::string WhiteReligionViewModel::getNotExileServantsIDs() {
  std::vector<std::string> ids;
  for (const Servant* servant : userModel::getNotExileServants())
    ids.push_back(std::to_string(servant->servantID));
  return stringUtil::join(ids, ",");
}

int64_t WhiteReligionViewModel::getExchangeNum(int exchangeID) const {
  const auto found = exchange.find(exchangeID);
  return found == exchange.end() ? 0 : found->second;
}

int64_t WhiteReligionViewModel::getNeedInt(int exchangeID, int64_t timesDone) const {
  const boss::ExchangeRow* row = config.exchange(exchangeID);
  // The price depends on how many exchanges were already made; an id missing from the
  // configuration costs 0.
  return row ? boss::bandedPrice(row->basePrice, timesDone, config.bands) : 0;
}

const CellRow* WhiteReligionViewModel::getGridIsDrawAward(int cellID) const {
  const auto found = gridData.openAward.find(cellID);
  // Null while the cell is unopened. The pointer is good only until gridData is replaced.
  return found == gridData.openAward.end() ? nullptr : &found->second;
}

}  // namespace whiteReligion
