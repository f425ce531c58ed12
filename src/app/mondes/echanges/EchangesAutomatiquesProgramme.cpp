/*
 * Scheduled runs and the run-now commands all pass through AvecContexte, which builds one exchange
 * context from the base and lends it to a callback. The two worlds read a slot's settings from the
 * base but store them through the task-settings service, then confirm the place for this base. The
 * name from NomFichierBase is the key on both sides: the context looks confirmed places up with
 * it, and the save methods record them under it. Both sides must therefore keep using the same
 * function.
 */
#include "app/mondes/echanges/EchangesAutomatiquesProgramme.h"

#include "timetable/parametres/LieuxConfirmes.h"
#include "app/mondes/echanges/MondeImportProgramme.h"
#include "controls/composants/DialogueFichiers.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/acces/ServicesOV.h"
#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "exchange/auto/ContexteEchangesAutomatiques.h"
#include "exchange/auto/ExportsTexteAutomatiques.h"
#include "exchange/auto/ImportsTexteAutomatiques.h"
#include "platform/rtl/StatutException.h"
#include "runtime/application/JournauxEvenements.h"
#include "runtime/application/Progression.h"
#include "runtime/patience/PatienceSkinnee.h"
#include "services/referentiel/InterfacesParametres.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace orv {

namespace {

// The file of the base, under which the places its tasks may use are confirmed.
QString NomFichierBase(const TBaseXiOV& ABase)
{
    // A base without a TNetBase behind it gives an empty name instead of failing.
    const auto* net = NetBaseDeLaBaseEn<const TNetBase>(&ABase);
    return net ? net->GetNomBase() : QString();
}

// Runs ATravail over the base's context; the import's kinds handed what the import dialog
// hands them, through the same world, and the display refreshed after.
template <class F>
bool AvecContexte(TBaseXiOV& ABase, bool AImport, F&& ATravail)
{
    // A base without task settings has no slots to run, so the callback is not called and the
    // answer is false.
    if (!ABase.ParametresTaches())
        return false;
    // The context receives only the raw pointer, so this reference keeps the journal alive until
    // the work returns.
    const IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>();
    TContexteEchangesAutomatiques contexte;
    contexte.Types = TContexteTypesOV::DepuisBase(ABase, false, false);
    contexte.Taches = ABase.ParametresTaches();
    contexte.Journaux = journaux.get();
    contexte.LieuConfirme = LieuConfirmePourBase(NomFichierBase(ABase));
    contexte.CreerPatience = [](const QString& ALibelle) { return CreerPatienceSkinnee(ALibelle, SXPOPourcentageProgression); };
    // Declared outside the block because the two callbacks capture it by reference and run during
    // ATravail. Moving it inside the if would leave them with a dangling reference, and for the
    // same reason the context must not be kept after this function returns.
    std::optional<TMondeImportProgramme> monde;
    if (AImport) {
        // Without user settings the import world is not created. The import still runs, but its
        // preparation and the refresh then do nothing.
        if (TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&ABase))
            monde.emplace(ABase, *parametres);
        contexte.PreparerImport = [&monde](TImport& AImportPrepare) {
            if (monde)
                monde->PreparerImport(AImportPrepare);
        };
        contexte.RafraichirAffichage = [&monde] {
            if (monde)
                monde->RafraichirAffichageCourant(true);
        };
    }
    // The callback's answer becomes the result, so false means either that the task settings were
    // absent or that the work itself answered false.
    return ATravail(contexte);
}

// The result can be null, and both save methods test it before use.
IPtr<IServiceParametresTaches> ServiceTaches(TBaseXiOV& ABase)
{
    return DonnerServiceOV<IServiceParametresTaches>(ABase.ListeProxies());
}

} // namespace

void DeclencherEchangesTexteProgramme(TBaseXiOV& ABase, bool AImport, TypeFrequenceImportExport AFrequence)
{
    (void)AvecContexte(ABase, AImport, [&](const TContexteEchangesAutomatiques& AContexte) {
        // The flag given to AvecContexte and this branch must agree, since only an import context
        // carries the preparation and refresh callbacks.
        if (AImport)
            DeclencherImportsAutomatiques(AFrequence, AContexte);
        else
            DeclencherExportsAutomatiques(AFrequence, AContexte);
        // The scheduled triggers give no result to pass on, so the value is fixed and the caller
        // drops it.
        return true;
    });
}

bool ExporterMaintenantProgramme(TBaseXiOV& ABase, TypeExportAsciiAutomatique ASlot)
{
    return AvecContexte(ABase, false, [&](const TContexteEchangesAutomatiques& AContexte) {
        // The call takes a frequency even for an immediate run. The slot's own trigger does not
        // matter here, so the save event serves as the value.
        return DeclencherExportAutomatique(ASlot, TypeFrequenceImportExport::FE_Enregistrement, true, AContexte);
    });
}

bool ImporterMaintenantProgramme(TBaseXiOV& ABase, TypeImportAsciiAutomatique ASlot)
{
    return AvecContexte(ABase, true, [&](const TContexteEchangesAutomatiques& AContexte) {
        return DeclencherImportAutomatique(ASlot, TypeFrequenceImportExport::FE_Enregistrement, true, AContexte);
    });
}

TParametresExportAutoASCII TMondeExportAutoProgramme::ParametresExportAuto(TypeExportAsciiAutomatique ASlot) const
{
    // Without task settings the dialog gets default-constructed values, so it can still be filled.
    return FBase.ParametresTaches() ? FBase.ParametresTaches()->GetExportAutoASCII(int32_t(ASlot))
                                    : TParametresExportAutoASCII();
}

TStatut TMondeExportAutoProgramme::EnregistrerParametresExportAuto(TypeExportAsciiAutomatique ASlot,
                                                                   const TParametresExportAutoASCII& AParametres)
{
    // The work runs inside StatutDeAppel so that a refusal raised by the service comes back as a
    // status, with the general failure message as fallback.
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        const IPtr<IServiceParametresTaches> service = ServiceTaches(FBase);
        if (!service)
            return TStatut::Echec(MsgEchecSansRaison());
        const TParametresExportAutoASCII& p = AParametres;
        // The service is called before the place is confirmed. If the call throws, the
        // confirmation is never reached and no place is recorded for settings that were refused.
        service->ModifierParametresExportASCII(ASlot, p.NomFormat, p.Repertoire, p.NomFichier, p.Extension, p.Actif,
                                               p.Frequence, p.Heure, p.Intervalle);
        // Validated here by the user: the place is this machine's to use for the base.
        return ConfirmerLieuPourBase(NomFichierBase(FBase), p.Repertoire, p.NomFichier + p.Extension);
    });
}

bool TMondeExportAutoProgramme::ExporterMaintenant(TypeExportAsciiAutomatique ASlot)
{
    return ExporterMaintenantProgramme(FBase, ASlot);
}

bool TMondeExportAutoProgramme::ChoisirRepertoireExport(QString& ADossier, const QString& ATitre, const QString& ABouton)
{
    // The chooser works on a copy, so cancelling leaves the caller's folder untouched.
    QString choisi = ADossier;
    if (!TSXDialogueFichiers::ChoisirRepertoire(choisi, ATitre, ABouton, QApplication::activeWindow(), false))
        return false;
    ADossier = choisi;
    return true;
}

TParametresImportAutoASCII TMondeImportAutoProgramme::ParametresImportAuto(TypeImportAsciiAutomatique ASlot) const
{
    return FBase.ParametresTaches() ? FBase.ParametresTaches()->GetImportAutoASCII(int32_t(ASlot))
                                    : TParametresImportAutoASCII();
}

TStatut TMondeImportAutoProgramme::EnregistrerParametresImportAuto(TypeImportAsciiAutomatique ASlot,
                                                                   const TParametresImportAutoASCII& AParametres)
{
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        const IPtr<IServiceParametresTaches> service = ServiceTaches(FBase);
        if (!service)
            return TStatut::Echec(MsgEchecSansRaison());
        const TParametresImportAutoASCII& p = AParametres;
        // Here Repertoire holds the whole path of the file, and there is no separate name or
        // extension to store as there is for an export.
        service->ModifierParametresImportASCII(ASlot, p.NomFormat, p.Repertoire, p.Actif, p.Frequence, p.Heure,
                                               p.Intervalle);
        // The file to import is named by its path: its folder and its name are confirmed.
        const QFileInfo fichier(p.Repertoire);
        // An empty path is a valid setting with nothing to confirm. Without this test QFileInfo
        // would resolve it against the current directory and confirm that folder. With
        // "/data/in/eleves.txt", the folder "/data/in" and the name "eleves.txt" are confirmed.
        return p.Repertoire.isEmpty() ? TStatut::Succes()
                                      : ConfirmerLieuPourBase(NomFichierBase(FBase), fichier.absolutePath(), fichier.fileName());
    });
}

bool TMondeImportAutoProgramme::ImporterMaintenant(TypeImportAsciiAutomatique ASlot)
{
    return ImporterMaintenantProgramme(FBase, ASlot);
}

bool TMondeImportAutoProgramme::ChoisirFichierImportAuto(QString& AChemin, const QString& AFiltre,
                                                        const QString& AExtension, const QString& ADossier,
                                                        const QString& ATitre)
{
    QString choisi = AChemin;
    if (!TSXDialogueFichiers::ChoisirFichierPourSauvegarde(choisi, AFiltre, AExtension, ADossier, ATitre, ATitre,
                                                           ofHideReadOnly | ofEnableSizing, QApplication::activeWindow()))
        return false;
    // A bare name is attached to the proposed folder, so "eleves.txt" with "/data/in" gives
    // "/data/in/eleves.txt". An absolute path is kept as it is, and so is a relative one when
    // there is no folder to join it to.
    AChemin = QFileInfo(choisi).isAbsolute() || ADossier.isEmpty() ? choisi : QDir(ADossier).filePath(choisi);
    return true;
}

} // namespace orv
