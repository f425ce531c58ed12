/*
 * Turns a brush drag into coloured cells and stored writes. ModifierZone orders the drag's
 * corners, has JoursZoneHebdo cut it into one run of places per day, then applies these runs to
 * the displayed colours and, on the final call, sends them to the session. Two sets of colours are
 * in play: the displayed ones, which previews alter, and FIndisposRef, from which each preview
 * restarts. RecalculerCaches ties them together by copying the displayed colours into the
 * reference after a reload.
 */
#include "screens/planning/indispoecrans/InfoGrilleCoursEmploiIndispoHebdo.h"

#include "screens/planning/indispoecrans/InfoCommuneGrilleCoursIndispoHebdo.h"

#include "screens/planning/grille/VoeuxEtIndispoCouleur.h"
#include "screens/planning/hebdo/SemainesGrilleHebdo.h"
#include "screens/planning/indispo/InfoGrilleCoursEmploiIndispoJours.h"
#include "screens/planning/indispo/InfoGrilleImplementIndispo.h"

#include "controls/grillemodele/InfoCours.h"
#include "grid/standard/RessourceGrilleStd.h"

#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

namespace {

// A drag's corner: the day of the week, the place of the day, the week.
struct TypeCoinZoneHebdo
{
    TypeJourOV Jour = JourLundi;
    uint32_t Place = 0;
    int32_t Semaine = 0;
};

} // namespace

// With 10 places a day and working days ranked 0, 1, 2, a drag from the first day's place 8 to the
// third day's place 2 gives (0, 8-9), (1, 0-9), (2, 0-2). Days in reverse order give an empty
// list, so the caller sorts the corners first.
std::vector<TypeJourZoneHebdo> JoursZoneHebdo(const TJoursOuvres& AJoursOuvres, uint32_t APlacesParJour, TypeJourOV ADebut,
                                             uint32_t APlaceDebut, TypeJourOV AFin, uint32_t APlaceFin)
{
    std::vector<TypeJourZoneHebdo> jours;
    // Without this exit, APlacesParJour - 1 would wrap round to the largest unsigned value.
    if (APlacesParJour == 0)
        return jours;
    for (TypeJourOV j = ADebut; j <= AFin; ++j) {
        if (!AJoursOuvres.EstUnJourOuvre(j))
            continue;
        TypeJourZoneHebdo z;
        // A negative rank is raised to 0 before the conversion, which would otherwise make it a
        // huge one.
        z.RangJour = uint32_t(std::max(0, AJoursOuvres.IJourOVEnIJourDansLaGrille(j, JourLundi)));
        // Both day tests hold when the drag stays within one day, so that day takes both of its
        // limits from the corners. A place past the end of the day is brought back to the last
        // one.
        z.PlaceDebut = j == ADebut ? std::min(APlaceDebut, APlacesParJour - 1) : 0;
        z.PlaceFin = j == AFin ? std::min(APlaceFin, APlacesParJour - 1) : APlacesParJour - 1;
        // Only a one-day run can fail this test: places 6 to 3 of the same day add nothing.
        if (z.PlaceDebut <= z.PlaceFin)
            jours.push_back(z);
    }
    return jours;
}

// AInfoCommune is dereferenced at once for the base and the session, so it cannot be null. The row
// count is kept at 1 or more even when the common information gives none.
TInfoGrilleCoursEmploiIndispoHebdo::TInfoGrilleCoursEmploiIndispoHebdo(TInfoCommuneGrilleCoursIndispoHebdo* AInfoCommune)
    : TInfoGrilleCoursEmploiHebdo(AInfoCommune),
      FInfoGrilleImplementIndispo(FairePossede<TInfoGrilleImplementIndispo>(AInfoCommune->XiB(), AInfoCommune->Environnement()))
{
    (void)Dimensionner({0}, {0}, {}, std::max(AInfoCommune->FNbHorairesMaster, 1), 0);
}

TInfoGrilleCoursEmploiIndispoHebdo::~TInfoGrilleCoursEmploiIndispoHebdo() = default;

// The cast is unchecked: it relies on the constructor accepting no other kind of common
// information.
TInfoCommuneGrilleCoursIndispoHebdo* TInfoGrilleCoursEmploiIndispoHebdo::InfoCommuneIndispo() const
{
    return static_cast<TInfoCommuneGrilleCoursIndispoHebdo*>(InfoCommuneHebdo());
}

void TInfoGrilleCoursEmploiIndispoHebdo::RecalculerCaches(int32_t ARaison)
{
    // The inherited step comes first, because the copy below takes whatever it leaves in the
    // displayed colours.
    TInfoGrilleCoursEmploiHebdo::RecalculerCaches(ARaison);
    // For other reasons the reference stays as it is; copying then could record a preview's
    // colours as those of the base.
    if (ARaison != cCachesRessourcesChangees && ARaison != cCachesLiberes && ARaison != cCachesDimensionnes)
        return;
    // Clearing drops the weeks that are no longer displayed, which the loop alone would leave
    // behind.
    FIndisposRef.clear();
    for (const auto& [semaine, indispos] : IndisposAffichees())
        FIndisposRef[semaine] = CopierIndispos(*XiB(), indispos.get());
}

const TVoeuxEtIndispoCouleur* TInfoGrilleCoursEmploiIndispoHebdo::IndisposReference(int32_t ASemaine) const
{
    // The sign is tested before the conversion to the map's unsigned key, so a negative week finds
    // nothing.
    const auto it = ASemaine >= 0 ? FIndisposRef.find(uint32_t(ASemaine)) : FIndisposRef.end();
    return it == FIndisposRef.end() ? nullptr : it->second.get();
}

void TInfoGrilleCoursEmploiIndispoHebdo::DeclarerBlocs()
{
    if (GetRessources().size() != 1)
        return;
    DeclarerBlocsPresence(*this, CompterPresenceCompagnon, *FInfoGrilleImplementIndispo);
}

Possede<TInfoCours> TInfoGrilleCoursEmploiIndispoHebdo::CreerInfoCours(uint32_t ANumeroRef,
                                                                              const TypePosition& APosition)
{
    return FInfoGrilleImplementIndispo->CreerInfoCours(ANumeroRef, APosition);
}

Possede<TRessourceGrilleStd>
TInfoGrilleCoursEmploiIndispoHebdo::CreerRessourceGrille(const std::vector<TypeRessourceEx>& ARessources,
                                                         const TypeDomaine& ADomaine)
{
    auto r = FairePossede<TRessourcesGrilleMulti>(ARessources, ADomaine);
    // The slices set here are also what ModifierZone later consults to limit its writes to the
    // weeks shown.
    SetTranches(SemainesDuDomaine(ADomaine));
    return r;
}

int32_t TInfoGrilleCoursEmploiIndispoHebdo::GetCodeZone(const TypeCelluleMaster& ACellule) const
{
    return GetIndispo(ACellule);
}

// Only the starting cell's week is submitted here; the other weeks a drag reaches are filtered in
// ModifierZone.
TypeBasculeZone TInfoGrilleCoursEmploiIndispoHebdo::PeutCommencerZone(const TypeCelluleMaster& ACellule, int32_t, TInfoBloc*,
                                                                      TypeCurseur& ACurseur) const
{
    return FInfoGrilleImplementIndispo->GrilleIndispoActive(GetRessources(), DomaineDesSemaines({ACellule.Tranche}), ACurseur,
                                                            *XiB()->ParametresTemps());
}

// Codes 2 and 3 both shift to 1, so that pair erases; 2 and 4 shift to 1 and 2, so that pair
// paints. The sign tests keep negative codes out of the shift.
TypeModeModifZone TInfoGrilleCoursEmploiIndispoHebdo::ModeZone(int32_t ACodeCellule, int32_t ACodeActif) const
{
    // An empty cell (-1) is of no kind.
    if (ACodeCellule >= 0 && ACodeActif >= 0 && (ACodeCellule >> 1) == (ACodeActif >> 1))
        return TypeModeModifZone::cZoneEffacer;
    return TypeModeModifZone::cZoneRemplacer;
}

void TInfoGrilleCoursEmploiIndispoHebdo::ModifierZone(const TypeCelluleMaster& APremiere, const TypeCelluleMaster& ADerniere,
                                                      bool AFinal, bool AEffacer, int32_t ACodeActif)
{
    const TParametresTemps& temps = *XiB()->ParametresTemps();
    const uint32_t ppj = std::max<uint32_t>(temps.PlacesParJour(), 1);
    const auto coin = [&](const TypeCelluleMaster& ACellule) {
        TypeCoinZoneHebdo c;
        c.Jour = GetJourOV(ACellule.Plage, ACellule.Tranche);
        c.Place = uint32_t(std::max<int32_t>(ACellule.Horaire, 0));
        c.Semaine = ACellule.Tranche;
        return c;
    };
    // Places the corners on one line of time: with 10 places a day, day 1 place 3 gives 13 and
    // comes before day 2 place 0, which gives 20. The week plays no part.
    const auto rang = [ppj](const TypeCoinZoneHebdo& C) { return uint64_t(C.Jour) * ppj + C.Place; };
    TypeCoinZoneHebdo c1 = coin(ADerniere), c2 = coin(APremiere);
    if (rang(c2) < rang(c1))
        std::swap(c1, c2);
    // The weeks need their own ordering, since the swap above looked at day and place only: a
    // Tuesday of week 5 and a Thursday of week 3 still cover weeks 3 to 5.
    const int32_t w1 = std::min(c1.Semaine, c2.Semaine), w2 = std::max(c1.Semaine, c2.Semaine);
    // Any code other than the wish one is handled as an unavailability.
    const TypeGenreDisponibilite genre =
        ACodeActif == cIndispoVoeuxTotale ? TypeGenreDisponibilite::GRVoeu : TypeGenreDisponibilite::GRDisponibilite;
    const TypeDomaine verrouillees = temps.DomaineVerrouillage();
    const auto verrouillee = [&verrouillees](int32_t ASemaine) {
        return !(verrouillees & DomaineDesSemaines({ASemaine})).EstVide();
    };
    const std::vector<TypeJourZoneHebdo> jours = JoursZoneHebdo(temps.JoursOuvres(), ppj, c1.Jour, c1.Place, c2.Jour, c2.Place);

    // Every preview starts again from the colours of the base.
    TIndisposParSemaine& affichees = IndisposAffichees();
    // Without this restart, cells left behind when the user shrinks the drag would stay painted.
    if (!AFinal) {
        affichees.clear();
        for (const auto& [semaine, indispos] : FIndisposRef)
            affichees[semaine] = CopierIndispos(*XiB(), indispos.get());
    }
    // Starting at 0 or above keeps the unsigned key below meaningful when a corner has a negative
    // week.
    for (int32_t w = std::max(w1, 0); w <= w2; ++w) {
        const auto it = affichees.find(uint32_t(w));
        if (verrouillee(w) || it == affichees.end() || !it->second)
            continue;
        const TypeDomaine semaine = DomaineDesSemaines({w});
        // Cells are numbered through the working days: rank 2, place 3, with 10 places a day, is
        // index 23. The flag passed is true to paint and false to erase.
        for (const TypeJourZoneHebdo& j : jours)
            for (uint32_t p = j.PlaceDebut; p <= j.PlaceFin; ++p)
                it->second->SetVoeuxIndispo(j.RangJour * ppj + p, semaine, !AEffacer, genre);
    }
    if (!AFinal)
        return;

    const std::vector<int32_t>& tranches = Tranches();
    std::vector<int32_t> semaines;
    // The write has its own week list because it goes by the slices shown, whereas the preview
    // goes by the weeks that have colours.
    for (int32_t w = std::max(w1, 0); w <= w2; ++w)
        if (!verrouillee(w) && std::find(tranches.begin(), tranches.end(), w) != tranches.end())
            semaines.push_back(w);
    const std::vector<TypeRessourceEx> ressources = GetRessources();
    // Genre, weeks and resource numbers are common to the whole drag; the loop below changes only
    // the day and its places.
    TypeRectangleDispo r;
    r.Genre = genre;
    r.Domaine = DomaineDesSemaines(semaines);
    for (const TypeRessourceEx& res : ressources)
        r.Numeros.push_back(res.Numero);
    IMondeGrilleIndispo& environnement = FInfoGrilleImplementIndispo->Environnement();
    TypeEcritureDispo ecriture;
    if (!semaines.empty())
        for (const TypeJourZoneHebdo& j : jours) {
            // First and last day are equal because a rectangle has one pair of places, while the
            // days of a drag may differ in theirs.
            r.PremierJour = r.DernierJour = j.RangJour;
            r.PlaceJourDebut = j.PlaceDebut;
            r.PlaceJourFin = j.PlaceFin;
            ecriture = environnement.EcrireDispoRessources(r, AEffacer);
            // The days after a refused one are not written: the grid shows what the base holds.
            if (ecriture.Echec)
                break;
        }
    // This reason is among those that renew FIndisposRef. It runs after a failure too, since days
    // before the refused one may already be stored and the preview no longer matches the base.
    RecalculerCaches(cCachesLiberes);
    const QString message = ecriture.Echec ? MessageEchecEcritureDispo(ecriture)
                                           : FInfoGrilleImplementIndispo->GetMessageResultatModification(
                                                 uint32_t(ressources.size()), ecriture.Reponse, AEffacer);
    if (!message.isEmpty())
        environnement.Informer(message);
}

// Relays to the common information, whose own version is an empty hook that a derived class can
// override.
void TInfoGrilleCoursEmploiIndispoHebdo::NotifierCommit()
{
    InfoCommuneIndispo()->NotifierCommitIndispo();
}

} // namespace orv
