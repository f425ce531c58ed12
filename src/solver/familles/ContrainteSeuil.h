#pragma once
// The base of the threshold families: each accepted cousin adds its contribution (its duration
// by default) to every place it impacts (the places of its day by default), and a place whose
// count passes the threshold in some weeks reports a cause on those weeks, with the cousins
// that fed the count as its blockers. A threshold family is a hard limit; each family chooses
// its threshold so that the evaluated course still fits.

#include "platform/rtl/Possede.h"
#include "solver/evaluation/Contrainte.h"
#include "solver/familles/Cumuls.h"

#include <memory>

namespace orv {

class TContrainteSeuilStd : public TContrainteCousins
{
public:
    using TContrainteCousins::TContrainteCousins;

    void Initialiser() override;
    // The inherited acceptance, and the cousin impacts some place.
    bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;
    // Dropped when no cousin fed it.
    bool Finaliser() override;
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

    virtual void AjouterContribution(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, TCousinage& ACousin);
    // The cousin's day within the hours of the evaluation grid; empty when its day is outside.
    virtual TypeGrille GrilleImpactee(const TCousinage& ACousin) const;
    virtual int32_t ContributionCousin(const TCousinage& ACousin) const { return ACousin.DureeCousin; }
    virtual int32_t CalculerSeuil() = 0;
    virtual TypeSymptome SymptomeDiagnostic() const = 0;

    int32_t Seuil() const { return FSeuil; }
    const TCumulParPlace* CumulParPlace() const { return FCumulParPlace.get(); }

protected:
    int32_t FSeuil = 0;
    Possede<TCumulParPlace> FCumulParPlace;
};

} // namespace orv
