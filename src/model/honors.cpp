/*
 * Tells which title, frame or figure the player is wearing and what a title allows, from fixed
 * tables and the expiry times of owned props. A title's class drives its scale, chat bubble and
 * rights, and its place in the table is its display order. Some of the getters also write: an
 * expired title or figure is reset to 0 in the player record when asked for.
 */
#include "model/honors.hpp"

#include "data/serverData.hpp"
#include "model/queries.hpp"
#include "tools/timelib.hpp"
#include "util/tablelib.hpp"

namespace userModel {
namespace {

struct Honor {
  int propID;
  int honorClass;
  std::string_view chatColor = {};
};

// In display order. The class says the rest: from 3 up a title has a declaration, from 4 a chat bubble, and
// from 5 it is shown in cross-area chat.
constexpr Honor honors[] = {
    {633, 6, "fef0cf"},
    {634, 6, "fecff0"},
    {635, 6, "cfd0fe"},
    {2197, 6, "fb9a83"},
    {3390, 6, "fffcb2"},
    {397, 5, "fcff00"},
    {565, 5, "fedfcf"},
    {567, 4, "cde4c7"},
    {566, 4, "dbc7e4"},
    {385, 4, "ffb435"},
    {386, 4, "ff89b5"},
    {387, 4, "cabfff"},
    {2780, 4, "ededef"},
    {799, 4, "def4f6"},
    {192, 4, "fcff00"},
    {194, 4, "fc5d3a"},
    {193, 4, "9bcbfd"},
    {62, 3, "fcff00"},
    {63, 3, "ff4949"},
    {65, 3, "4f74ff"},
    {800, 3, "def4f6"},
    {391, 3, "ffb435"},
    {392, 3, "ff89b5"},
    {393, 3, "cabfff"},
    {66, 3, "7bf073"},
    {270, 3, "f6f6f6"},
    {64, 3, "d2a179"},
    {388, 2},
    {390, 2},
    {389, 2},
    {801, 2},
    {2863, 2},
    {2381, 2},
    {68, 1},
    {195, 1},
    {196, 1},
    {394, 1},
    {395, 1},
    {396, 1},
    {67, 1},
    {197, 1},
};
constexpr int firstDeclaringClass = 3, firstBubbleClass = 4, firstCrossAreaClass = 5;
// Indexed by class, 0 to 6. A title of a higher class needs another entry here, or its lookup
// reads past the end.
constexpr double scaleOfClass[] = {1, 0.85, 0.85, 0.8, 0.8, 0.7, 0.7};

constexpr int fashions[] = {84,   434,  435,  436,  437,  438,  439,  507,  508,  509,
                            510,  511,  512,  571,  821,  841,  888,  976,  1309, 2429,
                            2430, 2431, 2432, 2652, 2978, 2979, 2980, 2981, 2982};
constexpr int headlessClothes[] = {2429, 2978};
constexpr int huaAnProp = 99;

struct FigureRange {
  int first, last;
  Sex sex;
};
// Both ends are included, and the ranges do not overlap, so their order is free.
constexpr FigureRange figures[] = {{1, 14, Sex::male},          {1001, 1014, Sex::female},
                                   {10247, 10249, Sex::male},   {10250, 10252, Sex::female},
                                   {10465, 10476, Sex::female}, {10477, 10487, Sex::male}};

// The end of the table for what is no title.
const Honor* findHonor(int propID) { return std::ranges::find(honors, propID, &Honor::propID); }

// The expiry second itself still counts as valid.
bool isStillValid(const Prop& timed) { return timed.expiryTime() >= timelib::getCurTime(); }

}  // namespace

bool getHonorPast() {
  const Prop* title = prop(data().honorID);
  // The prop must exist, be clothing and be in time; failing one of these clears the worn id
  // below.
  if (data().honorID != 0 && title && title->isCloth() && isStillValid(*title)) return true;
  data().honorID = 0;
  return false;
}

// The check has to run first, as it may clear the id read after it. A valid fashion stays worn but
// gives 0.
int getHonor() { return getHonorPast() ? getFasionID(data().honorID) : 0; }

int getHeadFrame() {
  const int frameID = data().headFrameID;
  const Prop* frame = prop(frameID);
  // A frame not marked isExpired skips the time check. Unlike a title, a lapsed frame keeps its id
  // in the record.
  return frameID > 0 && frame && (!frame->isExpired || isStillValid(*frame)) ? frameID : 0;
}

int getHuaAnFigureID() {
  // A reference, so that clearing it below takes the figure off in the player record too.
  int& figureID = data().huaAnFigureID;
  if (figureID <= 0) return 0;
  const Prop* grant = prop(huaAnProp);
  if (!grant || timelib::getCurTime() >= grant->expiryTime()) figureID = 0;
  return figureID;
}

bool isFashion(int propID) {
  // Fashions come from two places, the fixed list and a server table that can add more.
  return tablelib::contains(fashions, propID) || serverData::table("newMultiCloth").has(propID);
}

bool isHonor(int propID) { return findHonor(propID) != std::end(honors); }

int getFasionID(int propID) { return isFashion(propID) ? 0 : propID; }

int getHonorID(int propID) { return isHonor(propID) ? propID : 0; }

std::vector<int> getAllHonorProps() {
  std::vector<int> ids;
  for (const Honor& honor : honors) ids.push_back(honor.propID);
  return ids;
}

std::vector<int> getHonorIDSort(std::vector<int> honorIDs) {
  // Compares positions in the table: 68, 633, 567 become 633, 567, 68. Ids that are no title share
  // the end position and go last.
  tablelib::bubbleSort(honorIDs, [](int a, int b) { return findHonor(a) < findHonor(b); });
  return honorIDs;
}

bool isHonorSay(int propID) { return getHonorType(propID).honorClass >= firstDeclaringClass; }

bool getAreaChatHonorID(int propID) { return getHonorType(propID).honorClass >= firstCrossAreaClass; }

HonorType getHonorType(std::optional<int> honorID) {
  // Only a missing id means the worn title; an explicit 0 is looked up as it is and finds none.
  // The worn title's expiry is not checked here.
  const Honor* honor = findHonor(honorID.value_or(data().honorID));
  if (honor == std::end(honors)) return {};
  // Title 567 has class 4: scale 0.8, a chat bubble and the colour cde4c7.
  return {honor->honorClass, scaleOfClass[honor->honorClass], honor->honorClass >= firstBubbleClass,
          honor->chatColor};
}

HonorType getAreaChatHonorType(int honorID) {
  // A title below class 5 looks like none at all here, so 567 gives class 0 and scale 1.
  return getAreaChatHonorID(honorID) ? getHonorType(honorID) : HonorType{};
}

bool getNoheadCloth(int propID) { return tablelib::contains(headlessClothes, propID); }

Sex checkSex(int figureID) {
  for (const FigureRange& range : figures) {
    // 10250 falls in the fourth range and is female; 10253 lies in a gap and stays unknown.
    if (range.first <= figureID && figureID <= range.last) return range.sex;
  }
  return Sex::unknown;
}

}  // namespace userModel
