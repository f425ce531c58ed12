/*
 * Opens the LDAP import dialog from its menu action, checks it in its unconnected state and closes
 * it. The probe fills the local result while the dialog is up, and the code after the wait adds
 * the failures that only show by then: never opened, or still open.
 */
#include "EtapeImportLDAP.h"
#include "VisiteModale.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"
#include "exchange/dialogues/ldap/FicheImportLDAPOV.h"

#include <QAction>

namespace orv {

namespace {

constexpr int KAttenteImportLDAPMs = 10000;
const QString KEtapeLDAP = QStringLiteral("Import LDAP");

} // namespace

TBilanImportLDAP VisiterImportLDAP(const QString& ADossierPhoto)
{
    TBilanImportLDAP bilan;
    QAction* item = CommandeDuMenu(QStringLiteral("CmdImportLDAP"));
    if (!item) {
        bilan.Echecs << QStringLiteral("Import LDAP : aucun item de menu « Import LDAP »");
        return bilan;
    }
    SurveillerModale(KAttenteImportLDAPMs, [&] {
        auto* f = FenetreMontree<TFicheImportLDAPOV>();
        if (!f)
            return false;
        bilan.Montree = true;
        // BtnImporter is listed here only for being in sight; whether it is enabled is a separate
        // test below.
        VerifierEnVue(KEtapeLDAP,
                      {{f->CBChoixDonnees, "le genre de données"}, {f->EditURL, "l'URL du serveur"},
                       {f->EditRacine, "la racine"},               {f->BtnConnexion, "le bouton Se connecter"},
                       {f->CBObjectClass, "la liste des classes"}, {f->BtnImporter, "le bouton Importer"},
                       {f->BtnFermer, "le bouton Fermer"}},
                      bilan.Echecs);
        bilan.Genre = f->CBChoixDonnees->currentText();
        // This step never clicks BtnConnexion, so an enabled import button is the failure. The
        // test would lose its meaning if a connection were made before it.
        if (f->BtnImporter->isEnabled())
            bilan.Echecs << QStringLiteral("Import LDAP : l'import est possible avant toute connexion");
        bilan.Photo = Photographier(*f, ADossierPhoto, QStringLiteral("MODALE_TFicheImportLDAPOV.png"), KEtapeLDAP, bilan.Echecs);
        f->BtnFermer->ButtonClick();
        return true;
    }, [&] { item->trigger(); });
    // Montree is set as soon as the probe finds the dialog, before the checks, so a dialog that
    // fails some of them is not also reported as unopened.
    if (!bilan.Montree)
        bilan.Echecs << QStringLiteral("Import LDAP : la fiche d'import LDAP ne s'est pas ouverte");
    if (FenetreMontree<TFicheImportLDAPOV>())
        bilan.Echecs << QStringLiteral("Import LDAP : la fiche reste ouverte après Fermer");
    return bilan;
}

} // namespace orv
