// The main of every test program. The game keeps state for a whole run (the hub, the player, the campaign), as it
// does for a player, so two tests in one process could see each other's. CTest runs each test in a process of its
// own; this main does the same when a program is run by hand, so that it gives the same verdict either way.
//
// Run alone, with a filter or none, the program lists the tests that it would run and runs each as a child: the same
// program with the same options, filtered to that one test. A child, a listing, or a run of a single test stays in
// this process.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr const char* child_variable = "VORN_TEST_CHILD";
constexpr std::string_view child_prefix = "VORN_TEST_CHILD=";
constexpr const char* child_entry = "VORN_TEST_CHILD=1";
constexpr const char* jobs_variable = "VORN_TEST_JOBS";

struct Outcome {
    bool passed = false;
    std::string output;
    std::string how;  // why a failed child failed, when it did not say so itself
    long milliseconds = 0;
};

std::string self_path() {
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) return {};
    path.resize(static_cast<std::size_t>(length));
    return path;
}

bool starts_with(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// The options of this run, less those that choose the tests or list them.
std::vector<std::string> passed_on(int argc, char** argv) {
    std::vector<std::string> options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (starts_with(option, "--gtest_filter=") || starts_with(option, "--gtest_list_tests")) continue;
        options.emplace_back(option);
    }
    return options;
}

// Starts this program with the given options; its standard output and error go to a memory file. Returns the pid,
// or -1.
pid_t start_child(const std::string& program, const std::vector<std::string>& options, int output) {
    std::vector<char*> child_argv;
    child_argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& option : options) child_argv.push_back(const_cast<char*>(option.c_str()));
    child_argv.push_back(nullptr);

    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (!starts_with(*entry, child_prefix)) environment.emplace_back(*entry);
    environment.emplace_back(child_entry);
    std::vector<char*> child_environ;
    for (std::string& entry : environment) child_environ.push_back(entry.data());
    child_environ.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, child_argv.data(), child_environ.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

std::string read_all(int fd) {
    std::string text;
    lseek(fd, 0, SEEK_SET);
    char buffer[65536];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

std::string describe(int status) {
    if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    return "ended oddly";
}

// The full names of the tests that the options select, in the order they would run.
bool list_selected(const std::string& program, int argc, char** argv, std::vector<std::string>& names) {
    std::vector<std::string> options;
    for (int i = 1; i < argc; ++i) options.emplace_back(argv[i]);
    options.emplace_back("--gtest_list_tests");
    const int output = memfd_create("test-list", 0);
    if (output < 0) return false;
    const pid_t pid = start_child(program, options, output);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        close(output);
        return false;
    }
    const std::string listing = read_all(output);
    close(output);

    std::string suite;
    std::size_t start = 0;
    while (start < listing.size()) {
        std::size_t end = listing.find('\n', start);
        if (end == std::string::npos) end = listing.size();
        std::string line = listing.substr(start, end - start);
        start = end + 1;
        if (const std::size_t comment = line.find("  #"); comment != std::string::npos) line.resize(comment);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        if (line.empty()) continue;
        if (line[0] != ' ') {
            suite = line;  // "Suite." as printed
        } else {
            names.push_back(suite + line.substr(line.find_first_not_of(' ')));
        }
    }
    return true;
}

// A filter without patterns or a second name, as CTest gives, selects one test at most.
bool names_one_test(const std::string& filter) { return filter.find_first_of("*?:-") == std::string::npos; }

int jobs_wanted() {
    if (const char* value = std::getenv(jobs_variable)) {
        const int jobs = std::atoi(value);
        if (jobs > 0) return jobs;
    }
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

int run_each_alone(const std::string& program, const std::vector<std::string>& names,
                   const std::vector<std::string>& options) {
    struct Running {
        std::size_t index;
        int output;
        std::chrono::steady_clock::time_point started;
    };
    std::map<pid_t, Running> running;
    std::vector<Outcome> outcomes(names.size());
    const auto started = std::chrono::steady_clock::now();
    const int jobs = jobs_wanted();
    std::size_t next = 0;
    std::size_t finished = 0;

    std::printf("[==========] Running %zu tests, each in a process of its own.\n", names.size());
    std::fflush(stdout);
    while (finished < names.size()) {
        while (next < names.size() && static_cast<int>(running.size()) < jobs) {
            std::vector<std::string> child_options = options;
            child_options.push_back("--gtest_filter=" + names[next]);
            const int output = memfd_create("test-output", 0);
            const pid_t pid = output < 0 ? -1 : start_child(program, child_options, output);
            if (pid < 0) {
                if (output >= 0) close(output);
                outcomes[next].how = "could not be started";
                std::printf("[  FAILED  ] %s (could not be started)\n", names[next].c_str());
                ++finished;
            } else {
                running.emplace(pid, Running{next, output, std::chrono::steady_clock::now()});
            }
            ++next;
        }
        if (running.empty()) continue;
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        const auto found = running.find(pid);
        if (found == running.end()) continue;
        const Running child = found->second;
        running.erase(found);
        Outcome& outcome = outcomes[child.index];
        outcome.output = read_all(child.output);
        close(child.output);
        outcome.milliseconds = static_cast<long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - child.started)
                .count());
        outcome.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!outcome.passed) {
            outcome.how = describe(status);
            std::fputs(outcome.output.c_str(), stdout);
        }
        std::printf("[ %s ] %s (%ld ms)\n", outcome.passed ? "      OK" : " FAILED ", names[child.index].c_str(),
                    outcome.milliseconds);
        std::fflush(stdout);
        ++finished;
    }

    std::size_t failed = 0;
    for (const Outcome& outcome : outcomes) failed += outcome.passed ? 0 : 1;
    const long total = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count());
    std::printf("[==========] %zu tests ran. (%ld ms total)\n", names.size(), total);
    std::printf("[  PASSED  ] %zu tests.\n", names.size() - failed);
    if (failed > 0) {
        std::printf("[  FAILED  ] %zu tests, listed below:\n", failed);
        for (std::size_t i = 0; i < names.size(); ++i)
            if (!outcomes[i].passed) std::printf("[  FAILED  ] %s (%s)\n", names[i].c_str(), outcomes[i].how.c_str());
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace

// Under the address sanitizer, its leak check at exit reads the thread-local blocks of every thread. Those that the
// software graphics driver loads at run time are sometimes misread, and the check then dies instead of reporting: it
// need not follow them.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

int main(int argc, char** argv) {
    // Keep the arguments as given: InitGoogleTest takes its own out of argv.
    std::vector<std::string> given_copy(argv, argv + argc);

    testing::InitGoogleTest(&argc, argv);
    if (std::getenv(child_variable) != nullptr || GTEST_FLAG_GET(list_tests) || names_one_test(GTEST_FLAG_GET(filter)))
        return RUN_ALL_TESTS();

    std::vector<char*> original;
    for (std::string& argument : given_copy) original.push_back(argument.data());
    const int original_count = static_cast<int>(original.size());
    original.push_back(nullptr);

    const std::string program = self_path();
    std::vector<std::string> names;
    if (program.empty() || !list_selected(program, original_count, original.data(), names)) {
        std::fputs("Cannot list the tests to run each alone; running them in this process.\n", stderr);
        return RUN_ALL_TESTS();
    }
    if (names.size() <= 1) return RUN_ALL_TESTS();
    return run_each_alone(program, names, passed_on(original_count, original.data()));
}
