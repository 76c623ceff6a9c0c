#pragma once
// A fresh temporary folder for one test, removed with everything in it afterwards.

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace soldara::test {

class Tempordner {
public:
    Tempordner() {
        std::string muster = (std::filesystem::temp_directory_path() / "soldara-test-XXXXXX").string();
        std::vector<char> puffer(muster.begin(), muster.end());
        puffer.push_back('\0');
        // A full disk or a missing temp folder fails the test with its reason; a null name would
        // reach std::filesystem::path as undefined behaviour.
        const char* angelegt = ::mkdtemp(puffer.data());
        if (angelegt == nullptr) {
            throw std::runtime_error("Temporärer Ordner " + muster + " kann nicht angelegt werden: " +
                                     std::strerror(errno));
        }
        pfad_ = angelegt;
    }
    ~Tempordner() {
        std::error_code ec;
        std::filesystem::remove_all(pfad_, ec);
    }
    Tempordner(const Tempordner&) = delete;
    Tempordner& operator=(const Tempordner&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }
    std::filesystem::path operator/(const std::string& name) const { return pfad_ / name; }

private:
    std::filesystem::path pfad_;
};

inline std::string dateiinhalt(const std::filesystem::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

inline void dateischreiben(const std::filesystem::path& pfad, const std::string& inhalt) {
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus << inhalt;
}

}  // namespace soldara::test
