/*
 * Keeps every message text in one table keyed by id and builds messages that name a file by
 * appending those texts to the name. message_text scans the table linearly and returns an empty
 * view for an id the table lacks.
 */
#include "messages.h"

#include <array>
#include <utility>

#include "instrument_kind.h"

namespace datafiles {

namespace {

constexpr std::array<std::pair<MessageId, std::string_view>, 9> kTexts = {{
    {MessageId::FileNotFound, "\rFile not found."},
    {MessageId::InvalidFileType, "\rInvalid file type."},
    {MessageId::InvalidFile, "\rInvalid file."},
    {MessageId::KindMismatch, "\r\rInvalid file type."},
    {MessageId::MissingHardwareConfig, "\r\rInvalid or missing hardware configuration."},
    {MessageId::MissingHeadConfig, "\rInvalid or missing head configuration."},
    {MessageId::MissingUserConfig, "\rInvalid or missing user configuration."},
    {MessageId::MisplacedConfig,
     "\r\rNote that if the file is a raw recorder dump"
     "\rthe configuration (if) found may not belong to"
     "\rthe converted data."},
    {MessageId::SerialCtAverageInterval,
     "Please note that the average interval will be\rchanged to allow for serial CT "
     "measurements."},
}};

}  // namespace

std::string_view message_text(MessageId id) {
  for (const auto& [key, text] : kTexts) {
    if (key == id) return text;
  }
  return {};
}

std::string file_message(std::string_view file, MessageId id) {
  // The name is used whole, folder included, unlike in configuration_message.
  std::string text(file);
  text += message_text(id);
  return text;
}

std::string configuration_message(std::string_view path, const ConfigFound& found) {
  // Example: when only the hardware record is missing, the result is the bare file name followed
  // by the hardware line. A misplaced record adds the dump note after any missing-record lines.
  if (found.all() && !found.misplaced) return {};
  std::string text(file_name_part(path));
  if (!found.hardware) text += message_text(MessageId::MissingHardwareConfig);
  if (!found.head) text += message_text(MessageId::MissingHeadConfig);
  if (!found.user) text += message_text(MessageId::MissingUserConfig);
  if (found.misplaced) text += message_text(MessageId::MisplacedConfig);
  return text;
}

}  // namespace datafiles
