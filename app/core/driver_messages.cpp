/*
 * Builds the driver's messages by appending either a fixed text or a platform error text to a file
 * name.
 */
#include "driver_messages.h"

namespace surfscope {

// Each text begins with "\r", which separates it from the file name in front of it. A value
// outside the listed cases yields an empty text.
std::string_view DriverMessageText(DriverMessage message) {
  switch (message) {
    case DriverMessage::kUnableToOpen:
      return "\rUnable to open file.";
    case DriverMessage::kNoWaveData:
      return "\rdoes not contain wave burst data.";
    case DriverMessage::kTooFewSamples:
      return "\rdoes not contain sufficient number of samples (512)\n or data collected in "
             "continuous mode.";
    case DriverMessage::kFileNotFound:
      return "\rFile not found.";
    case DriverMessage::kInvalidFile:
      return "\rInvalid file.";
  }
  return "";
}

std::string FileMessage(std::string_view file, DriverMessage message) {
  return std::string(file) + std::string(DriverMessageText(message));
}

std::string FileErrorMessage(std::string_view file, std::string_view platform_text) {
  // Only the first 255 characters of the platform text are kept, and a shorter text is kept whole.
  return std::string(file) + "\r" + std::string(platform_text.substr(0, 255));
}

}  // namespace surfscope
