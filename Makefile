# Makefile -- the two commands: `make run` builds and starts the game,
# `make test` builds and runs every test headless; `make package` builds the
# Debian package.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build game deps configure clean sheets package

deps:
	@bash tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The game and its resources only: no tests, no benchmarks.
game: configure
	@cmake --build $(BUILD) -j $(JOBS) --target ferrowick

run: game
	cd $(BUILD) && ./ferrowick

package: game
	cd $(BUILD) && cpack -G DEB

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

sheets: build
	$(BUILD)/tools/art/gen_sprites assets $(BUILD)/sheets/out --sheets $(BUILD)/sheets

clean:
	rm -rf $(BUILD)
