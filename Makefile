# The two commands of the README: `make run` and `make test`. Both install what
# is missing (scripts/setup-deps), configure and build first.
PRESET ?= dev
BUILD := build/$(PRESET)
ARGS ?=

.PHONY: run test deps build asan fuzz fuzz-run format bench balance icons clean

# The build talks on standard error, so that `make run ARGS="... --report -"`
# leaves the report alone on standard output.
run: build
	@$(BUILD)/pellmire $(ARGS)

test: build
	ctest --preset $(PRESET)

deps:
	@scripts/setup-deps >&2

build: deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) >&2

# The unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
asan:
	@$(MAKE) --no-print-directory test PRESET=asan

# libFuzzer programs (clang, AddressSanitizer + UndefinedBehaviorSanitizer) in
# build/fuzz; `make fuzz-run` runs each for a bounded count, and
# `make fuzz-run FUZZ_FLAGS=-max_total_time=600` runs each for ten minutes.
FUZZ_FLAGS ?= -runs=20000

fuzz:
	@scripts/setup-deps --fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz

fuzz-run: fuzz
	@tests/fuzz/run $(FUZZ_FLAGS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

# Balance runs: the autoplayer from a fresh save for SEEDS seeds side by side,
# then balance/summary.md and a plot per seed (scripts/balance --help).
SEEDS ?= 8
SIM_SECONDS ?= 14400

balance: build
	@scripts/balance --seeds $(SEEDS) --sim-seconds $(SIM_SECONDS) --program $(BUILD)/pellmire

# The contact sheet of every picture in assets/icons at 32, 64 and 128 px.
icons: build
	@$(BUILD)/pellmire --contact-sheet docs/icons.png

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
