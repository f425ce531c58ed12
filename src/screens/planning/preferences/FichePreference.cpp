/*
 * Shows a display engine's preference pages in a modal window and handles what surrounds them:
 * language, course sheet, closing refreshes. The static AfficherFichePreferences brings the engine
 * up to date and sets its initial address, hands it to a new window, shows that window and
 * destroys it before telling the caller. Meanwhile a timer and a publisher subscription call back
 * into the window; InitialiserFiche starts both and TerminerFiche ends both. Engine and publisher
 * may each be null, and the steps that use them are then skipped.
 */
#include "screens/planning/preferences/FichePreference.h"

#include "controls/listes/SaisieDynamique.h"
#include "controls/objetsaffichage/CollectionAffichage.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/trace/Publisher.h"
#include "core/trace/PublisherStd.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/arbre/ArbreAffichage.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/barres/SXControleCollectionAffichage.h"
#include "display/moteur/MoteurAffichage.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"
#include "runtime/application/JournauxEvenements.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

// Abonner uses this one key both to subscribe and to unsubscribe, so the two requests name the
// same event.
QStringList EvenementChangementLangue()
{
    return TParametresUtilisateur::Evenement(uint32_t(TypeOperation::cNotifApresModification),
                                             QStringLiteral("ChangementLangue"));
}

// The display preferences, where a base being created opens.
QString GroupePreferencesAffichage() { return QStringLiteral("PRFAFF"); }

// The first tab the user may see of a work group (empty when none): a category opened alone
// shows it, whichever tab the group showed last.
QString PremierOngletVisible(IMoteurAffichage& AMoteur, const QString& ACategorie)
{
    TSXGroupesDeTravail* groupes = AMoteur.GetGroupesDeTravail();
    TGroupeDeTravail* groupe = groupes ? groupes->GroupeDeTravailDeID(ACategorie) : nullptr;
    if (!groupe)
        return {};
    const TOnglets& onglets = groupe->Onglets();
    // A tab counts only when it is both visible and active; null entries are passed over and the
    // first match in tab order wins.
    for (int i = 0; i < onglets.Nombre(); ++i)
        if (const TObjetAffichage* onglet = onglets.Objet(i); onglet && onglet->Visible && onglet->Actif)
            return onglet->ID();
    return {};
}

} // namespace

// The context is copied, but its Publisher stays a plain pointer: it must outlive the window,
// whose destructor may still unsubscribe from it.
TFichePreference::TFichePreference(QWidget* AParent, const TContexteFichePreference& AContexte,
                                   const TDimensionsFichePreference& ADimensions)
    : TFicheModaleAffichageParametre(AParent), FContexte(AContexte), FDimensions(ADimensions)
{
    setObjectName(QStringLiteral("FichePreference"));
    FMinuterie = new QTimer(this);
    FMinuterie->setObjectName(QStringLiteral("MinuterieFicheCours"));
    FMinuterie->setInterval(FDimensions.IntervalleMasquage);
    connect(FMinuterie, &QTimer::timeout, this, [this] { MasquerFicheCours(); });
    resize(FDimensions.Largeur, FDimensions.Hauteur);
}

// The subscription holds this window's address, so it must end here when TerminerFiche has not
// already ended it.
TFichePreference::~TFichePreference() { Abonner(false); }

void TFichePreference::InitialiserFiche()
{
    TFicheModaleAffichageParametre::InitialiserFiche();
    FModeCreationBase = false;
    FMinuterie->start();
    resize(FDimensions.Largeur, FDimensions.Hauteur);
    DefinirTextes();
    Abonner(true);
}

QString TFichePreference::DonnerTitre() const
{
    return TxtOuDefaut(u"EcrPreferenceDeLutilisateur", QStringLiteral("Préférences de l'utilisateur"));
}

void TFichePreference::DefinirTextes()
{
    SetLibelleBoutonFermer(TxtOuDefaut(u"SupConstFermer", QStringLiteral("Fermer")));
    SetCaption(DonnerTitre());
}

void TFichePreference::Abonner(bool AAbonner)
{
    // FAbonne makes repeated calls harmless: after TerminerFiche has unsubscribed, the
    // destructor's call returns here.
    if (!FContexte.Publisher || FAbonne == AAbonner)
        return;
    FContexte.Publisher->AbonnerOuDesabonner(AAbonner, EvenementChangementLangue(),
                                             TypeCallbackNotification::De<&TFichePreference::SurChangementLangue>(this));
    FAbonne = AAbonner;
}

void TFichePreference::MasquerFicheCours()
{
    // The sheet is asked for again on each tick, because it may appear, vanish or be shown again
    // while the preferences are open.
    QWidget* fiche = FContexte.FicheCours ? FContexte.FicheCours() : nullptr;
    if (fiche && fiche->isVisible())
        fiche->hide();
}

void TFichePreference::showEvent(QShowEvent* AEvent)
{
    MasquerFicheCours();
    IndicateursSaisieDynamique() = 0;
    DefinirTextes();
    TFicheModaleAffichageParametre::showEvent(AEvent);
}

bool TFichePreference::FermetureAutorisee()
{
    // A value typed in place is ended by the user first.
    return !SaisieDynamiqueEnCours();
}

void TFichePreference::closeEvent(QCloseEvent* AEvent)
{
    // An ignored close event makes Qt keep the window open, and the base class never sees the
    // attempt.
    if (!FermetureAutorisee()) {
        AEvent->ignore();
        return;
    }
    TFicheModaleAffichageParametre::closeEvent(AEvent);
}

void TFichePreference::resizeEvent(QResizeEvent* AEvent)
{
    // One short side is enough to set both: with the default measures, 1000 by 500 becomes 780 by
    // 600. The nested resize sends a new event that passes this strict test, so it does not
    // recurse further, and the base class lays out only the accepted size.
    if (width() < FDimensions.LargeurMin || height() < FDimensions.HauteurMin) {
        // Too small for the pages: the window takes its minimum size instead.
        resize(FDimensions.LargeurMin, FDimensions.HauteurMin);
        return;
    }
    TFicheModaleAffichageParametre::resizeEvent(AEvent);
}

void TFichePreference::SetModeCreationBase(bool AValeur)
{
    FModeCreationBase = AValeur;
    // Passing false only clears the flag; a bar hidden earlier stays hidden.
    if (!AValeur)
        return;
    QWidget* barre = ControleGroupesDeTravail() ? ControleGroupesDeTravail()->parentWidget() : nullptr;
    // isHidden is true only after an explicit hide, so this also works before the window is on
    // screen, where isVisible would be false. It also keeps a second call from shrinking the
    // window twice.
    if (barre && !barre->isHidden()) {
        const int hauteur = barre->height();
        barre->hide();
        // The window gives up the bar's height, down to its minimum: from 630, a bar of 20 leaves
        // 610, while a bar of 40 would leave 590 and gives 600.
        resize(width(), std::max(height() - hauteur, FDimensions.HauteurMin));
    }
    if (IMoteurAffichage* moteur = Moteur()) {
        // This replaces the initial address AfficherFichePreferences set earlier, so in creation
        // mode the requested category does not decide the opening page.
        moteur->SetAffichageInitial(GroupePreferencesAffichage());
        (void)moteur->PermuterSur(GroupePreferencesAffichage(), QString(), QString(), true);
    }
}

void TFichePreference::RechargerOngletPreferenceCourant()
{
    if (IMoteurAffichage* moteur = Moteur())
        (void)moteur->PermuterSurAdresse(moteur->DonnerAdresseAffichageCourant(), true);
}

void TFichePreference::SurChangementLangue(TPublisher*, const QStringList&, void*)
{
    DefinirTextes();
    IMoteurAffichage* moteur = Moteur();
    if (!moteur)
        return;
    // The address is read before the engine is updated, so that the user can be brought back to
    // the same page afterwards.
    const QString adresse = moteur->DonnerAdresseAffichageCourant();
    (void)moteur->MettreAJour(true, true);
    // The current page is made anew, in the new language.
    if (isVisible())
        AfficherAffichage(nullptr, nullptr);
    (void)moteur->PermuterSurAdresse(adresse, true);
}

void TFichePreference::TerminerFiche()
{
    FMinuterie->stop();
    if (FContexte.RafraichirCouleurs)
        FContexte.RafraichirCouleurs();
    if (IMoteurAffichage* moteur = Moteur())
        moteur->Rafraichir();
    if (FContexte.ActualiserListeCalendriers)
        FContexte.ActualiserListeCalendriers();
    Abonner(false);
    TFicheModaleAffichageParametre::TerminerFiche();
}

void TFichePreference::AfficherFichePreferences(const TContexteFichePreference& AContexte, IMoteurAffichageMenu* AMoteur,
                                                bool AModeCreation, const QString& AAdresse,
                                                const std::function<void()>& AOnCouleursChange)
{
    // An address that does not split is taken whole as the category, and parts after the second
    // are dropped.
    const std::optional<QStringList> parties = TCollectionAffichage::SplitAdresse(AAdresse);
    const QString categorie = parties && !parties->isEmpty() ? parties->at(0) : AAdresse;
    const QString sousOnglet = parties && parties->size() > 1 ? parties->at(1) : QString();
    AfficherFichePreferences(AContexte, AMoteur, AModeCreation, categorie, AOnCouleursChange, sousOnglet);
}

void TFichePreference::AfficherFichePreferences(const TContexteFichePreference& AContexte, IMoteurAffichageMenu* AMoteur,
                                                bool AModeCreation, const QString& ACategorie,
                                                const std::function<void()>& AOnCouleursChange,
                                                const QString& ASousOnglet)
{
    // The lambda itself returns nothing but success, so a failed status comes from StatutDeAppel.
    const TStatut statut = StatutDeAppel(MsgEchecSansRaison(), [&]() -> TStatut {
        Possede<TFichePreference> fiche(
            CreerFicheModaleAffichageParametre<TFichePreference>(nullptr, AContexte));
        if (AMoteur) {
            (void)AMoteur->MettreAJour(true, false);
            // This must follow the update above, since the search reads the tabs' current Visible
            // and Actif flags. If no tab qualifies, the address carries an empty tab.
            const QString onglet = ASousOnglet.isEmpty() ? PremierOngletVisible(*AMoteur, ACategorie) : ASousOnglet;
            if (!ACategorie.isEmpty())
                AMoteur->SetAffichageInitial(TMoteurAffichage::AdressePermutation(ACategorie, onglet, QString()));
        }
        // The engine is attached before the creation mode is set, because SetModeCreationBase
        // reaches the pages through Moteur().
        fiche->SetMoteurAffichage(AMoteur);
        fiche->SetModeCreationBase(AModeCreation);
        fiche->MontrerFiche();
        // The window is destroyed before the callback runs, so the callback cannot meet it still
        // alive. The callback runs whether or not a colour changed.
        fiche.reset();
        if (AOnCouleursChange)
            AOnCouleursChange();
        return TStatut::Succes();
    });
    if (statut.EstSucces())
        return;
    // The window could not be shown: the journal keeps the reason and the user reads it once.
    const QString message = QStringLiteral("Les préférences n'ont pas pu être ouvertes.") + QLatin1Char('\n')
                            + statut.Message();
    // The journal is optional: without one, the user is still alerted below.
    if (IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>())
        journaux->TracerEvenement(QStringLiteral("Application"), QStringLiteral("Erreur"), message, QString(), 1);
    if (AContexte.Alerter)
        AContexte.Alerter(message);
}

} // namespace orv
