/*
 * Describes the record that links a course to one administrator, declares its references, and
 * searches it from either side. Searches return article numbers, which a private helper turns into
 * administrator numbers for the two lists of user and group copies. Masks are blank records in
 * which just the compared fields matter, so the count passed with a mask must match the fields
 * filled in.
 */
#include "domain/cours/ProtectionCours.h"

#include "domain/cours/Cours.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeProtectionCours::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeProtectionCours, 13, ORV_CHAMP(TypeProtectionCours, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeProtectionCours, NumeroCours, TypeInfoCardinal()),
                   ORV_CHAMP(TypeProtectionCours, Administre, TypeAdministre::TypeInfo()));
    return &ti;
}

void TXiProtectionCours_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeProtectionCours>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("NumeroCours"), FTableCours, false);
    // The administrator's number has no fixed target table: Administre.Genre, read from the same
    // article, decides which one it refers to.
    DeclarerReferenceDuGenre(QStringLiteral("Administre.NumeroAdministre"), QStringLiteral("Administre.Genre"), false);
}

uint32_t TXiProtectionCours_Base::NumeroArticleDeCoursGenreEtNomAdministre(uint32_t ANumeroCours,
                                                                          const TypeAdministre& AAdministre)
{
    TypeProtectionCours masque;
    masque.NumeroCours = ANumeroCours;
    masque.Administre = AAdministre;
    // The unique index on course and administrator allows one match at most, so a single number is
    // returned.
    return FIndexParCoursGenreEtNomAdministre->TrouverNumero(masque);
}

std::vector<uint32_t> TXiProtectionCours_Base::NumerosArticlesDAdministreAdministreNumeroEtGenre(
    uint32_t ANumero, TypeGenreAdministre AGenre)
{
    TypeProtectionCours masque;
    // The braces take the kind first and then the number, the reverse of this method's parameters.
    masque.Administre = TypeAdministre{AGenre, ANumero};
    return FIndexParGenreEtAdministreDAdministre->TrouverNumeros(masque, 2);
}

std::vector<uint32_t> TXiProtectionCours_Base::NumerosArticlesDeCoursNumero(uint32_t ANumero)
{
    TypeProtectionCours masque;
    masque.NumeroCours = ANumero;
    // The index also holds the kind, but a count of 1 compares the course alone. The kind then
    // serves to order the result, which an index on the course alone would not promise.
    return FIndexParCoursEtGenreAdministre->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiProtectionCours::NumerosArticlesDeAdministre(const TypeAdministre& AAdministre)
{
    TypeProtectionCours masque;
    masque.Administre = AAdministre;
    // One field is enough here because Administre is a whole record holding both kind and number.
    return FIndexParAdministre->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiProtectionCours::NumerosArticlesDeCoursEtGenreAdministre(uint32_t ANumeroCours,
                                                                                  TypeGenreAdministre AGenreAdministre)
{
    TypeProtectionCours masque;
    masque.NumeroCours = ANumeroCours;
    masque.Administre.Genre = AGenreAdministre;
    return FIndexParCoursEtGenreAdministre->TrouverNumeros(masque, 2);
}

// Turns articles into the administrators they name. If articles 4 and 9 of course 7 name users 12
// and 15, asking for users gives 12 and 15, not 4 and 9.
std::vector<uint32_t> TXiProtectionCours::NumerosAdministresDeCours(uint32_t ANumeroCours, TypeGenreAdministre AGenre)
{
    std::vector<uint32_t> r;
    TypeProtectionCours p;
    // An article that cannot be read is skipped, so the result may be shorter than the list of
    // articles. No match gives an empty vector.
    for (uint32_t n : NumerosArticlesDeCoursEtGenreAdministre(ANumeroCours, AGenre))
        if (TryGet(n, p))
            r.push_back(p.Administre.NumeroAdministre);
    return r;
}

std::vector<uint32_t> TXiProtectionCours::NumerosCopiesUtilisateurDeCours(uint32_t ANumeroCours)
{
    return NumerosAdministresDeCours(ANumeroCours, TypeGenreAdministre::User);
}

std::vector<uint32_t> TXiProtectionCours::NumerosCopiesGroupeUtilisateurDeCours(uint32_t ANumeroCours)
{
    return NumerosAdministresDeCours(ANumeroCours, TypeGenreAdministre::Grp);
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeProtectionCours, TXiClientServeur_>;
template class TXiClientServeur<TypeProtectionCours>;
ORV_TABLE_XI_DEFINIE(TXiProtectionCours_Base, TXiClientServeur<TypeProtectionCours>)
ORV_TABLE_XI_DEFINIE(TXiProtectionCours, TXiProtectionCours_Base)

} // namespace orv
