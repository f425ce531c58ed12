/*
 * Describes the server profile record for the table engine and finds a profile by its name. The
 * search passes from the name to an article number through the unique index, then from that number
 * to the ident given to the caller. Emptying the table also forgets the number of the single
 * profile.
 */
#include "users/base/XiProfilServeur.h"

#include "values/types/DescripteurType.h"

namespace orv {

namespace {
// Two tags, one for each dynamic array of the record; as template arguments they keep each array's
// type apart from others with the same element type.
struct TagAdresse;
struct TagCompteurs;
} // namespace

const TTypeInfo* TypeProfilServeur::TypeInfo()
{
    using T = TypeProfilServeur;
    static const TTypeInfo ti = ORV_RECORD(
        TypeProfilServeur, 48, ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, Nom, TypeInfoString()),
        ORV_CHAMP(T, PortTcpEcoute, TypeInfoString()), ORV_CHAMP(T, BaseAssociee, TypeInfoString()),
        ORV_CHAMP(T, PosteHote, TypeInfoString()),
        ORV_CHAMP(T, AdresseHote,
                  (TypeInfoTableauDynamique<uint8_t, TagAdresse>(QStringLiteral("TAdresseHote"), TypeInfoByte()))),
        ORV_CHAMP(T, Charge, TypeInfoBoolean()), ORV_CHAMP(T, EnService, TypeInfoBoolean()),
        ORV_CHAMP(T, Reserve1, TypeInfoBoolean()), ORV_CHAMP(T, Reserve2, TypeInfoBoolean()),
        ORV_CHAMP(T, Iconifier, TypeInfoBoolean()), ORV_CHAMP(T, DemarrerEnService, TypeInfoBoolean()),
        ORV_CHAMP(T, CompteursReserves,
                  (TypeInfoTableauDynamique<int32_t, TagCompteurs>(QStringLiteral("TCompteurs"), TypeInfoInteger()))),
        ORV_CHAMP(T, DateReservee, TypeInfoTDateTime()), ORV_CHAMP(T, Synchronise, TypeInfoBoolean()));
    return &ti;
}

uint32_t TXiProfilServeur::NumeroDeNom(const QString& ANom)
{
    TypeProfilServeur masque;
    masque.Nom = ANom;
    const uint32_t n = FIndexParNom->TrouverNumero(masque);
    // The index gives a number while callers expect an ident, hence the conversion. 0 means not
    // found and is returned without being converted.
    return n != 0 ? NumeroEnIdent(n) : 0;
}

void TXiProfilServeur::Vider()
{
    TXiProfilServeur_Base::Vider();
    // The number would designate a removed article. FMonoProfil is left as it was: emptying
    // changes the content, not the mode.
    FNumeroMonoProfil = 0;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeProfilServeur, TXiClientServeur_>;
template class TXiClientServeur<TypeProfilServeur>;
ORV_TABLE_XI_DEFINIE(TXiProfilServeur_Base, TXiClientServeur<TypeProfilServeur>)
ORV_TABLE_XI_DEFINIE(TXiProfilServeur, TXiProfilServeur_Base)

} // namespace orv
