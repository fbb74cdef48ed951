/*
 * Builds the closing edict of the academy: a summary message and the date on which the activity
 * ends. The message is put together from the model's end values, student count and prestige, then
 * set into the edict's layout with the player's nickname.
 */
#include "scene/active/yingtianAc/ending.hpp"

#include "model/userModel.hpp"
#include "tools/markup.hpp"
#include "tools/timelib.hpp"

namespace yingtianAc {
namespace {

// Placeholders are filled by position, so the order of the arguments in imperialMessage() must
// match: {3} to {8} are the six ranks from highest to lowest, {9} the bonus.
constexpr const char* ranked =
    "\u3000\u3000<text color = 'DF320A'>{1}</text>大人在本次应天书院活动中，共培养<text color = "
    "'6CFF00'>{2}</text>名"
    "学生，其中，状元<text color = '6CFF00'>{3}</text>名，榜眼<text color = '6CFF00'>{4}</text>名，探花<text "
    "color = "
    "'6CFF00'>{5}</text>名，进士<text color = '6CFF00'>{6}</text>名，举人<text color = "
    "'6CFF00'>{7}</text>名，秀才"
    "<text color = '6CFF00'>{8}</text>名，学生身份提升名誉<text color = '6CFF00'>{9}</text>，总名誉达到<text "
    "color = "
    "'6CFF00'>{10}</text>，被评为<text color = 'DF320A'>{11}</text>的书院。";
constexpr const char* plain =
    "\u3000\u3000<text color = 'DF320A'>{1}</text>大人在本次应天书院活动中，共培养<text color = "
    "'6CFF00'>{2}</text>名"
    "学生，总名誉达到<text color = '6CFF00'>{3}</text>，被评为<text color = 'DF320A'>{4}</text>的书院。";

}  // namespace

std::string imperialMessage(const YingtianAcViewModel& model, const std::string& nickName) {
  const EndValue end = model.computeEndValue();
  const int students = model.studentCount();
  const std::string evaluation = model.getEvaluaName(model.curPrestige);
  // Without any end value to list, the shorter text leaves out the ranks and the bonus, so
  // prestige moves from {10} to {3}.
  if (!end.isAny) return markup::format(plain, nickName, students, model.curPrestige, evaluation);
  return markup::format(ranked, nickName, students, end.countOf(7), end.countOf(6), end.countOf(5),
                        end.countOf(4), end.countOf(3), end.countOf(2), end.bonus, model.curPrestige,
                        evaluation);
}

Prefab createImperialSummary(const YingtianAcViewModel& model) {
  const Prefab edict = gFabsMgr("active.yingtianAcView.yingtianEndFabs").create("createImperiallistView");
  edict["_rtxtMsg"].setText(imperialMessage(model, userModel::data().nickName));
  edict["_txtTime"].setText(timelib::formatDate(model.activeTimeConfig.aEnd));
  return edict;
}

}  // namespace yingtianAc
