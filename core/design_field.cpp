/*
 * Turns a kind of design field into the fixed text key a front end looks it up by. The switch
 * names the enumerators one by one and returns string literals, so the pointer stays valid for the
 * whole run and the caller frees nothing.
 */
#include "design_field.h"

namespace termiva {

const char* designFieldKey(DesignField::Kind kind)
{
    switch (kind) {
    case DesignField::Kind::RowStart:
        return "rowStart";
    case DesignField::Kind::RowEnd:
        return "rowEnd";
    case DesignField::Kind::RowVolume:
        return "rowVolume";
    case DesignField::Kind::PeriodEnd:
        return "periodEnd";
    case DesignField::Kind::Step:
        return "step";
    case DesignField::Kind::Cold:
        return "cold";
    case DesignField::Kind::Outlet:
        return "outlet";
    case DesignField::Kind::Losses:
        return "losses";
    case DesignField::Kind::HeatStart:
        return "heatStart";
    case DesignField::Kind::HeatEnd:
        return "heatEnd";
    case DesignField::Kind::BlockStart:
        return "blockStart";
    case DesignField::Kind::BlockEnd:
        return "blockEnd";
    case DesignField::Kind::Persons:
        return "persons";
    case DesignField::Kind::LitresPerPerson:
        return "litresPerPerson";
    case DesignField::Kind::Flats:
        return "flats";
    case DesignField::Kind::DoseCount:
        return "doseCount";
    case DesignField::Kind::ProfileShare:
        return "profileShare";
    case DesignField::Kind::Caption:
        return "caption";
    }
    // Reached only by a value that is none of the enumerators. With no default label, a compiler
    // that checks switches can point out a newly added kind.
    return "";
}

}  // namespace termiva
