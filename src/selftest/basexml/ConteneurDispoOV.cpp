/*
 * Fills the entries from the availability articles of a course or a resource, and creates
 * availabilities from the entries in a base. SetGenre must come first, since FEstCours decides at
 * each step whether the course or the resource side is used. Reading collects the article numbers,
 * turns each into a run sorted by kind, then groups the runs; writing goes the other way, run by
 * run, through the matching service. Both take the places per day from the base at hand, because
 * the split of the week into days depends on it.
 */
#include "selftest/basexml/ConteneurDispoOV.h"

#include "business/services/ServiceCours.h"
#include "data/acces/ServiceRessource.h"
#include "domain/cours/Cours.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/temps/ParametresTemps.h"
#include "selftest/basexml/BaseOVDeRang.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// The kind of availability at a position of the kind names ("Voeu", then "Indispo").
TypeGenreDisponibilite GenreDePosition(size_t AGenre)
{
    return AGenre == 0 ? TypeGenreDisponibilite::GRVoeu : TypeGenreDisponibilite::GRDisponibilite;
}

size_t PositionDeGenre(TypeGenreDisponibilite AGenre)
{
    // Any kind other than GRVoeu goes to position 1, with the unavailabilities.
    return AGenre == TypeGenreDisponibilite::GRVoeu ? 0 : 1;
}

} // namespace

void TConteneurDispoOV::SetGenre(const QString& AGenre)
{
    FEstCours = AGenre == QStringLiteral("Cours");
    FPGenre = AGenre;
}

// AGenre and APlage are set on success alone; on false they keep the caller's values.
bool TConteneurDispoOV::LireDisponibilite(uint32_t AIBase, uint32_t ANumero, size_t& AGenre, TypePlageDispo& APlage)
{
    TBaseXiOV& base = BaseOVDeRang(AIBase);
    if (FEstCours) {
        TypeDisponibiliteCours d;
        if (!base.XiDisponibiliteCours()->TryGet(ANumero, d))
            return false;
        AGenre = PositionDeGenre(d.Genre);
        APlage = {d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite};
        return true;
    }
    TypeDisponibiliteRessource d;
    if (!base.XiDisponibiliteRessource()->TryGet(ANumero, d))
        return false;
    AGenre = PositionDeGenre(d.Genre);
    APlage = {d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite};
    return true;
}

// The last place comes before the first in these parameters, while the services take the first
// place first: mind the order when calling or overriding.
void TConteneurDispoOV::CreerDisponibilite(uint32_t AIBase, uint32_t AProprietaire, const TypeDomaine& ASemaines,
                                           uint32_t APlaceFin, uint32_t APlaceDebut, size_t AGenre)
{
    const TListeProxiesServicesInvocables* services = BaseOVDeRang(AIBase).ListeProxies();
    if (FEstCours)
        DonnerServiceCours(services)->AjouterDisponibilite(AProprietaire, APlaceDebut, APlaceFin, ASemaines,
                                                           GenreDePosition(AGenre));
    else
        DonnerServiceRessource(services)->AjouterDisponibilite(AProprietaire, APlaceDebut, APlaceFin, ASemaines,
                                                               GenreDePosition(AGenre));
}

void TConteneurDispoOV::LectureBase(uint32_t AIBase, uint32_t ANumero)
{
    TBaseXiOV& base = BaseOVDeRang(AIBase);
    FPlacesJour = base.ParametresTemps()->PlacesParJour();
    FJourSemaine = 7;
    // Emptied before the owner is looked up, so an unreadable or child course ends with empty
    // lists and not with a previous owner's entries.
    FDispo.assign(size_t(FTypesDispo.size()), {});
    std::vector<uint32_t> articles;
    if (FEstCours) {
        TypeCours c;
        if (!base.XiCours()->TryGet(ANumero, c) || c.ParenteCours == TypeParenteCours::CoursFils)
            return;
        articles = base.XiDisponibiliteCours()->NumerosArticlesDeCoursNumero(ANumero);
    } else {
        // The resource query is limited to FDomaineAnnee, which must therefore be set before
        // reading; the course query takes no weeks.
        articles = base.XiDisponibiliteRessource()->ListeDisponibilitesDeRessource(ANumero, FDomaineAnnee);
    }
    // Runs are gathered by kind first so that each kind is grouped in one call, with all its runs
    // marked on the same grids.
    std::vector<std::vector<TypePlageDispo>> plages(FDispo.size());
    for (uint32_t n : articles) {
        size_t genre = 0;
        TypePlageDispo p;
        if (LireDisponibilite(AIBase, n, genre, p) && genre < plages.size())
            plages[genre].push_back(p);
    }
    for (size_t g = 0; g < plages.size(); ++g)
        GrouperDisponibilites(g, plages[g]);
}

uint32_t TConteneurDispoOV::EcritureBase(uint32_t AIBase, uint32_t AResult, const QString&)
{
    // Entries hold days and places of the day, so their place in the week follows the base being
    // written: day 1, place 0 is place 4 with 4 places a day, but place 6 with 6.
    FPlacesJour = BaseOVDeRang(AIBase).ParametresTemps()->PlacesParJour();
    FJourSemaine = 7;
    // Number 0 means there is no owner to attach availabilities to.
    if (AResult == 0)
        return 0;
    for (size_t g = 0; g < FDispo.size(); ++g)
        for (const TypePlageDispo& p : PlagesDisponibilites(g))
            CreerDisponibilite(AIBase, AResult, p.Semaines, p.PlaceFin, p.PlaceDebut, g);
    return 0;
}

} // namespace orv
