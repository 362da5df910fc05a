#include "sweep/sweep.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

#include "model/run.h"
#include "model/run_lanes.h"
#include "model/run_summary.h"
#include "sweep/sweep_grid.h"

namespace {

constexpr long long kChunk = 256;    // scenarios a worker takes at a time, at most
constexpr int kChunksPerWorker = 4;  // finished chunks waiting to be written, at most
constexpr int kWorkersPerCore = 4;   // the most -j gives

// What a worker keeps of one scenario's run as its rows go by.
struct LaneResult {
    RunSummary summary;
    bool non_finite;  // some value of some row is not a finite number
};

void observe_lane_row(void* context, const RunRow& row) {
    LaneResult& result = *static_cast<LaneResult*>(context);
    summarize_row(&result.summary, row);
    bool finite = std::isfinite(row.daily);
    for (int c = 0; c < kCompartments; ++c) finite = finite && std::isfinite(row.compartments[c]);
    if (row.number == 0) result.non_finite = false;
    result.non_finite = result.non_finite || !finite;
}

// A worker's scratch: the settings and results of the scenarios it steps
// side by side, and their texts.
struct Worker {
    Settings settings[kRunLanes];
    LaneResult results[kRunLanes];
    std::vector<long long> indices;
    std::vector<std::string> texts[kRunLanes];
    std::vector<NamedSetting> values;
};

// Reads one scenario's settings into lane `lane`; false with the message
// when the dialogs refuse them.
bool prepare_scenario(const SweepJob& job, long long index, int lane, Worker& worker, std::string* error) {
    const std::size_t ranges = job.ranges.size();
    std::vector<std::string>& texts = worker.texts[lane];
    worker.indices.resize(ranges);
    texts.resize(ranges);
    scenario_indices(job.ranges, index, worker.indices.data());
    worker.values = named_settings(job.values);
    for (std::size_t r = 0; r < ranges; ++r) {
        texts[r] = range_value_text(job.ranges[r], worker.indices[r]);
        worker.values.push_back({job.ranges[r].name, texts[r]});
    }
    Settings& settings = worker.settings[lane];
    settings = job.start;
    if (!apply_named_settings_to(&settings, worker.values, error)) return false;
    settings.parameters.mode = job.scheme;
    return true;
}

// Appends the CSV row of the scenario in lane `lane` once it has run, and
// its outcomes to *numbers when given: the text and the numbers come from
// the one summary.
void append_scenario(const Worker& worker, int lane, std::string* text, std::vector<double>* numbers) {
    for (const std::string& typed : worker.texts[lane]) {
        append_number(text, typed_number(typed));
        text->push_back(',');
    }
    const RunSummary& summary = worker.results[lane].summary;
    const double dt = worker.settings[lane].parameters.dt;
    append_summary(text, summary, dt);
    if (!numbers) return;
    double outcomes[kSweepOutcomes];
    summary_outcomes(summary, dt, outcomes);
    numbers->insert(numbers->end(), std::begin(outcomes), std::end(outcomes));
}

// What a worker makes of a chunk: its rows' text and numbers.
struct ChunkRows {
    std::string text;
    std::vector<double> numbers;  // kSweepOutcomes a row; left empty unless the rows are kept
};

// Runs scenarios first .. last - 1 (at most kRunLanes) side by side and
// appends their rows in order, counting those not finite; false with the
// message of the first one the dialogs refuse.
bool run_scenarios(const SweepJob& job, long long first, long long last, Worker& worker, ChunkRows* rows,
                   bool keep_numbers, long long* non_finite, std::string* error) {
    const int count = static_cast<int>(last - first);
    LaneRun lanes[kRunLanes];
    for (int lane = 0; lane < count; ++lane) {
        if (!prepare_scenario(job, first + lane, lane, worker, error)) return false;
        lanes[lane] = {&worker.settings[lane].parameters, observe_lane_row, &worker.results[lane]};
    }
    run_lanes(lanes, count, job.scheme);
    for (int lane = 0; lane < count; ++lane) {
        append_scenario(worker, lane, &rows->text, keep_numbers ? &rows->numbers : nullptr);
        if (worker.results[lane].non_finite) ++*non_finite;
    }
    return true;
}

// Chunks finished by the workers, handed to the writer in grid order.
struct Handover {
    std::mutex mutex;
    std::condition_variable changed;
    long long next_chunk = 0;           // the next a worker takes
    long long written = 0;              // chunks written so far
    std::vector<long long> slot_chunk;  // which chunk each slot holds, -1 for none
    std::vector<ChunkRows> slot_rows;
    bool failed = false;
    std::string error;
    long long non_finite = 0;  // scenarios whose run left the numbers
};

struct Sweep {
    const SweepJob& job;
    bool keep_numbers;  // the rows' numbers are wanted beside their text
    long long begin, end, chunks;
    long long chunk_size;  // kChunk, less for a sweep too small to give every worker chunks
    Handover handover;
    std::atomic<bool> stopping = false;  // the workers leave their chunks unfinished
};

void work(Sweep& sweep) {
    Worker worker;
    Handover& h = sweep.handover;
    const long long slots = static_cast<long long>(h.slot_chunk.size());
    ChunkRows rows;
    std::string error;
    for (;;) {
        long long chunk;
        {
            std::unique_lock lock(h.mutex);
            if (h.failed || h.next_chunk >= sweep.chunks) return;
            chunk = h.next_chunk++;
            h.changed.wait(lock, [&] { return h.failed || chunk < h.written + slots; });
            if (h.failed) return;
        }
        rows.text.clear();
        rows.numbers.clear();
        const long long first = sweep.begin + chunk * sweep.chunk_size;
        const long long last = std::min(sweep.end, first + sweep.chunk_size);
        bool taken = true;
        long long non_finite = 0;
        for (long long index = first; index < last && taken && !sweep.stopping; index += kRunLanes)
            taken = run_scenarios(sweep.job, index, std::min(last, index + kRunLanes), worker, &rows,
                                  sweep.keep_numbers, &non_finite, &error);
        std::lock_guard lock(h.mutex);
        h.non_finite += non_finite;
        if (!taken) {
            h.failed = true;
            h.error = error;
        } else {
            h.slot_chunk[chunk % slots] = chunk;
            std::swap(h.slot_rows[chunk % slots], rows);
        }
        h.changed.notify_all();
    }
}

bool write_to_stream(void* context, const std::string& text) {
    errno = 0;
    std::FILE* out = static_cast<std::FILE*>(context);
    return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

bool append_to_text(void* context, const std::string& text) {
    static_cast<std::string*>(context)->append(text);
    return true;
}

constexpr auto kStopLook = std::chrono::milliseconds(20);  // between looks at the stop test

std::string header(const SweepJob& job) {
    std::string line;
    for (const SweepRange& range : job.ranges) line += range.name + ",";
    return line + kSummaryColumns + "\n";
}

void keep_numbers(const std::vector<double>& numbers, SweepRows* rows) {
    for (std::size_t at = 0; at < numbers.size(); at += kSweepOutcomes)
        for (int o = 0; o < kSweepOutcomes; ++o) rows->outcomes[o].push_back(numbers[at + o]);
}

void tell_progress(const SweepProgress& progress, std::chrono::steady_clock::time_point start, long long done,
                   long long total) {
    if (!progress.show) return;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    progress.show(progress.context, done, total, seconds);
}

// Writes the chunks in order as the workers finish them.
bool write_chunks(Sweep& sweep, const SweepSink& sink, const SweepStop& stop, SweepReport* report, std::string* error) {
    Handover& h = sweep.handover;
    const long long slots = static_cast<long long>(h.slot_chunk.size());
    const auto start = std::chrono::steady_clock::now();
    ChunkRows rows;
    for (long long chunk = 0; chunk < sweep.chunks; ++chunk) {
        {
            std::unique_lock lock(h.mutex);
            const auto ready = [&] { return h.failed || h.slot_chunk[chunk % slots] == chunk; };
            // The stop test is asked at every chunk and while one is awaited.
            bool waited = false;
            while (stop.stop && !h.failed && !(waited && ready())) {
                lock.unlock();
                const bool stopped = stop.stop(stop.context);
                lock.lock();
                if (stopped) {
                    report->stopped = true;
                    sweep.stopping = true;
                    h.failed = true;
                    h.error = "the sweep was stopped";
                    h.changed.notify_all();
                    break;
                }
                h.changed.wait_for(lock, kStopLook, ready);
                waited = true;
            }
            h.changed.wait(lock, ready);
            if (h.failed) {
                *error = h.error;
                return false;
            }
            std::swap(rows, h.slot_rows[chunk % slots]);
            h.slot_chunk[chunk % slots] = -1;
            h.written = chunk + 1;
        }
        h.changed.notify_all();
        errno = 0;
        if (!sink.write(sink.context, rows.text)) {
            *error = std::strerror(errno != 0 ? errno : EIO);
            report->write_failed = true;
            std::lock_guard lock(h.mutex);
            h.failed = true;
            h.changed.notify_all();
            return false;
        }
        if (sink.rows) keep_numbers(rows.numbers, sink.rows);
        const long long total = sweep.end - sweep.begin;
        tell_progress(report->progress, start, std::min(total, (chunk + 1) * sweep.chunk_size), total);
    }
    return true;
}

// More workers than a few per core only cost memory: the output is the
// same for every number.
int worker_count(const SweepJob& job) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (job.workers > 0) return std::min(job.workers, kWorkersPerCore * cores);
    return cores;
}

}  // namespace

bool check_sweep(const SweepJob& job, std::string* error) {
    std::vector<NamedSetting> values = named_settings(job.values);
    Settings settings = job.start;
    if (!apply_named_settings_to(&settings, values, error)) return false;
    for (const SweepRange& range : job.ranges) {
        for (long long i : {0LL, range.count - 1}) {
            const std::string text = range_value_text(range, i);
            values.push_back({range.name, text});
            settings = job.start;
            const bool taken = apply_named_settings_to(&settings, values, error);
            values.pop_back();
            if (!taken) return false;
        }
    }
    return true;
}

bool run_sweep(const SweepJob& job, std::FILE* out, SweepReport* report, std::string* error) {
    if (!run_sweep(job, SweepSink{write_to_stream, out}, SweepStop{}, report, error)) return false;
    errno = 0;
    if (std::fflush(out) == 0) return true;
    *error = std::strerror(errno != 0 ? errno : EIO);
    report->write_failed = true;
    return false;
}

bool sweep_csv(const SweepJob& job, const SweepStop& stop, std::string* csv, SweepRows* rows, SweepReport* report,
               std::string* error) {
    csv->clear();
    *rows = {};
    return run_sweep(job, SweepSink{append_to_text, csv, rows}, stop, report, error);
}

bool run_sweep(const SweepJob& job, const SweepSink& sink, const SweepStop& stop, SweepReport* report,
               std::string* error) {
    Sweep sweep{job, sink.rows != nullptr, 0, 0, 0, kChunk, {}, false};
    shard_slice(job.scenarios, job.shard, job.shards, &sweep.begin, &sweep.end);
    // A small sweep (the window's plots) is cut into chunks of whole lane
    // groups so that every worker gets some; the rows come out the same.
    const long long scenarios = sweep.end - sweep.begin;
    const long long share = (scenarios + worker_count(job) - 1) / worker_count(job);
    sweep.chunk_size =
        std::clamp((share + kRunLanes - 1) / kRunLanes * kRunLanes, static_cast<long long>(kRunLanes), kChunk);
    sweep.chunks = (scenarios + sweep.chunk_size - 1) / sweep.chunk_size;
    errno = 0;
    if (job.shard == 1 && !sink.write(sink.context, header(job))) {
        *error = std::strerror(errno != 0 ? errno : EIO);
        report->write_failed = true;
        return false;
    }
    const int workers = static_cast<int>(std::min<long long>(worker_count(job), std::max(1LL, sweep.chunks)));
    sweep.handover.slot_chunk.assign(static_cast<std::size_t>(workers) * kChunksPerWorker, -1);
    sweep.handover.slot_rows.resize(sweep.handover.slot_chunk.size());
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) threads.emplace_back(work, std::ref(sweep));
    const bool written = write_chunks(sweep, sink, stop, report, error);
    for (std::thread& thread : threads) thread.join();
    report->non_finite = sweep.handover.non_finite;
    return written;
}
