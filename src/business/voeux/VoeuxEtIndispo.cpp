/*
 * Turns availability records into four flags per place of the week: one table per resource or
 * course, then one table combined over the selection. A fill resets the member table, folds in
 * each item's table through Combiner and last records the weeks the result stands for.
 * SetVoeuxIndispo and IdentiqueA compare against those recorded weeks, so table and weeks must
 * change together. Weeks are bits of a 64-bit mask, which makes union, intersection and coverage
 * plain bit operations.
 */
#include "business/voeux/VoeuxEtIndispo.h"

#include "domain/cours/DisponibiliteCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesRessources.h"

#include <algorithm>

namespace orv {

namespace {

// Bits of FValeur outside Masque are dropped, so they can neither count as a week nor spoil a
// coverage test.
uint64_t SemainesDe(const TypeDomaine& ADomaine)
{
    return ADomaine.FValeur & TypeDomaine::Masque;
}

// The weeks of D that W leaves out are none: W covers D (and W is not empty, so that a flag for
// the whole domain always comes with its partial flag).
bool CouvreDomaine(uint64_t ASemaines, uint64_t ADomaine)
{
    // With D = 0b0110, W = 0b1110 leaves nothing of D out and gives true, while W = 0b0010 leaves
    // 0b0100 and gives false. The callers cut W to D first, so an empty D brings an empty W and
    // false.
    return ASemaines != 0 && (ADomaine & ~ASemaines) == 0;
}

} // namespace

TVoeuxEtIndispo::TVoeuxEtIndispo(const TBaseXiOV& ABaseXiOV)
    : TVoeuxEtIndispo(ABaseXiOV.ParametresTemps(), ABaseXiOV.XiDisponibiliteRessource(),
                      ABaseXiOV.XiDisponibiliteCours(), ABaseXiOV.RequetesRessources(), ABaseXiOV.RequetesCours())
{
}

TVoeuxEtIndispo::TVoeuxEtIndispo(TParametresTemps* AParametresTemps,
                                 TXiDisponibiliteRessource* AXiDisponibiliteRessource,
                                 TXiDisponibiliteCours* AXiDisponibiliteCours, TRequetesRessources* ARequetesRessources,
                                 TRequetesCours* ARequetesCours)
    : FParametresTemps(AParametresTemps),
      FRequetesCours(ARequetesCours),
      FRequetesRessources(ARequetesRessources),
      FXiDisponibiliteCours(AXiDisponibiliteCours),
      FXiDisponibiliteRessource(AXiDisponibiliteRessource)
{
    // The table has its full size before the first fill, so reads and clicks find an entry at
    // once.
    FTableauVoeuxIndispo.assign(PlacesParSemaine(), TypeVoeuxEtIndispo{});
}

uint32_t TVoeuxEtIndispo::PlacesParSemaine() const
{
    // Null time settings count as a week of zero places, which makes the tables empty.
    return FParametresTemps ? FParametresTemps->PlacesParSemaine() : 0;
}

void TVoeuxEtIndispo::Assign(const TVoeuxEtIndispo& AVoeuxEtIndispo)
{
    if (&AVoeuxEtIndispo == this)
        return;
    // The pointers are shared: afterwards both objects read the same base.
    FParametresTemps = AVoeuxEtIndispo.FParametresTemps;
    FRequetesCours = AVoeuxEtIndispo.FRequetesCours;
    FRequetesRessources = AVoeuxEtIndispo.FRequetesRessources;
    FXiDisponibiliteCours = AVoeuxEtIndispo.FXiDisponibiliteCours;
    FXiDisponibiliteRessource = AVoeuxEtIndispo.FXiDisponibiliteRessource;
    FTableauVoeuxIndispo = AVoeuxEtIndispo.FTableauVoeuxIndispo;
    FDomaine = AVoeuxEtIndispo.FDomaine;
}

TypeVoeuxEtIndispoDynArray TVoeuxEtIndispo::TableauRessource(const TypeRessourceEx& ARessource,
                                                             const TypeDomaine& ADomaine) const
{
    const uint32_t places = PlacesParSemaine();
    TypeVoeuxEtIndispoDynArray tableau(places);
    const uint64_t d = SemainesDe(ADomaine);

    // A group is computed place by place for all its members together, so one member's weeks can
    // complete another's.
    if (ARessource.Genre == TypeGenreRessourceEx::GroupeEx) {
        const std::vector<uint32_t> membres = FRequetesRessources->ListeComposantesDuGroupe(ARessource.Numero);
        for (uint32_t p = 0; p < places; ++p) {
            TypeDomaine indispo, voeux;
            FXiDisponibiliteRessource->GetDomaineIndipoVoeuxRessources(membres, p, ADomaine, indispo, voeux);
            // Cut back to d, so that weeks outside those asked cannot raise a partial flag.
            const uint64_t i = SemainesDe(indispo) & d, v = SemainesDe(voeux) & d;
            TypeVoeuxEtIndispo& e = tableau[p];
            e.EstIndisponible = i != 0;
            e.IndispSurToutLeDomaine = CouvreDomaine(i, d);
            e.AvecVoeux = v != 0;
            e.VoeuxSurToutLeDomaine = CouvreDomaine(v, d);
        }
        return tableau;
    }

    uint32_t numero = ARessource.Numero;
    // A part is read under the number NumeroMere gives; records stored under the part's own number
    // are not consulted.
    if (ARessource.Genre == TypeGenreRessourceEx::PartieEx)
        numero = FRequetesRessources->NumeroMere(numero);
    // A 0 from NumeroMere also ends here, with all flags false.
    if (numero == 0 || places == 0)
        return tableau;

    // The weeks of the records at each place, united, then compared with the domain: two records
    // that share the year between them cover it.
    std::vector<uint64_t> semainesIndispo(places, 0), semainesVoeux(places, 0);
    for (uint32_t n : FXiDisponibiliteRessource->ListeDisponibilitesDeRessource(numero, ADomaine)) {
        TypeDisponibiliteRessource r;
        // Passed over: a record that cannot be read, one that runs backwards (30 to 25) and one
        // that starts past the week. The start test also proves places is at least 1, so places -
        // 1 below cannot wrap.
        if (!FXiDisponibiliteRessource->TryGet(n, r) || r.PlaceFin < r.PlaceDebut || r.PlaceDebut >= places)
            continue;
        const uint64_t semaines = SemainesDe(r.DomaineDisponibilite) & d;
        if (semaines == 0)
            continue;
        // Every genre other than GRDisponibilite is counted as a wish.
        std::vector<uint64_t>& cible =
            r.Genre == TypeGenreDisponibilite::GRDisponibilite ? semainesIndispo : semainesVoeux;
        // An end past the week is cut to the last place: with 50 places, a record from 48 to 90
        // fills 48 and 49.
        const uint32_t fin = std::min(r.PlaceFin, places - 1);
        for (uint32_t p = r.PlaceDebut; p <= fin; ++p)
            cible[p] |= semaines;
    }
    // Over weeks 1 to 52, records for 1 to 26 and 27 to 52 at one place set both flags; the first
    // record alone sets only the partial one.
    for (uint32_t p = 0; p < places; ++p) {
        TypeVoeuxEtIndispo& e = tableau[p];
        e.EstIndisponible = semainesIndispo[p] != 0;
        e.IndispSurToutLeDomaine = CouvreDomaine(semainesIndispo[p], d);
        e.AvecVoeux = semainesVoeux[p] != 0;
        e.VoeuxSurToutLeDomaine = CouvreDomaine(semainesVoeux[p], d);
    }
    return tableau;
}

// The weeks of the records are not looked at: a valid record sets the partial and the full flag of
// its genre together. The genres do not exclude each other, so a place can end with all four
// flags.
TypeVoeuxEtIndispoDynArray TVoeuxEtIndispo::TableauCours(uint32_t ACours) const
{
    const uint32_t places = PlacesParSemaine();
    TypeVoeuxEtIndispoDynArray tableau(places);
    if (places == 0)
        return tableau;
    for (uint32_t n : FRequetesCours->ListeDisponibilitesDeCours(ACours)) {
        TypeDisponibiliteCours r;
        if (!FXiDisponibiliteCours->TryGet(n, r) || r.PlaceFin < r.PlaceDebut || r.PlaceDebut >= places)
            continue;
        const bool indispo = r.Genre == TypeGenreDisponibilite::GRDisponibilite;
        const uint32_t fin = std::min(r.PlaceFin, places - 1);
        for (uint32_t p = r.PlaceDebut; p <= fin; ++p) {
            TypeVoeuxEtIndispo& e = tableau[p];
            if (indispo)
                e.EstIndisponible = e.IndispSurToutLeDomaine = true;
            else
                e.AvecVoeux = e.VoeuxSurToutLeDomaine = true;
        }
    }
    return tableau;
}

void TVoeuxEtIndispo::Combiner(TypeVoeuxEtIndispoDynArray& ACumul, const TypeVoeuxEtIndispoDynArray& ATableau,
                               bool APremier)
{
    // The full flags are combined with AND, so starting from the reset table, all false, would
    // keep them false for good. The first table is copied instead.
    if (APremier) {
        ACumul = ATableau;
        return;
    }
    const size_t n = std::min(ACumul.size(), ATableau.size());
    for (size_t p = 0; p < n; ++p) {
        TypeVoeuxEtIndispo& c = ACumul[p];
        const TypeVoeuxEtIndispo& t = ATableau[p];
        // A place unavailable on all weeks for one item and free for the next keeps
        // EstIndisponible through the OR and loses IndispSurToutLeDomaine through the AND.
        c.EstIndisponible = c.EstIndisponible || t.EstIndisponible;
        c.AvecVoeux = c.AvecVoeux || t.AvecVoeux;
        c.IndispSurToutLeDomaine = c.IndispSurToutLeDomaine && t.IndispSurToutLeDomaine;
        c.VoeuxSurToutLeDomaine = c.VoeuxSurToutLeDomaine && t.VoeuxSurToutLeDomaine;
    }
}

void TVoeuxEtIndispo::RemplirVoeuxIndispoRessources(const std::vector<TypeRessourceEx>& ARessources,
                                                    int32_t APositionMax, const TypeDomaine& ADomaine)
{
    FTableauVoeuxIndispo.assign(PlacesParSemaine(), TypeVoeuxEtIndispo{});
    bool premier = true;
    // The size is made signed before 1 is taken off, so an empty list gives -1 and the loop does
    // not run.
    const int32_t dernier = std::min(APositionMax, int32_t(ARessources.size()) - 1);
    for (int32_t i = 0; i <= dernier; ++i) {
        const TypeRessourceEx& r = ARessources[size_t(i)];
        // A skipped 0 leaves premier true, so the first real item is still copied and not combined
        // with the reset table.
        if (r.Numero == 0)
            continue;
        Combiner(FTableauVoeuxIndispo, TableauRessource(r, ADomaine), premier);
        premier = false;
    }
    FDomaine = TypeDomaine(SemainesDe(ADomaine));
}

void TVoeuxEtIndispo::RemplirVoeuxIndispoCours(const std::vector<uint32_t>& ACours, int32_t APositionMax,
                                               const TypeDomaine& /*ADomaine*/)
{
    FTableauVoeuxIndispo.assign(PlacesParSemaine(), TypeVoeuxEtIndispo{});
    bool premier = true;
    const int32_t dernier = std::min(APositionMax, int32_t(ACours.size()) - 1);
    for (int32_t i = 0; i <= dernier; ++i) {
        const uint32_t c = ACours[size_t(i)];
        if (c == 0)
            continue;
        Combiner(FTableauVoeuxIndispo, TableauCours(c), premier);
        premier = false;
    }
    // TableauCours ignores the weeks asked, so the year is recorded even for an empty list; a
    // click then counts as whole only with DomainePlein.
    FDomaine = DomainePlein;
}

void TVoeuxEtIndispo::SetVoeuxIndispo(uint32_t APlace, const TypeDomaine& ADomaine, bool AValeur,
                                      TypeGenreDisponibilite AGenre)
{
    if (APlace >= FTableauVoeuxIndispo.size())
        return;
    TypeVoeuxEtIndispo& e = FTableauVoeuxIndispo[APlace];
    // The test is equality, not inclusion. On other weeks the full flag is left alone, since the
    // table keeps flags and not the weeks behind them.
    if (!(ADomaine == FDomaine)) {
        if (AGenre == TypeGenreDisponibilite::GRDisponibilite)
            e.EstIndisponible = AValeur;
        else if (AGenre == TypeGenreDisponibilite::GRVoeu)
            e.AvecVoeux = AValeur;
        return;
    }
    if (AGenre == TypeGenreDisponibilite::GRDisponibilite) {
        e.IndispSurToutLeDomaine = AValeur;
        e.EstIndisponible = AValeur;
        // Only setting an unavailability clears the wishes; removing one leaves them as they are.
        if (AValeur)
            e.VoeuxSurToutLeDomaine = e.AvecVoeux = false;
    } else if (AGenre == TypeGenreDisponibilite::GRVoeu) {
        // A partial unavailability is enough to refuse a wish, but a wish can be removed in any
        // state.
        if (AValeur && e.EstIndisponible)
            return;
        e.VoeuxSurToutLeDomaine = AValeur;
        e.AvecVoeux = AValeur;
    }
}

bool TVoeuxEtIndispo::IdentiqueA(const TVoeuxEtIndispo& AVoeuxEtIndispo) const
{
    // The weeks count as much as the flags; the references to the base do not.
    return FDomaine == AVoeuxEtIndispo.FDomaine && FTableauVoeuxIndispo == AVoeuxEtIndispo.FTableauVoeuxIndispo;
}

bool TVoeuxEtIndispo::IdentiqueA(IVoeuxEtIndispo* AVoeuxEtIndispo)
{
    // The cast gives null for a null pointer as well as for another implementation, so both answer
    // false.
    const auto* autre = dynamic_cast<const TVoeuxEtIndispo*>(AVoeuxEtIndispo);
    return autre && IdentiqueA(*autre);
}

TypeVoeuxEtIndispo TVoeuxEtIndispo::VoeuxIndispoPlace(uint32_t APlace) const
{
    return APlace < FTableauVoeuxIndispo.size() ? FTableauVoeuxIndispo[APlace] : TypeVoeuxEtIndispo{};
}

TypeVoeuxEtIndispo TVoeuxEtIndispo::VoeuxIndispoJourPlace(uint32_t AJour, uint32_t APlace) const
{
    const uint32_t parJour = FParametresTemps ? FParametresTemps->PlacesParJour() : 0;
    // Without this test, place parJour + 3 of day 1 would be read as place 3 of day 2.
    if (APlace >= parJour)
        return {};
    return VoeuxIndispoPlace(AJour * parJour + APlace);
}

} // namespace orv
