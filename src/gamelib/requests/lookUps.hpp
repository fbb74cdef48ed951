#pragma once

#include <optional>

#include "gamelib/net/gNet.hpp"

// Look-ups that many screens share. Rows are handed on as they came, for each screen's own struct.
namespace gReq {

struct ServantQuery {
  int64_t userID = 0;
  int servantID = 0;
  std::string username;
  std::optional<int64_t> qv;  // the area; the own by default
  std::optional<int64_t> totalAttr;
};
// The answer's row, with the query's fields and `wifeBook` added by name.
void reqservantDetail(const ServantQuery& query, gNet::Handler onInfo);

struct PlayerQuery {
  int64_t userID = 0;
  std::optional<int64_t> areaType, lineType;  // the own by default
};
void reqUserInfo(const PlayerQuery& query, gNet::Handler onInfo);
void reqKuaFuLordInfo(int64_t allianceID, int64_t areaType, gNet::Handler onInfo);
void reqOtherHome(int64_t goalUserID, gNet::Handler onInfo);
// `rankType` is 1 for a servant's skin, 2 for a wife's.
void reqSkinRank(int rankType, int skinID, gNet::Handler onRows);

// Both are fetched once a login; the answer is absent when nothing had to be asked.
void reqChild(gNet::Handler done);
void reqMember(bool isCall, gNet::Handler done);

// Brings the stored badge ranks up to date.
void reqBadgeRank(Callback done = {});
// `digests` holds rows of [rank type, digest].
void reqBadgeData(const Value& digests, Callback done);

}  // namespace gReq
