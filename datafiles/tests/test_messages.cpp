/*
 * Checks message_text against the exact text of each listed message id. A carriage return is the
 * line break, and some messages open with two of them. It also checks that file_message puts the
 * file path directly before the message text.
 */
#include <gtest/gtest.h>

#include "messages.h"

namespace {

using datafiles::MessageId;

// The system's own texts, character for character.
TEST(Messages, TableHoldsTheExactTexts) {
  struct Row {
    MessageId id;
    const char* text;
  } rows[] = {
      {MessageId::FileNotFound, "\rFile not found."},
      {MessageId::InvalidFileType, "\rInvalid file type."},
      {MessageId::InvalidFile, "\rInvalid file."},
      {MessageId::KindMismatch, "\r\rInvalid file type."},
      {MessageId::MissingHardwareConfig, "\r\rInvalid or missing hardware configuration."},
      {MessageId::MissingHeadConfig, "\rInvalid or missing head configuration."},
      {MessageId::MissingUserConfig, "\rInvalid or missing user configuration."},
      {MessageId::MisplacedConfig,
       "\r\rNote that if the file is a raw recorder dump\rthe configuration (if) found may not "
       "belong to\rthe converted data."},
      {MessageId::SerialCtAverageInterval,
       "Please note that the average interval will be\rchanged to allow for serial CT "
       "measurements."},
  };
  for (const auto& r : rows) EXPECT_EQ(datafiles::message_text(r.id), r.text);
  // Nothing is inserted between path and text; the text's own leading carriage return separates
  // them.
  EXPECT_EQ(datafiles::file_message("C:/x.trv", MessageId::FileNotFound),
            "C:/x.trv\rFile not found.");
}

}  // namespace
