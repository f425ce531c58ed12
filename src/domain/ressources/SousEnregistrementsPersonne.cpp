/*
 * Builds the run-time descriptors of the address, telephone and birth records, each naming its
 * fields in declaration order with their types. Every descriptor is a function-local static, so it
 * is built once, on the first call, and later calls return the same pointer.
 */
#include "domain/ressources/SousEnregistrementsPersonne.h"

#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeAdresse::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(
        TypeAdresse, 32, ORV_CHAMP(TypeAdresse, Adresse1, TypeInfoString()),
        ORV_CHAMP(TypeAdresse, Adresse2, TypeInfoString()), ORV_CHAMP(TypeAdresse, Adresse3, TypeInfoString()),
        ORV_CHAMP(TypeAdresse, Adresse4, TypeInfoString()), ORV_CHAMP(TypeAdresse, CodePostal, TypeInfoString()),
        ORV_CHAMP(TypeAdresse, Ville, TypeInfoCardinal()), ORV_CHAMP(TypeAdresse, NumeroPays, TypeInfoCardinal()),
        ORV_CHAMP(TypeAdresse, NumeroProvince, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeTelephone::TypeInfo()
{
    // Asking for the nested descriptor inside this initialiser ensures that it exists before the
    // telephone's own is completed.
    static const TTypeInfo ti = ORV_RECORD(TypeTelephone, 12, ORV_CHAMP(TypeTelephone, Fixe, TypeInfoString()),
                                           ORV_CHAMP(TypeTelephone, Portable, TypeTelephonePortable::TypeInfo()));
    return &ti;
}

const TTypeInfo* TypeInfoNaissance::TypeInfo()
{
    // The 17 equals 8 + 4 + 4 + 1 for the four fields without padding, so it is not the sizeof of
    // the C++ struct.
    static const TTypeInfo ti = ORV_RECORD(
        TypeInfoNaissance, 17, ORV_CHAMP(TypeInfoNaissance, Date, TypeInfoTDateTime()),
        ORV_CHAMP(TypeInfoNaissance, NumeroLieu, TypeInfoCardinal()),
        ORV_CHAMP(TypeInfoNaissance, Nationalite, TypeInfoCardinal()), ORV_CHAMP(TypeInfoNaissance, Sexe, TypeInfoBoolean()));
    return &ti;
}

const TTypeInfo* TypeInfoNaissanceProfesseur::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeInfoNaissanceProfesseur, 8, ORV_CHAMP(TypeInfoNaissanceProfesseur, Date, TypeInfoTDateTime()));
    return &ti;
}

} // namespace orv
