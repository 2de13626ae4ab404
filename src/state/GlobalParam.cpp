/*
 * Shortens numbers for display and puts the fields that ForEachGlobalParam visits back to their
 * starting values. Reset runs one stored closure per field, so a field missing from that visit
 * keeps its current value.
 */
#include "state/GlobalParam.h"

#include <functional>
#include <vector>

#include "platform/device/Device.h"
#include "state/GlobalParamFields.h"

namespace {

// Taken before main, so that the defaults are written down only once: in the header.
const std::vector<std::function<void()>> kRestoreDefaults = [] {
    std::vector<std::function<void()>> restorers;
    ForEachGlobalParam([&restorers](const char*, auto& field) {
        // The field is held by reference, its start-up value by copy.
        restorers.emplace_back([&field, initial = field] { field = initial; });
    });
    return restorers;
}();

struct Magnitude {
    uint64_t size;
    char suffix;
};
constexpr Magnitude kMagnitudes[] = {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'k'}};

std::string Compact(uint64_t value) {
    for (const auto& [size, suffix] : kMagnitudes) {
        if (value < size) continue;
        const uint64_t hundredth = size / 100;
        // Rounds to the nearest hundredth of the unit: 1,054,999 gives 1,059,999 / 10,000 = 105,
        // shown as 1.05M; 1,500 gives 150, shown as 1.5k.
        const uint64_t hundredths = (value + hundredth / 2) / hundredth;
        std::string text = std::to_string(hundredths / 100);
        if (hundredths % 100 != 0) text += Device::DecimalSeparator() + std::to_string(hundredths / 10 % 10);
        if (hundredths % 10 != 0) text += std::to_string(hundredths % 10);
        return text + suffix;
    }
    return std::to_string(value);
}

}  // namespace

std::string GlobalParam::GetNum(int64_t num) {
    const auto bits = static_cast<uint64_t>(num);
    // Negated as unsigned, because -num would overflow for INT64_MIN.
    return num < 0 ? "-" + Compact(0 - bits) : Compact(bits);
}

void GlobalParam::Reset() {
    for (const auto& restore : kRestoreDefaults) restore();
}
