#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dorv/binary_reader.h"
#include "dorv/binary_writer.h"
#include "iso_date.h"
#include "number.h"
#include "record_error.h"

namespace model {

// Writes a record's stored form: the field count, then per field its number
// and its value. Refuses a number that is not finite, however deep in the
// value, which could not be read back the same from a backup.
class RecordWriter {
public:
    RecordWriter(dorv::BinaryWriter& writer, std::string record, int fieldCount);

    void field(uint8_t number, const char* name, const dorv::Value& value);

private:
    dorv::BinaryWriter& writer_;
    std::string record_;
};

// The fields of one stored record, read whole; a repeated field number keeps
// the later value, numbers no field asks for are dropped, a missing field
// reads as none.
class RecordFields {
public:
    // Fields numbered in `passedOver` are skipped without being built.
    RecordFields(dorv::BinaryReader& reader, std::string record, const std::vector<uint8_t>& passedOver = {});
    // Passes over a whole stored record.
    static void skip(dorv::BinaryReader& reader);

    const dorv::Value& at(uint8_t number) const;

    std::optional<std::string> optText(uint8_t n, const char* name) const;
    std::optional<Number> optNumber(uint8_t n, const char* name) const;
    std::optional<double> optReal(uint8_t n, const char* name) const;
    std::optional<int64_t> optWhole(uint8_t n, const char* name) const;
    std::optional<bool> optFlag(uint8_t n, const char* name) const;
    std::optional<DateTime> optDate(uint8_t n, const char* name) const;
    std::optional<std::vector<std::string>> optTextList(uint8_t n, const char* name) const;
    // Plain values of any kind; a typed list gives a list of its values.
    std::optional<dorv::List> optAnyList(uint8_t n, const char* name) const;
    // A nested record; a record of another type fails the read.
    template <class T>
    std::optional<T> optRecord(uint8_t n, const char* name) const {
        const dorv::Value& v = at(n);
        if (v.isNull()) return std::nullopt;
        const auto* o = v.getIf<dorv::ObjectPtr>();
        const T* typed = o ? dynamic_cast<const T*>(o->get()) : nullptr;
        if (!typed) fail(name, "a record");
        return *typed;
    }
    // A list of records; elements of another record type fail the read.
    template <class T>
    std::optional<std::vector<T>> optRecords(uint8_t n, const char* name) const {
        const dorv::Value& v = at(n);
        if (v.isNull()) return std::nullopt;
        const auto* list = v.getIf<dorv::List>();
        if (!list) fail(name, "a list of records");
        std::vector<T> out;
        out.reserve(list->size());
        for (const auto& e : *list) {
            const auto* o = e.getIf<dorv::ObjectPtr>();
            const T* typed = o ? dynamic_cast<const T*>(o->get()) : nullptr;
            if (!typed) fail(name, "a list of records");
            out.push_back(*typed);
        }
        return out;
    }

    [[noreturn]] void fail(const char* name, const char* expected) const;

private:
    std::vector<std::pair<uint8_t, dorv::Value>> fields_;
    std::string record_;
};

}  // namespace model
