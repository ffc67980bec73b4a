// Feeds a fuzz target without a fuzzing engine: seeded random inputs and mutations of the target's seeds, for a number
// of runs or a time, whichever ends first. A fault ends the program, as it would a fuzzer.
//
//   fuzz-NAME [-runs=N] [-seed=N] [-max_total_time=SECONDS] [FILE...]
#include "fuzz_target.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

namespace {

// Applies one to eight random edits to its own copy of a seed, so the seed stays intact for later
// rounds. Later edits work on the result of earlier ones, and an input may become empty on the
// way; from then on only an insertion changes it.
std::string Mutated(std::string input, std::mt19937& random)
{
    const int changes = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < changes; ++i) {
        const std::size_t at = input.empty() ? 0 : random() % input.size();
        switch (random() % 5) {
        case 0:
            if (!input.empty())
                input[at] = static_cast<char>(input[at] ^ (1 << (random() % 8)));
            break;
        case 1:
            if (!input.empty())
                input[at] = static_cast<char>(random());
            break;
        case 2: input.insert(at, 1, static_cast<char>(random())); break;
        case 3:
            // Erasing stops at the end of the string, so a count that reaches past it is harmless.
            if (!input.empty())
                input.erase(at, 1 + random() % 8);
            break;
        // The position is below the size, so this cuts off at least one byte.
        case 4: input.resize(at); break;
        }
    }
    return input;
}

// The name includes its equals sign, and the number is read from just behind it. The first match
// wins, and text without digits gives 0, not the fallback.
long Option(int argc, char** argv, const char* name, long fallback)
{
    const std::size_t length = std::strlen(name);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], name, length) == 0)
            return std::strtol(argv[i] + length, nullptr, 10);
    return fallback;
}

void Run(const std::string& input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

} // namespace

int main(int argc, char** argv)
{
    const long runs = Option(argc, argv, "-runs=", 20000);
    const long seconds = Option(argc, argv, "-max_total_time=", 60);
    std::mt19937 random(static_cast<std::mt19937::result_type>(Option(argc, argv, "-seed=", 1)));
    std::vector<std::string> seeds = FuzzSeeds();
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-')
            continue;
        std::ifstream file(argv[i], std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // Seeds run unchanged first, outside both limits, as the deadline is set after them.
    for (const std::string& seed : seeds)
        Run(seed);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    long done = 0;
    for (; done < runs && std::chrono::steady_clock::now() < deadline; ++done) {
        // About three in four inputs are mutated seeds; the rest are up to 1023 random bytes, as
        // are all of them when there are no seeds.
        if (!seeds.empty() && random() % 4 != 0) {
            Run(Mutated(seeds[random() % seeds.size()], random));
        } else {
            std::string input(random() % 1024, '\0');
            for (char& byte : input)
                byte = static_cast<char>(random());
            Run(input);
        }
    }
    // Seeds count too: 100 finished runs with 2 seeds print 102.
    std::printf("%ld inputs, no fault\n", done + static_cast<long>(seeds.size()));
    return EXIT_SUCCESS;
}
