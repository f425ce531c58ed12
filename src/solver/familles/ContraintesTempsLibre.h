#pragma once
// Free time in a resource's day, both hard, both read from the base's half-board parameters.
//
// Half-board: in the lunch window (places Debut to Fin - 1) a resource of the half-board kinds
// keeps room for the lunch service: a course may not go where the resource would have, in the
// window, fewer free places than the service needs both before the course and after it.
// Spacing: a teacher, or a class and its parts, keeps a minimum number of free places between
// two of its courses.

#include "platform/rtl/Possede.h"
#include "solver/evaluation/Contrainte.h"
#include "values/numerique/VecteurSemaine.h"

#include <memory>
#include <vector>

namespace orv {

// One place of the half-board grid: for a course starting there, per week, one more than the
// free places of the lunch window before it (OccupAvant) and after it (OccupApres).
struct TypeOccup
{
    TypeDomaine DomaineDP;
    TypeIntegerParSemaine OccupAvant{};
    TypeIntegerParSemaine OccupApres{};
};

// The free time around a course per start place of the half-board grid; every operation does
// nothing, or gives zeros, outside the grid.
class TOccupationDP
{
public:
    explicit TOccupationDP(const TypeGrille& AGrille);

    void Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AValAvant, int32_t AValApres);
    TypeIntegerParSemaine GetDureeAvant(const TypeCoordGrille& ACoord) const;
    TypeIntegerParSemaine GetDureeApres(const TypeCoordGrille& ACoord) const;
    // For each week w of ADomaine, v := max(AValeursMax[w], AValeurMax); the place's value
    // before (AAvant) or after the course becomes v when v is smaller.
    void SetCumulMax(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AValeurMax,
                     const TypeIntegerParSemaine& AValeursMax, bool AAvant);
    // The weeks of ADomaine in which the service does not fit before the course
    // (ADomaineBloqueAvant) and after it (ADomaineBloqueApres); all of ADomaine on a side said
    // blocked.
    void GetDomainesDansSeuil(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t ADureeService,
                              bool ADebutBloque, bool AFinBloquee, TypeDomaine& ADomaineBloqueAvant,
                              TypeDomaine& ADomaineBloqueApres) const;

    const TypeGrille& Grille() const { return FGrille; }

private:
    const TypeOccup* Occup(const TypeCoordGrille& ACoord) const;

    TypeGrille FGrille;
    std::vector<TypeOccup> FOccupDP;
};

class TContrainteDemiPension : public TContrainteCousins
{
public:
    using TContrainteCousins::TContrainteCousins;
    ~TContrainteDemiPension() override;

    // Applied only when the course can meet the lunch window and the course with the service
    // fits in the day.
    bool Appliquer() override;
    bool Applicable();
    void CalculerValeur(const TypeCoordGrille&, TValeurPlace&) override {}
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
    void Initialiser() override;
    // A cousin on a day of the half-board grid that overlaps the lunch window.
    bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
    // Notes the cousin; the free time is computed once all are known.
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;
    void ContribuerCousinageSynchrone(TCousinage&) override {}
    // Lowers the free time before and after each start place of the lunch window by the
    // cousins. The free time after a start place depends on the cousins after it, so those are
    // taken from the last one back; the free time before it, from the first one on: the result
    // does not depend on the order in which the cousins come.
    bool Finaliser() override;

    // The first and last start places at which the course can meet the lunch window.
    int32_t PremierHoraireDP() const;
    int32_t DernierHoraireDP() const;
    const TypeGrille& GrilleDP() const { return FGrilleDP; }
    const TOccupationDP* OccupationDP() const { return FOccupationDP.get(); }

private:
    // The resource's weeks in the evaluation.
    TypeDomaine DomaineRessource() const;

    TypeHoraire FDebutDemiPension = 0;
    TypeHoraire FFinDemiPension = 0;
    TypeHoraire FDureeService = 0;
    TypeGrille FGrilleDP = TypeGrille::Vide();
    Possede<TOccupationDP> FOccupationDP;
    std::vector<TCousinage*> FCousins;
};

class TMetaContrainteDemiPension : public TMetaContrainte
{
public:
    static const TMetaContrainteDemiPension& Classe();
    // When half-board is active on a non-empty window: one constraint for each evaluated
    // resource of the half-board kinds.
    TypeListeContraintes GenererContraintes(TContexteEval& AContexte) const override;
};

class TContrainteEspacementCours : public TContrainteCousins
{
public:
    using TContrainteCousins::TContrainteCousins;

    TypeDependancesCousinages DependancesGerees() const override;
    void CalculerValeur(const TypeCoordGrille&, TValeurPlace&) override {}
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
    // The teachers' spacing for a teacher, the classes' for a class or a part.
    void Initialiser() override;
    bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
    // The cousin blocks the starts that would leave fewer free places than the spacing before
    // it or after it.
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;

    TypeHoraire Espacement() const { return FEspacement; }

private:
    TypeHoraire FEspacement = 0;
};

class TMetaContrainteEspacementCours : public TMetaContrainte
{
public:
    static const TMetaContrainteEspacementCours& Classe();
    // One constraint for each teacher when the teachers' spacing is set, and for each class or
    // part when the classes' spacing is set.
    TypeListeContraintes GenererContraintes(TContexteEval& AContexte) const override;
};

} // namespace orv
