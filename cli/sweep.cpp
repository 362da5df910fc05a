#include "cli/sweep.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "cli/sweep_grid.h"
#include "model/run_summary.h"
#include "dialogs/dialog_fields.h"
#include "model/run.h"
#include "platform/console.h"

namespace {

constexpr long long kChunk = 256;      // scenarios a worker takes at a time
constexpr int kChunksPerWorker = 4;    // finished chunks waiting to be written, at most

// A worker's own instance of a run and its scratch texts.
struct Worker {
    RateSet rates = {};
    std::unique_ptr<ResultTable> table = std::make_unique<ResultTable>();
    std::vector<long long> indices;
    std::vector<std::string> texts;
    std::vector<NamedSetting> values;
};

// Appends the CSV row of one scenario; false with the message when the
// dialogs refuse its settings.
bool run_scenario(const SweepOptions& options, const Settings& start, long long index, Worker& worker,
                  std::string* text, std::string* error) {
    const std::size_t ranges = options.ranges.size();
    worker.indices.resize(ranges);
    worker.texts.resize(ranges);
    scenario_indices(options.ranges, index, worker.indices.data());
    worker.values = named_settings(options.values);
    for (std::size_t r = 0; r < ranges; ++r) {
        worker.texts[r] = range_value_text(options.ranges[r], worker.indices[r]);
        worker.values.push_back({options.ranges[r].name, worker.texts[r]});
    }
    Settings settings = start;
    if (!apply_named_settings_to(&settings, worker.values, error)) return false;
    settings.parameters.mode = options.scheme;
    const RunInstance run = {&settings.parameters, &worker.rates, worker.table.get()};
    RunSummary summary = {};
    start_run(run);
    step_run(run, options.scheme, summarize_row, &summary);
    for (const std::string& typed : worker.texts) {
        double value = 0;
        parse_field(typed.c_str(), &value);
        append_number(text, value);
        text->push_back(',');
    }
    append_summary(text, summary, settings.parameters.dt);
    return true;
}

// Chunks finished by the workers, handed to the writer in grid order.
struct Handover {
    std::mutex mutex;
    std::condition_variable changed;
    long long next_chunk = 0;  // the next a worker takes
    long long written = 0;     // chunks written so far
    std::vector<long long> slot_chunk;  // which chunk each slot holds, -1 for none
    std::vector<std::string> slot_text;
    bool failed = false;
    std::string error;
};

struct Sweep {
    const SweepOptions& options;
    Settings start;
    long long begin, end, chunks;
    Handover handover;
};

void work(Sweep& sweep) {
    Worker worker;
    Handover& h = sweep.handover;
    const long long slots = static_cast<long long>(h.slot_chunk.size());
    std::string text, error;
    for (;;) {
        long long chunk;
        {
            std::unique_lock lock(h.mutex);
            if (h.failed || h.next_chunk >= sweep.chunks) return;
            chunk = h.next_chunk++;
            h.changed.wait(lock, [&] { return h.failed || chunk < h.written + slots; });
            if (h.failed) return;
        }
        text.clear();
        const long long first = sweep.begin + chunk * kChunk;
        const long long last = std::min(sweep.end, first + kChunk);
        bool taken = true;
        for (long long index = first; index < last && taken; ++index)
            taken = run_scenario(sweep.options, sweep.start, index, worker, &text, &error);
        std::lock_guard lock(h.mutex);
        if (!taken) {
            h.failed = true;
            h.error = error;
        } else {
            h.slot_chunk[chunk % slots] = chunk;
            h.slot_text[chunk % slots].swap(text);
        }
        h.changed.notify_all();
    }
}

// done/total, scenarios per second and time left, on one line of a terminal.
class Progress {
public:
    Progress(long long total) : total_(total), shown_(standard_error_is_terminal()) {}
    void update(long long done) {
        if (!shown_) return;
        const auto now = std::chrono::steady_clock::now();
        if (done < total_ && now - last_ < std::chrono::milliseconds(250)) return;
        last_ = now;
        const double seconds = std::chrono::duration<double>(now - start_).count();
        const double rate = seconds > 0 ? done / seconds : 0;
        std::fprintf(stderr, "\r%lld/%lld scenarios, %.0f per second, %.0f s left   ", done, total_, rate,
                     rate > 0 ? (total_ - done) / rate : 0.0);
        if (done == total_) std::fputc('\n', stderr);
    }

private:
    long long total_;
    bool shown_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point last_ = start_;
};

bool write_text(std::FILE* out, const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

std::string header(const SweepOptions& options) {
    std::string line;
    for (const SweepRange& range : options.ranges) line += range.name + ",";
    return line + kSummaryColumns + "\n";
}

// Writes the chunks in order as the workers finish them.
bool write_chunks(Sweep& sweep, std::FILE* out, std::string* error) {
    Handover& h = sweep.handover;
    const long long slots = static_cast<long long>(h.slot_chunk.size());
    Progress progress(sweep.end - sweep.begin);
    std::string text;
    for (long long chunk = 0; chunk < sweep.chunks; ++chunk) {
        {
            std::unique_lock lock(h.mutex);
            h.changed.wait(lock, [&] { return h.failed || h.slot_chunk[chunk % slots] == chunk; });
            if (h.failed) {
                *error = h.error;
                return false;
            }
            text.swap(h.slot_text[chunk % slots]);
            h.slot_chunk[chunk % slots] = -1;
            h.written = chunk + 1;
        }
        h.changed.notify_all();
        if (!write_text(out, text)) {
            std::lock_guard lock(h.mutex);
            h.failed = true;
            h.changed.notify_all();
            *error = "the output could not be written";
            return false;
        }
        progress.update(std::min(sweep.end - sweep.begin, (chunk + 1) * kChunk));
    }
    return true;
}

int worker_count(const SweepOptions& options) {
    if (options.workers > 0) return options.workers;
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

bool check_sweep(const SweepOptions& options, std::string* error) {
    const Settings start = current_settings();
    std::vector<NamedSetting> values = named_settings(options.values);
    Settings settings = start;
    if (!apply_named_settings_to(&settings, values, error)) return false;
    for (const SweepRange& range : options.ranges) {
        for (long long i : {0LL, range.count - 1}) {
            const std::string text = range_value_text(range, i);
            values.push_back({range.name, text});
            settings = start;
            const bool taken = apply_named_settings_to(&settings, values, error);
            values.pop_back();
            if (!taken) return false;
        }
    }
    return true;
}

bool run_sweep(const SweepOptions& options, std::FILE* out, std::string* error) {
    Sweep sweep{options, current_settings(), 0, 0, 0, {}};
    shard_slice(options.scenarios, options.shard, options.shards, &sweep.begin, &sweep.end);
    sweep.chunks = (sweep.end - sweep.begin + kChunk - 1) / kChunk;
    if (options.shard == 1 && !write_text(out, header(options))) {
        *error = "the output could not be written";
        return false;
    }
    const int workers = static_cast<int>(std::min<long long>(worker_count(options), std::max(1LL, sweep.chunks)));
    sweep.handover.slot_chunk.assign(static_cast<std::size_t>(workers) * kChunksPerWorker, -1);
    sweep.handover.slot_text.resize(sweep.handover.slot_chunk.size());
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) threads.emplace_back(work, std::ref(sweep));
    const bool written = write_chunks(sweep, out, error);
    for (std::thread& thread : threads) thread.join();
    return written && std::fflush(out) == 0;
}
