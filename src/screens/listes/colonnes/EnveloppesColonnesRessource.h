#pragma once
// The service calls the resource-list columns store their edits with, one per change; each
// answers whether the change was stored. The program answers them with the client wrappers of
// the data services; tests with a spy.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

struct IEnveloppesColonnesRessource
{
    virtual ~IEnveloppesColonnesRessource() = default;
    virtual bool ModifierCode(uint32_t ARessource, const QString& ACode) = 0;
    virtual bool ModifierNom(uint32_t ARessource, const QString& ANom) = 0;
    virtual bool ModifierEffectifSaisi(uint32_t ARessource, uint32_t AEffectif) = 0;
    virtual bool ModifierMaxHeuresJour(uint32_t ARessource, uint32_t APlaces) = 0;
    virtual bool ModifierMaxHeuresHebdo(uint32_t ARessource, uint32_t APlaces) = 0;
    // A new long label made current, or why not (the service's reason).
    virtual TStatut AjouterLibelleSalle(uint32_t ARessource, const QString& ALibelle) = 0;
    virtual TStatut AjouterLibelleClasse(uint32_t ARessource, const QString& ALibelle) = 0;
    // ASite 0: no site.
    virtual bool ModifierSite(uint32_t ASalle, uint32_t ASite) = 0;
    // Checks the change against the room groups, then stores it; a failure says why (the room
    // rules' reason or the service's refusal; no text for a resource that is not a room).
    virtual TStatut ModifierNombreSallesAvecControle(uint32_t ASalle, uint32_t ANombre) = 0;
    virtual bool ModifierEmailResponsable(uint32_t ASalle, const QString& AEmail) = 0;
    virtual bool ModifierCalendrier(uint32_t ARessource, uint32_t ACalendrier) = 0;
    virtual bool ModifierHorsEnseignement(uint32_t ATD, bool AValeur) = 0;
    // With the check of the students the class shares.
    virtual bool ModifierLiensSelonEleves(uint32_t AClasse, bool AValeur) = 0;
    virtual bool ModifierPrenom(uint32_t AProfesseur, const QString& APrenom) = 0;
    virtual bool ModifierCivilite(uint32_t AProfesseur, uint32_t ACivilite) = 0;
    virtual bool ModifierMotDePasse(uint32_t AProfesseur, const QString& AMotDePasse) = 0;
    virtual bool ModifierIdentifiantConnexion(uint32_t ARessource, const QString& AIdentifiant) = 0;
    virtual bool ModifierEmail(uint32_t AProfesseur, const QString& AEmail) = 0;
    // In centi-hours.
    virtual bool ModifierQuotiteService(uint32_t AProfesseur, int32_t AQuotite) = 0;
    virtual bool ModifierPublication(uint32_t ARessource, bool AEstPublie) = 0;
    virtual bool ModifierJoursParAnMaximum(uint32_t AProfesseur, int32_t AValeur) = 0;
    virtual bool ModifierJoursParSemaineMaximum(uint32_t AProfesseur, int32_t AValeur) = 0;
    virtual bool ModifierDemiJoursParSemaineMaximum(uint32_t AProfesseur, int32_t AValeur) = 0;
    // AMessage: the reason of a refusal, when the service gives one.
    virtual bool ModifierReceptionSMS(uint32_t AProfesseur, bool AValeur, QString& AMessage) = 0;
    // Whether the last refusal was for lack of rights (already shown to the user); reading it
    // clears it.
    virtual bool LireEtEffacerEchecDroits() = 0;
};

} // namespace orv
