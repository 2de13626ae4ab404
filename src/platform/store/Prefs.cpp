/*
 * Keeps the preferences in a map and writes the changed ones to a save folder. Setters alter only
 * the map and note the key in `changed`; Commit passes both on, and the noted keys are dropped
 * only once that has succeeded. Open begins with Close, so values set before it are forgotten.
 * While no folder is open, Commit does nothing and the map alone serves reads and writes.
 */
#include "platform/store/Prefs.h"

#include "platform/core/Log.h"
#include "platform/store/SaveFolder.h"

namespace Prefs {
namespace {

SaveDatabase::Values values;
SaveDatabase::Keys changed;  // Since the last commit that succeeded.
std::unique_ptr<SaveFolder> save;
std::string folderPath;
bool writesFailing = false;

template <class T>
const T* Find(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, SaveDatabase::Value value) {
    const auto found = values.find(key);
    // Variants are equal only if type and value both match: int 1 over float 1 is a change, while
    // int 1 set again causes no write.
    if (found != values.end() && found->second == value) return;
    changed.emplace(key);
    values.insert_or_assign(std::string(key), std::move(value));
}

void Store() {
    try {
        save->Store(values, changed);
        // After a failure this is skipped, so the next Commit tries the same keys again along with
        // newer ones.
        changed.clear();
        if (writesFailing) Log::Info("the save is being written again");
        writesFailing = false;
    } catch (const std::runtime_error& error) {
        if (!writesFailing) Log::Warning("cannot write the save ({}); is the disk full? Still trying", error.what());
        writesFailing = true;
    }
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool HasKey(std::string_view key) {
    return values.contains(key);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void DeleteKey(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    // Marked here but gone from `values`, the key has its row deleted by the next commit.
    changed.emplace(key);
    values.erase(found);
}

void DeleteAll() {
    for (const auto& [key, value] : values) changed.insert(key);
    values.clear();
}

std::optional<std::string> Open(const std::string& folder) {
    Close();
    try {
        auto opened = std::make_unique<SaveFolder>(folder);
        // `save` is set only after Load has succeeded, so a failure leaves the store in memory
        // only.
        values = opened->Load();
        save = std::move(opened);
    } catch (const std::runtime_error& error) {
        return fmt::format("cannot use the save folder '{}': {}; name another with --save DIR", folder, error.what());
    }
    folderPath = folder;
    Store();  // A new save gets its table at once.
    return std::nullopt;
}

const std::string& Folder() {
    return folderPath;
}

void Commit() {
    if (save && !changed.empty()) Store();
}

void Close() {
    Commit();
    // Keys still marked after Commit mean that the last write failed.
    if (save && !changed.empty()) Log::Error("the latest progress could not be written to {}", folderPath);
    save.reset();
    values.clear();
    changed.clear();
    folderPath.clear();
    writesFailing = false;
}

}  // namespace Prefs
