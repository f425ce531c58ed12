/*
 * Describes the group record field by field for the table engine, and answers the table's
 * questions by number or by name. Lookups by name go through the unique index that the base class
 * creates, and the kind test reads the article itself. Emptying the table also drops what the
 * table remembers beside its articles.
 */
#include "users/base/XiGroupeUtilisateurs.h"

#include "values/types/DescripteurType.h"

namespace orv {

namespace {
// Serves only as a template argument: it makes the type of this byte array distinct from that of
// other byte arrays, so it needs no definition.
struct TagDroits;
}

const TTypeInfo* TypeInfoGenreAutorisation()
{
    static const TTypeInfo ti = TTypeInfo::Enumeration(
        QStringLiteral("TypeGenreAutorisation"),
        {QStringLiteral("GA_Admin"), QStringLiteral("GA_Modif"), QStringLiteral("GA_ModifRestreinte"),
         QStringLiteral("GA_Consult")},
        1);
    return &ti;
}

const TTypeInfo* TypeGroupeUtilisateurs::TypeInfo()
{
    using T = TypeGroupeUtilisateurs;
    static const TTypeInfo ti = ORV_RECORD(
        TypeGroupeUtilisateurs, 24, ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, Nom, TypeInfoString()),
        ORV_CHAMP(T, Autorisations, TypeInfoGenreAutorisation()),
        ORV_CHAMP(T, Droits, (TypeInfoTableauDynamique<uint8_t, TagDroits>(QStringLiteral("TDroits"), TypeInfoByte()))),
        ORV_CHAMP(T, DeconnexionAuto, TypeInfoBoolean()), ORV_CHAMP(T, DelaiDeconnexion, TypeInfoCardinal()),
        ORV_CHAMP(T, Synchronise, TypeInfoBoolean()));
    return &ti;
}

bool TXiGroupeUtilisateurs::EstSuperGroupe(uint32_t ANumero) const
{
    return Get(ANumero).Autorisations == TypeGenreAutorisation::GA_Admin;
}

uint32_t TXiGroupeUtilisateurs::NumeroDeNom(const QString& ANom)
{
    TypeGroupeUtilisateurs masque;
    // Only Nom is filled in, because FIndexParNom compares no other field. The result is the
    // article's number, not its Ident.
    masque.Nom = ANom;
    return FIndexParNom->TrouverNumero(masque);
}

void TXiGroupeUtilisateurs::Vider()
{
    TXiGroupeUtilisateurs_Base::Vider();
    // These values designate articles just removed. Left in FPreExistants, an old number would
    // make EstModifiable and EstSupprimable refuse a group that took it later.
    FNumeroGroupeAdministration = 0;
    FPreExistants.clear();
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeGroupeUtilisateurs, TXiClientServeur_>;
template class TXiClientServeur<TypeGroupeUtilisateurs>;
ORV_TABLE_XI_DEFINIE(TXiGroupeUtilisateurs_Base, TXiClientServeur<TypeGroupeUtilisateurs>)
ORV_TABLE_XI_DEFINIE(TXiGroupeUtilisateurs, TXiGroupeUtilisateurs_Base)

} // namespace orv
