// How long opening a box takes when part of it is damaged: a box of wares
// saved one at a time (256 MiB by default) opened whole, with 2 MiB of zeros and with 4 MiB of
// random bytes written over its middle. The open sets the damage aside and
// keeps the records around it; the time includes writing the box anew.
//
//   salvage_bench [--mib N] [--random-mib N]

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "dorv/binary_writer_impl.h"
#include "dorv/dorv_impl.h"
#include "temp_folder.h"

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

// The frames of records saved one at a time (no batch marks), written
// straight to the box file.
void writeBox(const std::string& dir, std::size_t mib) {
    dorv::DorvImpl store;
    std::ofstream file(dir + "/wares.dorv", std::ios::binary | std::ios::trunc);
    std::mt19937_64 random(20240601);
    const std::string letters = "abcdefghijklmnopqrstuvwxyz ";
    std::size_t written = 0;
    for (int64_t key = 0; written < mib * kMiB;) {
        dorv::BinaryWriterImpl writer(store);
        for (int i = 0; i < 10000; ++i, ++key) {
            std::string text = "ware " + std::to_string(key) + " ";
            for (int j = 0; j < 900; ++j) text += letters[random() % letters.size()];
            writer.writeFrame(dorv::Frame::of(key, std::move(text)));
        }
        const auto bytes = writer.toBytes();
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        written += bytes.size();
    }
}

struct Opened {
    double seconds = 0;
    std::size_t records = 0;
    int64_t setAsideBytes = 0;
    int64_t setAsideRecords = 0;
};

Opened open(const std::string& dir) {
    Opened opened;
    const auto start = std::chrono::steady_clock::now();
    dorv::DorvImpl store;
    auto box = store.openBox<dorv::Value>("wares", dir);
    opened.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    opened.records = box.length();
    for (const auto& recovery : store.recoveries())
        for (const auto& part : recovery.parts) {
            opened.setAsideBytes += part.bytes;
            opened.setAsideRecords += part.records;
        }
    return opened;
}

void overwrite(const std::string& path, int64_t at, const std::vector<char>& bytes) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(at);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t mib = 256, randomMib = 4;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--mib" || arg == "--random-mib") && i + 1 < argc) {
            (arg == "--mib" ? mib : randomMib) = std::strtoul(argv[++i], nullptr, 10);
        } else {
            std::cerr << "usage: salvage_bench [--mib N] [--random-mib N]\n";
            return 2;
        }
    }
    try {
        const bench::TempFolder folder("salvage-bench-");
        const std::string pristine = folder / "pristine";
        std::filesystem::create_directories(pristine);
        std::cerr << "Writing a box of " << mib << " MiB in " << folder.path() << "\n";
        writeBox(pristine, mib);
        const auto size = static_cast<int64_t>(std::filesystem::file_size(pristine + "/wares.dorv"));
        // Not on a frame's edge: damage starts inside a record.
        const int64_t middle = size / 2 + 123;
        std::vector<char> zeros(2 * kMiB, 0), random(randomMib * kMiB);
        std::mt19937_64 bytes(7);
        for (auto& byte : random) byte = static_cast<char>(bytes());
        struct Case {
            std::string what;
            const std::vector<char>* damage;
        };
        const Case cases[] = {{"undamaged", nullptr},
                              {"2 MiB of zeros in the middle", &zeros},
                              {std::to_string(randomMib) + " MiB of random bytes in the middle", &random}};
        std::cout << "Opening a box of " << std::fixed << std::setprecision(1) << double(size) / double(kMiB)
                  << " MiB of wares\n\n| damage | open (s) | records loaded | set aside (bytes) | set aside (records, as told) |\n"
                     "|---|---|---|---|---|\n";
        for (const auto& c : cases) {
            const std::string dir = folder / ("case-" + std::to_string(&c - cases));
            std::filesystem::create_directories(dir);
            std::filesystem::copy_file(pristine + "/wares.dorv", dir + "/wares.dorv");
            if (c.damage) overwrite(dir + "/wares.dorv", middle, *c.damage);
            const Opened opened = open(dir);
            std::cout << "| " << c.what << " | " << std::setprecision(2) << opened.seconds << " | " << opened.records
                      << " | " << opened.setAsideBytes << " | " << opened.setAsideRecords << " |" << std::endl;
            std::filesystem::remove_all(dir);
        }
    } catch (const std::exception& e) {
        std::cerr << "salvage_bench: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
