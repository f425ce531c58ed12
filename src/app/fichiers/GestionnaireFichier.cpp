#include "app/fichiers/GestionnaireFichier.h"

#include "app/base/SupNetBaseClientGraphique.h"
#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/FermetureBase.h"
#include "app/fichiers/MessageEchec.h"
#include "app/fichiers/Messages.h"
#include "app/fichiers/NomsFichiersBase.h"
#include "core/serialisation/CausesErreur.h"
#include "core/serialisation/NetException.h"
#include "data/base/FinJournalEcartee.h"
#include "data/base/NetBase.h"
#include "data/base/OutilsErreurs.h"
#include "data/basexi/ListeNetBases.h"
#include "data/fichier/FichierReseau.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "data/verification/VerificateurBase.h"
#include "domain/cursus/Programme.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "platform/system/MagasinReglages.h"
#include "runtime/application/Dialogues.h"
#include "runtime/application/JournauxEvenements.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/AssociationCardinalCardinal.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace orv {

namespace {

struct TUtilisateur
{
    uint32_t Ident = 0;
    uint8_t Genre = 0;
};

// The connected user whose own settings file of the base is read and written with it.
TUtilisateur UtilisateurConnecte()
{
    TUtilisateur u;
    if (IPtr<IGestionUtilisateurConnecte> connecte = DonnerGestionUtilisateurConnecte()) {
        u.Ident = connecte->GetIdent();
        u.Genre = connecte->GetGenre();
    }
    return u;
}

void Alerter(const QString& AMessage, const QString& ATitre = QString())
{
    if (!AMessage.isEmpty())
        (void)DonnerDialoguesApplication().OzmMessage(AMessage, ATitre, TOzMMsgDlgType::MDTAlerte, MDBOK);
}

// The journal keeps why a backup copy taken before a save is missing (nothing when ACause is empty).
void JournaliserSauvegardeManquante(const QString& ASauvegarde, const QString& ACause, const QString& ABase)
{
    if (ACause.isEmpty())
        return;
    if (IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>())
        journaux->TracerEvenement(fichiers::CategorieJournal(), fichiers::PrioriteAvertissement(),
                                  fichiers::MsgSauvegardePrealableImpossible().arg(ASauvegarde, ACause), ABase, 1);
}

bool ConfirmerRemplacement()
{
    return DonnerDialoguesApplication().OzmMessage(fichiers::MsgFichierExisteDeja(), QString(),
                                                   TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) == mrYes;
}

// Opens a file of a backup pair as a base would (read-write, writing denied to others) and closes
// it: false when another program holds it.
bool FichierLibre(const QString& ANom)
{
    try {
        Possede<TFichierReseau> f = Creer<TFichierReseau>(ANom, TypeModeOuvertureFichier::GOF_LectureEcriture,
                                                          nullptr, false, false, false);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// The programme table's conversion dictionary of old bases, there for the time of a read only.
class TDictionnaireProgrammesLecture
{
public:
    explicit TDictionnaireProgrammesLecture(TNetBase* ANetBase)
    {
        auto* base = ANetBase ? dynamic_cast<TBaseXiOV*>(ANetBase->BaseXi()) : nullptr;
        FProgrammes = base ? base->XiProgramme() : nullptr;
        if (FProgrammes)
            FProgrammes->LDictionnaireConversionProgrammme8040 = FairePossede<TAssociationCardinalCardinal>(0u, false);
    }
    ~TDictionnaireProgrammesLecture()
    {
        if (FProgrammes)
            FProgrammes->LDictionnaireConversionProgrammme8040.reset();
    }
    TDictionnaireProgrammesLecture(const TDictionnaireProgrammesLecture&) = delete;
    TDictionnaireProgrammesLecture& operator=(const TDictionnaireProgrammesLecture&) = delete;

private:
    TXiProgramme* FProgrammes;
};

// The background checking of a base that is being closed would walk tables as they are freed
// (the close may let events through): it is switched off first.
void ArreterVerificationBase(TNetBase* ANetBase)
{
    auto* client = dynamic_cast<TSupNetBaseClientGraphique*>(ANetBase);
    if (TVerificateurBase* verificateur = client ? client->Verificateur() : nullptr)
        verificateur->SetVerificationActive(false);
}

QString MessageCourant()
{
    return MessageEchecCourant();
}

} // namespace

TNetBase* NetBaseCourante()
{
    return dynamic_cast<TNetBase*>(DonnerNetBaseCourante());
}

TGestionnaireFichier::TGestionnaireFichier(const QString& ANomFichier, TNetBase* ANetBase,
                                           TEnvironnementFichiers AEnvironnement)
    : FNomFichier(ANomFichier), FNetBase(ANetBase), FEnvironnement(std::move(AEnvironnement))
{
    if (!FNomFichier.isEmpty())
        AnalyserFichier();
}

void TGestionnaireFichier::AnalyserFichier()
{
    FEchecOuverture = true;
    try {
        TypeProduitSarvex produit = TypeProduitSarvex::PSX_NONASSIGNE;
        FNetBase->AnalyserFichierPourOuverture(FNomFichier, FClassFormatter, produit, FVersion);
        FEchecOuverture = false;
    } catch (const Exception&) {
        Alerter(MessageCourant());
    }
}

void TGestionnaireFichier::ReprendreNomEtVersion()
{
    FNomFichier = FNetBase->GetNomBase();
    TypeProduitSarvex produit = TypeProduitSarvex::PSX_NONASSIGNE;
    (void)FNetBase->InfosVersionFichier(FClassFormatter, produit, FVersion);
}

// ---------------------------------------------------------------------------------------------
// Reading

bool TGestionnaireFichier::LireLaBase(bool AAvecNettoyage)
{
    if (FEchecOuverture || !FNetBase)
        return false;
    // The settings an opening writes (the recent bases among them) reach their files once, at its
    // end.
    TMagasinReglages::TLot reglages;
    bool lue = false;
    try {
        PreparerLecture();
        TypeStrategiesOuverture modes;
        if (AAvecNettoyage)
            modes.push_back(TypeModeOuvertureFichier::GOF_LectureEcriture);
        const TUtilisateur u = UtilisateurConnecte();
        IPtr<IErreur> avertissements;
        {
            TDictionnaireProgrammesLecture dictionnaire(FNetBase);
            avertissements = FNetBase->LireBaseDepuisFichiers(FNomFichier, modes, nullptr, u.Ident, u.Genre, nullptr);
        }
        // Commits dropped at the opening are told at once (the reading journalled them): the
        // user must know before working on, and where their bytes were kept.
        if (avertissements && FinJournalEcartee(*FNetBase))
            Alerter(MessageCausesDAbord(avertissements.get(), QStringLiteral("\n")),
                    fichiers::TitreModificationsNonRelues());
        TerminerLecture(AAvecNettoyage);
        MAJApresChargementDeBase();
        lue = true;
    } catch (const EExceptionAbandonLecture& e) {
        if (!e.Message().isEmpty())
            Alerter(e.Message(), e.FTitre);
    } catch (const Exception&) {
        Alerter(MessageCourant(), fichiers::TitreLectureImpossible());
    }
    if (!lue && FNetBase)
        FNetBase->FermerBase();
    return lue;
}

void TGestionnaireFichier::PreparerLecture()
{
    // The process's current folder is left alone: every name the manager handles is made whole
    // first, and a folder that may later vanish would be inherited by every program it starts.
    FNomFichier = QFileInfo(FNomFichier).absoluteFilePath();
    VerifierFichiersAnciens();
}

void TGestionnaireFichier::VerifierFichiersAnciens()
{
    const auto refuser = [this](const QString& ACause) {
        throw Exception(fichiers::MsgImpossibleDOuvrirLaBase() + QLatin1Char(' ') + FNomFichier +
                        QStringLiteral(" ! ") + ACause);
    };
    const QString ancien = NomSauvegardeAncien(FNomFichier);
    if (QFileInfo(ancien).isFile() && !FichierLibre(ancien))
        refuser(fichiers::MsgFichierAncienUtilise());
    const QString original = OriginalDeLaSauvegarde(FNomFichier);
    if (!original.isEmpty() && QFileInfo(original).isFile() && !FichierLibre(original))
        refuser(fichiers::MsgFichierOriginalUtilise());
}

void TGestionnaireFichier::TerminerLecture(bool AAvecNettoyage)
{
    if (AAvecNettoyage) {
        FNetBase->FermerBase();
        return;
    }
    if (FNetBase->EtatActif(TypeEtatBase::ebEnConversion) &&
        !FNetBase->EtatActif(TypeEtatBase::ebEnConversionGrilleHoraire) &&
        ExtensionMinuscule(FNetBase->GetNomBase()) == ExtensionBaseAncienne) {
        if (!EnregistrerLaBaseSous(QFileInfo(FNetBase->GetNomBase()).absolutePath()))
            throw EExceptionAbandonLecture();
    }
}

void TGestionnaireFichier::MAJApresChargementDeBase()
{
    if (FEnvironnement.ApresChargement)
        FEnvironnement.ApresChargement();
}

// ---------------------------------------------------------------------------------------------
// Saving

bool TGestionnaireFichier::EnregistrerLaBaseCourante()
{
    if (!FNetBase)
        return false;
    // Likewise the settings a save writes.
    TMagasinReglages::TLot reglages;
    try {
        FNomFichier = FNetBase->GetNomBase();
        PreparerEnregistrement();
        if (ExtensionMinuscule(FNomFichier) != ExtensionBase)
            return EnregistrerLaBaseSous(QFileInfo(FNomFichier).absolutePath());
        const TUtilisateur u = UtilisateurConnecte();
        FNetBase->SauvegarderBaseAvecInfosUtilisateurs(u.Genre, u.Ident, nullptr,
                                                       TypeOptionGestionInfosUtilisateurs::oguEcritureSiGere, nullptr);
        TerminerEnregistrement();
        return true;
    } catch (const EExceptionEcritureFichier&) {
        Alerter(fichiers::MsgEcritureImpossible());
        (void)EnregistrerLaBaseSous(QString());
    } catch (const EExceptionAbandonUtilisateur&) {
        // The user said no to writing the base over its file: nothing more to tell.
    } catch (const Exception&) {
        Alerter(MessageCourant());
    }
    return false;
}

void TGestionnaireFichier::PreparerEnregistrement()
{
    const QString sauvegarde = FNetBase->EtatActif(TypeEtatBase::ebEnConversion)
                                   ? NomVersionne(FNomFichier, FNetBase->GetVersionLue())
                                   : NomSauvegardeAncien(FNomFichier);
    // The save goes on without its backup (the base file itself is replaced only once complete),
    // but the journal keeps why the backup is missing.
    QString cause;
    try {
        const IPtr<IErreur> erreur = FNetBase->CopierBase(sauvegarde, ExtensionsIgnorees(), true, true);
        if (erreur)
            cause = MessageErreurComplet(erreur.get(), QStringLiteral(" / "));
    } catch (const Exception&) {
        cause = MessageCourant();
    }
    JournaliserSauvegardeManquante(sauvegarde, cause, FNomFichier);
}

void TGestionnaireFichier::TerminerEnregistrement()
{
    if (ISessionDeTravail* session = FNetBase->SessionDeTravail())
        session->ReInitialiserSession();
}

bool TGestionnaireFichier::EnregistrerLaBaseSous(const QString& ANomRepertoire)
{
    if (!FNetBase)
        return false;
    try {
        PreparerEnregistrementSous();
        TInfosFichierEnregistrerSous choix;
        choix.InitChoixUtilisateur(ANomRepertoire);
        const TUtilisateur u = UtilisateurConnecte();
        const IPtr<IErreur> nonCopies =
            FNetBase->EnregistrerSous({}, nullptr, nullptr, &choix, true, true, ExtensionsIgnorees(), u.Ident, u.Genre);
        if (FNetBase->GetNomBase() != FNomFichier)
            ReprendreNomEtVersion();
        TerminerEnregistrementSous();
        MAJApresChargementDeBase();
        // The base is saved; the files that go with it and could not follow are named.
        if (nonCopies)
            Alerter(fichiers::MsgFichiersJointsNonCopies().arg(MessageErreurComplet(nonCopies.get(), QStringLiteral("\n"))));
        return true;
    } catch (const EExceptionEcritureFichier&) {
        Alerter(fichiers::MsgEcritureImpossible());
    } catch (const Exception&) {
    }
    return false;
}

void TGestionnaireFichier::PreparerEnregistrementSous()
{
    if (!FNetBase->EtatActif(TypeEtatBase::ebEnConversion) || FNomFichier.isEmpty())
        return;
    const QString versionne = NomVersionne(FNomFichier, FNetBase->GetVersionLue());
    // As before a save, the save-as goes on without the copy of the former version, and the
    // journal keeps why it is missing.
    QStringList causes;
    if (const IPtr<IErreur> erreur = FNetBase->CopierBase(versionne, ExtensionsIgnorees(), false, true))
        causes << MessageErreurComplet(erreur.get(), QStringLiteral(" / "));
    if (QFileInfo(TNetBase::DossierBase(FNomFichier)).isDir()) {
        if (const IPtr<IErreur> erreur = TNetBase::CopierFichiersBase(FNomFichier, versionne, true, false, {}, false))
            causes << MessageErreurComplet(erreur.get(), QStringLiteral(" / "));
    }
    JournaliserSauvegardeManquante(versionne, causes.join(QStringLiteral(" / ")), FNomFichier);
}

// ---------------------------------------------------------------------------------------------
// Copies

bool TGestionnaireFichier::CreerCopieDeLaBase(const QString& ANomCopie, bool AAvecMessageSuppr,
                                              const QString& ATitreProgression)
{
    const bool existe = QFileInfo::exists(ANomCopie);
    if (existe && AAvecMessageSuppr && !ConfirmerRemplacement())
        return false;
    try {
        const IPtr<IErreur> erreur = FNetBase->EnregistrerUneCopieSous(ANomCopie, existe, ExtensionsIgnorees(), true, true);
        if (erreur)
            throw Exception(MessageErreurComplet(erreur.get(), QStringLiteral(" / ")));
        return true;
    } catch (const Exception&) {
        Alerter(fichiers::MsgErreurCopieDeLaBase());
    }
    return false;
}

bool TGestionnaireFichier::DemanderEtCopierBase()
{
    TNetBase* net = NetBaseCourante();
    if (!net || !net->GetEstChargee())
        return false;
    const TEnvironnementFichiers& env = FabriqueGestionnaireFichier().EnvironnementFichiers();
    const QString nomBase = net->GetNomBase();
    QString choisi;
    if (!env.ChoisirFichierPourSauvegarde ||
        !env.ChoisirFichierPourSauvegarde(fichiers::TitreCopieDeLaBase(), FiltreBases(), QFileInfo(nomBase).absolutePath(),
                                          ChangerExtension(QFileInfo(nomBase).fileName(), ExtensionBase), choisi))
        return false;
    // The open base is the backup of the chosen file: the copy would replace what it backs up.
    if (ChangerExtension(choisi, QString()) + SuffixeAncien + ExtensionBase == nomBase) {
        Alerter(fichiers::MsgImpossibleDeCopier() + QFileInfo(choisi).fileName() + QStringLiteral(")! ") +
                QStringLiteral("\r\n") + fichiers::MsgChoisirAutreNom());
        return false;
    }
    const QString cible = ChangerExtension(QFileInfo(choisi).absoluteFilePath(), ExtensionBase);
    if (cible == ChangerExtension(nomBase, ExtensionBase)) {
        Alerter(fichiers::MsgCopieImpossible());
        return false;
    }
    return CreerGestionnaireFichier(QString(), net)->CreerCopieDeLaBase(cible, true, fichiers::MsgCopieDeBaseEnCours());
}

// ---------------------------------------------------------------------------------------------
// Closing and opening

bool TGestionnaireFichier::FermerLaBase(bool AAvecEnvoiInfosUtilisateur)
{
    if (FNetBase && FNetBase->GetEstChargee()) {
        ArreterVerificationBase(FNetBase);
        const TUtilisateur u = UtilisateurConnecte();
        FNetBase->FermerBaseAvecGestionParamUser(AAvecEnvoiInfosUtilisateur, u.Genre, nullptr, u.Ident);
    }
    LibererNetBase(RangBaseCourante());
    FNetBase = nullptr;
    return true;
}

bool TGestionnaireFichier::OuvrirBaseDansInterface(const QString& ANomFichier)
{
    if (!FermerBaseAvecConfirmation(false))
        return false;
    return CreerGestionnaireFichier(ANomFichier, NetBaseCourante())->LireLaBase(false);
}

bool TGestionnaireFichier::FermerBaseDansInterface(bool AAvecEnvoiInfosUtilisateur)
{
    if (!EstNetBaseAssignee(RangBaseCourante()))
        return true;
    return CreerGestionnaireFichier(QString(), NetBaseCourante())->FermerLaBase(AAvecEnvoiInfosUtilisateur);
}

} // namespace orv
