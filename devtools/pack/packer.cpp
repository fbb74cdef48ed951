/*
 * Builds update archives in memory: fixPack lays out the entries and their file list, zip turns
 * entries into bytes by way of a scratch file, and sign appends the signature to those bytes. The
 * keys come from readKey, which throws rather than return one that yields no public key.
 */
#include "pack/packer.hpp"

#include "boot_model/loadTools.hpp"
#include "drive/checkout.hpp"
#include "drive/headless.hpp"
#include "platform/codec/crypto.hpp"
#include "util/filelib.hpp"
#include "util/stringUtil.hpp"

namespace packer {

ZipEntries fixPack(const std::string& name, const ZipEntries& files,
                   const std::vector<std::string>& deleted) {
  ZipEntries entries;
  std::string list;
  for (const std::string& path : deleted) list += concat(name, "/", path, ",D,0\n");
  for (const auto& [path, content] : files) {
    // Commas part the fields of a list row and newlines the rows, as in "pack7/img/a.png,M,12", so
    // a path with either would be read as something else.
    if (path.find_first_of(",\n") != path.npos) throw std::runtime_error("The file list cannot name " + path);
    entries.emplace_back(concat(name, "/", path),
                         path.ends_with(".lu") ? loadTools::jiami(content) : content);
    list += concat(name, "/", path, ",M,", content.size(), "\n");
  }
  entries.emplace_back(name + "/file_list.txt", list);
  return entries;
}

std::string zip(const ZipEntries& entries) {
  const drive::Scratch scratch;
  const std::string path = scratch.path() + "/pack.zip";
  writeZip(path, entries);
  const auto bytes = filelib::read(path);
  // writeZip reports no failure, so a file that cannot be read is the only sign of one. libzip
  // leaves no file for an archive without entries, so an empty list throws as well.
  if (!bytes) throw std::runtime_error("Cannot write " + path);
  return *bytes;
}

std::string sign(const ZipEntries& entries, const std::string& privateKey) {
  // Zipped once, so that the signature covers exactly the bytes it follows.
  const std::string bytes = zip(entries);
  return bytes + crypto::sign(bytes, privateKey);
}

std::string readKey(const std::string& path) {
  const auto key = crypto::fromBase64(stringUtil::trim(filelib::read(path).value_or("")));
  if (!key || crypto::publicKeyOf(*key).empty()) throw std::runtime_error("No private key in " + path);
  return *key;
}

std::string standInKey() { return readKey(checkout::sourcePath("devtools/pack/stand-in.key")); }

}  // namespace packer
