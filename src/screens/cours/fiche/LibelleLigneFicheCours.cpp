/*
 * Works out what a sheet line's label shows by combining the line's own data with the base's
 * requests, resources and sites. DecrireLibelleLigne first settles the filtering and protection
 * marks for each kind of line, then goes on to capacity and site for room lines that have a
 * resource. The small helpers answer an empty site or false when a table or record is absent, so a
 * base without sites simply yields no site mark.
 */
#include "screens/cours/fiche/LibelleLigneFicheCours.h"

#include "business/rubriques/Rubrique.h"
#include "domain/cours/Cours.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "operations/fiche/ContexteFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresSite.h"
#include "timetable/requetes/RequetesSites.h"

#include <algorithm>

namespace orv {

namespace {

bool SitesActifs(const TBaseXiOV& ABase)
{
    return ABase.ParametresSite() != nullptr && ABase.ParametresSite()->SitesActifs();
}

TSiteFicheCours SiteDeNumero(const TBaseXiOV& ABase, uint32_t ASite)
{
    TypeSite s;
    // Number 0, a base without a site table and a number not found in it all give the empty site,
    // whose Numero is 0.
    if (ASite == 0 || ABase.XiSite() == nullptr || !ABase.XiSite()->TryGet(ASite, s))
        return {};
    return {ASite, s.Nom, int32_t(s.Couleur)};
}

bool UnCoursSansSiteFixe(const TypeFicheCours& AFiche)
{
    TBaseXiOV& base = AFiche.Base();
    return std::any_of(AFiche.Cours.begin(), AFiche.Cours.end(), [&base](uint32_t ACours) {
        TypeCours c;
        // A course no longer in the base does not count as lacking a fixed site, and an empty
        // sheet answers false.
        return base.XiCours()->TryGet(ACours, c) && c.NumeroSite == 0;
    });
}

} // namespace

TSiteFicheCours SiteFixeDuCours(const TypeFicheCours& AFiche, uint32_t ANumeroCours)
{
    TBaseXiOV& base = AFiche.Base();
    TypeCours c;
    if (!SitesActifs(base) || !base.XiCours()->TryGet(ANumeroCours, c))
        return {};
    return SiteDeNumero(base, c.NumeroSite);
}

QString ImageAffectationSalle(TypeGenreAffectationSalle AGenre)
{
    using G = TypeGenreAffectationSalle;
    switch (AGenre) {
    case G::AffectationSalle_NonCouverte:
    case G::AffectationSalle_AucuneSalle: return QStringLiteral("ReservationSalle");
    case G::AffectationSalle_Couverte: return QStringLiteral("ReservationSalleNonValidee");
    case G::AffectationSalle_Grise: return QStringLiteral("ReservationSalleGrise");
    case G::AffectationSalle_Aucune: break;
    }
    return {};
}

TLibelleLigneFiche DecrireLibelleLigne(const TypeFicheCours& AFiche, const TRubrique& ARubrique)
{
    TLibelleLigneFiche l;
    TBaseXiOV& base = AFiche.Base();
    const IContexteFicheCours& contexte = AFiche.Contexte();
    const TypeGenreRubrique genre = ARubrique.GenreRubrique();
    const uint32_t ressource = ARubrique.NumeroRessource();
    const TRequetesDemandeReservation* demandes = base.RequetesDemandeReservation();
    l.Protegee = ARubrique.RubriqueProtegee;
    switch (genre) {
    case TypeGenreRubrique::RubMatiere:
        // Subjects carry no visibility of their own under data filtering.
        break;
    case TypeGenreRubrique::RubSalleDemande:
        if (demandes != nullptr && ressource != 0) {
            // A request is hidden with the first of its initial rooms.
            const std::vector<uint32_t> salles = demandes->ListeSalleInitiale(ressource);
            // A request without initial rooms stays visible; the emptiness test also protects
            // front().
            l.MasqueeParFiltrage = !salles.empty() && !contexte.RessourceVisible(salles.front());
            l.Affectation = demandes->GetGenreAffectationSalle(true, {ressource});
        }
        break;
    default:
        l.MasqueeParFiltrage = ressource != 0 && !contexte.RessourceVisible(ressource);
        break;
    }
    // Requested rooms leave here with the allocation set above; the rest applies to actual rooms.
    if (genre != TypeGenreRubrique::RubSalle || ressource == 0)
        return l;
    // Here the allocation belongs to the link between course and room, so a line without a
    // relation number keeps AffectationSalle_Aucune.
    if (demandes != nullptr && ARubrique.NumeroRelationCours != 0)
        l.Affectation = demandes->GetGenreAffectationSalleDeRelationCours(true, ARubrique.NumeroRelationCours);
    // With one course, its head-count overflowing its rooms in the line's weeks.
    if (AFiche.Cours.size() == 1) {
        const TypeDomaine depassement = contexte.SemainesCapaciteInsuffisante(*AFiche.Cours.begin());
        // One common week is enough: an overflow in weeks 10 to 12 marks a line covering 12 to 20,
        // but not one covering 13 to 20.
        l.CapaciteInsuffisante = !(depassement & ARubrique.DomaineRubrique()).EstVide();
    }
    TypeRessource r;
    // The room's site is shown as soon as one course found in the base has no fixed site; if they
    // all have one, the line gets no triangle.
    if (SitesActifs(base) && base.RequetesSites() != nullptr && base.XiRessource()->TryGet(ressource, r)
        && r.Genre == TypeGenreRessource::Salle && UnCoursSansSiteFixe(AFiche))
        l.Site = SiteDeNumero(base, base.RequetesSites()->NumeroSiteDeRessourceNumero(ressource));
    return l;
}

} // namespace orv
