/*
 * Hands the command line to RunApp and returns its result as the process's exit code.
 */
#include "app/app.h"

int main(int argc, char** argv) {
  return pellmire::RunApp(argc, argv);
}
