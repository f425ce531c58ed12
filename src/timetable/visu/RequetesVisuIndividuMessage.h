#pragma once
// What letters and messages ask of a person whatever its kind (teacher, student, parent): its
// civility, its name in a name mode and the pieces of its postal address. Each text is empty for
// a person that does not exist.

#include "core/objet/Interface.h"
#include "timetable/visu/ModeNomEtPrenom.h"

#include <QString>

#include <cstdint>

namespace orv {

struct IRequetesVisuIndividuMessage : virtual IInterface
{
    ORV_INTERFACE("{9DEDFAE7-75A6-41E8-8CAD-9B07F67580FF}")

    virtual QString StrCivilite(uint32_t ANumero) const = 0;
    virtual QString StrNomEtPrenom(uint32_t ANumero, TypeModeNomEtPrenom AModeNomEtPrenom) const = 0;
    virtual QString StrAdresse1(uint32_t ANumero) const = 0;
    virtual QString StrAdresse2(uint32_t ANumero) const = 0;
    virtual QString StrAdresse3(uint32_t ANumero) const = 0;
    virtual QString StrAdresse4(uint32_t ANumero) const = 0;
    virtual QString StrCodePostal(uint32_t ANumero) const = 0;
    virtual QString StrVille(uint32_t ANumero) const = 0;
    virtual QString StrDepartement(uint32_t ANumero) const = 0;
    virtual QString StrPays(uint32_t ANumero) const = 0;
};

} // namespace orv
