/*
 * Opens the SQL import dialog from its menu action, checks it before any query has run and closes
 * it. The lambda given to SurveillerModale does the checks and the closing click, and writes to
 * the local result by reference. That result is returned in every case, with failures as text in
 * Echecs.
 */
#include "EtapeImportSQL.h"
#include "VisiteModale.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "exchange/dialogues/sql/FicheImportSQLOV.h"

#include <QAction>

namespace orv {

namespace {

constexpr int KAttenteImportSQLMs = 10000;
const QString KEtapeSQL = QStringLiteral("Import SQL");

} // namespace

TBilanImportSQL VisiterImportSQL(const QString& ADossierPhoto)
{
    TBilanImportSQL bilan;
    QAction* item = CommandeDuMenu(QStringLiteral("CmdImportSQL"));
    // Without the action there is nothing to trigger: the result goes back with this one failure,
    // Montree false, and Genre and Photo empty.
    if (!item) {
        bilan.Echecs << QStringLiteral("Import SQL : aucun item de menu « Import SQL »");
        return bilan;
    }
    SurveillerModale(KAttenteImportSQLMs, [&] {
        auto* f = FenetreMontree<TFicheImportSQLOV>();
        if (!f)
            return false;
        bilan.Montree = true;
        VerifierEnVue(KEtapeSQL,
                      {{f->CBChoixDonnees, "le genre de données"}, {f->EditConnectionString, "la chaîne de connexion"},
                       {f->btnAssistant, "le bouton Assistant"},   {f->EditRequeteSQL, "la requête"},
                       {f->BtnConnexion, "le bouton Exécuter la requête"}, {f->BtnEditer, "le bouton Editer la requête"},
                       {f->BtnImporter, "le bouton Importer"},     {f->BtnFermer, "le bouton Fermer"}},
                      bilan.Echecs);
        bilan.Genre = f->CBChoixDonnees->currentText();
        // Neither BtnConnexion nor BtnEditer is clicked by this step, so no query can have made
        // the import available.
        if (f->BtnImporter->isEnabled())
            bilan.Echecs << QStringLiteral("Import SQL : l'import est possible avant toute requête");
        bilan.Photo = Photographier(*f, ADossierPhoto, QStringLiteral("MODALE_TFicheImportSQLOV.png"), KEtapeSQL, bilan.Echecs);
        f->BtnFermer->ButtonClick();
        return true;
    }, [&] { item->trigger(); });
    if (!bilan.Montree)
        bilan.Echecs << QStringLiteral("Import SQL : la fiche d'import SQL ne s'est pas ouverte");
    // A dialog that was checked but did not close gives this failure without the one above, since
    // Montree is then true.
    if (FenetreMontree<TFicheImportSQLOV>())
        bilan.Echecs << QStringLiteral("Import SQL : la fiche reste ouverte après Fermer");
    return bilan;
}

} // namespace orv
