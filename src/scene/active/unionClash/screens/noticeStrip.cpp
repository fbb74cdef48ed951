/*
 * Builds the war's notice strip and the texts it shows. showNoticeBar empties the given layer and
 * adds the shared challengeInfo view, handing it callbacks that draw a row, name the last
 * challenged player and decide whether a challenge may start. Each text goes from a server's area
 * through areaCityMapping to a coalition and city, with an office title added where there is one.
 * The challenge button on a row and the shared view both pass through mayChallenge, so the same
 * refusals hold on either way.
 */
#include "scene/active/unionClash/screens/noticeStrip.hpp"

#include "gamelib/dialogs/toast.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/servantTexts.hpp"
#include "scene/active/unionClash/model/unionClashViewModel.hpp"
#include "scene/shared/yamen/noticeTexts.hpp"
#include "scene/shared/yamen/visits/challengeInfo.hpp"
#include "util/text.hpp"

namespace unionClash {
namespace {

constexpr yamen::PickerNotes warNotes = yamen::PickerNotes::damage;

// An area without a mapping gives a default CityPlace, so callers always get a place to look up
// and need no check of their own.
CityPlace placeOf(const UnionClashViewModel& model, int64_t area) {
  const auto found = model.clash.areaCityMapping.find(area);
  return found == model.clash.areaCityMapping.end() ? CityPlace{} : found->second;
}

std::string cityTitleOf(const UnionClashViewModel& model, int64_t area) {
  const CityPlace place = placeOf(model, area);
  const yamen::CityName name = model.getCityName(static_cast<int>(place.unionID), place.cityID);
  return name.coalition + "-" + name.city;
}

// Only positions 1 and 2 carry a title; for any other the text ends at the city name, without a
// dangling hyphen.
std::string suffixOf(const UnionClashViewModel& model, int position, int64_t area) {
  if (position != 1 && position != 2) return "";
  return "-" + model.getPosInfo(position, placeOf(model, area).cityID).title;
}

// Outside the battle hours, eliminated on either side, or busy with a visit: a toast says why not.
bool mayChallenge(const UnionClashViewModel& model, const yamen::LastChallenge& target) {
  if (model.activeState().phase != Phase::battle) {
    gUI::toast("非对战时间，无法操作");
    return false;
  }
  // An empty reason means the target is still in play; otherwise the reason itself is the toast.
  if (const std::string why = model.isGameOver(target.userID, target.areaType); !why.empty()) {
    gUI::toast(why);
    return false;
  }
  if (model.data.haveAccept) {
    gUI::toast("已有门客正在战斗中！");
    return false;
  }
  return true;
}

}  // namespace

std::string attackerLine(const UnionClashViewModel& model, const yamen::NoticeRow& row) {
  return concat(row.name, "（", cityTitleOf(model, row.areaType), suffixOf(model, row.position, row.areaType),
                "，", gFunc::getPlatString(row.areaType), "，", row.userID, "）");
}

std::string actionSentence(const UnionClashViewModel& model, const yamen::NoticeRow& row) {
  const bool isChase = row.fightType == yamen::FightType::chase;
  // Two flags choose among four sentences: a chase that beat everyone takes challengeInfo_5, an
  // ordinary visit that did not takes challengeInfo_2. keyFor then adjusts the key for one-key
  // visits.
  const char* key = row.isAllBeaten ? (isChase ? "challengeInfo_5" : "challengeInfo_4")
                                    : (isChase ? "challengeInfo_3" : "challengeInfo_2");
  const CityPlace place = placeOf(model, row.beatenAreaType);
  const yamen::CityName name = model.getCityName(static_cast<int>(place.unionID), place.cityID);
  // The defender is formatted first and passed on as Rich, because it is already markup when it
  // enters the outer sentence.
  const std::string defender = yamen::formatStr(
      "connector_3",
      {row.beatenName, name.coalition, name.city, suffixOf(model, row.beatenPosition, row.beatenAreaType)});
  return yamen::formatStr(yamen::keyFor(key, row.isOneKey),
                          {servantModel::getName(row.servantID), markup::Rich{defender}, row.beaten});
}

void showNoticeBar(Node layer, Stage* stage, const Model& model) {
  // One builder serves both the strip and the full list, told apart only by the width asked for.
  // The stage is captured as a bare pointer, so it must outlive these callbacks.
  const auto itemView = [stage, model](const yamen::NoticeRow& row, double width, Node panel) {
    const PrefabModule fabs = mainFabs();
    const double stripWidth = fabs.number("stripWidth");
    const bool isStrip = width <= stripWidth;
    // The list's sentence leaves room for the challenge button beside it.
    const Prefab item =
        fabs.create("createNoticeItem", {{"width", isStrip ? stripWidth : fabs.number("listTextWidth")}});
    const std::string sentence = actionSentence(*model, row);
    // The bindings capture values instead of the row reference, so they can still be read after
    // this call has returned.
    item.bind({{"attacker", [line = attackerLine(*model, row)] { return line; }},
               {"info",
                [info = isStrip ? sentence
                                : yamen::formatStr("challengeInfo_8", {markup::Rich{sentence},
                                                                       markup::Rich{yamen::streakTail(
                                                                           row.streak)}})] { return info; }},
               {"time", [time = row.timeText] { return time; }}});
    yamen::NoticeItem shown{item, item.rich("_rtxtInfo"), item["_txtTime"], {}};
    // The strip gets no button, and neither does an attacker from the own coalition.
    if (isStrip || placeOf(*model, row.areaType).unionID == model->clash.myCity.unionID) return shown;
    const yamen::LastChallenge target{row.userID, row.name, row.areaType};
    // The check runs at the press, not when the row is built, since phase, eliminations and a
    // running visit can change while the list is open.
    yamen::addChallengeButton(shown, [stage, model, panel, target] {
      if (mayChallenge(*model, target))
        yamen::challengePlayer(stage->court, panel, target, stage->visitEnds, warNotes);
    });
    return shown;
  };
  // The old strip goes first, because onEmptyList calls this function again on the same layer and
  // strips would otherwise pile up.
  layer.removeChildren();
  layer.add(yamen::challengeInfo(
      stage->court,
      {.itemView = itemView,
       .funKill =
           [](const yamen::KillInfo&) { return std::pair<std::string, std::string>{"ffa000", "6cff00"}; },
       .ends = stage->visitEnds,
       .onEmptyList = layer.whileAlive([layer, stage, model] { showNoticeBar(layer, stage, model); }),
       .showsZeroCondition = true,
       .lastChallengeName =
           [model](const yamen::LastChallenge& last) {
             return concat(last.name, "（", cityTitleOf(*model, last.areaType),
                           suffixOf(*model, model->clash.lastChallengePosition, last.areaType), "）");
           },
       .mayChallenge = [model](const yamen::LastChallenge& last) { return mayChallenge(*model, last); },
       .pickerTextType = warNotes}));
}

}  // namespace unionClash
