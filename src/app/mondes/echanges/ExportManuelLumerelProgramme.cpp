/*
 * One call runs the whole manual export: the dialog, the export, the question about the new groups
 * and, if the user keeps them, their creation in the base. The export reports through a status, a
 * keep flag and a list of groups, and these decide what follows. Failures of the export and of the
 * group creation end in the same message box. The return value says only whether the dialog could
 * be opened, not whether anything was exported.
 */
#include "app/mondes/echanges/ExportManuelLumerelProgramme.h"

#include "app/mondes/echanges/MondeExportProgramme.h"
#include "business/services/EnveloppesRessources.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/objet/InformationApplication.h"
#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "exchange/lumerel/ExportLumerel.h"
#include "exchange/lumerel/manuel/FicheExportManuelLumerel.h"
#include "platform/rtl/Format.h"
#include "runtime/application/Dialogues.h"
#include "runtime/patience/PatienceSkinnee.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/base/BaseXiOV.h"
#include "runtime/application/Progression.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QApplication>
#include <QFileInfo>

namespace orv {

namespace {

// The folder of the file of the exported base.
QString DossierBaseExportManuel(const TBaseXiOV& ABase)
{
    // An unnamed base gives an empty folder. Without the test, QFileInfo would turn the empty name
    // into the current directory.
    const auto* net = NetBaseDeLaBaseEn<const TNetBase>(ABase);
    return net && !net->GetNomBase().isEmpty() ? QFileInfo(net->GetNomBase()).absolutePath() : QString();
}

bool ConserverGroupesExportManuel(const TListeGroupesEtCompositions& AGroupes)
{
    const QString question =
        Format(TxtOuDefaut(u"EcrExportManuelLumerelConserverGroupes",
                           QStringLiteral("L'export a créé %s regroupement(s). Voulez-vous les conserver dans la liste "
                                          "des groupes ?")),
               {QString::number(AGroupes.size())});
    // Only an explicit Yes keeps the groups; any other way of closing the box counts as a refusal.
    return DonnerDialoguesApplication().OzmMessage(question, QString(), TOzMMsgDlgType::MDTConfirmation,
                                                   MDBYes | MDBNo) == mrYes;
}

// The groups the export made, made again in the base with their components (the export's
// simulation rolled them back).
TStatut RecreerGroupesExportManuel(TBaseXiOV& ABase, const TListeGroupesEtCompositions& AGroupes)
{
    for (const TGroupeEtComposition& g : AGroupes) {
        // The group's one name fills both text arguments.
        const TStatutOu<uint32_t> cree = CreerGroupe(ABase, g.FNomGroupe, g.FNomGroupe, 0);
        if (!cree)
            return cree.Statut();
        const uint32_t groupe = cree.Valeur();
        // Components can be attached only once the group exists, because they need the number it
        // has just received. The first refusal stops the loop and its status is handed back.
        for (const uint32_t composant : g.FTableComposants)
            if (TStatut a = AjouterComposanteGroupe(ABase, composant, groupe); !a)
                return a;
    }
    return {};
}

void InformerExportManuel(const QString& AMessage)
{
    DonnerDialoguesApplication().OzmMessage(AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

} // namespace

bool OuvrirExportManuelLumerelProgramme(TBaseXiOV& ABase)
{
    TBaseXiOV* base = &ABase;
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&ABase);
    // The settings hold the remembered folder, and their absence is the only case answered with
    // false.
    if (!parametres)
        return false;
    TMondeExportProgramme monde(*base);
    TFicheExportManuelLumerel fiche(monde, *base, QApplication::activeWindow());
    const QString dossier = parametres->RepertoireExportAutoLumerel();
    // The folder of the last export is proposed first, and the base's own folder when none is
    // remembered.
    fiche.Preparer(Now(), dossier.isEmpty() ? DossierBaseExportManuel(ABase) : dossier);
    // Cancelling still answers true, since the dialog did open.
    if (fiche.Executer() != mrOk)
        return true;
    // Stored before the export starts, so the chosen folder is proposed again even if the export
    // fails.
    parametres->SetRepertoireExportAutoLumerel(fiche.Repertoire());

    TParametresExportLumerel p;
    p.Debut = fiche.JourDebut();
    p.Fin = fiche.JourFin();
    p.Semaines = fiche.Domaine();
    p.GestionGroupes = TypeGestionGroupesLumerel::Demander;
    if (const IPtr<IInformationApplicationOV> info = DonnerInformationApplicationOV())
        p.Version = info->GetVersion();
    // The parameters take only the raw pointer, so this reference must live until the export has
    // returned.
    const IPtr<IProgression> patience =
        CreerPatienceSkinnee(TxtOuDefaut(u"EcrExportManuelLumerelExportLumerel", QStringLiteral("Export vers LUMEREL")),
                             SXPOInfinie);
    p.Patience = patience.get();
    // Goes with the Demander mode set above: this is the function that puts the question to the
    // user.
    p.DemanderConservation = ConserverGroupesExportManuel;
    bool conserver = false;
    TListeGroupesEtCompositions groupes;
    TStatut s = ExporterVersLumerel(*base, fiche.Repertoire(), p, conserver, groupes);
    // Groups are created only after a successful export whose groups the user chose to keep. The
    // status replaces the export's, so a refusal here reaches the message below.
    if (s && conserver)
        s = RecreerGroupesExportManuel(*base, groupes);
    if (!s)
        InformerExportManuel(s.Message());
    return true;
}

} // namespace orv
