#pragma once
// The occupation families. Superposition: a resource that takes one course at a time cannot
// receive the course where another of its courses stands (DOccupe, DOccupeVerrouille for an
// imposed cousin, DOccupeProtege for a protected one); it records the direct blockers in the
// context, which the families applied after it leave out. Occupation peak: a room group holds
// at most as many simultaneous courses as it has rooms (DGroupeSature). Both come first in
// every evaluator configuration.

#include "platform/rtl/Possede.h"
#include "solver/evaluation/Contrainte.h"
#include "solver/familles/Cumuls.h"

#include <memory>

namespace orv {

class TContrainteSuperposition : public TContrainteCousins
{
public:
    using TContrainteCousins::TContrainteCousins;

    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
    TypeDependancesCousinages DependancesGerees() const override { return {TypeDependanceCousinage::cFixe}; }
    bool AvecSurDiagnostic() const override { return true; }
    // Every start place overlapping the cousin: a direct blocker in the context and here.
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;
    virtual TypeSymptome SymptomeCousin(const TCousinage& ACousinage) const = 0;
};

class TContrainteSuperpositionCours : public TContrainteSuperposition
{
public:
    using TContrainteSuperposition::TContrainteSuperposition;
    TypeSymptome SymptomeCousin(const TCousinage& ACousinage) const override;
};

class TMetaContrainteSuperposition : public TMetaContrainte
{
public:
    static const TMetaContrainteSuperposition& Classe();
    // One per evaluated resource taking one course at a time.
    TypeListeContraintes GenererContraintes(TContexteEval& AContexte) const override;
};

class TContraintePicOccupation : public TContrainteCousins
{
public:
    TContraintePicOccupation(TContexteEval& AContexte, TRessourceEvaluee* ARessource);
    ~TContraintePicOccupation() override;

    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
    TypeDependancesCousinages DependancesGerees() const override;
    bool AvecSurDiagnostic() const override { return true; }
    // The inherited acceptance, and a synchronous cousin or a cousin on a day of the grid.
    bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;
    void ContribuerCousinageSynchrone(TCousinage& ACousinage) override;

private:
    Possede<TCumulParPlace> FOccupation;
    Possede<TCumuls> FCumulsAux;
    TCumul* FOccupationSynchrone = nullptr;
};

class TMetaContraintePicOccupation : public TMetaContrainte
{
public:
    static const TMetaContraintePicOccupation& Classe();
    // One per evaluated room group.
    TypeListeContraintes GenererContraintes(TContexteEval& AContexte) const override;
};

} // namespace orv
