#pragma once
// TMondeTraitementGrilleBase: the part of the placement operations' world that reads the open
// base and calls the course services through their client wrappers and the placement-domain
// computation; the course sheet, the connected user's settings and rights and the confirmations
// stay to the screen that derives from it.
//
// Threads: the user-interface thread only.

#include "screens/planning/grille/MondeTraitementGrille.h"

namespace orv {

class TBaseXiOV;
class ISourceDomainePlacement;

class TMondeTraitementGrilleBase : public IMondeTraitementGrille
{
public:
    // Both outlive the world; ASource answers the evaluations of the course sheet.
    TMondeTraitementGrilleBase(TBaseXiOV& AXiB, ISourceDomainePlacement& ASource);

    bool LireCours(uint32_t ANumero, TypeCours& ACours) const override;
    bool CoursExiste(uint32_t ANumero) const override;
    uint32_t PlacesParSemaine() const override;
    TypeDomaine DomaineVerrouillage() const override;
    TypeParenteCours Parente(uint32_t ANumeroCours) const override;

    TypeReponseDomainePlacement DomainePlacement(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t APlace,
                                                 uint32_t ADuree, const TypeDomaine& AUneSemaine,
                                                 const TypeDomaine& APeriodeActive, bool AImpose) override;

    TStatutOu<TypeCoursPlaces> ModifierPlaceSurDomaine(uint32_t ANumeroCours, uint32_t APlace, bool ACreerResidus,
                                                       const TypeDomaine& ADomaine, bool AImpose) override;
    TStatutOu<uint32_t> EtendreDomaine(uint32_t ANumeroCours, uint32_t APlace, const TypeDomaine& APotentielAjoute,
                                       const TypeDomaine& AAjoute, const TypeDomaine& AEnleve) override;
    TStatut AppliquerModeleCours(uint32_t ANumeroCours, uint32_t AModele, const TypeDomaine& ADomaine) override;
    TStatut Permuter(uint32_t ACours1, uint32_t ACours2, const TypeDomaine& ADomaine, uint32_t& APremier,
                     std::vector<uint32_t>& ACours) override;

protected:
    TBaseXiOV& FXiB;
    ISourceDomainePlacement& FSource;
};

} // namespace orv
