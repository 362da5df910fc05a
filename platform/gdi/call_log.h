// A transcript of GDI calls, one line per call in call order, kept by the
// recording device context.
//
// Calls on a device context go to that context's log. Calls that take no
// device context (CreatePen, CreateFontA, GetStockObject, DeleteObject) go to
// every log alive at the time, so a recorder sees the whole life of the
// objects its drawing uses.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class CallLog {
public:
    CallLog();
    ~CallLog();
    CallLog(const CallLog&) = delete;
    CallLog& operator=(const CallLog&) = delete;

    void add(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // How a handle reads in this log: "BLACK_PEN", "pen#3", "NULL", or
    // "invalid(0x...)" for a handle that names nothing this log has seen.
    std::string label(uintptr_t handle);

    const std::vector<std::string>& lines() const { return lines_; }
    // Stops taking calls: its device context is gone.
    void close();

private:
    std::vector<std::string> lines_;
    std::unordered_map<uintptr_t, std::string> labels_;
    int next_number_[6] = {};
    bool open_ = true;
};

// The logs alive now; usually none, which keeps object calls cheap.
const std::vector<CallLog*>& live_call_logs();

// A byte string as a C literal: quotes, backslashes and bytes outside
// printable ASCII escaped, so "\x81~" shows the multiplication sign's bytes.
std::string quoted_bytes(const char* bytes, int length);
