# The two commands of the README: `make run` and `make test`. Both install what
# is missing (scripts/setup-deps), configure and build first.
PRESET ?= dev
BUILD := build/$(PRESET)
ARGS ?=

.PHONY: run test deps build asan format bench clean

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

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
