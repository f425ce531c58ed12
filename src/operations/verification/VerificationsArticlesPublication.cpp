/*
 * Keeps the published state of a tab in step with that of its sub-tabs. Tester decides whether
 * they disagree and leaves in FArticlesAModifier the sub-tabs to switch; Corriger then switches
 * them through the publication service. Corriger has no other source for its work, so it must
 * follow a Tester call on the same record.
 */
#include "operations/verification/VerificationsArticlesOV.h"

#include "domain/publication/PublicationSurInternet.h"
#include "operations/verification/Messages.h"
#include "platform/rtl/Exception.h"
#include "storage/publication/ServicePublicationSurInternet.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

IPtr<IErreur> TVerificateurPublicationOnglet::Tester(uint32_t ANumero, TOptionsVerificationArticle*)
{
    // Emptied before any return, so a record that passes cannot inherit the list of an earlier
    // one.
    FArticlesAModifier.clear();
    TXiPublicationSurInternet* table = FBaseXiOV->XiPublicationSurInternet();
    const TypePublicationSurInternet onglet = table->Get(ANumero);
    if (onglet.Nom != verificationov::NomOnglet())
        return {};
    TypePublicationSurInternet pere;
    // The parent is read only if it was found; it must be a root, with no parent of its own.
    if (!table->TryGet(table->IdentEnNumero(onglet.IdentPere), pere) || pere.IdentPere != 0 ||
        pere.Nom != verificationov::NomEspace())
        return {};
    std::vector<uint32_t> publies;
    uint32_t premier = 0;
    uint32_t indicePremier = 0;
    for (uint32_t n : table->NumerosArticlesDePereNumero(ANumero)) {
        TypePublicationSurInternet sous;
        if (!table->TryGet(n, sous) || sous.Nom != verificationov::NomOnglet())
            continue;
        // The strict comparison keeps the first met when two indexes are equal.
        if (premier == 0 || sous.Indice < indicePremier) {
            premier = n;
            indicePremier = sous.Indice;
        }
        if (sous.Publie)
            publies.push_back(n);
    }
    if (premier == 0)
        return {};
    if (onglet.Publie && publies.empty()) {
        FArticlesAModifier = {premier};
        return GenerationErreurStandard(verificationov::MsgOngletSansSousOngletPublie(), ANumero);
    }
    if (!onglet.Publie && !publies.empty()) {
        FArticlesAModifier = publies;
        return GenerationErreurStandard(verificationov::MsgOngletDepublieAvecSousOnglets(), ANumero);
    }
    return {};
}

IPtr<IErreur> TVerificateurPublicationOnglet::Corriger(uint32_t, TOptionsVerificationArticle* AOptions)
{
    TXiPublicationSurInternet* table = FBaseXiOV->XiPublicationSurInternet();
    for (uint32_t n : FArticlesAModifier) {
        TypePublicationSurInternet p;
        if (!table->TryGet(n, p))
            continue;
        try {
            if (IPtr<IServicePublicationSurInternet> s = DonnerServicePublicationSurInternet(FBaseXiOV->ListeProxies()))
                s->ModifierPublie(n, !p.Publie, true);
        } catch (const Exception&) {
            // Refused: the tab is tested again and stays reported.
        }
    }
    // Lets the checks go on after this repair, even when it was refused.
    AOptions->SetStopperVerifications(false);
    return {};
}

} // namespace orv
