/*
 * Stores the long label of a room and reads it back from the number of its resource. The searches
 * by room use FIndexParSalle, whose key is NumeroSalle alone, so the other fields of the search
 * record stay at their defaults. The declared reference ties each label to an article of the
 * resources table.
 */
#include "domain/etablissements/LibelleSalle.h"

#include "domain/ressources/Ressource.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeLibelleSalle::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeLibelleSalle, 12, ORV_CHAMP(TypeLibelleSalle, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeLibelleSalle, NumeroSalle, TypeInfoCardinal()),
                   ORV_CHAMP(TypeLibelleSalle, NomComplet, TypeInfoString()));
    return &ti;
}

void TXiLibelleSalle_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeLibelleSalle>::InitialiserReferencement();
    // While a label refers to a room, the resources table refuses to delete that room.
    DeclarerReference(QStringLiteral("NumeroSalle"), FTableRessource, false);
}

uint32_t TXiLibelleSalle_Base::NumeroArticleDeSalleNumero(uint32_t ANumeroSalle)
{
    TypeLibelleSalle masque;
    masque.NumeroSalle = ANumeroSalle;
    return FIndexParSalle->TrouverNumero(masque);
}

std::vector<uint32_t> TXiLibelleSalle_Base::NumerosArticlesDeSalleNumero(uint32_t ANumero)
{
    TypeLibelleSalle masque;
    masque.NumeroSalle = ANumero;
    return FIndexParSalle->TrouverNumeros(masque, 1);
}

QString TXiLibelleSalle_Base::NomCompletDeSalleNumero(uint32_t ANumeroSalle)
{
    TypeLibelleSalle libelle;
    // Number 0, for a room with no label, ends in an empty string and not in an exception.
    return TryGet(NumeroArticleDeSalleNumero(ANumeroSalle), libelle) ? libelle.NomComplet : QString();
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeLibelleSalle, TXiClientServeur_>;
// The header declares these instances extern, so other units rely on this definition to link.
template class TXiClientServeur<TypeLibelleSalle>;
ORV_TABLE_XI_DEFINIE(TXiLibelleSalle_Base, TXiClientServeur<TypeLibelleSalle>)
ORV_TABLE_XI_DEFINIE(TXiLibelleSalle, TXiLibelleSalle_Base)

} // namespace orv
