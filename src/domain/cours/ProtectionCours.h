#pragma once
// Administrators of protected courses: one article per (course, user or group copy). A course
// has a given administrator at most once.

#include "data/xi/XiClientServeurType.h"
#include "domain/cours/Administre.h"

#include <vector>

namespace orv {

class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiCours;

struct TypeProtectionCours
{
    uint32_t Ident = 0;
    uint32_t NumeroCours = 0;
    TypeAdministre Administre;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeProtectionCours, TXiClientServeur_>;
extern template class TXiClientServeur<TypeProtectionCours>;
class TXiProtectionCours_Base : public TXiClientServeur<TypeProtectionCours>
{
public:
    ORV_TABLE_XI(TXiProtectionCours_Base, TXiClientServeur<TypeProtectionCours>)

    TXiProtectionCours_Base(TXiCopieGroupeUtilisateur* ATableCopieGroupeUtilisateur,
                            TXiCopieUtilisateur* ATableCopieUtilisateur, TXiCours* ATableCours)
        : FTableCopieGroupeUtilisateur(ATableCopieGroupeUtilisateur), FTableCopieUtilisateur(ATableCopieUtilisateur),
          FTableCours(ATableCours)
    {
    }

    // The course, and the administrator's copy by its kind; neither may be 0.
    void InitialiserReferencement() override;

    // The protection of that course by that administrator, 0 when none.
    uint32_t NumeroArticleDeCoursGenreEtNomAdministre(uint32_t ANumeroCours, const TypeAdministre& AAdministre);
    // The protections held by the administrator of that kind and number.
    std::vector<uint32_t> NumerosArticlesDAdministreAdministreNumeroEtGenre(uint32_t ANumero,
                                                                           TypeGenreAdministre AGenre);
    // The protections of the course, groups first.
    std::vector<uint32_t> NumerosArticlesDeCoursNumero(uint32_t ANumero);

    TIndexComparaison<TypeProtectionCours>* FIndexParCoursGenreEtNomAdministre =
        CreerIndex(true, {QStringLiteral("NumeroCours"), QStringLiteral("Administre")});
    TIndexComparaison<TypeProtectionCours>* FIndexParGenreEtAdministreDAdministre =
        CreerIndex(false, {QStringLiteral("Administre.Genre"), QStringLiteral("Administre.NumeroAdministre")});
    TIndexComparaison<TypeProtectionCours>* FIndexParCours = CreerIndex(false, {QStringLiteral("NumeroCours")});
    TIndexComparaison<TypeProtectionCours>* FIndexParAdministre = CreerIndex(false, {QStringLiteral("Administre")});
    TIndexComparaison<TypeProtectionCours>* FIndexParCoursEtGenreAdministre =
        CreerIndex(false, {QStringLiteral("NumeroCours"), QStringLiteral("Administre.Genre")});

protected:
    TXiCopieGroupeUtilisateur* FTableCopieGroupeUtilisateur;
    TXiCopieUtilisateur* FTableCopieUtilisateur;
    TXiCours* FTableCours;
};

class TXiProtectionCours : public TXiProtectionCours_Base
{
public:
    ORV_TABLE_XI(TXiProtectionCours, TXiProtectionCours_Base)
    using TXiProtectionCours_Base::TXiProtectionCours_Base;

    // The protections held by the administrator.
    std::vector<uint32_t> NumerosArticlesDeAdministre(const TypeAdministre& AAdministre);
    // The protections of the course by administrators of that kind.
    std::vector<uint32_t> NumerosArticlesDeCoursEtGenreAdministre(uint32_t ANumeroCours,
                                                                  TypeGenreAdministre AGenreAdministre);
    // The user copies (group copies) that administer the course, in index order.
    std::vector<uint32_t> NumerosCopiesUtilisateurDeCours(uint32_t ANumeroCours);
    std::vector<uint32_t> NumerosCopiesGroupeUtilisateurDeCours(uint32_t ANumeroCours);

private:
    std::vector<uint32_t> NumerosAdministresDeCours(uint32_t ANumeroCours, TypeGenreAdministre AGenre);
};

} // namespace orv
