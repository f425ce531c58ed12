/*
 * Translates references between stored idents and memory numbers through the table they refer to.
 * Both directions share TraduireReference, which settles zero, default and error; each public
 * function supplies its lookup and its message texts.
 */
#include "storage/base/TraductionIdent.h"

#include "data/base/OutilsErreurs.h"
#include "data/xi/XiClientServeur.h"
#include "platform/rtl/Format.h"
#include "storage/base/Messages.h"

namespace orv {

namespace {

QString NomClasseTable(const TXiClientServeur_* ATable)
{
    // A null table still gets a name for the messages, the text for an obsolete table.
    return ATable ? ATable->ClassType().Nom() : stockagebase::MsgTableObsolete;
}

// The common steps of both directions; ATraduire looks a non-zero value up (0 when absent).
template <class F>
uint32_t TraduireReference(const TXiClientServeur_* AXiReference, uint32_t AValeur, bool AZeroARechercher,
                           const TXiClientServeur_* AXiTraitee, IPtr<IErreur>& AErreur, bool ADefautAutorise,
                           uint32_t ADefaut, const QString& AFormatDetail, const QString& AFormatContexte, F ATraduire)
{
    // A null AXiReference counts as a value not found. The test also protects ATraduire, whose
    // lambdas dereference that pointer.
    if (AValeur != 0) {
        if (const uint32_t r = AXiReference ? ATraduire(AValeur) : 0)
            return r;
    } else if (!AZeroARechercher) {
        // A plain zero means no reference: it stays 0 without error, and the default isn't applied
        // even when allowed.
        return 0;
    }
    // An allowed default silences the error, even if ADefaut is itself 0.
    if (ADefautAutorise)
        return ADefaut;
    // With no default, an unknown value 12 adds an error quoting 12 and returns 0. Since an empty
    // reference also gives 0, AErreur is what tells the two apart.
    const QString inexistant = Format(stockagebase::MsgArticleInexistant, {NomClasseTable(AXiReference)});
    CollecterErreur(base::NouvelleErreur(Format(AFormatDetail, {inexistant, AValeur})).get(), AErreur,
                    Format(AFormatContexte, {NomClasseTable(AXiTraitee)}));
    return 0;
}

} // namespace

uint32_t IdentNetEnNumero(const TXiClientServeur_* AXiReference, uint32_t AIdent, bool AZeroARechercher,
                          const TXiClientServeur_* AXiLue, IPtr<IErreur>& AErreur, bool ADefautAutorise,
                          uint32_t ADefaut)
{
    return TraduireReference(AXiReference, AIdent, AZeroARechercher, AXiLue, AErreur, ADefautAutorise, ADefaut,
                             stockagebase::MsgIdentInexistant, stockagebase::MsgErreurConversionDeserialisation,
                             [&](uint32_t AIdentCherche) { return AXiReference->IdentEnNumero(AIdentCherche); });
}

uint32_t NumeroEnIdentNet(const TXiClientServeur_* AXiReference, uint32_t ANumero, bool AZeroARechercher,
                          const TXiClientServeur_* AXiEcrite, IPtr<IErreur>& AErreur, bool ADefautAutorise,
                          uint32_t ADefaut)
{
    return TraduireReference(AXiReference, ANumero, AZeroARechercher, AXiEcrite, AErreur, ADefautAutorise, ADefaut,
                             stockagebase::MsgNumeroInexistant, stockagebase::MsgErreurConversionSerialisation,
                             [&](uint32_t ANumeroCherche) { return AXiReference->NumeroEnIdent(ANumeroCherche); });
}

} // namespace orv
