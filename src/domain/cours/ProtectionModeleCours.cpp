/*
 * Describes the record that links a course template to one administrator, declares its references,
 * and answers searches by template, by administrator or by both. The membership test at the end
 * builds on the search by template and reads each article found, while the other searches stay
 * within the indexes.
 */
#include "domain/cours/ProtectionModeleCours.h"

#include "domain/cours/ModeleCours.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeProtectionModeleCours::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeProtectionModeleCours, 13, ORV_CHAMP(TypeProtectionModeleCours, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeProtectionModeleCours, NumeroModeleCours, TypeInfoCardinal()),
                   ORV_CHAMP(TypeProtectionModeleCours, Administre, TypeAdministre::TypeInfo()));
    return &ti;
}

void TXiProtectionModeleCours_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeProtectionModeleCours>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("NumeroModeleCours"), FTableModeleCours, false);
    // The kind stored in the article selects the table that the number refers to, so the two
    // fields must be changed together.
    DeclarerReferenceDuGenre(QStringLiteral("Administre.NumeroAdministre"), QStringLiteral("Administre.Genre"), false);
}

uint32_t TXiProtectionModeleCours_Base::NumeroArticleDeModeleCoursGenreEtNomAdministre(
    uint32_t ANumeroModeleCours, const TypeAdministre& AAdministre)
{
    TypeProtectionModeleCours masque;
    masque.NumeroModeleCours = ANumeroModeleCours;
    masque.Administre = AAdministre;
    // The mask fills the whole key of a unique index, so there is one article or none.
    return FIndexParModeleCoursGenreEtNomAdministre->TrouverNumero(masque);
}

std::vector<uint32_t> TXiProtectionModeleCours_Base::NumerosArticlesDAdministreAdministreNumeroEtGenre(
    uint32_t ANumero, TypeGenreAdministre AGenre)
{
    TypeProtectionModeleCours masque;
    masque.Administre = TypeAdministre{AGenre, ANumero};
    // Both key fields, kind and number, are compared; with 1, every administrator of that kind
    // would match.
    return FIndexParGenreEtAdministreDAdministre->TrouverNumeros(masque, 2);
}

std::vector<uint32_t> TXiProtectionModeleCours_Base::NumerosArticlesDeModeleCoursNumero(uint32_t ANumero)
{
    TypeProtectionModeleCours masque;
    masque.NumeroModeleCours = ANumero;
    return FIndexParModeleCours->TrouverNumeros(masque, 1);
}

bool TXiProtectionModeleCours::LeModeleALAdministreNumeroEtGenre(uint32_t ANumeroModeleCours,
                                                                 uint32_t ANumeroAdministre, TypeGenreAdministre AGenre)
{
    TypeProtectionModeleCours p;
    // Kind and number must both agree: if the template lists group 5, asking for user 5 gives
    // false. TryGet comes first in the condition because p holds this article's values only once
    // it succeeds. The loop stops at the first match, and a template with no protections gives
    // false.
    for (uint32_t n : NumerosArticlesDeModeleCoursNumero(ANumeroModeleCours))
        if (TryGet(n, p) && p.Administre.Genre == AGenre && p.Administre.NumeroAdministre == ANumeroAdministre)
            return true;
    return false;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeProtectionModeleCours, TXiClientServeur_>;
template class TXiClientServeur<TypeProtectionModeleCours>;
ORV_TABLE_XI_DEFINIE(TXiProtectionModeleCours_Base, TXiClientServeur<TypeProtectionModeleCours>)
ORV_TABLE_XI_DEFINIE(TXiProtectionModeleCours, TXiProtectionModeleCours_Base)

} // namespace orv
