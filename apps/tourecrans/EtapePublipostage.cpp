/*
 * Switches the main window to the teachers' list, runs its letter command and reads the modal
 * dialog from a callback that SurveillerModale is given along with the launch. The callback notes
 * its findings in the TBilanPublipostage and closes the dialog; the title and the closing are
 * judged afterwards. Without an application, its menus or the right list, the step stops early
 * with a single failure.
 */
#include "EtapePublipostage.h"
#include "VisiteModale.h"

#include "app/demarrage/ApplicationRiredivod.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/MoteurAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "screens/messagerie/publipostage/FichePublipostage.h"
#include "users/parametres/InfosListes.h"

#include <QApplication>
#include <QLabel>

namespace orv {

namespace {

constexpr int KAttentePublipostageMs = 20000;
// Both the prefix of the failures and the exact title expected of the dialog: changing this text
// changes what the step accepts.
const QString KEtape = QStringLiteral("Envoi de courriers");

} // namespace

TBilanPublipostage VisiterPublipostage(TEcranPrincipalRiredivod& AEcran, const QString& ADossierPhoto)
{
    TBilanPublipostage bilan;
    auto* application = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
    if (!application || !application->FicheMenus()) {
        bilan.Echecs << KEtape + QStringLiteral(" : pas de base ouverte");
        return bilan;
    }
    const QString adresse = QString::fromLatin1(KAdressePublipostage);
    (void)AEcran.Moteur().PermuterSurAdresse(adresse, false);
    // The list's kind is read just below, so the events posted by the switch are run first.
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    // The command is run through the menus without naming a list, so the current one is checked to
    // be the teachers' before it is launched.
    if (GenreListeCourante() != TypeGenreListe::GL_Professeur) {
        bilan.Echecs << KEtape + QStringLiteral(" : %1 ne montre pas la liste des enseignants").arg(adresse);
        return bilan;
    }
    // Copied out of the dialog because it is compared after the dialog has been closed.
    QString titre;
    // The first callback answers false while no dialog is on show and true once it has been read
    // and closed; the second launches the command.
    SurveillerModale(KAttentePublipostageMs, [&] {
        auto* f = FenetreMontree<TFichePublipostage>();
        if (!f)
            return false;
        bilan.Montree = true;
        titre = f->Caption();
        // One of the two must be in view: the label when the list itself has been hidden, the list
        // otherwise. isHidden() tells of the list's own state, so a list merely sitting in a
        // hidden parent is still the one checked, and fails.
        QWidget* modeles = f->ListeModeleCourrier->isHidden() ? static_cast<QWidget*>(f->LabelAucun)
                                                              : static_cast<QWidget*>(f->ListeModeleCourrier);
        VerifierEnVue(KEtape,
                      {{modeles, "les lettres types ou leur absence expliquée"},
                       {f->CheckBoxAvecEtiquettes, "la case des étiquettes"},
                       {f->RBCibleImprimante, "la sortie sur l'imprimante"},
                       {f->BtnApercu, "le bouton Aperçu"},
                       {f->BtnFermer, "le bouton Fermer"},
                       {f->BtnImprimer, "le bouton Imprimer"}},
                      bilan.Echecs);
        bilan.Photo = Photographier(*f, ADossierPhoto, QStringLiteral("MODALE_TFichePublipostage.png"), KEtape, bilan.Echecs);
        f->BtnFermer->ButtonClick();
        return true;
    }, [&] { application->FicheMenus()->Executer(TypeCommandeMenu::BtnCourrierClick); });
    // A dialog never shown leaves titre empty; testing Montree first avoids a second, misleading
    // failure about the title.
    if (!bilan.Montree)
        bilan.Echecs << KEtape + QStringLiteral(" : la commande courrier de la liste des enseignants n'ouvre pas le dialogue");
    else if (titre != KEtape)
        bilan.Echecs << KEtape + QStringLiteral(" : le dialogue s'intitule « %1 »").arg(titre);
    if (FenetreMontree<TFichePublipostage>())
        bilan.Echecs << KEtape + QStringLiteral(" : le dialogue reste ouvert après « Fermer »");
    return bilan;
}

} // namespace orv
