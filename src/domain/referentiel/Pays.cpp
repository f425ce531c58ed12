/*
 * Describes the country record and looks countries up by name, by nationality and by number. Name
 * and nationality each have their own unique index, so a text search gives one number at most.
 * There is no search by code here, a code being open to several countries.
 */
#include "domain/referentiel/Pays.h"

#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypePays::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypePays, 16, ORV_CHAMP(TypePays, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypePays, Code, TypeInfoString()),
                                           ORV_CHAMP(TypePays, Nom, TypeInfoString()),
                                           ORV_CHAMP(TypePays, Nationalite, TypeInfoString()));
    return &ti;
}

uint32_t TXiPays_Base::NumeroArticleDeNom(const QString& ANom)
{
    TypePays masque;
    // Code and Nationalite stay empty without harm, since this index compares Nom alone.
    masque.Nom = ANom;
    return FIndexParNom->TrouverNumero(masque);
}

uint32_t TXiPays_Base::NumeroArticleDeNationalite(const QString& ANationalite)
{
    TypePays masque;
    masque.Nationalite = ANationalite;
    return FIndexParNationalite->TrouverNumero(masque);
}

QString TXiPays::GetNom(uint32_t ANumero) const
{
    TypePays p;
    // The record read is a local one; the name is returned by value and does not depend on it
    // afterwards.
    return TryGet(ANumero, p) ? p.Nom : QString();
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypePays, TXiClientServeur_>;
template class TXiClientServeur<TypePays>;
ORV_TABLE_XI_DEFINIE(TXiPays_Base, TXiClientServeur<TypePays>)
ORV_TABLE_XI_DEFINIE(TXiPays, TXiPays_Base)

} // namespace orv
