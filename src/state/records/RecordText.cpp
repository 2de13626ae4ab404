/*
 * Converts between rows of integers and colon-separated text.
 */
#include "state/records/RecordText.h"

namespace RecordText {
namespace {

constexpr char kSeparator = ':';
constexpr int kEmptyField = -1;

}  // namespace

// Fields before a faulty one are already overwritten when this returns false, so the caller must
// discard the record.
bool Read(std::string_view text, std::span<int* const> fields) {
    for (int* const field : fields) {
        if (text.empty()) return false;
        const std::string_view piece = text.substr(0, text.find(kSeparator));
        // "4::2:" reads as 4, -1, 2.
        const auto number = piece.empty() ? kEmptyField : ParseNumber<int>(piece);
        if (!number) return false;
        *field = *number;
        text.remove_prefix(piece.size());
        // Skips the colon; the last field may lack one.
        if (!text.empty()) text.remove_prefix(1);
    }
    return true;
}

std::string Write(std::span<const int* const> fields) {
    std::string text;
    for (const int* const field : fields) text += std::to_string(*field) + kSeparator;
    return text;
}

}  // namespace RecordText
