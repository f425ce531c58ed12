/*
 * Declares the table of administrators attached to course templates, with the indexes that its
 * searches rely on. The base class holds the references, indexes and direct searches, and the
 * derived class adds a yes-or-no test on top of them. The indexes are created while the object is
 * being constructed, before the table pointers are stored.
 */
#pragma once
// The custom list of users and groups of protected course templates: one article per
// (template, user or group copy), each administrator at most once per template.

#include "data/xi/XiClientServeurType.h"
#include "domain/cours/Administre.h"

#include <vector>

namespace orv {

// Just pointers to these tables are kept here, so their full definitions are not needed.
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiModeleCours;

struct TypeProtectionModeleCours
{
    uint32_t Ident = 0;
    uint32_t NumeroModeleCours = 0;
    // Kind and number together; a number alone does not identify an administrator, since a user
    // and a group may share it.
    TypeAdministre Administre;

    static const TTypeInfo* TypeInfo();
};

// Keeps files that include this header from instantiating the templates themselves; the one
// instantiation is in the .cpp file.
extern template class TOperationsTypeesXi<TypeProtectionModeleCours, TXiClientServeur_>;
extern template class TXiClientServeur<TypeProtectionModeleCours>;
class TXiProtectionModeleCours_Base : public TXiClientServeur<TypeProtectionModeleCours>
{
public:
    ORV_TABLE_XI(TXiProtectionModeleCours_Base, TXiClientServeur<TypeProtectionModeleCours>)

    TXiProtectionModeleCours_Base(TXiCopieGroupeUtilisateur* ATableCopieGroupeUtilisateur,
                                  TXiCopieUtilisateur* ATableCopieUtilisateur, TXiModeleCours* ATableModeleCours)
        : FTableCopieGroupeUtilisateur(ATableCopieGroupeUtilisateur), FTableCopieUtilisateur(ATableCopieUtilisateur),
          FTableModeleCours(ATableModeleCours)
    {
    }

    // The template, and the administrator's copy by its kind; neither may be 0.
    void InitialiserReferencement() override;

    // The single article for this template and administrator, 0 when none.
    uint32_t NumeroArticleDeModeleCoursGenreEtNomAdministre(uint32_t ANumeroModeleCours,
                                                            const TypeAdministre& AAdministre);
    // Every protection that names this administrator, whatever the template.
    std::vector<uint32_t> NumerosArticlesDAdministreAdministreNumeroEtGenre(uint32_t ANumero,
                                                                           TypeGenreAdministre AGenre);
    // Every protection of this template, whatever the kind of administrator.
    std::vector<uint32_t> NumerosArticlesDeModeleCoursNumero(uint32_t ANumero);

    // True makes the key unique, which is what limits an administrator to one article per
    // template. The other indexes take false, as a template or an administrator may appear in many
    // articles.
    TIndexComparaison<TypeProtectionModeleCours>* FIndexParModeleCoursGenreEtNomAdministre =
        CreerIndex(true, {QStringLiteral("NumeroModeleCours"), QStringLiteral("Administre")});
    // The kind leads the key, so a search must give the kind before the number can count.
    TIndexComparaison<TypeProtectionModeleCours>* FIndexParGenreEtAdministreDAdministre =
        CreerIndex(false, {QStringLiteral("Administre.Genre"), QStringLiteral("Administre.NumeroAdministre")});
    TIndexComparaison<TypeProtectionModeleCours>* FIndexParModeleCours =
        CreerIndex(false, {QStringLiteral("NumeroModeleCours")});
    TIndexComparaison<TypeProtectionModeleCours>* FIndexParAdministre =
        CreerIndex(false, {QStringLiteral("Administre")});

protected:
    TXiCopieGroupeUtilisateur* FTableCopieGroupeUtilisateur;
    TXiCopieUtilisateur* FTableCopieUtilisateur;
    // Target of the NumeroModeleCours reference, stored as handed to the constructor without a
    // null test.
    TXiModeleCours* FTableModeleCours;
};

class TXiProtectionModeleCours : public TXiProtectionModeleCours_Base
{
public:
    ORV_TABLE_XI(TXiProtectionModeleCours, TXiProtectionModeleCours_Base)
    using TXiProtectionModeleCours_Base::TXiProtectionModeleCours_Base;

    // Whether one of the template's protections names that administrator.
    bool LeModeleALAdministreNumeroEtGenre(uint32_t ANumeroModeleCours, uint32_t ANumeroAdministre,
                                           TypeGenreAdministre AGenre);
};

} // namespace orv
