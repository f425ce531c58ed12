#include "app/administration/ContexteAdministrationUtilisateurs.h"

#include "controls/composants/DialogueFichiers.h"
#include "core/objet/InformationApplication.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/BaseUtilisateurs.h"
#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "data/base/NetBase.h"
#include "platform/rtl/StatutException.h"
#include "platform/system/MagasinReglages.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/ecrans/Login.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QDir>
#include <QFileInfo>
#include <QVariant>
#include <QWidget>

namespace orv {

namespace {

TypeModeOuvertureFichier ModeFichierUtilisateursProgramme()
{
    const IPtr<IGestionBaseUtilisateurs> gestion = DonnerGestionBaseUtilisateurs();
    TNetBaseUtilisateurs* net = gestion ? gestion->GetNetBaseUTI() : nullptr;
    return net ? net->ModeOuvertureFichier() : TypeModeOuvertureFichier::GOF_Aucun;
}

TStatut RemplacerFichierUtilisateursProgramme(const QString& AFichier)
{
    const IPtr<IGestionBaseUtilisateurs> gestion = DonnerGestionBaseUtilisateurs();
    if (!gestion)
        return TStatut::Echec(MsgEchecSansRaison());
    return gestion->ImporterDepuis(AFichier);
}

uint32_t ConfirmerMotDePasseProgramme(const QString& ATitre, const QString& ALogin)
{
    uint32_t numero = 0;
    if (LoginDialog(ATitre, ALogin, true, false, true, numero, QString()) == 0)
        return 0;
    return numero;
}

bool ChoisirFichierProgramme(QString& AFichier, const QString& AFiltre, const QString& ATitre)
{
    const QFileInfo info(AFichier);
    QString nom = info.fileName();
    if (!TSXDialogueFichiers::ChoisirFichier(nom, AFiltre, QString(), info.absolutePath(), ATitre, QString(),
                                             ofReadOnly | ofNoChangeDir | ofPathMustExist | ofFileMustExist,
                                             QApplication::activeWindow()))
        return false;
    AFichier = nom;
    return true;
}

QString DossierAnciennesVersionsProgramme()
{
    QVariant v;
    if (TMagasinReglages::LireMachineOuUtilisateur(TContexteAdministrationUtilisateurs::CleReglages,
                                                   TContexteAdministrationUtilisateurs::NomDossierAnciennesVersions, v) &&
        !v.toString().trimmed().isEmpty())
        return v.toString().trimmed();
    return QDir::homePath();
}

// The file of the base the source answers, when it is loaded; none else.
INetBase* FichierChargeDe(const std::function<TBaseXiOV*()>& ABaseOuverte)
{
    const TBaseXiOV* base = ABaseOuverte ? ABaseOuverte() : nullptr;
    INetBase* net = base ? NetBaseDeLaBase(*base) : nullptr;
    return net && net->GetEstChargee() ? net : nullptr;
}

// Selecting the file itself in a file manager is not portable: its folder is opened.
bool OuvrirDossierProgramme(const QString& ADossier)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ADossier));
}

TypeVersion VersionProgrammeParDefaut()
{
    const IPtr<IInformationApplication> infos = DonnerInformationApplication();
    return infos ? infos->GetVersion() : TypeVersion();
}

QString NomProgrammeParDefaut()
{
    const IPtr<IInformationApplication> infos = DonnerInformationApplication();
    return infos ? infos->GetNomApplication() : QStringLiteral("Orvanel");
}

// The main window is the program's first top-level window; it is closed after the current
// event, so that the modal administration window unwinds first.
void FermerFenetrePrincipaleProgramme()
{
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre->isVisible() && fenetre->windowModality() == Qt::NonModal && !fenetre->parentWidget()) {
            QMetaObject::invokeMethod(fenetre, [fenetre] { fenetre->close(); }, Qt::QueuedConnection);
            return;
        }
}

} // namespace

TContexteAdministrationUtilisateurs TContexteAdministrationUtilisateurs::Programme(std::function<TBaseXiOV*()> ABaseOuverte)
{
    TContexteAdministrationUtilisateurs c;
    c.BaseUtilisateurs = [] { return DonnerBaseUtilisateurs(); };
    c.ModeOuvertureFichierUtilisateurs = ModeFichierUtilisateursProgramme;
    c.RemplacerFichierUtilisateurs = RemplacerFichierUtilisateursProgramme;
    c.ConfirmerMotDePasse = ConfirmerMotDePasseProgramme;
    c.ChoisirFichier = ChoisirFichierProgramme;
    c.DossierAnciennesVersions = DossierAnciennesVersionsProgramme;
    c.BaseOuverte = [ABaseOuverte]() -> TBaseXiOV* {
        return FichierChargeDe(ABaseOuverte) ? ABaseOuverte() : nullptr;
    };
    c.ServicesBaseOuverte = [ABaseOuverte]() -> TListeProxiesServicesInvocables* {
        return FichierChargeDe(ABaseOuverte) ? ABaseOuverte()->ListeProxies() : nullptr;
    };
    c.NomFichierParametres = [ABaseOuverte](bool AImpression, uint32_t AIdent) {
        auto* net = dynamic_cast<TNetBase*>(FichierChargeDe(ABaseOuverte));
        if (!net)
            return QString();
        return AImpression ? net->GetNomFichierImpressionUtilisateur(0, AIdent)
                           : net->GetNomFichierInfosUtilisateur(0, AIdent);
    };
    c.OuvrirDossier = OuvrirDossierProgramme;
    c.VersionProgramme = VersionProgrammeParDefaut;
    c.NomProgramme = NomProgrammeParDefaut;
    c.Connecte = [] { return EstConnecte(); };
    c.FermerFenetrePrincipale = FermerFenetrePrincipaleProgramme;
    return c;
}

} // namespace orv
