#pragma once

#include "support/playthrough.h"

namespace vex {

/// One run of a benchmark scenario: a playthrough whose frames can be timed.
class Bench : public Playthrough {
public:
    enum class Drawing { Off, On };

    Bench(const std::string& name, Drawing drawing);

    /// Plays `seconds` of game time, timing every frame, and calls `beforeFrame` with the seconds played so far.
    /// Call it once or in several stretches; the figures cover them all.
    void Measure(float seconds, const std::function<void(float)>& beforeFrame = {});

    /// The median simulation time of the frames measured so far, in milliseconds; they are then forgotten.
    double TakeSimulationMedian();

    /// Adds a figure of the scenario's own to its line.
    void Report(std::string figure, double value);

    /// The figures, as one line of JSON.
    std::string Summary() const;

private:
    std::string name;
    Drawing drawing;
    std::vector<double> simulationMs;
    std::vector<double> frameMs;
    std::vector<double> simulationThreadMs; ///< Of the main thread's own time, which others' load hardly changes.
    std::vector<double> frameThreadMs;
    std::vector<double> triangles;
    std::vector<std::pair<std::string, double>> extras;
};

/// A constant of this type, in any file of this folder, adds a scenario to the program.
struct Scenario {
    Scenario(std::string name, Bench::Drawing drawing, void (*play)(Bench&));

    Bench::Drawing drawing;
    void (*play)(Bench&);

    static std::map<std::string, const Scenario*>& All();
};

} // namespace vex
