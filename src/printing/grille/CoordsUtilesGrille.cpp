/*
 * Gathers the places and slots that courses fill, then works out which ones the printed grid
 * shows. The order is Reinitialiser, then AjouterPlaces and AjouterTrancheRemplie, then
 * ConfigurerUtiles; the lookups by hour and the legend's runs read what ConfigurerUtiles last
 * built. The lists are kept sorted and without duplicates, which lets the lookups use binary
 * search and makes an hour simply an index in the list of shown places.
 */
#include "printing/grille/CoordsUtilesGrille.h"

#include "printing/grille/OptionsImprimableGrille.h"

#include <algorithm>

namespace orv {

namespace {

// Inserts at the sorted position and ignores a value already there; ContientTrie and IndiceTrie
// give right answers only on lists kept in this order.
template <class T>
void AjouterTrie(std::vector<T>& AEnsemble, T AValeur)
{
    const auto it = std::lower_bound(AEnsemble.begin(), AEnsemble.end(), AValeur);
    if (it == AEnsemble.end() || *it != AValeur)
        AEnsemble.insert(it, AValeur);
}

template <class T>
bool ContientTrie(const std::vector<T>& AEnsemble, T AValeur)
{
    return std::binary_search(AEnsemble.begin(), AEnsemble.end(), AValeur);
}

template <class T>
int32_t IndiceTrie(const std::vector<T>& AEnsemble, T AValeur)
{
    const auto it = std::lower_bound(AEnsemble.begin(), AEnsemble.end(), AValeur);
    return it != AEnsemble.end() && *it == AValeur ? int32_t(it - AEnsemble.begin()) : -1;
}

} // namespace

int32_t TypeSegmentsHoraires::Ajouter(const TypeSegment& ASegment)
{
    FListe.push_back(ASegment);
    return int32_t(FListe.size()) - 1;
}

bool TypeSegmentsHoraires::AvecTextes(int32_t AIndice) const
{
    const TypeSegment& s = FListe.at(size_t(AIndice));
    return !s.TexteHoraireDebut.isEmpty() && !s.TexteHoraireFin.isEmpty();
}

QString TCoordsUtilesGrille::TexteSequence(uint32_t) const
{
    return {};
}

QString TCoordsUtilesGrille::TexteJourEtDate(int32_t, int32_t) const
{
    return {};
}

void TCoordsUtilesGrille::Reinitialiser()
{
    FTranchesRemplies.clear();
    FPlacesRemplies.clear();
    FCoupuresDebut.clear();
    FCoupuresFin.clear();
    FTranchesUtiles.clear();
    FPlacesUtiles.clear();
    FTranchesUtilesBis.clear();
}

void TCoordsUtilesGrille::AjouterPlaces(uint32_t APlace, uint32_t ADuree)
{
    // Without this, a zero duration would record a cut end before the place itself, wrapping round
    // for place 0.
    if (ADuree == 0)
        return;
    // A course at place 10 lasting 3 gives the cut start 10, the cut end 12 and the filled places
    // 10, 11 and 12. The end is the last place occupied, not the one after it.
    AjouterTrie(FCoupuresDebut, APlace);
    AjouterTrie(FCoupuresFin, APlace + ADuree - 1);
    for (uint32_t p = APlace; p < APlace + ADuree; ++p)
        AjouterTrie(FPlacesRemplies, p);
}

void TCoordsUtilesGrille::AjouterTrancheRemplie(TypeTrancheImp ATranche)
{
    AjouterTrie(FTranchesRemplies, ATranche);
}

// Divides by the places per day, so it must be called only for a grid with days. The last hour is
// included: with 20 places a day, place 45 is day 2, place 5, and passes if 5 lies within the
// hours and day 2 is listed.
bool TCoordsUtilesGrille::EstAdmissible(uint32_t APlace, const TOptionsImprimableGrille& AOptions) const
{
    const TRenduGrille& r = AOptions.RenduGrille;
    const uint32_t dansJour = APlace % FPlacesParJour;
    const uint32_t jour = APlace / FPlacesParJour;
    return dansJour >= r.HeureDebut && dansJour <= r.HeureFin &&
           std::find(r.JoursUtiles.begin(), r.JoursUtiles.end(), jour) != r.JoursUtiles.end();
}

void TCoordsUtilesGrille::ConfigurerUtiles(const TOptionsImprimableGrille& AOptions)
{
    const TRenduGrille& r = AOptions.RenduGrille;
    const uint32_t p = FPlacesParJour;

    FTranchesUtiles.clear();
    const bool avecTranchesRemplies = !FTranchesRemplies.empty();
    // With no filled slot recorded, the restriction to useful slots is ignored, so an empty grid
    // still shows its slots.
    for (const TypeTrancheImp tranche : ListerTranches(AOptions))
        if (!r.SeulementTranchesUtiles || !avecTranchesRemplies || ContientTrie(FTranchesRemplies, tranche))
            AjouterTrie(FTranchesUtiles, tranche);
    // The lookups read the copy this makes, not FTranchesUtiles, so it must follow any change to
    // that list.
    MettreAJourTranchesUtiles();

    FPlacesUtiles.clear();
    const bool aucunePlace = FPlacesRemplies.empty();
    // Leaves the hour axis without any place: NbHoraires is then 0 and the legend has no runs.
    if (aucunePlace && r.SeulementHorairesUtiles && r.IgnorerLegendesHorairesSiGrilleVide)
        return;
    if (!r.SeulementHorairesUtiles || aucunePlace) {
        // Takes the whole hour range of every useful day. In a grid without days p is 0, so every
        // day yields the same places and the sorted insertion keeps them once.
        for (const uint32_t jour : r.JoursUtiles) {
            for (uint32_t h = r.HeureDebut; h <= r.HeureFin; ++h)
                AjouterTrie(FPlacesUtiles, jour * p + h);
            // Days shown whole are cut at both ends, so that a legend run does not cross from one
            // day into the next.
            if (p != 0 && !r.SeulementHorairesUtiles) {
                AjouterTrie(FCoupuresDebut, jour * p + r.HeureDebut);
                AjouterTrie(FCoupuresFin, jour * p + r.HeureFin);
            }
        }
    } else if (p == 0) {
        // Without days the axis is continuous from the first to the last filled place, gaps
        // included, within the hours of the options.
        const uint32_t debut = std::max(FPlacesRemplies.front(), r.HeureDebut);
        const uint32_t fin = std::min(FPlacesRemplies.back(), r.HeureFin);
        for (uint32_t place = debut; place <= fin; ++place)
            FPlacesUtiles.push_back(place);
    } else if (!r.NonProportionnel) {
        // The filled places are already sorted and unique, so appending keeps the order. Places no
        // course fills are left out.
        for (const uint32_t place : FPlacesRemplies)
            if (EstAdmissible(place, AOptions))
                FPlacesUtiles.push_back(place);
    } else {
        // Here only the places where a course starts or ends are kept. Courses on 10 to 12 and 13
        // to 16 show 10, 12 and 13: the places inside a course are dropped, and 16, the greatest
        // end, is left out.
        for (const uint32_t place : FCoupuresDebut)
            if (EstAdmissible(place, AOptions))
                AjouterTrie(FPlacesUtiles, place);
        // The greatest cut end closes the axis; it shows only where a course also starts.
        for (size_t i = 0; i + 1 < FCoupuresFin.size(); ++i)
            if (EstAdmissible(FCoupuresFin[i], AOptions))
                AjouterTrie(FPlacesUtiles, FCoupuresFin[i]);
    }
}

int32_t TCoordsUtilesGrille::HorairePlace(uint32_t APlace) const
{
    return IndiceTrie(FPlacesUtiles, APlace);
}

int32_t TCoordsUtilesGrille::IndiceTranche(TypeTrancheImp ATranche) const
{
    return IndiceTrie(FTranchesUtilesBis, ATranche);
}

uint32_t TCoordsUtilesGrille::PlaceHoraire(int32_t AHoraire) const
{
    return AHoraire >= 0 && AHoraire < NbHoraires() ? FPlacesUtiles[size_t(AHoraire)] : 0;
}

uint32_t TCoordsUtilesGrille::PlaceDansJour(int32_t AHoraire) const
{
    const uint32_t place = PlaceHoraire(AHoraire);
    return FPlacesParJour == 0 ? place : place % FPlacesParJour;
}

int32_t TCoordsUtilesGrille::Jour(TypeTrancheImp ATranche, int32_t AHoraire) const
{
    // In a grid without days the slot itself stands for the day, and the hour is not used.
    if (FPlacesParJour == 0)
        return ATranche < 0 ? 0 : ATranche;
    return int32_t(PlaceHoraire(AHoraire) / FPlacesParJour);
}

uint32_t TCoordsUtilesGrille::PlaceHoraireDebut() const
{
    return FPlacesUtiles.empty() ? 0 : FPlacesUtiles.front();
}

uint32_t TCoordsUtilesGrille::PlaceHoraireFin() const
{
    return FPlacesUtiles.empty() ? 0 : FPlacesUtiles.back();
}

bool TCoordsUtilesGrille::DiscontinuiteHeures(uint32_t APlace) const
{
    const int32_t h = HorairePlace(APlace);
    if (h <= 0)
        return true;
    // Both labels are forced, so that one the legend leaves out is still compared by its text.
    return GetLibelleHoraire(false, APlace, true) != GetLibelleHoraire(true, PlaceDansJour(h - 1), true);
}

bool TCoordsUtilesGrille::BesoinDifferencierHorairesDebutFin() const
{
    if (FPlacesParJour != 0)
        return true;
    // One hour whose end label differs from the next start label is enough. An empty end label is
    // skipped, as there is nothing to tell apart.
    for (int32_t i = 0; i + 1 < NbHoraires(); ++i) {
        const QString fin = GetLibelleHoraire(true, PlaceDansJour(i), false);
        if (!fin.isEmpty() && fin != GetLibelleHoraire(false, PlaceDansJour(i + 1), false))
            return true;
    }
    return false;
}

void TCoordsUtilesGrille::AjouterSegmentsHoraires(TypeSegmentsHoraires& ASegmentsHoraires)
{
    // Puts the cursor back at the first hour; without it a second call would find the walk
    // finished and add nothing.
    InitialiserParcoursSegments();
    TypeSegmentsHoraires::TypeSegment segment;
    while (SegmentHoraireSuivant(segment))
        ASegmentsHoraires.Ajouter(segment);
}

// Gives the run that starts at the cursor and moves the cursor past it; false once every shown
// hour is covered.
bool TCoordsUtilesGrille::SegmentHoraireSuivant(TypeSegmentsHoraires::TypeSegment& ASegment)
{
    const int32_t n = NbHoraires();
    const int32_t i = FHoraireParcours;
    if (i >= n)
        return false;
    const auto u = [this](int32_t AHoraire) { return FPlacesUtiles[size_t(AHoraire)]; };
    int32_t j = i;
    QString debut;
    QString fin;
    if (FPlacesParJour != 0) {
        if (ContientTrie(FCoupuresDebut, u(i)))
            debut = GetLibelleHoraire(false, u(i), true);
        // The run grows until a course ends on its last hour or another starts on the next one. If
        // 10 to 15 are shown, with a start at 10 and an end at 12, the first run covers hours 0 to
        // 2. A side that is not a cut keeps an empty label.
        while (j < n - 1 && !ContientTrie(FCoupuresFin, u(j)) && !ContientTrie(FCoupuresDebut, u(j + 1)))
            ++j;
        if (ContientTrie(FCoupuresFin, u(j)))
            fin = GetLibelleHoraire(true, u(j), true);
        // When the next run starts with the label this one ends with, the end label is dropped, so
        // that the shared time is written once.
        if (j < n - 1 && ContientTrie(FCoupuresDebut, u(j + 1)) && GetLibelleHoraire(false, u(j + 1), true) == fin)
            fin.clear();
    } else {
        // Without days the labels decide: the run grows while neither the end of its last hour nor
        // the start of the next has one. The first start and the last end are forced, so both ends
        // of the axis ask for a label.
        debut = GetLibelleHoraire(false, u(i), i == 0);
        while (j < n - 1 && GetLibelleHoraire(true, u(j), false).isEmpty() &&
               GetLibelleHoraire(false, u(j + 1), false).isEmpty())
            ++j;
        fin = GetLibelleHoraire(true, u(j), j == n - 1);
    }
    // A run is intermediate only if it is neither first nor last. A single run covering the whole
    // axis is both, which gives bits 0 and 1, the value 3.
    TypeSegmentsCoordsUtiles types = uint8_t(1u << (i == 0 ? tscuPremier : tscuIntermediaire));
    if (j == n - 1)
        types = uint8_t((types & ~(1u << tscuIntermediaire)) | (1u << tscuDernier));
    ASegment = {i, j, debut, fin, types};
    // Since j is at least i, the cursor moves on by one hour or more, which makes the walk end.
    FHoraireParcours = j + 1;
    return true;
}

} // namespace orv
