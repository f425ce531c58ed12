#pragma once
// Workload limits of a resource, all hard. Hours per day and per week of a teacher, a class or a
// part (threshold families: the cousins' durations on the day, or on the whole week, may not
// pass the limit minus the evaluated duration; limits and durations in places). Days of
// presence in the year of a teacher (the weeks chosen for the course must not, together, add
// days beyond the limit: the family hands the evaluation a week evaluator). Days and half-days
// worked in a week of a teacher (presence masks per week: three bits a day).
//
// What these families count is the same at every place of the week (or of the day) but for the
// direct blockers of the place: they keep the totals once per evaluation and correct them per
// place, and keep their blockers once, not in the per-place table of the framework.

#include "platform/rtl/Possede.h"
#include "solver/evaluation/Evaluation.h"
#include "solver/familles/ContrainteSeuil.h"
#include "solver/familles/CousinsHorsGenantsDirects.h"

#include <array>
#include <memory>
#include <vector>

namespace orv {

// The hour limits count every cousin once for its zone (its day, or the whole week) and take
// off, at each place, only the weeks in which a cousin already blocks the course directly there:
// the counts and the blockers reported are those of a count kept at every place.
class TContrainteHoraireRessource : public TContrainteSeuilStd
{
public:
    using TContrainteSeuilStd::TContrainteSeuilStd;
    ~TContrainteHoraireRessource() override;

    void Initialiser() override;
    // A class counts only the courses of classes, not those of its parts.
    bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;
    // Dropped when no place keeps a cousin.
    bool Finaliser() override;
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

protected:
    // The zone in which the cousin counts at every place; the zone of a place.
    virtual int32_t ZoneCousin(const TCousinage& ACousin) const = 0;
    virtual TCousinsHorsGenantsDirects::TypeZoneDePlace ZoneDePlace() const = 0;

private:
    TCousinsHorsGenantsDirects FCousins;
    // Per zone, per week: the durations counted and how many cousins gave a duration.
    std::vector<TypeIntegerParSemaine> FTotaux;
    std::vector<TypeIntegerParSemaine> FNombres;
};

class TContrainteMaxHoraireJourRessource : public TContrainteHoraireRessource
{
public:
    using TContrainteHoraireRessource::TContrainteHoraireRessource;
    int32_t CalculerSeuil() override;
    TypeSymptome SymptomeDiagnostic() const override { return TypeSymptome::DMaxHeureJourRessource; }

protected:
    int32_t ZoneCousin(const TCousinage& ACousin) const override;
    TCousinsHorsGenantsDirects::TypeZoneDePlace ZoneDePlace() const override;
};

class TContrainteMaxHoraireSemaineRessource : public TContrainteHoraireRessource
{
public:
    using TContrainteHoraireRessource::TContrainteHoraireRessource;
    int32_t CalculerSeuil() override;
    TypeSymptome SymptomeDiagnostic() const override { return TypeSymptome::DMaxHeureHebdoRessource; }
    // Every cousin of the week counts at every place.
    TypeGrille GrilleImpactee(const TCousinage& ACousin) const override;

protected:
    int32_t ZoneCousin(const TCousinage& ACousin) const override;
    TCousinsHorsGenantsDirects::TypeZoneDePlace ZoneDePlace() const override;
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
    Possede<TEvaluateurDomaine> GetEvaluateurDomaine() override;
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
    Possede<TCumuls> FPresenceJours;
    Possede<TCumuls> FPresenceSeancesSoiMeme;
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

    void Initialiser() override;
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;
    bool Finaliser() override;
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

    // Bits 3n + 2 (day worked), 3n + 1 (morning), 3n (afternoon) of day n.
    int32_t MasqueDemiJournees(const TypeCoordGrille& ACoord, int32_t ADuree) const;
    // Days and half-days of a week's mask; a day marked without any half-day counts one.
    void CompterJoursEtDemiJours(int32_t AMasque, int32_t& AJours, int32_t& ADemiJours) const;

private:
    int32_t FDebutMidi = 0;
    int32_t FApresFinMidi = 0;
    static constexpr int32_t BitsMasque = 24; // three bits for each of 8 days

    int32_t FSeuilJour;
    int32_t FSeuilDemiJour;
    TCousinsHorsGenantsDirects FCousins;
    std::vector<int32_t> FMasquesCousins;
    // Per week: the union of the cousins' masks, and per bit how many cousins set it.
    TypeIntegerParSemaine FPresence{};
    std::array<std::array<uint16_t, BitsMasque>, 52> FNombresParBit{};
};

class TMetaContrainteDJT : public TMetaContrainte
{
public:
    static const TMetaContrainteDJT& Classe();
    TypeListeContraintes GenererContraintes(TContexteEval& AContexte) const override;
};

} // namespace orv
