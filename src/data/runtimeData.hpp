#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "util/value.hpp"

// The record of the current run: device, build, route data, chosen area, products.
namespace runtimeData {

struct Product {
  int64_t id = 0;
  std::string productName;
  std::string productId;
  int64_t gold = 0;
  int64_t showPrice = 0;  // prices are in hundredths
  int64_t price = 0;
};

struct LongConnect {
  std::string longHost;
  int longPort = 0;
  bool isOpen = false;
};

struct Record {
  // The build. The data module `runtimeData` sets these, and the settings under "build" may override it.
  std::string sVersion;
  int64_t ver = 0;
  int64_t buildVersionCode = 0;
  std::string channel;
  bool testNet = false;
  bool testLordBox = false;
  bool canPrint = false;
  bool isOurSDK = false;
  bool BbsState = false;

  std::string deviceID;
  std::string idfa;
  std::string deviceType;
  std::string deviceOS;
  std::string deviceVer;
  bool soundOpen_bgm = true;
  bool soundOpen_effect = true;

  // The line list: `url`, the areas' entries, and `other`, switches and endpoints.
  Value routeData;
  Value areaUrlData;
  int64_t lineType = 0;
  int64_t areaType = 0;  // 0 until an area is chosen
  int64_t fromArea = 0;
  std::string areaName;
  std::string areaRankUrl;
  std::string userProAds;
  std::string underageLimitAds;
  Value updateConfig;

  // The account.
  int isNameCheck = 0;
  int resetState = 0;
  int firstRz = 1;
  int isTestAccount = 0;
  int isOperation = 0;
  bool isInGame = false;
  int64_t startGameTime = 0;
  int64_t endGameTime = 0;
  Value isOpenPinFen;  // rating prompts that may show, by tag
  bool hadShowNotice = false;
  bool hadCheckHotUpdate = false;

  std::map<int64_t, Product> productList;
  std::string priceUnit;

  int callNetError = 0;
  // The three newest of each, newest first.
  std::vector<std::string> netRequestData;
  std::vector<std::string> netResponseData;
  bool canLongConnect = true;
  bool existProto = true;
  LongConnect longConnect;
};

Record& data();
// Builds the record afresh and chooses the codecs. Run again once the stores are loaded, it also takes the
// sound switches and the last area from them.
void init();

// `fromArea` 0 stands for `areaType`.
void setAreaType(int64_t areaType, int64_t fromArea = 0);
// The route entry of an area, by default the chosen one's; absent when there is none.
Value getAreaConfig(int64_t area = data().fromArea);
void longConfig();
void setSoundOpen(bool bgm, bool effect);
void setRequestData(std::string text);
void setResponseData(std::string text);
// "light=", "shade=" or "zsdat=": none, one or both of cipher and compression are on.
std::string getHeadStr();
bool isIOS();
// Null for an index that the product list lacks.
const Product* product(int64_t index);

// `other` of the route data.
const Value& other();
bool getIsGray();
Value getOtherState();
bool getIsOpenServantInfo();
std::optional<int64_t> getAreaTypeBaseCount();
bool getChannelOpen();
bool getChannelAllianceOpen();
bool isRechargeClosed();
std::string getNoticeUrl();
std::string getChatUrl();
bool getIsOpenContantUS();
std::vector<std::string> getContantUS();
const std::string& getAreaRankUrl();

}  // namespace runtimeData
