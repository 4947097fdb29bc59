// The cost of a compute click on the model, of checking a pasted mebibyte, and of the diagonals
// for each default, backwards, over every common resolution.
#include <benchmark/benchmark.h>

#include <string>

#include "diagonal_ranges.h"
#include "headless_program.h"
#include "screen_entries.h"
#include "workspace_filter.h"

namespace zendaro {
namespace {

// The option is selected once, outside the timed loop, so an iteration is the click's handler and
// a look at one result, which keeps the work from being optimised away.
void ComputeClick(benchmark::State& state, Control option) {
  HeadlessProgram program(u",");
  Form1Model& model = program.model;
  model.Select(option);
  for (auto _ : state) {
    program.form.Command1_Click();
    benchmark::DoNotOptimize(model.Caption(Control::Label23).data());
  }
}
BENCHMARK_CAPTURE(ComputeClick, pixels, Control::Option3);
BENCHMARK_CAPTURE(ComputeClick, widescreen, Control::Option1);

void ValidateMebibyte(benchmark::State& state) {
  HeadlessProgram program(u",");
  Module1& module = program.module;
  // Digits are in the number alphabet, so no rejection message is timed. The 1,048,576 code units
  // take two bytes each, hence the factor 2 in the bytes processed.
  module.EntryText = std::u16string(1 << 20, u'7');
  for (auto _ : state) {
    module.ValidateEntry(module.EntryText);
    benchmark::DoNotOptimize(module.EntryRejected);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long>(module.EntryText.size() * 2));
}
BENCHMARK(ValidateMebibyte)->Unit(benchmark::kMicrosecond);

void ComputeClickOnAMebibyteDiagonal(benchmark::State& state) {
  HeadlessProgram program(u",");
  // The number stays near 1.56; it is the length of its text that is put to the test.
  program.model.SetText(Control::Text1, u"1." + std::u16string(1 << 20, u'5'));
  for (auto _ : state) {
    program.form.Command1_Click();
    benchmark::DoNotOptimize(program.model.Caption(Control::Label23).data());
  }
}
BENCHMARK(ComputeClickOnAMebibyteDiagonal)->Unit(benchmark::kMicrosecond);

// Every desktop's ranges for every common resolution: all that the filter over them asks for.
void BackwardsForEveryCommonResolution(benchmark::State& state) {
  for (auto _ : state) {
    for (const Resolution& resolution : kCommonResolutions) {
      benchmark::DoNotOptimize(DiagonalRanges(resolution.pixelsH, resolution.pixelsV).data());
    }
  }
}
BENCHMARK(BackwardsForEveryCommonResolution)->Unit(benchmark::kMillisecond);

// What the window shows for one resolution: every desktop's ranges.
void BackwardsForOneResolution(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(DiagonalRanges(3840, 2160).data());
  }
}
BENCHMARK(BackwardsForOneResolution)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zendaro
