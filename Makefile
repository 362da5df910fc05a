# Quorvane: the two commands a newcomer needs are `make run` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: all deps build build-asan run test test-fast bench fuzz windows clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build -j $(JOBS)

build-asan: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)

run: build
	./build/quorvane

# Every test, in the normal build and again under the address and
# undefined-behaviour sanitizers.
test: build build-asan
	ctest --test-dir build --output-on-failure -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	    ctest --test-dir build-asan --output-on-failure -j $(JOBS)

# The normal build's tests only, for quick iterations.
test-fast: build
	ctest --test-dir build --output-on-failure -j $(JOBS)

bench: build
	@for b in build/bench/*/bench_*; do [ -x "$$b" ] && "$$b"; done

# Under libFuzzer with the sanitizers, FUZZ_SECONDS seconds in all, half
# each: dialog text through the fields, the rules, a run, its file and its
# chart; scenario text and command lines through their readers into the
# settings, with save, open, save as a fixed point. New inputs collect in
# build-fuzz/corpus and build-fuzz/text-corpus, a failing input is kept in
# build-fuzz/ (the targets work in a temporary directory of their own: paths
# are absolute).
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/install-deps.sh fuzz
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzz_settings fuzz_texts
	@mkdir -p build-fuzz/corpus build-fuzz/text-corpus
	build-fuzz/tests/fuzz/fuzz_settings -max_total_time=$$(( ($(FUZZ_SECONDS) + 1) / 2 )) -timeout=60 \
	    -print_final_stats=1 -artifact_prefix=$(CURDIR)/build-fuzz/ $(CURDIR)/build-fuzz/corpus $(CURDIR)/tests/fuzz/seeds
	build-fuzz/tests/fuzz/fuzz_texts -max_total_time=$$(( ($(FUZZ_SECONDS) + 1) / 2 )) -timeout=60 \
	    -print_final_stats=1 -artifact_prefix=$(CURDIR)/build-fuzz/ $(CURDIR)/build-fuzz/text-corpus \
	    $(CURDIR)/tests/fuzz/text_seeds

windows:
	@scripts/install-deps.sh windows
	@scripts/build-windows.sh

clean:
	rm -rf build build-asan build-fuzz build-windows
