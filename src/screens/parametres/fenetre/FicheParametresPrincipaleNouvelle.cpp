/*
 * Opens the settings window on a requested place of the settings engine, and keeps the rest of the
 * program in step with it. AfficherFicheParametres builds the window, updates the engine, chooses
 * the initial address and shows the window, turning an exception into a message. While the window
 * is up, a timer keeps hiding the course sheet, and closing is refused during an in-place input.
 * When it ends, TerminerFiche stops the timer and then runs the context's refreshes in a fixed
 * order. The context's callbacks may be empty and are tested before being called.
 */
#include "screens/parametres/fenetre/FicheParametresPrincipaleNouvelle.h"

#include "controls/listes/SaisieDynamique.h"
#include "controls/skin/IGestionSkin.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/arbre/ArbreAffichage.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/moteur/MoteurAffichage.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QTimer>

#include <memory>

namespace orv {

namespace {

// The general sentence comes first and the reason on a second line, so the reason can be any text,
// even an empty one.
QString MessageOuvertureImpossible(const QString& ARaison)
{
    return QStringLiteral("Les paramètres n'ont pas pu être ouverts.") + QLatin1Char('\n') + ARaison;
}

// Whether the tree holds that branch and, when one is named, that tab, the user allowed to see
// it: an unknown or hidden place leaves the engine where it is.
bool PlaceAccessible(IMoteurAffichage& AMoteur, const QString& ACategorie, const QString& ASousOnglet)
{
    // The engine may have no groups yet, and the branch may be unknown; both count as not
    // accessible, like a hidden branch.
    TSXGroupesDeTravail* groupes = AMoteur.GetGroupesDeTravail();
    TGroupeDeTravail* groupe = groupes ? groupes->GroupeDeTravailDeID(ACategorie) : nullptr;
    if (!groupe || !groupe->Visible)
        return false;
    // Without a tab name, a visible branch is enough.
    if (ASousOnglet.isEmpty())
        return true;
    const TObjetAffichage* onglet = groupe->Onglets().OngletDeID(ASousOnglet);
    // A tab must be both visible and active; one that is shown but inactive is refused.
    return onglet && onglet->Visible && onglet->Actif;
}

} // namespace

// The context and the measures are copied, so the caller's structures may go away; what the
// callbacks capture must still live until the window has ended.
TFicheParametresPrincipaleNouvelle::TFicheParametresPrincipaleNouvelle(QWidget* AParent,
                                                                       const TContexteFicheParametres& AContexte,
                                                                       const TDimensionsFicheParametres& ADimensions)
    : TFicheModaleAffichageParametre(AParent), FContexte(AContexte), FDimensions(ADimensions)
{
    setObjectName(QStringLiteral("FicheParametresPrincipaleNouvelle"));
}

// Defined here because the header only forward-declares QTimer, while this file knows the full
// type owned by FMinuterie.
TFicheParametresPrincipaleNouvelle::~TFicheParametresPrincipaleNouvelle() = default;

void TFicheParametresPrincipaleNouvelle::InitialiserFiche()
{
    TFicheModaleAffichageParametre::InitialiserFiche();
    DemarrerMinuterie();
    resize(FDimensions.Largeur, FDimensions.Hauteur);
}

void TFicheParametresPrincipaleNouvelle::DemarrerMinuterie()
{
    // InitialiserFiche and showEvent both come here, so a timer already running is kept. Once
    // TerminerFiche has freed it, the next showing makes a new one.
    if (FMinuterie)
        return;
    FMinuterie = FairePossede<QTimer>();
    FMinuterie->setObjectName(QStringLiteral("MinuterieFicheCours"));
    FMinuterie->setInterval(FDimensions.IntervalleMasquage);
    connect(FMinuterie.get(), &QTimer::timeout, this, [this] { MasquerFicheCours(); });
    FMinuterie->start();
}

void TFicheParametresPrincipaleNouvelle::MasquerFicheCours()
{
    // The sheet is asked for again at each tick, so one created or replaced while the window is
    // open is found too, and no pointer to a freed sheet is kept.
    QWidget* fiche = FContexte.FicheCours ? FContexte.FicheCours() : nullptr;
    if (fiche && fiche->isVisible())
        fiche->hide();
}

void TFicheParametresPrincipaleNouvelle::showEvent(QShowEvent* AEvent)
{
    // The sheet is hidden at once rather than after the first interval, 300 ms by default.
    DemarrerMinuterie();
    MasquerFicheCours();
    // These indicators live outside the window; they are cleared before the base class handles the
    // showing, so nothing left from an earlier input counts.
    IndicateursSaisieDynamique() = 0;
    TFicheModaleAffichageParametre::showEvent(AEvent);
}

bool TFicheParametresPrincipaleNouvelle::FermetureAutorisee()
{
    // A value typed in place is ended by the user first.
    return !SaisieDynamiqueEnCours();
}

void TFicheParametresPrincipaleNouvelle::closeEvent(QCloseEvent* AEvent)
{
    // An ignored event makes QWidget::close() return false and leaves the window open; the base
    // class does not see the event.
    if (!FermetureAutorisee()) {
        AEvent->ignore();
        return;
    }
    TFicheModaleAffichageParametre::closeEvent(AEvent);
}

void TFicheParametresPrincipaleNouvelle::resizeEvent(QResizeEvent* AEvent)
{
    if (width() < FDimensions.LargeurMin || height() < FDimensions.HauteurMin) {
        // Too small for the pages: both measures go to the minimum, not only the one too small.
        resize(FDimensions.LargeurMin, FDimensions.HauteurMin);
        // The resize above brings a new resize event, which does reach the base class. For example
        // 900 × 500 is too low and becomes 780 × 600; as the test is strict, exactly 780 × 600
        // passes and the resizing stops there.
        return;
    }
    TFicheModaleAffichageParametre::resizeEvent(AEvent);
}

void TFicheParametresPrincipaleNouvelle::TerminerFiche()
{
    // The timer goes first, so no tick can fire while the refreshes run. The display is refreshed
    // before its primary list, and the calendars come last.
    FMinuterie.reset();
    if (FContexte.RafraichirAffichageCourant)
        FContexte.RafraichirAffichageCourant();
    if (FContexte.MettreAJourListePrimaire)
        FContexte.MettreAJourListePrimaire();
    if (FContexte.ActualiserListeCalendriers)
        FContexte.ActualiserListeCalendriers();
    TFicheModaleAffichageParametre::TerminerFiche();
}

std::function<QWidget*(QWidget*)> TFicheParametresPrincipaleNouvelle::Classe(const TContexteFicheParametres& AContexte)
{
    // The context is captured by value because the maker is kept by the caller and called later.
    // No measures are passed, so the defaults apply.
    return [AContexte](QWidget* AProprietaire) -> QWidget* {
        return CreerFicheModaleAffichageParametre<TFicheParametresPrincipaleNouvelle>(AProprietaire, AContexte);
    };
}

void TFicheParametresPrincipaleNouvelle::AfficherFicheParametres(const TContexteFicheParametres& AContexte,
                                                                 const QString& ACategorie, const QString& ASousOnglet,
                                                                 IMoteurAffichageMenu* AMoteur,
                                                                 const TDimensionsFicheParametres& ADimensions)
{
    // Declared outside the try so that the message is shown after the handlers, when the window
    // has already been destroyed by the unwinding.
    QString raison;
    try {
        // Captures by reference, unlike Classe: this maker must not be kept beyond the present
        // call.
        const auto classe = [&AContexte, &ADimensions](QWidget* AProprietaire) -> QWidget* {
            return CreerFicheModaleAffichageParametre<TFicheParametresPrincipaleNouvelle>(AProprietaire, AContexte,
                                                                                         ADimensions);
        };
        IPtr<IGestionSkin> gestion = DonnerGestionSkin();
        // Without a skin manager the maker is called directly, with no parent. Either way fenetre
        // owns the window and frees it on every way out.
        Possede<QWidget> fenetre(gestion ? gestion->CreerFicheSkinnee(classe, nullptr, 1) : classe(nullptr));
        auto* fiche = dynamic_cast<TFicheParametresPrincipaleNouvelle*>(fenetre.get());
        if (!fiche)
            return;
        fiche->SetMoteurAffichage(AMoteur);
        // The groups are updated before the place is looked up, so PlaceAccessible judges the tree
        // as it now is. A refused switch falls back like an unknown place. Without an engine the
        // window is still shown.
        if (AMoteur) {
            (void)AMoteur->MettreAJour(true, true);
            // The window shows the engine's initial address: the one asked when it exists,
            // else the tab that was current.
            if (PlaceAccessible(*AMoteur, ACategorie, ASousOnglet)
                && AMoteur->PermuterSur(ACategorie, ASousOnglet, QString(), true))
                AMoteur->SetAffichageInitial(TMoteurAffichage::AdressePermutation(ACategorie, ASousOnglet, QString()));
            else
                AMoteur->SetAffichageInitial(AMoteur->DonnerAdresseAffichageCourant());
        }
        fiche->MontrerFiche();
        return;
    } catch (const Exception& e) {
        // This exception carries its text as a QString, taken as it is; the standard one below
        // gives bytes, read in the local encoding.
        raison = e.Message();
    } catch (const std::exception& e) {
        raison = QString::fromLocal8Bit(e.what());
    }
    // The user clicked: he reads why nothing opened.
    if (AContexte.Alerter)
        AContexte.Alerter(MessageOuvertureImpossible(raison));
}

} // namespace orv
