/*
 * Checks whether a resource can move between the sites of its courses, through four constraints:
 * changes per day, pauses that allow a change, travel counted in places, and travel counted in
 * days or weeks. The meta-constraints work out the sites of the evaluated course once and hand
 * them to each constraint they create. Accepting a cousin loads its sites into FSitesDuCousin,
 * which the contribution then reads, so the two calls must follow each other for the same cousin.
 * Contributions fill tables by day, place or week, and CalculerDiagnostic only reads them for one
 * start place.
 */
#include "solver/familles/ContraintesSite.h"

#include "business/parcours/OperationsDomaine.h"
#include "business/sites/Sites.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresSite.h"
#include "timetable/requetes/RequetesSites.h"

#include <algorithm>
#include <cstdlib>

namespace orv {

namespace {

using GS = TypeGenreRessource;

constexpr size_t NbSemainesSite = 52;

// Cousins of a resource of another kind are refused in AccepterCousinage; GenresSites lists the
// same four kinds for the meta-constraints.
bool EstGenreAvecSites(GS AGenre)
{
    return AGenre == GS::Professeur || AGenre == GS::Classe || AGenre == GS::TD || AGenre == GS::Option;
}

// Weeks count from 1 and the arrays from 0: week 1 is at index 0, week 52 at index 51. Week 0
// would wrap to a huge index, so it must not be passed.
size_t IndiceSemaineSite(uint32_t ASemaine)
{
    return size_t(ASemaine - 1);
}

} // namespace

// ---- TContrainteSite

TContrainteSite::TContrainteSite(TContexteEval& AContexte, TRessourceEvaluee* ARessource,
                                 const TAssociationCardinalDomaine* ASitesConcernes)
    : TContrainteCousins(AContexte, ARessource)
{
    // The meta-constraints pass a list already computed for the whole context. Without one it is
    // computed here, and a null result leaves FSitesConcernes without a site.
    if (ASitesConcernes)
        FSitesConcernes.Assign(*ASitesConcernes);
    else if (Possede<TAssociationCardinalDomaine> sites = GetSitesConcernesCoursEvalue(AContexte))
        FSitesConcernes.Assign(*sites);
}

TContrainteSite::~TContrainteSite() = default;

TypeDependancesCousinages TContrainteSite::DependancesGerees() const
{
    return {TypeDependanceCousinage::cFixe, TypeDependanceCousinage::cSynchrone};
}

// Acceptance has a side effect: it fills FSitesDuCousin with the sites of this cousin, which the
// next accepted cousin replaces. The tests on the base class and the kind come first, so a cousin
// refused there costs no request.
bool TContrainteSite::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance)
{
    if (!TContrainteCousins::AccepterCousinage(ACousinage, ADependance) || !EstGenreAvecSites(RessourceOV()->Genre()))
        return false;
    return Base().RequetesSites()->GetSitesConcernesParCours(ACousinage.NumeroCousin, ACousinage.DomaineCousinage,
                                                             FSitesDuCousin, false);
}

// Returns null both when sites are switched off and when the request finds none for the evaluated
// course; callers treat the two alike and create no constraint.
Possede<TAssociationCardinalDomaine> TContrainteSite::GetSitesConcernesCoursEvalue(TContexteEval& AContexte)
{
    TBaseXiOV& base = BaseDuContexte(AContexte);
    if (!base.ParametresSite()->SitesActifs())
        return nullptr;
    auto sites = FairePossede<TAssociationCardinalDomaine>();
    if (!base.RequetesSites()->GetSitesConcernesParCours(AContexte.FCoursEvalue, AContexte.FDomaineEvalue, *sites, true))
        return nullptr;
    return sites;
}

// Spreads a list of sites with their weeks into one value per week, and gathers the weeks that
// have a site in AUnion. A week without a site stays at 0; a week named by several entries gets
// what CombinerSites makes of them.
void TContrainteSite::SiteParSemaine(const TAssociationCardinalDomaine& AAssociation, TypeDomaine& AUnion,
                                     TypeSiteParSemaine& ASites)
{
    ASites.fill(0);
    AUnion = DomaineVide;
    for (const TypeNumeroEtDomaine& s : AAssociation.GetListe()) {
        // The mask keeps the weeks within the bounds of ASites.
        const TypeDomaine semaines = s.Domaine & DomainePlein;
        AUnion = UnionDomaines(AUnion, semaines);
        PourChaqueSemaineDe(semaines, [&](uint32_t w) {
            uint32_t& e = ASites[IndiceSemaineSite(w)];
            e = CombinerSites(e, s.Numero);
        });
    }
}

// Both directions are asked for, as the travel from site 1 to site 2 may last longer than the way
// back.
void TContrainteSite::DureesTrajet(TBaseXiOV& ABase, uint32_t ASite1, uint32_t ASite2, TypeDureeTrajetSite& AAller,
                                   TypeDureeTrajetSite& ARetour)
{
    const TSites sites(ABase);
    AAller = sites.GetDureeTrajetEntreSites(ASite1, ASite2);
    ARetour = sites.GetDureeTrajetEntreSites(ASite2, ASite1);
}

TypeListeContraintes TMetaContrainteSite::_GenererContraintes(TContexteEval& AContexte,
                                                              TCreateurContrainteSite ACreateur,
                                                              const TypeListeGenreRessource& AGenres)
{
    TypeListeContraintes l;
    // Computed once for all resources, since the sites depend on the evaluated course and not on
    // the resource. This owner lives until the end of the loop, so the pointer given to ACreateur
    // is valid during each creation.
    const Possede<TAssociationCardinalDomaine> sites = TContrainteSite::GetSitesConcernesCoursEvalue(AContexte);
    if (!sites)
        return l;
    for (TRessourceEvaluee* r : AContexte.FRessourcesEvaluees)
        if (r->GetCategorie() == TypeCategorieCousinage::cParSuperposition
            && AGenres.Contient(static_cast<const TRessourceEvalueeOV*>(r)->Genre()))
            AjouterContrainteAListe(ACreateur(AContexte, r, sites.get()), l);
    return l;
}

// ---- TContrainteSiteNbChangements

TContrainteSiteNbChangements::~TContrainteSiteNbChangements() = default;

bool TContrainteSiteNbChangements::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance)
{
    // The grid is tested first, which spares the request on sites for a cousin on a day that is
    // not evaluated.
    return CousinDansGrilleEval(ACousinage) && TContrainteSite::AccepterCousinage(ACousinage, ADependance);
}

// Must run before any contribution: FNbHoraires sets the row length of the marks, and FJours needs
// one entry per day of the evaluated grid. The weeks and sites of the course are prepared here
// once for all places.
void TContrainteSiteNbChangements::Initialiser()
{
    TContrainteSite::Initialiser();
    FNbHoraires = FContexte->GrilleMaster().FNbHoraires;
    SiteParSemaine(FSitesConcernes, FDomaineAvecSite, FSiteCours);
    FJours.assign(size_t(std::max(FContexte->FGrilleEval.FNbJours, 0)), TypeJourSites());
    FSeuil = int32_t(TSites(Base()).GetMaxChangements(RessourceOV()->Genre()));
}

// Writes the sites of a cousin into a table with one row per week and FNbHoraires columns. With 10
// places a day, week 3 has index 2 and starts at cell 20. A cousin at 8 lasting 4 marks only
// places 8 and 9, since going on would spill into the row of the next week.
void TContrainteSiteNbChangements::Marquer(std::vector<uint32_t>& AMarques, const TypeCousinSite& ACousin) const
{
    const int32_t fin = std::min(ACousin.Horaire + ACousin.Duree, FNbHoraires);
    for (size_t w = 0; w < NbSemainesSite; ++w) {
        const uint32_t site = ACousin.Sites[w];
        if (site == 0)
            continue;
        uint32_t* ligne = AMarques.data() + w * size_t(FNbHoraires);
        // Cousins sharing a place in the same week are merged instead of the last one replacing
        // the others.
        for (int32_t q = std::max(ACousin.Horaire, 0); q < fin; ++q)
            ligne[q] = CombinerSites(ligne[q], site);
    }
}

void TContrainteSiteNbChangements::ContribuerCousinageFixe(TCousinage& ACousinage)
{
    const TypeGrille& g = FContexte->FGrilleEval;
    // Days are stored relative to the first day of the grid; a cousin outside that range is
    // dropped.
    const int32_t jour = ACousinage.CoordCousin.Jour - g.FCoordDebut.Jour;
    if (jour < 0 || jour >= int32_t(FJours.size()))
        return;
    TypeCousinSite c;
    c.Horaire = ACousinage.CoordCousin.Horaire;
    c.Duree = ACousinage.DureeCousin;
    TypeDomaine semaines;
    SiteParSemaine(FSitesDuCousin, semaines, c.Sites);
    TypeJourSites& j = FJours[size_t(jour)];
    // The marks of a day are allocated with its first cousin, so empty marks mean a day without
    // cousins.
    if (j.Marques.empty())
        j.Marques.assign(NbSemainesSite * size_t(FNbHoraires), 0);
    Marquer(j.Marques, c);
    // The cousin is kept beside its marks because merged marks cannot be undone: the diagnosis
    // rebuilds them from this list when some cousins must be left out.
    j.Cousins.push_back(c);
}

// Counts the changes of site along one week of one day, with the course inserted at AHoraire. Free
// places are skipped, so 1 1 0 2 0 1 gives 2 changes. A null row stands for a day without cousins
// and gives 0.
int32_t TContrainteSiteNbChangements::NombreChangements(const uint32_t* ALigne, int32_t AHoraire,
                                                        uint32_t ASiteCours) const
{
    int32_t n = 0;
    uint32_t precedent = 0;
    for (int32_t q = 0; q < FNbHoraires; ++q) {
        uint32_t e = ALigne ? ALigne[q] : 0;
        // Marking the start of the course is enough: cousins overlapping it have been left out, so
        // its other places are empty and do not affect the count.
        if (q == AHoraire)
            e = CombinerSites(ASiteCours, e);
        if (e == 0)
            continue;
        if (precedent != 0 && e != precedent)
            ++n;
        precedent = e;
    }
    return n;
}

// Simulates the day of the resource with the course at this place, and reports the weeks in which
// the changes of site exceed FSeuil. Reaching the limit exactly is accepted.
void TContrainteSiteNbChangements::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible)
{
    const TypeGrille& g = FContexte->FGrilleEval;
    if (!g.Contient(ACoord) || FJours.empty())
        return;
    const TypeDomaine semaines = FContexte->FDomaineEvalue & FDomaineAvecSite;
    if (semaines.EstVide())
        return;
    const TypeJourSites& jour = FJours[size_t(ACoord.Jour - g.FCoordDebut.Jour)];
    const int32_t d = FContexte->FDureeEvaluee;
    const int32_t s = ACoord.Horaire;
    // The cousins that overlap the course at this place leave the day.
    const auto chevauche = [&](const TypeCousinSite& C) { return s >= C.Horaire - d + 1 && s <= C.Horaire + C.Duree - 1; };
    const std::vector<uint32_t>* marques = jour.Marques.empty() ? nullptr : &jour.Marques;
    std::vector<uint32_t> sansChevauchement;
    // The shared marks serve when no cousin overlaps the course. Otherwise a local table is built
    // from the remaining cousins, which leaves the stored marks intact for the other places.
    if (std::any_of(jour.Cousins.begin(), jour.Cousins.end(), chevauche)) {
        sansChevauchement.assign(NbSemainesSite * size_t(FNbHoraires), 0);
        for (const TypeCousinSite& c : jour.Cousins)
            if (!chevauche(c))
                Marquer(sansChevauchement, c);
        marques = &sansChevauchement;
    }
    TypeDomaine excedent;
    PourChaqueSemaineDe(semaines, [&](uint32_t w) {
        const uint32_t* ligne = marques ? marques->data() + IndiceSemaineSite(w) * size_t(FNbHoraires) : nullptr;
        // Without marks the row is null, which also avoids computing an address in a table that
        // was never allocated.
        if (NombreChangements(ligne, s, FSiteCours[IndiceSemaineSite(w)]) > FSeuil)
            excedent.Ajouter(w);
    });
    if (excedent.EstVide())
        return;
    TypeElementDiagnostic e;
    e.Ressource = FRessource;
    e.Symptome = TypeSymptome::DSitesNbTransitions;
    e.Domaine = excedent;
    ADiagCible.Ajouter(e);
}

// ---- TContrainteSitePauses

TContrainteSitePauses::~TContrainteSitePauses() = default;

bool TContrainteSitePauses::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance)
{
    return CousinDansGrilleEval(ACousinage) && TContrainteSite::AccepterCousinage(ACousinage, ADependance);
}

// Prepares the site of the course for each week and the places of the activated pauses. FPauses is
// cleared first so that a second call does not list them twice.
void TContrainteSitePauses::Initialiser()
{
    TContrainteSite::Initialiser();
    TypeDomaine semaines;
    SiteParSemaine(FSitesConcernes, semaines, FSiteParSemaine);
    FPauses.clear();
    const TSites sites(Base());
    for (int32_t p = 1; p <= TParametresSite::NombrePauses; ++p)
        if (sites.GetActivationPause(p))
            FPauses.push_back(int32_t(sites.GetPlacePause(p)));
}

// Keeps, for each start place and week, the distance to the nearest cousin on one side, with its
// sign telling the site: 0 for no cousin, positive for the same site, negative for another. If 3
// is stored, a cousin at distance 2 on another site gives -2; a later one at distance 2 on the
// same site leaves -2.
void TContrainteSitePauses::MettreAJourDistance(const TypeCoordGrille& ACoord, int32_t ADistance, uint32_t ASiteCousin,
                                                const TypeDomaine& ADomaine,
                                                Possede<TIntegerParSemaineParPlace>& ATable)
{
    if (!FContexte->FGrilleEval.Contient(ACoord))
        return;
    // The table is created with the first distance on its side; DiagnostiquerCote takes a null
    // table as no cousin there.
    if (!ATable)
        ATable = FairePossede<TIntegerParSemaineParPlace>(FContexte->FGrilleEval);
    TypeIntegerParSemaine v = ATable->GetValeurs(ACoord);
    PourChaqueSemaineDe(ADomaine, [&](uint32_t w) {
        int32_t& e = v[IndiceSemaineSite(w)];
        if (e != 0 && std::abs(e) < ADistance)
            return;
        const uint32_t siteCours = FSiteParSemaine[IndiceSemaineSite(w)];
        // SitesMultiples differs even from itself: two weeks with several sites give no assurance
        // of a common one.
        const bool autreSite = siteCours != ASiteCousin || siteCours == SitesMultiples;
        // The nearest cousin wins; at equal distance, a cousin at another site.
        if (ADistance < std::abs(e) || e == 0 || autreSite)
            e = autreSite ? -ADistance : ADistance;
    });
    // The changes were made on the local array, so they must be written back.
    ATable->SetValeurs(ACoord, v);
}

// Measures the distance from each start place that does not overlap the cousin, counting 1 when
// the two touch. With a cousin at 6 and a course of 2 places, start 4 gives 6 - 4 - 2 + 1 = 1 and
// start 3 gives 2. If the cousin lasts 2 places, start 8 gives 8 - 7 = 1 on the other side.
void TContrainteSitePauses::ContribuerCousinageFixe(TCousinage& ACousinage)
{
    const TypeGrille& g = FContexte->FGrilleEval;
    const int32_t j = ACousinage.CoordCousin.Jour;
    const int32_t hc = ACousinage.CoordCousin.Horaire;
    const int32_t dc = ACousinage.DureeCousin;
    const int32_t d = FContexte->FDureeEvaluee;
    for (const TypeNumeroEtDomaine& site : FSitesDuCousin.GetListe()) {
        // Each site of the cousin counts only in the weeks where the cousin uses it.
        const TypeDomaine semaines = ACousinage.DomaineCousinage & site.Domaine;
        if (semaines.EstVide())
            continue;
        // The course ends before the cousin: the cousin is after it (haut).
        for (int32_t s = g.FCoordDebut.Horaire; s <= std::min(g.FCoordFin.Horaire, hc - d); ++s)
            MettreAJourDistance(TypeCoordGrille::Creer(j, s), hc - s - d + 1, site.Numero, semaines,
                                FDistancesCousinHaut);
        // The course starts after the cousin: the cousin is before it (bas).
        for (int32_t s = std::max(g.FCoordDebut.Horaire, hc + dc); s <= g.FCoordFin.Horaire; ++s)
            MettreAJourDistance(TypeCoordGrille::Creer(j, s), s - (hc + dc - 1), site.Numero, semaines,
                                FDistancesCousinBas);
    }
}

// Refuses the weeks whose nearest cousin on this side is at another site with no pause in between.
// The caller must pair AHaut with the matching table, as the sign gives the site and not the side.
void TContrainteSitePauses::DiagnostiquerCote(const TypeCoordGrille& ACoord, const TIntegerParSemaineParPlace* ATable,
                                              bool AHaut, TDiagnosticPlace& ADiagCible) const
{
    if (!ATable)
        return;
    const TypeIntegerParSemaine v = ATable->GetValeurs(ACoord);
    const int32_t h = ACoord.Horaire;
    const int32_t d = FContexte->FDureeEvaluee;
    TypeDomaine refusees;
    PourChaqueSemaineDe(ADiagCible.DomaineDiag(), [&](uint32_t w) {
        const int32_t e = v[IndiceSemaineSite(w)];
        // No cousin on this side, or the nearest one at the same site: no change is needed.
        if (e >= 0)
            return;
        // A pause between the course and the nearest cousin at another site allows the change.
        for (int32_t p : FPauses) {
            // A pause at p lies just before place p. Upwards, a course at 2 lasting 2 with -3 has
            // its cousin at 6, so pauses at 4, 5 or 6 fit. Downwards, a course at 6 with -2 has a
            // cousin ending at 4, so pauses at 5 or 6 fit.
            if (AHaut ? (h + d - 1 < p && -e >= p - h - d + 1) : (h >= p && -e >= h - p + 1))
                return;
        }
        refusees.Ajouter(w);
    });
    if (refusees.EstVide())
        return;
    TypeElementDiagnostic elt;
    elt.Ressource = FRessource;
    elt.Symptome = TypeSymptome::DSitesHeureTransition;
    elt.Domaine = refusees;
    ADiagCible.Ajouter(elt);
}

// The sides are judged separately: a pause before the course does not excuse a change after it,
// and a place refused on both sides gets two elements.
void TContrainteSitePauses::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible)
{
    DiagnostiquerCote(ACoord, FDistancesCousinHaut.get(), true, ADiagCible);
    DiagnostiquerCote(ACoord, FDistancesCousinBas.get(), false, ADiagCible);
}

// ---- TContrainteSiteTrajet

bool TContrainteSiteTrajet::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance)
{
    return CousinDansGrilleEval(ACousinage) && TContrainteSite::AccepterCousinage(ACousinage, ADependance);
}

// Blocks the starts too close to the cousin for the travel between sites. The first pass keeps the
// longest travel per week in each direction, the second turns it into blocked places. Only
// durations in places count here; those in days or weeks belong to TContrainteSiteTrajetLong.
void TContrainteSiteTrajet::ContribuerCousinageFixe(TCousinage& ACousinage)
{
    std::array<TypeDureeTrajetSite, NbSemainesSite> aller{}, retour{};
    TypeDomaine u;
    const TypeNumerosEtDomaines sitesCours = FSitesConcernes.GetListe();
    for (const TypeNumeroEtDomaine& c : FSitesDuCousin.GetListe())
        for (const TypeNumeroEtDomaine& e : sitesCours) {
            if (e.Numero == c.Numero)
                continue;
            // A travel matters only in weeks where the course and the cousin are both at the sites
            // of this pair.
            const TypeDomaine w = c.Domaine & e.Domaine;
            if (w.EstVide())
                continue;
            u = UnionDomaines(u, w);
            TypeDureeTrajetSite t1, t2;
            // t1 goes from the course to the cousin and applies when the course comes first; t2 is
            // the opposite direction.
            DureesTrajet(Base(), e.Numero, c.Numero, t1, t2);
            const bool enPlaces1 = t1.Unite == TypeUniteDureeTrajetSite::cDureeEnPlaces;
            const bool enPlaces2 = t2.Unite == TypeUniteDureeTrajetSite::cDureeEnPlaces;
            if (!enPlaces1 && !enPlaces2)
                continue;
            PourChaqueSemaineDe(w, [&](uint32_t s) {
                if (enPlaces1)
                    TSites::GarderDureeTrajetLaPlusLongue(aller[IndiceSemaineSite(s)], t1);
                if (enPlaces2)
                    TSites::GarderDureeTrajetLaPlusLongue(retour[IndiceSemaineSite(s)], t2);
            });
        }
    if (u.EstVide())
        return;

    // One record per start place: the weeks whose travel reaches that far from the cousin.
    const TypeGrille& g = FContexte->FGrilleEval;
    const int32_t j = ACousinage.CoordCousin.Jour;
    const int32_t hc = ACousinage.CoordCousin.Horaire;
    const int32_t dc = ACousinage.DureeCousin;
    const int32_t d = FContexte->FDureeEvaluee;
    // With a cousin at 6, a course of 2 places and a travel of 2 places, the blocked starts before
    // it are 4 and 3. If the cousin lasts 2 places, those after it are 8 and 9. A week whose
    // travel is only 1 place is blocked at 4 or 8 alone.
    const auto bloquer = [&](const std::array<TypeDureeTrajetSite, NbSemainesSite>& ATrajets, bool AAvant) {
        int32_t plusLong = 0;
        PourChaqueSemaineDe(u, [&](uint32_t w) { plusLong = std::max(plusLong, ATrajets[IndiceSemaineSite(w)].Duree); });
        for (int32_t k = 1; k <= plusLong; ++k) {
            // Before: the course ends k places before the cousin; after: it starts k places after it.
            const int32_t s = AAvant ? hc - d - k + 1 : hc + dc + k - 1;
            // Each step moves further from the cousin, so once a start leaves the grid the
            // following ones are outside too.
            if (AAvant ? s < g.FCoordDebut.Horaire : s > g.FCoordFin.Horaire)
                break;
            TypeDomaine semaines;
            PourChaqueSemaineDe(u, [&](uint32_t w) {
                if (ATrajets[IndiceSemaineSite(w)].Duree >= k)
                    semaines.Ajouter(w);
            });
            AjouterGenantSurDomaine(TypeCoordGrille::Creer(j, s), ACousinage, semaines);
        }
    };
    bloquer(aller, true);
    bloquer(retour, false);
}

void TContrainteSiteTrajet::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible)
{
    if (ADiagCible.DomaineDiag().EstVide() || !FGenantsParPlace)
        return;
    for (const TInfoPlace* info = FGenantsParPlace->GetInfo(ACoord); info; info = info->FInfoSuivante) {
        // Only the weeks both recorded and diagnosed are reported, since the travel time may
        // differ from week to week at the same place.
        const TypeDomaine d = info->Domaine & ADiagCible.DomaineDiag();
        if (!d.EstVide())
            ADiagCible.AjouterCousinageSurDomaine(TypeSymptome::DSitesDureeTrajet, *CousinageDeReference(info->Reference),
                                                  d);
    }
}

// ---- TContrainteSiteTrajetLong

namespace {

// Number of entries by which the room for interdictions grows when it is full.
constexpr size_t PasInterdictions = 30;

} // namespace

TContrainteSiteTrajetLong::~TContrainteSiteTrajetLong() = default;

TypeDependancesCousinages TContrainteSiteTrajetLong::DependancesGerees() const
{
    TypeDependancesCousinages d = TContrainteSite::DependancesGerees();
    // A travel in days or weeks can forbid places in weeks other than those of the cousin, so
    // cousins outside the evaluated weeks matter too.
    d.Inclure(TypeDependanceCousinage::cHorsDomaine);
    return d;
}

// Handles each pair of different sites on its own. The weeks of the two sites are passed apart and
// not intersected, because a cousin in week 10 may forbid the course in week 9 or 11.
void TContrainteSiteTrajetLong::ContribuerCousinageFixe(TCousinage& ACousinage)
{
    using U = TypeUniteDureeTrajetSite;
    const TypeNumerosEtDomaines sitesCours = FSitesConcernes.GetListe();
    for (const TypeNumeroEtDomaine& c : FSitesDuCousin.GetListe())
        for (const TypeNumeroEtDomaine& e : sitesCours) {
            if (e.Numero == c.Numero)
                continue;
            TypeDureeTrajetSite t1, t2;
            DureesTrajet(Base(), e.Numero, c.Numero, t1, t2);
            // Gives 0 for a duration in another unit, which means no travel of that kind to
            // AjouterInterdictionsTrajet.
            const auto duree = [](const TypeDureeTrajetSite& T, U AUnite) { return T.Unite == AUnite ? T.Duree : 0; };
            AjouterInterdictionsTrajet(duree(t1, U::cDureeEnJours), duree(t2, U::cDureeEnJours),
                                       duree(t1, U::cDureeEnSemaines), duree(t2, U::cDureeEnSemaines), ACousinage,
                                       c.Domaine, e.Domaine);
        }
}

// Shifts a day of the week, numbered from 1, by some days, and returns the shift in weeks and the
// day in the grid. If the day reached is closed, the search moves towards the starting day within
// the week and stops there at the latest, so it shortens the interval and never extends it.
void TContrainteSiteTrajetLong::DecalerJour(TBaseXiOV& ABase, int32_t AJourOV, int32_t ADecalage,
                                            int32_t& ADecalageSemaine, int32_t& AJourGrille)
{
    const TJoursOuvres& jours = ABase.ParametresTemps()->JoursOuvres();
    const int32_t s = AJourOV - 1;
    const int32_t t = s + ADecalage;
    // Division rounded down, so that r stays between 0 and 6 for negative days as well: day 2
    // shifted by -3 gives t = -2, hence week -1 and r = 5.
    ADecalageSemaine = t >= 0 ? t / 7 : -((-t + 6) / 7);
    int32_t r = t - 7 * ADecalageSemaine;
    const auto ouvre = [&](int32_t R) { return jours.EstUnJourOuvre(TypeJourOV(R + 1)); };
    if (ADecalage > 0)
        while (r > s && !ouvre(r))
            --r;
    else
        while (r < s && !ouvre(r))
            ++r;
    AJourGrille = jours.IJourOVEnIJourDansLaGrille(TypeJourOV(r + 1), JourLundi);
}

// Builds one interval of forbidden places around the cousin and repeats it for each week of AWC,
// the cousin's weeks at its site. The part before the cousin comes from the outward travel and the
// part after it from the return. Only weeks in AWE, where the course is at the other site, are
// recorded.
void TContrainteSiteTrajetLong::AjouterInterdictionsTrajet(int32_t AAllerJours, int32_t ARetourJours,
                                                           int32_t AAllerSemaines, int32_t ARetourSemaines,
                                                           TCousinage& ACousinage, const TypeDomaine& AWC,
                                                           const TypeDomaine& AWE)
{
    const TypeGrille& g = FContexte->FGrilleEval;
    const int32_t premier = g.FCoordDebut.Horaire;
    const int32_t dernier = g.FCoordFin.Horaire;
    const int32_t j = ACousinage.CoordCousin.Jour;
    const int32_t hc = ACousinage.CoordCousin.Horaire;
    // Weeks become days: up to the cousin's day from the start of its week, from it to the end.
    int32_t aJ = AAllerJours;
    int32_t cJ = ARetourJours;
    // For a cousin on day 3, one week gives aJ = 3 + 7 - 6 = 4, which shifts the start back 3
    // days, to the beginning of the week. The larger of the two durations is kept.
    if (AAllerSemaines > 0)
        aJ = std::max(aJ, j + 7 * AAllerSemaines - 6);
    if (ARetourSemaines > 0)
        cJ = std::max(cJ, 7 * ARetourSemaines - j - 1);
    // The travel of this pair is in another unit or null: nothing to forbid here.
    if (aJ == 0 && cJ == 0)
        return;
    // DecalerJour counts in days of the week, whereas the cousin is placed by its day in the grid.
    const int32_t q = int32_t(Base().ParametresTemps()->JoursOuvres().IJourDansLaGrilleEnIJourOV(j));
    // End of the interval: the travel back to the course's site.
    int32_t oF = 0, jF = j, hF = hc - 1;
    if (cJ > 0) {
        // The cousin's own day counts as the first one, so a travel of 1 day shifts by 0 and
        // forbids the rest of that day. Without a return travel the interval stops just before the
        // cousin.
        DecalerJour(Base(), q, cJ - 1, oF, jF);
        hF = dernier;
    }
    // Start of the interval: the travel to the cousin's site.
    int32_t oD = 0, jD = j, hD = hc;
    if (aJ > 0) {
        // The same count backwards: 1 day forbids the cousin's day from its first place. Without
        // an outward travel the interval begins at the cousin itself.
        DecalerJour(Base(), q, 1 - aJ, oD, jD);
        hD = premier;
    }
    // Signed 64-bit weeks let a shift go below week 1 or past the end of the year; such weeks are
    // rejected before the conversion to unsigned.
    const auto dansWE = [&](int64_t ASemaine) {
        return ASemaine >= 1 && ASemaine <= int64_t(TypeDomaine::NombreSemainesAnnee)
               && DomaineContient(AWE, uint32_t(ASemaine));
    };
    PourChaqueSemaineDe(AWC & DomainePlein, [&](uint32_t i) {
        const int64_t i0 = int64_t(i) + oD;
        const int64_t iF = int64_t(i) + oF;
        // The start never shifts forward nor the end backward, so equal shifts mean that the
        // interval stays in the cousin's own week.
        if (oD == oF) {
            if (dansWE(i0))
                AjouterInterdiction(int32_t(i0), jD, hD, jF, hF, ACousinage);
            return;
        }
        // An interval over several weeks is cut by week. For a cousin in week 10 with shifts -1
        // and 1, week 9 is forbidden from jD on, week 10 entirely, and week 11 up to jF.
        if (dansWE(i0))
            AjouterInterdiction(int32_t(i0), jD, hD, 6, dernier, ACousinage);
        for (int64_t w = i0 + 1; w < iF; ++w)
            if (dansWE(w))
                AjouterInterdiction(int32_t(w), 0, premier, 6, dernier, ACousinage);
        if (dansWE(iF))
            AjouterInterdiction(int32_t(iF), 0, premier, jF, hF, ACousinage);
    });
}

// Keeps the address of the cousin, which must therefore live as long as this constraint is used
// for diagnoses.
void TContrainteSiteTrajetLong::AjouterInterdiction(int32_t ASemaine, int32_t APremierJour,
                                                    TypeHoraire APremierHoraire, int32_t ADernierJour,
                                                    TypeHoraire ADernierHoraire, TCousinage& ACousinage)
{
    if (FInterdictions.size() == FInterdictions.capacity())
        FInterdictions.reserve(FInterdictions.size() + PasInterdictions);
    FInterdictions.push_back({ASemaine, APremierJour, ADernierJour, APremierHoraire, ADernierHoraire, &ACousinage});
}

// Goes through all the interdictions and reports the cousin for each one whose week is diagnosed
// and whose interval contains the place, both ends included. Each report covers a single week, as
// each record does.
void TContrainteSiteTrajetLong::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible)
{
    const TypeDomaine& semaines = ADiagCible.DomaineDiag();
    if (semaines.EstVide())
        return;
    for (const TypeInterdiction& i : FInterdictions) {
        if (!DomaineContient(semaines, uint32_t(i.SemaineInterdite)))
            continue;
        if (TypeCoordGrille::Comparer(TypeCoordGrille::Creer(i.PremierJourInterdit, i.PremierHoraireInterdit), ACoord) > 0
            || TypeCoordGrille::Comparer(ACoord, TypeCoordGrille::Creer(i.DernierJourInterdit, i.DernierHoraireInterdit)) > 0)
            continue;
        TypeDomaine d;
        d.Ajouter(uint32_t(i.SemaineInterdite));
        ADiagCible.AjouterCousinageSurDomaine(TypeSymptome::DSitesDureeTrajet, *i.CousinageGenant, d);
    }
}

// ---- the meta-constraints

namespace {

// Gives the constructors a common signature, so that _GenererContraintes can receive any of the
// site constraints as a plain function pointer.
template <class TContrainteSiteFamille>
Possede<TContrainteSite> CreerContrainteSite(TContexteEval& AContexte, TRessourceEvaluee* ARessource,
                                             const TAssociationCardinalDomaine* ASites)
{
    return FairePossede<TContrainteSiteFamille>(AContexte, ARessource, ASites);
}

const TypeListeGenreRessource GenresSites{GS::Professeur, GS::Classe, GS::TD, GS::Option};

} // namespace

const TMetaContrainteSiteNbChangements& TMetaContrainteSiteNbChangements::Classe()
{
    static const TMetaContrainteSiteNbChangements classe;
    return classe;
}

TypeListeContraintes TMetaContrainteSiteNbChangements::GenererContraintes(TContexteEval& AContexte) const
{
    const TSites sites(BaseDuContexte(AContexte));
    const uint32_t h = uint32_t(std::max(AContexte.GrilleMaster().FNbHoraires, 0));
    TypeListeGenreRessource genres;
    // A day of h places has at most h - 1 changes, so a limit of h or more can never be exceeded
    // and the constraint would be useless. With 10 places, a limit of 10 creates nothing.
    if (sites.GetMaxChangements(GS::Professeur) < h)
        genres.Inclure(GS::Professeur);
    // The limit of classes decides for their parts and options as well.
    if (sites.GetMaxChangements(GS::Classe) < h)
        for (GS g : {GS::Classe, GS::TD, GS::Option})
            genres.Inclure(g);
    if (genres.EstVide())
        return {};
    return _GenererContraintes(AContexte, &CreerContrainteSite<TContrainteSiteNbChangements>, genres);
}

const TMetaContrainteSitePauses& TMetaContrainteSitePauses::Classe()
{
    static const TMetaContrainteSitePauses classe;
    return classe;
}

TypeListeContraintes TMetaContrainteSitePauses::GenererContraintes(TContexteEval& AContexte) const
{
    // Without the pause rule, changes of site need no pause, and the sites of the course are not
    // even requested.
    if (!BaseDuContexte(AContexte).ParametresSite()->SitesActifsSurPause())
        return {};
    return _GenererContraintes(AContexte, &CreerContrainteSite<TContrainteSitePauses>, GenresSites);
}

const TMetaContrainteSiteTrajet& TMetaContrainteSiteTrajet::Classe()
{
    static const TMetaContrainteSiteTrajet classe;
    return classe;
}

TypeListeContraintes TMetaContrainteSiteTrajet::GenererContraintes(TContexteEval& AContexte) const
{
    // No condition of its own: _GenererContraintes already returns an empty list when the course
    // has no site or sites are inactive.
    return _GenererContraintes(AContexte, &CreerContrainteSite<TContrainteSiteTrajet>, GenresSites);
}

const TMetaContrainteSiteTrajetLong& TMetaContrainteSiteTrajetLong::Classe()
{
    static const TMetaContrainteSiteTrajetLong classe;
    return classe;
}

TypeListeContraintes TMetaContrainteSiteTrajetLong::GenererContraintes(TContexteEval& AContexte) const
{
    // Without a distant site in the base, the search for long travels is skipped for the whole
    // context.
    if (!TSites(BaseDuContexte(AContexte)).BaseContientSiteLointain())
        return {};
    return _GenererContraintes(AContexte, &CreerContrainteSite<TContrainteSiteTrajetLong>, GenresSites);
}

} // namespace orv
