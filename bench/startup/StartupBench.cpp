// Runs the game's start-up and the floor program several times each, every run a fresh process, and
// times each from the fork to the "ready" line the child prints after its first presented frame.
// Needs a display (run it under cmake/run-xvfb.sh where there is none). Prints one summary line:
//   startup ours_ms=<x> floor_ms=<y> ratio=<x/y>     (medians)
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
double TimeRun(const char* program) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        setenv("ALSOFT_DRIVERS", "null", 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    char buffer[256];
    ssize_t n;
    double ms = -1;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) {
        out.append(buffer, static_cast<std::size_t>(n));
        if (out.find("ready") != std::string::npos) {
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            break;
        }
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return ms;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    std::vector<double> ours, floor;
    TimeRun(STARTUP_FLOOR);  // warm the file cache for both
    TimeRun(STARTUP_GAME);
    for (int i = 0; i < runs; ++i) {
        const double f = TimeRun(STARTUP_FLOOR);
        const double g = TimeRun(STARTUP_GAME);
        if (f < 0 || g < 0) {
            std::fprintf(stderr, "startup_bench: a run did not report its first frame\n");
            return 1;
        }
        floor.push_back(f);
        ours.push_back(g);
        std::printf("run %d: ours %.1f ms, floor %.1f ms\n", i + 1, g, f);
    }
    const double o = Median(ours), f = Median(floor);
    std::printf("startup ours_ms=%.1f floor_ms=%.1f ratio=%.2f\n", o, f, o / f);
    return 0;
}
