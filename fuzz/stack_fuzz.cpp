// Turns the fuzzer's bytes into a capacity and a sequence of operations, and
// checks every step against the reference model. A mismatch aborts, so that
// libFuzzer keeps the input as a reproducer.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "model_check.h"
#include "stack.h"
#include "stack_model.h"

namespace {

constexpr std::int32_t kMaxCapacity = 16;

// -1, 0 and the extremes as often as any other value.
std::int32_t consumeValue(FuzzedDataProvider& input) {
  switch (input.ConsumeIntegralInRange(0, 5)) {
    case 0:
      return -1;
    case 1:
      return 0;
    case 2:
      return std::numeric_limits<std::int32_t>::min();
    case 3:
      return std::numeric_limits<std::int32_t>::max();
    case 4:
      return input.ConsumeIntegralInRange(-3, 3);
    default:
      return input.ConsumeIntegral<std::int32_t>();
  }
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
  Stack* stack = createStack(capacity);
  if (stack == nullptr) {
    std::fprintf(stderr, "createStack(%d) gave null\n", capacity);
    std::abort();
  }
  StackModel model(capacity);
  {
    ModelCheck check(*stack, model);
    for (int step = 0; input.remaining_bytes() > 0; ++step) {
      const std::string difference = check.apply(consumeStep(input));
      if (!difference.empty()) {
        std::fprintf(stderr, "capacity %d, step %d: %s\n", capacity, step,
                     difference.c_str());
        std::abort();
      }
    }
  }
  deleteStack(stack);
  return 0;
}
