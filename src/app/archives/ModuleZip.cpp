/*
 * Packs a base into a zip or unpacks one, each command being a question step that fills in
 * parameters and a work step that uses them. LancerZip builds a TModuleZip for the call and joins
 * the two steps with &&, so a cancelled dialog means the work never starts. Packing sends the
 * base's files, then the ticked annex folders, through one compressor into a writer that must be
 * finished last. Restoring looks for a base in the archive before asking for the target, then
 * hands the unpacking to TRestaurationArchive. Both work steps keep their waiting box in FPatience
 * and hide it on every way out.
 */
#include "app/archives/ModuleZip.h"

#include "app/archives/AccesBasesArchives.h"
#include "app/archives/CheminsArchive.h"
#include "app/archives/CompresseurAbZipper.h"
#include "app/archives/DialoguesArchives.h"
#include "app/archives/LecteurZip.h"
#include "app/archives/MessagesArchives.h"
#include "app/archives/RestaurationArchive.h"
#include "data/base/CycleNetBase.h"
#include "data/base/NetBase.h"
#include "data/cycle/CompresseurZipFichier.h"
#include "domain/fichierexterne/ConfigurationFichierExterne.h"
#include "domain/fichierexterne/Messages.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"
#include "runtime/patience/PatienceSkinnee.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include <vector>

namespace orv {

using namespace archives;

namespace {

// Used by the packing dialog only; a restore takes its extension from the archive, so a ".smp"
// base is offered back as ".smp".
const QString KExtensionOrv = QStringLiteral(".orv");

void AlerterArchives(const QString& AMessage, const QString& ATitre)
{
    (void)DonnerDialoguesApplication().OzmMessage(AMessage, ATitre, TOzMMsgDlgType::MDTAlerte, MDBOK);
}

bool DemanderOuiNonArchives(const QString& AMessage)
{
    // Only mrYes counts as agreement; any other answer is taken as No.
    return DonnerDialoguesApplication().OzmMessage(AMessage, QString(), TOzMMsgDlgType::MDTConfirmation,
                                                   TOzMMsgDlgButtons(MDBYes | MDBNo)) == mrYes;
}

// The name the writer will give the zip: ".zip" added unless already there in any case.
QString NomZipEcrit(const QString& ANom)
{
    // "archive" becomes "archive.zip", "Archive2.ZIP" stays as typed, and "lycee.orv" becomes
    // "lycee.orv.zip" because only a zip extension is recognised.
    return ExtensionNom(ANom).compare(QStringLiteral(".zip"), Qt::CaseInsensitive) == 0 ? ANom
                                                                                          : ANom + QStringLiteral(".zip");
}

// Hides the waiting box however the operation ends.
struct TMasquagePatience
{
    // Borrowed, and null when no box was created. The owner, FPatience, is a member of the module
    // and so outlives this local guard.
    IProgression* Patience;
    ~TMasquagePatience()
    {
        if (Patience)
            Patience->Masquer();
    }
};

// The annex folder's names, as the base's external files name them.
QString DossierAnnexeDocuments()
{
    return TConfigurationFichierExterneOV::NomDossierGenre(QStringLiteral("SupDocJointNomRepartoire"),
                                                           fichierexterne::NomDossierDocumentsJoints());
}
QString DossierAnnexeLettresTypes()
{
    return TConfigurationFichierExterneOV::NomDossierGenre(QStringLiteral("SupLettreTypeNomRepartoire"),
                                                           fichierexterne::NomDossierLettresTypes());
}
QString DossierAnnexeCourriers()
{
    return TConfigurationFichierExterneOV::NomDossierGenre(QStringLiteral("SupCourrierEnvoyeNomRepartoire"),
                                                           fichierexterne::NomDossierCourriersEnvoyes());
}

} // namespace

TModuleZip::TModuleZip(const TContexteModuleZip& AContexte)
    : FDialogues(AContexte.Dialogues), FBases(AContexte.Bases), FCreerPatience(AContexte.CreerPatience),
      FLimites(AContexte.Limites), FFichiers(AContexte.Fichiers), FEspaceLibre(AContexte.EspaceLibre)
{
    // The class works through the raw pointers only. When the context gives none, the "Propres"
    // member owns the default object and the raw pointer refers to it; a collaborator that was
    // given stays the caller's and must outlive the module.
    if (!FDialogues) {
        FDialoguesPropres = FairePossede<TDialoguesArchivesQt>();
        FDialogues = FDialoguesPropres.get();
    }
    if (!FBases) {
        // The one use of FichierBase: a context that brings its own Bases has it ignored.
        FBasesPropres = FairePossede<TAccesBasesArchivesCourante>(AContexte.FichierBase);
        FBases = FBasesPropres.get();
    }
}

// Defined here, where the dialog and base-access types that the header only declares are complete
// for the destruction of the owned objects.
TModuleZip::~TModuleZip() = default;

bool TModuleZip::LancerZip(bool ACompression, QString& ANomBaseCompactee, std::function<TNetBase*()> AFichierBase)
{
    TContexteModuleZip contexte;
    contexte.FichierBase = std::move(AFichierBase);
    return LancerZip(ACompression, ANomBaseCompactee, contexte);
}

bool TModuleZip::LancerZip(bool ACompression, QString& ANomBaseCompactee, const TContexteModuleZip& AContexte)
{
    // Cleared before anything can fail, so a cancel, a failure or a successful packing leaves it
    // empty. A caller reusing the same variable never reads the name of an earlier restore.
    ANomBaseCompactee.clear();
    TModuleZip module(AContexte);
    try {
        if (ACompression) {
            TParametresArchivage p;
            return module.DemanderParametresArchivage(p) && module.ArchiverBase(p);
        }
        QString archive;
        QString base;
        if (!module.DemanderParametresRestauration(archive, base) || !module.RestaurerArchive(archive, base))
            return false;
        // Set only after the restore has succeeded: a name here tells the caller that there is a
        // base to open.
        ANomBaseCompactee = base;
        return true;
    } catch (const Exception& e) {
        // A failure of the base framework while adding files: shown, nothing answered as done.
        AlerterArchives(e.Message(), ACompression ? TxtArchivageImpossible() : TxtRecuperationImpossible());
        return false;
    }
}

QString TModuleZip::ExtensionEntreParentheses(const QString& ANom)
{
    const QString extension = ExtensionNom(ANom);
    // Without this test a name that has no extension would go on to give "()" in the proposed zip
    // name.
    if (extension.isEmpty())
        return QString();
    return QLatin1Char('(') + extension.mid(1) + QLatin1Char(')');
}

TStatutOu<QString> TModuleZip::ChercherExtensionBaseArchivee(const QString& AArchive)
{
    TLecteurZip zip(AArchive);
    if (TStatut s = zip.Ouvrir(); !s)
        return s;
    // The archive's own order decides: with notes.txt, ancien.smp and lycee.orv, the answer is
    // ".smp". A folder entry is passed over even if its name ends like a base's.
    for (const TEntreeZip& e : zip.Entrees()) {
        const QString extension = ExtensionNom(e.Nom);
        if (!e.EstDossier() && EstExtensionBaseArchivee(extension))
            return extension;
    }
    // A readable archive without a base is a success holding an empty text, which the caller has
    // to tell apart from a failed status.
    return QString();
}

IPtr<IProgression> TModuleZip::CreerPatience(const QString& ATitre, TSXPatienceOptions AOptions)
{
    if (FCreerPatience)
        return FCreerPatience(ATitre, AOptions);
    return CreerPatienceSkinnee(ATitre, AOptions);
}

bool TModuleZip::DemanderParametresArchivage(TParametresArchivage& AParametres)
{
    TDemandeFichier base;
    base.Titre = TxtChoixBaseArchiver();
    base.Filtre = Format(QStringLiteral("%s (*%s)|*%s"), {TxtFichiersOrvanel(), KExtensionOrv, KExtensionOrv});
    base.DossierInitial = FBases->RepertoireBases();
    QString choisi;
    if (!FDialogues->ChoisirFichier(base, choisi))
        return false;
    // The paths built from this name below, and in ArchiverBase, are joined with '/'.
    choisi = QDir::fromNativeSeparators(choisi);

    const QString courante = FBases->NomBaseCourante();
    // Both names are made absolute first, so a relative spelling of the open base still matches.
    // An empty current name means that no base is open, and it must not be resolved against the
    // working directory.
    if (!courante.isEmpty() && QFileInfo(courante).absoluteFilePath() == QFileInfo(choisi).absoluteFilePath()) {
        // Makes ArchiverBase read through the open base instead of asking for exclusive use of the
        // file, which a base held by this program would not grant.
        AParametres.BaseCourante = true;
        // On No the base is archived as it was last saved.
        if (FBases->BaseCouranteModifiee() && DemanderOuiNonArchives(TxtDesirezEnregistrerBase()))
            (void)FBases->EnregistrerBaseCourante();
    }

    TDemandeFichier zip;
    zip.Titre = TxtChoixRepertoire();
    zip.Filtre = TxtFichiersArchives() + QStringLiteral(" (*.ZIP)|*.ZIP");
    zip.DossierInitial = FBases->RepertoireBases();
    // Dropping four characters takes ".orv" off: "lycee.orv" gives "lycee", then "(orv)", then
    // ".zip", hence "lycee(orv).zip".
    zip.NomPropose = choisi.left(choisi.size() - 4) + ExtensionEntreParentheses(choisi) + QStringLiteral(".zip");
    zip.ExtensionParDefaut = QStringLiteral("zip");
    TCasesDialogue cases;
    cases.TitreGroupe = TxtOptionsFichierExterne();
    // The order of the labels fixes the meaning of Etats, read back below by index: 0 attached
    // documents, 1 letter templates, 2 sent letters.
    cases.Libelles = {TxtAvecDocJoint(), TxtAvecLettreType(), TxtAvecCourrier()};
    QString nomZip;
    if (!FDialogues->ChoisirFichierPourSauvegardeAvec3Parametres(zip, cases, nomZip))
        return false;
    // The name asked about is the one that will be written.
    nomZip = NomZipEcrit(QDir::fromNativeSeparators(nomZip));

    // On Yes the earlier archive stays until the new one is whole: the writer puts it in its
    // place only then, so an archiving that fails does not cost the user his former archive.
    if ((QFileInfo(nomZip).exists() || QFileInfo(nomZip).isSymLink())
        && !DemanderOuiNonArchives(Format(TxtEstPresentSurDisqueDesirezEcraser(), {nomZip})))
        return false;
    AParametres.NomBase = choisi;
    AParametres.AvecDocumentsJoints = cases.Etats[0];
    AParametres.AvecLettresTypes = cases.Etats[1];
    AParametres.AvecCourriersEnvoyes = cases.Etats[2];
    AParametres.NomZip = nomZip;
    return true;
}

bool TModuleZip::ArchiverBase(const TParametresArchivage& AParametres)
{
    FPatience = CreerPatience(TxtCompactageEnCours(), SXPOPourcentageProgression);
    // Declared before the first early return. When an exception crosses this method, unwinding
    // hides the box before LancerZip's handler shows its alert.
    TMasquagePatience masquage{FPatience.get()};
    if (FPatience) {
        // A negative count would wrap when made unsigned, -1 becoming 4294967295, so it is raised
        // to 0 first.
        FPatience->SetValeurMax(uint32_t(std::max(FBases->NombreFichiersBaseCourante(), 0)));
        FPatience->Afficher();
    }

    // The compressor keeps the address of the writer, so the writer is declared first and
    // destroyed last.
    TCompresseurZipFichier ecrivain{QString()};
    TCompresseurAbZipper compresseur(AParametres.NomZip, &ecrivain);
    compresseur.SetSurEntreeAjoutee([this] {
        if (FPatience)
            FPatience->Progresser(1);
    });
    const QString nomBase = AParametres.NomBase;
    bool baseEntiere = false;
    if (AParametres.BaseCourante) {
        // Entry names are taken relative to this folder: the base is stored as "lycee.orv",
        // without the path of the disk it came from.
        compresseur.SetBaseDirectory(DossierAvecSeparateur(FBases->NomBaseCourante()));
        baseEntiere = FBases->ZipperBaseCourante(compresseur);
    } else {
        // A base that is not the open one here may be held by another program; it is read only if
        // nobody else has it.
        if (!BaseLibreExclusivement(nomBase)) {
            AlerterArchives(TxtBaseEnCoursDUtilisation(), TxtArchivageImpossible());
            return false;
        }
        compresseur.SetBaseDirectory(DossierAvecSeparateur(nomBase));
        baseEntiere = TNetBase::ZipperFichiersBase(nomBase, compresseur, true, true, ExtensionsIgnorees());
    }
    // An archive without every file of the base would be taken for its copy: none is written.
    if (!baseEntiere) {
        AlerterArchives(Format(MsgArchiveNonEcrite(), {AParametres.NomZip, Format(MsgFichiersBaseNonLus(), {nomBase})}),
                        TxtArchivageImpossible());
        return false;
    }

    // The annex folders the user ticked, under the folder named like the base.
    const QString annexe = TConfigurationFichierExterneOV::RacineDeBase(nomBase);
    // A base without external files has no such folder, which is no failure: the archive then
    // holds the base's files alone.
    if (QDir(annexe).exists()) {
        compresseur.SetBaseDirectory(DossierAvecSeparateur(nomBase));
        std::vector<QString> dossiers;
        if (AParametres.AvecDocumentsJoints)
            dossiers.push_back(DossierAnnexeDocuments());
        if (AParametres.AvecLettresTypes)
            dossiers.push_back(DossierAnnexeLettresTypes());
        if (AParametres.AvecCourriersEnvoyes)
            dossiers.push_back(DossierAnnexeCourriers());
        for (const QString& d : dossiers) {
            const QString chemin = annexe + QLatin1Char('/') + d;
            // A ticked kind that this base has never used has no folder, and is passed over.
            if (QDir(chemin).exists())
                (void)compresseur.AjouterFichiersAvecFiltre(chemin, QStringLiteral("*.*"), true, {});
        }
    }

    // Only this call puts the zip under its final name. The returns above skip it, which is what
    // leaves an earlier archive of that name untouched.
    if (TStatut s = ecrivain.Terminer(); !s) {
        AlerterArchives(s.Message(), TxtArchivageImpossible());
        return false;
    }
    return true;
}

bool TModuleZip::DemanderParametresRestauration(QString& AArchive, QString& ANomBase)
{
    TDemandeFichier archive;
    archive.Titre = TxtChoixUneArchiveRecuperer();
    archive.Filtre = TxtFichiersArchives() + QStringLiteral(" (*.zip)|*.zip");
    archive.DossierInitial = FBases->RepertoireBases();
    if (!FDialogues->ChoisirFichier(archive, AArchive))
        return false;
    AArchive = QDir::fromNativeSeparators(AArchive);

    // Read before the second dialog, whose filter, proposed name and default extension all depend
    // on the extension found.
    const TStatutOu<QString> lecture = ChercherExtensionBaseArchivee(AArchive);
    if (!lecture) {
        AlerterArchives(lecture.Message(), TxtRecuperationImpossible());
        return false;
    }
    // Refers to the text inside lecture, which must therefore stay alive until the end of the
    // method.
    const QString& extension = lecture.Valeur();
    // An archive that holds no base: nothing to restore.
    if (extension.isEmpty())
        return false;

    TDemandeFichier base;
    base.Titre = TxtChoixRepDecompacterArchive();
    base.Filtre = Format(QStringLiteral("%s (*%s)|*%s"), {TxtFichiersOrvanel(), extension, extension});
    base.DossierInitial = DossierAvecSeparateur(AArchive);
    // "LYCEE(ORV).zip" loses its last four characters and becomes "LYCEE(ORV)_recuperee.ORV", the
    // extension keeping the letter case it has in the archive.
    base.NomPropose = AArchive.left(AArchive.size() - 4) + TxtArchive() + extension;
    base.ExtensionParDefaut = extension.mid(1);
    // The overwrite question is left to the dialog; unlike the packing command, nothing below asks
    // it again.
    base.ConfirmerEcrasement = true;
    if (!FDialogues->ChoisirFichierPourSauvegarde(base, ANomBase))
        return false;
    ANomBase = QDir::fromNativeSeparators(ANomBase);
    return !ANomBase.isEmpty();
}

bool TModuleZip::RestaurerArchive(const QString& AArchive, const QString& ANomBase)
{
    // A restore can be long: its box has the interrupt button, and a cancel leaves nothing.
    FPatience = CreerPatience(TxtDecompactageBaseCours(),
                              TSXPatienceOptions(SXPOPourcentageProgression | SXPOAvecInterruption));
    TMasquagePatience masquage{FPatience.get()};
    if (FPatience)
        FPatience->Afficher();

    // A base in use (the open one among them) is never replaced under its user.
    if (!BaseLibreExclusivement(ANomBase)) {
        AlerterArchives(TxtBaseEnCoursDUtilisation(), TxtRecuperationImpossible());
        return false;
    }
    TContexteRestauration contexte;
    contexte.Limites = FLimites;
    contexte.Fichiers = FFichiers;
    contexte.EspaceLibre = FEspaceLibre;
    // A borrowed pointer, null when there is no box; FPatience keeps the box alive for the whole
    // restore.
    contexte.Progression = FPatience.get();
    TRestaurationArchive restauration(std::move(contexte));
    if (TStatut s = restauration.Restaurer(AArchive, ANomBase); !s) {
        // A cancel is the user's own choice: nothing to tell.
        if (!restauration.Interrompue())
            AlerterArchives(s.Message(), TxtRecuperationImpossible());
        return false;
    }
    return true;
}

} // namespace orv
