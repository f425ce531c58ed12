#pragma once
// The common columns' service calls over the open base: the client wrappers of the resource,
// room, teacher and class services (a room count through the room rules first). A refusal for
// lack of rights is the wrappers' own flag, read and cleared here.
//
// Threads: the user-interface thread only.

#include "screens/listes/colonnes/EnveloppesColonnesRessource.h"

namespace orv {

class TEnveloppesColonnesRessourceServices : public IEnveloppesColonnesRessource
{
public:
    bool ModifierCode(uint32_t ARessource, const QString& ACode) override;
    bool ModifierNom(uint32_t ARessource, const QString& ANom) override;
    bool ModifierEffectifSaisi(uint32_t ARessource, uint32_t AEffectif) override;
    bool ModifierMaxHeuresJour(uint32_t ARessource, uint32_t APlaces) override;
    bool ModifierMaxHeuresHebdo(uint32_t ARessource, uint32_t APlaces) override;
    TStatut AjouterLibelleSalle(uint32_t ARessource, const QString& ALibelle) override;
    TStatut AjouterLibelleClasse(uint32_t ARessource, const QString& ALibelle) override;
    bool ModifierSite(uint32_t ASalle, uint32_t ASite) override;
    TStatut ModifierNombreSallesAvecControle(uint32_t ASalle, uint32_t ANombre) override;
    bool ModifierEmailResponsable(uint32_t ASalle, const QString& AEmail) override;
    bool ModifierCalendrier(uint32_t ARessource, uint32_t ACalendrier) override;
    bool ModifierHorsEnseignement(uint32_t ATD, bool AValeur) override;
    bool ModifierLiensSelonEleves(uint32_t AClasse, bool AValeur) override;
    bool ModifierPrenom(uint32_t AProfesseur, const QString& APrenom) override;
    bool ModifierCivilite(uint32_t AProfesseur, uint32_t ACivilite) override;
    bool ModifierMotDePasse(uint32_t AProfesseur, const QString& AMotDePasse) override;
    bool ModifierIdentifiantConnexion(uint32_t ARessource, const QString& AIdentifiant) override;
    bool ModifierEmail(uint32_t AProfesseur, const QString& AEmail) override;
    bool ModifierQuotiteService(uint32_t AProfesseur, int32_t AQuotite) override;
    bool ModifierPublication(uint32_t ARessource, bool AEstPublie) override;
    bool ModifierJoursParAnMaximum(uint32_t AProfesseur, int32_t AValeur) override;
    bool ModifierJoursParSemaineMaximum(uint32_t AProfesseur, int32_t AValeur) override;
    bool ModifierDemiJoursParSemaineMaximum(uint32_t AProfesseur, int32_t AValeur) override;
    bool ModifierReceptionSMS(uint32_t AProfesseur, bool AValeur, QString& AMessage) override;
    bool LireEtEffacerEchecDroits() override;
};

} // namespace orv
