#pragma once

#include <cstdlib>
#include <iostream>
#include <string>

// The one option of the scaled benchmarks: `--scale FACTOR`, above 0 and at
// most `most`; anything else prints the usage and ends the program.
inline double parseScale(int argc, char** argv, const char* program, double most) {
    double factor = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--scale" && i + 1 < argc) {
            factor = std::strtod(argv[++i], nullptr);
        } else {
            std::cerr << "usage: " << program << " [--scale FACTOR]\n";
            std::exit(arg == "--help" ? 0 : 2);
        }
    }
    if (!(factor > 0 && factor <= most)) {
        std::cerr << program << ": --scale takes a factor above 0 and at most " << most << "\n";
        std::exit(2);
    }
    return factor;
}
