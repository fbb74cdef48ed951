/*
 * Holds the spoken lines of both shows and looks them up by rank type. `talkLines` gives the lines
 * of one occasion, from which the caller picks one, and `dialogScript` gives a place's
 * conversation, which is read in order. Both return spans over constant tables, so nothing is
 * copied and the results stay valid for the whole run. An unknown occasion or place gives an empty
 * span, which callers must test before indexing.
 */
#include "scene/active/show/rules/lines.hpp"

#include <array>

#include "scene/active/show/rules/kinds.hpp"

namespace show {
namespace {

// Short names that keep the script tables narrow; each line carries its speaker because the turns
// don't strictly alternate.
constexpr auto E = Speaker::entrant, H = Speaker::host;

// Shared by both shows, as the words name neither sons nor daughters.
constexpr std::array<std::string_view, 1> thanks{"多谢大人声援，此恩铭记于心！"};
constexpr std::array<std::string_view, 1> openingDaughters{"吉时已到，赐封大典开始！众秀女上前听封！"};
constexpr std::array<std::string_view, 1> openingSons{"吉时已到，赐封大典开始！众位公子上前听旨！"};
constexpr std::array<std::string_view, 6> outcomeDaughters{
    "恭喜令爱母仪天下，入主太和殿，受万民敬仰！", "恭喜令爱端庄贤淑，册为皇后，入主坤宁宫！",
    "恭喜令爱温婉可人，册为皇贵妃，入主钟粹宫！", "恭喜令爱才貌双全，册为贵妃，入主永和宫！",
    "恭喜令爱秀外慧中，册为妃，入主咸福宫！",     "令爱此番虽未中选，入宫为宫女，来日方长。"};
// The same order as the daughters' outcomes, with the sixth line again for an entrant not chosen.
constexpr std::array<std::string_view, 6> outcomeSons{
    "恭喜令郎才德兼备，尚公主为固伦国婿！", "恭喜令郎一表人才，封为固伦额驸！",
    "恭喜令郎文武双全，封为额驸！",         "恭喜令郎器宇轩昂，封为郡马！",
    "恭喜令郎温文尔雅，封为县马！",         "令郎此番未能中选，封为仪宾，来日可期。"};

// The shortest script, with four lines: the entrant greets once and the host speaks the rest.
constexpr std::array<ScriptLine, 4> daughtersPlace1{{{"臣女叩见皇上，皇上万岁万岁万万岁！", E},
                                                     {"众卿之女皆是端庄大方，朕心甚慰。", H},
                                                     {"太和殿之位，当属德才兼备之人。", H},
                                                     {"望尔等谨守本分，他日母仪天下。", H}}};
constexpr std::array<ScriptLine, 5> daughtersPlace2{{{"臣女拜见公主，公主金安。", E},
                                                     {"皇后之位尊贵无比，诸位可要用心。", H},
                                                     {"臣女定当谨言慎行，不负厚望。", E},
                                                     {"本宫瞧着诸位姐妹都是好人才。", H},
                                                     {"且看谁能得众人声援，拔得头筹。", H}}};
// Differs from place 2 only in the title named in the second line, so a change to the shared
// wording belongs in both.
constexpr std::array<ScriptLine, 5> daughtersPlace3{{{"臣女拜见公主，公主金安。", E},
                                                     {"皇贵妃之位尊贵无比，诸位可要用心。", H},
                                                     {"臣女定当谨言慎行，不负厚望。", E},
                                                     {"本宫瞧着诸位姐妹都是好人才。", H},
                                                     {"且看谁能得众人声援，拔得头筹。", H}}};
// The entrant speaks the first two lines in a row. The talk also explains the odds, that a higher
// attribute and a higher support score both raise the chance, which is how `chanceOf` reckons
// them.
constexpr std::array<ScriptLine, 9> daughtersPlace4{{{"嬷嬷安好，臣女初来乍到，还请指点。", E},
                                                     {"贵妃之位，须得品貌俱佳方能胜任。", E},
                                                     {"姑娘们莫慌，老身自会一一教导。", H},
                                                     {"子嗣属性越高，中选的机会便越大。", H},
                                                     {"那声援分数又有何用处？", E},
                                                     {"声援分数越高，提升概率也越高。", H},
                                                     {"原来如此，多谢嬷嬷提点。", E},
                                                     {"多求亲友声援，方能多几分把握。", H},
                                                     {"臣女记下了。", E}}};
// Place 4's script with another second line; the other eight are the same.
constexpr std::array<ScriptLine, 9> daughtersPlace5{{{"嬷嬷安好，臣女初来乍到，还请指点。", E},
                                                     {"妃位虽不及贵妃，却也是天大的福分。", E},
                                                     {"姑娘们莫慌，老身自会一一教导。", H},
                                                     {"子嗣属性越高，中选的机会便越大。", H},
                                                     {"那声援分数又有何用处？", E},
                                                     {"声援分数越高，提升概率也越高。", H},
                                                     {"原来如此，多谢嬷嬷提点。", E},
                                                     {"多求亲友声援，方能多几分把握。", H},
                                                     {"臣女记下了。", E}}};

// The sons' five scripts share one pattern of turns: entrant, host, entrant, then two lines of the
// host.
constexpr std::array<ScriptLine, 5> sonsPlace1{{{"臣叩见皇上，吾皇万岁！", E},
                                                {"诸位公子皆是人中龙凤，朕甚欣慰。", H},
                                                {"能尚公主，乃臣等毕生之幸。", E},
                                                {"固伦国婿须文武兼备，朕要细细挑选。", H},
                                                {"望尔等勉之，莫负朕望。", H}}};
constexpr std::array<ScriptLine, 5> sonsPlace2{{{"臣拜见太后，太后千岁。", E},
                                                {"哀家的孙女，可要许个好人家。", H},
                                                {"臣必待公主如珍如宝。", E},
                                                {"固伦额驸之位，哀家心里自有一杆秤。", H},
                                                {"诸位且去，静候佳音。", H}}};
constexpr std::array<ScriptLine, 5> sonsPlace3{{{"臣拜见皇后娘娘。", E},
                                                {"本宫瞧着诸位公子，个个仪表堂堂。", H},
                                                {"能为额驸，臣等不胜荣幸。", E},
                                                {"婚姻大事，还需德行为先。", H},
                                                {"众人声援多者，本宫自当留意。", H}}};
constexpr std::array<ScriptLine, 5> sonsPlace4{{{"臣拜见福晋。", E},
                                                {"王府郡主的婚事，王爷托我多加操心。", H},
                                                {"臣愿为郡马，尽心照料郡主。", E},
                                                {"好，好，瞧着是个踏实的。", H},
                                                {"才学与人望，缺一不可。", H}}};
constexpr std::array<ScriptLine, 5> sonsPlace5{{{"臣拜见侧福晋。", E},
                                                {"县主年方及笄，正要择一良配。", H},
                                                {"臣仰慕县主已久。", E},
                                                {"嘴上说说可不算数，要看真本事。", H},
                                                {"诸位各展所长吧。", H}}};

// Spans let scripts of four, five and nine lines share one table. The position is the place ID
// less 1, and raising `placeCount` without adding a script here would leave an empty one at the
// end.
constexpr std::array<std::span<const ScriptLine>, placeCount> daughtersScripts{
    daughtersPlace1, daughtersPlace2, daughtersPlace3, daughtersPlace4, daughtersPlace5};
constexpr std::array<std::span<const ScriptLine>, placeCount> sonsScripts{sonsPlace1, sonsPlace2, sonsPlace3,
                                                                          sonsPlace4, sonsPlace5};

}  // namespace

std::span<const std::string_view> talkLines(int rankType, TalkKind kind) {
  const bool isSons = rankType == sons.code();
  switch (kind) {
    case TalkKind::thanks: return thanks;
    // Naming the span type on one side makes both arrays convert to it, so the tables may differ
    // in length.
    case TalkKind::opening: return isSons ? std::span<const std::string_view>(openingSons) : openingDaughters;
    case TalkKind::outcome: return isSons ? std::span<const std::string_view>(outcomeSons) : outcomeDaughters;
  }
  // Reached when a caller casts a number that names no occasion, as `getTalkText` may with its raw
  // int; it then returns an empty text.
  return {};
}

// Place 6 has an outcome line but no script, so it gives an empty span just as 0 does. Rank type
// 424 with place 2 gives `sonsPlace2`, and a rank type other than the sons' reads the daughters'
// table, as in `kindOf`.
std::span<const ScriptLine> dialogScript(int rankType, int placeID) {
  if (placeID < 1 || placeID > placeCount) return {};
  return (rankType == sons.code() ? sonsScripts : daughtersScripts)[placeID - 1];
}

}  // namespace show
