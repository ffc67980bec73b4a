#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What each fuzz target defines. Built with a fuzzing engine, the engine calls the first; built without one, our own
// driver feeds it random input and mutations of the second's seeds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
std::vector<std::string> FuzzSeeds();

/// Reads a fuzz input from the front, and gives zeros once it has run out.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

    bool IsEmpty() const { return at >= size; }
    std::uint8_t Byte() { return at < size ? data[at++] : 0; }
    std::uint32_t Below(std::uint32_t end) { return end == 0 ? 0 : Byte() % end; }
    /// Up to `most` bytes, as many as the next byte says.
    std::string Bytes(std::size_t most)
    {
        const std::size_t length = std::min<std::size_t>(Byte() * most / 255, size - std::min(at, size));
        std::string bytes(reinterpret_cast<const char*>(data + at), length);
        at += length;
        return bytes;
    }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};
