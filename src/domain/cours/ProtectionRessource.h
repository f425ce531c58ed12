/*
 * Keeps the list of who administers which resource as a client-server table. An article pairs a
 * resource with an administrator, and its references go through the resource table and the table
 * of user or group copies. The base class creates the indexes in its member initialisers, ahead of
 * the table pointers, and declares the lookups; the derived class adds the search from the
 * administrator's side.
 */
#pragma once
// Administrators of protected resources: one article per (resource, user or group copy), each
// administrator at most once per resource. GenreRessource repeats the resource's kind.

#include "data/xi/XiClientServeurType.h"
#include "domain/cours/Administre.h"
#include "domain/enums/Enumerations.h"

#include <vector>

namespace orv {

class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiRessource;

// Brace initialisation depends on this field order: {0, kind, resource, administrator}.
struct TypeProtectionRessource
{
    uint32_t Ident = 0;
    // Set it together with NumeroRessource: the default is Professeur, and the kind is part of the
    // unique key.
    TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
    uint32_t NumeroRessource = 0;
    TypeAdministre Administre;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeProtectionRessource, TXiClientServeur_>;
extern template class TXiClientServeur<TypeProtectionRessource>;
class TXiProtectionRessource_Base : public TXiClientServeur<TypeProtectionRessource>
{
public:
    ORV_TABLE_XI(TXiProtectionRessource_Base, TXiClientServeur<TypeProtectionRessource>)

    TXiProtectionRessource_Base(TXiCopieGroupeUtilisateur* ATableCopieGroupeUtilisateur,
                                TXiCopieUtilisateur* ATableCopieUtilisateur, TXiRessource* ATableRessource)
        : FTableCopieGroupeUtilisateur(ATableCopieGroupeUtilisateur), FTableCopieUtilisateur(ATableCopieUtilisateur),
          FTableRessource(ATableRessource)
    {
    }

    // The resource, and the administrator's copy by its kind; neither may be 0.
    void InitialiserReferencement() override;

    // Gives 0 when nothing matches. All three parts must agree: a room's number asked for as
    // Professeur finds nothing.
    uint32_t NumeroArticleDeRessourceGenreEtNomAdministre(TypeGenreRessource AGenreRessource,
                                                          uint32_t ANumeroRessource, const TypeAdministre& AAdministre);
    std::vector<uint32_t> NumerosArticlesDAdministreAdministreNumeroEtGenre(uint32_t ANumero,
                                                                           TypeGenreAdministre AGenre);
    std::vector<uint32_t> NumerosArticlesDeRessourceNumero(uint32_t ANumero);

    // The first argument makes the key unique, so a second article with the same three values is
    // refused.
    TIndexComparaison<TypeProtectionRessource>* FIndexParRessourceGenreEtNomAdministre = CreerIndex(
        true, {QStringLiteral("GenreRessource"), QStringLiteral("NumeroRessource"), QStringLiteral("Administre")});
    // Not unique, since one administrator may hold several resources; the dotted names reach
    // inside Administre.
    TIndexComparaison<TypeProtectionRessource>* FIndexParGenreEtAdministreDAdministre =
        CreerIndex(false, {QStringLiteral("Administre.Genre"), QStringLiteral("Administre.NumeroAdministre")});
    // Leaves the kind out, for searches that know just the resource number.
    TIndexComparaison<TypeProtectionRessource>* FIndexParRessource =
        CreerIndex(false, {QStringLiteral("NumeroRessource")});
    TIndexComparaison<TypeProtectionRessource>* FIndexParGenreEtNumeroRessource =
        CreerIndex(false, {QStringLiteral("GenreRessource"), QStringLiteral("NumeroRessource")});
    // Takes the whole Administre record as one key field.
    TIndexComparaison<TypeProtectionRessource>* FIndexParAdministre = CreerIndex(false, {QStringLiteral("Administre")});

protected:
    // Borrowed pointers that this class does not free; the tables must stay alive while it uses
    // them.
    TXiCopieGroupeUtilisateur* FTableCopieGroupeUtilisateur;
    TXiCopieUtilisateur* FTableCopieUtilisateur;
    TXiRessource* FTableRessource;
};

class TXiProtectionRessource : public TXiProtectionRessource_Base
{
public:
    ORV_TABLE_XI(TXiProtectionRessource, TXiProtectionRessource_Base)
    using TXiProtectionRessource_Base::TXiProtectionRessource_Base;

    // The protections held by the administrator.
    std::vector<uint32_t> NumerosArticlesDeAdministre(const TypeAdministre& AAdministre);
};

} // namespace orv
