/*
 * Spawns the game, waits for it and turns its wait status and printed text into a ChildResult. The
 * output goes to a file in a temporary folder, not a pipe, so the child can print any amount with
 * nobody reading, and the file is read once the child has ended.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace testsupport {

ChildResult RunGame(const std::vector<std::string>& args) {
  TempDir outDir;
  const std::string outFile = (outDir / "output.txt").string();

  std::vector<std::string> all{HL_GAME_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // Pointers are taken only when the list is complete, since a growing vector would move the
  // strings away from under them.
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Actions run in the order added: stdout must point at the file before stderr is made a copy of
  // it.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // The game's own leaks are the unit tests' business; a child run's leak report would only list
  // what the system's GL driver and D-Bus keep at exit, and turn a clean run into a failed one.
  std::vector<std::string> envText;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("ASAN_OPTIONS=", 0) != 0) envText.emplace_back(*e);
  const char* asan = std::getenv("ASAN_OPTIONS");
  // Put last because a later option overrides an earlier one: "a=1" becomes "a=1:detect_leaks=0".
  envText.push_back(std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "detect_leaks=0");
  std::vector<char*> envp;
  for (auto& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);

  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("cannot start " + all[0]);

  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  ChildResult result;
  if (WIFEXITED(status)) {
    result.exited = true;
    result.exitCode = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    // exitCode keeps its -1 here, so a killed child cannot look like a clean exit.
    result.signal = WTERMSIG(status);
  }
  std::ifstream in(outFile);
  std::stringstream text;
  text << in.rdbuf();
  result.output = text.str();
  return result;
}

}  // namespace testsupport
