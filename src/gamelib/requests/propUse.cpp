/*
 * Uses props and turns the answer into awards. Both ways of using a prop run through useProp and
 * differ in request code and Form; the extended form also accepts nested awards, leaves worn
 * things out of the new props and applies changes to books, figure and fashion. Restoring a
 * servant is a request of its own that spends a token.
 */
#include "gamelib/requests/propUse.hpp"

#include "data/logServerUtil.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/net/gNet.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "sdks/sdk.hpp"

namespace gReq {
namespace {

constexpr int reportedProp = 24, reportedPropEvent = 70, restoreToken = 71;

enum class Form { plain, extended };

void logSpending(int propID, int64_t count, const char* way) {
  logServerUtil::logPropSpent(
      {propID, propModel::getPropName(propID), userModel::propNumber(propID), count, way});
}

bool isWorn(int propID) {
  const auto [status, propType] = propModel::getPropType(propID);
  return propType == 6 || propType == 7 ||
         (propType == PropConfig::fashionType && status == PropConfig::wearableStatus);
}

// In nested rows only the first award of each element counts: [[a, b], [c]] gives a and c. Flat
// rows, and all rows in the plain form, go to listFrom whole.
Awards awardsIn(const Value& rows, Form form) {
  if (form == Form::plain || !getAwardType(rows)) return Award::listFrom(rows);
  Awards firsts;
  for (const Value& element : rows) firsts.push_back(Award::from(element[1]));
  return firsts;
}

Awards newPropsAmong(const Awards& awards, Form form) {
  Awards fresh;
  for (const Award& award : awards) {
    if (award.kind != Award::Kind::prop || userModel::getCurNumber(award) != 0) continue;
    if (form == Form::extended && isWorn(award.id)) continue;
    // A prop awarded twice is listed once, with its first award.
    if (std::ranges::find(fresh, award.id, &Award::id) == fresh.end()) fresh.push_back(award);
  }
  return fresh;
}

void applyExtras(const Value& info) {
  if (!info[3].empty()) userModel::getBookSubValue(info[3].rows<userModel::WifeBookUpdate>());
  // An absent entry leaves the current figure or fashion in place.
  if (info.has(4)) userModel::data().userFigureID = info[4].asInt();
  if (info.has(5)) userModel::data().userFashionID = info[5].asInt();
}

void useProp(const char* code, const PropUse& use, Form form, PropUseHandler done) {
  if (userModel::propNumber(use.propID) <= 0) return void(gUI::toast("道具不足"));
  Value fields{{"propID", use.propID}, {"num", use.num}, {"attach", use.attach}};
  if (form == Form::extended) fields.set("IsBothUse", use.iType);
  gNet::call(code, fields, [=](const Value& reply) {
    const Value& info = reply["info"];
    if (use.propID == reportedProp) sdk::submitExtraData(reportedPropEvent);
    // Must come before the awards are booked below, because a prop counts as new only while the
    // player's number of it is still zero.
    const Awards awards = awardsIn(info[2], form), newProps = newPropsAmong(awards, form);
    if (Prop* prop = userModel::prop(use.propID)) prop->number = info[1].integer(prop->number);
    // Logged between the new count and the awards, so the logged holding is what the use left.
    logSpending(use.propID, use.num, "使用道具");
    userModel::award(awards);
    if (form == Form::extended) applyExtras(info);
    done(info[2], newProps);
  });
}

}  // namespace

void reqUseProp(const PropUse& use, PropUseHandler done) { useProp("050100", use, Form::plain, done); }
void onereqUseProp(const PropUse& use, PropUseHandler done) {
  useProp(use.isHonor ? "050105" : "050104", use, Form::extended, done);
}

bool getAwardType(const Value& awards) {
  // One nested element decides for the whole list; an empty list counts as flat.
  return std::any_of(awards.begin(), awards.end(), [](const Value& element) { return element[1].isTable(); });
}

void reqRestoreServant(int servantID, int attackType, int propID, Callback done) {
  gNet::call("100000", {{"servantID", servantID}, {"attackType", attackType}, {"propID", propID}}, [=] {
    userModel::reduce({Award::prop(restoreToken)});
    logSpending(propID, 1, "恢复门客");
    done();
  });
}

}  // namespace gReq
