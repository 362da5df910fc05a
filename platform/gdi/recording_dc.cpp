/*
 * Gives tests a device context that keeps, in a shared Recording, the lines and text that reached
 * the device, along with a call log that the code behind the context writes into. The DC layer
 * calls this backend; its font metrics come only from the requested font and an optional forced
 * height, so the results are fixed. The free functions reach the backend from a handle through
 * dc_lookup and dynamic_cast. For any other context they do nothing or return null. A print job
 * opens only when the configured start_doc result is positive.
 */
#include "platform/gdi/recording_dc.h"

#include "platform/gdi/dc.h"

namespace {

// Glyph boxes in proportion to the cell, fixed so that every run answers
// the same: a fifth of the cell below the baseline, and for a cell height
// request, a sixth of it above the characters.
DeviceFontMetrics recorded_metrics(const DeviceFont& font, int forced_height) {
    // With em_height the height is treated as the character height, and the cell is six fifths of
    // it, rounded: height 10 gives (60+2)/5 = 12, so descent 2, ascent 10, internal leading 2, and
    // average width 6 (or 7 when monospace).
    int cell = font.em_height ? (font.height * 6 + 2) / 5 : font.height;
    if (forced_height > 0) cell = forced_height;
    // A zero or negative requested height still gives a one-pixel cell, so every width stays at
    // least 1.
    if (cell < 1) cell = 1;
    DeviceFontMetrics m{};
    m.height = cell;
    m.descent = cell / 5;
    m.ascent = cell - m.descent;
    m.internal_leading = cell / 6;
    m.ave_char_width = font.monospace ? (cell * 3 + 2) / 5 : (cell + 1) / 2;
    if (m.ave_char_width < 1) m.ave_char_width = 1;
    m.max_char_width = font.monospace ? m.ave_char_width : cell;
    return m;
}

class RecordingBackend final : public DcBackend {
public:
    RecordingBackend(int width, int height, int dpi_x, int dpi_y)
        : recording_(std::make_shared<Recording>()), width_(width), height_(height), dpi_x_(dpi_x), dpi_y_(dpi_y) {}
    // The Recording can outlive this backend through recording_of, so its call log is closed when
    // the context goes away.
    ~RecordingBackend() override { recording_->calls.close(); }

    int device_caps(int index) const override {
        switch (index) {
            case LOGPIXELSX: return dpi_x_;
            case LOGPIXELSY: return dpi_y_;
            case kCapsHorzRes: return width_;
            case kCapsVertRes: return height_;
            default: return 0;
        }
    }

    DeviceFontMetrics select_font(const DeviceFont& font) override {
        font_ = recorded_metrics(font, forced_font_height_);
        return font_;
    }

    void line(POINT from, POINT to, COLORREF colour, int width) override {
        recording_->device_ops.push_back({RecordedOp::Kind::Line, from, to, colour, width, {}});
    }

    // Uses the same per-character width that text() records, so a measured run and its recorded
    // cell agree.
    int text_width(const char16_t*, int length) override { return length * font_.ave_char_width; }
    void text(POINT at, const char16_t* text, int length) override {
        // The cell spans one average width per character and one cell height: five characters at
        // width 6 from (10,20) with height 12 end at (40,32).
        const POINT corner{at.x + length * font_.ave_char_width, at.y + font_.height};
        recording_->device_ops.push_back(
            {RecordedOp::Kind::Text, at, corner, 0, 0, std::u16string(text, static_cast<size_t>(length))});
    }

    int start_doc(const char*) override {
        // Only a positive configured result opens a document; otherwise the page and end calls
        // answer -1.
        if (start_doc_result_ > 0) in_document_ = true;
        return start_doc_result_;
    }
    int start_page() override { return in_document_ ? 1 : -1; }
    int end_page() override { return in_document_ ? 1 : -1; }
    int end_doc() override {
        if (!in_document_) return -1;
        in_document_ = false;
        return 1;
    }

    // Calls logged through the backend land in the shared Recording.
    CallLog* call_log() override { return &recording_->calls; }

    const std::shared_ptr<Recording>& recording() const { return recording_; }
    void force_font_height(int pixels) { forced_font_height_ = pixels; }
    void set_start_doc_result(int result) { start_doc_result_ = result; }

private:
    std::shared_ptr<Recording> recording_;
    int width_;
    int height_;
    int dpi_x_;
    int dpi_y_;
    DeviceFontMetrics font_{};
    int forced_font_height_ = 0;
    int start_doc_result_ = 1;
    bool in_document_ = false;
};

// Null both for an unknown handle and for a context whose backend is not a recorder.
RecordingBackend* recorder(HDC dc) {
    HDC__* record = dc_lookup(dc);
    return record ? dynamic_cast<RecordingBackend*>(record->backend.get()) : nullptr;
}

}  // namespace

HDC recording_dc_create(int width, int height, int dpi) { return recording_dc_create(width, height, dpi, dpi); }

HDC recording_dc_create(int width, int height, int dpi_x, int dpi_y) {
    // A non-positive resolution falls back to 96 on that axis.
    return dc_create(std::make_unique<RecordingBackend>(width, height, dpi_x > 0 ? dpi_x : 96, dpi_y > 0 ? dpi_y : 96));
}

std::shared_ptr<Recording> recording_of(HDC dc) {
    RecordingBackend* backend = recorder(dc);
    return backend ? backend->recording() : nullptr;
}

std::string transcript_text(const Recording& recording) {
    std::string text;
    for (const std::string& line : recording.calls.lines()) {
        text += line;
        text += '\n';
    }
    return text;
}

std::string recording_dc_transcript(HDC dc) {
    const std::shared_ptr<Recording> recording = recording_of(dc);
    return recording ? transcript_text(*recording) : std::string();
}

void recording_dc_set_font_pixel_height(HDC dc, int pixels) {
    HDC__* record = dc_lookup(dc);
    if (RecordingBackend* backend = recorder(dc)) {
        backend->force_font_height(pixels);
        // The record is non-null here, since recorder looked up the same handle. Clearing
        // font_realized makes the next font use pick up the forced height.
        record->font_realized = false;
    }
}

void recording_dc_set_start_doc_result(HDC dc, int result) {
    // A context that is not a recorder is left alone.
    if (RecordingBackend* backend = recorder(dc)) backend->set_start_doc_result(result);
}
