#pragma once
// TServiceSite: the sites of the establishment (name, colour, default site), the travel times
// between two sites (one entry for each ordered pair of distinct sites) and the site settings
// of the base, which it hands to the site catalogue as the service itself.
//
//   IPtr<IServiceSite> s = DonnerServiceSite(base->ListeProxies());
//   uint32_t nord = 0;
//   s->Creer("Nord", couleur, false, nord);   // and a travel entry 0 each way with every other site
//   s->Supprimer(nord);                       // its courses lose their site, its rooms go to the default one
//
// Moving the default site is an administrator's of the current server profile; who that is
// comes from the collaborator given to DefinirAdministrateur (by default the users base's
// rights over the connected user). The course and room services that a deletion calls are
// looked up at each call; a step whose service the list does not hold is left out.
// Threads: the user-interface thread, one call at a time.

#include "data/acces/ServicesOV.h"
#include "services/base/ServiceOV.h"

#include <functional>

namespace orv {

// Whether the connected user administers the current server profile.
using TypeEstAdministrateurDuProfil = std::function<bool()>;

class TServiceSite : public TServiceOV, public virtual IServiceSite
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceSite)

    void DefinirAdministrateur(TypeEstAdministrateurDuProfil ATest) { FEstAdministrateur = std::move(ATest); }

    void Creer(const QString& ANom, int32_t ACouleur, bool AEstParDefaut, uint32_t& ANumero) override;
    void CreerTrajet(uint32_t ASiteA, uint32_t ASiteB, int32_t ADuree, uint32_t& ANumero) override;
    void ModifierNom(uint32_t ANumeroSite, const QString& ANom) override;
    void ModifierSiteParDefaut(uint32_t ANumeroSite) override;
    void ModifierCouleur(uint32_t ANumeroSite, int32_t ACouleur) override;
    void Supprimer(uint32_t ANumeroSite) override;
    void ModifierDureeTrajet(uint32_t ANumeroTrajetSite, int32_t ADureeTrajet) override;
    void ModifierActivation(uint8_t AGenreActivation) override;
    void ModifierActivationPause(int32_t ANumeroPause, bool AActivation) override;
    void ModifierPositionPause(int32_t ANumeroPause, uint32_t APlace) override;
    void ModifierMaxChangementsProf(uint32_t AValeur) override;
    void ModifierMaxChangementsEleves(uint32_t AValeur) override;

protected:
    void DefinirProxies() override;

private:
    bool EstAdministrateur();
    // The travel entry from A to B, both sites checked first.
    uint32_t CreerUnTrajet(uint32_t ASiteA, uint32_t ASiteB, int32_t ADuree);

    TypeEstAdministrateurDuProfil FEstAdministrateur;
};

} // namespace orv
