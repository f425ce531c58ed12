/*
 * Runs the automatic export and journals how it went. DeclencherExportAutoLumerel compares the
 * settings with the moment and picks one of two routes: files in a folder, or a zip sent to the
 * hosted server. Both routes take their parameters from ParametresExport and, once the export has
 * succeeded, have RecreerGroupes put back the groups it reported. On the hosted route
 * PreparerExportHeberge settles the question about another base and builds the flows, which
 * ExporterVersServeurHeberge then zips and sends.
 */
#include "exchange/lumerel/ExportAutoLumerel.h"

#include "business/services/EnveloppesRessources.h"
#include "exchange/dbase/FluxImportExport.h"
#include "exchange/lumerel/ExportDBF.h"
#include "exchange/lumerel/ExportLumerel.h"
#include "exchange/lumerel/ExportZip.h"
#include "exchange/lumerel/Messages.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StatutException.h"
#include "runtime/application/JournauxEvenements.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QDir>
#include <QSettings>

#include <optional>

namespace orv {

namespace {

const QString KCle = QStringLiteral("NomCompletBase");
// Read when the key is absent: no base has been exported yet, so there is nothing to ask about.
const QString KAucuneValeur = QStringLiteral("NoInfo");

// A failure's reason follows the general text, as in "Échec de l'opération : reason"; a success
// has the general text alone.
void Journaliser(const TContexteExportAutoLumerel& AContexte, const TStatut& AResultat)
{
    if (!AContexte.Journaux)
        return;
    QString detail = AResultat ? TxtOuDefaut(u"SupConstSuccesOperation", QStringLiteral("Opération réussie"))
                               : TxtOuDefaut(u"SupConstEchecOperation", QStringLiteral("Échec de l'opération"));
    if (!AResultat)
        detail += QStringLiteral(" : ") + AResultat.Message();
    AContexte.Journaux->TracerEvenement(QStringLiteral("Export"),
                                        AResultat ? QStringLiteral("Informations") : QStringLiteral("Anomalie"),
                                        LoadResString(SupExportationAutoLumerel_RS_SourceJournal), detail, 1);
}

TParametresExportLumerel ParametresExport(const TParametresExportAutoLumerel& AParametres,
                                          const TContexteExportAutoLumerel& AContexte)
{
    TParametresExportLumerel p;
    p.Debut = AContexte.Aujourdhui.Valeur() != 0 ? AContexte.Aujourdhui : Now();
    // Any setting other than keeping the groups means removing them. DeclencherExportAutoLumerel
    // lets only two settings through, but the other public functions can be called without that
    // filter.
    p.GestionGroupes = AParametres.GestionGroupe == TypeGestionGroupeExportVersLumerel::GGEP_ConservationDansListeGroupe
                           ? TypeGestionGroupesLumerel::Conserver
                           : TypeGestionGroupesLumerel::Supprimer;
    p.Version = AContexte.Version;
    return p;
}

// The groups the export made, made again in the base with their components (they were rolled
// back with the export's simulation).
TStatut RecreerGroupes(TBaseXiOV& ABase, const TParametresExportAutoLumerel& AParametres,
                       const TListeGroupesEtCompositions& AGroupes)
{
    // An empty status is a success: there is nothing to make again when the groups are not kept.
    if (AParametres.GestionGroupe != TypeGestionGroupeExportVersLumerel::GGEP_ConservationDansListeGroupe)
        return {};
    // A group with three components takes one creation and three additions. The first failure ends
    // the loop, and its status becomes that of the run.
    for (const TGroupeEtComposition& g : AGroupes) {
        const TStatutOu<uint32_t> cree = CreerGroupe(ABase, g.FNomGroupe, g.FNomGroupe, 0);
        if (!cree)
            return cree.Statut();
        const uint32_t groupe = cree.Valeur();
        for (const uint32_t composant : g.FTableComposants)
            if (TStatut a = AjouterComposanteGroupe(ABase, composant, groupe); !a)
                return a;
    }
    return {};
}

// Without a way to ask, the answer is No, so a run that cannot put the question never replaces the
// export of another base. The question names the last exported base first, then the current one.
bool Confirmer(const TContexteExportAutoLumerel& AContexte, const QString& ADerniere)
{
    if (!AContexte.Confirmer)
        return false;
    return AContexte.Confirmer(LoadResString(SupExportationAutoLumerel_RS_Attention),
                               Format(LoadResString(SupExportationAutoLumerel_RS_AutreBase),
                                      {ADerniere, AContexte.NomCompletBase}));
}

} // namespace

TStatut DeclencherExportAutoLumerel(const TParametresExportAutoLumerel& AParametres, int32_t AMoment,
                                    const TContexteExportAutoLumerel& AContexte)
{
    // The frequency must equal the moment as a number: with a frequency of 1, a call on closing
    // (0) returns at once. Returning an empty status means that nothing was due, and nothing is
    // journalled.
    if (!AParametres.Actif || (AMoment != 0 && AMoment != 1) || int32_t(AParametres.Frequence) != AMoment)
        return {};
    if (AParametres.GestionGroupe != TypeGestionGroupeExportVersLumerel::GGEP_Suppression &&
        AParametres.GestionGroupe != TypeGestionGroupeExportVersLumerel::GGEP_ConservationDansListeGroupe)
        return {};
    if (!AParametres.Repertoire.isEmpty()) {
        // A folder that is set but does not exist ends the run here; it does not fall back to the
        // hosted route.
        if (!QDir(AParametres.Repertoire).exists())
            return {};
        return ExporterAutoVersRepertoire(AParametres, AContexte);
    }
    // A number made only of spaces counts as none.
    if (AContexte.NumeroHebergement.trimmed().isEmpty())
        return {};
    // Nothing sent without a failure is no failure either.
    return ExporterVersServeurHeberge(AParametres, AContexte.NumeroHebergement, true, AContexte).Statut();
}

TStatut ExporterAutoVersRepertoire(const TParametresExportAutoLumerel& AParametres,
                                   const TContexteExportAutoLumerel& AContexte)
{
    if (!AContexte.Base)
        return {};
    TListeGroupesEtCompositions groupes;
    bool conserver = false;
    // A write error is the run's failure: journalled as such, never shown.
    TStatut s = ExporterVersLumerelDepuisDate(*AContexte.Base, AParametres.Repertoire,
                                              ParametresExport(AParametres, AContexte), conserver, groupes);
    // The groups are made again only after a successful export, and before the journal entry, so
    // that a failure to make them is journalled as the failure of the run.
    if (s)
        s = RecreerGroupes(*AContexte.Base, AParametres, groupes);
    Journaliser(AContexte, s);
    return s;
}

TStatutOu<IPtr<ICollectionFluxImportExport>> PreparerExportHeberge(const TParametresExportAutoLumerel& AParametres,
                                                                   QSettings& AIni, const QString& ASuffixe,
                                                                   bool ASansQuestion,
                                                                   const TContexteExportAutoLumerel& AContexte)
{
    // A null collection inside a successful status means that there is nothing to send. The caller
    // must test it separately from a failure.
    const IPtr<ICollectionFluxImportExport> aucun;
    if (!AContexte.Base)
        return aucun;
    // An empty suffix gives the key "SectionLUMEREL/NomCompletBase"; QSettings takes the part
    // before the slash as the section of the ini file.
    const QString section = QStringLiteral("Section") + (ASuffixe.isEmpty() ? QStringLiteral("LUMEREL") : ASuffixe);
    const QString cle = section + QLatin1Char('/') + KCle;
    const QString derniere = AIni.value(cle, KAucuneValeur).toString();
    // The question needs all of these together: questions allowed, export active, a base
    // remembered, and that base different from the current one. A first export and a repeat of the
    // same base go on without asking.
    if (!ASansQuestion && AParametres.Actif && derniere != KAucuneValeur && derniere != AContexte.NomCompletBase &&
        !Confirmer(AContexte, derniere)) {
        // The settings received are constant, so a copy is switched off and handed to be stored;
        // the caller's own record stays active.
        TParametresExportAutoLumerel inactif = AParametres;
        inactif.Actif = false;
        if (AContexte.EnregistrerParametres)
            AContexte.EnregistrerParametres(inactif);
        return aucun;
    }
    // Reached only when no question was needed or the answer was Yes, so a refusal leaves the
    // earlier base remembered. The sync writes the file at once instead of waiting for the
    // QSettings object to be destroyed.
    AIni.setValue(cle, AContexte.NomCompletBase);
    AIni.sync();
    TListeGroupesEtCompositions groupes;
    bool conserver = false;
    TStatutOu<IPtr<ICollectionFluxImportExport>> flux =
        PreparerFluxLumerel(*AContexte.Base, ParametresExport(AParametres, AContexte), conserver, groupes);
    if (!flux)
        return flux;
    // A null collection would be read by the caller as a refusal by the user, so here it is turned
    // into a failure.
    if (!flux.Valeur())
        return TStatut::Echec(MsgEchecSansRaison());
    // Flows already built are given up when their groups cannot be made again: the failure is
    // returned and nothing is sent.
    if (TStatut g = RecreerGroupes(*AContexte.Base, AParametres, groupes); !g)
        return g;
    return flux;
}

TStatutOu<bool> ExporterVersServeurHeberge(const TParametresExportAutoLumerel& AParametres,
                                           const QString& ANumeroHebergement, bool AAfficherSucces,
                                           const TContexteExportAutoLumerel& AContexte)
{
    if (!AContexte.Reseau)
        return false;
    QSettings ini(AContexte.FichierIni, QSettings::IniFormat);
    TExportDBF client(AContexte.Transfert, *AContexte.Reseau);
    // The server knows the sender by both numbers joined: customer 12 with hosting number 34 gives
    // "12$34".
    client.SetUserName(AContexte.NumeroClient + QLatin1Char('$') + ANumeroHebergement);
    client.SetPassword(AContexte.IdentificationMachine);
    const auto afficher = [&](const QString& AMessageAffiche) {
        if (AContexte.Afficher)
            AContexte.Afficher(AMessageAffiche);
    };
    // Stays empty as long as the client reports no failure; its calls receive it by reference, and
    // each following step first checks that it is still empty.
    std::optional<TEchecTransfert> echec;
    bool envoye = false;
    // With an inactive server all the steps are skipped and envoye stays false, so the outcome is
    // told by the client's message further down.
    if (client.ServeurActif()) {
        client.SetCheminCompletBaseDeTravail(AContexte.NomCompletBase);
        const bool concerne = client.LExportConcerneLaBaseCourante(echec);
        // This question rests on what the client reports as the last export, while the one in
        // PreparerExportHeberge rests on the ini file of this machine, so the user may be asked
        // twice.
        if (!echec && !concerne && !Confirmer(AContexte, client.CheminCompletBaseLastExport())) {
            afficher(LoadResString(SupExportationAutoLumerel_RS_Annule));
            return false;
        }
        if (!echec) {
            const TStatutOu<IPtr<ICollectionFluxImportExport>> prepare =
                PreparerExportHeberge(AParametres, ini, QString(), false, AContexte);
            if (!prepare) {
                // The files could not be built: nothing is sent.
                Journaliser(AContexte, prepare.Statut());
                afficher(prepare.Message());
                return prepare.Statut();
            }
            // Null when the user refused the other base: nothing is zipped, and the run goes on to
            // the outcome below with envoye still false.
            if (const IPtr<ICollectionFluxImportExport>& flux = prepare.Valeur()) {
                QByteArray zip;
                if (TStatut z = ZipperFlux(*flux, zip); !z) {
                    Journaliser(AContexte, z);
                    afficher(z.Message());
                    return z;
                }
                client.SetNbFichiersZippes(flux->GetNombreFlux());
                client.SetNomFichier(AContexte.NumeroClient + QStringLiteral(".zip"));
                envoye = client.EnvoiFlux(zip, echec);
            }
        }
    }
    // Built before the outcome is sorted out, since a success may show it as well as a failure. A
    // null pointer tells the client that there was no failure.
    const QString message = client.ConstruitMessageIntelligible(echec ? &*echec : nullptr);
    // Tested before the status code, so that an upload that went through wins over whatever the
    // client reports afterwards.
    if (envoye) {
        Journaliser(AContexte, {});
        // The service took the zip: a service that stops answering right after does not make
        // the sent export a failure.
        if (AAfficherSucces)
            afficher(client.CodeStatut() == 1 ? message : client.MessageReussite());
        return true;
    }
    // Nothing was sent (the other base refused): no failure to tell.
    if (client.CodeStatut() == 1)
        return false;
    // Journalled with its reason; shown only to a user who asked for the run.
    const TStatut refus = TStatut::Echec(message);
    // The same message goes to the journal, to the display and into the returned status, so the
    // three cannot differ.
    Journaliser(AContexte, refus);
    afficher(message);
    return refus;
}

} // namespace orv
