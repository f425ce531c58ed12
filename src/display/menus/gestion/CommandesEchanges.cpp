/*
 * Each command calls a std::function entry of TEchangesMenus, while the current tab and the state
 * of a cell input come from TMondeMenus. The class keeps references to both structures and copies
 * neither, so they must outlive it. A required entry that is empty is reported with
 * SignalerCommandeIndisponible; an optional one is skipped or replaced by default values. Settings
 * and passwords go through dialogs first, and a cancelled dialog changes nothing.
 */
#include "display/menus/gestion/CommandesEchanges.h"

#include "controls/socle/MessageOzm.h"
#include "runtime/traduction/Dictionnaire.h"

namespace orv {

// Four tabs have a print path of their own, matched by exact name. "CLASSES" with AAutomatique
// false gives "CLASSES.EXPORTICAL"; another tab, or an empty name, gives plain "EXPORTICAL".
QString CheminExportICal(const QString& AOnglet, bool AAutomatique)
{
    const QString feuille = AAutomatique ? QStringLiteral("EXPORTAUTOMATIQUEICAL") : QStringLiteral("EXPORTICAL");
    for (const char16_t* onglet : {u"PROFESSEURS", u"CLASSES", u"ETUDIANTS", u"SALLES"})
        if (AOnglet == onglet)
            return AOnglet + u'.' + feuille;
    return feuille;
}

void TCommandesEchanges::ImportTexte(int32_t ATag) const
{
    if (ATag == 1)
        Dialogue(TypeDialogueEchange::ImportTexteFichier);
    else if (ATag == 2)
        Dialogue(TypeDialogueEchange::ImportTextePressePapier);
}

void TCommandesEchanges::ExportTexte(int32_t ATag) const
{
    if (ATag == 1)
        Dialogue(TypeDialogueEchange::ExportTexteFichier);
    else if (ATag == 2)
        Dialogue(TypeDialogueEchange::ExportTextePressePapier);
}

void TCommandesEchanges::ExportAuto(TypeExportAuto AExport) const
{
    if (!FE.EditerExportAuto || !FE.EnregistrerExportAuto) {
        SignalerCommandeIndisponible();
        return;
    }
    // Without a reader the dialog starts from the structure's defaults: inactive, no folder, zero
    // frequency.
    TParametresExportAuto valeurs = FE.LireExportAuto ? FE.LireExportAuto(AExport) : TParametresExportAuto();
    // A setting the service refuses is shown and the dialog comes back with what was entered,
    // so that nobody leaves believing an automatic export is set.
    while (const std::optional<TParametresExportAuto> saisies = FE.EditerExportAuto(AExport, valeurs)) {
        // Copied before the save is tried, so that a refusal reopens the dialog on these entries.
        // Only a cancel or an accepted save leaves the loop.
        valeurs = *saisies;
        // A hosted export is stored with an empty folder, whatever the dialog returned.
        if (AExport == TypeExportAuto::LumerelHeberge)
            valeurs.Repertoire.clear();
        const std::optional<QString> refus = FE.EnregistrerExportAuto(AExport, valeurs);
        if (!refus)
            return;
        OzmMessage(true, *refus, QStringLiteral("Export automatique non enregistré"), TOzMMsgDlgType::MDTAlerte, MDBOK);
    }
}

void TCommandesEchanges::ExportICal(bool AAutomatique) const
{
    ExecuterOuSignaler(FE.OuvrirImpression, CheminExportICal(FMonde.Id(1), AAutomatique));
}

void TCommandesEchanges::ArchiverBase(int32_t ATag) const
{
    if (FMonde.SaisieTerminee())
        return;
    if (!FE.LancerZip) {
        SignalerCommandeIndisponible();
        return;
    }
    if (FE.PreparerRepertoireArchive && !FE.PreparerRepertoireArchive()) {
        OzmMessage(true, Txt_(u"EcrMenusPbEcritureSurC"), QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
        return;
    }
    const bool compression = ATag != 1;
    QString base;
    // LancerZip must come first in this condition: it fills base, which the later tests read. A
    // base is opened only after a successful restore (tag 1) that gave a name.
    if (FE.LancerZip(compression, base) && !compression && !base.isEmpty() && FE.OuvrirBase)
        FE.OuvrirBase(base);
}

void TCommandesEchanges::BasculerMAJAutomatique() const
{
    // All three entries are checked before the password is asked, so nobody confirms it for a
    // switch that cannot be made.
    if (!FE.ConfirmerMotDePasse || !FE.MAJAutomatiqueActive || !FE.DefinirMAJAutomatique) {
        SignalerCommandeIndisponible();
        return;
    }
    if (FE.ConfirmerMotDePasse())
        FE.DefinirMAJAutomatique(!FE.MAJAutomatiqueActive());
}

bool TCommandesEchanges::MettreAJourLogiciel() const
{
    if (FE.SessionModifiee && FE.SessionModifiee()) {
        OzmMessage(true, Txt_(u"SupMAjFTPEnregistrezAvantMiseAJourFTP"), QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
        return false;
    }
    if (!FE.LancerMiseAJour) {
        SignalerCommandeIndisponible();
        return false;
    }
    return FE.LancerMiseAJour();
}

void TCommandesEchanges::MettreAJour() const
{
    if (!FE.ConfirmerMotDePasse) {
        SignalerCommandeIndisponible();
        return;
    }
    // Evaluated left to right: an unconfirmed password starts no update, and the program quits
    // only when one was started.
    if (FE.ConfirmerMotDePasse() && MettreAJourLogiciel() && FE.Quitter)
        FE.Quitter();
}

} // namespace orv
