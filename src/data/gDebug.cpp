#include "data/gDebug.hpp"

#include <cstdio>

#include "data/currentPlayer.hpp"
#include "data/runtimeData.hpp"
#include "platform/system/stackTrace.hpp"
#include "sdks/nativeBridge.hpp"
#include "sdks/sdk.hpp"
#include "util/filelib.hpp"
#include "util/stringUtil.hpp"

namespace gDebug {
namespace {

std::string logPath() { return storage::documentsPath("output.txt"); }

std::string shortPath(std::string_view file) {
  constexpr std::string_view root = "src/";
  const size_t at = file.rfind(root);
  return std::string(at == file.npos ? file : file.substr(at + root.size()));
}

// The value of every `session` field, however deeply its JSON is quoted.
std::string withoutSession(std::string text) {
  constexpr std::string_view name = "session";
  for (size_t at = text.find(name); at != text.npos; at = text.find(name, at + 1)) {
    const size_t sign = text.find_first_not_of("\\\" ", at + name.size());
    if (sign == text.npos || (text[sign] != ':' && text[sign] != '=')) continue;
    const size_t token = text.find_first_not_of("\\\" ", sign + 1);
    if (token != text.npos) text.erase(token, text.find_first_of("\\\",}&\n", token) - token);
  }
  return text;
}

void print(const char* file, int line, const std::string& text) {
  if (!runtimeData::data().canPrint) return;
  const std::string printed =
      concat(".\\", shortPath(file), ":", line, " >>>  \t", withoutSession(text), "\t\n");
  std::fputs(stringUtil::replaceAll(printed, "{", "[").c_str(), stdout);
  filelib::append(logPath(), printed);
}

// Past the log, which is busy when an uncaught error is reported.
void print(const logging::Lead& message) { print(message.file, message.line, message.text); }

std::string orZero(const std::string& text) { return text.empty() ? "0" : text; }

// A cipher would carry the session past the blanking, so answers are reported in the clear.
std::vector<std::string> decodedResponses() {
  std::vector<std::string> responses = runtimeData::data().netResponseData;
  for (std::string& response : responses) {
    const size_t mark = response.find("##");
    if (mark == response.npos) continue;
    const std::string plain = nativeBridge::ungzip(nativeBridge::unaes(response.substr(mark + 2)));
    if (!plain.empty()) response.replace(mark + 2, response.npos, plain);
  }
  return responses;
}

std::string reportOf(const std::string& type, const Value& data) {
  const auto& run = runtimeData::data();
  const auto traffic = [](const auto& ring) {
    return sdk::isLogSendData() == 1 ? Value::listOf(ring).toJson() : "";
  };
  return withoutSession(stringUtil::join(
      {"设备名称: " + run.deviceType, "系统名称: " + run.deviceOS, "系统版本: " + run.deviceVer,
       concat("区服: ", run.areaType), orZero(run.sVersion), "channelID：" + orZero(sdk::getChannel()),
       "subAppID：" + orZero(sdk::getSubAppID()), "gameID：" + orZero(sdk::getGameID()),
       concat("userID: ", currentPlayer::summary().userID), "错误类型： " + type,
       "错误信息： " + data.toJson(), "请求数据：" + traffic(run.netRequestData),
       "响应数据：" + traffic(decodedResponses())},
      "\n"));
}

void onLogEntry(const logging::Entry& entry) {
  print(entry.file, entry.line, entry.text);
  if (entry.level != logging::Level::fault) return;
  print("出现报错");
  errorUploading("game_other_err", entry.text + "\n" + tracebackDetail());
}

}  // namespace

void init() {
  filelib::write(logPath(), "");
  logging::listen(onLogEntry);
}

std::string jsonEncode(const Value& value) { return runtimeData::data().canPrint ? value.toJson() : ""; }

void errorUploading(const logging::Lead& type, const Value& data) {
  print(concat("isLogCenter:", sdk::isLogCenter()));
  if (sdk::isLogCenter() != 1) return;
  const std::string report = reportOf(type.text, data);
  print(report);
  print("上传错误日志");
  nativeBridge::cpSaveCrashInfo(shortPath(type.file), type.line, "client", type.text, report);
}

std::string tracebackDetail() {
  std::string text = "stack traceback:";
  int level = 0;
  for (const std::string& frame : native::stackTrace()) text += concat("\n------- ", ++level, "\n", frame);
  return text;
}

void cleanError() { filelib::write(storage::documentsPath("error.txt"), ""); }

}  // namespace gDebug
