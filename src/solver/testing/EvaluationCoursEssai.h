/*
 * Serves evaluation requests for courses and derives a best place from the evaluations it creates.
 * CreerEvaluation picks one of the two family lists and hands the master context to a local
 * evaluator, which wraps it in a course context, creates the cousinages and returns an evaluation
 * that makes its own place values and diagnoses. EvaluerMeilleurePlace goes through the same
 * method with the complete list, then walks the grid.
 */
#pragma once
// For tests and benches only, until the evaluation driver installs its own: an evaluation of
// the courses of the base handed in (the master's, or ABase) over explicit lists of constraint families (one for the complete
// evaluation, one for the superposition evaluation), installed for the life of the object.
//
//   test::TEvaluationCoursEssai e({&TMetaContrainteSuperposition::Classe()},
//                                 {&TMetaContrainteSuperposition::Classe()});
//   PoserCours(base, ...);   // blockers read through the superposition list
//
// The best place is the first place of the walk with the most weeks chosen and no impossible
// one among them.

#include "business/parcours/OperationsDomaine.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "solver/contexte/ContexteEval.h"
#include "solver/evaluation/Evaluation.h"
#include "solver/placement/EvaluationCoursSolveur.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "values/temps/MethodesDomaine.h"

#include <set>

namespace orv::test {

class TEvaluationCoursEssaiEvaluation : public TEvaluation
{
public:
    using TEvaluation::TEvaluation;
    Possede<TValeurPlace> CreerValeurPlace() override { return FairePossede<TValeurPlaceCours>(); }
    Possede<TDiagnosticPlace> CreerDiagnosticPlace() override
    {
        return FairePossede<TDiagnosticPlaceCours>(Contexte().FDomaineEvalue);
    }
};

class TEvaluateurCoursEssai : public TEvaluateur
{
public:
    explicit TEvaluateurCoursEssai(TMetaContrainteClassDynArray AFamilles) : TEvaluateur({}, std::move(AFamilles)) {}
    Possede<TContexteEval> CreerContexte(uint32_t ACours, Possede<TContexteMaster> AMaster,
                                         int32_t ADuree) override
    {
        // Ownership passes through a raw pointer to change the static type. The cast is unchecked,
        // so AMaster must really hold a TContexteMasterOV.
        Possede<TContexteMasterOV> master(static_cast<TContexteMasterOV*>(AMaster.release()));
        return FairePossede<TContexteEvalCours>(std::move(master), ACours, ADuree);
    }
    Possede<TEvaluation> CreerEvaluationContexte(Possede<TContexteEval> AContexte) override
    {
        return FairePossede<TEvaluationCoursEssaiEvaluation>(std::move(AContexte));
    }
    void PreparerContexte(TContexteEval& AContexte) override
    {
        static_cast<TContexteEvalCours&>(AContexte).CreerCousinages();
    }
};

class TEvaluationCoursEssai : public IEvaluationCoursSolveur
{
public:
    TEvaluationCoursEssai(TMetaContrainteClassDynArray AComplet, TMetaContrainteClassDynArray ASuperposition)
        : FComplet(std::move(AComplet)), FSuperposition(std::move(ASuperposition))
    {
        // Only the pointer is registered, so the object must stay alive while it is installed. The
        // destructor installs null rather than an earlier evaluation: use one instance at a time.
        DefinirEvaluationCoursSolveur(this);
    }
    ~TEvaluationCoursEssai() override { DefinirEvaluationCoursSolveur(nullptr); }

    Possede<TEvaluation> CreerEvaluation(uint32_t ACours, Possede<TContexteMaster> AMaster,
                                         bool ASuperposition) override
    {
        // Counts the evaluations asked for directly as well as the one made by each
        // EvaluerMeilleurePlace that gets past its early returns.
        ++NombreEvaluations;
        TEvaluateurCoursEssai ev(ASuperposition ? FSuperposition : FComplet);
        // The base and the duration are read through AMaster here because the call below moves it
        // away.
        TBaseXiOV& base = static_cast<TContexteMasterOV&>(*AMaster).Base();
        const int32_t duree = int32_t(base.XiCours()->Get(ACours).Duree);
        return ev.CreerEvaluation(ACours, std::move(AMaster), duree);
    }

    TypeMeilleurePlace EvaluerMeilleurePlace(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, bool,
                                             uint8_t, const TypePonderationsCalculateur&) override
    {
        // Returned as it stands when the course does not exist, when it has no potential week in
        // ADomaine, or when no place keeps a possible week.
        TypeMeilleurePlace r;
        TypeCours c;
        if (!ABase.XiCours()->TryGet(ACours, c))
            return r;
        const TypeDomaine d = c.DomainePotentiel & ADomaine;
        if (d.EstVide())
            return r;
        Possede<TEvaluation> e = CreerEvaluation(ACours, CreerMasterSolveur(ABase, d, NonPlaceDeLaBase(ABase)), false);
        TypeIterateurGrille it;
        it.Init(e->Contexte().FGrilleEval);
        // A mobile course needs only its own number of weeks, any other course all those of d.
        // With five weeks in d and NombreSemaines at 2, the target is 2 if mobile and 5 if not.
        const uint32_t voulues = c.CoursMobile ? c.NombreSemaines : d.NombreSemaines();
        while (it.MoveNext()) {
            TypeDomaine impossibles;
            TypeDomaine w = e->MeilleurDomaine(it.Courant, d, false, impossibles);
            // Impossible weeks go before the cut to the wanted number, otherwise they could use up
            // part of that number and leave possible weeks out.
            w = DifferenceDomaines(w, impossibles);
            if (w.NombreSemaines() > voulues)
                w = TMethodesDomaine::PremieresSemaines(w, voulues);
            // The strict comparison keeps the earliest place on a tie: places offering 2, 3 and 3
            // weeks leave the second one chosen.
            if (!w.EstVide() && (!r.Trouvee || w.NombreSemaines() > r.Domaine.NombreSemaines())) {
                r.Trouvee = true;
                r.Place = e->Contexte().ContexteMaster().CoordEnPlace(it.Courant);
                r.Domaine = w;
            }
        }
        return r;
    }

    std::vector<uint32_t> CoursPartageantRessources(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine&) override
    {
        TBaseXiOV& base = ABase;
        // The set lists a course once even if it shares several resources with ACours, and gives
        // the numbers in ascending order. The weeks passed in play no part.
        std::set<uint32_t> s;
        for (uint32_t r : base.RequetesCours()->ListeRessourcesDeCoursNumero(ACours))
            for (uint32_t c : base.RequetesCours()->NumerosCoursDeRessourceNumero(r))
                if (c != ACours && !base.XiCours()->EstPere(c))
                    s.insert(c);
        return {s.begin(), s.end()};
    }

    static uint32_t NonPlaceDeLaBase(TBaseXiOV& ABase) { return ABase.ParametresTemps()->NONPLACE(); }

    int32_t NombreEvaluations = 0;

private:
    TMetaContrainteClassDynArray FComplet;
    TMetaContrainteClassDynArray FSuperposition;
};

} // namespace orv::test
