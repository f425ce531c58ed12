/*
 * Gives refused table operations their messages and carries the refusing index through
 * serialisation. A non-empty index name is the sole mark of a duplicate: it adds the suffix to the
 * message and, in the header, makes the result a cancellation.
 */
#include "data/base/ResultatsBase.h"

#include "core/serialisation/Formatter.h"
#include "data/base/Messages.h"
#include "data/donnees/NetDonnee.h"
#include "platform/rtl/Format.h"

namespace orv {

QString TResultatBaseArticleInexistant::GetStrMessage()
{
    return base::MsgResultatArticleInexistant;
}

void TResultatBaseInfosIndex::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TResultatBaseOperationTable::SerialiserTout(AFormatter, AFormat);
    // The index is written after the inherited part and DeserialiserTout reads in the same order;
    // changing one side alone would misplace every later read.
    AFormatter->WriteString(FIdentifiantIndexErreur);
}

void TResultatBaseInfosIndex::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TResultatBaseOperationTable::DeserialiserTout(AFormatter, AFormat);
    // Restoring the name also restores ErreurDoublon, which is computed from it and has no stored
    // flag.
    AFormatter->ReadString(FIdentifiantIndexErreur);
}

QString TResultatBaseInfosIndex::SuffixeDoublon() const
{
    if (!ErreurDoublon())
        return QString();
    // The table pointer is not serialised, so a result that has been read back normally names the
    // unknown table here.
    const QString table = FNetTable ? FNetTable->NomDonnee() : base::MsgTableInconnue;
    return Format(base::MsgResultatDoublon, {FIdentifiantIndexErreur, table});
}

QString TResultatBaseCreationImpossible::GetStrMessage()
{
    // With index "IdxNom" on table "Clients" this gives "Cet article existe déjà: IdxNom
    // (Clients)"; with no index, only the part before the colon.
    return base::MsgResultatCreationImpossible + SuffixeDoublon();
}

QString TResultatBaseModificationImpossible::GetStrMessage()
{
    return base::MsgResultatModificationImpossible + SuffixeDoublon();
}

QString TResultatBaseSuppressionImpossible::GetStrMessage()
{
    // A deletion refusal has no index, so there is no suffix to add.
    return base::MsgResultatSuppressionImpossible;
}

QString TResultatBaseArticleParDefaut::GetStrMessage()
{
    return base::MsgResultatArticleParDefaut;
}

// The meta-classes of the classes of ResultatsBase.h, made here once.
ORV_META_CLASSE_DEFINIE(TResultatBase, TErreur_)
ORV_META_CLASSE_DEFINIE(TResultatBaseOperationTable, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseArticleInexistant, TResultatBaseOperationTable)
ORV_META_CLASSE_DEFINIE(TResultatBaseInfosIndex, TResultatBaseOperationTable)
ORV_META_CLASSE_DEFINIE(TResultatBaseCreationImpossible, TResultatBaseInfosIndex)
ORV_META_CLASSE_DEFINIE(TResultatBaseCleDejaTenue, TResultatBaseCreationImpossible)
ORV_META_CLASSE_DEFINIE(TResultatBaseModificationImpossible, TResultatBaseInfosIndex)
ORV_META_CLASSE_DEFINIE(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable)
ORV_META_CLASSE_DEFINIE(TResultatBaseArticleParDefaut, TResultatBaseOperationTable)

} // namespace orv
