# Thin wrapper over CMake and Ninja: `make run` and `make test` are the quick start.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
ARGS ?=
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: all build program run test bench soak install deb clean web web-serve

all: build

# Configured with Debian's hardening flags, as the package is built, unless
# for debugging (CMake reads CXXFLAGS and LDFLAGS, not the CPPFLAGS that
# hold fortify).
HARDENING := eval "$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)" && \
  export CXXFLAGS="$$CXXFLAGS $$CPPFLAGS" &&
$(BUILD)/build.ninja:
	./tools/install-deps.sh
	$(if $(filter Debug,$(BUILD_TYPE)),,$(HARDENING)) \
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

# One benchmark at a time, each named as it starts (they take minutes in all).
bench: build
	tools/bench.sh $(BUILD)/voltarix_bench $(ARGS)

# A million random keys with the memory printed as it goes; ARGS="KEYS SEED".
# It runs in a scratch folder, which keeps its colour file out of the tree.
soak: $(BUILD)/build.ninja
	cmake --build $(BUILD) --target voltarix_soak
	work=$$(mktemp -d) && cd "$$work" && "$(abspath $(BUILD))/voltarix_soak" $(ARGS); \
	  status=$$?; rm -rf "$$work"; exit $$status

# Installs the program stripped of its debug information, as the package has it.
install: program
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

# The Debian packages, built by dpkg-buildpackage from a clean copy of the
# tree into $(BUILD)/deb/ (DEB_BUILD_OPTIONS=nocheck skips the tests).
deb:
	./tools/install-deps.sh
	packaging/make-deb.sh . $(BUILD)/deb

# The page: build-web/ holds index.html, its script, and the program as
# .js and .wasm; web-serve serves it on http://127.0.0.1:8080/.
WEB_BUILD ?= build-web
export NODE_PATH ?= /usr/share/nodejs

$(WEB_BUILD)/build.ninja:
	./tools/install-deps.sh --web
	emcmake cmake -S web -B $(WEB_BUILD) -G Ninja

web: $(WEB_BUILD)/build.ninja
	cmake --build $(WEB_BUILD)

web-serve: web
	python3 -m http.server 8080 --bind 127.0.0.1 --directory $(WEB_BUILD)

clean:
	rm -rf $(BUILD) $(WEB_BUILD)

# The browser tests and the page's benchmark, in the machine's Chromium
# (tools under web/test/, installed from its lock file without scripts).
WEB_TEST := web/test
.PHONY: web-test web-bench

$(WEB_TEST)/node_modules/.package-lock.json: $(WEB_TEST)/package.json $(WEB_TEST)/package-lock.json
	./tools/install-deps.sh --web
	cd $(WEB_TEST) && npm ci --ignore-scripts --no-audit --no-fund

web-test: web program $(WEB_TEST)/node_modules/.package-lock.json
	node $(WEB_TEST)/run-tests.mjs --site $(WEB_BUILD) --native $(BUILD)/voltarix

web-bench: web $(WEB_TEST)/node_modules/.package-lock.json
	node $(WEB_TEST)/bench.mjs --site $(WEB_BUILD)
