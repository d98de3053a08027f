// surfscope-cli process: the batch driver over data files, for scripts and
// servers. The parameters start from the processing-parameter defaults.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "batch_driver.h"
#include "cli_messenger.h"
#include "commands.h"
#include "output_names.h"
#include "proc_par_defaults.h"
#include "progress_bar.h"

namespace {

using surfscope::OutputMask;

// CLI11 parsing fills these values. The numeric fields are used only when their option pointer
// shows the option was given, and each option pointer converts to true only then, so the zero
// initial values never reach the parameters.
struct ProcessOptions {
  std::vector<std::string> files;
  std::string outputs = "wap";  // comma list
  std::string method;
  std::string spectrum;
  float start_freq = 0, end_freq = 0, freq_step = 0;
  int smoothing = 0;
  float mounting_height = 0, compass_offset = 0, pressure_offset = 0;
  bool direction_to = false;
  bool no_checksum = false;
  bool force = false;
  bool json = false;
  // Which of the optional values were given.
  CLI::Option* start_option = nullptr;
  CLI::Option* end_option = nullptr;
  CLI::Option* step_option = nullptr;
  CLI::Option* smoothing_option = nullptr;
  CLI::Option* height_option = nullptr;
  CLI::Option* compass_option = nullptr;
  CLI::Option* pressure_option = nullptr;
};

// These are the names --outputs accepts, and they can be combined as a comma list. "all" maps to
// kOutputAll.
const std::map<std::string, OutputMask> kOutputs{
    {"wap", surfscope::kOutputWap}, {"was", surfscope::kOutputWas}, {"wdr", surfscope::kOutputWdr},
    {"wds", surfscope::kOutputWds}, {"wcf", surfscope::kOutputWcf}, {"wst", surfscope::kOutputWst},
    {"all", surfscope::kOutputAll}};

const std::map<std::string, int> kMethods{{"puv", SW_METHOD_PUV},
                                          {"suv", SW_METHOD_SUV},
                                          {"mlm", SW_METHOD_MLM},
                                          {"mlmst", SW_METHOD_MLMST}};

const std::map<std::string, int> kSources{{"pressure", SW_SOURCE_PRESSURE},
                                          {"velocity", SW_SOURCE_VELOCITY},
                                          {"optimized", SW_SOURCE_OPTIMIZED},
                                          {"ast", SW_SOURCE_AST}};

// The defaults, then the method (with the beams and spectrum the parameters
// dialog sets for it), then every value given.
ProcPar Parameters(const ProcessOptions& o) {
  // Order matters here: ChooseMethod runs before the explicit values, so a given --spectrum or
  // frequency still overrides what the method set.
  ProcPar p = surfscope::DefaultProcPar();
  // kMethods.at and kSources.at only ever see names that the IsMember checks have already
  // accepted.
  if (!o.method.empty()) surfscope::ChooseMethod(p, kMethods.at(o.method));
  if (!o.spectrum.empty()) p.SpectrumSource = kSources.at(o.spectrum);
  // One start frequency sets both StartFreq and StartFreqAst, and one smoothing width sets both
  // the cross and the auto smoothing bins.
  if (*o.start_option) p.StartFreq = p.StartFreqAst = o.start_freq;
  if (*o.end_option) p.EndFreq = o.end_freq;
  if (*o.step_option) p.FreqStep = o.freq_step;
  if (*o.smoothing_option) p.CrossSmoothBins = p.AutoSmoothBins = o.smoothing;
  if (*o.height_option) p.MountingHeight = o.mounting_height;
  if (*o.compass_option) p.DirectionalOffset = o.compass_offset;
  if (*o.pressure_option) p.PressureOffset = o.pressure_offset;
  // This is always set, so the default's DirectionFrom is replaced: 1 unless --direction-to gives
  // 0.
  p.DirectionFrom = o.direction_to ? 0 : 1;
  return p;
}

// The mask of a comma list of output names; 0 when a name is unknown.
OutputMask Outputs(const std::string& list) {
  // Walks the segments between commas, including an empty one at the end. "wap,wds" gives wap
  // (start 0, comma 3), then wds (start 4, end 7); start then becomes 8, which ends the loop. ""
  // or "wap," ends in an empty name and gives 0.
  OutputMask mask = 0;
  size_t start = 0;
  while (start <= list.size()) {
    const size_t comma = std::min(list.find(',', start), list.size());
    const auto found = kOutputs.find(list.substr(start, comma - start));
    if (found == kOutputs.end()) return 0;
    mask |= found->second;
    start = comma + 1;
  }
  return mask;
}

// The header file exists: overwritten with --force, or after a yes when
// someone at a terminal can answer.
bool MayOverwrite(const std::string& header, const ProcessOptions& o,
                  surfscope::cli::StderrMessenger& messenger) {
  // Without --force, only an existing header file needs an answer.
  if (o.force || !std::filesystem::exists(header)) return true;
  // The "\r" splits the question into two lines when the messenger shows it.
  const std::string question = header + " already exists.\rDo you want to continue processing?";
  // Without a terminal on standard input, the question is shown but never read, so the file is
  // skipped instead of waiting for input.
  if (surfscope::cli::StdinIsTerminal()) return messenger.ask(question);
  messenger.show(question);
  std::fprintf(stderr,
               "surfscope-cli: not overwritten without a terminal to answer; use --force\n");
  return false;
}

nlohmann::json ProcessFile(const std::string& file, const ProcPar& par, OutputMask mask,
                           const ProcessOptions& o, surfscope::cli::StderrMessenger& messenger,
                           datafiles::DataFileReader& reader) {
  // The entry starts as not processed with zero counts, so a file that fails to open or is not
  // overwritten is still reported.
  nlohmann::json entry{
      {"file", file},         {"processed", false},        {"wave_bursts", 0},
      {"checksum_errors", 0}, {"bursts_with_warnings", 0}, {"outputs", nlohmann::json::array()}};
  const bool verify = !o.no_checksum;
  if (!reader.open(file, {.verify_checksums = verify, .show_messages = true}, &messenger)) {
    return entry;
  }
  // The header path is the data file's output base name plus ".whr", and only that file is checked
  // before processing.
  const std::string header = surfscope::OutputBaseName(file) + ".whr";
  if (!MayOverwrite(header, o, messenger)) {
    reader.close();
    return entry;
  }
  // The bar is labelled with the file name without its directory, and it draws only when standard
  // error is a terminal.
  surfscope::cli::ProgressBar bar(std::filesystem::path(file).filename().string(),
                                  surfscope::cli::StderrIsTerminal());
  surfscope::ProcessRequest request;
  request.verify_checksums = verify;
  // The walk calls this static function with progress_context, which is the bar.
  request.progress = &surfscope::cli::ProgressBar::Callback;
  request.progress_context = &bar;
  request.outputs = mask;
  const surfscope::FileOutcome out = surfscope::ProcessDataFile(reader, par, request, messenger);
  // The bar line is cleared before any summary or message follows on the terminal.
  bar.Finish();
  reader.close();
  // Processing counts as a success only when the result is 1. The counts and the written paths are
  // reported either way, with the header first.
  entry["processed"] = out.result == 1;
  entry["wave_bursts"] = out.wave_bursts;
  entry["checksum_errors"] = out.checksum_errors;
  entry["bursts_with_warnings"] = out.bursts_with_warnings;
  if (!out.header_path.empty()) entry["outputs"].push_back(out.header_path);
  for (const std::string& path : out.result_paths) entry["outputs"].push_back(path);
  return entry;
}

void PrintSummary(const nlohmann::json& entry) {
  std::printf("%s: %s\n", entry["file"].get<std::string>().c_str(),
              entry["processed"].get<bool>() ? "processed" : "failed");
  std::printf("  wave bursts:          %lld\n", entry["wave_bursts"].get<long long>());
  std::printf("  checksum errors:      %lld\n", entry["checksum_errors"].get<long long>());
  std::printf("  bursts with warnings: %lld\n", entry["bursts_with_warnings"].get<long long>());
  std::printf("  files written:        %zu\n", entry["outputs"].size());
  for (const auto& path : entry["outputs"]) {
    std::printf("    %s\n", path.get<std::string>().c_str());
  }
}

// A given --outputs list has already passed its check that Outputs returns nonzero.
int RunProcess(const ProcessOptions& o) {
  const ProcPar par = Parameters(o);
  const OutputMask mask = Outputs(o.outputs);
  surfscope::cli::StderrMessenger messenger;
  datafiles::DataFileReader reader;
  nlohmann::json files = nlohmann::json::array();
  bool all_processed = true;
  // One reader and one messenger serve every file in turn. A single failure makes the exit status
  // 1, but later files are still processed.
  for (const std::string& file : o.files) {
    nlohmann::json entry = ProcessFile(file, par, mask, o, messenger, reader);
    all_processed = all_processed && entry["processed"].get<bool>();
    if (!o.json) PrintSummary(entry);
    files.push_back(std::move(entry));
  }
  if (o.json) std::printf("%s\n", nlohmann::json{{"files", files}}.dump(2).c_str());
  return all_processed ? 0 : 1;
}

}  // namespace

void add_process_command(CLI::App& app) {
  auto o = std::make_shared<ProcessOptions>();
  CLI::App* cmd = app.add_subcommand(
      "process", "write the header and result files of data files (exit 1 when any failed)");
  cmd->add_option("files", o->files, "data files (.crv, .crp, .stl, .trv, .lmx, .frn)")->required();
  cmd->add_option("--outputs", o->outputs,
                  "comma list of wap, was, wdr, wds, wcf, wst, or all (default wap)")
      ->check([](const std::string& list) {
        return Outputs(list) != 0 ? std::string()
                                  : "not a comma list of wap, was, wdr, wds, wcf, wst, all";
      });
  cmd->add_option("--method", o->method, "puv, suv, mlm or mlmst (default suv)")
      ->check(CLI::IsMember({"puv", "suv", "mlm", "mlmst"}));
  cmd->add_option("--spectrum", o->spectrum,
                  "pressure, velocity, optimized or ast (default optimized)")
      ->check(CLI::IsMember({"pressure", "velocity", "optimized", "ast"}));
  // Each returned option pointer is kept so that Parameters can tell a given value from the
  // field's initial zero. CLI::Range bounds are inclusive.
  o->start_option = cmd->add_option("--start-freq", o->start_freq, "first frequency, Hz (0.02)")
                        ->check(CLI::Range(0.01f, 1.99f));
  o->end_option = cmd->add_option("--end-freq", o->end_freq, "last frequency, Hz (0.99)")
                      ->check(CLI::Range(0.02f, 2.0f));
  o->step_option = cmd->add_option("--freq-step", o->freq_step, "frequency step, Hz (0.01)")
                       ->check(CLI::Range(0.005f, 0.1f));
  o->smoothing_option =
      cmd->add_option("--smoothing", o->smoothing, "smoothing width: 16, 32, 64 or 128 FFT bins")
          ->check(CLI::IsMember({16, 32, 64, 128}));
  o->height_option = cmd->add_option("--mounting-height", o->mounting_height,
                                     "pressure sensor above the bottom, m (0.5)");
  o->compass_option =
      cmd->add_option("--compass-offset", o->compass_offset, "added to the heading, degrees (0)");
  o->pressure_option =
      cmd->add_option("--pressure-offset", o->pressure_offset, "added to the pressure, m (0)");
  cmd->add_flag("--direction-to", o->direction_to,
                "directions the waves travel to (default: where they come from)");
  cmd->add_flag("--no-checksum", o->no_checksum, "do not verify record checksums");
  cmd->add_flag("--force", o->force, "overwrite an existing header file without asking");
  cmd->add_flag("--json", o->json, "a JSON summary on standard output");
  // A nonzero result becomes CLI::RuntimeError, which main returns as the exit status.
  cmd->callback([o]() {
    if (const int code = RunProcess(*o); code != 0) throw CLI::RuntimeError(code);
  });
}
