/*
 * Checks how an evaluation applies constraints, diagnoses places and chooses weeks, on a test base
 * holding one course to place and one placed cousin that share a teacher. Scripted constraints
 * report fixed symptoms and write the calls they receive to a journal. A fixture test sets the
 * generator of the family, lets CreerEvaluation run it, then compares the journal, the diagnoses
 * or the chosen weeks with the expected ones. Applying the constraints already writes to the
 * journal, so tests that count later calls clear it first.
 */
#include "solver/evaluation/Evaluation.h"

#include "business/parcours/OperationsDomaine.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using Dep = TypeDependanceCousinage;
using S = TypeSymptome;
using G = TypeGenreRessource;
using test::TBaseEssaiVide;

// The evaluation of a course of the open base over the families given.
class TEvaluationCoursEval : public TEvaluation
{
public:
    using TEvaluation::TEvaluation;
    Possede<TValeurPlace> CreerValeurPlace() override { return FairePossede<TValeurPlaceCours>(); }
    Possede<TDiagnosticPlace> CreerDiagnosticPlace() override
    {
        return FairePossede<TDiagnosticPlaceCours>(Contexte().FDomaineEvalue);
    }
};

class TEvaluateurCoursEval : public TEvaluateur
{
public:
    explicit TEvaluateurCoursEval(TMetaContrainteClassDynArray AFamilles) : TEvaluateur({}, std::move(AFamilles)) {}
    Possede<TContexteEval> CreerContexte(uint32_t ACours, Possede<TContexteMaster> AContexteMaster,
                                         int32_t ADuree) override
    {
        // Ownership passes straight from the released pointer to the new one. The static cast
        // checks nothing at run time: it holds because the masters here come from MasterEval,
        // which builds a TContexteMasterOV.
        Possede<TContexteMasterOV> master(static_cast<TContexteMasterOV*>(AContexteMaster.release()));
        return FairePossede<TContexteEvalCours>(std::move(master), ACours, ADuree);
    }
    Possede<TEvaluation> CreerEvaluationContexte(Possede<TContexteEval> AContexte) override
    {
        return FairePossede<TEvaluationCoursEval>(std::move(AContexte));
    }
    void PreparerContexte(TContexteEval& AContexte) override
    {
        // The cousinages must exist before the constraints are applied, since that step hands the
        // cousins to ContribuerCousinageFixe. The cast relies on CreerContexte building a
        // TContexteEvalCours.
        static_cast<TContexteEvalCours&>(AContexte).CreerCousinages();
    }
};

Possede<TContexteMaster> MasterEval(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
{
    TParametresTemps* temps = ABase.ParametresTemps();
    return FairePossede<TContexteMasterOV>(ABase, temps->JoursOuvres().Count(), int32_t(temps->PlacesParJour()),
                                           ADomaine);
}

TypeDomaine SemEval(uint32_t ADebut, uint32_t AFin)
{
    return TBaseEssaiVide::Semaines(ADebut, AFin);
}

// A constraint that reports fixed symptoms at every place and logs what it receives.
struct TypeSymptomeEssai
{
    S Symptome;
    TypeDomaine Semaines;
};

class TContrainteEssaiEval : public TContrainteCousins
{
public:
    // The journal is borrowed and must outlive the constraint; the fixture holds it as a member,
    // while the evaluations are local to the tests.
    TContrainteEssaiEval(TContexteEval& AContexte, TRessourceEvaluee* ARessource, std::vector<TypeSymptomeEssai> ASymptomes,
                         bool AAppliquee, std::vector<std::string>* AJournal)
        : TContrainteCousins(AContexte, ARessource), FSymptomes(std::move(ASymptomes)), FAppliquee(AAppliquee),
          FJournal(AJournal)
    {
    }

    // Answering false makes the evaluation drop the constraint, which has received its cousins by
    // then.
    bool Finaliser() override { return FAppliquee; }
    void ContribuerCousinageFixe(TCousinage& ACousinage) override
    {
        FJournal->push_back("fixe " + std::to_string(ACousinage.NumeroCousin));
        TypeDomaine d;
        // The blocker goes to the fixed place (0, 0), whatever the cousin's own place. d comes
        // back with the weeks really recorded, without those where the cousin is already a direct
        // blocker there.
        AjouterGenantCousinage(TypeCoordGrille::Creer(0, 0), ACousinage, d);
        FJournal->push_back("genant " + d.EnChaine().toStdString());
    }
    void ContribuerCousinageSynchrone(TCousinage& ACousinage) override
    {
        FJournal->push_back("synchrone " + std::to_string(ACousinage.NumeroCousin));
    }
    void CalculerDiagnostic(const TypeCoordGrille&, TDiagnosticPlace& ADiag) override
    {
        FJournal->push_back("diag");
        for (const TypeSymptomeEssai& s : FSymptomes) {
            TypeElementDiagnostic e;
            e.Symptome = s.Symptome;
            // Only weeks covered by the diagnosis get the symptom: scripted for weeks 1 to 4 and
            // diagnosed over 3 to 20, it is reported for 3 and 4; over 5 to 20 nothing is added.
            e.Domaine = s.Semaines & ADiag.DomaineDiag();
            if (!e.Domaine.EstVide())
                ADiag.Ajouter(e);
        }
    }

private:
    std::vector<TypeSymptomeEssai> FSymptomes;
    bool FAppliquee;
    std::vector<std::string>* FJournal;
};

class TMetaContrainteEssaiEval : public TMetaContrainte
{
public:
    // Must be set before CreerEvaluation runs: calling an empty std::function throws.
    std::function<TypeListeContraintes(TContexteEval&)> Generer;
    TypeListeContraintes GenererContraintes(TContexteEval& AContexte) const override { return Generer(AContexte); }
};

class EvaluationEssai : public ::testing::Test
{
protected:
    // Declared first: members are initialised in declaration order, and the courses and the
    // teacher below are created through F.
    TBaseEssaiVide F;
    uint32_t Prof = F.Ressource(G::Professeur, QStringLiteral("Durand"));
    uint32_t Evalue = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 3, DomainePlein);
    uint32_t Cousin = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 0, 2, SemEval(1, 10));
    std::vector<std::string> Journal;
    TMetaContrainteEssaiEval Famille;

    void SetUp() override
    {
        // The shared teacher is what makes the placed course a cousin of the evaluated one;
        // without both relations the constraints would have no cousin to receive.
        F.RelationCours(Evalue, Prof, DomainePlein);
        F.RelationCours(Cousin, Prof, DomainePlein);
    }

    // One evaluation whose family makes one constraint per symptom list (the last one dropped
    // when ADernierRefuse).
    Possede<TEvaluation> Evaluer(std::vector<std::vector<TypeSymptomeEssai>> AContraintes,
                                 const TypeDomaine& ADomaine = DomainePlein, bool ADernierRefuse = false)
    {
        // The lists and the flag are copied because the lambda stays in Famille after this call
        // returns; the journal it reaches by reference lives as long as the fixture.
        Famille.Generer = [&, AContraintes, ADernierRefuse](TContexteEval& AContexte) {
            TypeListeContraintes l;
            // Only the last constraint can be refused: with three lists and ADernierRefuse set, i
            // = 2 gives 3 == 3 and its Finaliser answers false, while 0 and 1 stay accepted.
            for (size_t i = 0; i < AContraintes.size(); ++i)
                TMetaContrainte::AjouterContrainteAListe(
                    FairePossede<TContrainteEssaiEval>(AContexte, AContexte.FRessourcesEvaluees.at(0), AContraintes[i],
                                                       !(ADernierRefuse && i + 1 == AContraintes.size()), &Journal),
                    l);
            return l;
        };
        TEvaluateurCoursEval ev({&Famille});
        return ev.CreerEvaluation(Evalue, MasterEval(*F.Base, ADomaine), 3);
    }
};

TEST_F(EvaluationEssai, LesContraintesRefuseesSontEcarteesEtLesCousinsFixesRecus)
{
    // Three pairs of journal lines are expected for two constraints kept, because the third
    // receives the cousin before it is refused.
    Possede<TEvaluation> e = Evaluer({{}, {}, {}}, DomainePlein, true);
    EXPECT_EQ(e->NombreContraintes(), 2);
    // Each constraint receives the fixed cousin and never the evaluated course seen through
    // its own resource (cSynchroneSelf is not among the default dependencies).
    EXPECT_EQ(Journal, (std::vector<std::string>{"fixe " + std::to_string(Cousin), "genant [1..10]",
                                                  "fixe " + std::to_string(Cousin), "genant [1..10]",
                                                  "fixe " + std::to_string(Cousin), "genant [1..10]"}));
}

TEST_F(EvaluationEssai, UnCousinDejaGenantDirectNEstPasRepris)
{
    Famille.Generer = [&](TContexteEval& AContexte) {
        // A direct blocker recorded before the constraints are applied.
        AContexte.AjouterGenantDirect(TypeCoordGrille::Creer(0, 0), Cousin, SemEval(1, 6));
        TypeListeContraintes l;
        l.push_back(FairePossede<TContrainteEssaiEval>(AContexte, AContexte.FRessourcesEvaluees.at(0),
                                                       std::vector<TypeSymptomeEssai>{}, true, &Journal));
        return l;
    };
    // The evaluator keeps the address of Famille, so replacing Generer further down changes what
    // its second evaluation generates.
    TEvaluateurCoursEval ev({&Famille});
    Possede<TEvaluation> e = ev.CreerEvaluation(Evalue, MasterEval(*F.Base, DomainePlein), 3);
    // The cousin is placed in weeks 1 to 10 and already blocks directly in 1 to 6, which leaves 7
    // to 10. Index 1 is the blocker line, just after the line naming the cousin.
    EXPECT_EQ(Journal.at(1), "genant [7..10]");
    // Weeks 40 and 41 share nothing with the blocker's weeks, yet it comes back with all of 1 to
    // 6: the requested weeks do not filter.
    const auto genants = e->GetGenantsDirects(TypeCoordGrille::Creer(0, 0), SemEval(40, 41));
    ASSERT_EQ(genants.size(), 1u);
    EXPECT_EQ(genants[0].Numero, Cousin);
    EXPECT_EQ(genants[0].Domaine, SemEval(1, 6));

    // Every week a direct blocker: nothing recorded.
    Journal.clear();
    Famille.Generer = [&](TContexteEval& AContexte) {
        AContexte.AjouterGenantDirect(TypeCoordGrille::Creer(0, 0), Cousin, DomainePlein);
        TypeListeContraintes l;
        l.push_back(FairePossede<TContrainteEssaiEval>(AContexte, AContexte.FRessourcesEvaluees.at(0),
                                                           std::vector<TypeSymptomeEssai>{}, true, &Journal));
        return l;
    };
    e = ev.CreerEvaluation(Evalue, MasterEval(*F.Base, DomainePlein), 3);
    EXPECT_EQ(Journal.at(1), "genant []");
    auto& c = static_cast<TContrainteCousins&>(e->Contrainte(0));
    EXPECT_EQ(c.GenantsParPlace()->NombreInfos(TypeCoordGrille::Creer(0, 0)), 0);
}

TEST_F(EvaluationEssai, DiagnosticHorsGrilleEtDiagnosticComplet)
{
    Possede<TEvaluation> e = Evaluer({{{S::DOccupe, SemEval(1, 4)}}});
    TDiagnosticPlaceCours d(DomainePlein);
    // A course of 3 places cannot start at the last two places of the day.
    EXPECT_FALSE(e->GetDiagnosticPlace(TypeCoordGrille::Creer(0, 18), d, false));
    ASSERT_EQ(d.NbElements(), 1);
    EXPECT_EQ(d.Element(0).Symptome, S::DHorsGrille);
    Journal.clear();
    // The day has 20 places, so a course of 3 fits from 17 (17 to 19) but not from 18. The same
    // diagnosis is reused: without accumulation it restarts, and the DHorsGrille of the previous
    // place is gone.
    EXPECT_TRUE(e->GetDiagnosticPlace(TypeCoordGrille::Creer(0, 17), d, false));
    EXPECT_EQ(d.TousSymptomes(DomainePlein), TypeSymptomes{S::DOccupe});
    EXPECT_EQ(Journal.size(), 1u);

    // No week left to diagnose: nothing added, the answer tells whether the place is inside.
    TDiagnosticPlaceCours vide(DomaineVide);
    Journal.clear();
    // With no week to diagnose, even a place outside the grid adds no DHorsGrille, and no
    // constraint is asked.
    EXPECT_FALSE(e->GetDiagnosticPlace(TypeCoordGrille::Creer(0, 19), vide, false));
    EXPECT_TRUE(e->GetDiagnosticPlace(TypeCoordGrille::Creer(0, 0), vide, false));
    EXPECT_EQ(vide.NbElements(), 0);
    EXPECT_TRUE(Journal.empty());
}

TEST_F(EvaluationEssai, ChoixDesSemaines)
{
    struct Cas
    {
        const char* Nom;
        std::vector<TypeSymptomeEssai> Symptomes;
        TypeDomaine Demande;
        TypeDomaine Attendu;
        TypeDomaine Impossibles;
    };
    const TypeDomaine w357 = TBaseEssaiVide::SemainesDe({3, 5, 7});
    // Impossibles gathers the weeks with a blocking symptom, even those taken for want of better:
    // when DJourFerie hits 5 and 7 and DIndispoCours hits 3, all three are impossible, yet 3 is
    // chosen as the least grave. Where DOccupe covers all three, the extra DIndispoCours on 3
    // changes nothing, because a week is ranked by its highest category. A week under
    // DOccupeVerrouille is not taken, even when no other is left.
    const Cas cas[] = {
        {"sans symptome, toutes les semaines", {}, w357, w357, DomaineVide},
        {"les semaines de la meilleure categorie", {{S::DOccupe, TBaseEssaiVide::SemainesDe({5})}}, w357,
         TBaseEssaiVide::SemainesDe({3, 7}), TBaseEssaiVide::SemainesDe({5})},
        {"un voeu ne gene pas", {{S::DVoeuCours, TBaseEssaiVide::SemainesDe({5})}}, w357, w357, DomaineVide},
        {"toutes genees, la moins grave",
         {{S::DJourFerie, TBaseEssaiVide::SemainesDe({5, 7})}, {S::DIndispoCours, TBaseEssaiVide::SemainesDe({3})}},
         w357, TBaseEssaiVide::SemainesDe({3}), w357},
        {"la categorie la plus haute d'une semaine compte",
         {{S::DOccupe, w357}, {S::DIndispoCours, TBaseEssaiVide::SemainesDe({3})}}, w357, w357, w357},
        {"la meilleure non forcable: aucune", {{S::DOccupeVerrouille, w357}}, w357, DomaineVide, w357},
        {"non forcable ecartee, la suivante prise",
         {{S::DOccupeVerrouille, TBaseEssaiVide::SemainesDe({3})}, {S::DJourFerie, TBaseEssaiVide::SemainesDe({5, 7})}},
         w357, TBaseEssaiVide::SemainesDe({5, 7}), w357},
        {"hors des semaines evaluees", {}, SemEval(30, 31), DomaineVide, DomaineVide},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new evaluation per case keeps memorised diagnoses from carrying over. It covers weeks
        // 1 to 20 only, which is why asking for 30 and 31 yields neither a choice nor an
        // impossible week.
        Possede<TEvaluation> e = Evaluer({c.Symptomes}, SemEval(1, 20));
        TypeDomaine impossibles;
        EXPECT_EQ(e->MeilleurDomaine(TypeCoordGrille::Creer(1, 2), c.Demande, false, impossibles), c.Attendu);
        EXPECT_EQ(impossibles, c.Impossibles);
    }
}

// A week evaluator that prefers later weeks and refuses week 9 with saturation.
class TEvaluateurDomaineEssai : public TEvaluateurDomaine
{
public:
    explicit TEvaluateurDomaineEssai(std::vector<std::string>* AJournal) : FJournal(AJournal) {}
    // Beside the possibility evaluator's coefficient of 2147483647, a coefficient of 1 only orders
    // weeks that are equally possible.
    int32_t Coef() override { return 1; }
    int32_t ValeurSemaine(int32_t ASemaine) override { return ASemaine; }
    TypeAcceptationSemaine AccepterSemaine(int32_t ASemaine, bool, const TypeDomaine& ADomaineSupp) override
    {
        FJournal->push_back(std::to_string(ASemaine) + ADomaineSupp.EnChaine().toStdString());
        if (ASemaine == 9)
            return TypeAcceptationSemaine::cSemaineRefuseeSaturation;
        return ASemaine == 10 ? TypeAcceptationSemaine::cSemaineRefusee : TypeAcceptationSemaine::cSemaineAcceptee;
    }
    void CompleterDiagnosticToutRefuseCauseResidu(const TypeDomaine& ADomaine) override
    {
        FJournal->push_back("residu " + ADomaine.EnChaine().toStdString());
    }

private:
    std::vector<std::string>* FJournal;
};

class TContrainteAvecEvaluateurDomaine : public TContrainteEssaiEval
{
public:
    using TContrainteEssaiEval::TContrainteEssaiEval;
    Possede<TEvaluateurDomaine> GetEvaluateurDomaine() override
    {
        // Counts the requests for an evaluator. The one returned writes to this constraint's own
        // list, so it must not be used once the constraint is gone.
        ++Appels;
        return FairePossede<TEvaluateurDomaineEssai>(&Semaines);
    }
    TypeCategoriesContraintes GetCategories() const override
    {
        TypeCategoriesContraintes c;
        c.Inclure(TypeCategorieContrainte::cCategorieContrainteInterSemaine);
        return c;
    }
    int32_t Appels = 0;
    std::vector<std::string> Semaines;
};

TEST_F(EvaluationEssai, EvaluateursDeSemainesDesContraintes)
{
    TContrainteAvecEvaluateurDomaine* contrainte = nullptr;
    Famille.Generer = [&](TContexteEval& AContexte) {
        TypeListeContraintes l;
        auto c = FairePossede<TContrainteAvecEvaluateurDomaine>(AContexte, AContexte.FRessourcesEvaluees.at(0),
                                                                std::vector<TypeSymptomeEssai>{}, true, &Journal);
        // Taken before the move empties c; the pointer stays valid while e owns the constraint.
        contrainte = c.get();
        l.push_back(std::move(c));
        return l;
    };
    TEvaluateurCoursEval ev({&Famille});
    Possede<TEvaluation> e = ev.CreerEvaluation(Evalue, MasterEval(*F.Base, DomainePlein), 3);
    EXPECT_TRUE(e->AvecContrainteDeCategorie(TypeCategorieContrainte::cCategorieContrainteInterSemaine));
    TypeDomaine impossibles;
    // Later weeks first; 10 refused alone, 9 ends the choice.
    EXPECT_EQ(e->MeilleurDomaine(TypeCoordGrille::Creer(0, 0), SemEval(7, 12), true, impossibles), SemEval(11, 12));
    // Each entry is the week asked, then the weeks accepted so far. Nothing follows 9: weeks 8 and
    // 7 would have been accepted but are not asked.
    EXPECT_EQ(contrainte->Semaines, (std::vector<std::string>{"12[]", "11[12]", "10[11..12]", "9[11..12]"}));
    // Refused is not impossible: 9 and 10 were turned down by the week evaluator, but no symptom
    // touches them.
    EXPECT_TRUE(impossibles.EstVide());
    // Nothing accepted in residue mode: every evaluator is told.
    contrainte->Semaines.clear();
    EXPECT_TRUE(e->MeilleurDomaine(TypeCoordGrille::Creer(0, 0), SemEval(10, 10), true, impossibles).EstVide());
    EXPECT_EQ(contrainte->Semaines, (std::vector<std::string>{"10[]", "residu [10]"}));
    // Two choices of weeks but one request: the list of week evaluators is kept after its first
    // use.
    EXPECT_EQ(contrainte->Appels, 1);
}

TEST_F(EvaluationEssai, PlacesPossiblesParJour)
{
    // DOccupe in every week: no place possible; a wish leaves them possible.
    Possede<TEvaluation> e = Evaluer({{{S::DVoeuCours, DomainePlein}}});
    TDiagnosticPlaceCours d(DomainePlein);
    std::map<int32_t, int32_t> parJour = e->PlacesPossiblesParJour(d);
    // Six days, each with 20 - 3 + 1 = 18 start places, 0 to 17.
    ASSERT_EQ(parJour.size(), 6u);
    for (const auto& [jour, nombre] : parJour)
        EXPECT_EQ(nombre, 18) << jour;
    // A symptom in week 3 alone rules out every start place, since the diagnosis covers all weeks.
    // Days without a possible place are absent from the map, not counted as 0.
    e = Evaluer({{{S::DOccupe, SemEval(3, 3)}}});
    EXPECT_TRUE(e->PlacesPossiblesParJour(d).empty());
}

TEST(EvaluateurDomainePossibilite, PlaceImpossible)
{
    // The limit itself counts as impossible, one above it does not. A mildest category of 2 gives
    // -2 times the coefficient 2147483647, or -4294967294, well under the limit; a week without
    // symptom gives 0.
    EXPECT_FALSE(TEvaluateurDomainePossibilite::IndiquePlaceImpossible(-2147483647LL));
    EXPECT_TRUE(TEvaluateurDomainePossibilite::IndiquePlaceImpossible(-2147483648LL));
    EXPECT_FALSE(TEvaluateurDomainePossibilite::IndiquePlaceImpossible(0));
}

} // namespace
} // namespace orv
