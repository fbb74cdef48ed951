/*
 * Writes a zip through libzip, entry by entry, and skips an entry that libzip does not accept.
 */
#include "pack/zipFile.hpp"

#include <zip.h>

void writeZip(const std::string& path, const ZipEntries& entries) {
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  if (!zip) return;
  for (const auto& [name, content] : entries) {
    // The zero leaves the content with the caller: libzip reads it only in zip_close, so `entries`
    // must stay unchanged until then.
    zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
    // The archive owns a source only once it has taken the entry.
    const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, 0) : -1;
    if (source && index < 0) zip_source_free(source);
    if (index >= 0 && (name.ends_with(".png") || name.ends_with(".jpg")))
      zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
  }
  zip_close(zip);
}
