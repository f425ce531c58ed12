#pragma once
// The constraint framework. A family of constraints (TMetaContrainte) generates, for one
// evaluation, the constraints that apply to the course, most of them one per evaluated resource.
// Each constraint is applied once its cousinages exist (Appliquer; false drops it), then adds,
// place by place, its contribution to the place's value and its symptoms to the place's
// diagnosis.
//
// TContrainteCousins is fed by the cousinages of its resource: it declares the dependencies it
// handles, filters the cousinages, receives each one through one operation per dependency and
// records the blocking cousins per place (FGenantsParPlace).
//
//   class TMaContrainte : public TContrainteCousins { ... ContribuerCousinageFixe(...) override; };
//   class TMaFamille : public TMetaContrainte { TypeListeContraintes GenererContraintes(...) const override; };
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "solver/contexte/ContexteEval.h"
#include "solver/valeurs/DiagnosticPlace.h"
#include "solver/valeurs/InfosParPlace.h"
#include "solver/valeurs/ValeurPlace.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TEvaluateurDomaine;

// The base an evaluation context runs over (every context of the base is a course context).
inline TBaseXiOV& BaseDuContexte(const TContexteEval& AContexte)
{
    return static_cast<const TContexteEvalCours&>(AContexte).Base();
}

enum class TypeCategorieContrainte : uint8_t {
    cCategorieContrainteInterSemaine, // the verdict for one week depends on the other weeks chosen
};

struct TypeCategoriesContraintes
{
    uint8_t FBits = 0;

    constexpr void Inclure(TypeCategorieContrainte A) { FBits |= uint8_t(1u << uint8_t(A)); }
    constexpr bool Contient(TypeCategorieContrainte A) const { return (FBits >> uint8_t(A)) & 1u; }
    constexpr bool EstVide() const { return FBits == 0; }
    constexpr TypeCategoriesContraintes& operator|=(TypeCategoriesContraintes A)
    {
        FBits |= A.FBits;
        return *this;
    }
};

class TContrainte
{
public:
    explicit TContrainte(TContexteEval& AContexte) : FContexte(&AContexte) {}
    virtual ~TContrainte();
    TContrainte(const TContrainte&) = delete;
    TContrainte& operator=(const TContrainte&) = delete;

    // Prepares the constraint once the cousinages exist; false: nothing to judge.
    virtual bool Appliquer() = 0;
    virtual void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& ACibleValeur);
    virtual void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) = 0;
    // A week-choice evaluator of the family's own, handed to the evaluation; none by default.
    virtual Possede<TEvaluateurDomaine> GetEvaluateurDomaine();
    virtual TypeCategoriesContraintes GetCategories() const { return {}; }

    TContexteEval& Contexte() const { return *FContexte; }
    // The base the evaluation runs over.
    TBaseXiOV& Base() const { return BaseDuContexte(*FContexte); }

protected:
    TContexteEval* FContexte;
};

using TypeListeContraintes = std::vector<Possede<TContrainte>>;

class TContrainteRessource : public TContrainte
{
public:
    TContrainteRessource(TContexteEval& AContexte, TRessourceEvaluee* ARessource)
        : TContrainte(AContexte), FRessource(ARessource)
    {
    }

    TRessourceEvaluee* Ressource() const { return FRessource; }
    // The resource at application level (every context of the base makes these).
    TRessourceEvalueeOV* RessourceOV() const { return static_cast<TRessourceEvalueeOV*>(FRessource); }

protected:
    TRessourceEvaluee* FRessource;
};

class TContrainteCousins : public TContrainteRessource
{
public:
    using TContrainteRessource::TContrainteRessource;
    ~TContrainteCousins() override;

    // Creates the blockers per place over the master grid, Initialiser, hands over the accepted
    // cousinages of each handled dependency in order (cFixe first), then Finaliser.
    bool Appliquer() override;

    // The dependencies received; cFixe and cSynchrone by default.
    virtual TypeDependancesCousinages DependancesGerees() const;
    // True for the families that record direct blockers in the context themselves.
    virtual bool AvecSurDiagnostic() const { return false; }
    virtual void Initialiser() {}
    // cHorsDomaine and cHorsDomaineSelf always; the others when their weeks meet the evaluated
    // weeks.
    virtual bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance);
    virtual void ContribuerCousinageFixe(TCousinage& ACousinage) = 0;
    virtual void ContribuerCousinageSynchrone(TCousinage&) {}
    virtual void ContribuerCousinageNonPlace(TCousinage&) {}
    virtual void ContribuerCousinageHorsDomaine(TCousinage&, bool /*AEstSelf*/) {}
    virtual bool Finaliser() { return true; }

    // The weeks in which the cousin is already a direct blocker at the place (empty for the
    // families that record them, or when the context has none).
    TypeDomaine GetDomaineGenantDirect(const TypeCoordGrille& ACoord, const TCousinage& ACousinage) const;
    // Records the cousin at the place on its weeks minus those; ADomaine: the weeks recorded.
    void AjouterGenantCousinage(const TypeCoordGrille& ACoord, TCousinage& ACousinage, TypeDomaine& ADomaine);
    // Records the cousinage at the place on these weeks; nothing for no week.
    void AjouterGenantSurDomaine(const TypeCoordGrille& ACoord, TCousinage& AReference, const TypeDomaine& ADomaine);
    // The cousin's day lies within the days of the evaluation grid.
    bool CousinDansGrilleEval(const TCousinage& ACousinage) const;

    const TInfosParPlace* GenantsParPlace() const { return FGenantsParPlace.get(); }
    // The cousinage a record of the blockers per place stands for.
    static TCousinage* CousinageDeReference(int64_t AReference) { return reinterpret_cast<TCousinage*>(AReference); }

protected:
    bool FAvecSurDiagnostic = false;
    Possede<TInfosParPlace> FGenantsParPlace;
};

// A family of constraints, used as a class: one constant instance per family.
class TMetaContrainte
{
public:
    virtual ~TMetaContrainte() = default;
    // The family's constraints for this evaluation (possibly none), owned by the caller.
    virtual TypeListeContraintes GenererContraintes(TContexteEval& AContexte) const = 0;

    static void AjouterContrainteAListe(Possede<TContrainte> AContrainte, TypeListeContraintes& AListe);
};
using TMetaContrainteClasse = const TMetaContrainte*;
using TMetaContrainteClassDynArray = std::vector<TMetaContrainteClasse>;

// A step preparing a master context before the evaluations of an evaluator.
class TInitialiseurContexte
{
public:
    virtual ~TInitialiseurContexte() = default;
    virtual void Appliquer(TContexteMaster& AContexte) = 0;
};
// The "class" of an initialiser: makes a new one.
using TInitialiseurContexteClasse = Possede<TInitialiseurContexte> (*)();

} // namespace orv
