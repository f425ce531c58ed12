/*
 * Drives the evaluation of a course: reads it from the base, derives the weeks and the sessions
 * left to place, lets a TEvaluationCours search or count, and turns the outcome into place
 * numbers, tables and verdicts. EvaluerCours is the core; EvaluerPlacesCours and
 * EvaluerMeilleurePlace narrow its parameters, and PlacementAcceptable judges the result it
 * filled. Placeability and urgency build evaluations of their own. The last functions gather the
 * resources of a course and the courses that meet on them.
 */
#include "solver/cours/EvaluerCours.h"

#include "business/parcours/OperationsDomaine.h"
#include "business/relations/RessourcesApparentees.h"
#include "core/outils/MethodesMathematique.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "solver/cours/EvaluateurCours.h"
#include "solver/cours/EvaluationCours.h"
#include "solver/diagnostic/Diagnostics.h"
#include "solver/familles/ContraintesDisponibilite.h"
#include "solver/valeurs/ValPlaces.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

#include <algorithm>
#include <memory>

namespace orv {

namespace {

using M = TMethodesMathematique;

// Shared by DomainesRessourcesDuCours and CoursPartageantRessources, so that both reach the same
// related resources from a given one.
constexpr uint8_t OptionsApparenteesDriver =
    AvecParties | ElargirAuxPartiesLieesHorsDiplome | AvecGroupeDeLaSalle | AvecSallesDuGroupe;

// Copies the record, so the caller's course does not follow later changes in the table. On false,
// ACoursLu keeps what it held.
bool LireCours(TBaseXiOV& ABase, uint32_t ACours, TypeCours& ACoursLu)
{
    TArticle<TypeCours>* article = nullptr;
    if (ACours == 0 || !ABase.XiCours()->TryGetArticle(ACours, article) || !article)
        return false;
    ACoursLu = article->Contenu;
    return true;
}

bool LireRelation(TBaseXiOV& ABase, uint32_t ARelation, TypeRelationCours& ARelationLue)
{
    TArticle<TypeRelationCours>* article = nullptr;
    if (!ABase.XiRelationCours()->TryGetArticle(ARelation, article) || !article)
        return false;
    ARelationLue = article->Contenu;
    return true;
}

bool EtatPlace(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

bool EstPere(const TypeCours& ACours)
{
    return ACours.ParenteCours == TypeParenteCours::CoursPere;
}

// Splits the week into days, for instance 12 places with 6 per day into 2 days. Without time
// parameters, or with no place in a day, both results are 0, which avoids dividing by zero.
void GrilleDeLaBase(TBaseXiOV& ABase, int32_t& ANbJours, int32_t& ANbHoraires)
{
    const TParametresTemps* temps = ABase.ParametresTemps();
    const uint32_t parJour = temps ? temps->PlacesParJour() : 0;
    ANbHoraires = int32_t(parJour);
    ANbJours = parJour == 0 ? 0 : int32_t(temps->PlacesParSemaine() / parJour);
}

TMetaContrainteClassDynArray ExclusionsJoursFeries(bool AIgnorerJoursFeries)
{
    if (!AIgnorerJoursFeries)
        return {};
    return {&TMetaContrainteJourFerie::Classe()};
}

// The per-place tables of best and impossible weeks of the driver: one flat array of 64-bit
// week sets each, kept from one evaluation to the next so that sweeping courses does not
// allocate them again.
TypeDomaineParPlace& TableMeilleursDomaines()
{
    static TypeDomaineParPlace table;
    return table;
}

TypeDomaineParPlace& TableDomainesImpossibles()
{
    static TypeDomaineParPlace table;
    return table;
}

} // namespace

TDiagnosticPlacePossibles::TDiagnosticPlacePossibles(const TypeDomaine& ADomaineInitial)
    : TDiagnosticPlaceCours(ADomaineInitial)
{
    TDiagnosticPlacePossibles::Clear();
}

void TDiagnosticPlacePossibles::Initialiser(const TypeDomaine& ADomaineInitial, int32_t ANbSemaines,
                                            const TypeSymptomes& ASymptomesIgnores)
{
    // The weeks must be renewed before Clear, which restarts the possible weeks from
    // DomaineInitial.
    Recreer(ADomaineInitial);
    FMinSemainesPossibles = ANbSemaines;
    FSymptomesIgnores = ASymptomesIgnores;
    Clear();
}

void TDiagnosticPlacePossibles::Clear()
{
    TDiagnosticPlaceCours::Clear();
    FDomainePossible = DomaineInitial();
    FNbSemainesPossibles = int32_t(FDomainePossible.NombreSemaines());
}

// Records the element, then takes its weeks off the possible ones unless its symptom is ignored.
// From weeks 1 to 4, an element over 1 to 2 leaves 3 to 4, a count of 2; another over the same
// weeks takes nothing more, since this is a set difference.
int32_t TDiagnosticPlacePossibles::Ajouter(const TypeElementDiagnostic& AEltDiag)
{
    const int32_t position = TDiagnosticPlaceCours::Ajouter(AEltDiag);
    if (!FSymptomesIgnores.Contient(AEltDiag.Symptome)) {
        FDomainePossible = DifferenceDomaines(FDomainePossible, AEltDiag.Domaine);
        FNbSemainesPossibles = int32_t(FDomainePossible.NombreSemaines());
        // Once too few weeks remain, nothing is left to diagnose: the other constraints are
        // not asked.
        DomaineDiag() = PlacePossible() ? FDomainePossible : DomaineVide;
    }
    return position;
}

// Counts the sessions still to be placed inside ADomaine. For a father course ADomaine is also an
// output, reduced by the weeks of its settled children. The result can be zero or negative, and an
// unreadable course gives 0.
int32_t NombreSemainesRestantAPlacer(TBaseXiOV& ABase, uint32_t ACours, TypeDomaine& ADomaine, bool AImposeCompte)
{
    TypeCours c;
    if (!LireCours(ABase, ACours, c))
        return 0;
    if (!EstPere(c)) {
        if (!EtatPlace(c.Etat))
            return int32_t(c.NombreSemaines);
        // Weeks already placed outside ADomaine are not placed again: 10 sessions over weeks 1 to
        // 10, asked over 1 to 6, leave 10 - 4 = 6.
        return int32_t(c.NombreSemaines) - int32_t(DifferenceDomaines(c.DomaineCours, ADomaine).NombreSemaines());
    }
    int32_t n = int32_t(c.NombreSemaines);
    for (uint32_t numeroFils : ABase.RequetesCours()->ListeFils(ACours)) {
        TypeCours f;
        if (!LireCours(ABase, numeroFils, f))
            continue;
        // Such a child is settled, so its whole count goes; imposed children join in only at the
        // caller's request. Any other child counts just for its weeks outside ADomaine, the rest
        // being open to a new placing.
        if (f.Compactabilite.Contient(TypeGenreCompactabilite::NonEvaluable) || f.Etat == TypeEtatCours::NonPlacable
            || (f.Etat == TypeEtatCours::Impose && AImposeCompte)) {
            n -= int32_t(f.NombreSemaines);
            // The father may not use the weeks of a settled child unless that child is
            // superposable. The cut also holds for the children read next.
            if (f.Fractionnement != TypeGenreFractionnement::Superposable)
                ADomaine = DifferenceDomaines(ADomaine, f.DomaineCours);
        } else
            n -= int32_t(DifferenceDomaines(f.DomaineCours, ADomaine).NombreSemaines());
    }
    return n;
}

// Fills the tables it is given, and adds the best place, its weeks and the verdict flags only when
// AChercherMeilleurePlace is set. Two sets of weeks must be kept apart: the evaluation is built
// over de, while the sessions are sought in dp, which stays within the potential weeks.
void EvaluerCours(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, int32_t ADuree,
                  TValPlaces* AValPlaces, TDiagnostics* ADiagnostics, bool AChercherMeilleurePlace,
                  bool AAvecDomaineResidu, bool AIgnorerJoursFeries, uint8_t AOptions,
                  const TypeDomaine& ADomaineRestriction, const TypePonderationsCalculateur& APonderationsCalculateur,
                  TypeEvaluationCours& AResultat)
{
    AResultat.PereNonDeplacable = false;
    TypeCours c;
    const bool existe = LireCours(ABase, ACours, c);
    int32_t nbJours = 0, nbHoraires = 0;
    GrilleDeLaBase(ABase, nbJours, nbHoraires);
    // One past the last place number, 12 for a week of 12 places, so it cannot be mistaken for a
    // real place.
    const uint32_t nonPlace = uint32_t(nbJours) * uint32_t(nbHoraires);

    TypeDomaine dp = existe ? c.DomainePotentiel & ADomaine : DomaineVide;
    const TypeDomaine de = AAvecDomaineResidu ? ADomaine : dp;
    if (!existe || de.EstVide() || nbHoraires == 0) {
        // Nothing to evaluate: the result is reset whole, but the caller's tables are left as they
        // came, their initialisation being further down.
        AResultat = TypeEvaluationCours();
        AResultat.NumeroCours = ACours;
        AResultat.MeilleurePlace = nonPlace;
        return;
    }

    if (ADiagnostics) {
        ADiagnostics->Initialiser(EstPere(c));
        ADiagnostics->FDomaineCours = c.DomaineCours;
        ADiagnostics->FDomainePotentiel = c.DomainePotentiel;
    }
    Possede<TValPlaces> valPlacesPossedee;
    TValPlaces* valPlaces = AValPlaces;
    if (!valPlaces && ADiagnostics) {
        // The diagnosis is filled through RemplirValPlaces, which needs a value table; a local one
        // serves when the caller gave none.
        valPlacesPossedee = FairePossede<TValPlaces>(nonPlace);
        valPlaces = valPlacesPossedee.get();
    }
    if (valPlaces) {
        valPlaces->Init();
        valPlaces->FDomaineEvaluation = c.DomainePotentiel;
    }

    Possede<TEvaluation> evaluation = TEvaluateurCours::CreerEvaluationPourPlacement(
        ABase, ACours, nbJours, nbHoraires, de, ADuree, ExclusionsJoursFeries(AIgnorerJoursFeries), c.NumeroCoursCopie,
        APonderationsCalculateur);
    auto& evaluationCours = static_cast<TEvaluationCours&>(*evaluation);

    if (!AChercherMeilleurePlace) {
        if (valPlaces)
            RemplirValPlaces(*valPlaces, *evaluation, ADiagnostics, APonderationsCalculateur);
        // Apart from PereNonDeplacable, AResultat is left untouched on this path, so no best place
        // may be read from it.
        return;
    }

    if (!ADomaineRestriction.EstVide())
        dp = dp & ADomaineRestriction;
    const bool imposeCompte = (AOptions & OptionEvaluationImposesComptes) != 0 || !AAvecDomaineResidu;
    // Passed by reference: for a father course dp comes back without the weeks of its settled
    // children, and the search below relies on that.
    const int32_t n = NombreSemainesRestantAPlacer(ABase, ACours, dp, imposeCompte);

    // Places preferred among equal ones. A course that is no father, or is itself placed, gives
    // its own place; an unplaced father gives those of its placed children that share a week with
    // dp.
    EnsembleCardinal prioritaires;
    if (EtatPlace(c.Etat) || !EstPere(c))
        prioritaires.Ajouter(c.Place);
    else
        for (uint32_t numeroFils : ABase.RequetesCours()->ListeFils(ACours)) {
            TypeCours f;
            if (LireCours(ABase, numeroFils, f) && EtatPlace(f.Etat) && !(f.DomaineCours & dp).EstVide())
                prioritaires.Ajouter(f.Place);
        }

    TypeDomaineParPlace& meilleurs = TableMeilleursDomaines();
    TypeDomaineParPlace& impossibles = TableDomainesImpossibles();
    const TypeGrille grille = valPlaces ? evaluation->Contexte().FGrilleEval : TypeGrille::Vide();
    meilleurs.Init(grille);
    impossibles.Init(grille);

    TypeCoordGrille coord;
    AResultat.MeilleurePlacePossible = evaluationCours.MeilleurePlaceCours(
        dp, n, AAvecDomaineResidu, prioritaires, coord, AResultat.MeilleurDomaine, meilleurs, impossibles, nullptr);
    AResultat.MeilleurePlace = evaluation->Contexte().ContexteMaster().CoordEnPlace(coord);

    if (valPlaces) {
        RemplirValPlaces(*valPlaces, *evaluation, ADiagnostics, APonderationsCalculateur);
        const TContexteMaster& master = evaluation->Contexte().ContexteMaster();
        TypeIterateurGrille it;
        it.Init(grille);
        while (it.MoveNext()) {
            const uint32_t place = master.CoordEnPlace(it.Courant);
            if (place < valPlaces->Nombre())
                valPlaces->SetMeilleurDomaine(place, n, meilleurs.GetDomaine(it.Courant),
                                              impossibles.GetDomaine(it.Courant));
        }
    }

    evaluation.reset();
    AResultat.NumeroCours = ACours;
    // All the sessions must fit: with n = 4, four best weeks give true and three give false.
    AResultat.PlacePossibleToutesSemaines =
        AResultat.MeilleurePlacePossible && int32_t(AResultat.MeilleurDomaine.NombreSemaines()) == n;
    AResultat.CoursAReplacer = false;
    if (!c.Compactabilite.Contient(TypeGenreCompactabilite::NonEvaluable))
        AResultat.CoursAReplacer = AResultat.MeilleurePlace != c.Place
                                   || TypeDomaine::Different(AResultat.MeilleurDomaine, c.DomaineCours);
}

void EvaluerPlacesCours(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, TValPlaces* AValPlaces,
                        TDiagnostics* ADiagnostics, bool AChercherMeilleurePlace, bool AAvecDomaineResidu,
                        bool AIgnorerJoursFeries, uint8_t AOptions,
                        const TypePonderationsCalculateur& APonderationsCalculateur, TypeEvaluationCours& AResultat)
{
    EvaluerCours(ABase, ACours, ADomaine, 0, AValPlaces, ADiagnostics, AChercherMeilleurePlace, AAvecDomaineResidu,
                 AIgnorerJoursFeries, AOptions, DomaineVide, APonderationsCalculateur, AResultat);
}

void EvaluerMeilleurePlace(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, TValPlaces* AValPlaces,
                           bool AIgnorerJoursFeries, uint8_t AOptions,
                           const TypePonderationsCalculateur& APonderationsCalculateur, TypeEvaluationCours& AResultat)
{
    // Stays 0 if the course cannot be read, and PlacementAcceptable then refuses the result, since
    // number 0 is never found.
    AResultat.NumeroCours = 0;
    TypeCours c;
    if (LireCours(ABase, ACours, c))
        EvaluerPlacesCours(ABase, ACours, ADomaine, AValPlaces, nullptr, true, false, AIgnorerJoursFeries, AOptions,
                           APonderationsCalculateur, AResultat);
}

int32_t EvaluerPlacabilite(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, bool AIgnorerJoursFeries,
                           uint8_t AOptions, int32_t& APlacablesMemePlace, int32_t& APlacablesTotal,
                           int32_t& ANbSeances)
{
    APlacablesMemePlace = 0;
    APlacablesTotal = 0;
    ANbSeances = 0;
    TypeCours c;
    if (!LireCours(ABase, ACours, c) || c.Etat == TypeEtatCours::NonPlacable)
        return 0;
    TypeDomaine d = c.DomainePotentiel & ADomaine;
    if (d.EstVide())
        return 0;
    // For a father course d may come back smaller, and the evaluation below is built on what
    // remains of it.
    ANbSeances = NombreSemainesRestantAPlacer(ABase, ACours, d, (AOptions & OptionEvaluationImposesComptes) != 0);
    if (ANbSeances <= 0)
        return 0;
    int32_t nbJours = 0, nbHoraires = 0;
    GrilleDeLaBase(ABase, nbJours, nbHoraires);
    Possede<TEvaluation> evaluation = TEvaluateurCours::CreerEvaluationSansValeurs(
        ABase, ACours, nbJours, nbHoraires, d, ExclusionsJoursFeries(AIgnorerJoursFeries));
    auto& evaluationCours = static_cast<TEvaluationCours&>(*evaluation);
    // With 5 sessions of which 3 can be placed, a course that may not be split is answered true
    // and gives 2, a superposable one false and gives 1.
    if (evaluationCours.NbSeancesPlacables(d, ANbSeances, APlacablesMemePlace, APlacablesTotal))
        return 2;
    return APlacablesTotal > 0 && APlacablesTotal < ANbSeances ? 1 : 2;
}

// Scores the course from its possible places, length, relations and weeks. Possible places raise
// the score by their square; with a positive weight, a longer course or more relations lower it.
int32_t UrgenceCours(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, bool AIgnorerJoursFeries,
                     const TypePonderationsCalculateur& APonderationsCalculateur)
{
    TypeCours c;
    if (!LireCours(ABase, ACours, c))
        return 0;
    const TypeDomaine d = c.DomainePotentiel & ADomaine;
    if (d.EstVide())
        return 0;
    TypeSymptomes ignores;
    ignores.Inclure(TypeSymptome::DAucune);
    ignores.Inclure(TypeSymptome::DVoeuCours);
    ignores.Inclure(TypeSymptome::DVoeuRessource);
    if (AIgnorerJoursFeries)
        ignores.Inclure(TypeSymptome::DJourFerie);
    // No more weeks may be required than d offers: a course of 10 weeks asked over 6 needs 6.
    const int32_t n = int32_t(std::min<uint32_t>(c.NombreSemaines, d.NombreSemaines()));
    const int32_t r = int32_t(ABase.XiRelationCours()->NumerosArticlesDeCoursNumero(ACours).size());

    int32_t t = 0;
    {
        Possede<TEvaluation> evaluation =
            TEvaluateurCours::CreateUrgence()->CreerEvaluation(ACours, TEvaluateurCours::MasterDeLaBase(ABase, d), 0);
        TDiagnosticPlacePossibles diagnostic(d);
        diagnostic.Initialiser(d, n, ignores);
        for (const auto& [jour, nombre] : evaluation->PlacesPossiblesParJour(diagnostic))
            (void)M::IncrementerSansDebordement(t, nombre);
    }

    using G = TypeGenrePonderationCalculateur;
    int32_t poids = M::ProduitSansDebordement(31, int32_t(c.Duree));
    (void)M::IncrementerSansDebordement(poids, r);
    // With weight 1, length 2, 3 relations, t = 4 and 10 weeks: poids is 31 × 2 + 3 = 65 and the
    // first term -650; the places add 10 × 4 × 4 = 160 and the 42 weeks short of 52 add 420, so
    // the score is -70.
    int32_t score = M::ProduitSansDebordement(APonderationsCalculateur[G::Esthetique],
                                              M::ProduitSansDebordement(-10, poids));
    (void)M::IncrementerSansDebordement(score, M::ProduitSansDebordement(M::ProduitSansDebordement(10, t),
                                                                          std::max(t, 1)));
    if (c.NombreSemaines < 52)
        (void)M::IncrementerSansDebordement(score, M::ProduitSansDebordement(10, 52 - int32_t(c.NombreSemaines)));
    return score;
}

// Refuses a result without place or weeks, and accepts one with all sessions placed or a course
// that may be split. Otherwise weeks are missing, which passes only with AMobileAussi and the
// tests below.
bool PlacementAcceptable(TBaseXiOV& ABase, const TypeEvaluationCours& AEvaluation, const TypeDomaine& ADomaine,
                         bool AMobileAussi)
{
    TypeCours c;
    if (!LireCours(ABase, AEvaluation.NumeroCours, c) || !AEvaluation.MeilleurePlacePossible
        || AEvaluation.MeilleurDomaine.EstVide())
        return false;
    if (AEvaluation.PlacePossibleToutesSemaines || c.Fractionnement != TypeGenreFractionnement::NonFractionnable)
        return true;
    if (!AMobileAussi)
        return false;
    if (!c.CoursMobile)
        return TypeDomaine::Egal(AEvaluation.MeilleurDomaine, c.DomainePotentiel & ADomaine);
    // The sessions not placed here must find room in the potential weeks outside ADomaine: 10
    // sessions with 4 placed need at least 6 such weeks. Signed values keep the difference right
    // if it falls below zero.
    const int64_t horsDomaine = DifferenceDomaines(c.DomainePotentiel, ADomaine).NombreSemaines();
    return horsDomaine >= int64_t(c.NombreSemaines) - int64_t(AEvaluation.MeilleurDomaine.NombreSemaines());
}

// A forced or splittable course keeps to ADomaine; any other takes all the weeks that are not
// locked, even outside ADomaine. A course that cannot be read counts as not splittable.
TypeDomaine DomaineAPoser(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, bool AForcer)
{
    TypeCours c;
    const bool fractionnable =
        LireCours(ABase, ACours, c) && c.Fractionnement != TypeGenreFractionnement::NonFractionnable;
    if (fractionnable || AForcer)
        return ADomaine;
    const TParametresTemps* temps = ABase.ParametresTemps();
    return temps ? DifferenceDomaines(DomainePlein, temps->DomaineVerrouillage()) : DomainePlein;
}

// Gives the weeks of ADomaine in which the course uses a resource or a related one. Group
// relations, and those without a common week, add no entry.
TypeDomainesParRessource DomainesRessourcesDuCours(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine)
{
    TypeDomainesParRessource association;
    for (uint32_t numero : ABase.XiRelationCours()->NumerosArticlesDeCoursNumero(ACours)) {
        TypeRelationCours a;
        if (!LireRelation(ABase, numero, a) || a.Genre == TypeGenreRessource::Groupe)
            continue;
        const TypeDomaine semaines = a.DomaineRelation & ADomaine;
        if (semaines.EstVide())
            continue;
        for (uint32_t ressource : RessourcesApparentees(ABase, a.NumeroRessource,
                                                        OptionsApparenteesDriver)) {
            // Several relations can lead to the same resource, so their weeks are joined: 1 to 4
            // and 3 to 6 give 1 to 6.
            TypeDomaine& d = association[ressource];
            d = UnionDomaines(d, semaines);
        }
    }
    return association;
}

EnsembleCardinal CoursDesRessources(TBaseXiOV& ABase, const TypeDomainesParRessource& AAssociation,
                                    const TypeDomaine& ADomaine, bool AAvecNonPlaces)
{
    EnsembleCardinal cours;
    TXiRelationCours* relations = ABase.XiRelationCours();
    for (const auto& [ressource, semaines] : AAssociation) {
        const TypeDomaine w = ADomaine & semaines;
        if (w.EstVide())
            continue;
        for (uint32_t numero : relations->ListeRelationsDeRessource(ressource, w)) {
            TypeRelationCours a;
            TypeCours c;
            if (!LireRelation(ABase, numero, a) || (a.DomaineRelation & w).EstVide()
                || !LireCours(ABase, a.NumeroCours, c) || EstPere(c))
                continue;
            if (AAvecNonPlaces || c.Place != ABase.ParametresTemps()->NONPLACE())
                cours.Ajouter(a.NumeroCours);
        }
    }
    return cours;
}

// Leaves out ACours itself, which CoursDesRessources does not. Weeks are compared with ADomaine
// alone, not with those of the course's own relation, so it can return more courses; unplaced ones
// are included.
EnsembleCardinal CoursPartageantRessources(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine)
{
    EnsembleCardinal cours;
    TXiRelationCours* relations = ABase.XiRelationCours();
    for (uint32_t numeroA : relations->NumerosArticlesDeCoursNumero(ACours)) {
        TypeRelationCours a;
        if (!LireRelation(ABase, numeroA, a) || a.Genre == TypeGenreRessource::Groupe)
            continue;
        for (uint32_t ressource : RessourcesApparentees(ABase, a.NumeroRessource, OptionsApparenteesDriver))
            for (uint32_t numeroB : relations->ListeRelationsDeRessource(ressource, ADomaine)) {
                TypeRelationCours b;
                TypeCours c;
                if (numeroB == numeroA || !LireRelation(ABase, numeroB, b) || b.NumeroCours == ACours
                    || (b.DomaineRelation & ADomaine).EstVide() || !LireCours(ABase, b.NumeroCours, c) || EstPere(c))
                    continue;
                cours.Ajouter(b.NumeroCours);
            }
    }
    return cours;
}

} // namespace orv
