# The two commands of the README: `make run` and `make test`. Both install what
# is missing (scripts/setup-deps), configure and build first.
PRESET ?= dev
BUILD := build/$(PRESET)
ARGS ?=
# Tests run as many at a time as the machine (or the CPU set it is pinned to)
# has cores.
TEST_JOBS ?= $(shell nproc)

.PHONY: run test deps configure game build asan fuzz fuzz-run format bench balance icons install \
	deb screenshot web web-serve web-test clean

# The build talks on standard error, so that `make run ARGS="... --report -"`
# leaves the report alone on standard output. Only the game is built: the
# tests and benchmarks wait for `make test` and `make bench`.
run: game
	@$(BUILD)/pellmire $(ARGS)

test: build
	ctest --preset $(PRESET) --parallel $(TEST_JOBS)

deps:
	@scripts/setup-deps >&2

configure: deps
	@cmake --preset $(PRESET) >/dev/null

game: configure
	@cmake --build --preset $(PRESET) --target pellmire >&2

build: configure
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

balance: game
	@scripts/balance --seeds $(SEEDS) --sim-seconds $(SIM_SECONDS) --program $(BUILD)/pellmire

# The README's picture, made by the game itself: a quarter of an hour of the
# simple player from a fresh save, the field as it then stands.
screenshot: game
	@dir=$$(mktemp -d) && $(BUILD)/pellmire --headless --autoplay --sim-seconds 900 --seed 1 \
	  --data-dir "$$dir" --quiet --screenshot docs/screenshot.png; status=$$?; rm -rf "$$dir"; \
	  exit $$status

# The game, its string tables and build settings, desktop entry, icon and
# manual page under PREFIX, built as the release preset (-O2). The tree runs
# from wherever it lands: `make install PREFIX=$$HOME/.local`.
PREFIX ?= /usr/local

install:
	@$(MAKE) --no-print-directory game PRESET=release
	@cmake --build --preset release --target pellmire_package_files >&2
	@cmake --install build/release --prefix $(PREFIX)

# A Debian package of the release build (build/package/pellmire_*.deb, the
# program in /usr/games as Debian keeps its games), checked by lintian.
deb:
	@scripts/setup-deps --package >&2
	@cmake --preset package >/dev/null
	@cmake --build --preset package >&2
	@cpack --config build/package/CPackConfig.cmake -B build/package
	@lintian --fail-on error,warning build/package/*.deb

# The contact sheet of every picture in assets/icons at 32, 64 and 128 px.
icons: game
	@$(BUILD)/pellmire --contact-sheet docs/icons.png

# The game as a web page in build/web (index.html, .js, .wasm and .data),
# built with Debian's emscripten against the libraries scripts/setup-web-deps
# builds from Debian's sources; `make web-serve` serves it on 127.0.0.1, and
# `make web-test` checks it in headless Chromium (tests/web/).
WEB_PORT ?= 8034
# emcc's JavaScript optimizer needs acorn, which Debian's node-acorn keeps
# where a Node.js from elsewhere does not look.
web web-serve web-test: export NODE_PATH := /usr/share/nodejs

web: deps
	@scripts/setup-web-deps
	@emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
	@cmake --build build/web --target pellmire >&2

web-serve: web
	@node tests/web/serve.mjs build/web $(WEB_PORT)

web-test: web
	@tests/web/setup
	@node --test tests/web/web_test.mjs

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
