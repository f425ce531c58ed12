/*
 * Builds the messages of the table exceptions and stores what a handler may want to look at: the
 * table, the article number, the references concerned. With the library option debug, the messages
 * for a missing article and for the deletion of a referenced one say more, the latter by searching
 * the table's inverse references while the exception is being constructed.
 */
#include "data/xi/ExceptionsXi.h"

#include "runtime/application/OptionsLibrairies.h"
#include "data/xi/Messages.h"
#include "data/xi/XiClientServeur.h"

namespace orv {

namespace {

QString TexteArticleInexistant(const TXi* ATable)
{
    // A null table is accepted and leaves the short text.
    if (OptionsLibrairies().debug && ATable)
        return ATable->ClassType().Nom() + QLatin1Char(' ') + MsgArticleInexistant;
    return MsgArticleInexistant;
}

} // namespace

EExceptionArticleInexistant::EExceptionArticleInexistant(const TXi* ATable, uint32_t ANumeroArticle)
    : Exception(TexteArticleInexistant(ATable)), FTable(ATable), FNumeroArticle(ANumeroArticle)
{
}

EExceptionReferencementInvalide::EExceptionReferencementInvalide(const QList<TReferencement*>& AReferencements)
    : Exception(TSetupXiCS::MessageReferencementsInvalides(AReferencements, true)), FReferencements(AReferencements)
{
}

EExceptionModificationIdent::EExceptionModificationIdent()
    : Exception(MsgModificationChampProtege + MsgSuffixeIdent)
{
}

EExceptionModificationImpossible::EExceptionModificationImpossible() : Exception(MsgModificationImpossible)
{
}

EExceptionCreationImpossible::EExceptionCreationImpossible(const TXi* ATable)
    : Exception(MsgCreationImpossible + QStringLiteral("\n\r") + (ATable ? ATable->ClassType().Nom() : MsgNil))
{
}

EExceptionReferencementArticleSurSuppression::EExceptionReferencementArticleSurSuppression(const TXi* ATable,
                                                                                           uint32_t ANumeroArticle)
    : Exception(MsgSuppressionArticleReference), FTable(ATable), FNumeroArticle(ANumeroArticle)
{
    const auto* cs = dynamic_cast<const TXiClientServeur_*>(ATable);
    // The short message given to the base class stands unless debug is set and the table is a
    // client-server one with inverse references.
    if (!OptionsLibrairies().debug || !cs || cs->ReferencementsInverses().isEmpty())
        return;
    // Which articles point to it, reference by reference.
    QString texte = MsgSuppressionArticleReference + QStringLiteral(" :");
    auto* cible = const_cast<TXiClientServeur_*>(cs);
    for (TReferencement* r : cs->ReferencementsInverses()) {
        std::vector<uint32_t> numeros;
        r->ListeNumerosReferencant(cible, ANumeroArticle, numeros, true);
        if (numeros.empty())
            continue;
        // FReferencements is still empty at the first reference found, so that one follows a space
        // and the later ones a comma; the append must stay after this test.
        texte += (FReferencements.isEmpty() ? QStringLiteral(" ") : QStringLiteral(", ")) + r->ToStringAvecNumeros(numeros);
        FReferencements.append(r);
    }
    SetMessage(texte);
}

} // namespace orv
