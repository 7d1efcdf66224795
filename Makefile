# Makefile -- the two commands: `make run` builds and starts the game,
# `make test` builds and runs every test headless: the whole suite on the
# normal build, then every unit and integration suite again on a build with
# the address and undefined-behaviour sanitizers, and the suites that start
# threads once more under the thread sanitizer; `make package` builds the
# two Debian packages (ferrowick and ferrowick-data).
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
TSAN_BUILD ?= build-tsan
# Left out under the thread sanitizer: the comparison of every shipped tune
# with SDL_mixer's own playing renders minutes of sound through the disk
# driver, which takes it about 20 GB and minutes; the tune played across its
# loop while its patches are rendered is the check of the threads there.
TSAN_LEAVE_OUT = KeptTune\.PlaysEachShippedTuneAsSdlMixerLoopsIt
JOBS ?= $(shell nproc)
# CI sets WERROR=ON: a warning fails the build there.
WERROR ?= OFF

FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
FUZZ_PARALLEL ?= 4

.PHONY: run test test-normal test-sanitize test-tsan build build-sanitize build-tsan game deps \
	configure configure-sanitize configure-tsan clean sheets package fuzz fuzz-run golden

# What the set-up installs: `make run` and `make package` only what building
# and playing (and packaging) need; every target that builds or runs the
# tests adds what testing needs. A target's choice holds for what it
# depends on.
DEPS ?= play
test test-normal test-sanitize test-tsan build build-sanitize build-tsan configure-sanitize configure-tsan \
	sheets golden: DEPS = test
package: DEPS = package

deps:
	@bash tools/install-deps.sh $(DEPS)

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DFERROWICK_WERROR=$(WERROR) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The game, its resources and what its install adds (the compressed manual
# page and changelog) only: no tests, no benchmarks.
game: configure
	@cmake --build $(BUILD) -j $(JOBS) --target ferrowick resources dist_files

run: game
	cd $(BUILD) && ./ferrowick

package: game
	cd $(BUILD) && cpack -G DEB

test: test-normal test-sanitize test-tsan

# Re-records the golden runs of the shipped levels (tests/gameplay/golden/):
# the autopilot plays every level again and each file takes its input and
# end figures; `git diff tests/gameplay/golden` then shows what changed.
golden: build
	FERROWICK_RECORD_GOLDEN=1 $(BUILD)/tests/test_gameplay --gtest_filter='GoldenRuns.*:AttractRecording.*'

# Two half-core shares a core (see tests/CMakeLists.txt): the end-to-end
# scripts, which mostly wait, run two to a core beside the test programs.
test-normal: build
	@printf '{"version": {"major": 1, "minor": 0}, "local": [{"cpu": [{"id": "0", "slots": %d}]}]}\n' \
		$$((2 * $(JOBS))) > $(BUILD)/test_shares.json
	cd $(BUILD) && ctest --output-on-failure -j $$((2 * $(JOBS))) --resource-spec-file test_shares.json

# A sanitizer's tree generates no resources of its own: its Resources folder
# is the normal tree's. It builds the test programs only (-O1 keeps both the
# compile and the run short), and its tests leave out the end-to-end and
# generator scripts, which the normal run has covered. The link must be in
# place before CMake runs: the translations step makes its output folder at
# configure time, and a real Resources folder there would hide the normal
# tree's (the resource tests would skip). $(1) is the tree, $(2) the
# sanitizer's option.
define configure_sanitizer_tree
	@mkdir -p $(1)
	@if [ -d $(1)/Resources ] && [ ! -L $(1)/Resources ]; then rm -rf $(1)/Resources; fi
	@ln -sfn $(abspath $(BUILD))/Resources $(1)/Resources
	@cmake -S . -B $(1) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g" \
		-D$(2)=ON -DFERROWICK_RESOURCES=OFF -DFERROWICK_BENCH=OFF \
		-DFERROWICK_WERROR=$(WERROR) > /dev/null
endef

# The address and undefined-behaviour sanitizers' tree.
configure-sanitize: deps
	$(call configure_sanitizer_tree,$(SANITIZE_BUILD),FERROWICK_SANITIZE)

build-sanitize: configure-sanitize
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target test_suites

test-sanitize: build build-sanitize
	@test -f $(SANITIZE_BUILD)/Resources/sprites.dat || \
		{ echo "sanitizer tree: $(SANITIZE_BUILD)/Resources does not lead to the generated resources" >&2; exit 1; }
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

# The thread sanitizer's tree: only the suites whose code starts threads
# (tests/CMakeLists.txt lists them), built and run with -fsanitize=thread.
# It cannot share a tree with the address sanitizer.
configure-tsan: deps
	$(call configure_sanitizer_tree,$(TSAN_BUILD),FERROWICK_TSAN)

build-tsan: configure-tsan
	@cmake --build $(TSAN_BUILD) -j $(JOBS) --target test_suites

test-tsan: build build-tsan
	@test -f $(TSAN_BUILD)/Resources/sprites.dat || \
		{ echo "thread sanitizer tree: $(TSAN_BUILD)/Resources does not lead to the generated resources" >&2; exit 1; }
	cd $(TSAN_BUILD) && ctest --output-on-failure -j $(JOBS) -E '$(TSAN_LEAVE_OUT)'

# The fuzz targets, with clang's libFuzzer and both sanitizers, in a tree of
# their own; `make fuzz-run` runs each for FUZZ_SECONDS, FUZZ_PARALLEL at a
# time, from seeds cut from the normal tree's resources (see fuzz/run.sh).
fuzz: build
	@bash tools/install-deps.sh fuzz
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g" \
		-DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link" \
		-DFERROWICK_FUZZ=ON -DFERROWICK_SANITIZE=ON -DFERROWICK_RESOURCES=OFF \
		-DFERROWICK_BENCH=OFF > /dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets seed_corpora

fuzz-run: fuzz
	bash fuzz/run.sh $(FUZZ_BUILD) $(BUILD)/Resources $(FUZZ_SECONDS) $(FUZZ_PARALLEL)

sheets: build
	$(BUILD)/tools/art/gen_sprites assets $(BUILD)/sheets/out --sheets $(BUILD)/sheets

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
