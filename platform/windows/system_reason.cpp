/*
 * Turns a Windows error code into the system's message, with trailing line breaks and full stops
 * removed, or "error N" when the message is empty or does not fit 256 bytes.
 */
#include "platform/windows/system_reason.h"

std::string system_reason(DWORD error) {
    char text[256] = {};
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text, sizeof text,
                   nullptr);
    std::string reason = text;
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.'))
        reason.pop_back();
    return reason.empty() ? "error " + std::to_string(error) : reason;
}
