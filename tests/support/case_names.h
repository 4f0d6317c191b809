#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace case_names {

// A case's label as a test name: letters and digits kept, every other run of
// characters one '_'. A label with nothing left is named by its place.
inline std::string readable(std::string_view label, std::size_t index) {
    std::string name;
    for (const char c : label) {
        if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80)
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name.empty() ? "case_" + std::to_string(index) : name;
}

// Names each case of a parameterised test by its `name` member, so that the
// test list reads "Boxes/CompressionFit.Fits/wide_into_square".
struct ByName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return readable(info.param.name, info.index);
    }
};

// Names each case by its printed form (its PrintTo) and its place, for tables
// whose cases print well but carry no name; the place keeps apart cases that
// differ only in letters a test name cannot hold, such as Persian ones.
struct ByPrintedForm {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        const std::string label = readable(::testing::PrintToString(info.param), info.index);
        return label.starts_with("case_") ? label : label + "_" + std::to_string(info.index);
    }
};

}  // namespace case_names
