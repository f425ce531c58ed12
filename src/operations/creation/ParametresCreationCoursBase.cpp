/*
 * Supplies the creation form with its lists, defaults and remembered choices, read from the base
 * and the user's parameters. The time parameters, the user's parameters and the callbacks may be
 * absent, and the methods that use them then return a neutral value. Lists are built anew at each
 * call, so they follow the base. The choices kept by RetenirChoix are the ones NumeroTypologie,
 * NumeroPonderation and ModeleCourant give back.
 */
#include "operations/creation/ParametresCreationCoursBase.h"

#include "business/sites/Sites.h"
#include "data/xi/IndexXi.h"
#include "domain/cours/ModeleCours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "presentation/confirmations/EcrConfi.h"
#include "presentation/ponderations/Ponderations.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesModelesCours.h"
#include "timetable/visu/RequetesVisuTypologieCours.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

// AParametres may be null: the getters then fall back on defaults, and the user's choices of
// typology, weighting and availability kind are not kept.
TParametresCreationCoursBase::TParametresCreationCoursBase(TBaseXiOV& ABase, TParametresUtilisateur* AParametres)
    : FBase(ABase), FParametres(AParametres)
{
}

TypeDomaine TParametresCreationCoursBase::DomaineTraitement() { return Traitement ? Traitement() : DomainePlein; }

TypeDomaine TParametresCreationCoursBase::DomaineVerrouillage()
{
    return FBase.ParametresTemps() ? FBase.ParametresTemps()->DomaineVerrouillage() : DomaineVide;
}

uint32_t TParametresCreationCoursBase::PlacesParJour()
{
    return FBase.ParametresTemps() ? FBase.ParametresTemps()->PlacesParJour() : 0;
}

uint32_t TParametresCreationCoursBase::NombreJours()
{
    // A negative count is brought to 0 before the conversion, which would otherwise turn it into a
    // huge unsigned number.
    return FBase.ParametresTemps() ? uint32_t(std::max(0, FBase.ParametresTemps()->JoursOuvres().Count())) : 0;
}

QString TParametresCreationCoursBase::PremierJourTexte()
{
    return FBase.ParametresTemps() ? DateToStr(FBase.ParametresTemps()->PremiereDate(), FormatSettingsFrancais())
                                   : QString();
}

bool TParametresCreationCoursBase::PauseActive()
{
    return FBase.DemiPension() && FBase.DemiPension()->GetPauseActive(1);
}

QString TParametresCreationCoursBase::TexteDuree(uint32_t APlaces)
{
    QString texte;
    // Without the request object the text stays empty, and so does the result.
    if (FBase.RequetesVisuParametresTemps())
        FBase.RequetesVisuParametresTemps()->DureeEnChaine(2 * APlaces, texte, QString());
    return texte.trimmed();
}

std::vector<TypeElementCreation> TParametresCreationCoursBase::Typologies()
{
    std::vector<TypeElementCreation> liste;
    for (uint32_t n : FBase.XiTypologieCours()->FIndexParNom->NumerosArticles())
        liste.push_back({n, FBase.RequetesVisuTypologieCours()->StrTypologieNumero(n, false)});
    return liste;
}

std::vector<TypeElementCreation> TParametresCreationCoursBase::Ponderations()
{
    std::vector<TypeElementCreation> liste;
    for (uint32_t n : FBase.XiPonderation()->FIndexParPONParValeur->NumerosArticles()) {
        TypePonderation p;
        TypeElementCreation e;
        e.Numero = n;
        // A weighting that cannot be read stays in the list with its number and empty texts.
        if (FBase.XiPonderation()->TryGet(n, p)) {
            FormaterPonderation(p, TypeFormatPonderationStr::FPDefaut, e.Texte);
            FormaterPonderation(p, TypeFormatPonderationStr::FPFractionSimplifiee, e.Fraction);
            FormaterPonderation(p, TypeFormatPonderationStr::FPReelAvecIndicateurApprox, e.Decimale);
        }
        liste.push_back(e);
    }
    return liste;
}

std::vector<TypeElementCreation> TParametresCreationCoursBase::Sites()
{
    std::vector<TypeElementCreation> liste;
    const TSites s(FBase);
    // When the site column of courses is not to be shown, the form gets no site at all.
    if (!s.GetAAfficherColonneDe(TypeGenreSiteDe::SiteDeCours))
        return liste;
    for (uint32_t rang = 0; rang < s.SelectionSiteNbreSites(); ++rang) {
        TypeElementCreation e;
        // The rank is just a position in the selection; the number found there is what identifies
        // the site and gives its colour.
        e.Numero = s.SelectionSiteSurChoix(int32_t(rang));
        e.Texte = s.SelectionSitePourChoix(int32_t(rang));
        e.Couleur = uint32_t(s.GetCouleurSite(e.Numero));
        liste.push_back(e);
    }
    return liste;
}

std::vector<TypeElementCreation> TParametresCreationCoursBase::ModelesApplicables()
{
    std::vector<TypeElementCreation> liste;
    const uint32_t copie = FBase.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
    for (uint32_t n : FBase.RequetesModelesCours()->ListeModelesApplicablesParLUtilisateur(copie)) {
        TypeModeleCours m;
        // Being applicable by the user is not enough: the model must also pass the display filter
        // and be readable, otherwise it is left out.
        if (ModeleCoursEstVisibleSelonFiltrage(FBase, n) && FBase.XiModeleCours()->TryGet(n, m))
            liste.push_back({n, m.Nom});
    }
    return liste;
}

bool TParametresCreationCoursBase::LireModele(uint32_t ANumero, TypeModeleCours& AModele)
{
    return ANumero != 0 && FBase.XiModeleCours()->TryGet(ANumero, AModele);
}

// Falls back on the duration of the "none" typology when the number is 0, unknown or without a
// positive duration, and then returns at least 1: a fallback of 0 gives 1.
uint32_t TParametresCreationCoursBase::DureeTypologie(uint32_t ATypologie)
{
    TypeTypologieCours t;
    if (ATypologie != 0 && FBase.XiTypologieCours()->TryGet(ATypologie, t) && t.Duree > 0)
        return uint32_t(t.Duree);
    return uint32_t(std::max(1, FBase.XiTypologieCours()->DureeTypologieAucun()));
}

uint32_t TParametresCreationCoursBase::TypologieAucun() { return FBase.XiTypologieCours()->FNumeroTypologieAucun; }

uint32_t TParametresCreationCoursBase::PonderationDefaut() { return FBase.XiPonderation()->FNumeroArticleDefaut; }

uint32_t TParametresCreationCoursBase::NumeroTypologie()
{
    return FParametres ? FParametres->CreationCours.NumeroTypologie() : TypologieAucun();
}

uint32_t TParametresCreationCoursBase::NumeroPonderation()
{
    return FParametres ? FParametres->CreationCours.NumeroPonderation() : PonderationDefaut();
}

uint32_t TParametresCreationCoursBase::ModeleCourant()
{
    // The current model is kept by its identifier, whereas the form works with article numbers,
    // hence the conversion; 0 stands for no model on both sides.
    const uint32_t ident = IdentModeleCoursCourant(&FBase);
    return ident == 0 ? 0 : FBase.XiModeleCours()->IdentEnNumero(ident);
}

TypeGenreDisponibilite TParametresCreationCoursBase::GenreAffectationDispo()
{
    return FParametres ? FParametres->ParametreAffectationDispo.GenreAffectationDispo()
                       : TypeGenreDisponibilite::GRDisponibilite;
}

void TParametresCreationCoursBase::RetenirChoix(uint32_t ATypologie, uint32_t APonderation, uint32_t AModele)
{
    if (FParametres) {
        FParametres->CreationCours.SetNumeroTypologie(ATypologie);
        FParametres->CreationCours.SetNumeroPonderation(APonderation);
    }
    TypeModeleCours m;
    // The model is stored through the base, so this runs even without user parameters. Number 0 or
    // a model that cannot be read stores 0, which ModeleCourant reads back as none.
    DefinirIdentModeleCoursCourant(&FBase, AModele != 0 && FBase.XiModeleCours()->TryGet(AModele, m) ? m.Ident : 0);
}

void TParametresCreationCoursBase::RetenirGenreAffectationDispo(TypeGenreDisponibilite AGenre)
{
    if (FParametres)
        FParametres->ParametreAffectationDispo.SetGenreAffectationDispo(AGenre);
}

// The base knows the connected user through a copy; what is returned is the number of the
// original, or 0 when there is no readable copy.
uint32_t TParametresCreationCoursBase::UtilisateurConnecte()
{
    const uint32_t copie = FBase.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
    TypeCopieUtilisateur c;
    return copie != 0 && FBase.XiCopieUtilisateur()->TryGet(copie, c) ? c.NoOriginal : 0;
}

QString TParametresCreationCoursBase::LibelleRubrique(const TRubrique* ARubrique)
{
    return Libelle ? Libelle(ARubrique) : QString();
}

QString TParametresCreationCoursBase::NomRessource(uint32_t ARessource) { return Nom ? Nom(ARessource) : QString(); }

uint32_t TParametresCreationCoursBase::CalendrierRessource(uint32_t ARessource)
{
    TypeRessource r;
    if (!FBase.XiRessource()->TryGet(ARessource, r))
        return 0;
    // For resources of other genres the calendar number is ignored and the answer is 0, as it is
    // for an unknown resource.
    const bool promotion = r.Genre == TypeGenreRessource::Classe || r.Genre == TypeGenreRessource::TD
                        || r.Genre == TypeGenreRessource::Option;
    return promotion ? r.NumeroCalendrier : 0;
}

uint32_t TParametresCreationCoursBase::SiteSalle(uint32_t ARessource)
{
    TypeRessource r;
    // The genre is tested after a successful read, since r holds nothing useful before it. A
    // resource that is not a room gives 0, even if it has a site.
    return FBase.XiRessource()->TryGet(ARessource, r) && r.Genre == TypeGenreRessource::Salle ? r.NumeroSite : 0;
}

} // namespace orv
