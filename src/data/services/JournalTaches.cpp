/*
 * Forwards change signals to the optional task journal, looked up afresh at each call, so callers
 * need not know whether one is registered and a later registration takes effect at the next
 * signal.
 */
#include "data/services/JournalTaches.h"

#include "core/objet/DictionnaireExtensions.h"

namespace orv {

void SignalerChangementJournalTaches(int32_t ACodeChangement, bool AValeur, uint32_t ANumeroArticle)
{
    if (const IPtr<IJournalTaches> j = DonnerExtension<IJournalTaches>())
        j->SignalerChangement(ACodeChangement, AValeur, ANumeroArticle);
}

void SignalerChangementValeurJournalTaches(uint32_t ANumeroArticle, int32_t AValeur, uint32_t ANumeroArticle2)
{
    if (const IPtr<IJournalTaches> j = DonnerExtension<IJournalTaches>())
        j->SignalerChangementValeur(ANumeroArticle, AValeur, ANumeroArticle2);
}

} // namespace orv
