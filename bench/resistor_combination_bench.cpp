// The resistance from one, two or three standard parts should feel
// instant: under 50 ms for E96 with three parts. The finder alone, for
// targets across a decade, and the whole command as a person runs it.
#include <benchmark/benchmark.h>

#include <array>

#include "commands/calc_command.h"
#include "commands/resistor_combination.h"

namespace {

constexpr std::array<double, 4> kTargets = {4300, 1234.5, 7777, 10.1};

void BM_CombinationsE96(benchmark::State& state) {
  const double target = kTargets[static_cast<std::size_t>(state.range(0))];
  for (auto _ : state) {
    benchmark::DoNotOptimize(vlx::FindCombinations(vlx::ESeries::E96, target));
  }
}
BENCHMARK(BM_CombinationsE96)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_CombinationsE192(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(vlx::FindCombinations(vlx::ESeries::E192, 4300));
  }
}
BENCHMARK(BM_CombinationsE192)->Unit(benchmark::kMillisecond);

// The command's answer as calc writes it, without starting a process.
void BM_CalcResistorCombinationE96(benchmark::State& state) {
  const std::vector<std::string> args = {"resistor-combination", "target=4k3", "series=E96",
                                         "--json"};
  for (auto _ : state) benchmark::DoNotOptimize(vlx::RunCalcCommand(args));
}
BENCHMARK(BM_CalcResistorCombinationE96)->Unit(benchmark::kMillisecond);

}  // namespace
