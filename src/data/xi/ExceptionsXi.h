#pragma once
// The exceptions of the in-memory tables: a missing article, and the refusals of the checked
// operations of client-server tables (references, ident, creation and modification refused by
// an index, deletion of a referenced article). Every check happens before anything changes.

#include "platform/rtl/Exception.h"

#include <QList>

#include <cstdint>

namespace orv {

class TXi;
class TReferencement;

// "Article inexistant"; with the library option debug, the table's class name first.
class EExceptionArticleInexistant : public Exception
{
public:
    EExceptionArticleInexistant(const TXi* ATable, uint32_t ANumeroArticle);
    const char* NomClasse() const override { return "EExceptionArticleInexistant"; }

    const TXi* FTable;
    uint32_t FNumeroArticle;
};

// "Erreur de référencement :" then the text of each violated reference.
class EExceptionReferencementInvalide : public Exception
{
public:
    explicit EExceptionReferencementInvalide(const QList<TReferencement*>& AReferencements);
    const char* NomClasse() const override { return "EExceptionReferencementInvalide"; }

    QList<TReferencement*> FReferencements;
};

class EExceptionModificationIdent : public Exception
{
public:
    EExceptionModificationIdent();
    const char* NomClasse() const override { return "EExceptionModificationIdent"; }
};

class EExceptionModificationImpossible : public Exception
{
public:
    EExceptionModificationImpossible();
    const char* NomClasse() const override { return "EExceptionModificationImpossible"; }
};

// The message ends with a line feed, a carriage return and the table's class name.
class EExceptionCreationImpossible : public Exception
{
public:
    explicit EExceptionCreationImpossible(const TXi* ATable);
    const char* NomClasse() const override { return "EExceptionCreationImpossible"; }
};

// With the library option debug, the message lists the referencing articles of each inverse
// reference that has some, and FReferencements holds those references.
class EExceptionReferencementArticleSurSuppression : public Exception
{
public:
    EExceptionReferencementArticleSurSuppression(const TXi* ATable, uint32_t ANumeroArticle);
    const char* NomClasse() const override { return "EExceptionReferencementArticleSurSuppression"; }

    QList<TReferencement*> FReferencements;
    const TXi* FTable;
    uint32_t FNumeroArticle;
};

// The checks of a comparison index's sorted list (library option xi.verifindexes).
ORV_DECLARER_EXCEPTION(EExceptionTriIndex, Exception)

} // namespace orv
