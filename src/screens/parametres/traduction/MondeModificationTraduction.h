#pragma once
// IMondeModificationTraduction: what the label customisation page asks outside itself, handed
// to its constructor: the base's customisations as stored, the two writes of the customisation
// service (a refusal answers its reason), the keys of the four words, the connected user's
// access, the alert box and the in-place input. The program answers it over the open base
// (app/mondes/documents); tests with a recording fake.
//
// Threads: the user-interface thread only.

#include "controls/listes/TypesListe.h"
#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>

namespace orv {

class TLibellesPersonnalisables;
class TOzMCustomAbstractList;

struct IMondeModificationTraduction
{
    virtual ~IMondeModificationTraduction() = default;

    // ---- the base's customisation block, as stored
    virtual bool AvecRemplacement() = 0;
    // Empty when the key has no custom word.
    virtual QString Traduction(const QString& AClef) = 0;
    virtual TStatut ModifierAvecRemplacement(bool AAvecRemplacement) = 0;
    // An empty word removes the key's customisation.
    virtual TStatut ModifierOuAjouterTraductions(const QString& AClef, const QString& AValeur) = 0;

    // The tagged keys and default words; outlives the page.
    virtual const TLibellesPersonnalisables& Libelles() = 0;

    // ---- access, read when the page is made and at each edit
    virtual bool Consultation() = 0;
    // The user administers the server profile in use.
    virtual bool AdministrateurProfilServeur() = 0;

    virtual void Alerte(const QString& AMessage) = 0;
    // The in-place text input over a cell (scripted by tests); true when validated.
    virtual bool SaisirTexte(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t ALongueurMax,
                             TypeToucheDeValidation& AToucheFinale, QString& ATexte) = 0;
};

} // namespace orv
