/*
 * Connects a stored table's changes to two parties: the in-memory base's publisher, told before
 * and after each change, and the transactional base, given an article command to handle. Received
 * commands come in the other way and are applied through TraiterArticleCommande. The publisher and
 * the base are looked up at each call, so a table without them sends nothing and reports no error.
 */
#include "data/base/NetXiTrans.h"

#include "data/base/CommandeModificationArticle.h"
#include "data/base/NetBaseTrans.h"
#include "data/base/OutilsErreurs.h"
#include "data/basexi/BaseXi.h"
#include "data/basexi/PublisherBaseXi.h"

namespace orv {

namespace {

TPublisherBaseXi* PublisherDeTable(TNetXi* ATable)
{
    return ATable->BaseXi() ? ATable->BaseXi()->Publisher() : nullptr;
}

} // namespace

IPtr<IErreur> TNetXiTrans::TraiterCommandeModification(TCommandeModification* ACommande)
{
    IPtr<IErreur> erreur;
    auto* commande = dynamic_cast<TCommandeModificationArticle*>(ACommande);
    // Any other kind of command gives a null error, which a caller reads as success.
    if (!commande)
        return erreur;
    try {
        erreur = TraiterArticleCommande(commande->GetConteneurNetArticle(), commande->GetCommande(),
                                        commande->GetIdent());
    } catch (const Exception& e) {
        // Only the message is kept here; a result carried by the exception is not passed on.
        erreur = base::NouvelleErreur(e.Message());
    }
    return erreur;
}

void TNetXiTrans::FaireAvantNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero, void* AContenu)
{
    TPublisherBaseXi* publisher = PublisherDeTable(this);
    if (publisher && TableXi()) {
        switch (ACommande) {
        case TypeNetCommande::C:
            publisher->NotifierXiCS(TableXi(), TypeOperation::cNotifAvantCreation, ANumero, AContenu);
            break;
        case TypeNetCommande::M:
            publisher->NotifierXiCS(TableXi(), TypeOperation::cNotifAvantModification, ANumero, AContenu);
            break;
        case TypeNetCommande::S:
            publisher->NotifierXiCS(TableXi(), TypeOperation::cNotifAvantSuppression, ANumero, AContenu);
            break;
        }
    }
    // The publisher comes before the inherited step here and after it in
    // FaireApresNetModificationArticle, so the publisher's two notices enclose both inherited
    // steps.
    TNetXi::FaireAvantNetModificationArticle(ACommande, ANumero, AContenu);
}

void TNetXiTrans::FaireApresNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero)
{
    TNetXi::FaireApresNetModificationArticle(ACommande, ANumero);
    TPublisherBaseXi* publisher = PublisherDeTable(this);
    if (!publisher || !TableXi())
        return;
    // For article 57 the pair is {0, 57}. It lives on the stack, so a listener may read it only
    // during the notification.
    int32_t paire[2] = {0, int32_t(ANumero)};
    switch (ACommande) {
    case TypeNetCommande::C:
        publisher->NotifierXiCS(TableXi(), TypeOperation::cNotifApresCreation, ANumero, paire);
        break;
    case TypeNetCommande::M:
        publisher->NotifierXiCS(TableXi(), TypeOperation::cNotifApresModification, ANumero, paire);
        break;
    case TypeNetCommande::S:
        // The number argument is 0 after a deletion, so the pair alone still tells which article
        // went.
        publisher->NotifierXiCS(TableXi(), TypeOperation::cNotifApresSuppression, 0, paire);
        break;
    }
}

void TNetXiTrans::NetModifier(TypeNetCommande ACommande, uint32_t ANumero)
{
    auto* base = dynamic_cast<TNetBaseTrans*>(NetBaseXi());
    // The cast also gives null when the table has no base, so it must be tested before the two
    // queries.
    if (!base || !base->NetModifierAutorise() || !base->GetSauverModifications())
        return;
    base->GestionCommande(::orv::Creer<TCommandeModificationArticle>(this, ACommande, ANumero, nullptr), false);
}

// The meta-classes of the classes of NetXiTrans.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetXiTrans, TNetXi)

} // namespace orv
