/*
 * Answers questions about the line list: which entry serves an area, and what the shared switches
 * and endpoints say. setAreaType has to run before getChatUrl, which reads the entry it stores in
 * areaUrlData. longConfig and isRechargeClosed read the sdk's route data directly, the other
 * getters the record's.
 */
#include "data/runtimeData.hpp"
#include "sdks/sdk.hpp"
#include "util/stringUtil.hpp"
#include "util/tablelib.hpp"

namespace runtimeData {
namespace {

bool servesArea(const Value& entry, int64_t area) {
  return entry["fromArea"] == area || entry["areaType"] == area;
}

// The list names the channels shut out, so a channel missing from it is open.
bool isOpenToChannel(const Value& exceptions) {
  return !tablelib::contains(exceptions.texts(), sdk::getChannel());
}

// The last colon, for the host may be an IPv6 literal.
void readAddress(std::string address, LongConnect& link) {
  if (const size_t scheme = address.find("://"); scheme != address.npos) address.erase(0, scheme + 3);
  const size_t colon = address.rfind(':');
  link.longHost = address.substr(0, colon);
  link.longPort = colon == address.npos ? 0 : Value(address.substr(colon + 1)).asInt();
}

}  // namespace

void setAreaType(int64_t areaType, int64_t fromArea) {
  Record& record = data();
  record.areaType = areaType;
  record.fromArea = fromArea != 0 ? fromArea : areaType;
  for (const Value& entry : record.routeData["url"]) {
    // The loop runs on after a match, so the last matching entry stays. With no match the earlier
    // areaUrlData is kept.
    if (servesArea(entry, record.fromArea)) record.areaUrlData = entry;
  }
}

Value getAreaConfig(int64_t area) {
  for (const Value& entry : data().routeData["url"]) {
    if (servesArea(entry, area)) return entry;
  }
  return {};
}

void longConfig() {
  const Value& source = sdk::routeData()["other"];
  // Each setting changes only when its key is present; otherwise the link keeps what it had.
  LongConnect& link = data().longConnect;
  if (source.has("proxyUrl")) readAddress(source["proxyUrl"].text(), link);
  if (source.has("openProxy")) link.isOpen = source["openProxy"].flag();
}

const Value& other() { return data().routeData["other"]; }
bool getIsGray() { return other()["makeGray"] == 1; }
Value getOtherState() { return other()["state"]; }
bool getIsOpenServantInfo() { return other()["servantInfo"] == 1; }
std::optional<int64_t> getAreaTypeBaseCount() { return other()["basecount"].optionalInteger(); }
bool getChannelOpen() { return isOpenToChannel(other()["exceptChannel"]); }
bool getChannelAllianceOpen() { return isOpenToChannel(other()["exceptAllianceChannel"]); }
bool isRechargeClosed() { return sdk::routeData()["other"]["isCloseRecharge"] == 1; }
std::string getNoticeUrl() { return other()["noticeUrl_m"].text(); }

std::string getChatUrl() {
  const Value& area = data().areaUrlData;
  // An area's dnsChat is a key into the shared dnsChatConfig. If that table is missing, the shared
  // chatUrl is used, even when the area has a chatUrl of its own.
  if (area.has("dnsChat") && other().has("dnsChatConfig"))
    return other()["dnsChatConfig"][area["dnsChat"]].text();
  if (!area.has("dnsChat") && area.has("chatUrl")) return area["chatUrl"].text();
  return other()["chatUrl"].text();
}

bool getIsOpenContantUS() { return other()["cont_o"].flag(); }

std::vector<std::string> getContantUS() {
  if (!other().has("cont")) return {};
  return stringUtil::split(other()["cont"].text(), "#");
}

}  // namespace runtimeData
