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
    return AGenre == TypeGenreDisponibilite::GRVoeu ? 0 : 1;
}

} // namespace

void TConteneurDispoOV::SetGenre(const QString& AGenre)
{
    FEstCours = AGenre == QStringLiteral("Cours");
    FPGenre = AGenre;
}

void TConteneurDispoOV::LectureBase(uint32_t AIBase, uint32_t ANumero)
{
    TBaseXiOV& base = BaseOVDeRang(AIBase);
    FPlacesJour = base.ParametresTemps()->PlacesParJour();
    FJourSemaine = 7;
    FDispo.assign(size_t(FTypesDispo.size()), {});
    std::vector<std::vector<TypePlageDispo>> plages(FDispo.size());
    if (FEstCours) {
        TypeCours c;
        if (!base.XiCours()->TryGet(ANumero, c) || c.ParenteCours == TypeParenteCours::CoursFils)
            return;
        TXiDisponibiliteCours* dispos = base.XiDisponibiliteCours();
        for (uint32_t n : dispos->NumerosArticlesDeCoursNumero(ANumero)) {
            TypeDisponibiliteCours d;
            if (dispos->TryGet(n, d))
                plages[PositionDeGenre(d.Genre)].push_back({d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite});
        }
    } else {
        TXiDisponibiliteRessource* dispos = base.XiDisponibiliteRessource();
        for (uint32_t n : dispos->ListeDisponibilitesDeRessource(ANumero, FDomaineAnnee)) {
            TypeDisponibiliteRessource d;
            if (dispos->TryGet(n, d))
                plages[PositionDeGenre(d.Genre)].push_back({d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite});
        }
    }
    for (size_t g = 0; g < plages.size(); ++g)
        GrouperDisponibilites(g, plages[g]);
}

uint32_t TConteneurDispoOV::EcritureBase(uint32_t AIBase, uint32_t AResult, const QString&)
{
    TBaseXiOV& base = BaseOVDeRang(AIBase);
    FPlacesJour = base.ParametresTemps()->PlacesParJour();
    FJourSemaine = 7;
    if (AResult == 0)
        return 0;
    for (size_t g = 0; g < FDispo.size(); ++g)
        for (const TypePlageDispo& p : PlagesDisponibilites(g)) {
            if (FEstCours)
                DonnerServiceCours(base.ListeProxies())
                    ->AjouterDisponibilite(AResult, p.PlaceDebut, p.PlaceFin, p.Semaines, GenreDePosition(g));
            else
                DonnerServiceRessource(base.ListeProxies())
                    ->AjouterDisponibilite(AResult, p.PlaceDebut, p.PlaceFin, p.Semaines, GenreDePosition(g));
        }
    return 0;
}

} // namespace orv
