#pragma once
// Cursus and modules: a cursus is a course of study (a diploma path), a module a block of
// teaching that cursus can share. The two tables have the same layout: a name, a short code and
// the copy of the user who owns the article (0 for none). Two cursus (two modules) never share
// both name and code; a new one belongs to the connected user's copy.

#include "data/xi/XiClientServeurType.h"
#include "domain/referentiel/CopieUtilisateur.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TypeCursus
{
    uint32_t Ident = 0;
    QString Libelle;
    QString Code;
    uint32_t Proprietaire = 0;

    static const TTypeInfo* TypeInfo();
};

struct TypeModule
{
    uint32_t Ident = 0;
    QString Libelle;
    QString Code;
    uint32_t Proprietaire = 0;

    static const TTypeInfo* TypeInfo();
};

// What the two tables share: their indexes, the owner's reference and their lookups.
template <class T>
class TXiTableElementCursus : public TXiClientServeur<T>
{
    using TMere = TXiClientServeur<T>;

public:
    ORV_META_CLASSE_NOMMEE(TXiTableElementCursus, TMere, "TXiTableElementCursus")

    explicit TXiTableElementCursus(TXiCopieUtilisateur* ATableCopieUtilisateur)
        : FTableCopieUtilisateur(ATableCopieUtilisateur)
    {
    }

    // Proprietaire refers to the user copies, 0 allowed.
    void InitialiserReferencement() override
    {
        TMere::InitialiserReferencement();
        this->DeclarerReference(QStringLiteral("Proprietaire"), FTableCopieUtilisateur, true);
    }

    // The article of that name and that code; 0 when none.
    uint32_t NumeroArticleDeLibelleEtCode(const QString& ALibelle, const QString& ACode)
    {
        T masque;
        masque.Libelle = ALibelle;
        masque.Code = ACode;
        return FIndexParLibelleEtCode->TrouverNumero(masque);
    }
    // The articles owned by that user copy (0: those without owner), increasing.
    std::vector<uint32_t> NumerosArticlesDeProprietaireNumero(uint32_t ANumero)
    {
        T masque;
        masque.Proprietaire = ANumero;
        return FIndexParProprietaire->TrouverNumeros(masque, 1);
    }

    TIndexComparaison<T>* FIndexParLibelleEtCode =
        this->CreerIndex(true, {QStringLiteral("Libelle"), QStringLiteral("Code")});
    TIndexComparaison<T>* FIndexParCodeEtLibelle =
        this->CreerIndex(false, {QStringLiteral("Code"), QStringLiteral("Libelle")});
    TIndexComparaison<T>* FIndexParProprietaire = this->CreerIndex(false, {QStringLiteral("Proprietaire")});

protected:
    // Empty, owned by the connected user's copy.
    void InitialiserElement(T& AArticle)
    {
        TMere::InitialiserArticle(AArticle);
        AArticle.Proprietaire =
            FTableCopieUtilisateur ? FTableCopieUtilisateur->GetCopieUtilisateurDUtilisateurConnecte() : 0;
    }

    TXiCopieUtilisateur* FTableCopieUtilisateur;
};

// Made once, in Cursus.cpp.
extern template class TOperationsTypeesXi<TypeCursus, TXiClientServeur_>;
extern template class TXiClientServeur<TypeCursus>;
extern template class TOperationsTypeesXi<TypeModule, TXiClientServeur_>;
extern template class TXiClientServeur<TypeModule>;
extern template class TXiTableElementCursus<TypeCursus>;
extern template class TXiTableElementCursus<TypeModule>;

class TXiCursus_Base : public TXiTableElementCursus<TypeCursus>
{
public:
    ORV_TABLE_XI(TXiCursus_Base, TXiTableElementCursus<TypeCursus>)
    using TXiTableElementCursus<TypeCursus>::TXiTableElementCursus;
};

class TXiCursus : public TXiCursus_Base
{
public:
    ORV_TABLE_XI(TXiCursus, TXiCursus_Base)
    using TXiCursus_Base::TXiCursus_Base;

    void InitialiserArticle(TypeCursus& AArticle) override { InitialiserElement(AArticle); }
};

class TXiModule_Base : public TXiTableElementCursus<TypeModule>
{
public:
    ORV_TABLE_XI(TXiModule_Base, TXiTableElementCursus<TypeModule>)
    using TXiTableElementCursus<TypeModule>::TXiTableElementCursus;
};

class TXiModule : public TXiModule_Base
{
public:
    ORV_TABLE_XI(TXiModule, TXiModule_Base)
    using TXiModule_Base::TXiModule_Base;

    void InitialiserArticle(TypeModule& AArticle) override { InitialiserElement(AArticle); }
};

} // namespace orv
