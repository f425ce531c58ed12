#pragma once
// The common columns' service calls: the client wrappers of the resource, room, teacher and class
// services (a room count through the room rules first); the labels made current, the class-link
// guard and the room rules read the base the object is made over.
//
// Threads: the user-interface thread only.

#include "screens/listes/colonnes/EnveloppesColonnesRessource.h"

namespace orv {

class TBaseXiOV;

class TEnveloppesColonnesRessourceServices : public IEnveloppesColonnesRessource
{
public:
    explicit TEnveloppesColonnesRessourceServices(TBaseXiOV& ABase) : FBase(ABase) {}

    TStatut ModifierCode(uint32_t ARessource, const QString& ACode, TypeRefusCle& ARefus) override;
    TStatut ModifierNom(uint32_t ARessource, const QString& ANom, TypeRefusCle& ARefus) override;
    TStatut ModifierEffectifSaisi(uint32_t ARessource, uint32_t AEffectif) override;
    TStatut ModifierMaxHeuresJour(uint32_t ARessource, uint32_t APlaces) override;
    TStatut ModifierMaxHeuresHebdo(uint32_t ARessource, uint32_t APlaces) override;
    TStatut AjouterLibelleSalle(uint32_t ARessource, const QString& ALibelle) override;
    TStatut AjouterLibelleClasse(uint32_t ARessource, const QString& ALibelle) override;
    TStatut ModifierSite(uint32_t ASalle, uint32_t ASite) override;
    TStatut ModifierNombreSallesAvecControle(uint32_t ASalle, uint32_t ANombre) override;
    TStatut ModifierEmailResponsable(uint32_t ASalle, const QString& AEmail) override;
    TStatut ModifierCalendrier(uint32_t ARessource, uint32_t ACalendrier) override;
    TStatut ModifierHorsEnseignement(uint32_t ATD, bool AValeur) override;
    TStatut ModifierLiensSelonEleves(uint32_t AClasse, bool AValeur) override;
    TStatut ModifierPrenom(uint32_t AProfesseur, const QString& APrenom, TypeRefusCle& ARefus) override;
    TStatut ModifierCivilite(uint32_t AProfesseur, uint32_t ACivilite) override;
    TStatut ModifierMotDePasse(uint32_t AProfesseur, const QString& AMotDePasse) override;
    TStatut ModifierIdentifiantConnexion(uint32_t ARessource, const QString& AIdentifiant,
                                         TypeRefusCle& ARefus) override;
    TStatut ModifierEmail(uint32_t AProfesseur, const QString& AEmail) override;
    TStatut ModifierQuotiteService(uint32_t AProfesseur, int32_t AQuotite) override;
    TStatut ModifierPublication(uint32_t ARessource, bool AEstPublie) override;
    TStatut ModifierJoursParAnMaximum(uint32_t AProfesseur, int32_t AValeur) override;
    TStatut ModifierJoursParSemaineMaximum(uint32_t AProfesseur, int32_t AValeur) override;
    TStatut ModifierDemiJoursParSemaineMaximum(uint32_t AProfesseur, int32_t AValeur) override;
    TStatut ModifierReceptionSMS(uint32_t AProfesseur, bool AValeur) override;

private:
    TBaseXiOV& FBase;
};

} // namespace orv
