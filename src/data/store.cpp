/*
 * Moves one JSON file between disk and memory. `load` fills `content`, callers change it in place
 * and `save` writes it back, while `read` and `write` leave `content` alone.
 */
#include "data/store.hpp"

#include "data/runtimeData.hpp"
#include "platform/storage/resources.hpp"
#include "sdks/nativeBridge.hpp"
#include "util/filelib.hpp"
#include "util/logging.hpp"
#include "util/tablelib.hpp"

namespace storageData {

// Asked at each read and write; under the head string `light=` even a `channel` store is plain
// JSON.
bool Store::isEnciphered() const {
  return cipher_ == Cipher::channel && runtimeData::getHeadStr() != "light=";
}
bool Store::exists() const { return filelib::isFileExist(storage::documentsPath(file_)); }

Value Store::read() const {
  const std::string text = filelib::read(storage::documentsPath(file_)).value_or("");
  return Value::fromJson(isEnciphered() ? nativeBridge::unaes(text) : text);
}

void Store::write(const Value& value) const {
  const std::optional<std::string> text = isEnciphered() ? nativeBridge::aes(value.toJson()) : value.toJson();
  // When enciphering yields nothing, the file is left as it was. Callers learn of no failure.
  if (!text || !filelib::write(storage::documentsPath(file_), *text))
    logging::error("Failed to save ", file_);
}

void Store::load(const Value& defaults) {
  content = read();
  tablelib::fillDefaults(content, defaults);
  // Set after an unreadable file too; the content is then just the defaults.
  isLoaded_ = true;
}

void Store::loadOrCreate(const Value& defaults) {
  if (!exists()) filelib::write(storage::documentsPath(file_), "");
  load(defaults);
}

void Store::save() const {
  if (isLoaded_) write(content);
}

}  // namespace storageData
