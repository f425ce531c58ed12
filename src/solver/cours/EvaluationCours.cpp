/*
 * Picks the start place and weeks of a course by walking the evaluation grid, ranking one
 * candidate per place and keeping the best. Both searches, for the best place and for the number
 * of placeable lessons, store the requested lesson count in FNbSemainesMobiles for their duration;
 * CreerEvaluateursDomaines reads it to cap the weeks of a mobile course. Estimate rows go through
 * a lazy per-place cache that serves the ranking of candidates, the preference between weeks and,
 * when the coefficients match, RemplirValPlaces. That function stands apart from the searches: it
 * walks the master grid and copies causes and estimates into the table of place values.
 */
#include "solver/cours/EvaluationCours.h"

#include "business/parcours/OperationsDomaine.h"
#include "domain/cours/RelationCours.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "core/outils/MethodesMathematique.h"
#include "solver/diagnostic/Diagnostics.h"
#include "solver/valeurs/ValPlaces.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace orv {

namespace {

// Brings a 64-bit sum back to 32 bits by clamping instead of wrapping, so a huge total still
// compares on the right side. The bounds are symmetric: the lowest result is -2147483647.
int32_t TotalSature(int64_t AValeur)
{
    return int32_t(std::clamp<int64_t>(AValeur, -int64_t(std::numeric_limits<int32_t>::max()),
                                       std::numeric_limits<int32_t>::max()));
}

} // namespace

// Judges by the size of ADomaineSupp alone; the week and the flag play no part. With FNbSemaines =
// 4, a domain of 3 weeks is accepted, one of 4 is refused as saturated and one of 5 is plainly
// refused.
TypeAcceptationSemaine TEvaluateurDomaineMobile::AccepterSemaine(int32_t, bool, const TypeDomaine& ADomaineSupp)
{
    const int32_t n = int32_t(ADomaineSupp.NombreSemaines());
    if (n == FNbSemaines)
        return TypeAcceptationSemaine::cSemaineRefuseeSaturation;
    if (n > FNbSemaines)
        return TypeAcceptationSemaine::cSemaineRefusee;
    return TypeAcceptationSemaine::cSemaineAcceptee;
}

// Keeps its own copy of the place's row, so ValeurSemaine answers for the last place given here
// and needs this call first.
void TEvaluateurDomaineMeilleurePlace::Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine)
{
    FValeurParSemaine = FEvaluation->EstimationPlace(ACoord, ADomaine);
}

int32_t TEvaluateurDomaineMeilleurePlace::ValeurSemaine(int32_t ASemaine)
{
    // Weeks count from 1 while the row is indexed from 0: week 1 reads entry 0. A week outside the
    // year is worth 0 rather than reading past the row.
    if (ASemaine < 1 || ASemaine > int32_t(TypeDomaine::NombreSemainesAnnee))
        return 0;
    return FValeurParSemaine[size_t(ASemaine - 1)];
}

TEvaluationCours::TEvaluationCours(Possede<TContexteEval> AContexte) : TEvaluation(std::move(AContexte))
{
    // The coefficients of the weighting the evaluation is given; the program's default table
    // when no place value is asked.
    const TContexteMaster& master = Contexte().ContexteMaster();
    const auto* masterOV = dynamic_cast<const TContexteMasterOV*>(&master);
    // The weighting is read only if the master is a TContexteMasterOV and place values are
    // activated; any other case takes the default table. FCoefs is a copy, so later changes to
    // that table do not reach this evaluation.
    FCoefs = masterOV && master.FEvaluerValeursPlaces ? CoefsDePonderations(masterOV->PonderationsCalculateur)
                                                      : CoefsValeurPlace();
    // Receives the address of the member FCoefs, which is declared before FValeurPlace and
    // therefore destroyed after it.
    FValeurPlace = FairePossede<TValeurPlaceCours>(&FCoefs);
    const TypeParametresMeilleurePlace p = ParametresMeilleurePlaceDeLaBase(BaseDuContexte(Contexte()));
    FRegroupementAutourDP = p.RegroupementAutourDP;
    FPlaceDemiJournee = int32_t(p.PlaceDemiJournee);
}

TEvaluationCours::~TEvaluationCours() = default;

// Adds the two week evaluators of mobile courses to the inherited ones. A context that is not a
// course's, or a course that is not mobile, keeps the inherited list alone.
void TEvaluationCours::CreerEvaluateursDomaines(TypeEvaluateursDomaines& AListe)
{
    TEvaluation::CreerEvaluateursDomaines(AListe);
    const auto* contexte = dynamic_cast<const TContexteEvalCours*>(&Contexte());
    if (!contexte || !contexte->FContenuCoursEvalue.CoursMobile)
        return;
    const int32_t nombreSemaines = int32_t(contexte->FContenuCoursEvalue.NombreSemaines);
    // The lesson count limits the weeks only when it lies strictly between 0 and the course's own
    // number of weeks. For a course of 10 weeks, a request for 4 gives 4, while 0 (no search
    // running) or 12 gives 10.
    const int32_t n = FNbSemainesMobiles > 0 && FNbSemainesMobiles < nombreSemaines ? FNbSemainesMobiles : nombreSemaines;
    AListe.push_back(FairePossede<TEvaluateurDomaineMobile>(n));
    AListe.push_back(FairePossede<TEvaluateurDomaineMeilleurePlace>(*this));
}

Possede<TValeurPlace> TEvaluationCours::CreerValeurPlace()
{
    return FairePossede<TValeurPlaceCours>(&FCoefs);
}

Possede<TDiagnosticPlace> TEvaluationCours::CreerDiagnosticPlace()
{
    return FairePossede<TDiagnosticPlaceCours>(Contexte().FDomaineEvalue);
}

// FValeurPlace is a work object overwritten by each computation, so the row is returned by value
// and stays valid after the next call.
TypeIntegerParSemaine TEvaluationCours::EstimationPlace(const TypeCoordGrille& ACoord, const TypeDomaine&)
{
    const TypeGrille& grille = Contexte().FGrilleEval;
    // A place outside the evaluation grid has no slot in the cache: its row is computed again at
    // each call.
    if (!grille.Contient(ACoord)) {
        GetValeurPlace(ACoord, *FValeurPlace, false);
        return FValeurPlace->EstimerAncienneValeur();
    }
    // The cache is sized at the first request, from the grid's dimensions at that moment; the grid
    // must keep them afterwards, since Position indexes both vectors.
    if (FEstimations.empty()) {
        const size_t n = size_t(grille.FNbJours) * size_t(grille.FNbHoraires);
        FEstimations.resize(n);
        FEstimationCalculee.assign(n, 0);
    }
    const size_t position = size_t(grille.Position(ACoord));
    // A separate flag marks the computed rows because a row full of zeros may be a genuine result.
    if (!FEstimationCalculee[position]) {
        GetValeurPlace(ACoord, *FValeurPlace, false);
        FEstimations[position] = FValeurPlace->EstimerAncienneValeur();
        FEstimationCalculee[position] = 1;
    }
    return FEstimations[position];
}

int32_t TEvaluationCours::DistanceDemiJournee(int32_t AHoraire, int32_t ADuree) const
{
    if (!FRegroupementAutourDP)
        return AHoraire;
    const int64_t p = FPlaceDemiJournee;
    // The nearer of the course's two ends counts. With the break at 5, a course of 2 starting at 3
    // ends on the break and gets 0; starting at 6 it gets min(1, 3) = 1.
    return int32_t(std::min(std::llabs(p - AHoraire), std::llabs(p - AHoraire - ADuree)));
}

// Sums the estimates of the candidate's own weeks only, although Valeurs receives the whole row.
// TotalCalcule makes a second call free, which lets EstMeilleur ask for totals without checking.
void TEvaluationCours::CalculerTotal(TypeCandidatPlace& ACandidat)
{
    if (ACandidat.TotalCalcule)
        return;
    ACandidat.Valeurs = EstimationPlace(ACandidat.Coord, ACandidat.Domaine);
    int64_t total = 0;
    PourChaqueSemaineDe(ACandidat.Domaine, [&](uint32_t w) { total += ACandidat.Valeurs[size_t(w - 1)]; });
    ACandidat.Total = TotalSature(total);
    ACandidat.TotalCalcule = true;
}

// The order of the tests is the order of importance: a criterion is reached only when the earlier
// ones are equal. Full equality returns false, which is what keeps the first place met. The
// parameters are not const because a total may be filled in on the way.
bool TEvaluationCours::EstMeilleur(TypeCandidatPlace& A, TypeCandidatPlace& B)
{
    if (A.Conflit != B.Conflit)
        return !A.Conflit;
    if (A.NbSemaines != B.NbSemaines)
        return A.NbSemaines > B.NbSemaines;
    // Totals wait until here because they may require an estimate row for the place; a difference
    // in conflict or number of weeks avoids that work.
    CalculerTotal(A);
    CalculerTotal(B);
    if (A.Total != B.Total)
        return A.Total > B.Total;
    if (A.Priorite != B.Priorite)
        return A.Priorite > B.Priorite;
    return A.Distance < B.Distance;
}

bool TEvaluationCours::MeilleurePlaceCours(const TypeDomaine& ADomaine, int32_t ANombreSeances, bool AAvecDomaineResidu,
                                           const EnsembleCardinal& APlacesPrioritaires, TypeCoordGrille& AMeilleureCoord,
                                           TypeDomaine& AMeilleurDomaine, TypeDomaineParPlace& ADomaineParCoord,
                                           TypeDomaineParPlace& ADomaineImpossibleParCoord,
                                           TIntegerParSemaineParPlace* AValeursDetaillees)
{
    // Puts the count back to 0 on every way out, exceptions included, so that evaluators created
    // after the search are no longer limited by this request.
    struct TGardeSemainesMobiles
    {
        int32_t& F;
        ~TGardeSemainesMobiles() { F = 0; }
    } garde{FNbSemainesMobiles};
    FNbSemainesMobiles = ANombreSeances;

    TContexteEval& contexte = Contexte();
    const TContexteMaster& master = contexte.ContexteMaster();
    // The starting best is a placeholder in conflict, with no week and no coordinate. Its total is
    // declared computed so that CalculerTotal never asks for an estimate at the null coordinate,
    // and its distance of a full day lets a place equal on the other criteria win.
    TypeCandidatPlace meilleur;
    meilleur.Distance = master.FGrilleMaster.FNbHoraires;
    meilleur.TotalCalcule = true;
    const auto* contexteCours = dynamic_cast<const TContexteEvalCours*>(&contexte);
    const TypeCoordGrille courante = contexteCours ? master.PlaceEnCoord(contexteCours->FContenuCoursEvalue.Place)
                                                   : TypeCoordGrille::Nulle();
    // A table without a grid means that the caller does not want that detail.
    const bool avecTables = !ADomaineParCoord.FGrille.EstVide();
    const bool avecImpossibles = !ADomaineImpossibleParCoord.FGrille.EstVide();

    if (!ADomaine.EstVide()) {
        TypeIterateurGrille it;
        it.Init(contexte.FGrilleEval);
        while (it.MoveNext()) {
            const TypeCoordGrille p = it.Courant;
            TypeDomaine impossibles;
            TypeDomaine w = MeilleurDomaine(p, ADomaine, false, impossibles);
            // A second search, with the residual weeks allowed, runs only if the first found some
            // weeks but fewer than the lessons requested, and the course has a current place. Its
            // result replaces the first, so the tables below receive the final weeks.
            if (AAvecDomaineResidu && !w.EstVide() && !courante.EstNulle()
                && int32_t(w.NombreSemaines()) < ANombreSeances)
                w = MeilleurDomaine(p, ADomaine, true, impossibles);
            if (avecTables)
                ADomaineParCoord.SetDomaine(p, w);
            if (avecImpossibles)
                ADomaineImpossibleParCoord.SetDomaine(p, impossibles);
            TypeCandidatPlace candidat;
            // One impossible week among those chosen is enough to put the whole place in conflict.
            // A place with no week chosen has no conflict.
            candidat.Conflit = !(w & impossibles).EstVide();
            candidat.NbSemaines = int32_t(w.NombreSemaines());
            // The priority list is tested first, so a current place that also belongs to it gets
            // 2, not 1.
            candidat.Priorite = APlacesPrioritaires.Contient(master.CoordEnPlace(p)) ? 2
                                : (!courante.EstNulle() && TypeCoordGrille::Comparer(p, courante) == 0) ? 1
                                                                                                        : 0;
            candidat.Distance = DistanceDemiJournee(p.Horaire, contexte.FDureeEvaluee);
            candidat.Coord = p;
            candidat.Domaine = w;
            // The copy carries any total already computed, so the best candidate's total is not
            // summed again at the following places.
            if (EstMeilleur(candidat, meilleur))
                meilleur = candidat;
            if (AValeursDetaillees) {
                // Fills Valeurs if the comparison was settled before needing the totals; otherwise
                // it returns at once.
                CalculerTotal(candidat);
                AValeursDetaillees->SetValeurs(p, candidat.Valeurs);
            }
        }
    }
    // A best candidate in conflict yields the null coordinate, yet its weeks are still handed back
    // through AMeilleurDomaine.
    AMeilleureCoord = meilleur.Conflit ? TypeCoordGrille::Nulle() : meilleur.Coord;
    AMeilleurDomaine = meilleur.Domaine;
    // The weeks are tested as well as the conflict, because a place without any week counts as
    // free of conflict.
    return !meilleur.Domaine.EstVide() && !meilleur.Conflit;
}

bool TEvaluationCours::MeilleurePlaceCours(const TypeDomaine& ADomaine, int32_t ANombreSeances,
                                           const EnsembleCardinal& APlacesPrioritaires, TypeCoordGrille& AMeilleureCoord,
                                           TypeDomaine& AMeilleurDomaine)
{
    // These tables only satisfy the reference parameters; whatever they hold is dropped on return.
    TypeDomaineParPlace rien, rienImpossible;
    return MeilleurePlaceCours(ADomaine, ANombreSeances, false, APlacesPrioritaires, AMeilleureCoord, AMeilleurDomaine,
                               rien, rienImpossible, nullptr);
}

// Without a constraint between weeks, lessons may go to different places, so the free weeks of the
// places are united; with one, only the weeks of the best single place count. For 4 lessons and
// places free in weeks {1, 2} and {2, 3}, the total is 3 in the first case and 2 in the second.
bool TEvaluationCours::NbSeancesPlacables(const TypeDomaine& ADomaine, int32_t ANombreSeances,
                                          int32_t& APlacablesMemePlace, int32_t& APlacablesTotal)
{
    APlacablesMemePlace = 0;
    APlacablesTotal = 0;
    if (ADomaine.EstVide())
        return true;
    const bool interSemaine = AvecContrainteDeCategorie(TypeCategorieContrainte::cCategorieContrainteInterSemaine);
    const auto* contexte = dynamic_cast<const TContexteEvalCours*>(&Contexte());
    // Without a course context the state falls back to APoser, which counts as not placed and
    // rules out the search with residual weeks.
    const TypeEtatCours etat = contexte ? contexte->FContenuCoursEvalue.Etat : TypeEtatCours::APoser;
    const bool nonPlace = etat == TypeEtatCours::EnEchec || etat == TypeEtatCours::APoser
                          || etat == TypeEtatCours::NonPlacable;
    const bool superposable =
        contexte && contexte->FContenuCoursEvalue.Fractionnement == TypeGenreFractionnement::Superposable;

    struct TGardeSemainesMobiles
    {
        int32_t& F;
        ~TGardeSemainesMobiles() { F = 0; }
    } garde{FNbSemainesMobiles};
    FNbSemainesMobiles = ANombreSeances;

    TypeDomaine u;
    TypeIterateurGrille it;
    it.Init(Contexte().FGrilleEval);
    while (it.MoveNext()) {
        TypeDomaine impossibles;
        // Impossible weeks are taken out here, whereas MeilleurePlaceCours keeps them and marks
        // the place as in conflict.
        TypeDomaine w = DifferenceDomaines(MeilleurDomaine(it.Courant, ADomaine, false, impossibles), impossibles);
        if (interSemaine && !nonPlace && !w.EstVide() && int32_t(w.NombreSemaines()) < ANombreSeances)
            w = DifferenceDomaines(MeilleurDomaine(it.Courant, ADomaine, true, impossibles), impossibles);
        // The comparison is strict: among places with equally many weeks, the first one met
        // provides the weeks kept for a coupled course.
        if (int32_t(w.NombreSemaines()) > APlacablesMemePlace) {
            APlacablesMemePlace = int32_t(w.NombreSemaines());
            if (interSemaine)
                u = w;
        }
        if (!interSemaine)
            u = UnionDomaines(u, w);
    }
    const int32_t total = int32_t(u.NombreSemaines());
    APlacablesTotal = std::min(total, ANombreSeances);
    // Only a partial result can give false. A total of 0 returns true, as does an empty domain, so
    // the caller must read the counts to know whether anything can be placed.
    return !(total > 0 && total < ANombreSeances && (superposable || interSemaine));
}

void RemplirValPlaces(TValPlaces& AValPlaces, TEvaluation& AEvaluation, TDiagnostics* ADiagnostics,
                      const TypePonderationsCalculateur& APonderationsCalculateur)
{
    const TypeCoefsValeurPlace coefs = CoefsDePonderations(APonderationsCalculateur);
    // Another kind of evaluation gives null here; memesCoefs is then false, which also protects
    // the later use of the pointer.
    auto* evaluationCours = dynamic_cast<TEvaluationCours*>(&AEvaluation);
    // The rows the evaluation computed for its own choice serve when they were weighted alike.
    const bool memesCoefs = evaluationCours && evaluationCours->Coefs() == coefs;
    // Takes the address of coefs, which must therefore be declared before it and outlive it.
    TValeurPlaceCours valeur(&coefs);

    TContexteEval& contexte = AEvaluation.Contexte();
    const TContexteMaster& master = contexte.ContexteMaster();
    const TypeDomaine d = contexte.FDomaineEvalue;
    TXiRelationCours* relations = BaseDuContexte(contexte).XiRelationCours();
    TypeIterateurGrille it;
    // The walk covers the master grid, not just the evaluation grid, so that places the evaluation
    // leaves out are also marked as forbidden.
    it.Init(master.FGrilleMaster);
    while (it.MoveNext()) {
        const TypeCoordGrille p = it.Courant;
        const uint32_t n = master.CoordEnPlace(p);
        if (n >= AValPlaces.Nombre())
            continue;
        bool dansGrille = false;
        const TDiagnosticPlace& diag = AEvaluation.DiagnosticPlaceMemorise(p, d, dansGrille);
        // A place outside the evaluation's grid gets this single cause over all the evaluated
        // weeks, and no estimate.
        if (!dansGrille) {
            AValPlaces.Interdire(n, d, TypeDiagnostic::DHorsGrille, TypeGenreDiagnostic::DiagnoPourCours, ADiagnostics,
                                 0, 0);
            continue;
        }
        for (int32_t i = 0; i < diag.NbElements(); ++i) {
            const TypeElementDiagnostic& e = diag.Element(i);
            const TypeDiagnostic cause = e.Symptome;
            // A cause without a resource is charged to the course itself; otherwise it is recorded
            // once per relation associated with the resource, so that each entry names its
            // resource and relation.
            if (!e.Ressource) {
                AValPlaces.Interdire(n, e.Domaine, cause, TypeGenreDiagnostic::DiagnoPourCours, ADiagnostics, 0, 0);
                continue;
            }
            for (uint32_t relation : e.Ressource->RelationsAssociees) {
                // A relation gone from the base names no resource (0 would stand for the
                // current one): its cause is left out.
                TArticle<TypeRelationCours>* article = nullptr;
                if (!relations->TryGetArticle(relation, article) || !article)
                    continue;
                AValPlaces.Interdire(n, e.Domaine, cause, TypeGenreDiagnostic::DiagnoPourRessource, ADiagnostics,
                                     article->Contenu.NumeroRessource, relation);
            }
        }
        // The estimate is added even when causes were recorded for the place. Cached rows are
        // valid only under equal coefficients; otherwise the place is valued again with the
        // weighting received.
        if (memesCoefs)
            AValPlaces.IntegrerNouvelleValeur(n, evaluationCours->EstimationPlace(p, d), d);
        else {
            AEvaluation.GetValeurPlace(p, valeur, false);
            AValPlaces.IntegrerNouvelleValeur(n, valeur.EstimerAncienneValeur(), d);
        }
    }
}

} // namespace orv
