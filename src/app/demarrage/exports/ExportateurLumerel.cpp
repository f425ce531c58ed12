/*
 * Runs the automatic Lumerel export of the open base and builds the context such a run works with.
 * The exporter takes the current base and its net, stops early if one is missing, then hands the
 * saved task settings, the frequency and the context to the trigger. The context builder can also
 * be called from elsewhere, with messages shown on request. What it returns borrows the base and
 * its list of proxies, so it must not be used after the base is gone.
 */
#include "app/demarrage/exports/ExportateurLumerel.h"

#include "app/fichiers/ExportsAutomatiques.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/fichiers/RegistreApplication.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/InformationApplication.h"
#include "data/acces/ServicesOV.h"
#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "domain/etablissements/Etablissement.h"
#include "exchange/lumerel/ExportAutoLumerel.h"
#include "exchange/lumerel/VerificationsReseauLumerel.h"
#include "platform/system/MagasinReglages.h"
#include "runtime/application/Dialogues.h"
#include "runtime/application/JournauxEvenements.h"
#include "services/referentiel/InterfacesParametres.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QDir>
#include <QFileInfo>

namespace orv {

namespace {

// The network checks of the program, for every run.
TVerificationsReseauQt& ReseauProgramme()
{
    // Built at the first call and kept until the program ends, so the address stored in a context
    // stays valid after the builder returns.
    static TVerificationsReseauQt reseau;
    return reseau;
}

// Number 0 means that no main establishment is set. Existe is asked before Get, so a number whose
// record is gone gives an empty string, as does a missing table.
QString NumeroHebergementPrincipal(TBaseXiOV& ABase)
{
    TXiEtablissement* etablissements = ABase.XiEtablissement();
    if (!etablissements || etablissements->FNumeroEtablissementPrincipal == 0 ||
        !etablissements->Existe(etablissements->FNumeroEtablissementPrincipal))
        return {};
    return etablissements->Get(etablissements->FNumeroEtablissementPrincipal).NumeroHebergement.trimmed();
}

class TExportateurLumerel : public IExportateurAutomatique
{
public:
    void ExporterAutomatiquement(int32_t AFrequence) override
    {
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        // The cast gives null both when no net is current and when it is of another type; either
        // way the run stops before GetNomBase is called.
        auto* net = dynamic_cast<TNetBase*>(DonnerNetBaseCourante());
        if (!base || !net || !base->ParametresTaches())
            return;
        // False leaves Afficher unset, so a save or a closing gets no message box from this
        // callback; Confirmer is set in both cases.
        const TContexteExportAutoLumerel contexte = ContexteExportAutoLumerelProgramme(*base, net->GetNomBase(), false);
        // Told in the journal by the run itself, success or failure.
        (void)DeclencherExportAutoLumerel(base->ParametresTaches()->ExportationAutoLumerel(), AFrequence, contexte);
    }
};

} // namespace

QString FichierBaseOVIni()
{
    // Only the folder of the user's settings file is kept: with /home/u/conf/reglages.ini the
    // result is /home/u/conf/BaseOV.ini.
    return QDir(QFileInfo(TMagasinReglages::Fichier(TypeRacineReglages::Utilisateur)).absolutePath())
        .filePath(QStringLiteral("BaseOV.ini"));
}

TContexteExportAutoLumerel ContexteExportAutoLumerelProgramme(TBaseXiOV& ABase, const QString& ANomComplet,
                                                              bool AAfficher)
{
    TContexteExportAutoLumerel c;
    c.Base = &ABase;
    c.NomCompletBase = ANomComplet;
    if (const IPtr<IInformationApplicationOV> info = DonnerInformationApplicationOV())
        c.Version = info->GetVersion();
    const IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>();
    c.Journaux = journaux.get();
    // The callback receives the title first, while OzmMessage wants the question first, hence the
    // swap. Any answer other than mrYes counts as a refusal.
    c.Confirmer = [](const QString& ATitre, const QString& AQuestion) {
        return DonnerDialoguesApplication().OzmMessage(AQuestion, ATitre, TOzMMsgDlgType::MDTConfirmation,
                                                       MDBYes | MDBNo) == mrYes;
    };
    if (AAfficher)
        c.Afficher = [](const QString& AMessage) {
            DonnerDialoguesApplication().OzmMessage(AMessage, QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
        };
    TListeProxiesServicesInvocables* liste = ABase.ListeProxies();
    // The lambda keeps the bare list pointer and looks the service up at each call, not when the
    // context is built; if there is no service, nothing is saved.
    c.EnregistrerParametres = [liste](const TParametresExportAutoLumerel& p) {
        // A refusal of the service leaves the settings as they were.
        try {
            if (const IPtr<IServiceParametresTaches> service = DonnerServiceOV<IServiceParametresTaches>(liste))
                service->ModifierParametresExportationLumerel(p.Repertoire, p.Actif, p.Frequence, p.Heure, p.Intervalle,
                                                              p.GestionGroupe);
        } catch (...) {
        }
    };
    c.NumeroHebergement = NumeroHebergementPrincipal(ABase);
    c.FichierIni = FichierBaseOVIni();
    c.Transfert.Adresse = LireValeurSession(QStringLiteral("ServiceLumerelAdresse")).trimmed();
    c.Transfert.HoteSiteEditeur = LireValeurSession(QStringLiteral("ServiceLumerelSite")).trimmed();
    c.Reseau = &ReseauProgramme();
    c.NumeroClient = LireValeurSession(QStringLiteral("NumeroClient")).trimmed();
    c.IdentificationMachine = LireValeurSession(QStringLiteral("IdentificationMachine")).trimmed();
    return c;
}

Possede<IExportateurAutomatique> CreerExportateurLumerel()
{
    return FairePossede<TExportateurLumerel>();
}

} // namespace orv
