// surfscope-cli: batches of data files without a display, plus the simulator.
#include <CLI/CLI.hpp>

#include "commands.h"

int main(int argc, char** argv) {
  CLI::App app{"Surfscope command line: wave results from instrument data files"};
  app.require_subcommand(1);
  add_simulate_command(app);
  CLI11_PARSE(app, argc, argv);
  return 0;
}
