# Thin wrapper over CMake and Ninja: `make run` and `make test` are the quick start.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
ARGS ?=
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: all build program run test bench soak install deb clean

all: build

$(BUILD)/build.ninja:
	./tools/install-deps.sh
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

# Everything: the program, the tests and the benchmarks.
build: $(BUILD)/build.ninja
	cmake --build $(BUILD)

# The program alone.
program: $(BUILD)/build.ninja
	cmake --build $(BUILD) --target voltarix

run: program
	$(BUILD)/voltarix $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j2

bench: build
	$(BUILD)/voltarix_bench

# A million random keys with the memory printed as it goes; ARGS="KEYS SEED".
# It runs in a scratch folder, which keeps its colour file out of the tree.
soak: $(BUILD)/build.ninja
	cmake --build $(BUILD) --target voltarix_soak
	work=$$(mktemp -d) && cd "$$work" && "$(abspath $(BUILD))/voltarix_soak" $(ARGS); \
	  status=$$?; rm -rf "$$work"; exit $$status

install: program
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

deb: program
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)

# The browser tests and the page's benchmark, in the machine's Chromium
# (tools under web/test/, installed from its lock file without scripts).
WEB_TEST := web/test
.PHONY: web-test web-bench

$(WEB_TEST)/node_modules/.package-lock.json: $(WEB_TEST)/package.json $(WEB_TEST)/package-lock.json
	./tools/install-deps.sh --web
	cd $(WEB_TEST) && npm ci --ignore-scripts --no-audit --no-fund

web-test: web program $(WEB_TEST)/node_modules/.package-lock.json
	node $(WEB_TEST)/run-tests.mjs --site build-web --native $(BUILD)/voltarix

web-bench: web $(WEB_TEST)/node_modules/.package-lock.json
	node $(WEB_TEST)/bench.mjs --site build-web
