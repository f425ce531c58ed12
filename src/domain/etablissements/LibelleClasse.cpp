/*
 * Stores the long label of a class beside the resource it names and finds it from the resource
 * number. The lookups fill a blank record with that number and search FIndexParClasse with it. The
 * name lookup chains the number lookup and a read of the article.
 */
#include "domain/etablissements/LibelleClasse.h"

#include "domain/ressources/Ressource.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeLibelleClasse::TypeInfo()
{
    // Built on the first call and kept until the program ends, so callers may hold the pointer.
    static const TTypeInfo ti =
        ORV_RECORD(TypeLibelleClasse, 12, ORV_CHAMP(TypeLibelleClasse, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeLibelleClasse, NumeroClasse, TypeInfoCardinal()),
                   ORV_CHAMP(TypeLibelleClasse, NomComplet, TypeInfoString()));
    return &ti;
}

void TXiLibelleClasse_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeLibelleClasse>::InitialiserReferencement();
    // The last argument, false, makes 0 refused as a class number.
    DeclarerReference(QStringLiteral("NumeroClasse"), FTableRessource, false);
}

uint32_t TXiLibelleClasse_Base::NumeroArticleDeClasseNumero(uint32_t ANumeroClasse)
{
    TypeLibelleClasse masque;
    masque.NumeroClasse = ANumeroClasse;
    return FIndexParClasse->TrouverNumero(masque);
}

std::vector<uint32_t> TXiLibelleClasse_Base::NumerosArticlesDeClasseNumero(uint32_t ANumero)
{
    TypeLibelleClasse masque;
    masque.NumeroClasse = ANumero;
    return FIndexParClasse->TrouverNumeros(masque, 1);
}

QString TXiLibelleClasse_Base::NomCompletDeClasseNumero(uint32_t ANumeroClasse)
{
    TypeLibelleClasse libelle;
    // A class without a label gives number 0, TryGet then fails and the result is a null QString.
    return TryGet(NumeroArticleDeClasseNumero(ANumeroClasse), libelle) ? libelle.NomComplet : QString();
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeLibelleClasse, TXiClientServeur_>;
template class TXiClientServeur<TypeLibelleClasse>;
ORV_TABLE_XI_DEFINIE(TXiLibelleClasse_Base, TXiClientServeur<TypeLibelleClasse>)
ORV_TABLE_XI_DEFINIE(TXiLibelleClasse, TXiLibelleClasse_Base)

} // namespace orv
