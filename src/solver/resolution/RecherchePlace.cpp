/*
 * Searches for places for a list of courses by depth-limited backtracking. RechercheMeilleurePlace
 * starts the recursion, which takes the last course of the list, tries its free places, then
 * places it can use in part or free by evicting the blockers. The rest of the list is handled at
 * the same level and evicted courses one level deeper. Each call that gets as far as trying places
 * owns a nested transaction, renewed after a failed trial, so a failure leaves the base as the
 * call found it. The modified courses, the unplaced remainder and the depth flag are members
 * shared by all levels.
 */
#include "solver/resolution/RecherchePlace.h"

#include "business/parcours/GardeCurseur.h"
#include "business/parcours/OperationsDomaine.h"
#include "data/stockagexi/TransactionBase.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "solver/contexte/ContexteMaster.h"
#include "solver/evaluation/Evaluation.h"
#include "solver/placement/DiagnosticResoluteur.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "solver/placement/EvaluationCoursSolveur.h"
#include "solver/placement/PlacementCours.h"
#include "solver/placement/SyntheseEvaluation.h"
#include "solver/placement/TracesSolveur.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <map>

namespace orv {

namespace {

QString TexteEnsembleCours(const TypeListeCoursATraiter& AListe)
{
    QStringList l;
    for (const TypeCoursATraiter& c : AListe.FArray)
        l.append(QString::number(c.NumeroCours));
    return l.join(QLatin1Char(','));
}

// Gives the courses still to place once the last one is taken; an empty list stays empty.
TypeListeCoursATraiter SansDernier(const TypeListeCoursATraiter& AListe)
{
    TypeListeCoursATraiter r = AListe;
    if (!r.FArray.empty())
        r.FArray.pop_back();
    return r;
}

} // namespace

// One set of counters shared by all searches: it lives as long as the program and adds up over
// TRecherchePlace objects.
TypeStatistiquesRecherche& StatistiquesRecherche()
{
    static TypeStatistiquesRecherche s;
    return s;
}

void ViderListeCours(TypeListeCoursATraiter& AListe)
{
    AListe.FArray.clear();
}

// A course already listed is refused and its first entry keeps its PlacementPartiel flag. New
// entries go to the end, which is where the recursion takes its next course, so the last one added
// is treated first.
bool AjouterCoursATraiter(TBaseXiOV& ABase, TypeListeCoursATraiter& AListe, uint32_t ANumeroCours,
                          bool APlacementPartiel)
{
    for (const TypeCoursATraiter& c : AListe.FArray)
        if (c.NumeroCours == ANumeroCours)
            return false;
    TypeCoursATraiter c;
    c.NumeroCours = ANumeroCours;
    c.PlacementPartiel = APlacementPartiel;
    // The father can only be looked up for a course that exists; otherwise NumeroPere keeps its
    // default value.
    if (ABase.XiCours()->Existe(ANumeroCours))
        c.NumeroPere = ABase.RequetesCours()->NumeroPere(ANumeroCours);
    AListe.FArray.push_back(c);
    return true;
}

void RetirerCoursATraiter(TypeListeCoursATraiter& AListe, uint32_t ANumeroCours)
{
    auto it = std::find_if(AListe.FArray.begin(), AListe.FArray.end(),
                           [&](const TypeCoursATraiter& c) { return c.NumeroCours == ANumeroCours; });
    if (it != AListe.FArray.end())
        AListe.FArray.erase(it);
}

// Appends without looking for duplicates, unlike AjouterCoursATraiter; EnsembleDesCours merges
// them when a set is needed.
void ConcatenerListeCours(TypeListeCoursATraiter& AListe, const TypeListeCoursATraiter& AAutre)
{
    AListe.FArray.insert(AListe.FArray.end(), AAutre.FArray.begin(), AAutre.FArray.end());
}

// Keeps the order and the duplicates of ANumeros, and leaves PlacementPartiel at its default.
TypeListeCoursATraiter ListeCoursDepuisNumeros(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumeros)
{
    TypeListeCoursATraiter l;
    for (uint32_t n : ANumeros) {
        TypeCoursATraiter c;
        c.NumeroCours = n;
        if (ABase.XiCours()->Existe(n))
            c.NumeroPere = ABase.RequetesCours()->NumeroPere(n);
        l.FArray.push_back(c);
    }
    return l;
}

std::set<uint32_t> EnsembleDesCours(const TypeListeCoursATraiter& AListe)
{
    std::set<uint32_t> s;
    for (const TypeCoursATraiter& c : AListe.FArray)
        s.insert(c.NumeroCours);
    return s;
}

// The closed weeks are read once here, so a search works with the same ones from start to end.
TRecherchePlace::TRecherchePlace(TBaseXiOV& ABase, TypeModeResolution AModeResolution,
                                 IPtr<IProgressionOptimiseur> AInterfaceProgression,
                                 IPtr<IInterruptible> AInterfaceInterruption, const TypeDomaine& ADomaineTraitement)
    : FBase(ABase),
      FInterfaceInterruption(std::move(AInterfaceInterruption)),
      FInterfaceProgression(std::move(AInterfaceProgression)),
      FDomaineCloture(ABase.ParametresTemps()->DomaineVerrouillage()),
      FDomaineTraitement(ADomaineTraitement),
      FModeResolution(AModeResolution)
{
}

TRecherchePlace::~TRecherchePlace() = default;

// Rolling back a trial does not take its courses out of FCoursModifies, so numbers created by an
// undone trial can remain there. They are filtered out against the base as it is at the time of
// the call.
std::set<uint32_t> TRecherchePlace::GetCoursModifies() const
{
    std::set<uint32_t> s;
    TXiCours* table = FBase.XiCours();
    for (uint32_t c : FCoursModifies)
        if (table->Existe(c))
            s.insert(c);
    return s;
}

// Goes through a set, so the numbers come back in rising order and without duplicates.
std::vector<uint32_t> TRecherchePlace::ReliquatNonPlace(const std::vector<uint32_t>& ASauf) const
{
    std::set<uint32_t> s = EnsembleDesCours(FReliquat);
    for (uint32_t n : ASauf)
        s.erase(n);
    return {s.begin(), s.end()};
}

// In place-and-arrange mode the first level concerns the place being asked for, so 1000 blockers
// hardly limit it. Deeper levels accept 2 in every mode, which keeps the number of evicted courses
// from growing too fast; the other modes start at 3.
uint32_t TRecherchePlace::NombreMaxGenants(uint32_t ANiveau) const
{
    if (FModeResolution == TypeModeResolution::mrPlacerEtAmenager)
        return ANiveau <= 1 ? 1000 : 2;
    return ANiveau <= 1 ? 3 : 2;
}

// A result of -1 means no limit. Place-and-arrange has none at levels 1 and 2, then counts one
// level less: level 3 becomes 2 and gets 3 trials a day, level 4 becomes 3 and gets 1, since a
// search that gets there has a depth of at least 4. The other modes give 4, then 3, then 2 with a
// depth of 3, or 1 from a depth of 4.
int32_t TRecherchePlace::SeuilEssaisParJour(uint32_t ANiveau) const
{
    uint32_t niveau = ANiveau;
    if (FModeResolution == TypeModeResolution::mrPlacerEtAmenager) {
        if (niveau <= 2)
            return -1;
        --niveau;
    }
    if (niveau <= 1)
        return 4;
    if (niveau == 2)
        return 3;
    return FNiveauDeRecursiviteAutorise >= 4 ? 1 : 2;
}

// At the last level no obstacle is accepted, because evicted courses could not be placed any
// deeper. Levels 1 and 2 accept five kinds of obstacle, and levels below them only an occupied
// place.
TypeSymptomes TRecherchePlace::SymptomesAcceptes(uint32_t ANiveau) const
{
    if (ANiveau == FNiveauDeRecursiviteAutorise)
        return {};
    if (ANiveau <= 2)
        return {TypeSymptome::DOccupe, TypeSymptome::DEspacementCours, TypeSymptome::DMatieresIncompatibles,
                TypeSymptome::DMaxHeureJourMatiere, TypeSymptome::DMaxHeureJourRessource};
    return {TypeSymptome::DOccupe};
}

// Returns the weeks on which a blocker may be withdrawn; an empty domain means that it must stay.
// Unknown and imposed courses are refused, and closed weeks are removed from the request.
TypeDomaine TRecherchePlace::DomaineDeposable(uint32_t ANumeroCours, const TypeDomaine& ADomaine) const
{
    TypeCours c;
    if (!FBase.XiCours()->TryGet(ANumeroCours, c) || c.Etat == TypeEtatCours::Impose)
        return DomaineVide;
    const TypeDomaine w = DifferenceDomaines(ADomaine, FDomaineCloture);
    if (w.EstVide())
        return DomaineVide;
    // A course that cannot be split leaves entirely or not at all: if it runs over weeks 1 to 10
    // and only 3 to 5 are asked for, the answer is empty.
    if (c.Fractionnement == TypeGenreFractionnement::NonFractionnable && !DifferenceDomaines(c.DomaineCours, w).EstVide())
        return DomaineVide;
    return w;
}

// Checks before anything is touched that all the blockers can go; a single one that must stay
// rules the place out.
bool TRecherchePlace::PlaceEnvisageable(uint32_t ANiveau, const TypeSynthesePlace& APlace) const
{
    if (APlace.Genants.size() > NombreMaxGenants(ANiveau))
        return false;
    for (const TypeNumeroEtDomaine& g : APlace.Genants) {
        // A course this search has already modified is not evicted, which stops the search from
        // undoing its own placements in a circle.
        if (FCoursModifies.count(g.Numero) != 0)
            return false;
        if (DomaineDeposable(g.Numero, g.Domaine & APlace.DomaineEspere).EstVide())
            return false;
    }
    return true;
}

bool TRecherchePlace::Interrompu() const
{
    return InterruptionDemandee(FInterfaceInterruption.get());
}

// The father is marked with the course, so PlaceEnvisageable refuses it as a blocker too. The
// course also leaves the remainder, since it now has a place.
void TRecherchePlace::MarquerCoursModifie(uint32_t ANumeroCours)
{
    FCoursModifies.insert(ANumeroCours);
    TBaseXiOV& base = FBase;
    if (base.XiCours()->Existe(ANumeroCours))
        FCoursModifies.insert(base.RequetesCours()->NumeroPere(ANumeroCours));
    RetirerCoursATraiter(FReliquat, ANumeroCours);
}

void TRecherchePlace::Tracer(uint32_t ANiveau, const std::function<QString()>& AMessage) const
{
    TracerResolution(ANiveau, AMessage);
}

// Undoes the current trial and opens a new transaction for the next one. The pointer is passed by
// reference because the caller, and its guard against exceptions, must go on with the new
// transaction. The trace number does not change, as the nesting depth is the same.
void TRecherchePlace::RedemarrerTransaction(uint32_t ANiveau, IPtr<ITransactionBase>& ATransaction)
{
    ++FNombreRetours;
    ++StatistiquesRecherche().Retours;
    Tracer(ANiveau, [&] { return QStringLiteral("Rollback transaction %1 sur Undo").arg(FNumTraceTransaction); });
    ATransaction->Rollback();
    ATransaction = FBase.CreerTransaction(false);
    Tracer(ANiveau, [&] { return QStringLiteral("Début transaction %1 sur Undo").arg(FNumTraceTransaction); });
}

// Returns the number of the course now placed, which can differ from ACours, or 0 when it is not
// at the wanted place on the wanted weeks. The trial is counted either way. After a 0 the base may
// still have changed, so the callers roll back.
uint32_t TRecherchePlace::Poser(uint32_t ACours, uint32_t APlace, const TypeDomaine& ASemaines)
{
    ++FNombreEssais;
    ++StatistiquesRecherche().Essais;
    IEnvironnementSolveur& env = DonnerEnvironnementSolveur();
    TypeResultatPose r;
    const uint32_t pose =
        PoserCours(FBase, ACours, TypeEtatCours::Pose, APlace, ASemaines, {},
                   FlagsEtatsVerrouillage(env.EtatsOuLeVerrouillageEstActif()), env.DomaineTraitement(), false, r);
    return CoursPoseSurSemaines(FBase, pose, TypeEtatCours::Pose, APlace, ASemaines) ? pose : 0;
}

// Starts at level 1, with the depth given as the last level allowed. With a depth of 2, level 1
// may evict blockers, while level 2 must place them without evicting anyone. The depth flag is
// reset for each search, but the modified courses are kept from one to the next.
bool TRecherchePlace::RechercheMeilleurePlace(uint32_t ANiveauDeRecursiviteAutorise,
                                              const TypeListeCoursATraiter& AListeCoursATraiter,
                                              uint32_t APlaceInitiale, uint32_t APlaceTestee,
                                              bool AFractionnerCoursFixes)
{
    FLimiteResoluteurAtteinte = false;
    FNiveauDeRecursiviteAutorise = ANiveauDeRecursiviteAutorise;
    TypeListeCoursATraiter traites;
    return RechercherPlaceRecursive(1, AListeCoursATraiter, traites, APlaceInitiale, APlaceTestee,
                                    AFractionnerCoursFixes, true);
}

// True means that all the courses of AListe have a place and that the changes are committed to the
// enclosing transaction; the placed courses are then added to AListeTraites. False leaves the base
// and AListeTraites as they were. APremier is false when the call handles the rest of a list, and
// only serves the progress display.
bool TRecherchePlace::RechercherPlaceRecursive(uint32_t ANiveau, const TypeListeCoursATraiter& AListe,
                                               TypeListeCoursATraiter& AListeTraites, uint32_t APlaceInitiale,
                                               uint32_t APlaceTestee, bool AFractionnerCoursFixes, bool APremier)
{
    TBaseXiOV& base = FBase;
    {
        // The guard covers the table's cursor while waiting messages are handled, and ends with
        // this block.
        TGardeCurseur garde(base.XiCours()->_Courant());
        DonnerEnvironnementSolveur().TraiterMessagesEnAttente();
    }
    // An interruption looks like a failure to the caller. This return and the ones before the
    // transaction is created have nothing to undo.
    if (Interrompu())
        return false;
    // End of the recursion: with no course left to place, the calls above can commit.
    if (AListe.FArray.empty())
        return true;

    // ---- set-up
    const bool placerEtAmenagerNiveau1 = FModeResolution == TypeModeResolution::mrPlacerEtAmenager && ANiveau == 1;
    const TypeCoursATraiter entree = AListe.FArray.back();
    const uint32_t cours = entree.NumeroCours;
    const TypeListeCoursATraiter freres = SansDernier(AListe);
    // Set as soon as a course is handled at the last level, even if it then finds a place.
    // PlacerEtAmenagerCours reads it to decide whether a deeper search is worthwhile.
    if (ANiveau == FNiveauDeRecursiviteAutorise)
        FLimiteResoluteurAtteinte = true;
    TypeCours c;
    if (!base.XiCours()->TryGet(cours, c))
        return false;
    Tracer(ANiveau, [&] {
        return QStringLiteral("recherche pour cours %1 parmi {%2} %3%4")
            .arg(cours)
            .arg(TexteEnsembleCours(AListe),
                 c.CoursMobile ? QStringLiteral("(mobile %1 séances)").arg(c.NombreSemaines) : QString(),
                 FLimiteResoluteurAtteinte ? QStringLiteral("(dernier niveau)") : QString());
    });
    const uint32_t nonPlace = base.ParametresTemps()->NONPLACE();
    const TypeDomaine d = c.DomainePotentiel & FDomaineTraitement;
    // A course with no potential week to process has nowhere to go.
    if (d.EstVide())
        return false;
    TypeListeCoursATraiter places;

    // A real place number is below nonPlace and restricts the evaluation to that place. With
    // nonPlace the weighted values of the places are switched on, so that they can be compared.
    const bool superposition = APlaceTestee < nonPlace;
    const TypePonderationsCalculateur ponderations = DonnerEnvironnementSolveur().PonderationsCalculateur();
    // Used twice: for the whole domain to list the candidates, then for a single place after an
    // eviction to check that it is really free.
    auto evaluer = [&](const TypeDomaine& ADomaine, uint32_t APlace) {
        Possede<TContexteMasterOV> master = CreerMasterSolveur(FBase, ADomaine, APlace);
        if (!superposition)
            master->ActiverValeursPlaces(ponderations);
        return DonnerEvaluationCoursSolveur().CreerEvaluation(cours, std::move(master), superposition);
    };
    const bool fractionnable = c.Fractionnement != TypeGenreFractionnement::NonFractionnable;
    TDiagnosticResoluteur diagnostic(d, SymptomesAcceptes(ANiveau), EnsembleDesCours(AListeTraites), fractionnable);
    // Index 0 holds the free places and index 1 those with obstacles. Both lists are computed
    // once, before any trial, and remain valid because each failed trial returns the base to this
    // state.
    std::array<TypeSynthesesPlaces, 2> syntheses;
    {
        Possede<TEvaluation> evaluation = evaluer(d, superposition ? APlaceTestee : nonPlace);
        DonnerSyntheseEvaluation().LancerSyntheseAvecTri(*evaluation, diagnostic, syntheses,
                                                         c.CoursMobile ? int32_t(c.NombreSemaines) : 0, fractionnable,
                                                         d);
    }
    // The free places are already sorted and the loop over them reads only place and weeks, so the
    // values need not stay in memory during the recursion.
    for (TypeSynthesePlace& s : syntheses[0])
        s.Valeur.reset();

    IPtr<ITransactionBase> transaction = FBase.CreerTransaction(false);
    ++FNumTraceTransaction;
    Tracer(ANiveau, [&] { return QStringLiteral("Début transaction %1").arg(FNumTraceTransaction); });
    // A trial left by an exception is undone like a failed one: the nested calls have rolled
    // theirs back already, so this transaction is the current one again and the base goes back
    // to what it was at this call's start, with no transaction left open behind the caller.
    struct TAnnulationSurException
    {
        // References and not copies: RedemarrerTransaction replaces the transaction, and the one
        // to undo is the latest.
        IPtr<ITransactionBase>& Transaction;
        int32_t& NumTrace;
        bool Terminee = false;
        ~TAnnulationSurException()
        {
            if (Terminee)
                return;
            --NumTrace;
            try {
                Transaction->Rollback();
            } catch (...) {
                // The exception under way is the one the caller must see.
            }
        }
    } annulation{transaction, FNumTraceTransaction};

    bool succes = false;
    bool interrompu = false;

    // ---- free places, best first
    for (const TypeSynthesePlace& p : syntheses[0]) {
        Tracer(ANiveau, [&] {
            return QStringLiteral("pose %1 place libre %2 sur %3").arg(cours).arg(p.Place).arg(p.DomaineEspere.EnChaine());
        });
        places = {};
        const uint32_t x = Poser(cours, p.Place, p.DomaineEspere);
        if (x != 0) {
            // The number returned by the pose is marked, not cours, as the two can differ.
            MarquerCoursModifie(x);
            Tracer(ANiveau, [&] { return QStringLiteral("on passe aux frères {%1}").arg(TexteEnsembleCours(freres)); });
            // Only here do the remaining courses inherit the tested place; after a split or an
            // eviction they are searched with nonPlace, that is, over all places.
            if (RechercherPlaceRecursive(ANiveau, freres, places, APlaceInitiale, APlaceTestee, AFractionnerCoursFixes,
                                         false)) {
                AjouterCoursATraiter(FBase, AListeTraites, x, false);
                ConcatenerListeCours(AListeTraites, places);
                Tracer(ANiveau, [&] {
                    return QStringLiteral("SUCCES pour %1 place %2 sur %3, car frères replacés")
                        .arg(x)
                        .arg(p.Place)
                        .arg(p.DomaineEspere.EnChaine());
                });
                succes = true;
                break;
            }
        }
        Tracer(ANiveau, [&] {
            return QStringLiteral("ECHEC pour %1 place %2 sur %3 car frères non replacés")
                .arg(cours)
                .arg(p.Place)
                .arg(p.DomaineEspere.EnChaine());
        });
        // Also needed when the pose itself failed, since it may have left the course somewhere
        // else.
        RedemarrerTransaction(ANiveau, transaction);
        // The recursion returns false both for a failure and for an interruption; this test tells
        // them apart, once the trial has been undone.
        if (Interrompu()) {
            interrompu = true;
            break;
        }
    }

    // ---- places that evicting the blockers could free, cheapest first
    if (!succes && !interrompu) {
        // Trials are counted per day, starting from 0. With a limit of 4, the fifth place to be
        // tried on a day is skipped while other days go on. Places rejected before a trial do not
        // count, so they use up nothing.
        std::map<int32_t, int32_t> essaisParJour;
        const int32_t seuil = SeuilEssaisParJour(ANiveau);
        bool seuilSignale = false;
        for (const TypeSynthesePlace& p : syntheses[1]) {
            // The bar moves one step for each candidate place of the first course evicted to level
            // 2; the courses after it in the list do not move it.
            if (FInterfaceProgression && ANiveau == 2 && APremier)
                FInterfaceProgression->Progresser(1);
            int32_t& essais = essaisParJour[p.Coord.Jour];
            if (seuil >= 0 && essais >= seuil) {
                if (!seuilSignale) {
                    seuilSignale = true;
                    Tracer(ANiveau, [&] {
                        return QStringLiteral("Seuil d'essais par jour atteint (%1) pour cours %2").arg(seuil).arg(cours);
                    });
                }
                Tracer(ANiveau, [&] { return QStringLiteral("Place %1 non essayée").arg(p.Place); });
                continue;
            }
            TypeListeCoursATraiter reliquat;
            TypeListeCoursATraiter placesReliquat;
            places = {};
            if (Interrompu()) {
                interrompu = true;
                break;
            }
            // The weeks free at this place without moving anyone. With hoped weeks 1 to 10, of
            // which 9 and 10 are insoluble and 1 to 3 still to be resolved, l is 4 to 8.
            const TypeDomaine l = DifferenceDomaines(DifferenceDomaines(p.DomaineEspere, p.DomaineInsoluble),
                                                     p.DomaineAResoudre);
            // Splitting comes before eviction, and a place where it fails is not tried again by
            // evicting. Level 1 of place-and-arrange does not split, so there the course takes its
            // hoped weeks together or not at all.
            if (!placerEtAmenagerNiveau1 && fractionnable && !l.EstVide()) {
                // splitting: the course takes the weeks that are free at the place
                ++essais;
                Tracer(ANiveau, [&] {
                    return QStringLiteral("pose %1 place %2 sur %3 (fractionnement)").arg(cours).arg(p.Place).arg(l.EnChaine());
                });
                bool ok = false;
                const uint32_t x = Poser(cours, p.Place, l);
                if (x != 0) {
                    MarquerCoursModifie(x);
                    const uint32_t pere = base.RequetesCours()->NumeroPere(x);
                    const TypeEnsembleEtatCours nonPlaces{TypeEtatCours::EnEchec, TypeEtatCours::APoser,
                                                          TypeEtatCours::NonPlacable};
                    // When the course is its own father, no split took place and the remainder
                    // stays empty, which the recursion accepts at once. Otherwise the unplaced
                    // children of the same father are the weeks still to be placed.
                    if (pere != x)
                        for (uint32_t f : base.RequetesCours()->ListeFils(pere, nonPlaces, FDomaineTraitement))
                            AjouterCoursATraiter(FBase, reliquat, f, false);
                    Tracer(ANiveau, [&] {
                        return QStringLiteral("recherche pour reliquat de %1 (fractionné de %2, père commun %3)")
                            .arg(x)
                            .arg(cours)
                            .arg(pere);
                    });
                    // An entry marked PlacementPartiel is content with the weeks already placed,
                    // so its remainder is not searched. Otherwise the remainder is searched at the
                    // same level: splitting uses up no depth.
                    ok = entree.PlacementPartiel
                      || RechercherPlaceRecursive(ANiveau, reliquat, placesReliquat, nonPlace, nonPlace,
                                                  AFractionnerCoursFixes, true);
                    if (ok) {
                        Tracer(ANiveau, [&] {
                            return QStringLiteral("après reliquat on passe aux frères {%1}").arg(TexteEnsembleCours(freres));
                        });
                        ok = RechercherPlaceRecursive(ANiveau, freres, places, nonPlace, nonPlace,
                                                      AFractionnerCoursFixes, false);
                    }
                    if (ok) {
                        // The father stands for all the pieces of the split course.
                        AjouterCoursATraiter(FBase, AListeTraites, pere, false);
                        // The remainder left unplaced replaces the previous one in FReliquat,
                        // where ReliquatNonPlace reads it.
                        if (entree.PlacementPartiel)
                            FReliquat = reliquat;
                        else
                            ConcatenerListeCours(AListeTraites, placesReliquat);
                        ConcatenerListeCours(AListeTraites, places);
                        Tracer(ANiveau, [&] {
                            return QStringLiteral("SUCCES pour %1 (fractionné %2) car frère replacés").arg(cours).arg(x);
                        });
                        succes = true;
                        break;
                    }
                }
                Tracer(ANiveau, [&] { return QStringLiteral("ECHEC pour fractionnement %1").arg(cours); });
                RedemarrerTransaction(ANiveau, transaction);
                continue;
            }

            // eviction: the blockers go, the course takes the place, they are placed again deeper
            if (ANiveau == FNiveauDeRecursiviteAutorise || !p.DomaineInsoluble.EstVide()
                || !PlaceEnvisageable(ANiveau, p))
                continue;
            Tracer(ANiveau, [&] { return QStringLiteral("Essais %1 place %2 avec dépose de gênants").arg(cours).arg(p.Place); });
            ++essais;
            const TypeDomaine d2 = d & p.DomaineEspere;
            for (const TypeNumeroEtDomaine& g : p.Genants) {
                // Worked out again for each blocker, because the withdrawals just made may have
                // changed the courses that follow.
                const TypeDomaine w = DomaineDeposable(g.Numero, g.Domaine & p.DomaineEspere);
                if (w.EstVide())
                    continue;
                TypeDomaine libere;
                TypeResultatPose r;
                DeposerCours(FBase, g.Numero, w, {}, libere, r);
                // Only a withdrawal that yields a course number adds something to place again.
                // That number is the one to queue, as it may denote a piece of the blocker.
                if (r.NumCoursPose == 0)
                    continue;
                // A fixed course may be withdrawn on other weeks than those asked for, so the
                // result cannot be assumed and is checked below.
                if (libere != w)
                    Tracer(ANiveau, [&] {
                        return QStringLiteral("dépose gênant %1 demandé sur %2 effectué sur %3 (cours fixe)")
                            .arg(g.Numero)
                            .arg(w.EnChaine(), libere.EnChaine());
                    });
                else
                    Tracer(ANiveau, [&] { return QStringLiteral("dépose gênant %1 sur %2").arg(g.Numero).arg(w.EnChaine()); });
                AjouterCoursATraiter(FBase, reliquat, r.NumCoursPose, false);
            }
            bool possible = false;
            {
                // Evaluates the place again on the changed base: a blocker that was skipped, or
                // freed on other weeks, can still hold it. The evaluation ends with this block,
                // before the pose changes the base.
                Possede<TEvaluation> evaluation = evaluer(d2, p.Place);
                possible = evaluation->GetDiagnosticPlacePourDomaine(p.Coord, diagnostic, d2) && diagnostic.PlacePossible();
            }
            if (!possible) {
                Tracer(ANiveau, [&] {
                    return QStringLiteral("ECHEC %1 place %2, les gênants déposés ne suffisent pas à la libérer")
                        .arg(cours)
                        .arg(p.Place);
                });
                RedemarrerTransaction(ANiveau, transaction);
                continue;
            }
            Tracer(ANiveau, [&] {
                return QStringLiteral("Place %1 libérée, pose %2 sur %3").arg(p.Place).arg(cours).arg(d2.EnChaine());
            });
            const uint32_t x = Poser(cours, p.Place, d2);
            if (x != 0) {
                MarquerCoursModifie(x);
                Tracer(ANiveau, [&] { return QStringLiteral("Traitement des fils déposés:"); });
                // The evicted courses go first, one level deeper and over all places; if they
                // cannot be placed, the rest of the list is not even tried. The course just placed
                // is marked as modified, so they cannot evict it in turn.
                if (RechercherPlaceRecursive(ANiveau + 1, reliquat, placesReliquat, nonPlace, nonPlace,
                                             AFractionnerCoursFixes, true)) {
                    Tracer(ANiveau, [&] { return QStringLiteral("Fils replacés,traitement des frères:"); });
                    if (RechercherPlaceRecursive(ANiveau, freres, places, nonPlace, nonPlace, AFractionnerCoursFixes,
                                                 false)) {
                        AjouterCoursATraiter(FBase, AListeTraites, cours, false);
                        ConcatenerListeCours(AListeTraites, placesReliquat);
                        ConcatenerListeCours(AListeTraites, places);
                        Tracer(ANiveau, [&] {
                            return QStringLiteral("SUCCES pour %1 en %2 sur %3, car fils et frères replacé")
                                .arg(cours)
                                .arg(p.Place)
                                .arg(d2.EnChaine());
                        });
                        succes = true;
                        break;
                    }
                }
            }
            Tracer(ANiveau, [&] {
                return QStringLiteral("ECHEC pour %1 en %2 sur %3, car fils ou frères non replacés")
                    .arg(cours)
                    .arg(p.Place)
                    .arg(d2.EnChaine());
            });
            RedemarrerTransaction(ANiveau, transaction);
        }
        if (!succes && !interrompu)
            Tracer(ANiveau, [&] { return QStringLiteral("ECHEC global pour %1, aucune place valable").arg(cours); });
    }

    // ---- end of the call
    annulation.Terminee = true;
    if (succes) {
        Tracer(ANiveau, [&] { return QStringLiteral("Commit transaction %1").arg(FNumTraceTransaction); });
        transaction->Commit();
    } else {
        Tracer(ANiveau, [&] { return QStringLiteral("Rollback transaction %1").arg(FNumTraceTransaction); });
        // After a failed trial this transaction is a new, empty one, but it must still be closed
        // to give the enclosing one its turn back. It counts as a return as well: three failed
        // trials in a call add four.
        transaction->Rollback();
        ++FNombreRetours;
        ++StatistiquesRecherche().Retours;
    }
    --FNumTraceTransaction;
    return succes;
}

} // namespace orv
