/*
 * Works out where teaching takes place: the sites a course touches, with the weeks for each, and
 * the single site of a room. For a course, its own site is entered first and the sites of its
 * rooms are then added from its relations. For a room, the site of its group takes precedence, the
 * group being found through TRequetesSalles.
 */
#include "timetable/requetes/RequetesSites.h"

#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/requetes/internal/LectureArticles.h"
#include "timetable/requetes/internal/Semaines.h"

namespace orv {

TRequetesSites::TRequetesSites(TXiCours* AXiCours,
    TXiRelationCours* AXiRelationCours,
    TXiRessource* AXiRessource,
    TXiSite* AXiSite,
    TXiTrajetSite* AXiTrajetSite,
    TRequetesCours* ARequetesCours,
    TRequetesRessources* ARequetesRessources,
    TRequetesSalles* ARequetesSalles)
    : FXiCours(AXiCours),
      FXiRelationCours(AXiRelationCours),
      FXiRessource(AXiRessource),
      FXiSite(AXiSite),
      FXiTrajetSite(AXiTrajetSite),
      FRequetesCours(ARequetesCours),
      FRequetesRessources(ARequetesRessources),
      FRequetesSalles(ARequetesSalles)
{
}

bool TRequetesSites::GetSitesConcernesParCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                               TAssociationCardinalDomaine& ASitesConcernes,
                                               bool AAussiHorsPotentiel) const
{
    // Cleared before the course is looked up, so an unknown course leaves an empty result and not
    // the caller's earlier content.
    ASitesConcernes.Vider();
    const TypeCours* cours = detail::LireArticle(FXiCours, ACours);
    if (!cours)
        return false;
    // For weeks 1 to 3 and a potential of weeks 1 to 2, this is week 3.
    const TypeDomaine horsPotentiel =
        AAussiHorsPotentiel ? detail::Difference(ADomaine, cours->DomainePotentiel) : DomaineVide;
    if (cours->NumeroSite != 0)
        ASitesConcernes.SetValeur(cours->NumeroSite, ADomaine & DomainePlein);
    for (uint32_t n : FXiRelationCours->NumerosArticlesDeCoursEtGenre(ACours, TypeGenreRessource::Salle)) {
        const TypeRelationCours& relation = FXiRelationCours->GetArticleEx(n)->Contenu;
        const TypeRessource& salle = FXiRessource->GetArticleEx(relation.NumeroRessource)->Contenu;
        if (salle.NumeroSite == 0)
            continue;
        TypeDomaine semaines = relation.DomaineRelation & ADomaine;
        // The extra weeks go to rooms already used in the period. A room used in weeks 2 and 5
        // gets week 2, then 2 and 3; one used in week 5 alone keeps an empty domain, which creates
        // no key.
        if (!semaines.EstVide())
            semaines = detail::Union(semaines, horsPotentiel);
        ASitesConcernes.AjouterDomaine(salle.NumeroSite, semaines);
    }
    return ASitesConcernes.NombreCles() > 0;
}

uint32_t TRequetesSites::NumeroSiteDeRessourceNumero(uint32_t ANumeroRessource) const
{
    const TypeRessource* salle = detail::LireArticle(FXiRessource, ANumeroRessource);
    if (!salle || salle->Genre != TypeGenreRessource::Salle)
        return 0;
    // A group answers for itself, even with 0, and no group above it is sought.
    if (TRequetesSalles::EstUnGroupeDeSalles(*salle))
        return salle->NumeroSite;
    // A room without a group gives number 0, which reads as no article and leads to the room's own
    // site.
    const TypeRessource* groupe =
        detail::LireArticle(FXiRessource, FRequetesSalles->NumeroGroupeDeSalles(ANumeroRessource));
    // A room group without a site leaves the room its own.
    if (groupe && groupe->NumeroSite != 0)
        return groupe->NumeroSite;
    return salle->NumeroSite;
}

} // namespace orv
