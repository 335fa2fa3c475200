// The formatter for message texts. Message texts come from language files, so they are
// outside input: only "%s", "%d" and "%%" are expanded, everything else stays as written, and
// no argument is read that was not passed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

// One argument of a message: a text or a whole number.
struct MessageArg {
    MessageArg(std::string text) : Text(std::move(text)) {}
    MessageArg(std::string_view text) : Text(text) {}
    MessageArg(const char* text) : Text(text != nullptr ? text : "") {}
    MessageArg(int number) : IsNumber(true), Number(number) {}
    MessageArg(long number) : IsNumber(true), Number(number) {}
    MessageArg(long long number) : IsNumber(true), Number(number) {}
    MessageArg(unsigned number) : IsNumber(true), Number(number) {}
    MessageArg(unsigned long number) : IsNumber(true), Number(static_cast<int64_t>(number)) {}
    MessageArg(unsigned long long number) : IsNumber(true), Number(static_cast<int64_t>(number)) {}

    // The argument as it is put into the text: numbers in decimal, texts as they are.
    std::string AsText() const;

    std::string Text;
    bool IsNumber = false;
    int64_t Number = 0;
};

using MessageArgs = std::vector<MessageArg>;

// Expands "%s" and "%d" (either case) with the next argument and "%%" to "%"; a placeholder
// with no argument left, and any other "%" sequence, is kept as written.
std::string FormatMessage(std::string_view format, const MessageArgs& args);

template <typename... Args> std::string FormatText(std::string_view format, const Args&... args) {
    return FormatMessage(format, MessageArgs{MessageArg(args)...});
}

} // namespace velmor
