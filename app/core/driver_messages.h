// The batch driver's messages: a file name followed by one of these texts.
#pragma once

#include <string>
#include <string_view>

namespace surfscope {

enum class DriverMessage {
  kUnableToOpen,   // a header or result file cannot be created
  kNoWaveData,     // the data file records no wave bursts
  kTooFewSamples,  // fewer than 512 samples per burst, or continuous sampling
  kFileNotFound,
  kInvalidFile,
};

std::string_view DriverMessageText(DriverMessage message);

// file followed by the message's text.
std::string FileMessage(std::string_view file, DriverMessage message);

// file, "\r" and a text of the platform (at most 255 characters of it).
std::string FileErrorMessage(std::string_view file, std::string_view platform_text);

}  // namespace surfscope
