#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dorv/shared_values.h"
#include "json_view.h"
#include "lean_optional.h"

namespace model {

struct User;

// The values that records read from JSON hold alike, met as each record is
// built, as a load of a box shares what its records stored alike: records
// read from a backup document then take no more memory than the same
// records read from the store, and a value met again is never made only to
// be let go, which would leave its place empty between the records kept.
// Values are alike when they are equal texts, or lists and persons read
// from the same JSON value. Lives as long as the reading: afterwards the
// records alone hold the values.
class AlikeValues {
public:
    AlikeValues() = default;
    AlikeValues(const AlikeValues&) = delete;
    AlikeValues& operator=(const AlikeValues&) = delete;

    // While it lives, the records built from JSON on the calling thread
    // share their values through the table; without one, each record makes
    // values of its own. Several threads may read through one table at once,
    // each with a Reading of its own.
    class Reading {
    public:
        explicit Reading(AlikeValues& table);
        ~Reading();
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

    private:
        friend class AlikeValues;
        dorv::SharedValueCache cache_;
        Reading* outer_;
    };

    // The text, as the records read before it on this thread's Reading
    // hold it.
    static Shared<std::string> text(std::string_view text);
    // The list of texts or the person that `json` holds, made by `make`
    // from it when no record read before held the same JSON value.
    static Shared<std::vector<std::string>> textList(JsonView json,
                                                     const std::function<std::vector<std::string>()>& make);
    static Shared<User> person(JsonView json, const std::function<User()>& make);

private:
    dorv::SharedValues table_;
};

}  // namespace model
