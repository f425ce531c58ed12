#pragma once
// For tests and benches: an evaluator of a course of the open base over an explicit list of
// constraint families, its evaluations valuing places with TValeurPlaceCours and diagnosing
// them with TDiagnosticPlaceCours over the evaluated weeks.
//
//   test::TEvaluateurEssai ev({&TMetaContrainteSuperposition::Classe()});
//   auto e = ev.CreerEvaluation(cours, test::MasterDeLaBase(DomainePlein), duree);

#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "solver/evaluation/Evaluation.h"
#include "business/parcours/BaseCourante.h"
#include "timetable/base/BaseXiOV.h"

#include <memory>

namespace orv::test {

class TEvaluationEssai : public TEvaluation
{
public:
    using TEvaluation::TEvaluation;

    std::unique_ptr<TValeurPlace> CreerValeurPlace() override { return std::make_unique<TValeurPlaceCours>(); }
    std::unique_ptr<TDiagnosticPlace> CreerDiagnosticPlace() override
    {
        return std::make_unique<TDiagnosticPlaceCours>(Contexte().FDomaineEvalue);
    }
};

class TEvaluateurEssai : public TEvaluateur
{
public:
    explicit TEvaluateurEssai(TMetaContrainteClassDynArray AFamilles) : TEvaluateur({}, std::move(AFamilles)) {}

    std::unique_ptr<TContexteEval> CreerContexte(uint32_t ACours, std::unique_ptr<TContexteMaster> AContexteMaster,
                                                 int32_t ADuree) override
    {
        std::unique_ptr<TContexteMasterOV> master(static_cast<TContexteMasterOV*>(AContexteMaster.release()));
        return std::make_unique<TContexteEvalCours>(std::move(master), ACours, ADuree);
    }
    std::unique_ptr<TEvaluation> CreerEvaluationContexte(std::unique_ptr<TContexteEval> AContexte) override
    {
        return std::make_unique<TEvaluationEssai>(std::move(AContexte));
    }
    void PreparerContexte(TContexteEval& AContexte) override
    {
        static_cast<TContexteEvalCours&>(AContexte).CreerCousinages();
    }
};

// A master context over the open base's week: its working days × its places per day.
inline std::unique_ptr<TContexteMaster> MasterDeLaBase(const TypeDomaine& ADomaine)
{
    TParametresTemps* temps = BaseOVCourante().ParametresTemps();
    return std::make_unique<TContexteMasterOV>(temps->JoursOuvres().Count(), int32_t(temps->PlacesParJour()), ADomaine);
}

} // namespace orv::test
