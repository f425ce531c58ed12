/*
 * Answers where a course stands during given weeks by reading its record in the base and taking
 * away the weeks temporarily recorded off its place. Deposer fills the temporary store, creating
 * it on first need, and GetPlacements consults that store at each call, so a removal shows in the
 * next query while the base stays unchanged. Two grids are kept side by side: the master grid
 * fixes how places are numbered, and the user grid restricts where a course may start.
 */
#include "solver/contexte/ContexteMaster.h"

#include "business/parcours/OperationsDomaine.h"
#include "domain/cours/Cours.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

namespace {

// In these two states the stored place counts; GetPlacements reports a course in any other state
// as not placed.
bool EtatPlace(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

} // namespace

const TAssociationCardinalDomaine* TPlacementsParCours::GetPlacementDuCours(uint32_t ACours) const
{
    // A find, not operator[], so that asking about an unknown course adds no entry.
    const auto it = FPlacements.find(ACours);
    return it == FPlacements.end() ? nullptr : it->second.get();
}

TAssociationCardinalDomaine& TPlacementsParCours::GetReadWritePlacementDuCours(uint32_t ACours)
{
    // operator[] inserts an empty owner for a new course; it is filled at once, so the returned
    // reference has an object behind it.
    Possede<TAssociationCardinalDomaine>& a = FPlacements[ACours];
    if (!a)
        a = FairePossede<TAssociationCardinalDomaine>();
    return *a;
}

void TPlacementsTemporaires::Deposer(const std::vector<uint32_t>& ACours, const TypeDomaine& ADomaine)
{
    for (uint32_t cours : ACours) {
        TAssociationCardinalDomaine& a = FPlacementsParCours.GetReadWritePlacementDuCours(cours);
        // Taking the weeks out of every place first keeps a week under one key only: weeks 1-6 and
        // then 4-10 leave 1-10 under the not-placed key.
        a.EnleverDomainePartout(ADomaine);
        a.AjouterDomaine(TPlacementsParCours::CleNonPlace, ADomaine);
    }
}

void TPlacementsTemporaires::GetPlacementsExplicites(uint32_t ACours, TypeDomaine& ADomaineNonPlace,
                                                     TypeDomaine& ADomaineTmp) const
{
    // Cleared before the lookup, so a course without removals does not leave the caller's earlier
    // values in place.
    ADomaineNonPlace = DomaineVide;
    ADomaineTmp = DomaineVide;
    const TAssociationCardinalDomaine* a = FPlacementsParCours.GetPlacementDuCours(ACours);
    if (!a)
        return;
    for (const TypeNumeroEtDomaine& e : a->GetListe()) {
        // Weeks under any key count here, so ADomaineTmp contains ADomaineNonPlace.
        ADomaineTmp = UnionDomaines(ADomaineTmp, e.Domaine);
        if (e.Numero == TPlacementsParCours::CleNonPlace)
            ADomaineNonPlace = UnionDomaines(ADomaineNonPlace, e.Domaine);
    }
}

TContexteMaster::TContexteMaster(const TypeGrille& AGrilleMaster, const TypeDomaine& ADomaineEvaluation)
    : FDomaineEvaluation(ADomaineEvaluation)
{
    // Both grids start equal: until the user grid is set, every place of the week is an allowed
    // start.
    FGrilleMaster.Copier(AGrilleMaster);
    FGrilleUser.Copier(AGrilleMaster);
}

TContexteMaster::~TContexteMaster()
{
    SetPlacementsTmp(nullptr);
}

TypeGrille TContexteMaster::GrillePourDuree(int32_t ADuree) const
{
    TypeCoordGrille fin = FGrilleUser.FCoordFin;
    // With 20 places a day the last is 19, so a course of 3 places starts at 17 at the latest (19
    // - 3 + 1). A user limit of 10 stays 10 for that course, but drops to 5 for a course of 15.
    fin.Horaire = std::min(FGrilleMaster.FCoordFin.Horaire - ADuree + 1, FGrilleUser.FCoordFin.Horaire);
    TypeGrille g;
    g.Init(FGrilleUser.FCoordDebut, fin);
    return g;
}

TypeCoordGrille TContexteMaster::PlaceEnCoord(uint32_t APlace) const
{
    // Guards the division below against a grid without places.
    if (FGrilleMaster.FNbHoraires <= 0)
        return TypeCoordGrille::Nulle();
    const uint32_t nbHoraires = uint32_t(FGrilleMaster.FNbHoraires);
    const uint32_t jour = APlace / nbHoraires;
    // On 5 days of 20 places, 47 gives day 2, place 7, while 100 gives day 5 and is refused. The
    // clamp keeps a negative day count from becoming a huge unsigned bound.
    if (jour >= uint32_t(std::max(FGrilleMaster.FNbJours, 0)))
        return TypeCoordGrille::Nulle();
    return TypeCoordGrille::Creer(int32_t(jour), int32_t(APlace % nbHoraires));
}

uint32_t TContexteMaster::CoordEnPlace(const TypeCoordGrille& ACoord) const
{
    // The null coordinate must be caught before the formula, which is meant for real cells: day 2,
    // place 7 gives 47.
    if (ACoord.EstNulle())
        return NonPlace();
    return uint32_t(ACoord.Jour * FGrilleMaster.FNbHoraires + ACoord.Horaire);
}

void TContexteMaster::SetGrilleUser(const TypeGrille& AGrille)
{
    FGrilleUser.Copier(AGrille);
}

void TContexteMaster::SetGrillePlaceUnique(uint32_t APlace)
{
    const TypeCoordGrille c = PlaceEnCoord(APlace);
    // The same cell as both corners leaves a single start place.
    FGrilleUser.Init(c, c);
}

void TContexteMaster::SetPlacementsTmp(TPlacementsTemporaires* AVal)
{
    // The master owns nothing after this call, so a store passed in must outlive its use here. A
    // later Deposer writes into that store, or creates an owned one after nullptr.
    FPlacementsTmpPossedes.reset();
    FPlacementsTmp = AVal;
}

void TContexteMaster::Deposer(const std::vector<uint32_t>& ACours, const TypeDomaine& ADomaine)
{
    // Leaving before the store is created keeps PlacementsTmp() null as long as nothing was
    // removed.
    if (ACours.empty() || ADomaine.EstVide())
        return;
    if (!FPlacementsTmp) {
        FPlacementsTmpPossedes = FairePossede<TPlacementsTemporaires>();
        FPlacementsTmp = FPlacementsTmpPossedes.get();
    }
    FPlacementsTmp->Deposer(ACours, ADomaine);
}

TContexteMasterOV::TContexteMasterOV(TBaseXiOV& ABase, int32_t ANbJours, int32_t ANbHoraires,
                                     const TypeDomaine& ADomaineEvaluation)
    : TContexteMaster(
        [&] {
            // Built inside the initialiser list because the base class needs the grid before this
            // class's own members exist; it copies it, so the temporary may go.
            TypeGrille g;
            g.InitTaille(ANbJours, ANbHoraires);
            return g;
        }(),
        ADomaineEvaluation),
      PonderationsCalculateur(PonderationsParDefaut()),
      FBase(&ABase)
{
}

TypePonderationsCalculateur TContexteMasterOV::PonderationsParDefaut()
{
    TypePonderationsCalculateur p;
    p.FValeurs = {10, 30, -10, -10, 50, 0, 15, 50, -10};
    return p;
}

void TContexteMasterOV::ActiverValeursPlaces(const TypePonderationsCalculateur& APonderationsCalculateur)
{
    PonderationsCalculateur = APonderationsCalculateur;
    FEvaluerValeursPlaces = true;
}

TypeNumerosEtDomaines TContexteMasterOV::GetPlacements(uint32_t ACours, const TypeDomaine& ADomaine,
                                                       TypeDomaine& ADomaineNonPlace)
{
    TypeDomaine tmp;
    TypeDomaine nonPlaceTmp;
    if (PlacementsTmp())
        PlacementsTmp()->GetPlacementsExplicites(ACours, nonPlaceTmp, tmp);
    TypeNumerosEtDomaines r;
    // Reset before the lookup: a course missing from the base gives no entry and no week.
    ADomaineNonPlace = DomaineVide;
    TArticle<TypeCours>* article = nullptr;
    if (!FBase->XiCours()->TryGetArticle(ACours, article) || !article)
        return r;
    const TypeCours& c = article->Contenu;
    if (!EtatPlace(c.Etat)) {
        // An unplaced course answers with its potential weeks, and removals are ignored since it
        // has no place to leave.
        ADomaineNonPlace = c.DomainePotentiel & ADomaine;
        return r;
    }
    ADomaineNonPlace = nonPlaceTmp & ADomaine;
    // A course on weeks 1-30, removed on 1-25 and asked for 20-52, stands at its place on 26-30
    // and is not placed on 20-25.
    const TypeDomaine placees = DifferenceDomaines(c.DomaineCours, tmp) & ADomaine;
    if (!placees.EstVide())
        r.push_back(TypeNumeroEtDomaine{c.Place, placees, 0});
    return r;
}

} // namespace orv
