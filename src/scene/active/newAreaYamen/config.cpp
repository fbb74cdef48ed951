#include "scene/active/newAreaYamen/config.hpp"

namespace newAreaYamen {
namespace {

using S = Switches;

constexpr Contest contests[] = {
    {crossServer, &S::isOpenOneAreaYamen3, "newAreaYaMenZhengBaChase", "newAreaYaMenZhengBaProtect"},
    {twoServer, &S::isOpenOneAreaYamen1, "newAreaYaMenChase", "newAreaYaMenProtect"},
    {alliance, &S::isOpenOneAreaYamen5, "allYamen", "allProtect", true},
    {221, &S::isOpenOneAreaYamen3, "summitChase", "summitProtect"},
    {222, &S::isOpenOneAreaYamen3, "summitChase", "summitProtect"},
    {summitYamen, &S::isOpenOneAreaYamen4, "summitChase", "summitProtect"},
    {224, &S::isOpenOneAreaYamen3, "summitChase", "summitProtect"},
};

}  // namespace

const Contest& contestOf(int activeType) {
  for (const Contest& contest : contests) {
    if (contest.activeType == activeType) return contest;
  }
  return contests[0];
}

bool isSummit(int activeType) { return activeType >= 221 && activeType <= 224; }

}  // namespace newAreaYamen
