#pragma once
// The evaluation of one course: its constraints, ready to be asked about any start place of the
// week — the value of the place, its diagnosis, the courses that block it directly, and the
// best set of weeks in which the course can take it.
//
// The evaluator (TEvaluateur) builds evaluations: it creates the evaluation context of the
// course, the evaluation, the constraints of every family of its configuration (in that order),
// prepares the context (the cousinages) and applies the constraints. The choice of the weeks at
// a place goes to week-choice evaluators (TEvaluateurDomaine): each gives a coefficient and a
// value per week and accepts or refuses each week in turn; TEvaluateurDomainePossibilite ranks
// the weeks by the gravity of the symptoms the place diagnosis shows in each.
//
//   Possede<TEvaluation> e = evaluateur.CreerEvaluation(cours, std::move(master), duree);
//   TypeDomaine impossibles;
//   TypeDomaine semaines = e->MeilleurDomaine(coord, DomainePlein, false, impossibles);
//
// The caller owns the evaluation, which owns its context, which owns its master context unless
// detached.
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "solver/evaluation/Contrainte.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace orv {

enum class TypeAcceptationSemaine : uint8_t {
    cSemaineAcceptee,
    cSemaineRefusee,
    cSemaineRefuseeSaturation, // refused, and no further week may be accepted
};

class TEvaluation;

class TEvaluateurDomaine
{
public:
    TEvaluateurDomaine() = default;
    virtual ~TEvaluateurDomaine() = default;
    TEvaluateurDomaine(const TEvaluateurDomaine&) = delete;
    TEvaluateurDomaine& operator=(const TEvaluateurDomaine&) = delete;

    virtual int32_t Coef() = 0;
    // Once per place, before the weeks are valued.
    virtual void Initialiser(const TypeCoordGrille&, const TypeDomaine&) {}
    virtual int32_t ValeurSemaine(int32_t ASemaine) = 0;
    // ADomaineSupp: the weeks accepted so far.
    virtual TypeAcceptationSemaine AccepterSemaine(int32_t ASemaine, bool AAvecDomaineResidu,
                                                   const TypeDomaine& ADomaineSupp) = 0;
    // In residue mode, when no week at all was accepted.
    virtual void CompleterDiagnosticToutRefuseCauseResidu(const TypeDomaine&) {}
};
using TypeEvaluateursDomaines = std::vector<Possede<TEvaluateurDomaine>>;

class TEvaluateurDomainePossibilite : public TEvaluateurDomaine
{
public:
    explicit TEvaluateurDomainePossibilite(TEvaluation& AEval);
    ~TEvaluateurDomainePossibilite() override;

    int32_t Coef() override { return 2147483647; }
    void Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) override;
    int32_t ValeurSemaine(int32_t ASemaine) override { return -CategorieSemaine(ASemaine); }
    TypeAcceptationSemaine AccepterSemaine(int32_t ASemaine, bool AAvecDomaineResidu,
                                           const TypeDomaine& ADomaineSupp) override;

    // 0 for a week without symptom, else 2 + the position of its last category (2..5).
    int32_t CategorieSemaine(int32_t ASemaine);
    // V(w) at or below -2^31: the week is impossible at the place.
    static bool IndiquePlaceImpossible(int64_t AValeur) { return AValeur <= -2147483648LL; }

    // The diagnosis of the place being examined (the evaluation's memorised one); none before
    // the first place.
    const TDiagnosticPlace* Diagnostic() const { return FDiag; }

private:
    bool EstNonForcable(int32_t AValeur) const { return FCategorieNonForcable >= 0 && AValeur == FCategorieNonForcable + 2; }

    TEvaluation* FEval;
    const TDiagnosticPlace* FDiag = nullptr;
    int32_t FMeilleure = -1;
    TypeIntegerParSemaine FEvalSemaine;
    int32_t FCategorieNonForcable = -1;
};

class TEvaluation
{
public:
    explicit TEvaluation(Possede<TContexteEval> AContexte);
    virtual ~TEvaluation();
    TEvaluation(const TEvaluation&) = delete;
    TEvaluation& operator=(const TEvaluation&) = delete;

    // The evaluation's own week-choice evaluators, appended to the list: one possibility
    // evaluator by default.
    virtual void CreerEvaluateursDomaines(TypeEvaluateursDomaines& AListe);
    virtual TypeCoordGrille CoordPourFils(const TypeCoordGrille& ACoord, TEvaluation*) { return ACoord; }
    virtual Possede<TValeurPlace> CreerValeurPlace() = 0;
    virtual Possede<TDiagnosticPlace> CreerDiagnosticPlace() = 0;
    // Takes the constraint over and adds its categories.
    virtual void AjouterContrainte(Possede<TContrainte> AContrainteAppliquee);

    void Finaliser();
    // The constraints' symptoms at the place, in order, until the diagnosis is complete; answers
    // whether the place is a start place of the evaluation grid (a place outside it gets
    // DHorsGrille).
    bool GetDiagnosticPlace(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag, bool ACumuler);
    bool GetDiagnosticPlacePourDomaine(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag,
                                       const TypeDomaine& ADomaine);
    void GetValeurPlace(const TypeCoordGrille& ACoord, TValeurPlace& AVP, bool ACumuler);
    // The context's direct blockers at the place (ADomaine does not restrict them).
    TypeNumerosEtDomaines GetGenantsDirects(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) const;
    // The diagnosis of the place over ADomaine, as GetDiagnosticPlace on a new diagnosis of the
    // evaluation restarted on ADomaine, computed once per (place, weeks): a start place keeps its
    // last diagnosis until other weeks are asked there or OublierDiagnosticsPlaces; a place
    // outside the evaluation grid is diagnosed again at each call (DHorsGrille). The diagnosis
    // stays valid until the next call for the same place. ADansGrille: the place is a start place.
    const TDiagnosticPlace& DiagnosticPlaceMemorise(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine,
                                                    bool& ADansGrille);
    // Forgets the memorised diagnoses: a state that a constraint's diagnosis reads has changed
    // (the week choice does it itself when a week evaluator completes a diagnosis).
    void OublierDiagnosticsPlaces();
    // Day → number of possible start places.
    std::map<int32_t, int32_t> PlacesPossiblesParJour(TDiagnosticPlace& ADiagnostic);
    // The best weeks of ADomaine at the place; AImpossible: the weeks that cannot be taken there.
    TypeDomaine MeilleurDomaine(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, bool AAvecDomaineResidu,
                                TypeDomaine& AImpossible);
    bool AvecContrainteDeCategorie(TypeCategorieContrainte ACategorie) const
    {
        return FCategoriesContraintes.Contient(ACategorie);
    }

    TContexteEval& Contexte() const { return *FContexte; }
    int32_t NombreContraintes() const { return int32_t(FContraintesAppliquees.size()); }
    TContrainte& Contrainte(int32_t AIndice) const { return *FContraintesAppliquees[size_t(AIndice)]; }
    // Built at first use, then kept.
    TypeEvaluateursDomaines& EvaluateursDomaines();

private:
    struct TypeDiagnosticMemorise
    {
        Possede<TDiagnosticPlace> Diagnostic;
        TypeDomaine Semaines;
        bool Valide = false;
    };

    Possede<TContexteEval> FContexte;
    std::vector<TypeDiagnosticMemorise> FDiagnosticsMemorises;
    Possede<TDiagnosticPlace> FDiagnosticHorsGrille;
    std::vector<Possede<TContrainte>> FContraintesAppliquees;
    std::vector<Possede<TEvaluation>> FEvaluationsFils;
    TypeCategoriesContraintes FCategoriesContraintes;
    TypeEvaluateursDomaines FEvaluateursDomaines;
    bool FEvaluateursDomainesEnCache = false;
};

class TEvaluateur
{
public:
    TEvaluateur(std::vector<TInitialiseurContexteClasse> AInitialiseurs, TMetaContrainteClassDynArray AMetaContraintes);
    virtual ~TEvaluateur();
    TEvaluateur(const TEvaluateur&) = delete;
    TEvaluateur& operator=(const TEvaluateur&) = delete;

    virtual Possede<TContexteEval> CreerContexte(uint32_t ACours, Possede<TContexteMaster> AContexteMaster,
                                                 int32_t ADuree) = 0;
    virtual Possede<TEvaluation> CreerEvaluationContexte(Possede<TContexteEval> AContexte) = 0;
    // After every family generated its constraints, before they are applied.
    virtual void PreparerContexte(TContexteEval& AContexte) = 0;
    virtual void AppliquerContraintes(TEvaluation& AEvaluation);

    // Runs the initialisers on the master, then creates the context, the evaluation, and applies
    // the constraints.
    Possede<TEvaluation> CreerEvaluation(uint32_t ACours, Possede<TContexteMaster> AContexteMaster,
                                         int32_t ADuree);

    const TMetaContrainteClassDynArray& MetaContraintes() const { return FMetaContraintes; }

private:
    std::vector<TInitialiseurContexteClasse> FInitialiseurs;
    TMetaContrainteClassDynArray FMetaContraintes;
};

} // namespace orv
