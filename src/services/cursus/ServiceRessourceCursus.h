#pragma once
// TServiceRessourceCursus: the cursus that classes, TD and options follow, for the whole year or
// one per period of the resource's calendar, and the ticks (customisations) of each followed
// cursus, quota by quota.
//
//   IPtr<IServiceRessourceCursus> s = DonnerServiceRessourceCursus(base->ListeProxies());
//   s->AffecterLesNumerosCursusParPeriode(classe, calendrier, {licence1S1, licence1S2});
//
// A resource follows a cursus at most once; one followed for the whole year is its only one.
// The calendar given is always the resource's own. Changing what a resource follows needs the
// right of its kind (the diplomas' for a class, the TDs' for a TD or an option), checked at
// every call. Taking a cursus away deletes its ticks first.
// Threads: the user-interface thread, one call at a time.

#include "data/acces/ServicesCursus.h"
#include "services/base/ServiceOV.h"

namespace orv {

struct TypeRessource;

class TServiceRessourceCursus : public TServiceOV, public virtual IServiceRessourceCursus
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceRessourceCursus)

    void AffecterUnCursusALaRessource(uint32_t ANumeroRessource, uint32_t ANumeroCursus, uint32_t ANumeroCalendrier,
                                      uint32_t APeriodeCalendrier, uint32_t& ANumeroCree) override;
    IPtr<IResultat> AffecterUnCursusAuxRessources(const TTableauNumeros& ATableauRessources, uint32_t ANumeroCursus,
                                                  uint32_t ANumeroCalendrier, uint32_t APeriodeCalendrier,
                                                  TOption AOption) override;
    IPtr<IResultat> AffecterLesCursusDeLaRessource(uint32_t ANumeroRessourceInit, uint32_t ANumeroRessourceDest,
                                                   TOption AOption) override;
    void AffecterLesNumerosCursusParPeriode(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier,
                                            const TTableauNumeros& ANumerosCursus) override;
    void PersonnaliserLeCursus(uint32_t ANumeroRessourceCursus, uint32_t ANumeroMatiereCursus, uint32_t ANumeroType,
                               bool AEstCoche) override;
    IPtr<IResultat> PersonnaliserTableauCursus(const TTableauNumeros& ATableauRessourceCursus,
                                               uint32_t ANumeroMatiereCursus, uint32_t ANumeroType, bool AEstCoche,
                                               TOption AOption) override;
    IPtr<IResultat> PersonnaliserCursusDeRessourcesEtTypeTableau(const TTableauNumeros& ATableauRessources,
                                                                 uint32_t ANumeroType, bool AEstCoche,
                                                                 TOption AOption) override;
    IPtr<IResultat> EnleverCursusAuxRessourcesTableau(const TTableauNumeros& ATableauRessources, uint32_t ANumeroCursus,
                                                      TOption AOption) override;
    IPtr<IResultat> EnleverTousLesCursusDeLaRessource(uint32_t ANumeroRessource, TOption AOption) override;
    IPtr<IResultat> EnleverTousLesCursusAuTableau(const TTableauNumeros& ATableauRessources, TOption AOption) override;
    IPtr<IResultat> EnleverToutesLesPersonnalisationsDApportCursus(uint32_t ANumeroApportCursus,
                                                                   TOption AOption) override;

protected:
    void DefinirProxies() override;

private:
    // The resource, refused unless it is a class, a TD or an option whose calendar is
    // ANumeroCalendrier.
    TypeRessource RessourceSuivantCursus(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier) const;
    // The right to change the resource: the diplomas' for a class, the TDs' otherwise; with
    // APourSuppression, the right to delete it will do as well (a deletion's cascade).
    void VerifierDroitRessource(uint32_t ANumeroRessource, bool APourSuppression = false) const;
    // One resource's cursus with its ticks, in one transaction.
    void SupprimerRessourceCursus(uint32_t ANumeroRessourceCursus);
};

} // namespace orv
