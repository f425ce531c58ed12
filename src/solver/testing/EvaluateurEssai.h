#pragma once
// For tests and benches: an evaluator of a course of the open base over an explicit list of
// constraint families, its evaluations valuing places with TValeurPlaceCours and diagnosing
// them with TDiagnosticPlaceCours over the evaluated weeks.
//
//   test::TEvaluateurEssai ev({&TMetaContrainteSuperposition::Classe()});
//   auto e = ev.CreerEvaluation(cours, test::MasterDeLaBase(base, DomainePlein), duree);

#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "solver/evaluation/Evaluation.h"
#include "timetable/base/BaseXiOV.h"

#include <memory>

namespace orv::test {

class TEvaluationEssai : public TEvaluation
{
public:
    using TEvaluation::TEvaluation;

    Possede<TValeurPlace> CreerValeurPlace() override { return FairePossede<TValeurPlaceCours>(); }
    Possede<TDiagnosticPlace> CreerDiagnosticPlace() override
    {
        return FairePossede<TDiagnosticPlaceCours>(Contexte().FDomaineEvalue);
    }
};

class TEvaluateurEssai : public TEvaluateur
{
public:
    explicit TEvaluateurEssai(TMetaContrainteClassDynArray AFamilles) : TEvaluateur({}, std::move(AFamilles)) {}

    Possede<TContexteEval> CreerContexte(uint32_t ACours, Possede<TContexteMaster> AContexteMaster,
                                         int32_t ADuree) override
    {
        Possede<TContexteMasterOV> master(static_cast<TContexteMasterOV*>(AContexteMaster.release()));
        return FairePossede<TContexteEvalCours>(std::move(master), ACours, ADuree);
    }
    Possede<TEvaluation> CreerEvaluationContexte(Possede<TContexteEval> AContexte) override
    {
        return FairePossede<TEvaluationEssai>(std::move(AContexte));
    }
    void PreparerContexte(TContexteEval& AContexte) override
    {
        static_cast<TContexteEvalCours&>(AContexte).CreerCousinages();
    }
};

// A master context over ABase's week: its working days × its places per day.
inline Possede<TContexteMaster> MasterDeLaBase(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
{
    TParametresTemps* temps = ABase.ParametresTemps();
    return FairePossede<TContexteMasterOV>(ABase, temps->JoursOuvres().Count(), int32_t(temps->PlacesParJour()),
                                           ADomaine);
}

} // namespace orv::test
