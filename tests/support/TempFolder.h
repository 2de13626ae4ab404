/*
 * Makes a uniquely named folder in the system's temporary directory, and reads and writes whole
 * files there as raw bytes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A new, empty folder that goes away with all its content.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the X's inside path_ itself, so path_ names the real folder from here
        // on.
        if (!mkdtemp(path_.data())) std::abort();
    }
    // A copy would share the path, and the first to be destroyed would delete the other's folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path_); }

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

    std::string Read(const std::string& name) const {
        std::string bytes(std::filesystem::file_size(File(name)), '\0');
        std::ifstream(File(name), std::ios::binary).read(bytes.data(), std::ssize(bytes));
        return bytes;
    }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary) << bytes;
    }

private:
    std::string path_ = std::filesystem::temp_directory_path() / "threnmoor-XXXXXX";
};
