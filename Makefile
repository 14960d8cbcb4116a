# A thin front for the CMake presets. Each command installs the Debian packages it lacks.

JOBS ?= $(shell nproc)
PACKAGES := g++ cmake ninja-build liblua5.1-0-dev libglm-dev libstb-dev libcli11-dev
TEST_PACKAGES := $(PACKAGES) libgtest-dev libgmock-dev

# $(call build,<preset>)
build = cmake --preset $(1) --log-level=WARNING && cmake --build build/$(1) --parallel $(JOBS)

.PHONY: export test lint format

export:
	@scripts/need-packages $(PACKAGES)
	$(call build,release)
	@mkdir -p out
	build/release/bin/zvk-host $(if $(OPTIONS),--options "$$OPTIONS") out/sample.zvk

test:
	@scripts/need-packages $(TEST_PACKAGES)
	$(call build,sanitize)
	ctest --test-dir build/sanitize --parallel $(JOBS) --output-on-failure --no-tests=error

lint:
	@scripts/need-packages $(TEST_PACKAGES) git clang-format clang-tidy
	scripts/lint $(JOBS)

format:
	@scripts/need-packages git clang-format
	git ls-files -co --exclude-standard '*.h' '*.cpp' | xargs clang-format -i
