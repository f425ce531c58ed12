#include "app/base/NetBaseClientServeurOV.h"

#include "app/base/DocumentsJoints.h"
#include "app/base/Messages.h"
#include "app/base/TraitementApresLecture.h"
#include "app/formats/NetDataBaseFormatterOV7.h"
#include "app/formats/SupFormatterSMPMonoFichier.h"
#include "app/formats/SupFormatterSMPMultiFichier.h"
#include "business/cumuls/CumulsFamilles.h"
#include "business/effectifs/EffectifCalcule.h"
#include "business/effectifs/OuvertureFermetureBase.h"
#include "core/objet/InformationApplication.h"
#include "core/serialisation/CausesErreur.h"
#include "data/base/OutilsErreurs.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "domain/fichierexterne/ServiceFichierExterne.h"
#include "platform/rtl/Format.h"

#include <QDir>
#include <QFileInfo>
#include "core/serialisation/NetException.h"
#include "runtime/application/ApplicationSarvex.h"
#include "runtime/application/AvecPatience.h"
#include "runtime/application/Dialogues.h"
#include "runtime/application/OptionsLibrairies.h"
#include "storage/parametres/NetFichierParametresOV.h"
#include "storage/ressources/NetRessource.h"
#include "storage/reservations/ConvertionDemandeReservationAvant900.h"

namespace orv {

namespace {

QString TexteVersionParDefaut(const TypeVersion& AVersion, bool AAvecNom)
{
    if (IPtr<IInformationApplicationOV> info = DonnerInformationApplicationOV())
        return info->StrVersionOV(AVersion, 2, TypeApplicationReseau::AR_Defaut, AAvecNom, false);
    return AVersion.EnChaine(AAvecNom, 3, QString());
}

// A result's message, then each of its descendants' on its own line.
QString TexteResultat(IResultat* AResultat)
{
    QStringList lignes{AResultat->GetStrMessage()};
    for (const IPtr<IResultat>& fils : AResultat->Descendants())
        if (fils)
            lignes << fils->GetStrMessage();
    lignes.removeAll(QString());
    return lignes.join(QLatin1Char('\n'));
}

bool VersionsEgales(const TypeVersion& A, const TypeVersion& B)
{
    return !A.EstInferieureA(B, 3) && !B.EstInferieureA(A, 3);
}

// The program's waiting box around a full computation of the head-counts: a box of the
// dialogues installed when it runs, since the table lives with the in-memory base, which may
// outlive this base object and its environment.
void PatienceEffectifs(const QString& ATexte, const std::function<void()>& ATravail)
{
    AvecPatienceDes(DonnerDialoguesApplication())(ATexte, ATravail);
}

} // namespace

TypeVersion TNetBaseClientServeurOV::VersionApplication()
{
    if (FEnvironnement.VersionApplication.NoVersion != 0)
        return FEnvironnement.VersionApplication;
    if (IPtr<IInformationApplication> info = DonnerInformationApplication())
        return info->GetVersion();
    return GetVersionEcriture();
}

bool TNetBaseClientServeurOV::Confirmer(const QString& ATitre, const QString& AQuestion)
{
    IDialoguesApplication& dialogues = FEnvironnement.Dialogues ? *FEnvironnement.Dialogues : DonnerDialoguesApplication();
    return dialogues.OzmMessage(AQuestion, ATitre, TOzMMsgDlgType::MDTConfirmation, TOzMMsgDlgButtons(MDBYes | MDBNo))
           == mrYes;
}

void TNetBaseClientServeurOV::SetEnvironnement(const TEnvironnementBaseClient& AEnvironnement)
{
    FEnvironnement = AEnvironnement;
    if (FEnvironnement.Signalement)
        DefinirSignalement(FEnvironnement.Signalement);
    else if (IDialoguesApplication* dialogues = FEnvironnement.Dialogues)
        DefinirSignalement([dialogues](const QString& ATitre, const QString& ATexte) {
            (void)dialogues->OzmMessage(ATexte, ATitre, TOzMMsgDlgType::MDTAlerte, TOzMMsgDlgButtons(MDBOK));
        });
}

// The process-wide followers of the open base (the screens' worlds, the caches of computed
// values) follow the user's base, rank 0: a base read beside it, as a comparison reads two, is
// not theirs, and told of it they would leave the user's base for one that is soon freed.
void TNetBaseClientServeurOV::NotifierOuvertureFermeture(TypeOperationOuverture AOperation)
{
    if (RangBase() == 0)
        DonnerEvenementOuvertureFermetureBase().Invoquer(BaseXi(), AOperation);
}

void TNetBaseClientServeurOV::OuvrirBase()
{
    NotifierOuvertureFermeture(TypeOperationOuverture::cNotifAvantOuverture);
    TSupNetBaseUtilisateur::OuvrirBase();
    if (ChercherNetDonnee(QStringLiteral("PARAMBASE")))
        InitialiserParametresBase(BlocsParametresOV(this), EtatActif(TypeEtatBase::ebEnConversionGrilleHoraire));
    NotifierOuvertureFermeture(TypeOperationOuverture::cNotifApresOuverture);
}

void TNetBaseClientServeurOV::FermerBase()
{
    NotifierOuvertureFermeture(TypeOperationOuverture::cNotifAvantFermeture);
    TSupNetBaseUtilisateur::FermerBase();
    if (FEnvironnement.LibererDiagnosticsGlobaux)
        FEnvironnement.LibererDiagnosticsGlobaux();
    NotifierOuvertureFermeture(TypeOperationOuverture::cNotifApresFermeture);
}

void TNetBaseClientServeurOV::AfficherResultatDeveloppeur(IResultat* AResultat)
{
    if (!AResultat || !OptionsLibrairies().netbase.affichageTrace)
        return;
    const QString titre = QStringLiteral("Erreur Base de données");
    const QString texte = TexteResultat(AResultat);
    if (FEnvironnement.AfficherMessage)
        FEnvironnement.AfficherMessage(titre, texte);
    else if (TApplicationSarvex* application = DonnerApplicationSarvex())
        application->AfficherMessage(titre, texte);
}

IPtr<IErreur> TNetBaseClientServeurOV::LireBase(IProgression* AProgression, IBinaryFormatter* AFormatter)
{
    try {
        IPtr<IErreur> erreur = TSupNetBaseUtilisateur::LireBase(AProgression, AFormatter);
        AfficherResultatDeveloppeur(erreur.get());
        return erreur;
    } catch (EExceptionAbandonLecture& e) {
        AfficherResultatDeveloppeur(e.GetResultat().get());
        throw;
    }
}

IPtr<IErreur> TNetBaseClientServeurOV::EcrireBase(IProgression* AProgression)
{
    try {
        IPtr<IErreur> erreur = TSupNetBaseUtilisateur::EcrireBase(AProgression);
        AfficherResultatDeveloppeur(erreur.get());
        return erreur;
    } catch (EExceptionEcritureFichier& e) {
        AfficherResultatDeveloppeur(e.GetResultat().get());
        throw;
    }
}

void TNetBaseClientServeurOV::ReInitialiserBaseChargee()
{
    TSupNetBaseUtilisateur::ReInitialiserBaseChargee();
    if (GetEstChargee() && FEnvironnement.FichierCharge)
        FEnvironnement.FichierCharge(false);
}

TNetBase::TypeVerdictAnalyse TNetBaseClientServeurOV::VerifierAnalyseFichier(int32_t AStatut,
                                                                             TNetFormatterClass AClasse,
                                                                             const TypeVersion& AVersion)
{
    TypeVerdictAnalyse verdict = TSupNetBaseUtilisateur::VerifierAnalyseFichier(AStatut, AClasse, AVersion);
    const TypeVersion application = VersionApplication();
    if (!verdict.Decide && AClasse) {
        if (AClasse == TClasseNetFormatterDe<TSupFormatterSMPMultiFichier>::Classe()) {
            verdict.Decide = true;
            if (AVersion.EstInferieureANumeros(6, 0, 0, 0, 3)) {
                TypeVersion convertisseur = application;
                convertisseur.NoVersion = convertisseur.NoVersion >= 3 ? convertisseur.NoVersion - 3 : 0;
                convertisseur.NoSousVersion = 0;
                const auto texte = FEnvironnement.TexteVersion ? FEnvironnement.TexteVersion : &TexteVersionParDefaut;
                verdict.Refus = base::NouvelleErreur(Format(
                    appbase::MsgVersionNonRelue(),
                    {texte(application, true), texte(AVersion, false), texte(convertisseur, true)}));
                return verdict;
            }
        } else if (AClasse == TClasseNetFormatterDe<TSupFormatterSMPMonoFichier>::Classe()
                   || AClasse == TClasseNetFormatterDe<TNetDataBaseFormatterOV7>::Classe()) {
            verdict.Decide = true;
        }
    }
    // Accepted so far: an older base is converted, which only an administrator in modification
    // may do.
    if (verdict.Decide && !verdict.Refus && AVersion.EstInferieureA(application, 3)) {
        const bool peutConvertir = FEnvironnement.PeutConvertir ? FEnvironnement.PeutConvertir()
                                                                : AdministrateurEnModification();
        if (!peutConvertir)
            verdict.Refus = base::NouvelleErreur(appbase::MsgConversionReserveeAdministrateur());
    }
    return verdict;
}

IPtr<IErreur> TNetBaseClientServeurOV::FaireApresChargementBase(IProgression* AProgression)
{
    IPtr<IErreur> erreur = TSupNetBaseUtilisateur::FaireApresChargementBase(AProgression);
    const TypeVersion lue = GetVersionLue();
    if (lue.EstInferieureANumeros(8, 0, 0, 0, 2)) {
        const bool accepte = ConfirmerConvertionDemandesReservation(
            Convertisseurs(), [this](const QString& AQuestion) { return Confirmer(appbase::MsgTitreConversionBase(), AQuestion); });
        if (!accepte)
            throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ResterSilencieux, nullptr);
    }
    // The parts of a base older than 7.0 named their partition in their own article; now that
    // every resource is read, those names become resource-partition relations.
    if (lue.EstInferieureANumeros(7, 0, 0, 0, 2))
        if (IPtr<IErreur> conversion = ConvertirPartitionsRessourcesAnciennes(*this)) {
            if (!erreur)
                erreur = conversion;
            else
                conversion->AjouterDansErreur(erreur, QString());
        }
    if (BaseXiOV()) {
        TCacheEffectifCalcule::Initialiser(*BaseXiOV(), PatienceEffectifs);
        // Computed now, as part of the opening: the base was told opened before this reading
        // ended, when it held no table to compute, and the first display showing a head-count
        // would otherwise compute it while painting, behind the waiting box.
        (void)TCacheEffectifCalcule::Table(*BaseXiOV());
    }
    // A base of the program's own version: the files of the external-file folders that no row
    // names any more are deleted (the service confines itself to those folders).
    TListeProxiesServicesInvocables* services = BaseXi() ? BaseXi()->ListeProxies() : nullptr;
    if (VersionsEgales(lue, GetVersionEcriture()) && services && services->ProxyRecense(IServiceFichierExterne::IID))
        if (IPtr<IServiceFichierExterne> fichiers =
                Supports<IServiceFichierExterne>(services->DonnerService(IServiceFichierExterne::IID)))
            fichiers->SupprimerFichiersObsoletes();
    return erreur;
}

bool TNetBaseClientServeurOV::TerminerChargement(const TypeVersion& AVersionLue, TypeOptionsChargement AOptions,
                                                 IProgression* AProgression)
{
    const bool r = TSupNetBaseUtilisateur::TerminerChargement(AVersionLue, AOptions, AProgression);
    if (!BaseXiOV())
        return r;
    // The cumulated families follow the configuration of the base read; they are that base's own.
    PreparerFamillesCumulees(*BaseXiOV());
    if (FEnvironnement.SynchroniserUtilisateurs)
        FEnvironnement.SynchroniserUtilisateurs(AVersionLue);
    const bool conversionGrille = EtatActif(TypeEtatBase::ebEnConversionGrilleHoraire);
    TCrochetsApresLecture crochets = FEnvironnement.CrochetsApresLecture;
    if (!crochets.Session)
        crochets.Session = SessionDeTravail();
    const TResultatTraitementApresLecture traitement =
        TraiterBaseApresLecture(*BaseXiOV(), AVersionLue, conversionGrille, FEnvironnement.Dialogues,
                                FEnvironnement.ServicesApresLecture, &crochets);
    if (conversionGrille && FEnvironnement.RattacherCoursAuxPeres)
        FEnvironnement.RattacherCoursAuxPeres();
    // A repaired or converted base differs from its file: the session must offer to save it.
    if (traitement.Modifiee || EtatActif(TypeEtatBase::ebEnConversion))
        if (ISessionDeTravail* session = SessionDeTravail())
            session->DeclencherSessionModifiee();
    if (traitement.Modifiee)
        SignalerReparation(traitement.Numeros);
    return r;
}

void TNetBaseClientServeurOV::SignalerReparation(const std::vector<uint32_t>& ANumeros)
{
    if (!ANumeros.empty() && FEnvironnement.ExtraireCours) {
        if (Confirmer(QString(), appbase::MsgReparationBaseNecessaire() + QLatin1Char('\n') + appbase::MsgExtraireCoursRepares()))
            FEnvironnement.ExtraireCours(ANumeros);
        return;
    }
    IDialoguesApplication& dialogues = FEnvironnement.Dialogues ? *FEnvironnement.Dialogues : DonnerDialoguesApplication();
    (void)dialogues.OzmMessage(appbase::MsgReparationBaseNecessaire(), QString(), TOzMMsgDlgType::MDTInformation,
                               TOzMMsgDlgButtons(MDBOK));
}

bool TNetBaseClientServeurOV::DemanderNomEnregistrerSous(const QString& ADossier, QString& ANom,
                                                         bool& ASupprimerResiduels)
{
    ANom.clear();
    ASupprimerResiduels = false;
    if (!FEnvironnement.ChoisirFichier)
        return false;
    const QString propose = QFileInfo(GetNomBase()).completeBaseName() + QStringLiteral(".orv");
    const QString dossier = ADossier.isEmpty() ? QFileInfo(GetNomBase()).absolutePath() : ADossier;
    QString choisi;
    if (!FEnvironnement.ChoisirFichier(dossier, propose, choisi) || choisi.trimmed().isEmpty())
        return false;
    QFileInfo info(QDir(dossier).absoluteFilePath(choisi));
    QString nom = info.absoluteFilePath();
    if (info.suffix().isEmpty())
        nom += QStringLiteral(".orv");
    if (QFileInfo::exists(nom)) {
        if (!Confirmer(QString(), appbase::MsgFichierExisteDeja()))
            return false;
        ASupprimerResiduels = true;
    }
    ANom = nom;
    return true;
}

void TNetBaseClientServeurOV::FaireApresEnregistrerSous(const QString& AAncienNom, IProgression* AProgression)
{
    TSupNetBaseUtilisateur::FaireApresEnregistrerSous(AAncienNom, AProgression);
    // The base is saved under its new name; documents that did not follow are told, not lost
    // (the former folder keeps them).
    if (const TStatut copie = CopierDocumentsJoints(AAncienNom, GetNomBase()); !copie) {
        IDialoguesApplication& dialogues =
            FEnvironnement.Dialogues ? *FEnvironnement.Dialogues : DonnerDialoguesApplication();
        (void)dialogues.OzmMessage(appbase::MsgDocumentsJointsNonCopies().arg(copie.Message()), QString(),
                                   TOzMMsgDlgType::MDTAlerte, TOzMMsgDlgButtons(MDBOK));
    }
}

bool TNetBaseClientServeurOV::ConfirmerEcritureApresLectureIncomplete(IErreur* AAvertissements)
{
    // A save under another name leaves the file read as it is: nothing of it is lost.
    if (EtatActif(TypeEtatBase::ebEnEnregistrerSous))
        return true;
    // What failed first; a badly damaged base can report thousands of articles.
    constexpr qsizetype MaxLignes = 12;
    QStringList lignes = MessageCausesDAbord(AAvertissements, QStringLiteral("\n")).split(QLatin1Char('\n'));
    if (lignes.size() > MaxLignes) {
        lignes.resize(MaxLignes);
        lignes << QStringLiteral("...");
    }
    return Confirmer(appbase::MsgTitreBaseIncomplete(),
                     appbase::MsgEcraserApresLectureIncomplete().arg(GetNomBase(), lignes.join(QLatin1Char('\n'))));
}

void TNetBaseClientServeurOV::TraiterFichiersManquants(const std::vector<TNetFichier*>& AManquants)
{
    TSupNetBaseUtilisateur::TraiterFichiersManquants(AManquants);
    if (AManquants.empty())
        return;
    if (!Confirmer(appbase::MsgTitreBaseIncomplete(),
                   Format(appbase::MsgFichiersManquants(), {QString::number(AManquants.size())})))
        throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ResterSilencieux, nullptr);
}

bool TNetBaseClientServeurOV::DeterminerMessageChargementImpossible(TypeCauseAbandonLecture ACause,
                                                                    const TypeVersion&, QString& ATitre,
                                                                    QString& AMessage)
{
    ATitre.clear();
    AMessage.clear();
    if (ACause == TypeCauseAbandonLecture::ResterSilencieux)
        return false;
    AMessage = MessageCauseAbandonLecture(ACause);
    return true;
}

} // namespace orv
