// surfscope-cli: batches of data files without a display, plus the simulator.
// Exit status: what the subcommand reports (0 success, 1 a file failed), 2 on
// a usage error.
#include <CLI/CLI.hpp>

#include "commands.h"

int main(int argc, char** argv) {
  CLI::App app{"Surfscope command line: wave results from instrument data files"};
  app.require_subcommand(1);
  add_simulate_command(app);
  add_process_command(app);
  add_info_command(app);
  add_inspect_command(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::RuntimeError& e) {
    return e.get_exit_code();
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    return code == 0 ? 0 : 2;  // help and version are no errors
  }
  return 0;
}
