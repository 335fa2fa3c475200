// The formatter for message texts.
#include "settings/format.h"

namespace velmor {

// Message formatting walks the text once, copying characters and putting each argument's text,
// rendered here, in place of the next placeholder.
std::string MessageArg::AsText() const {
    return IsNumber ? std::to_string(Number) : Text;
}

std::string FormatMessage(std::string_view format, const MessageArgs& args) {
    std::string out;
    out.reserve(format.size() + 32);
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%' || i + 1 == format.size()) {
            out += c;
            continue;
        }
        const char kind = format[i + 1];
        if (kind == '%') {
            out += '%';
            ++i;
        } else if ((kind == 's' || kind == 'S' || kind == 'd' || kind == 'D') &&
                   next < args.size()) {
            // The argument decides its form, not the letter, so "%d" with a text prints the text.
            // Inserted text is not scanned again for placeholders.
            out += args[next++].AsText();
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace velmor
