// The site service: sites, travel times and the site settings of the base.

#include "services/ressources/ServiceSite.h"

#include "business/services/ResultatsServices.h"
#include "business/services/ServiceCours.h"
#include "business/services/ServicesRessources.h"
#include "business/sites/Sites.h"
#include "data/xi/Xi.h"
#include "domain/cours/Cours.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "services/base/OperationsService.h"
#include "services/base/ResultatsBaseOV.h"
#include "services/ressources/RefusService.h"
#include "services/ressources/ServicesVoisins.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "timetable/tables/TrajetSite.h"
#include "values/temps/Domaine.h"

namespace orv {

// Writes the sites, their travel entries and the site settings into the base held by FBaseXiOV.
// Operations that touch several articles run inside ExecuterDansTransaction, while a change of
// name, colour or duration is a plain read, change and ModifierCS on one article. A refusal
// reaches the caller as an exception. Deletion depends on its order: courses and rooms leave first
// through their own services found in FListeProxies, then the travel entries go, then the site.
// The settings take another path, through a TSites built over the served base for one call.
void TServiceSite::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceSite::IID);
}

// The test given to DefinirAdministrateur wins when there is one. Otherwise the users base's
// rights answer for the current server profile, and when there are none the answer is false, so
// the default site stays where it is.
bool TServiceSite::EstAdministrateur()
{
    if (FEstAdministrateur)
        return FEstAdministrateur();
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    return droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
}

// Opens no transaction of its own, because Creer and CreerTrajet call it from inside theirs. An
// entry is one way only, which is why Creer calls it twice for each pair.
uint32_t TServiceSite::CreerUnTrajet(uint32_t ASiteA, uint32_t ASiteB, int32_t ADuree)
{
    TXi::VerifierReference(FBaseXiOV->XiSite(), ASiteA, false);
    TXi::VerifierReference(FBaseXiOV->XiSite(), ASiteB, false);
    TXiTrajetSite* trajets = FBaseXiOV->XiTrajetSite();
    TypeTrajetSite t;
    trajets->InitialiserArticle(t);
    t.NumeroSiteA = ASiteA;
    t.NumeroSiteB = ASiteB;
    t.DureeTrajet = ADuree;
    return trajets->CreerCS(t);
}

void TServiceSite::Creer(const QString& ANom, int32_t ACouleur, bool AEstParDefaut, uint32_t& ANumero)
{
    ExecuterDansTransaction(*this, true, [&] {
        TXiSite* sites = FBaseXiOV->XiSite();
        TypeSite s;
        sites->InitialiserArticle(s);
        // left() keeps a shorter name whole and cuts a longer one without raising.
        s.Nom = ANom.left(TSites::TailleMaxNomSite);
        s.Couleur = ACouleur;
        s.EstParDefaut = AEstParDefaut;
        ANumero = sites->CreerCS(s);
        // Every ordered pair of distinct sites has its travel entry, at 0 until it is given.
        for (uint32_t autre : sites->NumerosArticles()) {
            // The numbers are read after the creation, so the new site may be among them and must
            // not get an entry to itself. With two sites already there, a third adds four entries,
            // two for each of them.
            if (autre == ANumero)
                continue;
            CreerUnTrajet(autre, ANumero, 0);
            CreerUnTrajet(ANumero, autre, 0);
        }
    });
}

void TServiceSite::CreerTrajet(uint32_t ASiteA, uint32_t ASiteB, int32_t ADuree, uint32_t& ANumero)
{
    ExecuterDansTransaction(*this, true, [&] { ANumero = CreerUnTrajet(ASiteA, ASiteB, ADuree); });
}

void TServiceSite::ModifierNom(uint32_t ANumeroSite, const QString& ANom)
{
    TXiSite* sites = FBaseXiOV->XiSite();
    // Checked before anything is read or written. The colour, unlike the name, is changed without
    // this check.
    VerifierModifiable(sites, ANumeroSite);
    TypeSite s = sites->Get(ANumeroSite);
    s.Nom = ANom.left(TSites::TailleMaxNomSite);
    sites->ModifierCS(ANumeroSite, s);
}

void TServiceSite::ModifierSiteParDefaut(uint32_t ANumeroSite)
{
    // The right is tested before the site number, so a user who is not an administrator gets the
    // rights refusal even for the site that is already the default.
    if (!EstAdministrateur())
        Refuser<TResultatBaseDroitsInsuffisants>();
    TXiSite* sites = FBaseXiOV->XiSite();
    const uint32_t ancien = sites->GetNumeroSiteParDefaut(TypeGenreSiteDe::Site);
    // The default is given to another site, never taken away.
    if (ANumeroSite == ancien)
        Refuser<TResultatBaseAffectationSiteParDefaut>();
    ExecuterDansTransaction(*this, true, [&] {
        // This copy cannot go stale when the old default is rewritten below, since the two numbers
        // were found different above.
        TypeSite nouveau = sites->Get(ANumeroSite);
        // 0 means that no site holds the default yet, so there is no flag to clear. Otherwise the
        // old flag is cleared before the new one is set, and this method never leaves both sites
        // flagged between its writes.
        if (ancien != 0) {
            TypeSite s = sites->Get(ancien);
            s.EstParDefaut = false;
            sites->ModifierCS(ancien, s);
        }
        nouveau.EstParDefaut = true;
        sites->ModifierCS(ANumeroSite, nouveau);
    });
}

void TServiceSite::ModifierCouleur(uint32_t ANumeroSite, int32_t ACouleur)
{
    TXiSite* sites = FBaseXiOV->XiSite();
    TypeSite s = sites->Get(ANumeroSite);
    s.Couleur = ACouleur;
    sites->ModifierCS(ANumeroSite, s);
}

// Takes the number of the entry, not of a site, and changes one direction: setting A to B to 25
// leaves B to A as it was.
void TServiceSite::ModifierDureeTrajet(uint32_t ANumeroTrajetSite, int32_t ADureeTrajet)
{
    TXiTrajetSite* trajets = FBaseXiOV->XiTrajetSite();
    TypeTrajetSite t = trajets->Get(ANumeroTrajetSite);
    t.DureeTrajet = ADureeTrajet;
    trajets->ModifierCS(ANumeroTrajetSite, t);
}

void TServiceSite::Supprimer(uint32_t ANumeroSite)
{
    constexpr auto Annuler = TypeOptionOperationTableau::OOT_AnnulerSiErreur;
    ExecuterDansTransaction(*this, true, [&] {
        TXiSite* sites = FBaseXiOV->XiSite();
        // Both checks come before any course or room is moved, so a site that may not be deleted
        // is refused with nothing to undo.
        TXi::VerifierReference(sites, ANumeroSite, false);
        VerifierSupprimable(sites, ANumeroSite);

        // Courses lose their site (the default site of courses is none); rooms go to the
        // default site. Under OOT_AnnulerSiErreur a course or room that cannot move raises.
        const TTableauNumeros cours = FBaseXiOV->XiCours()->NumerosArticlesDeSiteNumero(ANumeroSite);
        if (!cours.empty())
            if (IPtr<IServiceCours> s = ServiceRecense<IServiceCours>(FListeProxies)) {
                // Receives the courses that did move. The decision below rests on the result
                // object alone, as one refused course is enough to stop.
                TTableauNumeros deplaces;
                // A course left on the site would keep it: its refusal ends the deletion.
                if (const IPtr<IResultat> r = s->ModifierSiteTableau(
                        cours, sites->GetNumeroSiteParDefaut(TypeGenreSiteDe::SiteDeCours), DomainePlein, deplaces,
                        Annuler);
                    r && r->GetEstUneErreur())
                    r->DeclencherException();
            }
        const TTableauNumeros salles = FBaseXiOV->XiRessource()->NumerosArticlesDeSiteNumero(ANumeroSite);
        if (!salles.empty())
            if (IPtr<IServiceSalle> s = ServiceRecense<IServiceSalle>(FListeProxies))
                (void)s->ModifierSiteDuTableau(salles, sites->GetNumeroSiteParDefaut(TypeGenreSiteDe::SiteDeSalle),
                                               Annuler);

        // The entries naming the site at either end go before the site, or they would refer to a
        // number that no longer exists. With three sites and six entries, deleting one site
        // removes four.
        TXiTrajetSite* trajets = FBaseXiOV->XiTrajetSite();
        (void)ExecuterOperationTableau(*this, sites, trajets->NumerosArticlesDeSiteNumero(ANumeroSite),
                                       TypeGenreOperationTableau::Suppression, Annuler, [&](uint32_t n) {
                                           TXi::VerifierReference(trajets, n, false);
                                           trajets->DetruireCS(n);
                                       });
        sites->DetruireCS(ANumeroSite);
    });
}

// ---- site settings: the sites of the served base store them as asked by the service itself;
// what they could not store (no base served, no site settings in it) is raised as the service's
// refusal, so that the client tells the reason instead of a change that looks done

namespace {

template <class F>
void StockerParLeCatalogue(TBaseXiOV* ABase, F AStocker)
{
    // Tested first because TSites is built from a reference to the base, which a null pointer
    // cannot give.
    if (!ABase)
        throw EInvalidOperation(QStringLiteral("Les paramètres des sites ne sont pas disponibles : aucune base n'est ouverte."));
    TSites sites(*ABase);
    // AStocker returns the catalogue's status, and its message becomes the text of the exception,
    // so each setter below only has to supply its one call.
    if (const TStatut s = AStocker(sites); !s)
        throw EInvalidOperation(s.Message());
}

} // namespace

void TServiceSite::ModifierActivation(uint8_t AGenreActivation)
{
    StockerParLeCatalogue(FBaseXiOV, [&](TSites& S) { return S.SetGenreActivation(TypeGenreActivation(AGenreActivation), true); });
}

// Pauses are counted from 1. A number the base does not have, such as 4 beside pauses 1 to 3, is
// not refused and leaves the others unchanged.
void TServiceSite::ModifierActivationPause(int32_t ANumeroPause, bool AActivation)
{
    StockerParLeCatalogue(FBaseXiOV, [&](TSites& S) { return S.SetActivationPause(ANumeroPause, AActivation, true); });
}

void TServiceSite::ModifierPositionPause(int32_t ANumeroPause, uint32_t APlace)
{
    StockerParLeCatalogue(FBaseXiOV, [&](TSites& S) { return S.SetPlacePause(ANumeroPause, APlace, true); });
}

void TServiceSite::ModifierMaxChangementsProf(uint32_t AValeur)
{
    StockerParLeCatalogue(FBaseXiOV, [&](TSites& S) { return S.SetMaxChangements(TypeGenreRessource::Professeur, AValeur, true); });
}

// The limit for pupils is kept under the class resource kind, beside the teachers' limit, through
// the same catalogue setter.
void TServiceSite::ModifierMaxChangementsEleves(uint32_t AValeur)
{
    StockerParLeCatalogue(FBaseXiOV, [&](TSites& S) { return S.SetMaxChangements(TypeGenreRessource::Classe, AValeur, true); });
}

} // namespace orv
