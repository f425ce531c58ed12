/*
 * Runs the whole support command from Lancer: the mail server is tried, the fields are filled from
 * the open base, the form is shown and, once accepted, EnvoyerApresFiche packs the base and sends.
 * FNomFichierZip links packing and sending: PreparerArchiveBase sets it only for a finished zip,
 * and an empty name means a mail without attachment. A packing that fails stops the sending. An
 * open base is reached through Bases(), a closed one directly through its files.
 */
#include "app/assistance/CourrierAssistanceClientServeurOV.h"

#include "app/archives/AccesBasesArchives.h"
#include "app/archives/CompresseurAbZipper.h"
#include "app/assistance/FicheEnvoiCourrierAssistance.h"
#include "app/assistance/MessagesAssistance.h"
#include "core/outils/Chaines.h"
#include "data/base/CycleNetBase.h"
#include "data/base/NetBase.h"
#include "data/cycle/CompresseurZipFichier.h"
#include "domain/fichierexterne/ConfigurationFichierExterne.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"

#include <QFile>
#include <QFileInfo>

namespace orv {

using namespace assistance;

namespace {

bool DemanderOuiNonAssistance(const QString& AMessage, const QString& ATitre)
{
    // Any answer other than yes, including a closed box, counts as no.
    return DonnerDialoguesApplication().OzmMessage(AMessage, ATitre, TOzMMsgDlgType::MDTConfirmation,
                                                   TOzMMsgDlgButtons(MDBYes | MDBNo)) == mrYes;
}

bool MemeFichierAssistance(const QString& A, const QString& B)
{
    // Compares absolute paths without following links, so a link to the open base counts as
    // another file. Two empty names do not match, which keeps "no base open" from passing for the
    // chosen base.
    return !A.isEmpty() && !B.isEmpty() && QFileInfo(A).absoluteFilePath() == QFileInfo(B).absoluteFilePath();
}

// "Mon lycée.orv" -> "Mon_lyce.zip".
QString NomZipAssistance(const QString& ANomBase)
{
    QString nom = QFileInfo(ANomBase).fileName();
    // Only the last extension goes: "a.b.orv" becomes "a.b.zip" before NomDeFichierValide receives
    // it. A name without a dot is kept whole.
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    if (point >= 0)
        nom.truncate(point);
    return NomDeFichierValide(nom + QStringLiteral(".zip"));
}

// Hides the waiting box and gives it back its title, however the packing ends.
struct TFinPatienceAssistance
{
    // Not owned, and may be null when there is no waiting box.
    IProgression* Patience;
    ~TFinPatienceAssistance()
    {
        if (Patience) {
            Patience->Masquer();
            Patience->SetChangeTitre(TxtEnvoiEnCours());
        }
    }
};

} // namespace

TCourrierAssistanceClientServeurOV::TCourrierAssistanceClientServeurOV(const TContexteAssistance& AContexte)
    : TCourrierAssistanceOV(AContexte)
{
}

TCourrierAssistanceClientServeurOV::~TCourrierAssistanceClientServeurOV() = default;

IAccesBasesArchives& TCourrierAssistanceClientServeurOV::Bases()
{
    if (FContexte.Bases)
        return *FContexte.Bases;
    // Made at the first need and kept for the life of the object, so that later calls work on the
    // same access.
    if (!FBasesPropres)
        FBasesPropres = FairePossede<TAccesBasesArchivesCourante>(FContexte.FichierBase);
    return *FBasesPropres;
}

bool TCourrierAssistanceClientServeurOV::BaseChargee()
{
    // An open base whose file is not on disk counts as not loaded, and Init then leaves the base
    // and the establishment empty.
    return VerificationExistenceBase(Bases().NomBaseCourante());
}

void TCourrierAssistanceClientServeurOV::Init()
{
    // Must come first: it empties the fields that the lines below fill, and called later it would
    // wipe them.
    TCourrierAssistanceOV::Init();
    FNomBase.clear();
    FAvecDocumentsJoints = false;
    if (BaseChargee()) {
        FNomBase = Bases().NomBaseCourante();
        FNomEtablissement = FContexte.NomEtablissement ? FContexte.NomEtablissement() : QString();
    } else {
        FNomBase.clear();
        FNomEtablissement.clear();
    }
    FExtensionBase = QStringLiteral(".orv");
    FEmplacementBaseParDefaut = QStringLiteral("Exemples/");
    // The six arguments give two filter entries, each a label and a pattern separated by bars:
    // "<TxtBases> (*.orv)|*.orv|<TxtBases> (*.smp)|*.smp".
    FFiltreRecherche = Format(QStringLiteral("%s (*%s)|*%s|%s (*%s)|*%s"),
                              {TxtBases(), QStringLiteral(".orv"), QStringLiteral(".orv"), TxtBases(),
                               QStringLiteral(".smp"), QStringLiteral(".smp")});
}

// Packs FNomBase, and what the user agrees to add, into the private folder. True means that
// FNomFichierZip names a complete zip; on false it is empty. ABaseOuverte must say whether
// FNomBase is the base now open, as it chooses between packing through Bases() and packing the
// files directly.
bool TCourrierAssistanceClientServeurOV::PreparerArchiveBase(bool ABaseOuverte)
{
    FNomFichierZip.clear();
    if (FRepertoireTemp.isEmpty())
        return false;
    if (FProgression) {
        FProgression->SetChangeTitre(TxtCompactageEnCours());
        FProgression->Afficher();
    }
    TFinPatienceAssistance fin{FProgression.get()};

    const QString nomZip = FRepertoireTemp + NomZipAssistance(FNomBase);
    // QFileInfo::exists follows links and is false for a link whose target is gone, hence the
    // second test. Removing a link leaves its target untouched.
    if (QFileInfo::exists(nomZip) || QFileInfo(nomZip).isSymLink())
        (void)QFile::remove(nomZip);
    try {
        // Declared before the compressor that receives its address, so it is destroyed after it.
        TCompresseurZipFichier ecrivain{QString()};
        TCompresseurAbZipper compresseur(nomZip, &ecrivain);
        bool resultat;
        if (ABaseOuverte) {
            compresseur.SetBaseDirectory(DossierAvecSeparateur(Bases().NomBaseCourante()));
            resultat = Bases().ZipperBaseCourante(compresseur);
        } else {
            // The files of a closed base are read directly, so nobody else may be using it while
            // they are packed.
            if (!BaseLibreExclusivement(FNomBase)) {
                (void)DonnerDialoguesApplication().OzmMessage(TxtBaseEnCoursDUtilisation(), TxtArchivageImpossible(),
                                                              TOzMMsgDlgType::MDTAlerte, MDBOK);
                return false;
            }
            compresseur.SetBaseDirectory(DossierAvecSeparateur(FNomBase));
            resultat = TNetBase::ZipperFichiersBase(FNomBase, compresseur, true, true, ExtensionsIgnorees());
        }

        // The users file holds every login with a password that is only scrambled: it goes
        // with the base only when the user says so (closing the question answers no).
        const QString utilisateurs = FContexte.NomFichierUtilisateurs;
        if (!utilisateurs.isEmpty() && QFileInfo(utilisateurs).isFile()
            && DemanderOuiNonAssistance(Format(TxtJoindreFichierUtilisateurs(), {QFileInfo(utilisateurs).fileName()}),
                                        TxtEnvoiBaseAssistance())) {
            // The base directory is set again for each group of files, because the users file may
            // lie in another folder than the base.
            compresseur.SetBaseDirectory(DossierAvecSeparateur(utilisateurs));
            (void)compresseur.AjouterFichier(utilisateurs, true);
            (void)TNetBase::ZipperFichiersBase(utilisateurs, compresseur, false, false, {});
        }

        if (FAvecDocumentsJoints) {
            compresseur.SetBaseDirectory(DossierAvecSeparateur(FNomBase));
            (void)compresseur.AjouterFichiersAvecFiltre(TConfigurationFichierExterneOV::RacineDeBase(FNomBase),
                                                        QStringLiteral("*.*"), true, {QStringLiteral("Journaux")});
        }
        // Only the result of the base itself decides here; those of the users file and of the
        // attached documents are dropped, so a failure to add them does not hold back the mail.
        if (!resultat)
            return false;
        if (TStatut s = ecrivain.Terminer(); !s) {
            // The user sees why nothing goes (a full disk, a folder he cannot write).
            (void)DonnerDialoguesApplication().OzmMessage(s.Message(), TxtArchivageImpossible(),
                                                          TOzMMsgDlgType::MDTAlerte, MDBOK);
            return false;
        }
        FNomFichierZip = nomZip;
        return true;
    } catch (const Exception&) {
        FNomFichierZip.clear();
        return false;
    }
}

bool TCourrierAssistanceClientServeurOV::EnvoyerApresFiche()
{
    // Stays true when there is no base to pack, and the mail then goes alone.
    bool resultat = true;
    FNomFichierZip.clear();
    if (FAvecBase && VerificationExistenceBase(FNomBase)) {
        const bool ouverte = MemeFichierAssistance(Bases().NomBaseCourante(), FNomBase);
        if (ouverte) {
            // Asked only when the open base has changes, and before the packing, so that a save
            // comes ahead of the zip.
            if (Bases().BaseCouranteModifiee() && DemanderOuiNonAssistance(TxtVoulezVousEnregistrerBase(), QString()))
                (void)Bases().EnregistrerBaseCourante();
            FAvecDocumentsJoints = DemanderOuiNonAssistance(TxtJoindreFichiersAnnexes(), TxtEnvoiBaseAssistance());
        }
        resultat = PreparerArchiveBase(ouverte);
    }
    if (resultat)
        resultat = EnvoyerMailAssistance();
    return resultat;
}

bool TCourrierAssistanceClientServeurOV::Lancer(const TContexteAssistance& AContexte)
{
    // The object owns the private folder, so the zip exists only until this function returns; the
    // sending must have finished reading it by then.
    TCourrierAssistanceClientServeurOV courrier(AContexte);
    {
        // The inner block releases this waiting box before the form opens. The test comes first so
        // that nobody fills in a message when the server cannot be reached.
        IPtr<IProgression> verification = courrier.CreerPatience(TxtVerificationConnexion(), SXPOInfinie);
        if (verification)
            verification->Afficher();
        const bool connecte = courrier.VerificationConnectionInternet();
        if (verification)
            verification->Masquer();
        if (!connecte)
            return false;
    }
    courrier.Init();
    bool valide;
    if (AContexte.ExecuterFiche) {
        valide = AContexte.ExecuterFiche(courrier);
    } else {
        TFicheEnvoiCourrierAssistance fiche;
        fiche.Init(&courrier, false);
        valide = fiche.Executer();
    }
    // A cancelled form gives false without packing or sending anything, the same result as a
    // failed sending.
    return valide && courrier.EnvoyerApresFiche();
}

} // namespace orv
