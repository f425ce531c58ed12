/*
 * Implements the columns' storing interface over one open base, so that the columns depend on the
 * interface alone and tests can put a spy in its place. The object holds nothing but a reference
 * to that base: no edit is remembered between calls, and no method needs another to be called
 * first.
 */
#pragma once
// The common columns' service calls: the client wrappers of the resource, room, teacher and class
// services of the base the object is made over (a room count through the room rules first).
//
// Threads: the user-interface thread only.

#include "screens/listes/colonnes/EnveloppesColonnesRessource.h"

namespace orv {

// A forward declaration is enough, since the header only keeps a reference to the base.
class TBaseXiOV;

class TEnveloppesColonnesRessourceServices : public IEnveloppesColonnesRessource
{
public:
    // The base is borrowed, not owned, and must outlive this object.
    explicit TEnveloppesColonnesRessourceServices(TBaseXiOV& ABase) : FBase(ABase) {}

    TStatutRefus ModifierCode(uint32_t ARessource, const QString& ACode) override;
    TStatutRefus ModifierNom(uint32_t ARessource, const QString& ANom) override;
    TStatut ModifierEffectifSaisi(uint32_t ARessource, uint32_t AEffectif) override;
    TStatut ModifierMaxHeuresJour(uint32_t ARessource, uint32_t APlaces) override;
    TStatut ModifierMaxHeuresHebdo(uint32_t ARessource, uint32_t APlaces) override;
    TStatut AjouterLibelleSalle(uint32_t ARessource, const QString& ALibelle) override;
    TStatut AjouterLibelleClasse(uint32_t ARessource, const QString& ALibelle) override;
    TStatut ModifierSite(uint32_t ASalle, uint32_t ASite) override;
    // The body has to write orv:: before the function of the same name, or the lookup would stop
    // at this two-argument member and fail to compile.
    TStatut ModifierNombreSallesAvecControle(uint32_t ASalle, uint32_t ANombre) override;
    TStatut ModifierEmailResponsable(uint32_t ASalle, const QString& AEmail) override;
    TStatut ModifierCalendrier(uint32_t ARessource, uint32_t ACalendrier) override;
    TStatut ModifierHorsEnseignement(uint32_t ATD, bool AValeur) override;
    TStatut ModifierLiensSelonEleves(uint32_t AClasse, bool AValeur) override;
    // Here and for the login, a rights refusal comes back without its kind; the code and name
    // methods keep it.
    TStatutRefus ModifierPrenom(uint32_t AProfesseur, const QString& APrenom) override;
    TStatut ModifierCivilite(uint32_t AProfesseur, uint32_t ACivilite) override;
    TStatut ModifierMotDePasse(uint32_t AProfesseur, const QString& AMotDePasse) override;
    TStatutRefus ModifierIdentifiantConnexion(uint32_t ARessource, const QString& AIdentifiant) override;
    TStatut ModifierEmail(uint32_t AProfesseur, const QString& AEmail) override;
    TStatut ModifierQuotiteService(uint32_t AProfesseur, int32_t AQuotite) override;
    TStatut ModifierPublication(uint32_t ARessource, bool AEstPublie) override;
    TStatut ModifierJoursParAnMaximum(uint32_t AProfesseur, int32_t AValeur) override;
    TStatut ModifierJoursParSemaineMaximum(uint32_t AProfesseur, int32_t AValeur) override;
    TStatut ModifierDemiJoursParSemaineMaximum(uint32_t AProfesseur, int32_t AValeur) override;
    TStatut ModifierReceptionSMS(uint32_t AProfesseur, bool AValeur) override;

private:
    // Being a reference, it is bound once: working on another base takes another object.
    TBaseXiOV& FBase;
};

} // namespace orv
