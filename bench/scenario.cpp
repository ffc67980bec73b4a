/*
 * Times a playthrough frame by frame and reduces the timings to one line of JSON. Scenarios enter
 * a shared map by name as they are constructed, and each holds a play function that drives the
 * bench it is given. Measure appends to parallel lists of times, which Summary turns into medians
 * and high percentiles. TakeSimulationMedian empties those lists, so a Summary after it covers
 * just the frames measured since.
 */
#include "scenario.h"

#include "engine/render/display.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

namespace vex {
namespace {

// Picks a measured value by nearest rank, without interpolating: four values at share 0.5 give
// lround(1.5), index 2, the upper of the middle pair. The share must lie between 0 and 1. The list
// is a copy, so sorting leaves the caller's in frame order.
double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0.0;
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)))];
}

double NowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The main thread's own time, which other programs' load hardly changes.
double ThreadMs()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double PeakResidentMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 204800 becomes 200.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

/// `VEXMOOR_BENCH_UNDRAWN` leaves drawing out of any scenario, so that a count of the simulation's instructions is
/// not buried under the software renderer's.
Bench::Drawing Chosen(Bench::Drawing drawing)
{
    return std::getenv("VEXMOOR_BENCH_UNDRAWN") ? Bench::Drawing::Off : drawing;
}

} // namespace

Scenario::Scenario(std::string name, Bench::Drawing drawing, void (*play)(Bench&)) : drawing(drawing), play(play)
{
    // The map keeps a bare pointer, so a scenario must outlive every use of the map. A second one
    // of the same name replaces the first.
    All()[std::move(name)] = this;
}

std::map<std::string, const Scenario*>& Scenario::All()
{
    // Local to the function, so that it exists before the first scenario constant registers,
    // whichever file is initialised first.
    static std::map<std::string, const Scenario*> all;
    return all;
}

Bench::Bench(const std::string& name, Drawing drawing)
    : Playthrough("bench-" + name,
                  Chosen(drawing) == Drawing::On ? EngineOptions::Video::Offscreen : EngineOptions::Video::None, true),
      name(name), drawing(Chosen(drawing))
{
}

void Bench::Measure(float seconds, const std::function<void(float)>& beforeFrame)
{
    TheQuality().renderScale = 1.0f;
    // Warm-up depends on no frame being recorded yet: a second stretch skips it, but one after
    // TakeSimulationMedian draws it again.
    constexpr int kWarmUpFrames = 15;
    // A player's first frames, in which the driver compiles its shaders, are drawn behind the loading screen.
    for (int i = 0; i < kWarmUpFrames && frameMs.empty() && drawing == Drawing::On; ++i)
        engine->Draw();
    for (long frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
        if (beforeFrame)
            beforeFrame(static_cast<float>(frame) * kFrame);
        // The clocks start after beforeFrame, so its work is not counted in any figure.
        const double start = NowMs();
        const double threadStart = ThreadMs();
        engine->Simulate(kFrame);
        simulationMs.push_back(NowMs() - start);
        simulationThreadMs.push_back(ThreadMs() - threadStart);
        if (drawing == Drawing::On)
            engine->Draw();
        engine->FinishFrame();
        frameMs.push_back(NowMs() - start);
        frameThreadMs.push_back(ThreadMs() - threadStart);
        if (drawing == Drawing::On)
            triangles.push_back(Renderer::Current().TriangleCount());
    }
}

double Bench::TakeSimulationMedian()
{
    frameMs.clear();
    frameThreadMs.clear();
    simulationThreadMs.clear();
    triangles.clear();
    return Percentile(std::exchange(simulationMs, {}), 0.5);
}

void Bench::Report(std::string figure, double value)
{
    extras.emplace_back(std::move(figure), value);
}

std::string Bench::Summary() const
{
    nlohmann::ordered_json line = {{"scenario", name}};
    // To four places, and a whole number without a point.
    const auto add = [&](const std::string& figure, double value) {
        const double rounded = std::round(value * 1e4) / 1e4;
        // 60.00001 rounds to 60 and is written as an integer. The size limit keeps infinity, which
        // fps_median becomes when no frame was measured, out of the integer cast.
        if (rounded == std::trunc(rounded) && std::abs(rounded) < 1e15)
            line[figure] = static_cast<std::int64_t>(rounded);
        else
            line[figure] = rounded;
    };
    if (drawing == Drawing::On) {
        add("fps_median", 1000.0 / Percentile(frameMs, 0.5));
        add("frame_ms_p99", Percentile(frameMs, 0.99));
        add("frame_ms_max", Percentile(frameMs, 1.0));
        add("frame_thread_ms_median", Percentile(frameThreadMs, 0.5));
    }
    add("sim_ms_median", Percentile(simulationMs, 0.5));
    add("sim_ms_p99", Percentile(simulationMs, 0.99));
    add("sim_thread_ms_median", Percentile(simulationThreadMs, 0.5));
    add("sim_thread_ms_p99", Percentile(simulationThreadMs, 0.99));
    if (drawing == Drawing::On) {
        add("triangles", Percentile(triangles, 0.5));
        add("width", ScreenSize().x);
        add("height", ScreenSize().y);
    }
    // Extras come last, so one that shares a built-in figure's name replaces its value.
    for (const auto& [figure, value] : extras)
        add(figure, value);
    if (!line.contains("rss_mb"))
        add("rss_mb", PeakResidentMb());
    return line.dump();
}

} // namespace vex
