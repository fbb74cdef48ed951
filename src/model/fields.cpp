/*
 * Gives access by name to members of the player record and screen state, through a table that
 * pairs each name with a reader and a writer. Incoming values run through the whole table and then
 * the switches; a lookup tries the table first and falls back to the switches. The conversion
 * itself is chosen by member type in the codec, so a new plain field needs just a table entry.
 */
#include "model/fields.hpp"

#include "model/fieldCodec.hpp"

namespace userModel {
namespace {

// Both are plain function pointers, which the captureless lambdas below convert to, so the table
// can be built at compile time.
struct Field {
  std::string_view name;
  void (*read)(const Value&);
  Value (*written)();
};

// clang-format off
#define FIELD_OF(record, name) \
  Field{#name, [](const Value& cell) { fieldCodec::read(cell, record.name); }, \
        [] { return fieldCodec::written(record.name); }}
// The record is fetched inside the lambdas, on each call, so the table holds no reference to it.
#define PLAYER(name) FIELD_OF(data(), name)
#define SCREEN(name) FIELD_OF(sceneData(), name)

// The wire name is the member's own name turned into text, so renaming a member also changes what
// is read and written. Names must stay unique across both records: a lookup stops at the first
// match, while reading would set both.
constexpr Field fields[] = {
    PLAYER(guid), PLAYER(nickName), PLAYER(userID), PLAYER(myArea), PLAYER(areaType), PLAYER(crossUrl),
    PLAYER(roleCreateTime), PLAYER(isNewRole), PLAYER(isFirstLogin), PLAYER(isCheckPhone), PLAYER(loopTime),

    PLAYER(figureID), PLAYER(honorID), PLAYER(fashionID), PLAYER(headFrameID), PLAYER(huaAnFigureID),
    PLAYER(headID), PLAYER(homeThemeID), PLAYER(isVip13ShowBgID), PLAYER(userFigureID),
    PLAYER(userFashionID), PLAYER(hasVipProp),

    PLAYER(soldier), PLAYER(money), PLAYER(food), PLAYER(gold), PLAYER(exp), PLAYER(star), PLAYER(officeLV),
    PLAYER(vipLV), PLAYER(moneyLV), PLAYER(foodLV), PLAYER(RMB), PLAYER(dayRecharge), PLAYER(force),
    PLAYER(brains), PLAYER(political), PLAYER(charm), PLAYER(influence), PLAYER(favor), PLAYER(map),

    PLAYER(unLockServantList), PLAYER(needShowServantRed), PLAYER(wifeBookUnlock), PLAYER(wifeBookUpdate),
    PLAYER(bookVipLimit), PLAYER(childSeat), PLAYER(isHadAdultChild), PLAYER(alliance),
    PLAYER(allianceNotice), PLAYER(alreadyCoach), PLAYER(coachLimit), PLAYER(limitChatLen),

    PLAYER(isPlay), PLAYER(isServantBack), PLAYER(isPlayer), PLAYER(rankingID), PLAYER(yamenActivity),
    PLAYER(areaQuarterType), PLAYER(isShowGameNotice), PLAYER(guideID), PLAYER(tLockScene),
    PLAYER(tLockGongNeng), PLAYER(isFirstClear),

    PLAYER(findOpenOfficeLV), PLAYER(cabinetOfficeLv), PLAYER(feastOfficeLv),
    PLAYER(openDefendCityOfficeLv), PLAYER(sutraOfficeLv), PLAYER(masterOfficeLV), PLAYER(oneGetOfficeLv),
    PLAYER(battlefieldOfficeLv), PLAYER(demonOpenOfficeLV), PLAYER(rankLimit), PLAYER(rankLimitVip),
    PLAYER(oneKeyNeedVIP), PLAYER(OneKeyLimitAwardVip), PLAYER(oneKeyLimitTime),
    PLAYER(oneKeyLimitTimeJuedi), PLAYER(autoLongestTime), PLAYER(collTimeInterval), PLAYER(mailConfigHour),
    PLAYER(whiteRunTime),

    PLAYER(firstRecharge), PLAYER(buyRmbGiftTimes), PLAYER(weekGiftTimes), PLAYER(monthGiftTimes),
    PLAYER(regressionGiftTimes), PLAYER(triggerGiftTriNum), PLAYER(triggerGiftStamp), PLAYER(rmbOrderID),
    PLAYER(orderList), PLAYER(isSendMail), PLAYER(isGetFund), PLAYER(fundData),

    PLAYER(newRedInfo), PLAYER(shareTimes), PLAYER(sevenDayData), PLAYER(sevenDayTime),
    PLAYER(mvpVoteConfig), PLAYER(backReward), PLAYER(bigParty), PLAYER(landExpandFightID),
    PLAYER(behavioData), PLAYER(partyID), PLAYER(isOpenFaqUrl), PLAYER(nameCheckAward),
    PLAYER(phoneCheckAward), PLAYER(kefu),

    SCREEN(inHome), SCREEN(isAddRed), SCREEN(mainMission), SCREEN(gameNotice), SCREEN(tWelfareID),
    SCREEN(vipWelfare), SCREEN(firstFlush), SCREEN(rmbBagVipExp), SCREEN(monthOvertime),
    SCREEN(yearOvertime), SCREEN(vipGet), SCREEN(iShowVipTop), SCREEN(iShowVipTopAdd),
};
// clang-format on

}  // namespace

void takeFields(const Value& values) {
  for (const Field& field : fields) {
    // Presence decides, not content: a name that is there with an empty value still overwrites the
    // field, while a missing one leaves it alone.
    if (values.has(field.name)) field.read(values[field.name]);
  }
  for (const auto& [name, member] : Switches::all()) {
    // The list yields pointers to members, applied here to the current player record.
    if (values.has(name)) data().*member = Switch::from(values[name]);
  }
}

Value fieldValue(std::string_view name) {
  const Field* field = std::ranges::find(fields, name, &Field::name);
  // The end of the table means that no plain field has this name, so it is taken for a switch.
  return field != std::end(fields) ? field->written() : data().switchNamed(name).toValue();
}

}  // namespace userModel
