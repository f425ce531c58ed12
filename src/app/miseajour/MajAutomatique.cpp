/*
 * Runs one update check from start to end. MAJAuto first tests the local conditions, then builds a
 * TMAJAuto whose MettreAJour asks the service, compares the four-part versions and fills the
 * dialog. DemanderUrlMaj leaves the answer in FReponse and must run before MiseAJourNecessaire,
 * which reads it. Failures travel up as exceptions, and MAJAuto alone decides which of them become
 * a message.
 */
#include "app/miseajour/MajAutomatique.h"

#include "app/miseajour/DisqueProgramme.h"
#include "app/miseajour/FicheSkinMAJAuto.h"
#include "app/miseajour/Messages.h"

#include "app/infosdyn/CheminXml.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "app/infosdyn/ClientSoapInfos.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/socle/MessageOzm.h"
#include "core/fichiers/RegistreApplication.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/ApplicationOV.h"

#include <QDomDocument>
#include <QHostInfo>
#include <QUrl>

#include <array>
#include <tuple>

namespace orv {

namespace {

QString Generique()
{
    return miseajour::MsgErreurGenerale();
}

// The dialog, made by the skin manager (skin data 1) when there is one.
Possede<TFicheSkinMAJAuto> CreerFicheMaj()
{
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin()) {
        Possede<QWidget> fiche(gestion->CreerFicheSkinnee(
            [](QWidget* AProprietaire) { return FairePossede<TFicheSkinMAJAuto>(AProprietaire).release(); },
            nullptr, 1));
        // The type is tested before release(): if the skin manager made something else, fiche
        // still owns it and deletes it, and the plain dialog below is used instead.
        if (dynamic_cast<TFicheSkinMAJAuto*>(fiche.get()))
            return Possede<TFicheSkinMAJAuto>(static_cast<TFicheSkinMAJAuto*>(fiche.release()));
    }
    return FairePossede<TFicheSkinMAJAuto>();
}

// Blocks until the name look-up ends. Only the host name is resolved, so true does not mean that
// the service answers; an address without a host gives false with no look-up.
bool HoteResolu(const QString& AAdresse)
{
    const QString hote = QUrl(AAdresse).host();
    return !hote.isEmpty() && QHostInfo::fromName(hote).error() == QHostInfo::NoError;
}

} // namespace

// The request, the start-up look-up and the diagnosis all take their address from here, so they
// speak of the same service. In test mode the settings' address is not looked at.
QString TMajLogicielSW::AdresseService(const TContexteMaj& AContexte)
{
    return EnTest(AContexte) ? AContexte.Options.UrlTest : AContexte.Reglages.Adresse;
}

bool TMajLogicielSW::AlerteMajActive()
{
    // After trimming, " 0 " is off, while an empty value or "00" is on.
    return LireValeurSession(QStringLiteral("MAJ Automatique")).trimmed() != QLatin1String("0");
}

void TMajLogicielSW::SetAlerteMajActive(bool AActive)
{
    EcrireValeurSession(QStringLiteral("MAJ Automatique"), AActive ? QStringLiteral("1") : QStringLiteral("0"));
}

// The causes are tried from the nearest to the farthest: no address, a host that does not resolve,
// then a service that does not answer properly. The second test makes a fresh name look-up, so
// this call may wait.
QString DiagnosticConnexion(const TContexteMaj& AContexte, const QString& ADetails)
{
    const QString adresse = TMajLogicielSW::AdresseService(AContexte);
    QString message;
    if (adresse.isEmpty())
        message = miseajour::MsgPasConnecte();
    else if (!HoteResolu(adresse))
        message = miseajour::MsgDnsInconnu().arg(QUrl(adresse).host());
    else
        message = miseajour::MsgServiceIndisponible();
    if (!ADetails.isEmpty())
        message += QStringLiteral("\r\n\r\n") + miseajour::MsgDetails() + QStringLiteral("\r\n") + ADetails;
    return message;
}

// FContexte is a reference: the context must outlive this object, as it does in MAJAuto.
TMAJAuto::TMAJAuto(const TContexteMaj& AContexte, bool ALancement, TypeMajOptionsRecherche AOptions,
                   uint16_t AVersion, uint16_t ASousVersion, uint16_t ARelease, uint16_t ASousRelease,
                   const QString& ALangue, const QString& AProduit)
    : FContexte(AContexte), FLancement(ALancement), FOptions(AOptions), FVersion(AVersion), FSousVersion(ASousVersion),
      FRelease(ARelease), FSousRelease(ASousRelease), FLangue(ALangue), FProduit(AProduit),
      FFiche(CreerFicheMaj())
{
    // Shown before a request is made, so the user knows that the answer will come from the test
    // address.
    if (TMajLogicielSW::EnTest(AContexte))
        OzmMessage(true, miseajour::MsgConfigTest(), QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    // The stored choice is loaded before the callback is set, so loading it cannot write it back
    // to the session.
    FFiche->CBAlerteMaj()->InitialiserChecked(TMajLogicielSW::AlerteMajActive());
    FFiche->OnAlerteMajChange = [](bool AActive) { TMajLogicielSW::SetAlerteMajActive(AActive); };
}

// Defined here because deleting FFiche needs the complete dialog type, which the header only
// declares.
TMAJAuto::~TMAJAuto() = default;

QString TMAJAuto::DemandeXml() const
{
    QDomDocument doc;
    // The XML declaration has to be the document's first node, ahead of the root.
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement racine = AjouterElement(doc, QStringLiteral("DemandeUrlMaj"), QString());
    AjouterElement(racine, QStringLiteral("Produit"), FContexte.IDNomProduit);
    AjouterElement(racine, QStringLiteral("Composant"), FContexte.IDNomComposant);
    AjouterElement(racine, QStringLiteral("Langue"), FLangue);
    AjouterElement(racine, QStringLiteral("Version"), QString::number(FVersion));
    AjouterElement(racine, QStringLiteral("SousVersion"), QString::number(FSousVersion));
    AjouterElement(racine, QStringLiteral("Release"), QString::number(FRelease));
    AjouterElement(racine, QStringLiteral("SousRelease"), QString::number(FSousRelease));
    AjouterElement(racine, QStringLiteral("MagicKey"), FContexte.Reglages.CleMagique);
    // This option is separate from the one that selects the test address: it only marks the
    // request.
    if (FContexte.Options.TestServeurMaj)
        AjouterElement(racine, QStringLiteral("Test"), QStringLiteral("true"));
    // -1 makes Qt write the text without indentation or line breaks.
    return doc.toString(-1);
}

void TMAJAuto::DemanderUrlMaj()
{
    // Cleared first, so that a return or an exception below leaves the all-zero version, which
    // MiseAJourNecessaire takes as no offer, and not an earlier answer.
    FReponse = TReponseMaj();
    const TResultatSoap r = AppelerServiceInfos(FContexte.Reglages, TMajLogicielSW::AdresseService(FContexte),
                                                QStringLiteral("DemanderURLMiseAJour"), DemandeXml());
    // Tested before Erreur alone because a fault carries its text there too: in the other order it
    // would be taken for a connection failure, which MAJAuto keeps quiet at start-up.
    if (r.FauteSoap)
        throw EExceptionControleVersion(Generique() + QStringLiteral("\r\n\r\n") + miseajour::MsgMessageServeur() +
                                        r.Erreur);
    if (!r.Erreur.isEmpty())
        throw EExceptionMauvaiseConnection(DiagnosticConnexion(FContexte, r.Erreur));
    if (r.Reponse.isEmpty())
        return; // nothing offered
    QDomDocument doc;
    if (!doc.setContent(r.Reponse))
        throw EExceptionReceptionXml(Generique() + QStringLiteral("\r\n") + miseajour::MsgReponseInvalide());
    const QDomElement racine = doc.documentElement();
    // Well-formed XML with another root counts as no offer; only text that does not parse is an
    // error.
    if (racine.tagName() != QLatin1String("MiseAJour"))
        return;
    FReponse.UrlDetailMAJ = TexteEnfant(racine, QStringLiteral("URLDetailMAJ")).trimmed();
    FReponse.UrlMAJ = TexteEnfant(racine, QStringLiteral("URL")).trimmed();
    FReponse.VersionCommerciale = TexteEnfant(racine, QStringLiteral("VersionCommerciale"));
    FReponse.Version = EntierEnfant(racine, QStringLiteral("Version"), 0);
    FReponse.SousVersion = EntierEnfant(racine, QStringLiteral("SousVersion"), 0);
    FReponse.Release = EntierEnfant(racine, QStringLiteral("Release"), 0);
    FReponse.SousRelease = EntierEnfant(racine, QStringLiteral("SousRelease"), 0);
    FReponse.DateMAJ = TexteEnfant(racine, QStringLiteral("DateMAJ"));
}

bool TMAJAuto::MiseAJourNecessaire() const
{
    const auto courante = std::make_tuple(int64_t(FVersion), int64_t(FSousVersion), int64_t(FRelease),
                                          int64_t(FSousRelease));
    const auto offerte = std::make_tuple(int64_t(FReponse.Version), int64_t(FReponse.SousVersion),
                                         int64_t(FReponse.Release), int64_t(FReponse.SousRelease));
    // Without this test the empty answer would look like an older version and end in the exception
    // below.
    if (offerte == std::make_tuple(int64_t(0), int64_t(0), int64_t(0), int64_t(0)))
        return false;
    // Equal versions are up to date when only a higher one is sought.
    if (courante == offerte && (FOptions & MajOR_VersionSuperieure))
        return false;
    const QString composant = FContexte.IDNomComposant;
    // With MajOR_VersionExacte, equal versions are up to date for these components, and for
    // SERVEUR only when the product is ORVANEL. Equal versions that no test accepts go on to the
    // exception, since courante < offerte is false for them.
    static const QStringList exacts{QStringLiteral("CLIENT"), QStringLiteral("RELAIS"), QStringLiteral("POINTNET"),
                                    QStringLiteral("SERVICEWEB")};
    if ((exacts.contains(composant) ||
         (composant == QLatin1String("SERVEUR") && FContexte.IDNomProduit == QLatin1String("ORVANEL"))) &&
        (FOptions & MajOR_VersionExacte) && courante == offerte)
        return false;
    if (courante < offerte)
        return true;
    // The service never offers an older version than one it produced.
    throw EExceptionControleVersionNonProduite(
        Generique() + QStringLiteral("\r\n\r\n") + miseajour::MsgControleVersion() + QStringLiteral("\r\n") +
        miseajour::MsgVersionNonProduite() +
        QStringLiteral(" ( %1.%2.%3.%4 ) ").arg(FVersion).arg(FSousVersion).arg(FRelease).arg(FSousRelease));
}

bool TMAJAuto::MettreAJour()
{
    DemanderUrlMaj();
    // A function given in the context replaces the dialog's own display, so a caller can show or
    // examine it differently.
    const auto afficher = [this] {
        if (FContexte.AfficherDialogue)
            FContexte.AfficherDialogue(*FFiche);
        else
            FFiche->Afficher();
    };
    if (MiseAJourNecessaire()) {
        FFiche->SetShowEtapeMajFTP(FLancement ? TypeEtapeMAJFTP::EMF_ShowMAJSurRechercheLancementApp
                                              : TypeEtapeMAJFTP::EMF_ShowMAJSurRechercheManuelle);
        FFiche->SetVersionProduit(FReponse.VersionCommerciale, FReponse.SousVersion, FReponse.SousRelease,
                                  FReponse.Release);
        FFiche->SetDateMAJ(FReponse.DateMAJ);
        FFiche->SetUrlDetailMAJ(FReponse.UrlDetailMAJ);
        afficher();
        return false;
    }
    FFiche->SetShowEtapeMajFTP(TypeEtapeMAJFTP::EMF_ShowAucuneMAJ);
    FFiche->SetVersionProduitPasDeMaj(FContexte.IDNomProduit + QLatin1Char(' ') + FContexte.Millesime, FSousVersion,
                                      FSousRelease, FRelease);
    // At start-up the dialog is filled in but not shown when there is nothing newer.
    if (!FLancement)
        afficher();
    return false;
}

bool TMajLogicielSW::MAJAuto(const TContexteMaj& AContexte, bool AAutorisation, bool ALancement,
                             const QString& ALogiciel, uint8_t ALangue, uint16_t AVersion, uint16_t ASousVersion,
                             uint16_t ARelease, uint16_t ASousRelease, TypeMajOptionsRecherche AOptions)
{
    // These tests come first because they send nothing, and they hold for a check asked from the
    // menu too.
    if (!AAutorisation || !ProgrammeSurDisqueFixe(AContexte.DossierProgramme))
        return false;
    // Only start-up stops here in silence. From the menu the request is tried anyway, so that a
    // failure reaches DiagnosticConnexion and the user gets a reason.
    if (ALancement) {
        const bool connecte = AContexte.InternetConnecte ? AContexte.InternetConnecte()
                                                         : HoteResolu(AdresseService(AContexte));
        if (!connecte || !AlerteMajActive())
            return false;
    }
    // The specific handlers must stay ahead of the one for Exception, their base, or they would
    // not be reached. A version the service has not produced is swallowed without a message, from
    // the menu as well.
    try {
        TMAJAuto maj(AContexte, ALancement, AOptions, AVersion, ASousVersion, ARelease, ASousRelease,
                     CodePays(ALangue), ALogiciel);
        return maj.MettreAJour();
    } catch (const EExceptionMauvaiseConnection& e) {
        if (!ALancement)
            OzmMessage(true, e.Message(), QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    } catch (const EExceptionControleVersionNonProduite&) {
    } catch (const Exception& e) {
        // Service faults and unreadable answers arrive here and are shown at start-up too, unlike
        // connection failures.
        OzmMessage(true, e.Message(), QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    }
    return false;
}

} // namespace orv
