// The system's message texts of the data-file side, in one table, and the
// composition of the messages that name a file.
#pragma once

#include <string>
#include <string_view>

#include "config_scan.h"

namespace datafiles {

enum class MessageId {
  FileNotFound,             // "\rFile not found."
  InvalidFileType,          // "\rInvalid file type."
  InvalidFile,              // "\rInvalid file."
  KindMismatch,             // "\r\rInvalid file type."
  MissingHardwareConfig,    // "\r\rInvalid or missing hardware configuration."
  MissingHeadConfig,        // "\rInvalid or missing head configuration."
  MissingUserConfig,        // "\rInvalid or missing user configuration."
  MisplacedConfig,          // the three-line note on raw recorder dumps
  SerialCtAverageInterval,  // the serial CT note of a Corvella
};

// The exact text of a message (for messages about a file: the part appended to
// the file name).
std::string_view message_text(MessageId id);

// A file name followed by a message text.
std::string file_message(std::string_view file, MessageId id);

// The message on missing or misplaced configuration records: the file name
// without its folder, then a line per missing record and the note when one was
// misplaced. Empty when all three were found where they belong.
std::string configuration_message(std::string_view path, const ConfigFound& found);

}  // namespace datafiles
