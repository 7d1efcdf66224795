# Makefile -- the two commands: `make run` builds and starts the game,
# `make test` builds and runs every test headless.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps configure clean sheets

deps:
	@bash tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD) && ./ferrowick

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

sheets: build
	$(BUILD)/tools/art/gen_sprites assets $(BUILD)/sheets/out --sheets $(BUILD)/sheets

clean:
	rm -rf $(BUILD)
