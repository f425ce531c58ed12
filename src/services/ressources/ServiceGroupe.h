#pragma once
// TServiceGroupe: the group service. Besides the shared resource operations it adds a component
// (a class, TD or option) to a group or takes one out, the group's courses following: each
// simple or child course of the group gains or loses the component through the course service.
//
//   IPtr<IServiceGroupe> s = DonnerServiceGroupe(liste);
//   s->AjouterComposante(classe6A, groupeLatin);   // 6A joins every course of the group
//
// The checks that the group's courses accept or release a component, and the adjustment of a
// protected course's family, belong to course editing: they are handed in
// (DefinirVerificationsGroupe); until then every component is accepted and released and no
// course counts as protected.
// Threads: the user-interface thread, one call at a time.

#include "business/services/ServicesRessources.h"
#include "services/ressources/ServiceRessourceOV.h"

#include <functional>

namespace orv {

// What course editing answers about a group's courses.
struct TVerificationsGroupe
{
    // 0 when the component may join the group's courses, any other code refuses it.
    std::function<uint8_t(uint32_t ARessource, uint32_t AGroupe)> ComposanteAjoutable;
    // Whether the group's courses let the component go.
    std::function<bool(uint32_t ARessource, uint32_t AGroupe)> ComposanteRetirable;
    // Whether the course is protected against the connected user.
    std::function<bool(uint32_t ACours)> CoursProtege;
    // Adjusts the family of a protected course to its group's new components; false on failure.
    std::function<bool(uint32_t ACours)> AjusterFamilleDeCours;
};

class TServiceGroupe : public TServiceRessource, public virtual IServiceGroupe
{
public:
    using TServiceRessource::TServiceRessource;
    ORV_INTERFACES(TServiceRessource, IServiceGroupe)

    // A missing function keeps its default.
    void DefinirVerificationsGroupe(TVerificationsGroupe AVerifications) { FVerifications = std::move(AVerifications); }

    void Creer(const QString& ACode, const QString& ANom, uint32_t AEffectif, uint32_t& ANumeroCree) override;
    void AjouterComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) override;
    void SoustraireComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) override;

protected:
    void DefinirProxies() override;

private:
    // The simple and child courses of the group, over every week, each once.
    std::vector<uint32_t> CoursDuGroupe(uint32_t ANumeroGroupe) const;
    bool CoursProtege(uint32_t ACours) const;
    bool AjusterFamille(uint32_t ACours) const;

    TVerificationsGroupe FVerifications;
};

} // namespace orv
