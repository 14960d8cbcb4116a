# A thin front for the CMake presets. Each command installs the Debian packages it lacks.

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
STRING_SEEDS ?= 5000
SCENE_SEEDS ?= 5000
PACKAGES := g++ cmake ninja-build liblua5.1-0-dev libglm-dev libstb-dev libcli11-dev
TEST_PACKAGES := $(PACKAGES) libgtest-dev libgmock-dev

# $(call build,<preset>[,<settings>])
build = cmake --preset $(1) $(2) --log-level=WARNING && cmake --build build/$(1) --parallel $(JOBS)

.PHONY: export test strings scenes lint format windows fuzz bench

export:
	@scripts/need-packages $(PACKAGES)
	$(call build,release)
	@mkdir -p out
	build/release/bin/zvk-host $(if $(OPTIONS),--options "$$OPTIONS") out/sample.zvk

test:
	@scripts/need-packages $(TEST_PACKAGES)
	$(call build,sanitize)
	ctest --test-dir build/sanitize --parallel $(JOBS) --output-on-failure --no-tests=error

# Many more hostile strings through every name and string of the text form than a test run takes.
strings:
	@scripts/need-packages $(TEST_PACKAGES)
	$(call build,sanitize)
	ZVK_STRING_SEEDS=$(STRING_SEEDS) build/sanitize/bin/library-tests --gtest_filter='*HostileStrings*'

# Many more random scenes under random options than a test run exports, one shard on each of the jobs.
scenes:
	@scripts/need-packages $(TEST_PACKAGES)
	$(call build,sanitize)
	seq 0 $$(($(JOBS) - 1)) | xargs -P $(JOBS) -I{} env ZVK_RANDOM_SCENES=$(SCENE_SEEDS) GTEST_TOTAL_SHARDS=$(JOBS) \
		GTEST_SHARD_INDEX={} build/sanitize/bin/exporter-tests --gtest_filter='*RandomScenes*' --gtest_brief=1

lint:
	@scripts/need-packages $(TEST_PACKAGES) git clang-format clang-tidy
	scripts/lint $(JOBS)

format:
	@scripts/need-packages git clang-format
	git ls-files -co --exclude-standard '*.h' '*.cpp' | xargs clang-format -i

windows:
	@scripts/need-packages $(PACKAGES) googletest dpkg-dev g++-mingw-w64-i686-posix wine wine32:i386
	scripts/fetch lua
	$(call build,release)
	$(call build,win32,-DZVK_NATIVE_HOST=$(CURDIR)/build/release/bin/zvk-host)
	scripts/with-i386 scripts/with-wine ctest --test-dir build/win32 --parallel $(JOBS) --output-on-failure --no-tests=error

fuzz:
	@scripts/need-packages $(PACKAGES) clang libclang-rt-14-dev
	$(call build,fuzz)
	scripts/fuzz $(FUZZ_SECONDS)

bench:
	@scripts/need-packages $(PACKAGES) libbenchmark-dev
	$(call build,release,-DZVK_BUILD_BENCHMARK=ON)
	build/release/bin/zvk-bench $(BENCH_ARGS) build/release/bench-files
