#pragma once
// Subject limits of a class or a class part, all hard. They count the courses of the same class
// (or part) that teach related subjects: the subjects declared incompatible with the evaluated
// course's subject may not be taught to the class on the same day; the subject's hours a day
// and a week may not pass its maxima (limits and durations in places). The daily family also
// repels the course from the days that already hold its subject, and less from their
// neighbours, so that the subject spreads over the week (a soft value).
//
// Teachers, groups and rooms get no subject constraint.

#include "platform/rtl/Possede.h"
#include "solver/familles/ContrainteSeuil.h"
#include "solver/grille/TablesParPlace.h"
#include "values/conteneurs/EnsembleCardinal.h"

#include <memory>

namespace orv {

class TContrainteMatiere : public TContrainteSeuilStd
{
public:
    TContrainteMatiere(TContexteEval& AContexte, TRessourceEvaluee* ARessource, const EnsembleCardinal& AMatieresConcernees)
        : TContrainteSeuilStd(AContexte, ARessource), FMatieresConcernees(AMatieresConcernees)
    {
    }

    // The threshold base's acceptance, a cousin resource that is a class or a part, and a cousin
    // course whose subject is one of the subjects counted.
    bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
    void CalculerValeur(const TypeCoordGrille&, TValeurPlace&) override {}

    const EnsembleCardinal& MatieresConcernees() const { return FMatieresConcernees; }

protected:
    // When the watched resource is a class, the cousin resource is a class too.
    bool CousinDeClassePourClasse(const TCousinage& ACousinage) const;
    // The daily (AParJour) or weekly maximum of the counted subject (the set's only member);
    // 0 when it cannot be read.
    int32_t LimiteMatiere(bool AParJour) const;

    EnsembleCardinal FMatieresConcernees;
};

class TContrainteIncompatibiliteMatiere : public TContrainteMatiere
{
public:
    using TContrainteMatiere::TContrainteMatiere;
    bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
    int32_t ContributionCousin(const TCousinage&) const override { return 1; }
    int32_t CalculerSeuil() override { return 0; }
    TypeSymptome SymptomeDiagnostic() const override { return TypeSymptome::DMatieresIncompatibles; }
};

class TContrainteMaxHoraireJourMatiere : public TContrainteMatiere
{
public:
    using TContrainteMatiere::TContrainteMatiere;
    ~TContrainteMaxHoraireJourMatiere() override;

    bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
    // Counts the cousin on its day and repels the course from that day (its duration times the
    // number of days) and from the neighbouring days (its duration).
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;
    int32_t CalculerSeuil() override;
    TypeSymptome SymptomeDiagnostic() const override { return TypeSymptome::DMaxHeureJourMatiere; }
    void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeurCible) override;

    // Nothing outside the evaluation grid; AMemeJour multiplies the increment by the number of
    // days of the week.
    void AjouterRepulsion(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, bool AMemeJour,
                          int32_t AIncrement);
    // Per place and week, the repulsion met there; none before the first one.
    const TIntegerParSemaineParPlace* SemainesRepulsivesParPlace() const { return FSemainesRepulsivesParPlace.get(); }

private:
    Possede<TIntegerParSemaineParPlace> FSemainesRepulsivesParPlace;
};

class TContrainteMaxHoraireSemaineMatiere : public TContrainteMatiere
{
public:
    using TContrainteMatiere::TContrainteMatiere;
    bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
    // Every cousin of the week counts at every place.
    TypeGrille GrilleImpactee(const TCousinage& ACousin) const override;
    int32_t CalculerSeuil() override;
    TypeSymptome SymptomeDiagnostic() const override { return TypeSymptome::DMaxHeureHebdoMatiere; }
};

// The subject families: one constraint for each class or class part of the course (taking one
// course at a time) when the course's subject has subjects to count.
class TMetaContrainteMatiere : public TMetaContrainte
{
public:
    TypeListeContraintes GenererContraintes(TContexteEval& AContexte) const override;

    // The subjects whose courses the family counts for a course of that subject.
    virtual EnsembleCardinal CalculerMatieresConcernees(TBaseXiOV& ABase, uint32_t ANumeroMatiere) const = 0;
    virtual Possede<TContrainte> CreerContrainteMatiere(TContexteEval& AContexte, TRessourceEvaluee* ARessource,
                                                        const EnsembleCardinal& AMatieres) const = 0;
};

class TMetaContrainteIncompatibiliteMatiere : public TMetaContrainteMatiere
{
public:
    static const TMetaContrainteIncompatibiliteMatiere& Classe();
    // The subjects incompatible with it.
    EnsembleCardinal CalculerMatieresConcernees(TBaseXiOV& ABase, uint32_t ANumeroMatiere) const override;
    Possede<TContrainte> CreerContrainteMatiere(TContexteEval& AContexte, TRessourceEvaluee* ARessource,
                                                const EnsembleCardinal& AMatieres) const override;
};

class TMetaContrainteMaxHoraireJourMatiere : public TMetaContrainteMatiere
{
public:
    static const TMetaContrainteMaxHoraireJourMatiere& Classe();
    // The subject itself when it has a daily maximum.
    EnsembleCardinal CalculerMatieresConcernees(TBaseXiOV& ABase, uint32_t ANumeroMatiere) const override;
    Possede<TContrainte> CreerContrainteMatiere(TContexteEval& AContexte, TRessourceEvaluee* ARessource,
                                                        const EnsembleCardinal& AMatieres) const override;
};

class TMetaContrainteMaxHoraireSemaineMatiere : public TMetaContrainteMatiere
{
public:
    static const TMetaContrainteMaxHoraireSemaineMatiere& Classe();
    // The subject itself when it has a weekly maximum.
    EnsembleCardinal CalculerMatieresConcernees(TBaseXiOV& ABase, uint32_t ANumeroMatiere) const override;
    Possede<TContrainte> CreerContrainteMatiere(TContexteEval& AContexte, TRessourceEvaluee* ARessource,
                                                        const EnsembleCardinal& AMatieres) const override;
};

} // namespace orv
