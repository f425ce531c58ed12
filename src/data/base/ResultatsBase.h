#pragma once
// The results of refused table operations, answered by stored tables and services:
//
//   TResultatBaseArticleInexistant        "Article Inexistant" (answers IBaseArticleInexistant)
//   TResultatBaseCreationImpossible       "Cet article existe déjà[: index (table)]"
//   TResultatBaseCleDejaTenue             "Cet article existe déjà" (answers IResultatDoublon)
//   TResultatBaseModificationImpossible   "Modification impossible[: index (table)]"
//   TResultatBaseSuppressionImpossible    "Suppression impossible"
//   TResultatBaseArticleParDefaut         "Le traitement n'est pas autorisé sur un article par défaut"
//
// A creation or modification refused by a unique index (FIdentifiantIndexErreur not empty) is a
// duplicate: a cancellation, whose message names the index and the table. A service that finds
// the key taken before it writes refuses with a result that answers IResultatDoublon, so that the
// screen that asked tells its own "already in the list" from the refusal alone (EstRefusDoublon).

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/Erreur.h"

namespace orv {

class TCustomNetDonnee;
class TXi;

// Recognises a missing article among results.
struct IBaseArticleInexistant : virtual IInterface
{
    ORV_INTERFACE("{ED120C0B-6811-4A90-BC4C-3CB5DB054342}")
    virtual uint32_t GetNumeroArticle() = 0;
};

// A refusal because another article holds the key, login or identifier asked for; no operation
// of its own, it is only asked for.
struct IResultatDoublon : virtual IInterface
{
    ORV_INTERFACE("{2A891C97-2EC5-43FA-8B5F-28297C77F865}")
};

class TResultatBase : public TErreur_
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBase, TErreur_)
    TResultatBase() = default;
};

class TResultatBaseOperationTable : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseOperationTable, TResultatBase)
    TResultatBaseOperationTable() = default;
    TResultatBaseOperationTable(TCustomNetDonnee* ANetTable, TXi* ATableXi) : FNetTable(ANetTable), FTableXi(ATableXi) {}

    // Not serialised: they name objects of this process only.
    TCustomNetDonnee* FNetTable = nullptr;
    TXi* FTableXi = nullptr;
};

class TResultatBaseArticleInexistant : public TResultatBaseOperationTable, public virtual IBaseArticleInexistant
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseArticleInexistant, TResultatBaseOperationTable)
    TResultatBaseArticleInexistant() = default;
    TResultatBaseArticleInexistant(TCustomNetDonnee* ANetTable, TXi* ATableXi, uint32_t ANumero)
        : TResultatBaseOperationTable(ANetTable, ATableXi), FNumeroArticle(ANumero)
    {
    }
    ORV_INTERFACES(TResultatBaseOperationTable, IBaseArticleInexistant)

    QString GetStrMessage() override;
    uint32_t GetNumeroArticle() override { return FNumeroArticle; }

    uint32_t FNumeroArticle = 0;
};

class TResultatBaseInfosIndex : public TResultatBaseOperationTable
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseInfosIndex, TResultatBaseOperationTable)
    TResultatBaseInfosIndex() = default;
    using TResultatBaseOperationTable::TResultatBaseOperationTable;

    bool ErreurDoublon() const { return !FIdentifiantIndexErreur.isEmpty(); }
    // The inherited part, then the index as one string.
    void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    QString FIdentifiantIndexErreur;

protected:
    // ": index (table)" for a duplicate, else nothing.
    QString SuffixeDoublon() const;
};

class TResultatBaseCreationImpossible : public TResultatBaseInfosIndex
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseCreationImpossible, TResultatBaseInfosIndex)
    TResultatBaseCreationImpossible() = default;
    using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
    QString GetStrMessage() override;
    bool GetEstAnnulation() override { return ErreurDoublon(); }
};

// A name, first name or code change, or a new article, refused because another article of the
// kind already holds that key.
class TResultatBaseCleDejaTenue : public TResultatBaseCreationImpossible, public virtual IResultatDoublon
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseCleDejaTenue, TResultatBaseCreationImpossible)
    TResultatBaseCleDejaTenue() = default;
    ORV_INTERFACES(TResultatBaseCreationImpossible, IResultatDoublon)
};

class TResultatBaseModificationImpossible : public TResultatBaseInfosIndex
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseModificationImpossible, TResultatBaseInfosIndex)
    TResultatBaseModificationImpossible() = default;
    using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
    QString GetStrMessage() override;
    bool GetEstAnnulation() override { return ErreurDoublon(); }
};

class TResultatBaseSuppressionImpossible : public TResultatBaseOperationTable
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable)
    TResultatBaseSuppressionImpossible() = default;
    using TResultatBaseOperationTable::TResultatBaseOperationTable;
    QString GetStrMessage() override;
};

class TResultatBaseArticleParDefaut : public TResultatBaseOperationTable
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseArticleParDefaut, TResultatBaseOperationTable)
    TResultatBaseArticleParDefaut() = default;
    using TResultatBaseOperationTable::TResultatBaseOperationTable;
    QString GetStrMessage() override;
};

} // namespace orv
