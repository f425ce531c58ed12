/*
 * Opens the load-test window, which unlike the dialogs of the other steps is not modal: trigger()
 * returns with the window up, so it is read and hidden in a straight line, without a timer. The
 * window is reached through its class's single instance, which is destroyed at the end.
 */
#include "EtapeTestsCharge.h"
#include "VisiteModale.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "selftest/charge/FicheTestsCharge.h"

#include <QAction>
#include <QApplication>

namespace orv {

TBilanTestsCharge VisiterTestsCharge(const QString& ADossierPhoto)
{
    TBilanTestsCharge bilan;
    QAction* item = CommandeDuMenu(QStringLiteral("CmdTestsCharge"));
    if (!item) {
        bilan.Echecs << QStringLiteral("Tests de charge : aucun item de menu « Tests de charge »");
        return bilan;
    }
    item->trigger();
    // Several passes, because handling one event may post others that the window needs before it
    // is read.
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
    TFicheTestsCharge* f = TFicheTestsCharge::Instance();
    // No instance and an instance left hidden are the same failure.
    if (!f || !f->isVisible()) {
        bilan.Echecs << QStringLiteral("Tests de charge : la fenêtre ne s'est pas ouverte");
        return bilan;
    }
    bilan.Montree = true;
    // Counts the tests of the eMTDC_EnModification mode alone; the tour prints the number.
    bilan.Tests = f->ListeTests(TypeModeTestDeCharge::eMTDC_EnModification).Count();
    const QString etape = QStringLiteral("Tests de charge");
    VerifierEnVue(etape,
                  {{f->ListeTestsAccesModification, "la liste des tests en modification"},
                   {f->ComboBoxPeriodicite, "la périodicité"},
                   {f->ComboBoxNbreEntitesACreerParDefaut, "le nombre d'entités"},
                   {f->BoutonValider, "le bouton Lancer"},
                   {f->BoutonAnnuler, "le bouton Cacher"}},
                  bilan.Echecs);
    bilan.Photo = Photographier(*f, ADossierPhoto, QStringLiteral("MODALE_TFicheTestsCharge.png"), etape, bilan.Echecs);
    // Hides the window without freeing it: f is still read just below.
    f->BoutonAnnulerClick();
    QApplication::processEvents();
    if (f->isVisible())
        bilan.Echecs << QStringLiteral("Tests de charge : la fenêtre reste ouverte après Cacher");
    // f dangles from here on.
    TFicheTestsCharge::DetruireModeless();
    return bilan;
}

} // namespace orv
