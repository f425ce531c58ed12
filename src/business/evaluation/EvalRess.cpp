/*
 * Builds, place by place and week by week, the free stretches and course distances of one
 * resource, then scores a candidate start from them. The constructor fixes the size of the table
 * and the cuts of the day, Initialiser fills it with an empty week, and the two Ajouter methods
 * record what is taken through one shared routine. ValeurDeLaPlace only reads the table, so
 * Initialiser must come first, then the occupations, then the values. An occupation changes
 * nothing outside the days it touches.
 */
#include "business/evaluation/EvalRess.h"

#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresDemiPension.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace orv {

namespace {

constexpr uint64_t SemainesEvalRess = TypeDomaine::Masque;

// Calls AProc(index) for each week of the mask (index 0 is week 1).
template <class F>
void PourChaqueSemaine(uint64_t AMasque, F AProc)
{
    // Bit w stands for week w, so bit 3 gives index 2. The walk runs on its own copy m, which lets
    // AProc clear bits of the caller's mask without upsetting the loop.
    for (uint64_t m = AMasque & SemainesEvalRess; m != 0; m &= m - 1)
        AProc(size_t(std::countr_zero(m)) - 1);
}

} // namespace

TypeGrilleEvalRess GrilleEvalRessDeLaBase(TBaseXiOV& ABase)
{
    TypeGrilleEvalRess g;
    const TParametresTemps* temps = ABase.ParametresTemps();
    if (!temps)
        return g;
    g.PlacesParJour = temps->PlacesParJour();
    // Whole days only: 80 places a week at 16 a day give 5 days. A day of 0 places gives 0 days
    // instead of a division by zero.
    g.NombreJours = g.PlacesParJour ? temps->PlacesParSemaine() / g.PlacesParJour : 0;
    if (const TParametresDemiPension* dp = ABase.DemiPension()) {
        g.DemiPensionActive = dp->Activation();
        g.DebutDemiPension = dp->Debut();
        g.FinDemiPension = dp->Fin();
        g.PlaceDemiJournee = dp->PlaceDemiJournee();
    }
    return g;
}

TEvalRess::TEvalRess(TBaseXiOV& ABase) : TEvalRess(GrilleEvalRessDeLaBase(ABase)) {}

// FNombre has to stay declared before FTable: members are initialised in declaration order, and
// the table takes its size from it.
TEvalRess::TEvalRess(const TypeGrilleEvalRess& AGrille)
    : FNombre(AGrille.PlacesParJour * AGrille.NombreJours), FPlacesParJour(AGrille.PlacesParJour),
      FTable(std::make_unique<TypeEntreePlace[]>(FNombre))
{
    // Keeps the boundaries strictly rising, so that no part is empty: a cut at 0, a repeated cut
    // or one before the last boundary is dropped. Cuts 4 and 6 in a day of 8 places give 0, 4, 6,
    // 8; two cuts at 4 give 0, 4, 8.
    const auto ajouterBreak = [this](uint32_t ABreak) {
        if (FNombreBreaks < CapaciteBreaks && ABreak > FBreaks[size_t(FNombreBreaks - 1)])
            FBreaks[size_t(FNombreBreaks++)] = ABreak;
    };
    FBreaks[0] = 0;
    FNombreBreaks = 1;
    // Cuts inside the day only: a cut at or past its end would make parts longer than a day.
    const auto couper = [&](uint32_t APlace) {
        if (APlace < FPlacesParJour)
            ajouterBreak(APlace);
    };
    if (AGrille.DemiPensionActive) {
        couper(AGrille.DebutDemiPension);
        couper(AGrille.FinDemiPension);
    } else {
        couper(AGrille.PlaceDemiJournee);
    }
    ajouterBreak(FPlacesParJour);
}

TEvalRess::~TEvalRess() = default;

void TEvalRess::Initialiser(TypeGenreRessource AGenreRessource)
{
    FGenreRessource = AGenreRessource;
    // The cache key holds neither the genre nor the weights, so a change of either takes effect
    // for certain only after this reset.
    FCache = TypeCache();
    if (FNombre == 0)
        return;
    std::memset(FTable.get(), 0, sizeof(TypeEntreePlace) * FPlacesParJour);
    int32_t partie = 0; // index of the boundary that starts the current part
    for (uint32_t p = 0; p < FPlacesParJour; ++p) {
        // With boundaries 0, 4, 6, 8, place 5 lies in the part starting at 4: rang is 1 and
        // longueur, the part's length less one, is 1. It gets 1 free place before it and 0 after.
        if (partie + 1 < FNombreBreaks && p == FBreaks[size_t(partie + 1)])
            ++partie;
        const uint32_t debut = FBreaks[size_t(partie)];
        const uint32_t fin = partie + 1 < FNombreBreaks ? FBreaks[size_t(partie + 1)] : FPlacesParJour;
        const uint32_t rang = p - debut;
        const uint32_t longueur = fin - debut - 1;
        TypeEntreePlace& e = FTable[p];
        std::memset(e.TrouAvant, int(rang), sizeof(e.TrouAvant));
        std::memset(e.TrouApres, int(longueur - rang), sizeof(e.TrouApres));
    }
    // The first day is the model for the others, which is why it alone is zeroed and computed
    // above.
    for (uint32_t p = FPlacesParJour; p < FNombre; ++p)
        FTable[p] = FTable[p % FPlacesParJour];
}

void TEvalRess::AjouterIndisponibilite(uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ADomaineAjout)
{
    AjouterOccupation(APlaceDebut, APlaceFin, ADomaineAjout, false);
}

void TEvalRess::AjouterCousin(uint32_t APlaceDebut, uint32_t ADuree, const TypeDomaine& ADomaineAjout)
{
    if (ADuree == 0)
        return;
    // The end is inclusive: place 2 with a duration of 2 takes places 2 and 3. A duration of 0 has
    // no last place, hence the early return.
    AjouterOccupation(APlaceDebut, APlaceDebut + ADuree - 1, ADomaineAjout, true);
}

void TEvalRess::AjouterOccupation(uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine, bool ACousin)
{
    const uint64_t d = ADomaine.FValeur & SemainesEvalRess;
    if (FNombre == 0 || ADebut >= FNombre || AFin < ADebut || d == 0)
        return;
    // Cut at the end of the week.
    const uint32_t s = ADebut;
    const uint32_t e = std::min(AFin, FNombre - 1);
    const uint32_t ppj = FPlacesParJour;
    const uint32_t debutJour = s - s % ppj;
    const uint32_t debutJourFin = e - e % ppj;
    const uint32_t finJour = debutJourFin + ppj - 1;
    // Places taken in the first day and in the last. With 8 places a day, an occupation of 6 to 9
    // gives nArriere 2 (6 and 7) and nAvant 2 (8 and 9); within a single day both are its whole
    // length.
    const uint32_t nArriere = e >= debutJour + ppj ? debutJour + ppj - s : e - s + 1;
    const uint32_t nAvant = s < debutJourFin ? e % ppj + 1 : nArriere;

    // Backward pass: the places before s in its day.
    {
        // Weeks still to be updated: dA for the free stretch, dB for the distance, dC for the mark
        // of a later cousin. A week leaves a set where that effect ends, and the loop stops once
        // all three are empty.
        uint64_t dA = d, dB = d, dC = ACousin ? d : 0;
        for (uint32_t p = s; p-- > debutJour && (dA | dB | dC) != 0;) {
            TypeEntreePlace& x = FTable[p];
            PourChaqueSemaine(dA, [&](size_t w) {
                // A 0 here means that the place ends its part or already touches something taken,
                // so the stretch being shortened goes no further back.
                if (x.TrouApres[w] != 0)
                    x.TrouApres[w] = uint8_t(s - p - 1);
                else
                    dA &= ~(uint64_t(1) << (w + 1));
            });
            // A place with a cousin before it keeps its distance, and so do the places further
            // back.
            dB &= ~x.Avant;
            // A cousin sets the distance, counted in places lying between; an unavailability takes
            // its own places off it, down to 0 at the least.
            PourChaqueSemaine(dB, [&](size_t w) {
                if (ACousin)
                    x.DistCours[w] = uint8_t(s - p - 1);
                else
                    x.DistCours[w] = x.DistCours[w] > nArriere ? uint8_t(x.DistCours[w] - nArriere) : 0;
            });
            if (ACousin) {
                // Where the mark is already set, the earlier places of the day have it too, so the
                // week can stop.
                dC &= ~x.Apres;
                x.Apres |= dC;
            }
        }
    }
    // The occupied places.
    for (uint32_t p = s; p <= e; ++p) {
        TypeEntreePlace& x = FTable[p];
        PourChaqueSemaine(d, [&](size_t w) {
            x.TrouAvant[w] = 0;
            x.TrouApres[w] = 0;
        });
        if (ACousin) {
            x.Avant |= d;
            x.Apres |= d;
        }
    }
    // Forward pass: the places after e in its day.
    {
        // Mirror of the backward pass, up to the end of the last day touched. A cousin on places 2
        // and 3 gives places 4 to 7 the distances 0 to 3.
        uint64_t dA = d, dB = d, dC = ACousin ? d : 0;
        for (uint32_t p = e + 1; p <= finJour && (dA | dB | dC) != 0; ++p) {
            TypeEntreePlace& x = FTable[p];
            PourChaqueSemaine(dA, [&](size_t w) {
                if (x.TrouAvant[w] != 0)
                    x.TrouAvant[w] = uint8_t(p - e - 1);
                else
                    dA &= ~(uint64_t(1) << (w + 1));
            });
            dB &= ~x.Apres;
            PourChaqueSemaine(dB, [&](size_t w) {
                if (ACousin)
                    x.DistCours[w] = uint8_t(p - e - 1);
                else
                    x.DistCours[w] = x.DistCours[w] > nAvant ? uint8_t(x.DistCours[w] - nAvant) : 0;
            });
            if (ACousin) {
                dC &= ~x.Avant;
                x.Avant |= dC;
            }
        }
    }
}

int32_t TEvalRess::ValeurDeLaPlace(uint32_t APlace, uint32_t ASemaine, const TypePonderationsCalculateur& APonderations,
                                   uint32_t ADuree)
{
    using P = TypeGenrePonderationCalculateur;
    if (APlace >= FNombre || ASemaine < 1 || ASemaine > TypeDomaine::NombreSemainesAnnee)
        return 0;
    const size_t w = ASemaine - 1;
    const uint64_t bit = uint64_t(1) << ASemaine;
    const TypeEntreePlace& x = FTable[APlace];
    const bool avant = (x.Avant & bit) != 0;
    const bool apres = (x.Apres & bit) != 0;
    const uint8_t dist = x.DistCours[w], trouAvant = x.TrouAvant[w], trouApres = x.TrouApres[w];
    if (APlace == FCache.Old_Place && ADuree == FCache.Old_Duree && avant == FCache.Old_Avant &&
        apres == FCache.Old_Apres && dist == FCache.Old_DistCours && trouAvant == FCache.Old_TrouAvant &&
        trouApres == FCache.Old_TrouApres)
        return FCache.Old_Result;

    // 32-bit arithmetic: computed on 64 bits, wrapped to 32 at the end (the same ring).
    const int64_t k = APonderations[FGenreRessource == TypeGenreRessource::Professeur ? P::TrouProf : P::TrouClasse];
    const int64_t regroupement = APonderations[P::Regroupement];
    const int64_t d16 = int16_t(ADuree);
    int64_t r = ((APlace % FPlacesParJour) % 2 == 1 && ADuree % 2 == 0) ? int64_t(APonderations[P::DemiHeureStupide]) * 100 : 0;
    if (avant && apres) {
        // Between two cousins the course fills a hole: weight 3 and 2 places give -600.
        r -= k * int64_t(ADuree) * 100;
    } else {
        // Free places left behind the course in its stretch: 3 after the start and a duration of 2
        // leave 2. Below 0, the course does not fit.
        int64_t resteApres = int64_t(trouApres) - d16 + 1;
        int64_t autre = 0;
        if (resteApres < 0) {
            // The course runs past the free stretch: the stretch of its last place.
            const uint32_t derniere = std::min<uint64_t>(uint64_t(APlace) + ADuree - 1, FNombre - 1);
            const TypeEntreePlace& y = FTable[derniere];
            resteApres = y.TrouApres[w];
            autre = int64_t(y.TrouAvant[w]) + y.TrouApres[w] + 1;
        }
        // Grouping takes the squares of the stretches left, less those of the stretches broken
        // into: start 1 and duration 2 in a stretch of 4 give 1 + 1 - 16. On the side of a cousin,
        // the gap is weighed by k instead of being squared.
        const int64_t trou = int64_t(trouAvant) + trouApres + 1;
        if (avant)
            r += k * dist * 100 + (resteApres * resteApres - trou * trou - autre * autre) * regroupement;
        else if (apres)
            r += (int64_t(dist) - d16 + 1) * k * 100 + (int64_t(trouAvant) * trouAvant - trou * trou - autre * autre) * regroupement;
        else
            r += (int64_t(trouAvant) * trouAvant + resteApres * resteApres - trou * trou - autre * autre - 100) * regroupement;
    }
    int32_t resultat = int32_t(uint32_t(uint64_t(r)));
    // 32767 itself is kept, but anything above becomes 32766; the negative side does the same, so
    // 40000 gives 32766 and -40000 gives -32766.
    if (resultat > 32767)
        resultat = 32766;
    else if (resultat < -32767)
        resultat = -32766;

    FCache = TypeCache{avant, apres, dist, trouAvant, trouApres, APlace, ADuree, resultat};
    return resultat;
}

} // namespace orv
