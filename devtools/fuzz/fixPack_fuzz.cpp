// A fix pack as the line list's address serves it, signed here so that its zip is read to the end:
// its entries, their names and sizes, and its file list.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const fuzz::Client client(trustingSettings());
  const std::string_view zip = fuzz::bytes(data, size);
  readWhole(zip);
  install(zip);
  if (const auto strays = fuzz::strays(); !strays.empty())
    fuzz::fail("the pack wrote outside its directories: " + stringUtil::join(strays, ", "));
  return 0;
}
