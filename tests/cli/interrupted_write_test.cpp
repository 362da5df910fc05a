// quorvane-run killed while it writes a file that holds old data: whatever
// the moment and the signal, the file is the old one or the complete new
// one, and nothing else is left in the folder.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "dialog_test_support.h"
#include "program.h"

namespace {

// The output folder is made under the current folder, so the program's writes stay inside the
// test's working area.
class InterruptedWrite : public DialogTest {
protected:
    std::string directory() const { return QDir::currentPath().toStdString(); }
};

// The parent gets the child's pid back without waiting for it. The child execs the program with
// its path as argv[0]. _exit(127) runs only if execv fails, so the forked copy never returns into
// the test or runs its exit handlers.
pid_t start(const std::vector<std::string>& arguments) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv = {const_cast<char*>(QUORVANE_RUN)};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(QUORVANE_RUN, argv.data());
        _exit(127);
    }
    return pid;
}

// The wall time of one full run, from fork to reap, also checks that the run exits with status 0.
// It sets the range of the kill moments.
double seconds_to_finish(const std::vector<std::string>& arguments) {
    const auto begin = std::chrono::steady_clock::now();
    int status = 0;
    waitpid(start(arguments), &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Sorted file names, so the listing can be compared with a fixed vector.
std::vector<std::string> folder_entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(InterruptedWrite, LeavesTheOldFileOrTheNewOneAndNothingElse) {
    const std::string folder = directory() + "/out";
    std::filesystem::create_directory(folder);
    const std::string target = folder + "/data";
    const std::vector<std::vector<std::string>> commands = {
        {"tmax=10000", "-o", target},
        {"sweep", "r0=1:4:0.01", "tmax=400", "-j", "2", "-o", target},
    };
    // A fixed seed makes the kill moments repeat from one test run to the next.
    std::mt19937 random(20261212);
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command.front());
        // An uninterrupted run writes the complete output that every interrupted round is compared
        // against.
        const double whole = seconds_to_finish(command);
        const std::string complete = file_content(target);
        ASSERT_FALSE(complete.empty());
        // Moments run up to 1.2 times the full run, so some signals arrive after the process has
        // finished; the status check accepts that case.
        std::uniform_real_distribution<double> moment(0, whole * 1.2);
        for (int signal : {SIGINT, SIGTERM, SIGKILL}) {
            for (int round = 0; round < 25; ++round) {
                // Each round starts from the old content, so a partial write or truncation would
                // show.
                std::ofstream(target, std::ios::trunc) << "old data\n";
                const double at = moment(random);
                SCOPED_TRACE("signal " + std::to_string(signal) + " after " + std::to_string(at) + " s");
                const pid_t pid = start(command);
                std::this_thread::sleep_for(std::chrono::duration<double>(at));
                kill(pid, signal);
                int status = 0;
                waitpid(pid, &status, 0);
                // Ended by the signal as a process that does not catch it, or
                // finished before it came.
                EXPECT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == signal) ||
                            (WIFEXITED(status) && WEXITSTATUS(status) == 0))
                    << status;
                const std::string now = file_content(target);
                EXPECT_TRUE(now == "old data\n" || now == complete) << now.size() << " bytes";
                // Only "data" may remain: no temporary or other stray file survives any
                // interruption.
                EXPECT_EQ(folder_entries(folder), std::vector<std::string>{"data"});
            }
        }
    }
}

}  // namespace
