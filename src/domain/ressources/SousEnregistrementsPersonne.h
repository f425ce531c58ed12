#pragma once
// The sub-records of a person, shared by teachers (the resources table), students and parents:
// the postal address, the telephones and the birth. Each is defined once here with its
// descriptor; the stored layouts keep their own forms (storage/personnes).

#include "core/serialisation/TypeInfo.h"
#include "platform/rtl/DateTime.h"
#include "values/numerique/Type_TelephonePortable.h"

#include <QString>

#include <cstdint>

namespace orv {

// The postal address of teachers, students and parents. Ville is a place of the places table,
// NumeroPays a country, NumeroProvince a province; 0 for none.
struct TypeAdresse
{
    QString Adresse1;
    QString Adresse2;
    QString Adresse3;
    QString Adresse4;
    QString CodePostal;
    uint32_t Ville = 0;
    uint32_t NumeroPays = 0;
    uint32_t NumeroProvince = 0;

    static const TTypeInfo* TypeInfo();
};

// The fixed and mobile numbers of teachers and students (parents keep theirs as fields of their
// own, with an office number).
struct TypeTelephone
{
    QString Fixe;
    TypeTelephonePortable Portable;

    static const TTypeInfo* TypeInfo();
};

// The birth of a student. Date of 0 or less: the birth date is unknown. NumeroLieu is a place,
// Nationalite a country; 0 for none. Sexe true for female.
struct TypeInfoNaissance
{
    TDateTime Date;
    uint32_t NumeroLieu = 0;
    uint32_t Nationalite = 0;
    bool Sexe = false;

    static const TTypeInfo* TypeInfo();
};

// The birth of a teacher: its date only.
struct TypeInfoNaissanceProfesseur
{
    TDateTime Date;

    static const TTypeInfo* TypeInfo();
};

} // namespace orv
