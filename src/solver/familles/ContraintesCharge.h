#pragma once
// Workload limits of a resource, all hard. Hours per day and per week of a teacher, a class or a
// part (threshold families: the cousins' durations on the day, or on the whole week, may not
// pass the limit minus the evaluated duration; limits and durations in places). Days of
// presence in the year of a teacher (the weeks chosen for the course must not, together, add
// days beyond the limit: the family hands the evaluation a week evaluator). Days and half-days
// worked in a week of a teacher (presence masks per week: three bits a day).

#include "solver/evaluation/Evaluation.h"
#include "solver/familles/ContrainteSeuil.h"

#include <array>
#include <memory>

namespace orv {

class TContrainteMaxHoraireJourRessource : public TContrainteSeuilStd
{
public:
    using TContrainteSeuilStd::TContrainteSeuilStd;
    // A class counts only the courses of classes, not those of its parts.
    bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
    int32_t CalculerSeuil() override;
    TypeSymptome SymptomeDiagnostic() const override { return TypeSymptome::DMaxHeureJourRessource; }
};

class TContrainteMaxHoraireSemaineRessource : public TContrainteSeuilStd
{
public:
    using TContrainteSeuilStd::TContrainteSeuilStd;
    bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
    int32_t CalculerSeuil() override;
    TypeSymptome SymptomeDiagnostic() const override { return TypeSymptome::DMaxHeureHebdoRessource; }
    // Every cousin of the week counts at every place.
    TypeGrille GrilleImpactee(const TCousinage& ACousin) const override;
};

class TMetaContrainteMaxHoraireJourRessource : public TMetaContrainte
{
public:
    static const TMetaContrainteMaxHoraireJourRessource& Classe();
    TypeListeContraintes GenererContraintes(TContexteEval& AContexte) const override;
};

class TMetaContrainteMaxHoraireSemaineRessource : public TMetaContrainte
{
public:
    static const TMetaContrainteMaxHoraireSemaineRessource& Classe();
    TypeListeContraintes GenererContraintes(TContexteEval& AContexte) const override;
};

class TContrainteMaxPresenceAnnuelle : public TContrainteCousins
{
public:
    TContrainteMaxPresenceAnnuelle(TContexteEval& AContexte, TRessourceEvaluee* ARessource, int32_t ASeuilJours);
    ~TContrainteMaxPresenceAnnuelle() override;

    TypeDependancesCousinages DependancesGerees() const override;
    void Initialiser() override;
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;
    void ContribuerCousinageHorsDomaine(TCousinage& ACousinage, bool AEstSelf) override;
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
    std::unique_ptr<TEvaluateurDomaine> GetEvaluateurDomaine() override;
    TypeCategoriesContraintes GetCategories() const override;

    // Whether taking the weeks at the place keeps the days of presence within the limit (a set
    // of weeks that adds no new day always does).
    bool EstFaisable(const TypeCoordGrille& ACoord, const TypeDomaine& ASemaines, bool AAvecDomaineResidu) const;

    TypeElementDiagnostic FDiagSpecial;

private:
    // Per day of the week, the weeks in which the teacher works that day; the same at every
    // place (every cousin counts at every place on all its weeks), so computed once.
    using TypeSemainesParJour = std::array<TypeDomaine, 32>;
    const TypeSemainesParJour* PresenceParJour() const;

    int32_t FSeuilJours;
    // One counter for every place of the evaluation grid.
    std::unique_ptr<TCumuls> FPresenceJours;
    std::unique_ptr<TCumuls> FPresenceSeancesSoiMeme;
    mutable TypeSemainesParJour FPresenceParJour{};
    mutable bool FPresenceParJourCalculee = false;
};

class TEvaluateurDomaineMaxPresenceAnnuelle : public TEvaluateurDomaine
{
public:
    explicit TEvaluateurDomaineMaxPresenceAnnuelle(TContrainteMaxPresenceAnnuelle& AContrainte)
        : FContrainte(&AContrainte)
    {
    }

    int32_t Coef() override { return 0; }
    void Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) override;
    int32_t ValeurSemaine(int32_t) override { return 0; }
    TypeAcceptationSemaine AccepterSemaine(int32_t ASemaine, bool AAvecDomaineResidu,
                                           const TypeDomaine& ADomaineSupp) override;
    void CompleterDiagnosticToutRefuseCauseResidu(const TypeDomaine& ADomaineTeste) override;

private:
    TContrainteMaxPresenceAnnuelle* FContrainte;
    TypeCoordGrille FCoord = TypeCoordGrille::Nulle();
    TypeDomaine FSemainesRefusees;
    bool FToutRefuse = true;
};

class TMetaContrainteMaxPresenceAnnuelle : public TMetaContrainte
{
public:
    static const TMetaContrainteMaxPresenceAnnuelle& Classe();
    // Teachers with a yearly maximum of days; asks for the cousins outside the evaluated weeks.
    TypeListeContraintes GenererContraintes(TContexteEval& AContexte) const override;
};

class TContrainteDJT : public TContrainteCousins
{
public:
    TContrainteDJT(TContexteEval& AContexte, TRessourceEvaluee* ARessource, int32_t ASeuilJour, int32_t ASeuilDemiJour);
    ~TContrainteDJT() override;

    void ContribuerCousinageFixe(TCousinage& ACousinage) override;
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

    // Bits 3n + 2 (day worked), 3n + 1 (morning), 3n (afternoon) of day n.
    int32_t MasqueDemiJournees(const TypeCoordGrille& ACoord, int32_t ADuree) const;
    // Days and half-days of a week's mask; a day marked without any half-day counts one.
    void CompterJoursEtDemiJours(int32_t AMasque, int32_t& AJours, int32_t& ADemiJours) const;

private:
    int32_t FDebutMidi = 0;
    int32_t FApresFinMidi = 0;
    int32_t FSeuilJour;
    int32_t FSeuilDemiJour;
    std::unique_ptr<TCumulParPlace> FPresenceParPlace;
};

class TMetaContrainteDJT : public TMetaContrainte
{
public:
    static const TMetaContrainteDJT& Classe();
    TypeListeContraintes GenererContraintes(TContexteEval& AContexte) const override;
};

} // namespace orv
