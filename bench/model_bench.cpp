// The cost of a compute click on the model, and of checking a pasted mebibyte.
#include <benchmark/benchmark.h>

#include <string>

#include "headless_program.h"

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

}  // namespace
}  // namespace zendaro
