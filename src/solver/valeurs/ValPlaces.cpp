/*
 * Works on 64-bit week masks: a record is narrowed by adding weeks to its impossible set, and the
 * weeks left free are then compared by their saturated values. Init opens a course, the adding and
 * merging methods run in between, and TrouverMeilleurs comes last because it reads the impossible
 * weeks and values they leave behind. It ranks the places in one pass, calling ChoisirSemaines
 * where more weeks are free than needed, and writes each visited place's result back into its
 * record. Counters run separately in TCumulsPlaces and reach the values only through
 * FusionnerValP.
 */
#include "solver/valeurs/ValPlaces.h"

#include "business/evaluation/EvalRess.h"
#include "core/outils/MethodesMathematique.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresDemiPension.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace orv {

namespace {

constexpr uint64_t SemainesValPlaces = TypeDomaine::Masque;
// Lowest value a week may have and still be picked by value in ChoisirSemaines; the bound itself
// is accepted.
constexpr int32_t ValeurMinimaleChoisie = -32767;

// Calls AProc with week numbers in increasing order, since m &= m - 1 clears the lowest set bit.
// Week w is bit w of the mask but index w - 1 of the per-week arrays, hence the w - 1 in the
// callers.
template <class F>
void PourChaqueSemaineValPlaces(uint64_t AMasque, F AProc)
{
    for (uint64_t m = AMasque & SemainesValPlaces; m != 0; m &= m - 1)
        AProc(uint32_t(std::countr_zero(m)));
}

uint64_t BitDeLaSemaine(uint32_t ASemaine)
{
    return uint64_t(1) << ASemaine;
}

// Causes that are recorded for information only: Interdire keeps them without making the weeks
// impossible.
bool EstCauseSeule(TypeDiagnostic ACause)
{
    return ACause == TypeDiagnostic::DAucune || ACause == TypeDiagnostic::DVoeuCours ||
           ACause == TypeDiagnostic::DVoeuRessource;
}

} // namespace

// ---- TCumulsPlaces -------------------------------------------------------------------------

TCumulsPlaces::TCumulsPlaces(uint32_t ANombrePlaces) : FNombre(ANombrePlaces), FTable(ANombrePlaces)
{
    Remplir(0);
}

void TCumulsPlaces::Remplir(uint8_t AValeur)
{
    for (TypeCumulPlace& c : FTable) {
        // Every counter takes the value; weeks and causes end empty whatever the value.
        c.ValByte.fill(AValeur);
        c.Impossible = DomaineVide;
        c.Diagnostics.fill(TypeDiagnostics());
    }
}

void TCumulsPlaces::RecopierValeurIndice0()
{
    // Starting at 1 also means that record 0 is not read when the table is empty.
    for (uint32_t p = 1; p < FNombre; ++p)
        FTable[p] = FTable[0];
}

TypeDomaine TCumulsPlaces::Decrementer(uint32_t APlace, const TypeDomaine& ADomaine, int32_t AValeur,
                                       TypeDiagnostic ACauseDiagno)
{
    TypeCumulPlace& c = FTable[APlace];
    // Weeks already impossible are left out, so their counter stays frozen and they are not
    // answered a second time.
    const uint64_t d = ADomaine.FValeur & ~c.Impossible.FValeur & SemainesValPlaces;
    uint64_t resultat = 0;
    // AValeur has to lie in 0..255, as it is narrowed to the width of a counter.
    const uint8_t valeur = uint8_t(AValeur);
    PourChaqueSemaineValPlaces(d, [&](uint32_t w) {
        uint8_t& compteur = c.ValByte[w - 1];
        // The comparison is strict so that reaching 0 exactly exhausts the week, and the
        // subtraction cannot wrap. Counting down 2: a counter of 3 becomes 1, while 2 and 1 both
        // end at 0 and are answered.
        if (valeur < compteur) {
            compteur = uint8_t(compteur - valeur);
        } else {
            compteur = 0;
            resultat |= BitDeLaSemaine(w);
        }
    });
    c.Impossible = TypeDomaine(c.Impossible.FValeur | resultat);
    PourChaqueSemaineValPlaces(resultat, [&](uint32_t w) { c.Diagnostics[w - 1].Inclure(ACauseDiagno); });
    return TypeDomaine(resultat);
}

// ---- TValPlaces ----------------------------------------------------------------------------

TypeParametresMeilleurePlace ParametresMeilleurePlaceDeLaBase(TBaseXiOV& ABase)
{
    TypeParametresMeilleurePlace p;
    TBaseXiOV* base = &ABase;
    // Without a usable grid the default of 1 stays, because this number later divides the place
    // number.
    if (const TParametresTemps* temps = base->ParametresTemps(); temps && temps->PlacesParJour() > 0)
        p.PlacesParJour = temps->PlacesParJour();
    if (const TParametresDemiPension* dp = base->DemiPension()) {
        p.RegroupementAutourDP = dp->RegroupementAutourDP();
        p.PlaceDemiJournee = dp->PlaceDemiJournee();
    }
    return p;
}

TValPlaces::TValPlaces(uint32_t ANombrePlaces) : FNombre(ANombrePlaces), FTable(ANombrePlaces)
{
    Init();
}

void TValPlaces::Init()
{
    // All-zero bytes must mean an empty record: value 0, no week, no cause, not possible. A field
    // that owns memory or starts at something other than zero would break this reset.
    if (FNombre > 0)
        std::memset(static_cast<void*>(FTable.data()), 0, sizeof(TypeValPlace) * FNombre);
    FDomaineEvaluation = DomainePlein;
}

void TValPlaces::SetMeilleurDomaine(uint32_t APlace, int32_t ANbSemainesRequises, const TypeDomaine& AMeilleurDomaine,
                                    const TypeDomaine& ADomaineImpossible)
{
    TypeValPlace& p = FTable[APlace];
    // Both sets are cut to the evaluated weeks before the test, so weeks outside can neither
    // qualify nor block the place. With weeks 1..20 evaluated, best weeks 30..31 become empty and
    // the place is not possible even if 0 weeks are required.
    p.MeilleurDomaine = AMeilleurDomaine & FDomaineEvaluation;
    p.Impossible = ADomaineImpossible & FDomaineEvaluation;
    p.PlacePossible = !p.MeilleurDomaine.EstVide() && (p.MeilleurDomaine & p.Impossible).EstVide() &&
                      int64_t(p.MeilleurDomaine.NombreSemaines()) >= int64_t(ANbSemainesRequises);
}

TypeDiagnostics TValPlaces::DiagnosticsALaPlace(uint32_t APlace, const TypeDomaine& ADomaine) const
{
    TypeDiagnostics d;
    const TypeValPlace& p = FTable[APlace];
    PourChaqueSemaineValPlaces(ADomaine.FValeur, [&](uint32_t w) { d |= p.Diagnostics[w - 1]; });
    return d;
}

void TValPlaces::Interdire(uint32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACauseDiagno,
                           TypeGenreDiagnostic AGenreDiagno, TDiagnostics* ADiagnostics, uint32_t ANumeroRessource,
                           uint32_t ANumeroRelationCours)
{
    TypeValPlace& p = FTable[APlace];
    // Weeks add up over successive calls here, whereas SetMeilleurDomaine replaces them.
    if (!EstCauseSeule(ACauseDiagno))
        p.Impossible = TypeDomaine((p.Impossible.FValeur | ADomaine.FValeur) & SemainesValPlaces);
    PourChaqueSemaineValPlaces(ADomaine.FValeur, [&](uint32_t w) { p.Diagnostics[w - 1].Inclure(ACauseDiagno); });
    if (ADiagnostics)
        ADiagnostics->Ajouter(APlace, ADomaine, ACauseDiagno, AGenreDiagno, ANumeroRessource, ANumeroRelationCours);
}

void TValPlaces::IntegrerNouvelleValeur(uint32_t APlace, const TypeIntegerParSemaine& AValeurs,
                                        const TypeDomaine& ADomaine)
{
    TypeValPlace& p = FTable[APlace];
    // Weeks already impossible receive the value too, unlike in Ponderer. The result is dropped on
    // purpose: a sum at the forbidden mark leaves the impossible weeks unchanged.
    PourChaqueSemaineValPlaces(ADomaine.FValeur, [&](uint32_t w) {
        (void)TMethodesMathematique::IncrementerSansDebordement(p.ValInt[w - 1], AValeurs[w - 1]);
    });
}

void TValPlaces::Ponderer(uint32_t APlace, const TypeDomaine& ADomaine, int32_t AValeur, TypeDiagnostic ACauseDiagno,
                          TypeGenreDiagnostic AGenreDiagno, TDiagnostics* ADiagnostics, uint32_t ANumeroRessource,
                          uint32_t ANumeroRelationCours)
{
    TypeValPlace& p = FTable[APlace];
    uint64_t interdites = 0;
    // The increment answers true when the sum is at the forbidden mark; those weeks are gathered
    // first so that the diagnosis receives them in one call.
    PourChaqueSemaineValPlaces(ADomaine.FValeur & ~p.Impossible.FValeur, [&](uint32_t w) {
        if (TMethodesMathematique::IncrementerSansDebordement(p.ValInt[w - 1], AValeur))
            interdites |= BitDeLaSemaine(w);
    });
    if (interdites == 0)
        return;
    // The cause goes to ADiagnostics alone; the per-week causes of the record are not touched.
    p.Impossible = TypeDomaine(p.Impossible.FValeur | interdites);
    if (ADiagnostics)
        ADiagnostics->Ajouter(APlace, TypeDomaine(interdites), ACauseDiagno, AGenreDiagno, ANumeroRessource,
                              ANumeroRelationCours);
}

void TValPlaces::FusionnerValP(const TCumulsPlaces& ACumuls)
{
    // Only the places present in both tables are merged.
    const uint32_t n = std::min(FNombre, ACumuls.Nombre());
    for (uint32_t i = 0; i < n; ++i) {
        TypeValPlace& p = FTable[i];
        const TypeCumulPlace& c = ACumuls.Place(i);
        p.Impossible = TypeDomaine((p.Impossible.FValeur | c.Impossible.FValeur) & SemainesValPlaces);
        for (size_t w = 0; w < p.Diagnostics.size(); ++w)
            p.Diagnostics[w] |= c.Diagnostics[w];
    }
}

void TValPlaces::FusionnerEval(TEvalRess& AEvalRess, const TypeDomaine& ADomaine, uint32_t ADuree,
                               const TypePonderationsCalculateur& APonderationsCalculateur)
{
    if (ADuree == 0 || ADuree > FNombre)
        return;
    // The last start is FNombre - ADuree: with 4 places and a course of 2, starts 0, 1 and 2 are
    // valued.
    for (uint32_t place = 0; place + ADuree <= FNombre; ++place) {
        TypeValPlace& p = FTable[place];
        // Saves work only; the mask below would leave no week to value.
        if ((p.Impossible.FValeur & SemainesValPlaces) == SemainesValPlaces)
            continue;
        uint64_t interdites = 0;
        PourChaqueSemaineValPlaces(ADomaine.FValeur & ~p.Impossible.FValeur, [&](uint32_t w) {
            const int32_t v = AEvalRess.ValeurDeLaPlace(place, w, APonderationsCalculateur, ADuree);
            // A week forbidden by its evaluation becomes impossible without any cause being
            // recorded.
            if (TMethodesMathematique::IncrementerSansDebordement(p.ValInt[w - 1], v))
                interdites |= BitDeLaSemaine(w);
        });
        p.Impossible = TypeDomaine(p.Impossible.FValeur | interdites);
    }
}

TypeDomaine TValPlaces::ChoisirSemaines(const TypeValPlace& APlace, const TypeDomaine& A,
                                        const TypeDomaine& APrioritaire, uint32_t ANombre, int32_t& AValeur) const
{
    AValeur = 0;
    // Set and sum change together, so AValeur is the saturated total of exactly the weeks taken.
    const auto prendre = [&](uint64_t& APrises, uint32_t w) {
        APrises |= BitDeLaSemaine(w);
        (void)TMethodesMathematique::IncrementerSansDebordement(AValeur, APlace.ValInt[w - 1]);
    };
    const uint64_t prioritaires = APrioritaire.FValeur & A.FValeur & SemainesValPlaces;
    uint64_t prises = 0;
    uint64_t reserve = A.FValeur & SemainesValPlaces;
    // Priority weeks that fit are all taken first, whatever their value. If there are too many,
    // the pool shrinks to them: with 2 wanted and 3..6 prioritised, only 3..6 compete.
    if (uint32_t(std::popcount(prioritaires)) > ANombre)
        reserve = prioritaires;
    else
        PourChaqueSemaineValPlaces(prioritaires, [&](uint32_t w) { prendre(prises, w); });

    // Each turn takes at least one week or breaks, so the loop ends.
    while (uint32_t(std::popcount(prises)) < ANombre) {
        // The weeks of the highest value still free in the pool.
        uint64_t candidates = 0;
        int32_t meilleure = ValeurMinimaleChoisie;
        PourChaqueSemaineValPlaces(reserve & ~prises, [&](uint32_t w) {
            const int32_t v = APlace.ValInt[w - 1];
            if (v < ValeurMinimaleChoisie)
                return;
            // The empty test admits a first week worth exactly the minimum, which the strict
            // comparison would refuse.
            if (candidates == 0 || v > meilleure) {
                meilleure = v;
                candidates = BitDeLaSemaine(w);
            } else if (v == meilleure) {
                candidates |= BitDeLaSemaine(w);
            }
        });
        if (candidates == 0)
            break; // nothing worth choosing is left: the weeks taken so far
        const uint32_t restant = ANombre - uint32_t(std::popcount(prises));
        if (uint32_t(std::popcount(candidates)) <= restant) {
            PourChaqueSemaineValPlaces(candidates, [&](uint32_t w) { prendre(prises, w); });
            continue;
        }
        // The group does not fit: one week at a time, lowest first, next to taken weeks first.
        const auto voisinPris = [&](uint32_t w, bool AHorsAnnee) {
            // AHorsAnnee stands for the neighbour missing before week 1 or after the last week.
            const bool avant = w == 1 ? AHorsAnnee : (prises & BitDeLaSemaine(w - 1)) != 0;
            const bool apres = w == TypeDomaine::NombreSemainesAnnee ? AHorsAnnee : (prises & BitDeLaSemaine(w + 1)) != 0;
            return std::pair<bool, bool>(avant, apres);
        };
        // Pass 0 wants both neighbours taken, pass 1 one of them, pass 2 accepts any candidate.
        // The year's edge counts as taken in pass 0 only. With week 51 taken and 50 and 52 tied
        // for one slot, 52 wins in pass 0.
        for (int passe = 0; passe < 3 && uint32_t(std::popcount(prises)) < ANombre; ++passe) {
            for (uint32_t w = 1; w <= TypeDomaine::NombreSemainesAnnee && uint32_t(std::popcount(prises)) < ANombre; ++w) {
                if (!(candidates & BitDeLaSemaine(w)) || (prises & BitDeLaSemaine(w)))
                    continue;
                bool retenue = true;
                if (passe == 0) {
                    const auto [avant, apres] = voisinPris(w, true);
                    retenue = avant && apres;
                } else if (passe == 1) {
                    const auto [avant, apres] = voisinPris(w, false);
                    retenue = avant || apres;
                }
                // A week taken here counts as a neighbour for the following ones in the same pass,
                // so a run can grow upwards.
                if (retenue)
                    prendre(prises, w);
            }
        }
    }
    return TypeDomaine(prises);
}

void TValPlaces::TrouverMeilleurs(const TypeDomaine& ADomainePotentiel, uint32_t ANombreSemaines,
                                  const EnsembleCardinal& APlacesActuelles, uint32_t ADureeDuCours,
                                  bool AAvecDiagnostic, uint32_t& AMeilleurePlace, TypeDomaine& AMeilleurDomaine,
                                  const TypeDomaine& ADomainePrioritaire, const TypeParametresMeilleurePlace& AParametres)
{
    // The outputs are cleared before the inputs are read, so AMeilleurDomaine must not be the
    // object passed as ADomainePotentiel or ADomainePrioritaire.
    AMeilleurePlace = FNombre;
    AMeilleurDomaine = DomaineVide;
    uint32_t nombreMeilleure = 0;
    int32_t valeurMeilleure = TMethodesMathematique::MoinsInfini;
    int64_t distanceMeilleure = TMethodesMathematique::PlusInfini;
    const uint32_t ppj = AParametres.PlacesParJour > 0 ? AParametres.PlacesParJour : 1;

    for (uint32_t place = 0; place < FNombre; ++place) {
        TypeValPlace& p = FTable[place];
        const TypeDomaine a(ADomainePotentiel.FValeur & ~p.Impossible.FValeur & SemainesValPlaces);
        const uint32_t h = a.NombreSemaines();
        // A skipped place keeps its earlier PlacePossible, best weeks and value, which are zero
        // only if nothing has set them since Init.
        if (h == 0 && ANombreSemaines > 0)
            continue;
        p.PlacePossible = h >= ANombreSemaines;
        int32_t v = 0;

        const int64_t rang = place % ppj;
        int64_t distance = rang;
        if (AParametres.RegroupementAutourDP) {
            const int64_t m = AParametres.PlaceDemiJournee;
            // The course may start at the half-day or end there, whichever is nearer. With the
            // half-day at 2 and a duration of 1, ranks 1 and 2 are at distance 0, ranks 0 and 3 at
            // distance 1.
            distance = std::min(std::llabs(m - rang), std::llabs(m - int64_t(ADureeDuCours) - rang));
        }
        const bool actuelle = APlacesActuelles.Contient(place);

        bool remplace = false;
        TypeDomaine choisies;
        if (h > ANombreSemaines) {
            choisies = ChoisirSemaines(p, a, ADomainePrioritaire, ANombreSemaines, v);
            p.MeilleurDomaine = choisies;
            const uint32_t c = choisies.NombreSemaines();
            // A best place still short of weeks loses outright; otherwise value decides, then
            // being a current place, then the smaller distance.
            remplace = nombreMeilleure < ANombreSemaines || c > nombreMeilleure ||
                       (c == nombreMeilleure && (v > valeurMeilleure ||
                                                 (v == valeurMeilleure && (actuelle || distance < distanceMeilleure))));
            // Set even when this place is not retained: from here on, a place with fewer free
            // weeks than required cannot win.
            nombreMeilleure = ANombreSemaines;
        } else if (AAvecDiagnostic || h >= nombreMeilleure) {
            if (h == ANombreSemaines)
                p.MeilleurDomaine = a;
            choisies = a;
            PourChaqueSemaineValPlaces(a.FValeur, [&](uint32_t w) {
                (void)TMethodesMathematique::IncrementerSansDebordement(v, p.ValInt[w - 1]);
            });
            // More weeks beat any value. With 5 required, a place with 3 free weeks replaces one
            // with 2, yet its PlacePossible stays false, so callers must check it separately.
            remplace = h > nombreMeilleure ||
                       (h == nombreMeilleure && (v > valeurMeilleure ||
                                                 (v == valeurMeilleure && (actuelle || distance < distanceMeilleure))));
            if (remplace)
                nombreMeilleure = h;
        }
        if (remplace) {
            AMeilleurePlace = place;
            AMeilleurDomaine = choisies;
            // Distance 0 for a current place stops a later, non-current one from winning a tie, as
            // no distance is below 0.
            distanceMeilleure = actuelle ? 0 : distance;
            valeurMeilleure = v;
        }
        // Stored for losing places as well; it is 0 when neither branch valued the place.
        p.ValeurPlace = v;
    }
}

} // namespace orv
