// surfscope-cli inspect: a diagnostic dump for damaged files: the decoded
// configuration records and every step of the record walk.
#include <cinttypes>
#include <cstdio>
#include <memory>
#include <string>

#include "cli_messenger.h"
#include "commands.h"
#include "data_file_reader.h"
#include "iso_time.h"

namespace {

struct InspectOptions {
  std::string file;
  bool no_checksum = false;
};

// Values outside the four cases print as "?".
const char* Outcome(datafiles::StepOutcome outcome) {
  switch (outcome) {
    case datafiles::StepOutcome::HandedOn:
      return "held";
    case datafiles::StepOutcome::HandedOnFailed:
      return "FAILED, handed on";
    case datafiles::StepOutcome::DroppedFailed:
      return "FAILED, dropped";
    case datafiles::StepOutcome::SkippedConfiguration:
      return "configuration, skipped";
  }
  return "?";
}

// Prints one line per walk step.
class StepPrinter final : public datafiles::WalkObserver {
 public:
  // A step counts as failed for either failed outcome, whether the record was handed on or
  // dropped. Bytes skipped before the record to regain framing add to the skipped total.
  void on_step(const datafiles::WalkStep& s) override {
    ++steps;
    if (s.outcome == datafiles::StepOutcome::HandedOnFailed ||
        s.outcome == datafiles::StepOutcome::DroppedFailed) {
      ++failed;
    }
    skipped += s.skipped_before;
    // The columns are the offset (12 wide), the record id in hex, the size, and then the outcome,
    // or "not verified" when this step's checksum was not checked.
    std::printf("%12" PRIu64 "  0x%02X  %6u  %-24s", s.offset, s.id, s.size,
                s.checksum_checked ? Outcome(s.outcome) : "not verified");
    if (s.skipped_before > 0) std::printf("  resync after %" PRIu64 " bytes", s.skipped_before);
    std::printf("\n");
  }
  // Bytes left after the last framed record are added to the skipped total as well, so the total
  // covers the whole walk.
  void on_end(std::uint64_t offset, std::uint64_t skipped_before) override {
    skipped += skipped_before;
    std::printf("%12" PRIu64 "  end of data", offset);
    if (skipped_before > 0) std::printf(" after %" PRIu64 " unframed bytes", skipped_before);
    std::printf("\n");
  }
  // These are counts over the whole walk, read by RunInspect for the closing summary.
  std::uint64_t steps = 0, failed = 0, skipped = 0;
};

const char* YesNo(bool v) { return v ? "yes" : "no"; }

// Each configuration block is printed only when the reader found that record. The walk line and
// the times are always printed, with "none" for a missing time.
void PrintConfiguration(const datafiles::DataFileReader& r) {
  const auto& c = r.config();
  const auto& found = r.config_found();
  std::printf("file %s, %" PRIu64 " bytes\n", r.path().c_str(), r.file_size());
  std::printf(
      "kind by extension %s, by serial %s%s\n", std::string(datafiles::kind_name(r.kind())).c_str(),
      std::string(datafiles::kind_name(c.kind())).c_str(), r.kind_mismatch() ? " (MISMATCH)" : "");
  std::printf("configuration found: hardware %s, head %s, user %s%s\n", YesNo(found.hardware),
              YesNo(found.head), YesNo(found.user), found.misplaced ? ", misplaced" : "");
  if (found.hardware) {
    std::printf("hardware: serial \"%s\", firmware \"%s\", recorder %d MByte\n",
                c.serial_number().c_str(), c.firmware_version().c_str(), c.recorder_size_mbyte());
  }
  if (found.head) {
    const auto m = c.transform_matrix();
    // The matrix entries print as three groups of three, m[0] to m[8] in order.
    std::printf("head: serial \"%s\", %u kHz, %u beams, matrix %d %d %d / %d %d %d / %d %d %d\n",
                c.head_serial().c_str(), c.head_frequency_khz(), c.head_beams(), m[0], m[1], m[2],
                m[3], m[4], m[5], m[6], m[7], m[8]);
  }
  if (found.user) {
    std::printf("user: %u beams, %u cells, coordinate system %u, mode 0x%04X, wave mode 0x%04X\n",
                c.beams(), c.cells(), c.coordinate_system(), c.mode(), c.wave_mode());
    std::printf("      wave samples %u, diagnostics samples %u, velocimeter samples per burst %u\n",
                c.wave_samples(), c.diagnostics_samples(), c.samples_per_burst());
    std::printf("      deployment \"%s\" started %s\n", c.deployment_name().c_str(),
                surfscope::cli::IsoTime(c.deployment_time()).c_str());
  }
  std::printf("walk: %d beams, %d cells, from offset %" PRIu64 "\n", r.beams(), r.cells(),
              r.data_start());
  const std::string first = surfscope::cli::IsoTime(r.first_time());
  const std::string last = surfscope::cli::IsoTime(r.last_time());
  std::printf("first measurement %s, last %s\n", first.empty() ? "none" : first.c_str(),
              last.empty() ? "none" : last.c_str());
}

int RunInspect(const InspectOptions& o) {
  surfscope::cli::StderrMessenger messenger;
  datafiles::DataFileReader reader;
  // --no-checksum turns verification off for both the open and the walk.
  const bool verify = !o.no_checksum;
  if (!reader.open(o.file, {.verify_checksums = verify, .show_messages = true}, &messenger)) {
    return 1;
  }
  PrintConfiguration(reader);
  std::printf("\n      offset    id    size  checksum\n");
  StepPrinter printer;
  reader.begin_walk({.verify_checksums = verify, .observer = &printer});
  datafiles::WalkRecord record;
  // The loop has no body because the StepPrinter observer does all the printing while next_record
  // advances the walk.
  while (reader.next_record(record)) {
  }
  // The printer's failed count and the reader's own checksum error count are shown side by side
  // for comparison.
  std::printf("\n%" PRIu64 " records, %" PRIu64 " failed their checksum, %" PRIu64
              " bytes skipped; checksum errors counted %" PRId64 "\n",
              printer.steps, printer.failed, printer.skipped, reader.checksum_errors());
  // Only a file that fails to open gives exit status 1. Checksum failures found by the walk still
  // give 0.
  return 0;
}

}  // namespace

void add_inspect_command(CLI::App& app) {
  // As with info, the shared options outlive registration, and a nonzero result becomes the exit
  // status through CLI::RuntimeError.
  auto o = std::make_shared<InspectOptions>();
  CLI::App* cmd = app.add_subcommand(
      "inspect", "dump the configuration records and every step of the record walk of a file");
  cmd->add_option("file", o->file, "data file")->required();
  cmd->add_flag("--no-checksum", o->no_checksum, "walk without verifying record checksums");
  cmd->callback([o]() {
    if (const int code = RunInspect(*o); code != 0) throw CLI::RuntimeError(code);
  });
}
