#pragma once
// TServiceSalle: the room service. Everything rooms share with the other resources is the
// resource service's; this adds the creation of a room, the number of rooms a room stands for
// (two or more make it a room group), the member rooms of a group (resource relations group →
// room), the site of a room, its full label, the e-mail of its person in charge and whether it
// may be booked. The sharing of a group's courses out among its rooms is
// TGenerationSallesGroupe's (GenerationSallesGroupe.h), run from GenererSallesDuGroupe.
//
//   IPtr<IServiceSalle> s = DonnerServiceSalle(base->ListeProxies());
//   s->ModifierNombreSalles(labo, 3);           // a single room becomes a group of three
//   s->ModifierGroupeDeSalleDuTableau({l1, l2}, labo, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
//
// The courses of a room whose site changes are handed to the course refresh given by
// DefinirRafraichissementCours (the courses without a site of their own); none given, the
// step is left out.
// Threads: the user-interface thread, one call at a time.

#include "business/services/ServicesRessources.h"
#include "services/ressources/ServiceRessourceOV.h"

#include <functional>
#include <vector>

namespace orv {

// The courses whose site follows their room's, after that room changed site.
using TypeRafraichissementCoursSite = std::function<void(const std::vector<uint32_t>&)>;

class TServiceSalle : public TServiceRessource, public virtual IServiceSalle
{
public:
    using TServiceRessource::TServiceRessource;
    ORV_INTERFACES(TServiceRessource, IServiceSalle)

    void DefinirRafraichissementCours(TypeRafraichissementCoursSite ARafraichir) { FRafraichir = std::move(ARafraichir); }

    void Creer(const QString& ACode, const QString& ANom, uint32_t AEffectif, uint32_t& ANumeroCree) override;
    IPtr<IResultat> ModifierNBSalleDuTableau(const TTableauNumeros& ATableauRessources, uint32_t ANbSalle,
                                             TypeOptionOperationTableau AOption) override;
    void ModifierNombreSalles(uint32_t ANumeroRessource, uint32_t ANombreSalles) override;
    void ModifierSite(uint32_t ANumeroRessource, uint32_t ANumeroSite) override;
    IPtr<IResultat> ModifierSiteDuTableau(const TTableauNumeros& ATableauRessources, uint32_t ANumeroSite,
                                          TypeOptionOperationTableau AOption) override;
    void ModifierGroupeDeSalleDuTableau(const TTableauNumeros& ATableauSalles, uint32_t ANumeroGroupe,
                                        TypeOptionOperationTableau AOption) override;
    void DissocierLesSallesDuGroupe(uint32_t ANumeroRessource) override;
    void AjouterLibelleSalle(uint32_t ANumeroRessource, const QString& ALibelle, bool APourCreation,
                             uint32_t& ANumeroCree) override;
    void EffacerLibelleSalle(uint32_t ANumeroRessource) override;
    // In one transaction of its own, rolled back on any refusal (TGenerationSallesGroupe).
    void GenererSallesDuGroupe(uint32_t ANumeroGroupeDeSalles, const TTableauNumeros& ASallesChoisies,
                               const TypeDomaine& ADomaine) override;
    void ModifierEmailResponsable(uint32_t ANumeroRessource, const QString& AEmail) override;
    IPtr<IResultat> ModifierAccessibleALaReservationTableau(const TTableauNumeros& ATableauRessources,
                                                            bool AAccessible,
                                                            TypeOptionOperationTableau AOption) override;

protected:
    // Registers IServiceSalle, then the resource service's interface unless it is there already.
    void DefinirProxies() override;

private:
    // The right to change a room, then its protection against the connected user.
    void VerifierDroitEtProtection(uint32_t ANumeroRessource);
    // The article, refused unless it is a room.
    TypeRessource LireSalle(uint32_t ANumeroRessource);

    TypeRafraichissementCoursSite FRafraichir;
};

} // namespace orv
