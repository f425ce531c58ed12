/*
 * Goes through the resources of the world's kind and sets or clears each one's extracted mark
 * according to the criteria. Executer works out the occupation criterion once, then
 * ExtraireRessource tests each resource itself and, failing that, its parts and options. The
 * operation decides which resources are looked at and what a match does to the mark.
 */
#include "screens/listes/extraction/ExtractionRessourcesCriteres.h"

#include "screens/listes/extraction/MondeExtractionRessource.h"

#include "domain/enums/Enumerations.h"

#include <algorithm>

namespace orv {

namespace {

bool MarqueCritere(const TypeOccupation& AMarques, uint32_t APlace)
{
    // The size test comes first, as the marks may hold fewer words than the week has places: place
    // 40 lies in word 1, so with a single word it counts as unmarked.
    return APlace / 32 < AMarques.size() && TMethodesBitSet::BitIsIncluded(AMarques, uint16_t(APlace));
}

} // namespace

// Gives 0 with no marks, 2 for occupied marks only, 3 for free marks only, 4 for both; 0 spares
// reading the week's occupation.
int32_t CritereOccupation(const TCriteresExtractionRessource& ACriteres)
{
    const bool occupe = !TMethodesBitSet::IsEmpty(ACriteres.MarquesOccupe);
    const bool libre = !TMethodesBitSet::IsEmpty(ACriteres.MarquesLibre);
    if (occupe && libre)
        return 4;
    if (occupe)
        return 2;
    return libre ? 3 : 0;
}

bool TExtractionRessourcesCriteres::OccupationRepondAuxCriteres(uint32_t ARessource, int32_t ACritere) const
{
    const std::vector<bool> occupation = FMonde.OccupationSemaine(ARessource, FCriteres.Semaines);
    // Bounded by the shorter of the two, so occupation[p] stays in range.
    const uint32_t places = std::min<uint32_t>(FCriteres.NombrePlaces, uint32_t(occupation.size()));
    bool occupeSurUneMarque = false;
    for (uint32_t p = 0; p < places; ++p) {
        // The two kinds of marks differ: every free mark must be free, while one occupied mark is
        // enough. With occupied marks 3 and 4 and free mark 10, a resource busy at 4 only passes;
        // busy at 4 and 10, it fails.
        if (MarqueCritere(FCriteres.MarquesLibre, p) && occupation[p])
            return false;
        if (MarqueCritere(FCriteres.MarquesOccupe, p) && occupation[p])
            occupeSurUneMarque = true;
    }
    return (ACritere != 2 && ACritere != 4) || occupeSurUneMarque;
}

// All criteria must hold; one left at 0 or empty is not applied.
bool TExtractionRessourcesCriteres::RessourceRepondAuxCriteres(uint32_t ARessource, int32_t ACritere) const
{
    if (FCriteres.Proprietaire != 0 && FMonde.Proprietaire(ARessource) != FCriteres.Proprietaire)
        return false;
    if (FCriteres.AccessibleA != 0 && FMonde.InaccessibleA(ARessource, FCriteres.AccessibleA))
        return false;
    if (ACritere != 0 && !OccupationRepondAuxCriteres(ARessource, ACritere))
        return false;
    const TypeGenreRessource genre = FMonde.Genre();
    // Rubrics are not tested for groups.
    if (genre != TypeGenreRessource::Groupe && !FCriteres.Rubriques.empty()) {
        const std::vector<uint32_t> siennes = FMonde.Rubriques(ARessource);
        const auto sienne = [&siennes](uint32_t ARubrique) {
            return std::find(siennes.begin(), siennes.end(), ARubrique) != siennes.end();
        };
        const bool ok = FCriteres.ToutesLesRubriques ? std::all_of(FCriteres.Rubriques.begin(), FCriteres.Rubriques.end(), sienne)
                                                     : std::any_of(FCriteres.Rubriques.begin(), FCriteres.Rubriques.end(), sienne);
        if (!ok)
            return false;
    }
    if (genre == TypeGenreRessource::Salle && !FCriteres.Sites.empty()) {
        uint32_t site = FMonde.SiteDeSalle(ARessource);
        // A room without a site is judged as belonging to the default one.
        if (site == 0)
            site = FMonde.SiteParDefaut();
        if (FCriteres.Sites.count(site) == 0)
            return false;
    }
    return true;
}

// A single part or option has to meet all the criteria by itself; matches are not combined across
// several. Parts are tried only on request, options always.
bool TExtractionRessourcesCriteres::UnePartieRepondAuxCriteres(uint32_t ARessource, int32_t ACritere) const
{
    if (FCriteres.RecherchePartie)
        for (uint32_t partie : FMonde.Parties(ARessource))
            if (partie != ARessource && RessourceRepondAuxCriteres(partie, ACritere))
                return true;
    for (uint32_t option : FMonde.Options(ARessource))
        if (RessourceRepondAuxCriteres(option, ACritere))
            return true;
    return false;
}

void TExtractionRessourcesCriteres::ExtraireRessource(uint32_t ARessource, int32_t ACritere)
{
    const bool extraite = FMonde.EstExtraite(ARessource);
    const int32_t operation = FCriteres.Operation;
    if (operation == 0 && FCriteres.LimiterAuxExtraites && !extraite)
        return;
    // Operation 1 only adds and 2 only removes, so resources already in the final state are
    // skipped before the costlier tests.
    if ((operation == 1 && extraite) || (operation == 2 && !extraite))
        return;
    const bool repond = RessourceRepondAuxCriteres(ARessource, ACritere) || UnePartieRepondAuxCriteres(ARessource, ACritere);
    // Under operation 2 a match clears the mark. Under operation 0 a resource that does not match
    // loses its mark, which replaces the former extraction.
    FMonde.MarquerExtraite(ARessource, operation == 2 ? !repond : repond);
}

void TExtractionRessourcesCriteres::Executer()
{
    const int32_t critere = CritereOccupation(FCriteres);
    for (uint32_t r : FMonde.RessourcesDuGenre())
        ExtraireRessource(r, critere);
}

} // namespace orv
