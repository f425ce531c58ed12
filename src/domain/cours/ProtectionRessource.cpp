/*
 * Describes the record that links a resource to one administrator, declares its references, and
 * searches it by resource, by administrator or by both. A resource is given by kind and number in
 * the exact search but by number alone in the list search. As elsewhere, a search fills a blank
 * mask and leaves the comparison to an index.
 */
#include "domain/cours/ProtectionRessource.h"

#include "domain/ressources/Ressource.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeProtectionRessource::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeProtectionRessource, 14, ORV_CHAMP(TypeProtectionRessource, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeProtectionRessource, GenreRessource, TypeInfoGenreRessource()),
                   ORV_CHAMP(TypeProtectionRessource, NumeroRessource, TypeInfoCardinal()),
                   ORV_CHAMP(TypeProtectionRessource, Administre, TypeAdministre::TypeInfo()));
    return &ti;
}

void TXiProtectionRessource_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeProtectionRessource>::InitialiserReferencement();
    // False refuses 0, so a protection has to name a resource. GenreRessource is stored beside the
    // number but takes no part in this reference.
    DeclarerReference(QStringLiteral("NumeroRessource"), FTableRessource, false);
    // Here the target does depend on a kind, that of the administrator, read from the same
    // article.
    DeclarerReferenceDuGenre(QStringLiteral("Administre.NumeroAdministre"), QStringLiteral("Administre.Genre"), false);
}

uint32_t TXiProtectionRessource_Base::NumeroArticleDeRessourceGenreEtNomAdministre(TypeGenreRessource AGenreRessource,
                                                                                  uint32_t ANumeroRessource,
                                                                                  const TypeAdministre& AAdministre)
{
    TypeProtectionRessource masque;
    masque.GenreRessource = AGenreRessource;
    masque.NumeroRessource = ANumeroRessource;
    masque.Administre = AAdministre;
    // Resource kind, resource number and administrator are all set in the mask, since this search
    // looks for one precise article.
    return FIndexParRessourceGenreEtNomAdministre->TrouverNumero(masque);
}

std::vector<uint32_t> TXiProtectionRessource_Base::NumerosArticlesDAdministreAdministreNumeroEtGenre(
    uint32_t ANumero, TypeGenreAdministre AGenre)
{
    TypeProtectionRessource masque;
    // Kind first, then number, although the parameters come in the other order.
    masque.Administre = TypeAdministre{AGenre, ANumero};
    return FIndexParGenreEtAdministreDAdministre->TrouverNumeros(masque, 2);
}

std::vector<uint32_t> TXiProtectionRessource_Base::NumerosArticlesDeRessourceNumero(uint32_t ANumero)
{
    TypeProtectionRessource masque;
    masque.NumeroRessource = ANumero;
    // The mask's GenreRessource keeps its default and is not a criterion; a caller who needs one
    // kind must check it on the articles returned.
    return FIndexParRessource->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiProtectionRessource::NumerosArticlesDeAdministre(const TypeAdministre& AAdministre)
{
    TypeProtectionRessource masque;
    masque.Administre = AAdministre;
    // The count is 1 because the administrator is passed as one record field, whereas the search
    // by number and kind above compares two separate fields.
    return FIndexParAdministre->TrouverNumeros(masque, 1);
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeProtectionRessource, TXiClientServeur_>;
template class TXiClientServeur<TypeProtectionRessource>;
ORV_TABLE_XI_DEFINIE(TXiProtectionRessource_Base, TXiClientServeur<TypeProtectionRessource>)
ORV_TABLE_XI_DEFINIE(TXiProtectionRessource, TXiProtectionRessource_Base)

} // namespace orv
