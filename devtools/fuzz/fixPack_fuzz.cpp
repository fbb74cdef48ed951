// A fix pack as the line list's address serves it, signed here so that its zip is read to the end: its
// entries, their names and sizes, and its file list. After an odd first byte the input is the entries
// themselves, names and contents apart by zero bytes, so that changes to them pass the zip's checksums.
#include "boot_model/updateTree.hpp"
#include "platform/codec/crypto.hpp"
#include "platform/storage/archive.hpp"
#include "support.hpp"
#include "util/filelib.hpp"
#include "util/stringUtil.hpp"

namespace {

const std::string& privateKey() {
  static const std::string key(32, '\x5a');
  return key;
}

Value trustingSettings() { return {{"packKey", crypto::toBase64(crypto::publicKeyOf(privateKey()))}}; }

void install(std::string_view zip) {
  const std::string pack = std::string(zip) + crypto::sign(zip, privateKey());
  if (!filelib::write(storage::temporaryPath("pack7.zip"), pack)) fuzz::fail("cannot write the pack");
  if (!main_proxy::keepFixPack("pack7.zip")) fuzz::fail("a signed pack is not genuine");
  bool isDone = false;
  main_proxy::loadFixPack([&] { isDone = true; });
  if (!fuzz::runFramesUntil([&] { return isDone; })) fuzz::fail("the pack never finished installing");
}

void readWhole(std::string_view zip) {
  const std::string path = storage::temporaryPath("plain.zip");
  if (!filelib::write(path, zip)) fuzz::fail("cannot write the zip");
  for (const std::string& name : archive::list(path).value_or(std::vector<std::string>()))
    archive::readEntry(path, name);
}

// The bytes up to the next zero byte, or to the end; `at` moves past them.
std::string_view piece(std::string_view bytes, size_t& at) {
  const size_t end = std::min(bytes.find('\0', at), bytes.size());
  const std::string_view found = bytes.substr(at, end - at);
  at = std::min(end + 1, bytes.size());
  return found;
}

std::string zipOf(std::string_view entries) {
  ZipEntries zipped;
  for (size_t at = 0; at < entries.size();) {
    const std::string name(piece(entries, at));
    zipped.emplace_back(name, piece(entries, at));
  }
  return fuzz::zipBytes(zipped);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const fuzz::Client client(trustingSettings());
  const std::string zip =
      data[0] % 2 ? zipOf(fuzz::bytes(data + 1, size - 1)) : std::string(fuzz::bytes(data, size));
  if (zip.empty()) return 0;
  readWhole(zip);
  install(zip);
  if (const auto strays = fuzz::strays(); !strays.empty())
    fuzz::fail("the pack wrote outside its directories: " + stringUtil::join(strays, ", "));
  return 0;
}
