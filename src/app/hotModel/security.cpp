/*
 * Writes text as base64 and reads it back, trimming the file's text before decoding; an unreadable
 * file gives no value.
 */
#include "app/hotModel/security.hpp"

#include "platform/codec/crypto.hpp"
#include "util/filelib.hpp"
#include "util/stringUtil.hpp"

void security::saveEncryptedData(std::string_view text, const std::string& path) {
  filelib::write(path, crypto::toBase64(text));
}

std::optional<std::string> security::loadEncryptedData(const std::string& path) {
  const auto text = filelib::read(path);
  return text ? crypto::fromBase64(stringUtil::trim(*text)) : std::nullopt;
}
