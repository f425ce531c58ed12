#pragma once
// The soft families, generated only when place values are wanted. TContrainteValeurPlace values
// a start place for the day of a teacher, a class or a part (the resource-day evaluation of its
// placed cousins and unavailabilities). TContrainteSuperposerTD draws the course of a TD part
// onto the places where the courses of the same length of the other parts of its partition
// stand.

#include "business/evaluation/EvalRess.h"
#include "platform/rtl/Possede.h"
#include "solver/evaluation/Contrainte.h"
#include "solver/grille/TablesParPlace.h"

#include <memory>

namespace orv {

class TContrainteValeurPlace : public TContrainteCousins
{
public:
    // Reads the resource's unavailabilities (wishes ignored) over the evaluated weeks.
    TContrainteValeurPlace(TContexteEval& AContexte, TRessourceEvaluee* ARessource);
    ~TContrainteValeurPlace() override;

    void ContribuerCousinageFixe(TCousinage& ACousinage) override;
    void CalculerDiagnostic(const TypeCoordGrille&, TDiagnosticPlace&) override {}
    void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& ACibleValeur) override;

private:
    Possede<TEvalRess> FEvalRess;
};

class TMetaContrainteValeurPlace : public TMetaContrainte
{
public:
    static const TMetaContrainteValeurPlace& Classe();
    TypeListeContraintes GenererContraintes(TContexteEval& AContexte) const override;
};

class TContrainteSuperposerTD : public TContrainte
{
public:
    TContrainteSuperposerTD(TContexteEval& AContexte, TRessourceEvalueeOV* ARessource);
    ~TContrainteSuperposerTD() override;

    // Kept when some course of another part of the partition attracts the course.
    bool Appliquer() override;
    void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& ACibleValeur) override;
    void CalculerDiagnostic(const TypeCoordGrille&, TDiagnosticPlace&) override {}

    const TIntegerParSemaineParPlace& CumulCousinsAttracteurs() const { return *FCumulCousinsAttracteurs; }

private:
    bool AttirerRelation(uint32_t ANumeroRelation);

    TRessourceEvalueeOV* FRessource;
    uint32_t FNumeroRelation = 0;
    Possede<TIntegerParSemaineParPlace> FCumulCousinsAttracteurs;
};

class TMetaContrainteSuperposerTD : public TMetaContrainte
{
public:
    static const TMetaContrainteSuperposerTD& Classe();
    TypeListeContraintes GenererContraintes(TContexteEval& AContexte) const override;
};

} // namespace orv
