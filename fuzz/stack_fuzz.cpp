// Turns the fuzzer's bytes into a capacity and a sequence of operations, and
// checks every step against the reference model. A mismatch aborts, so that
// libFuzzer keeps the input as a reproducer.

#include <fuzzer/FuzzedDataProvider.h>

#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "boundedstack/stack_ptr.h"
#include "model_check.h"
#include "stack_model.h"

namespace {

constexpr std::int32_t kMaxCapacity = 16;

std::int32_t consumeValue(FuzzedDataProvider& input) {
  const int kind = input.ConsumeIntegralInRange(0, kValueKinds - 1);
  return pickValue(kind, input.ConsumeIntegral<std::uint32_t>());
}

Step consumeStep(FuzzedDataProvider& input) {
  const auto operation = static_cast<Operation>(input.ConsumeIntegralInRange(
      0, static_cast<int>(Operation::kPrintStack)));
  const bool takesValue =
      operation == Operation::kPush || operation == Operation::kSearch;
  return {operation, takesValue ? consumeValue(input) : 0};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  FuzzedDataProvider input(data, size);
  const auto capacity =
      input.ConsumeIntegralInRange<std::int32_t>(0, kMaxCapacity);
  const StackPtr stack = makeStack(capacity);
  if (stack == nullptr) {
    std::fprintf(stderr, "createStack(%" PRId32 ") gave null\n", capacity);
    std::abort();
  }
  StackModel model(capacity);
  ModelCheck check(*stack, model);
  for (int step = 0; input.remaining_bytes() > 0; ++step) {
    const std::string difference = check.apply(consumeStep(input));
    if (!difference.empty()) {
      std::fprintf(stderr, "capacity %" PRId32 ", step %d: %s\n", capacity,
                   step, difference.c_str());
      std::abort();
    }
  }
  return 0;
}
