#pragma once
// IMondeModificationTraduction: what the label customisation page asks outside itself, handed
// to its constructor: the base's customisations as stored, the two writes of the customisation
// service (a refusal answers its reason), the keys of the four words and the user's
// administration of the server profile; the access, the alert box and the in-place input are the
// host's (IHoteEcran). The program answers it over the open base (app/mondes/personnalisation);
// tests with a recording fake over the host's.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"
#include "screens/hote/HoteEcran.h"

#include <QString>

#include <cstdint>

namespace orv {

class TLibellesPersonnalisables;

struct IMondeModificationTraduction : IHoteEcran
{
    // ---- the base's customisation block, as stored
    virtual bool AvecRemplacement() = 0;
    // Empty when the key has no custom word.
    virtual QString Traduction(const QString& AClef) = 0;
    virtual TStatut ModifierAvecRemplacement(bool AAvecRemplacement) = 0;
    // An empty word removes the key's customisation.
    virtual TStatut ModifierOuAjouterTraductions(const QString& AClef, const QString& AValeur) = 0;

    // The tagged keys and default words; outlives the page.
    virtual const TLibellesPersonnalisables& Libelles() = 0;

    // The user administers the server profile in use (read, with the access, when the page is
    // made and at each edit).
    virtual bool AdministrateurProfilServeur() = 0;
};

} // namespace orv
