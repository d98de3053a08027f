# Developer entry points. `make test` is the project's test command.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
WERROR ?= ON

.PHONY: all deps configure configure-asan build test test-asan demo bench clean

all: build

deps:
	@bash scripts/install-deps.sh

# Configuring every time is cheap and picks up layers that appeared since.
configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSURFSCOPE_WERROR=$(WERROR) $(CMAKE_FLAGS)

build: deps configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

configure-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSURFSCOPE_WERROR=$(WERROR) \
	  -DSURFSCOPE_SANITIZE=ON -DSURFSCOPE_BENCH=OFF $(CMAKE_FLAGS)

test-asan: configure-asan
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/*/*_bench $(BUILD)/*/*/*_bench; do [ -x "$$b" ] && "$$b" || true; done

demo: build
	@bash scripts/demo.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
