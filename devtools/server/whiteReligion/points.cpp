// The points that hold no fight.
#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/payment/orders.hpp"
#include "server/tables.hpp"
#include "server/whiteReligion/handlers.hpp"
#include "util/stringUtil.hpp"

namespace server::whiteReligion {
namespace {

constexpr int cellarCells = 9, chestCount = 3;
constexpr int64_t firstDigger = 54000;

Campaign& at(Call& call, int kind) { return arrive(call, {kind}); }

// State 1 does two jobs: it lets arrive leave the point, and it makes openChest, dig and
// mysteryBuy refuse a second use.
void finish(Campaign& campaign) {
  campaign.state = 1;
  campaign.passed.insert(campaign.point);
}

const Value& storyTable(Call& call) {
  return table(isArea(call) ? "areaWhiteReligionConfig" : "whiteReligionConfig");
}

const Value& plotRow(Call& call, int plotID) {
  for (const Value& row : storyTable(call)[2]["detail"]) {
    if (row["npcID"] == plotID) return row;
  }
  refuse("剧情不存在");
}

// The draw is fixed by the point, not random: lists count from 1, so with four rows point 10 takes
// row 1 + 10 % 4 = 3 and grants 1 + 10 % 3 = 2 of its prop.
Value chestDraw(Call& call, int64_t point) {
  const Value& rows = table(isArea(call) ? "areaWhiteChestAward" : "whiteChestAward");
  const Value& row = rows[1 + point % rows.size()];
  return Value::list({Value::list({2, row["propID"], 0, 1 + point % 3})});
}

Value cellRows(const Cellar& cellar) {
  Value rows = Value::list();
  for (const auto& [cell, awards] : cellar.cells) rows.push(Value::list({cell, awards}));
  return rows;
}

// Creates the cellar on first use and returns the stored one afterwards, so later digs build on
// the same cells. The reference points into the campaign, and dig writes through it.
Cellar& cellarAt(Call& call, Campaign& campaign) {
  auto found = campaign.cellars.find(campaign.point);
  if (found != campaign.cellars.end()) return found->second;
  Cellar& cellar = campaign.cellars[campaign.point];
  // Two cells went to players who came first.
  for (const int cell : {2, 7}) {
    const int64_t digger = firstDigger + cell;
    const Value awards = Value::list({Value::list({2, 71, 0, cell % 3 + 1})});
    cellar.cells[cell] = awards;
    cellar.history.push(Value::list({playerName(digger), awards, 1 + digger % 8}));
  }
  (void)call;
  return cellar;
}

Value cellarAnswer(const Cellar& cellar) {
  return {{"info", Value::list({cellarCells, cellRows(cellar)})},
          {"history", cellar.history},
          {"best", Value::fromJson("[[4302, 9], [71, 5], [2, 5]]")}};
}

// Builds up to three rows, fewer when fewer servants are sent. Stepping by three through the ids
// picks positions 0, 3 and 1 out of five. Columns are slot, servant, buff type, buff size,
// currency and price, which mysteryBuy reads by position: slot 1 is +5 for 200000 of money, slot 2
// one extra for 300 gold, slot 3 +15 for 450 gold.
Value offers(Call& call) {
  const std::vector<std::string> ids = stringUtil::split(call["servantIDs"].text(), ",");
  Value rows = Value::list();
  for (int slot = 1; slot <= 3 && slot <= int(ids.size()); ++slot) {
    const Value servantID = Value(ids[size_t(slot - 1) * 3 % ids.size()]).integer();
    const bool isPower = slot != 2;
    rows.push(Value::list({slot, servantID, isPower ? 1 : 2, isPower ? 5 * slot : 1, slot == 1 ? 1 : 2,
                           slot == 1 ? 200000 : 150 * slot}));
  }
  return rows;
}

}  // namespace

Value chestPoint(Call& call) {
  Campaign& campaign = at(call, whiteReligion::chest);
  const int left = campaign.chestsLeft.try_emplace(campaign.point, chestCount).first->second;
  return moved(call, campaign, {{"info", Value::list({chestCount, left, 0})}});
}

Value openChest(Call& call) {
  Campaign& campaign = at(call, whiteReligion::chest);
  int& left = campaign.chestsLeft.try_emplace(campaign.point, chestCount).first->second;
  if (campaign.state == 1) refuse("宝箱已开启");
  if (left <= 0) return {{"info", Value::list()}};
  // The key is paid first, so a payment that ends the call leaves the chest count and the state
  // unchanged.
  call.account.pay(Award::prop(keyProp));
  --left;
  finish(campaign);
  return {{"info", call.account.grant(chestDraw(call, campaign.point))}};
}

// Checks the hours but asks for no chest point, since it does not go through arrive.
Value buyKey(Call& call) {
  refuseOutsideHours();
  const int64_t price = findRow("whiteReligionConfig", "storyID", 401)["detail"][1]["price"].integer(100);
  call.account.pay(Award::gold(price));
  call.account.grant(Value::list({Value::list({2, keyProp, 0, 1})}));
  return {{"info", Value::list({call.account.gold()})}};
}

Value cellarPoint(Call& call) {
  Campaign& campaign = at(call, whiteReligion::cellar);
  return moved(call, campaign, cellarAnswer(cellarAt(call, campaign)));
}

Value dig(Call& call) {
  Campaign& campaign = at(call, whiteReligion::cellar);
  Cellar& cellar = cellarAt(call, campaign);
  const int cell = call["cellID"].asInt();
  if (cell < 1 || cell > cellarCells) refuse("地窖格子不存在");
  if (campaign.state == 1) refuse("每个藏宝地窖只能挖取一次");
  // A cell that is already open answers with code 2 and its awards. finish is not called, so the
  // player may still dig another cell.
  if (cellar.cells.contains(cell)) {
    return cellarAnswer(cellar).merge(
        {{"info", Value::list({2, cellar.cells[cell]})}, {"diged", cellRows(cellar)}});
  }
  // Cell 5 gives two of prop 4302; the others give prop 71, two from odd cells and one from even
  // ones.
  const Value awards =
      call.account.grant(Value::list({Value::list({2, cell == 5 ? 4302 : 71, 0, 1 + cell % 2})}));
  cellar.cells[cell] = awards;
  cellar.history.push(Value::list({call.account.nickName, awards, ownArea(call)}));
  finish(campaign);
  addNotice(call, 4, awards);
  return {{"info", Value::list({1, awards})}, {"diged", cellRows(cellar)}, {"history", cellar.history}};
}

Value gainPoint(Call& call) {
  Campaign& campaign = at(call, whiteReligion::gain);
  const std::vector<std::string> ids = stringUtil::split(call["servantIDs"].text(), ",");
  if (ids.empty() || ids.front().empty()) refuse("没有可触发事件的门客");
  const Spot spot = Spot::of(campaign.point);
  // Servant and change both follow from the level: with four ids, level 6 picks position 2 and, as
  // a multiple of 3, costs 10, while level 7 picks position 3 and adds 15.
  const int64_t servantID = Value(ids[size_t(spot.level) % ids.size()]).integer();
  const int change = spot.level % 3 == 0 ? -10 : 15;
  const bool isFirst = !std::exchange(campaign.hadGain, true);
  // Only the first call at the point adds the buff. State 3 then blocks a repeat, yet it is not
  // one of the states arrive accepts for leaving, so go still has to settle the point.
  if (campaign.state == 0) {
    Buff& buff = campaign.buffs[int(servantID)];
    (change > 0 ? buff.increase : buff.decrease) += change;
    campaign.state = 3;
    addNotice(call, 5, Value::list({servantID, change}));
  }
  campaign.gains[campaign.point] = int(servantID);
  return moved(call, campaign,
               {{"info", Value::list({1 + spot.level % 2, servantID, change})},
                {"firstinfo", Value::list({isFirst ? 1 : 0})}});
}

Value plotPoint(Call& call) {
  Campaign& campaign = at(call, story);
  // This is the recorded reply and not a story number: 0 for none yet, 1 for agreed, 2 for
  // declined, as provide writes it.
  const int plotID = campaign.plots.try_emplace(campaign.point, 0).first->second;
  const int storyID = 1 + Spot::of(campaign.point).level % 3;
  return moved(call, campaign, {{"info", Value::list({storyID, plotID})}});
}

Value provide(Call& call) {
  Campaign& campaign = at(call, story);
  int& answered = campaign.plots.try_emplace(campaign.point, 0).first->second;
  if (answered != 0) refuse("已答复过此人");
  const Value& row = plotRow(call, 1 + Spot::of(campaign.point).level % 3);
  // Declining records the reply but neither pays nor finishes, so the state stays as it was and go
  // has to settle the point.
  if (call["isAgree"] != 1) {
    answered = 2;
    return {{"info", Value::list()}};
  }
  call.account.pay(Award::listFrom(row["needProp"]));
  answered = 1;
  finish(campaign);
  return {{"info", call.account.grant(row["getProp"])}};
}

Value mysteryShop(Call& call) {
  Campaign& campaign = at(call, mystery);
  Value& shown = campaign.offers[campaign.point];
  // Offers are built once for a point and kept, so a later call with other servantIDs does not
  // change what mysteryBuy sells.
  if (shown.isAbsent()) shown = offers(call);
  return moved(call, campaign, {{"info", shown}});
}

Value mysteryBuy(Call& call) {
  Campaign& campaign = at(call, mystery);
  if (campaign.state == 1) refuse("已购买过神秘商品");
  const int slot = call["level"].asInt();
  const Value& offer = campaign.offers[campaign.point][slot];
  if (offer.isAbsent()) refuse("商品不存在");
  call.account.pay(offer[5] == 1 ? Award::player(playerValue::money, offer[6].integer())
                                 : Award::gold(offer[6].integer()));
  finish(campaign);
  Buff& buff = campaign.buffs[offer[2].asInt()];
  if (offer[3] == 1)
    buff.increase += offer[4].number();
  else
    buff.extra += 1;
  addNotice(call, 6, Value::list({offer[2], offer[3], offer[4]}));
  return {{"info", Value::list({call.account.gold(), call.account.values[playerValue::money]})}};
}

Value rmbShop(Call& call) {
  Campaign& campaign = at(call, pack);
  // Each pack point sells a pack of its own plate.
  const int giftID = (isArea(call) ? 7100 : 6100) + Spot::of(campaign.point).plate;
  const bool isBought = hasBought(call.account, giftID);
  // No purchase happens here: the point is finished when the shop is opened again after the pack
  // has been bought.
  if (isBought) finish(campaign);
  return moved(call, campaign, {{"info", Value::list({giftID, 100, isBought ? 0 : 37, isBought ? 3 : 0})}});
}

}  // namespace server::whiteReligion
