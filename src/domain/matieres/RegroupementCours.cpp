/*
 * Describes the course grouping record and finds a grouping by name. A lookup from a QString first
 * becomes a short string of eight characters, then goes through the unique index on the name.
 */
#include "domain/matieres/RegroupementCours.h"

#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeRegroupementCours::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeRegroupementCours, 22, ORV_CHAMP(TypeRegroupementCours, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeRegroupementCours, Nom, TypeInfoChaineCourte<8>()));
    return &ti;
}

uint32_t TXiRegroupementCours_Base::NumeroArticleDeNom(const TypeNomRegroupementCours& ANom)
{
    // Only Nom is filled in, since the index compares no other field.
    TypeRegroupementCours masque;
    masque.Nom = ANom;
    return FIndexParNom->TrouverNumero(masque);
}

uint32_t TXiRegroupementCours::NumeroRegroupementCoursDeNom(const QString& ANom)
{
    // The conversion does the cutting: "Groupe ABCDEF" becomes "Groupe A" and finds the grouping
    // stored under that name.
    return NumeroArticleDeNom(TypeNomRegroupementCours(ANom));
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeRegroupementCours, TXiClientServeur_>;
template class TXiClientServeur<TypeRegroupementCours>;
ORV_TABLE_XI_DEFINIE(TXiRegroupementCours_Base, TXiClientServeur<TypeRegroupementCours>)
ORV_TABLE_XI_DEFINIE(TXiRegroupementCours, TXiRegroupementCours_Base)

} // namespace orv
