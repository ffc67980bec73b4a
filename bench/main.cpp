/*
 * Plays the scenarios named on the command line, or every registered one when none is named. Names
 * are checked before anything runs; each scenario then gets a forked child, where Play turns
 * recorded errors into an exit status for the parent to collect.
 */
#include "scenario.h"

#include <sys/wait.h>
#include <unistd.h>

namespace vex {
namespace {

bool Play(const std::string& name)
{
    const Scenario& scenario = *Scenario::All().at(name);
    Bench bench(name, scenario.drawing);
    Guarded(nullptr, [&] { scenario.play(bench); });
    const std::vector<std::string> errors = bench.TakeErrors();
    for (const std::string& error : errors)
        fmt::print(stderr, "{}: {}\n", name, error);
    // A scenario with errors prints no summary, so its figures can't be mistaken for good ones.
    if (errors.empty())
        fmt::print("{}\n", bench.Summary());
    return errors.empty();
}

/// A process for each scenario, so that neither memory nor caches carry over into the next one's figures.
bool PlayInChildProcess(const std::string& name)
{
    const pid_t child = fork();
    // The child must exit here, or it would return into main's loop and play the remaining
    // scenarios too.
    if (child == 0)
        std::exit(Play(name) ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    // A crash also counts as failure, since death by a signal leaves a nonzero status.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

} // namespace
} // namespace vex

int main(int argc, char** argv)
{
    std::vector<std::string> known;
    for (const auto& [name, scenario] : vex::Scenario::All())
        known.push_back(name);
    std::vector<std::string> names(argv + 1, argv + argc);
    if (!std::ranges::all_of(names, [](const std::string& name) { return vex::Scenario::All().contains(name); })) {
        fmt::print(stderr, "usage: vexmoor-bench [SCENARIO...]\nScenarios: {}\n", fmt::join(known, " "));
        return 2;
    }
    if (names.empty())
        names = known;

    bool allPassed = true;
    // Unlike &&, this still plays the later scenarios after one has failed.
    for (const std::string& name : names)
        allPassed &= vex::PlayInChildProcess(name);
    return allPassed ? EXIT_SUCCESS : EXIT_FAILURE;
}
