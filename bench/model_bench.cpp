// The cost of a compute click on the model, and of checking a pasted mebibyte.
#include <benchmark/benchmark.h>

#include <string>

#include "form1.h"
#include "form1_model.h"
#include "module1.h"

namespace zendaro {
namespace {

class SilentMessageBox : public MessageBox {
 public:
  void Show(const std::u16string&) override {}
};

void ComputeClick(benchmark::State& state, Control option) {
  SilentMessageBox box;
  Module1 module(box);
  Form1Model model;
  Form1 form(model, module, u",");
  model.Select(option);
  for (auto _ : state) {
    form.Command1_Click();
    benchmark::DoNotOptimize(model.Caption(Control::Label23).data());
  }
}
BENCHMARK_CAPTURE(ComputeClick, pixels, Control::Option3);
BENCHMARK_CAPTURE(ComputeClick, widescreen, Control::Option1);

void ValidateMebibyte(benchmark::State& state) {
  SilentMessageBox box;
  Module1 module(box);
  module.EntryText = std::u16string(1 << 20, u'7');
  for (auto _ : state) {
    module.ValidateEntry(module.EntryText);
    benchmark::DoNotOptimize(module.EntryRejected);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long>(module.EntryText.size() * 2));
}
BENCHMARK(ValidateMebibyte)->Unit(benchmark::kMicrosecond);

void ComputeClickOnAMebibyteDiagonal(benchmark::State& state) {
  SilentMessageBox box;
  Module1 module(box);
  Form1Model model;
  Form1 form(model, module, u",");
  model.SetText(Control::Text1, u"1." + std::u16string(1 << 20, u'5'));
  for (auto _ : state) {
    form.Command1_Click();
    benchmark::DoNotOptimize(model.Caption(Control::Label23).data());
  }
}
BENCHMARK(ComputeClickOnAMebibyteDiagonal)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zendaro
