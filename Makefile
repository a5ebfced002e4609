# Thin front over CMake and CTest; see the README.
BUILD ?= build
DEMO ?= colorstmt

.PHONY: setup build test bench clean

setup:
	./scripts/install-deps.sh
	$(MAKE) build
	./scripts/demo.sh $(BUILD)/bin/$(DEMO)

build:
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j2

bench: build
	./bench/bench.sh $(BUILD)

clean:
	rm -rf $(BUILD)
