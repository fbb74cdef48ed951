/*
 * Translates between protocol names and their numeric ids, both ways, over one constant table.
 * Each lookup scans the table from the front and takes the first match, so neither depends on the
 * order of the rows. Neither reports an unknown key as an error: the caller has to test for the
 * fallback value.
 */
#include <algorithm>

#include "proto/netPackage.hpp"

namespace netpkg {
namespace {

struct Entry {
  int id;
  std::string_view name;
};

// Ids and names are each unique here, and must stay so: with a duplicate, the scan would reach
// only the first row. The ids have gaps, for instance at 6527 and 6531.
constexpr Entry protoMap[] = {
    {71, "KeepProxyAlive"},
    {72, "RegisterPlayerClient"},
    {1500, "S_ViewPlayerInfo"},
    {3444, "IDeadRising_ExitGroupWall"},
    {3445, "IDeadRising_IntoFight"},
    {3446, "IDeadRising_JoinGroupWall"},
    {3447, "IDeadRising_ExitFight"},
    {6501, "IChat_SendCross"},
    {6502, "IChat_GetCross"},
    {6503, "IChat_GetFirstCross"},
    {6504, "IChat_SendActivity"},
    {6505, "IChat_GetActivity"},
    {6506, "IChat_GetFirstActivity"},
    {6507, "IChat_SendTeam"},
    {6508, "IChat_GetTeam"},
    {6509, "IChat_GetFirstTeam"},
    {6510, "IChat_SendUnion"},
    {6511, "IChat_GetUnion"},
    {6512, "IChat_GetFirstUnion"},
    {6513, "IChat_SendLotus"},
    {6514, "IChat_GetLotus"},
    {6515, "IChat_GetFirstLotus"},
    {6516, "IChat_SendAlliance"},
    {6517, "IChat_GetAlliance"},
    {6518, "IChat_GetAllianceCount"},
    {6519, "IChat_SendArea"},
    {6520, "IChat_GetArea"},
    {6521, "IChat_GetFirstArea"},
    {6522, "IChat_AddBlack"},
    {6523, "IChat_RemoveBlack"},
    {6524, "IChat_GetBlackList"},
    {6525, "IChat_SaveReport"},
    {6526, "IChat_PlayerInfo"},
    {6528, "IChat_SendPlatform"},
    {6529, "IChat_GetPlatform"},
    {6530, "IChat_GetFirstPlatform"},
    {6532, "IChat_JoinChannel"},
    {6533, "IChat_ExitChannel"},
    {10001, "ResultResponse"},
    {11500, "S_ViewPlayerInfoResponse"},
    {16501, "IChat_Response"},
    {16518, "IChat_GetAllianceCountResponse"},
    {16522, "IChat_AddBlackResponse"},
    {16524, "IChat_GetBlackListResponse"},
    {18300, "G2C_PlayerStatusResponse"},
    {18301, "G2C_ChatMessageResponse"},
    {18302, "G2C_DeadRising_NpcDataResponse"},
    {18303, "G2C_DeadRising_NpcFightResponse"},
};

}  // namespace

// Returns 0 for an unknown name, which no row uses as an id; "IChat_GetTeam" gives 6508.
int idOf(std::string_view protoName) {
  const auto found = std::ranges::find(protoMap, protoName, &Entry::name);
  return found == std::end(protoMap) ? 0 : found->id;
}

// Returns an owned string, empty for an id without a row, such as 6527.
std::string nameOf(int protoId) {
  const auto found = std::ranges::find(protoMap, protoId, &Entry::id);
  return found == std::end(protoMap) ? "" : std::string(found->name);
}

}  // namespace netpkg
