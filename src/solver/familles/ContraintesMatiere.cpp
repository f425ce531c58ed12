/*
 * Limits how the courses of one subject, or of incompatible subjects, gather in the timetable of a
 * class or class part. A meta-constraint first turns the evaluated course's subject into the set
 * of subjects to count, then creates one constraint per suitable resource. Each constraint filters
 * the related courses (cousins) through AccepterCousinage, and what they contribute is held
 * against CalculerSeuil. The daily family also fills a table of repulsions while cousins
 * contribute, which CalculerValeur later hands over as a soft value.
 */
#include "solver/familles/ContraintesMatiere.h"

#include "domain/matieres/Matiere.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationMatieres.h"

namespace orv {

namespace {

using GM = TypeGenreRessource;

bool EstClasseOuPartie(GM AGenre)
{
    return AGenre == GM::Classe || AGenre == GM::TD || AGenre == GM::Option;
}

// The subject's record; false when it cannot be read.
bool LireMatiere(TBaseXiOV& ABase, uint32_t ANumero, TypeMatiere& AMatiere)
{
    // Number 0 is refused before the table is asked. AMatiere may be read only when the result is
    // true.
    return ANumero != 0 && ABase.XiMatiere()->TryGet(ANumero, AMatiere);
}

// {s} when the subject's limit read by AParJour is set, else the empty set.
EnsembleCardinal MatiereSiLimitee(TBaseXiOV& ABase, uint32_t ANumeroMatiere, bool AParJour)
{
    TypeMatiere m;
    // A maximum of 0 means no limit. A subject with 4 a day and 0 a week gives {s} for the daily
    // family and the empty set for the weekly one.
    if (!LireMatiere(ABase, ANumeroMatiere, m) || (AParJour ? m.MaxHeuresJour : m.MaxHeuresHebdo) == 0)
        return {};
    return {ANumeroMatiere};
}

} // namespace

// ---- TContrainteMatiere

bool TContrainteMatiere::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance)
{
    // The base's refusal comes first, so the tests below can only narrow what it accepts.
    if (!TContrainteSeuilStd::AccepterCousinage(ACousinage, ADependance))
        return false;
    const auto& cousinage = static_cast<const TCousinageOV&>(ACousinage);
    const TRessourceOV* cousine = cousinage.RessourceCousineOV();
    // A cousin without a resource is refused here, before its kind is read.
    return cousine && EstClasseOuPartie(cousine->FContenu.Genre)
           && FMatieresConcernees.Contient(cousinage.FContenuCours.NumeroMatiere);
}

bool TContrainteMatiere::CousinDeClassePourClasse(const TCousinage& ACousinage) const
{
    // A part goes through unfiltered and so counts its own courses and its class's. A class counts
    // class courses only: two places given to one of its parts on Tuesday add nothing to the
    // class's Tuesday.
    if (RessourceOV()->Genre() != GM::Classe)
        return true;
    const TRessourceOV* cousine = static_cast<const TCousinageOV&>(ACousinage).RessourceCousineOV();
    return cousine && cousine->FContenu.Genre == GM::Classe;
}

int32_t TContrainteMatiere::LimiteMatiere(bool AParJour) const
{
    TypeMatiere m;
    // A maximum belongs to one subject, so a set with several members, as incompatibilities can
    // give, has none.
    if (FMatieresConcernees.Count() != 1 || !LireMatiere(Base(), FMatieresConcernees[0], m))
        return 0;
    return int32_t(AParJour ? m.MaxHeuresJour : m.MaxHeuresHebdo);
}

// ---- the three families

bool TContrainteIncompatibiliteMatiere::AccepterCousinage(const TCousinage& ACousinage,
                                                         TypeDependanceCousinage ADependance)
{
    // Unlike the two maxima, this family does not call CousinDeClassePourClasse, so a part's
    // course is not dropped here when a class is watched.
    return TContrainteMatiere::AccepterCousinage(ACousinage, ADependance) && CousinDansGrilleEval(ACousinage);
}

TContrainteMaxHoraireJourMatiere::~TContrainteMaxHoraireJourMatiere() = default;

bool TContrainteMaxHoraireJourMatiere::AccepterCousinage(const TCousinage& ACousinage,
                                                        TypeDependanceCousinage ADependance)
{
    return TContrainteMatiere::AccepterCousinage(ACousinage, ADependance) && CousinDansGrilleEval(ACousinage)
           && CousinDeClassePourClasse(ACousinage);
}

// Goes through every place of the cousin's day in the evaluation grid, since a daily count holds
// wherever the course would start that day. With six days, a two-place cousin on Wednesday adds 12
// to Wednesday's places and 2 to those of Tuesday and Thursday.
void TContrainteMaxHoraireJourMatiere::ContribuerCousinageFixe(TCousinage& ACousinage)
{
    const TypeGrille& g = FContexte->FGrilleEval;
    const int32_t j = ACousinage.CoordCousin.Jour;
    const int32_t dc = ACousinage.DureeCousin;
    const int32_t nbJours = FContexte->GrilleMaster().FNbJours;
    for (int32_t h = g.FCoordDebut.Horaire; h <= g.FCoordFin.Horaire; ++h) {
        const TypeCoordGrille c = TypeCoordGrille::Creer(j, h);
        TypeDomaine d;
        AjouterGenantCousinage(c, ACousinage, d);
        // A place with no hindered week gets neither the count nor the same-day repulsion; the
        // neighbouring days are still handled, with the cousin's own weeks.
        if (!d.EstVide()) {
            AjouterContribution(c, d, ACousinage);
            AjouterRepulsion(c, d, true, dc);
        }
        // The first day has no day before it and the last none after it: repulsion does not wrap
        // round the week.
        if (j - 1 >= 0)
            AjouterRepulsion(TypeCoordGrille::Creer(j - 1, h), ACousinage.DomaineCousinage, false, dc);
        if (j + 1 < nbJours)
            AjouterRepulsion(TypeCoordGrille::Creer(j + 1, h), ACousinage.DomaineCousinage, false, dc);
    }
}

void TContrainteMaxHoraireJourMatiere::AjouterRepulsion(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine,
                                                        bool AMemeJour, int32_t AIncrement)
{
    // Leaving before the table is created keeps it null when no increment falls inside the grid.
    if (!FContexte->FGrilleEval.Contient(ACoord))
        return;
    if (!FSemainesRepulsivesParPlace)
        FSemainesRepulsivesParPlace = FairePossede<TIntegerParSemaineParPlace>(FContexte->FGrilleEval);
    // The factor makes a cousin weigh more on its own day than on a neighbouring one.
    if (AMemeJour)
        AIncrement *= FContexte->GrilleMaster().FNbJours;
    // Increments add up: a Tuesday between a one-place Monday cousin and a two-place Wednesday one
    // gets 1 + 2 = 3 in their common weeks.
    FSemainesRepulsivesParPlace->Add(ACoord, ADomaine, AIncrement);
}

int32_t TContrainteMaxHoraireJourMatiere::CalculerSeuil()
{
    // What the cousins may take before the evaluated course no longer fits. With a maximum of 4, a
    // two-place course leaves 2, which a two-place cousin just fills; a three-place course leaves
    // 1, which it exceeds. The result is negative when the course alone is longer than the
    // maximum.
    return LimiteMatiere(true) - FContexte->FDureeEvaluee;
}

void TContrainteMaxHoraireJourMatiere::CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeurCible)
{
    if (!FSemainesRepulsivesParPlace)
        return;
    // Values of another type receive no repulsion and are left as they are.
    if (auto* valeur = dynamic_cast<TValeurPlaceCours*>(&AValeurCible))
        valeur->AjouterValeurs(FSemainesRepulsivesParPlace->GetValeurs(ACoord), TypeGenreValPlace::GVP_RepulsionMatiere,
                               FContexte->FDomaineEvalue);
}

bool TContrainteMaxHoraireSemaineMatiere::AccepterCousinage(const TCousinage& ACousinage,
                                                           TypeDependanceCousinage ADependance)
{
    // CousinDansGrilleEval is not required, unlike in the daily family, because the count bears on
    // the whole week.
    return TContrainteMatiere::AccepterCousinage(ACousinage, ADependance) && CousinDeClassePourClasse(ACousinage);
}

TypeGrille TContrainteMaxHoraireSemaineMatiere::GrilleImpactee(const TCousinage&) const
{
    // Impacting the full grid makes cousins of different days add up: two places on Monday and two
    // on Thursday count as 4 everywhere in their common weeks.
    return FContexte->FGrilleEval;
}

int32_t TContrainteMaxHoraireSemaineMatiere::CalculerSeuil()
{
    return LimiteMatiere(false) - FContexte->FDureeEvaluee;
}

// ---- the meta-constraints

TypeListeContraintes TMetaContrainteMatiere::GenererContraintes(TContexteEval& AContexte) const
{
    TypeListeContraintes l;
    // The subjects depend on the course alone, so they are worked out once for all its resources.
    // The context must be that of a course, as the cast is unchecked.
    const EnsembleCardinal matieres = CalculerMatieresConcernees(
        BaseDuContexte(AContexte), static_cast<TContexteEvalCours&>(AContexte).FContenuCoursEvalue.NumeroMatiere);
    if (matieres.EstVide())
        return l;
    for (TRessourceEvaluee* r : AContexte.FRessourcesEvaluees)
        if (r->GetCategorie() == TypeCategorieCousinage::cParSuperposition
            && EstClasseOuPartie(static_cast<const TRessourceEvalueeOV*>(r)->Genre()))
            AjouterContrainteAListe(CreerContrainteMatiere(AContexte, r, matieres), l);
    return l;
}

const TMetaContrainteIncompatibiliteMatiere& TMetaContrainteIncompatibiliteMatiere::Classe()
{
    // Built at the first call and kept until the program ends, so its address can be stored in
    // lists of families.
    static const TMetaContrainteIncompatibiliteMatiere classe;
    return classe;
}

EnsembleCardinal TMetaContrainteIncompatibiliteMatiere::CalculerMatieresConcernees(TBaseXiOV& ABase,
                                                                                   uint32_t ANumeroMatiere) const
{
    EnsembleCardinal r;
    if (ANumeroMatiere == 0)
        return r;
    // Nothing is filtered here: a subject returned as incompatible with itself stays in the set,
    // which allows it once a day.
    r.AjouterValeurs(ABase.XiRelationMatieres()->MatieresIncompatibles(ANumeroMatiere));
    return r;
}

Possede<TContrainte> TMetaContrainteIncompatibiliteMatiere::CreerContrainteMatiere(
    TContexteEval& AContexte, TRessourceEvaluee* ARessource, const EnsembleCardinal& AMatieres) const
{
    // The constraint keeps its own copy of the set, so the caller's local one may disappear.
    return FairePossede<TContrainteIncompatibiliteMatiere>(AContexte, ARessource, AMatieres);
}

const TMetaContrainteMaxHoraireJourMatiere& TMetaContrainteMaxHoraireJourMatiere::Classe()
{
    static const TMetaContrainteMaxHoraireJourMatiere classe;
    return classe;
}

EnsembleCardinal TMetaContrainteMaxHoraireJourMatiere::CalculerMatieresConcernees(TBaseXiOV& ABase,
                                                                                  uint32_t ANumeroMatiere) const
{
    // The flag must match the one CalculerSeuil passes to LimiteMatiere, so that a constraint
    // exists only where the maximum it reads is set.
    return MatiereSiLimitee(ABase, ANumeroMatiere, true);
}

Possede<TContrainte> TMetaContrainteMaxHoraireJourMatiere::CreerContrainteMatiere(
    TContexteEval& AContexte, TRessourceEvaluee* ARessource, const EnsembleCardinal& AMatieres) const
{
    return FairePossede<TContrainteMaxHoraireJourMatiere>(AContexte, ARessource, AMatieres);
}

const TMetaContrainteMaxHoraireSemaineMatiere& TMetaContrainteMaxHoraireSemaineMatiere::Classe()
{
    static const TMetaContrainteMaxHoraireSemaineMatiere classe;
    return classe;
}

EnsembleCardinal TMetaContrainteMaxHoraireSemaineMatiere::CalculerMatieresConcernees(TBaseXiOV& ABase,
                                                                                     uint32_t ANumeroMatiere) const
{
    // Same pairing for the week: a subject with only a daily maximum gives an empty set, hence no
    // weekly constraint.
    return MatiereSiLimitee(ABase, ANumeroMatiere, false);
}

Possede<TContrainte> TMetaContrainteMaxHoraireSemaineMatiere::CreerContrainteMatiere(
    TContexteEval& AContexte, TRessourceEvaluee* ARessource, const EnsembleCardinal& AMatieres) const
{
    return FairePossede<TContrainteMaxHoraireSemaineMatiere>(AContexte, ARessource, AMatieres);
}

} // namespace orv
