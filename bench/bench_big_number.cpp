// BigNumber operations as the game uses them: money sums on every hit, price
// comparisons on every money event, the string form on every save and label.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_csv.h"
#include "game/state/big_number.h"

namespace {

using pellmire::BigNumber;

void BM_AddSmallToLarge(benchmark::State& state) {
  BigNumber money(1.5, 4);
  const BigNumber hit(37);
  for (auto _ : state) {
    money = money + hit;
    benchmark::DoNotOptimize(money);
  }
}
BENCHMARK(BM_AddSmallToLarge);

void BM_AddSameMagnitude(benchmark::State& state) {
  BigNumber money(20);
  for (auto _ : state) {
    money = money + 1.0;
    if (money.coefficient > 900) money = BigNumber(20);
    benchmark::DoNotOptimize(money);
  }
}
BENCHMARK(BM_AddSameMagnitude);

void BM_Compare(benchmark::State& state) {
  const BigNumber money(2.5, 3);
  const BigNumber price(999, 2);
  for (auto _ : state)
    benchmark::DoNotOptimize(money >= price);
}
BENCHMARK(BM_Compare);

// The string form of a large value and of one at magnitude 0 (rounded to two decimals).
void BM_StringForm(benchmark::State& state) {
  const BigNumber money = state.range(0) != 0 ? BigNumber(123.456, 9) : BigNumber(512.25);
  std::string text;
  text.reserve(32);
  for (auto _ : state) {
    text.clear();
    money.AppendTo(text);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_StringForm)->Arg(1)->Arg(0);

void BM_Parse(benchmark::State& state) {
  for (auto _ : state) {
    BigNumber value;
    benchmark::DoNotOptimize(BigNumber::TryParse("123.45aa", value));
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_Parse);

}  // namespace

int main(int argc, char** argv) {
  return bench_csv::ConsoleMain(argc, argv, "bench_big_number");
}
