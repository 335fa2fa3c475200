// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace velmor::testing {

// Makes a uniquely named folder under the system's temporary directory and removes it with its
// contents on destruction. Path ends in a slash, so File joins names by plain concatenation.
class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "velmor-test-XXXXXX").string();
        // mkdtemp replaces the X characters inside the buffer, so it needs a writable string.
        if (::mkdtemp(pattern.data()) != nullptr) Path = pattern + "/";
    }
    ~TempFolder() {
        std::error_code error;
        // A test may have taken away write permission, which would stop the removal. The
        // error_code forms keep the destructor from throwing.
        std::filesystem::permissions(Path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(Path, error);
    }
    // A copy would remove the same folder a second time, under the other's feet.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return Path + name; }
    std::string Write(const std::string& name, const std::string& bytes) const {
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the path is returned.
        std::ofstream(File(name), std::ios::binary) << bytes;
        return File(name);
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string Path;
};

} // namespace velmor::testing
