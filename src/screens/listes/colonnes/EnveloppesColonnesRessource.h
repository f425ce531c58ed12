#pragma once
// The service calls the resource-list columns store their edits with, one per change; each
// answers whether the change was stored, a refusal with the service's reason, which the column
// tells once. The program answers them with the client wrappers of the data services; tests with
// a spy.
//
// Threads: the user-interface thread only.

#include "data/acces/StatutRefus.h"
#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

struct IEnveloppesColonnesRessource
{
    virtual ~IEnveloppesColonnesRessource() = default;
    // A key or login change answers the kind of its refusal, as the service said it: for lack of
    // rights (told by its reason alone, and the edit ends), or a duplicate (another resource holds
    // the value: the column's "already in the list" or "already used" comes before the reason).
    virtual TStatutRefus ModifierCode(uint32_t ARessource, const QString& ACode) = 0;
    virtual TStatutRefus ModifierNom(uint32_t ARessource, const QString& ANom) = 0;
    virtual TStatut ModifierEffectifSaisi(uint32_t ARessource, uint32_t AEffectif) = 0;
    virtual TStatut ModifierMaxHeuresJour(uint32_t ARessource, uint32_t APlaces) = 0;
    virtual TStatut ModifierMaxHeuresHebdo(uint32_t ARessource, uint32_t APlaces) = 0;
    // A new long label made current, or why not (the service's reason).
    virtual TStatut AjouterLibelleSalle(uint32_t ARessource, const QString& ALibelle) = 0;
    virtual TStatut AjouterLibelleClasse(uint32_t ARessource, const QString& ALibelle) = 0;
    // ASite 0: no site.
    virtual TStatut ModifierSite(uint32_t ASalle, uint32_t ASite) = 0;
    // Checks the change against the room groups, then stores it; a failure says why (the room
    // rules' reason or the service's refusal; no text for a resource that is not a room).
    virtual TStatut ModifierNombreSallesAvecControle(uint32_t ASalle, uint32_t ANombre) = 0;
    virtual TStatut ModifierEmailResponsable(uint32_t ASalle, const QString& AEmail) = 0;
    virtual TStatut ModifierCalendrier(uint32_t ARessource, uint32_t ACalendrier) = 0;
    virtual TStatut ModifierHorsEnseignement(uint32_t ATD, bool AValeur) = 0;
    // With the check of the students the class shares.
    virtual TStatut ModifierLiensSelonEleves(uint32_t AClasse, bool AValeur) = 0;
    // A duplicate, or any refusal (its kind never says rights).
    virtual TStatutRefus ModifierPrenom(uint32_t AProfesseur, const QString& APrenom) = 0;
    virtual TStatut ModifierCivilite(uint32_t AProfesseur, uint32_t ACivilite) = 0;
    virtual TStatut ModifierMotDePasse(uint32_t AProfesseur, const QString& AMotDePasse) = 0;
    virtual TStatutRefus ModifierIdentifiantConnexion(uint32_t ARessource, const QString& AIdentifiant) = 0;
    virtual TStatut ModifierEmail(uint32_t AProfesseur, const QString& AEmail) = 0;
    // In centi-hours.
    virtual TStatut ModifierQuotiteService(uint32_t AProfesseur, int32_t AQuotite) = 0;
    virtual TStatut ModifierPublication(uint32_t ARessource, bool AEstPublie) = 0;
    virtual TStatut ModifierJoursParAnMaximum(uint32_t AProfesseur, int32_t AValeur) = 0;
    virtual TStatut ModifierJoursParSemaineMaximum(uint32_t AProfesseur, int32_t AValeur) = 0;
    virtual TStatut ModifierDemiJoursParSemaineMaximum(uint32_t AProfesseur, int32_t AValeur) = 0;
    virtual TStatut ModifierReceptionSMS(uint32_t AProfesseur, bool AValeur) = 0;
};

} // namespace orv
