/*
 * Starts this test program again as a second process and exchanges lines of text with it over two
 * pipes. The role goes to the child as an environment variable; afterwards "word" lines go to its
 * standard input and "fact" lines come back on its standard output. Each side gathers bytes in a
 * buffer, cuts whole lines out of it and keeps their values by key, so something told before
 * anyone asks is not lost. Waiting on either side goes on stepping that process's own stage, so
 * neither game stands still for the other.
 */
#include "support/peer_game.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vex {
namespace {

constexpr const char* kRoleVariable = "VEXMOOR_PEER";
constexpr const char* kKeepVariable = "VEXMOOR_KEEP";
constexpr std::string_view kFact = "fact ";
constexpr std::string_view kWord = "word ";
// Slept once a frame while waiting, so that stepped frames do not outrun the real time that
// sockets and pipes need.
constexpr auto kNetworkTime = std::chrono::milliseconds(2);

/// Splits "KEY VALUE" at its first space.
std::pair<std::string, std::string> KeyAndValue(std::string_view line)
{
    // Only the first space splits, so "code AB 12" gives "code" and "AB 12". A line without a
    // space is all key, with an empty value.
    const size_t space = line.find(' ');
    if (space == std::string_view::npos)
        return {std::string(line), {}};
    return {std::string(line.substr(0, space)), std::string(line.substr(space + 1))};
}

// Throws if `text` holds any single character of `forbidden`. Neither the role nor the lines have
// an escape for their separators, so one inside a field would be read back as the field's end.
void CheckWord(std::string_view text, std::string_view forbidden)
{
    if (text.find_first_of(forbidden) != std::string_view::npos)
        throw std::invalid_argument(fmt::format("\"{}\" holds one of \"{}\"", text, forbidden));
}

/// Takes the whole lines out of `pending`.
template <class Each>
void TakeLines(std::string& pending, Each&& each)
{
    // A last line without its newline stays for the next read: "fact a 1\nfac" yields one line and
    // leaves "fac".
    for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
        // The view points into `pending`, which the erase below changes, so `each` must copy
        // whatever it keeps.
        each(std::string_view(pending).substr(0, end));
        pending.erase(0, end + 1);
    }
}

/// What the peer has heard on its standard input.
struct Inbox {
    std::string pending;
    std::multimap<std::string, std::string, std::less<>> words;

    void Read()
    {
        pollfd in{.fd = STDIN_FILENO, .events = POLLIN};
        char buffer[1024];
        // Standard input is a blocking pipe here, so poll with no timeout asks first; a bare read
        // would stop the game until a word came.
        while (poll(&in, 1, 0) > 0 && (in.revents & POLLIN)) {
            const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
            if (count <= 0)
                break;
            pending.append(buffer, static_cast<size_t>(count));
        }
        // Lines that do not start with "word " are dropped.
        TakeLines(pending, [&](std::string_view line) {
            if (line.starts_with(kWord)) {
                auto [key, value] = KeyAndValue(line.substr(kWord.size()));
                words.emplace(std::move(key), std::move(value));
            }
        });
    }
};

Inbox& HeardSoFar()
{
    // One inbox serves the whole process, because bytes can be read only once: those read while
    // looking for one key may carry the word for another.
    static Inbox heard;
    return heard;
}

} // namespace

// Empty when the variable is not set, and also when its text is no valid role.
std::optional<PeerRole> PeerRole::Mine()
{
    const char* text = std::getenv(kRoleVariable);
    if (!text)
        return std::nullopt;
    return Decode(text);
}

std::uint16_t PeerRole::Port() const
{
    const size_t colon = server.rfind(':');
    return static_cast<std::uint16_t>(colon == std::string::npos ? 0 : std::stoi(server.substr(colon + 1)));
}

std::string PeerRole::Detail(const std::string& key) const
{
    const auto found = details.find(key);
    if (found == details.end())
        throw std::runtime_error(fmt::format("The peer's role \"{}\" has no \"{}\".", name, key));
    return found->second;
}

std::string PeerRole::Encode() const
{
    std::string text = fmt::format("name={};server={}", name, server);
    for (const auto& [key, value] : details) {
        // Decode splits a pair at its first "=", so a key may not hold one but a value may:
        // "a=b=c" is key "a" with value "b=c".
        CheckWord(key, ";=");
        CheckWord(value, ";");
        text += fmt::format(";{}={}", key, value);
    }
    CheckWord(name, ";");
    CheckWord(server, ";");
    return text;
}

std::optional<PeerRole> PeerRole::Decode(std::string_view text)
{
    PeerRole role;
    while (!text.empty()) {
        const size_t end = std::min(text.find(';'), text.size());
        const std::string_view pair = text.substr(0, end);
        // Skips the ";" too. The last pair has none, so the length is held to what is left;
        // removing more than that is undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
        const size_t equals = pair.find('=');
        // One pair without "=" rejects the whole role, and so does an empty pair, as in
        // "a=1;;b=2".
        if (equals == std::string_view::npos)
            return std::nullopt;
        std::string key(pair.substr(0, equals));
        std::string value(pair.substr(equals + 1));
        if (key == "name")
            role.name = std::move(value);
        else if (key == "server")
            role.server = std::move(value);
        else
            role.details[std::move(key)] = std::move(value);
    }
    if (role.name.empty())
        return std::nullopt;
    return role;
}

PeerGame::PeerGame(Stage& beside, std::string_view peerCase, const PeerRole& role, std::string_view folder,
                   std::chrono::seconds timeLimit)
    : beside(beside)
{
    // Everything the child needs is made before it is forked: a threaded process may only call the simplest
    // functions between fork and exec.
    const std::string filter = fmt::format("--gtest_filter={}", peerCase);
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> variables;
    // The child gets this environment without the two variables set here. A parent that is a peer
    // itself would otherwise pass on its own role or picture folder.
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry(*variable);
        if (!entry.starts_with(fmt::format("{}=", kRoleVariable)) &&
            !entry.starts_with(fmt::format("{}=", kKeepVariable)))
            variables.emplace_back(entry);
    }
    variables.push_back(fmt::format("{}={}", kRoleVariable, role.Encode()));
    if (Stage::IsKeeping())
        variables.push_back(fmt::format("{}={}", kKeepVariable, (beside.Folder() / folder).string()));
    std::vector<char*> environment;
    // These are bare pointers into the strings of `variables`, which must stay unchanged until
    // execve has used them.
    environment.reserve(variables.size() + 1);
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::vector<char*> arguments{const_cast<char*>(program.c_str()), const_cast<char*>(filter.c_str()), nullptr};
    // The cap keeps the child's closing loop short where the system allows a huge number of files.
    const long openFiles = std::min(sysconf(_SC_OPEN_MAX), 65536L);
    const pid_t parent = getpid();

    int input[2];
    int output[2];
    // Close-on-exec keeps the raw pipe ends out of the new program. The copies that dup2 makes
    // lack the flag, so standard input and output survive.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("No pipes for a peer game.");
    // A peer that has gone must not take this process with it when it is told something.
    std::signal(SIGPIPE, SIG_IGN);

    pid = fork();
    if (pid < 0)
        throw std::runtime_error("Could not start a peer game.");
    if (pid == 0) {
        // Dies with the test that started it, and at its time limit whatever happens.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent ended before prctl took effect, no death signal would ever come; the
        // changed parent id shows it.
        if (getppid() != parent)
            _exit(127);
        // The alarm outlasts execve, and its signal ends a process that does not handle it.
        alarm(static_cast<unsigned>(timeLimit.count()));
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        // Nothing of the parent's, such as its sockets, stays open in the peer.
        for (int file = STDERR_FILENO + 1; file < openFiles; ++file)
            close(file);
        // Returns only on failure. _exit then leaves without running the parent's exit handlers or
        // flushing its copied output buffers.
        execve(arguments[0], arguments.data(), environment.data());
        _exit(127);
    }
    // With the child's ends still open here, writing to a dead peer would not fail and reading
    // from it would never reach an end.
    close(input[0]);
    close(output[1]);
    toPeer = input[1];
    fromPeer = output[0];
    // Read is called every frame, so it must return at once when the peer has said nothing.
    fcntl(fromPeer, F_SETFL, fcntl(fromPeer, F_GETFL) | O_NONBLOCK);
}

PeerGame::~PeerGame()
{
    // Once HasEnded has collected the process its id may be reused, so only a peer still running
    // is killed, then waited for so that no zombie stays.
    if (!HasEnded()) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    close(toPeer);
    close(fromPeer);
}

void PeerGame::Tell(std::string_view key, std::string_view value)
{
    CheckWord(key, " \n");
    CheckWord(value, "\n");
    const std::string line = fmt::format("{}{} {}\n", kWord, key, value);
    // A peer that has gone makes write return -1, since SIGPIPE is ignored, and the caller gets an
    // exception.
    if (write(toPeer, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        throw std::runtime_error(fmt::format("The peer game did not take \"{}\".", key));
}

void PeerGame::Read()
{
    char buffer[4096];
    // Stops at -1, when nothing is waiting, and at 0, when the peer has closed its end.
    for (ssize_t count; (count = read(fromPeer, buffer, sizeof buffer)) > 0;)
        pending.append(buffer, static_cast<size_t>(count));
    TakeLines(pending, [&](std::string_view line) {
        if (line.starts_with(kFact)) {
            auto [key, value] = KeyAndValue(line.substr(kFact.size()));
            facts.emplace(std::move(key), std::move(value));
        } else {
            // The peer's own test output, which tells why it failed.
            fmt::print(stderr, "peer| {}\n", line);
        }
    });
}

std::optional<std::string> PeerGame::Fact(std::string_view key)
{
    Read();
    if (const auto found = facts.find(key); found != facts.end())
        return found->second;
    return std::nullopt;
}

bool PeerGame::HasEnded()
{
    // A process can be collected only once, so later calls answer from the stored code.
    if (exitCode)
        return true;
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid)
        return false;
    // Death by a signal is told apart as a shell does it: SIGKILL, 9, gives 137.
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Takes in what the peer wrote just before it ended, such as its last facts and failure
    // messages.
    Read();
    return true;
}

void PeerGame::Step()
{
    std::this_thread::sleep_for(kNetworkTime);
    beside.RunFrames();
}

std::string PeerGame::Await(std::string_view key, float seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (true) {
        if (std::optional<std::string> value = Fact(key))
            return *value;
        // HasEnded may have read the last output after the look above, so the fact is sought again
        // before the peer is blamed.
        if (HasEnded() && !Fact(key))
            throw std::runtime_error(fmt::format("The peer game ended ({}) without telling \"{}\".", *exitCode, key));
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(fmt::format("The peer game did not tell \"{}\" in {} s.", key, seconds));
        Step();
    }
}

bool PeerGame::AwaitEnd(float seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (!HasEnded()) {
        // On a timeout the peer is left running, for the destructor to kill.
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        Step();
    }
    return *exitCode == 0;
}

void PeerSide::Tell(std::string_view key, std::string_view value)
{
    CheckWord(key, " \n");
    CheckWord(value, "\n");
    fmt::print("{}{} {}\n", kFact, key, value);
    // Output to a pipe is held back until a buffer fills, so without the flush the other game
    // would wait for a fact already told.
    std::fflush(stdout);
}

std::optional<std::string> PeerSide::Heard(std::string_view key)
{
    Inbox& heard = HeardSoFar();
    heard.Read();
    if (const auto found = heard.words.find(key); found != heard.words.end())
        return found->second;
    return std::nullopt;
}

std::string PeerSide::Await(Stage& stage, std::string_view key, float seconds)
{
    std::optional<std::string> value;
    // The condition stores what it hears, so `value` is set whenever the run succeeds.
    if (!RunUntilOnline(
            stage, [&] { return (value = Heard(key)).has_value(); }, seconds))
        throw std::runtime_error(fmt::format("The word \"{}\" never came.", key));
    return *value;
}

bool RunUntilOnline(Stage& stage, const std::function<bool()>& condition, float seconds)
{
    return stage.RunUntil(
        [&] {
            std::this_thread::sleep_for(kNetworkTime);
            return condition();
        },
        seconds);
}

} // namespace vex
