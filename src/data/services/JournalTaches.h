#pragma once
// The task journal: an optional extension, registered in the process registry of extensions
// under its GUID, that the services tell of some changes (the course and family services with
// change codes 3, 4, 6, 7, 44 among others). No component of this edition registers one, so the
// signals do nothing unless an implementer supplies it.

#include "core/objet/Interface.h"

#include <cstdint>

namespace orv {

struct IJournalTaches : virtual IInterface
{
    ORV_INTERFACE("{A22FCFCB-63F4-40A9-921C-2FF19CE1267A}")
    // Deletes the journals no longer needed.
    virtual void SupprimerLesJournauxInutiles() = 0;
    virtual void SignalerChangement(int32_t ACodeChangement, bool AValeur, uint32_t ANumeroArticle) = 0;
    virtual void SignalerChangementValeur(uint32_t ANumeroArticle, int32_t AValeur, uint32_t ANumeroArticle2) = 0;
};

// Pass the change to the registered task journal; nothing when there is none.
void SignalerChangementJournalTaches(int32_t ACodeChangement, bool AValeur, uint32_t ANumeroArticle);
void SignalerChangementValeurJournalTaches(uint32_t ANumeroArticle, int32_t AValeur, uint32_t ANumeroArticle2);

} // namespace orv
