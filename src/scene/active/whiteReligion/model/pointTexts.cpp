/*
 * Builds the sentences that the gain, story and shop points show, by putting names and amounts
 * into patterns. The static of functions gather the words and names from the client's tables, a
 * story row or an offer, and the free functions fill the patterns, wrapping names in coloured
 * spans first. Slots are numbered from {1}, so the order of the arguments has to match the
 * pattern. Nothing here keeps state.
 */
#include "scene/active/whiteReligion/model/pointTexts.hpp"

#include "data/clientData.hpp"
#include "model/queries.hpp"
#include "tools/markup.hpp"
#include "util/stringUtil.hpp"

namespace whiteReligion {
namespace {

constexpr const char* servantSpan = "<text size = 26 color = 'FFB300' isFull = 1>{1}</text>";
constexpr const char* propSpan = "<text size = 24 color = '6cff00' isFull = 0>{1}x{2}</text>";
constexpr const char* choiceSpan = "<text size = 26 color = '6cff00' isFull = 1>{1}x{2}</text>";

// servantSpan has no {2}, so the default empty amount goes unused there.
markup::Rich span(const char* pattern, const std::string& name, const Shown& amount = Shown("")) {
  return {markup::format(pattern, name, amount)};
}

std::string fill(std::string_view pattern, std::initializer_list<markup::Arg> values) {
  return markup::fill(pattern, std::span(values.begin(), values.size()));
}

}  // namespace

GainTexts GainTexts::of(int gainID) {
  const Value& row = clientData::table("tGainData")[gainID];
  // Entry 1 of a type is the message and entry 2 the speech; type1 serves as the gain, type2 as
  // the loss.
  const auto outcome = [&row](const char* key) { return Outcome{row[key][1].text(), row[key][2].text()}; };
  return {row["title"].text(), row["talk1"].text(), outcome("type1"), outcome("type2")};
}

// A negative number brings its own minus, so only the plus has to be added; 0 counts as a gain and
// gets one.
std::string gainGlyphs(double buff) { return concat(buff < 0 ? "" : "+", buff, "p"); }

std::string gainMessage(const GainTexts& texts, const std::string& servant, double buff) {
  const std::string amount =
      buff < 0 ? markup::format("<text size = 26 color = 'FF0000' isFull = 1>{1}%</text>", buff)
               : markup::format("<text size = 26 color = '00FF0D' isFull = 1>+{1}%</text>", buff);
  return fill(texts.outcome(buff).message, {span(servantSpan, servant), markup::Rich{amount}});
}

PlotTexts PlotTexts::of(int plotID) {
  const Value& row = clientData::table("tPlotData")[plotID];
  // Filled by position, so this order has to stay that of the struct's fields.
  return {row["title"].text(),     row["talk1"].text(),      row["talk2"].text(),   row["giveTalk"].text(),
          row["leaveTalk"].text(), row["leaveaSide"].text(), row["roleName"].text()};
}

PlotTrade PlotTrade::of(const StoryRow& row) {
  PlotTrade trade;
  // An empty list leaves a default Award, whose name is still looked up below.
  if (!row.needProp.empty()) trade.asked = row.needProp.front();
  if (!row.getProp.empty()) trade.offered = row.getProp.front();
  trade.askedName = userModel::getFormatName(trade.asked);
  trade.offeredName = userModel::getFormatName(trade.offered);
  return trade;
}

std::string plotRequest(const PlotTexts& texts, const PlotTrade& trade) {
  return fill(texts.talk2, {span(propSpan, trade.askedName, trade.asked.amount),
                            span(propSpan, trade.offeredName, trade.offered.amount)});
}

std::string plotQuestion(const PlotTexts& texts, const PlotTrade& trade) {
  return fill("是否提供{1}给{2}？", {span(choiceSpan, trade.askedName, trade.asked.amount), texts.roleName});
}

std::string plotGiven(const PlotTrade& trade) {
  return fill("交出{1}获得{2}", {span(choiceSpan, trade.askedName, trade.asked.amount),
                                 span(choiceSpan, trade.offeredName, trade.offered.amount)});
}

OfferTexts OfferTexts::of(const Offer& offer, const std::string& servant) {
  // For servant A and a value of 10 the last text reads A战斗力+10%.
  if (offer.kind == Offer::Kind::power) {
    return {servant + "战力提升", concat("效果:战斗力+", offer.value, "%"),
            stringUtil::format("{1}战斗力+{2}%", servant, offer.value)};
  }
  return {servant + "额外恢复", "效果:每日恢复出战次数+1",
          stringUtil::format("{1}每日恢复出战次数+1", servant)};
}

}  // namespace whiteReligion
