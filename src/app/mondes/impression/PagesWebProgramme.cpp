/*
 * Runs the web pages supervision window and the destination dialog over an open base. Each entry
 * function prepares the publication module, finds the user's settings, then builds a world and a
 * window on the stack for the length of the display. Within the world, page generation goes
 * through FPublication, display choices go to the user's settings, and the root file and tracking
 * are changed through the configuration service. A changed root is also confirmed for the base,
 * since publication asks for both.
 */
#include "app/mondes/impression/PagesWebProgramme.h"

#include "controls/composants/DialogueFichiers.h"
#include "domain/enums/Enumerations.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/StatutException.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/publication/Module.h"
#include "printing/publication/ProducteurPagesHTML.h"
#include "printing/publicationhtml/CiblePublicationHTMLEmploi.h"
#include "runtime/application/ApplicationOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/pagesweb/FicheHTML.h"
#include "screens/pagesweb/FicheRepertoireDestination.h"
#include "services/referentiel/InterfacesParametres.h"
#include "data/acces/ServicesOV.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace orv {

namespace {

IPtr<IServiceParametresConfiguration> ServiceConfiguration(TBaseXiOV& ABase)
{
    return DonnerServiceOV<IServiceParametresConfiguration>(ABase.ListeProxies());
}

// The day of the file's first (ADebut) or last week that is its first or last working day.
QString DateDe(const TBaseXiOV& ABase, const IRessourcesPublication& ARessources, const TypeFichierWeb& AFichier, bool ADebut)
{
    const TParametresTemps* temps = ABase.ParametresTemps();
    if (!temps)
        return {};
    // Weeks take precedence: the months are turned into weeks only when the file names no week.
    const TypeDomaine semaines =
        AFichier.DomaineSemaine.EstVide() ? ARessources.SemainesDesMois(AFichier.DomaineMois) : AFichier.DomaineSemaine;
    if (semaines.EstVide())
        return {};
    // With days 1 to 5 worked and weeks 5 to 8 published, the start is day 1 of week 5 and the end
    // is day 5 of week 8.
    const TypeJourOV jour = ADebut ? temps->JoursOuvres().RecupererLePremierJourOuvre()
                                   : temps->JoursOuvres().RecupererLeDernierJourOuvre();
    const int32_t semaine = int32_t(ADebut ? semaines.PremiereSemaine() : semaines.DerniereSemaine());
    // Week numbers count from the base's first date. The text is all digits, day first: 3 February
    // 2025 reads 03 02 2025.
    return TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, semaine, temps->PremiereDate())
        .VersQDate()
        .toString(QStringLiteral("dd MM yyyy"));
}

} // namespace

TMondePagesWebProgramme::TMondePagesWebProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FParametres(AParametres), FPublication(ABase)
{
}

bool TMondePagesWebProgramme::SuiviImpose() const
{
    const TApplicationOV* application = DonnerApplicationOV();
    // The cast is there because this method holds a const pointer while GetFonctionnaliteOV is
    // called on a non-const one; only a flag is read.
    return application && const_cast<TApplicationOV*>(application)->GetFonctionnaliteOV().FObligationSuiviPublicationHTML;
}

bool TMondePagesWebProgramme::SuiviModifications() const
{
    const TParametresConfiguration* configuration = FBase.ParametresConfiguration();
    // The imposed tracking wins over the configuration: while it holds, this stays true whatever
    // ModifierSuiviModificationPageHTML has stored.
    return SuiviImpose() || (configuration && configuration->FSuiviModificationPageHTML);
}

void TMondePagesWebProgramme::RegenererPages(TypeGenreRessource AGenre, uint32_t ARessource, const QByteArray& AFichier,
                                             const TypeDomaineMensuel& AMois, const TypeDomaine& ASemaines)
{
    // FPublication is handed over as the world to publish through, so root, confirmation and
    // dialogs are the same as for GenererPagesGenre.
    TCiblePublicationHTMLEmploi::ReGenerePagesEmploi(FBase, FPublication, AGenre, ARessource, AFichier, AMois, ASemaines);
}

void TMondePagesWebProgramme::GenererPagesGenre(TypeGenreRessource AGenre)
{
    // Told inside: the publication's dialogs name the skipped parameter files and the page not written.
    (void)GenererPages(AGenre, FPublication.Repertoire(), FPublication.Ressources(), FPublication.ParametresBase().Version,
                       FPublication.DialoguesPublication());
}

bool TMondePagesWebProgramme::ConvertirPagesObsoletes()
{
    // The orv:: prefix is needed: inside the class, the method's own name hides the free function
    // of the same name.
    return orv::ConvertirPagesObsoletes(FBase, FPublication);
}

QString TMondePagesWebProgramme::DateDebut(const TypeFichierWeb& AFichier) const
{
    return DateDe(FBase, FPublication.Ressources(), AFichier, true);
}

QString TMondePagesWebProgramme::DateFin(const TypeFichierWeb& AFichier) const
{
    return DateDe(FBase, FPublication.Ressources(), AFichier, false);
}

bool TMondePagesWebProgramme::AfficherModifiees() const
{
    return FParametres.AfficherPageHtmlModifiees();
}

bool TMondePagesWebProgramme::AfficherAJour() const
{
    return FParametres.AfficherPageHtmlAJour();
}

void TMondePagesWebProgramme::SetAfficherPages(bool AModifiees, bool AAJour)
{
    // The two choices are stored independently, so both may be on or off at once.
    FParametres.SetAfficherPageHtmlModifiees(AModifiees);
    FParametres.SetAfficherPageHtmlAJour(AAJour);
}

TypeGenreRessource TMondePagesWebProgramme::GenreDernierAffiche() const
{
    // The current list decides the kind first shown; a list other than classes or rooms falls back
    // to teachers, so there is always a kind to display.
    switch (GenreListeCourant()) {
    case TypeGenreListe::GL_Classe:
        return TypeGenreRessource::Classe;
    case TypeGenreListe::GL_Salle:
        return TypeGenreRessource::Salle;
    default:
        return TypeGenreRessource::Professeur;
    }
}

bool TMondePagesWebProgramme::OuvrirPage(const QUrl& APage)
{
    // The result tells whether the system accepted the request, not whether the page was
    // displayed.
    return QDesktopServices::openUrl(APage);
}

bool TMondePagesWebProgramme::EstAdministrateur() const
{
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    // The right is tested on the profile currently used on the server; without the rights service
    // the answer is no.
    return droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
}

QString TMondePagesWebProgramme::ChoisirFichierRacine(const QString& AFichierActuel)
{
    // The dialog receives this variable as its starting value and puts the choice back into it;
    // when it answers false, an empty string is returned instead of the current file.
    QString fichier = AFichierActuel;
    // The dialog starts in the current root's folder, with a closing slash: C:/web/index.htm gives
    // C:/web/.
    const QString dossier = QFileInfo(AFichierActuel).absolutePath() + QLatin1Char('/');
    if (!TSXDialogueFichiers::ChoisirFichierPourSauvegarde(
            fichier, TxtOuDefaut(u"EcrParametrePreferenceDossierHTMLFilter", QStringLiteral("Pages HTML|*.htm;*.html")),
            TxtOuDefaut(u"EcrParametrePreferenceDossierHTMLDefaultExt", QStringLiteral("htm")), dossier,
            TxtOuDefaut(u"EcrParametrePreferenceDossierHTMLEnregistrerSous", QStringLiteral("Fichier racine des pages Web")),
            TxtOuDefaut(u"SupConstValider", QStringLiteral("Valider")), ofOverwritePrompt | ofHideReadOnly | ofEnableSizing,
            nullptr))
        return {};
    return fichier;
}

TStatut TMondePagesWebProgramme::ModifierFichierRacineHTML(const QString& AFichierRacine)
{
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        const IPtr<IServiceParametresConfiguration> service = ServiceConfiguration(FBase);
        if (!service)
            return TStatut::Echec(MsgEchecSansRaison());
        // The configuration must change before the confirmation, because FichierRacineHTMLBase
        // reads it again. What gets confirmed is thus the effective root that Repertoire() will
        // later ask about, which may differ from the text received here. Without the service,
        // neither step is done.
        service->ModifierFichierRacineHTML(AFichierRacine);
        // Chosen by the user in the dialog: this machine's to publish to for the base.
        return ConfirmerFichierRacineHTML(FBase, FichierRacineHTMLBase(FBase));
    });
}

TStatut TMondePagesWebProgramme::ConfirmerFichierRacine()
{
    // Confirms the root already configured, leaving the configuration untouched; a base without a
    // file gets a success with nothing recorded.
    return ConfirmerFichierRacineHTML(FBase, FichierRacineHTMLBase(FBase));
}

TStatut TMondePagesWebProgramme::ModifierSuiviModificationPageHTML(bool ASuivi)
{
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        const IPtr<IServiceParametresConfiguration> service = ServiceConfiguration(FBase);
        if (!service)
            return TStatut::Echec(MsgEchecSansRaison());
        // Only the base's configuration changes here; SuiviModifications() reads it again at its
        // next call.
        service->ModifierSuiviModificationPageHTML(ASuivi);
        return TStatut::Succes();
    });
}

void AfficherSupervisionPagesWebBaseOuverte(TBaseXiOV& ABase)
{
    // Done before the world and the window are built, as both rely on the publication code.
    InitialiserModule_printing_publication();
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&ABase);
    if (!parametres)
        return;
    // The world is declared before the window that refers to it, so it is destroyed after it.
    TMondePagesWebProgramme monde(ABase, *parametres);
    TFicheHTML fiche(monde);
    fiche.Preparer();
    try {
        fiche.Afficher();
    } catch (const EExceptionImpressionAnnoncee& e) {
        // An announced printing exception closes the window's display and is told to the user
        // here, its text read as UTF-8; other exceptions pass on to the caller.
        monde.Message(QString::fromUtf8(e.what()), QString());
    }
}

void AfficherRepertoireDestinationWebBaseOuverte(TBaseXiOV& ABase)
{
    InitialiserModule_printing_publication();
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&ABase);
    if (!parametres)
        return;
    // This world has its own FPublication, separate from that of a supervision window already open
    // on the same base; they share the configuration and the user's settings, not the cached root.
    TMondePagesWebProgramme monde(ABase, *parametres);
    TFicheRepertoireDestination fiche(monde);
    fiche.Preparer();
    fiche.Afficher();
}

} // namespace orv
