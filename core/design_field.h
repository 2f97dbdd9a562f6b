#pragma once

#include <cstdint>

namespace termiva {

// The place in a design that a refusal is about, so that a front end can
// stand its message beside the field a designer typed into, never beside a
// line of a file the designer has not seen.
struct DesignField {
    enum class Kind : std::uint8_t {
        RowStart,
        RowEnd,
        RowVolume,
        PeriodEnd,
        Step,
        Cold,
        Outlet,
        Losses,
        HeatStart,
        HeatEnd,
        BlockStart,
        BlockEnd,
        // The building the day's draws were worked out from.
        Persons,
        LitresPerPerson,
        Flats,
        DoseCount,     // index: the activity of the table of doses
        ProfileShare,  // index: the profile's interval
        Caption,
    };
    Kind kind = Kind::RowStart;
    int index = 0;  // the row or the block, from 0; 0 for the others

    friend bool operator==(const DesignField&, const DesignField&) = default;
};

// The key a front end knows a kind by: "rowStart", "losses", "blockEnd".
const char* designFieldKey(DesignField::Kind kind);

}  // namespace termiva
