/*
 * Turns the public fields of the message into one HTML mail and hands it to the
 * IMessagerieAssistance of the context. The constructor prepares the private folder, Init empties
 * the fields, the caller fills them, and VerificationConformiteInfos is there to be asked before
 * EnvoyerMailAssistance, which does not check them itself. The sending takes its text from Sujet
 * and CorpsHtml and attaches FNomFichierZip when that name is set. Building the body is not a pure
 * read: it goes through TelephoneParPaires, which trims FTelephone in place.
 */
#include "app/assistance/CourrierAssistance.h"

#include "app/assistance/MessagerieAssistance.h"
#include "app/assistance/MessagesAssistance.h"
#include "core/outils/EntitesSgml.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Possede.h"
#include "platform/system/FichiersPrives.h"
#include "runtime/application/Dialogues.h"
#include "runtime/patience/PatienceSkinnee.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace orv {

using namespace assistance;

namespace {

const QString KFinLigneCourrier = QStringLiteral("\r\n");
// Counts the characters between two line breaks, the CR and LF not included; CouperLignesLongues
// measures its lines the same way, after splitting at the breaks.
constexpr int32_t KLongueurMaxLigneCourrier = 998;
constexpr int32_t KLongueurTelephoneAffiche = 12;

} // namespace

TCourrierAssistance::TCourrierAssistance(const TContexteAssistance& AContexte) : FContexte(AContexte)
{
    // A folder of its own, private, in the user's runtime folder: the zip of a base never goes
    // through the temporary folder every user of the machine shares.
    QString parent = FContexte.DossierTemporaire;
    if (parent.isEmpty())
        parent = DossierExecutionUtilisateur();
    // FRepertoireTemp stays empty when there is no parent folder, when CreerDossierPrive refuses
    // it, or when QTemporaryDir cannot create its own folder. The object can still send a mail
    // without attachment then, so callers that need the folder must test for the empty name.
    if (!parent.isEmpty() && CreerDossierPrive(parent)) {
        FDossierTemp = FairePossede<QTemporaryDir>(QDir(parent).filePath(QStringLiteral("SAV-XXXXXX")));
        if (FDossierTemp->isValid())
            FRepertoireTemp = FDossierTemp->path() + QLatin1Char('/');
        else
            FDossierTemp.reset();
    }
}

// Defined here because the header only forward-declares QTemporaryDir, whose full type is needed
// to destroy FDossierTemp.
TCourrierAssistance::~TCourrierAssistance() = default;

// Puts the fields back to their starting values, with the base attached and the direct line as
// defaults. FProgression and the private folder are left alone, and clearing FNomFichierZip
// forgets the name without deleting the file. A derived class calls this first, then sets its own
// values.
void TCourrierAssistance::Init()
{
    FInformationClient = {};
    FVersionBase = {};
    FVersionLogiciel = {};
    FAvecVersionBase = false;
    FAvecBase = true;
    FNomBase.clear();
    FNomFichierZip.clear();
    FNomEtablissement.clear();
    FNomExpediteur.clear();
    FTelephone.clear();
    FNomContact.clear();
    FEMailContact.clear();
    FExtensionBase.clear();
    FEmplacementBaseParDefaut.clear();
    FFiltreRecherche.clear();
    FTelephoneDirect = true;
    FDescription.clear();
}

IPtr<IProgression> TCourrierAssistance::CreerPatience(const QString& ATitre, TSXPatienceOptions AOptions)
{
    if (FContexte.CreerPatience)
        return FContexte.CreerPatience(ATitre, AOptions);
    return CreerPatienceSkinnee(ATitre, AOptions);
}

bool TCourrierAssistance::VerificationExistenceBase(const QString& ANomBase)
{
    return !ANomBase.isEmpty() && QFileInfo(ANomBase).isFile();
}

// The tests run in the order of their codes and stop at the first failure: with both description
// and sender missing the result is 2, and 3 appears only once the description is filled. An empty
// FNomBase passes, since a mail may go without a base. A description made of blank lines counts as
// none.
int32_t TCourrierAssistance::VerificationConformiteInfos() const
{
    if (!FNomBase.isEmpty() && !VerificationExistenceBase(FNomBase))
        return 1;
    if (FDescription.join(QString()).trimmed().isEmpty())
        return 2;
    if (FNomExpediteur.isEmpty())
        return 3;
    if (FTelephone.isEmpty())
        return 4;
    if (FEMailContact.isEmpty())
        return 5;
    return 0;
}

QString TCourrierAssistance::FormatageTelephonePourAffichage(const QString& AStrTelephone)
{
    // Pads but does not shorten: "0123456789" gets two blanks to reach 12, while a number of 14
    // characters comes back whole.
    const QString r = AStrTelephone.leftJustified(KLongueurTelephoneAffiche, QLatin1Char(' '));
    return r.trimmed().isEmpty() ? QString() : r;
}

void TCourrierAssistance::SetTelephone(const QString& AValeur)
{
    QString t = AValeur;
    // Removes the plain space only; other separators, such as dots, stay in the number.
    t.remove(QLatin1Char(' '));
    FTelephone = t;
}

QString TCourrierAssistance::TelephoneParPaires()
{
    FTelephone = FTelephone.trimmed();
    QString r;
    for (qsizetype i = 0; i < FTelephone.size(); ++i) {
        r += FTelephone.at(i);
        // The index is 0-based, so the blank follows positions 1, 3, 5 and so on: "012" gives "01
        // 2", and an even count ends with a blank.
        if (i % 2 == 1)
            r += QLatin1Char(' ');
    }
    return r;
}

QString TCourrierAssistance::Sujet() const
{
    return FVersionLogiciel.NomApplication() + QStringLiteral(" - ") + TxtClient() + QStringLiteral(" : ")
           + FInformationClient.NumeroClient + QStringLiteral(" - ") + TxtSAV();
}

QString LigneTableau(const QString& ALibelle, const QString& AValeur)
{
    // Only the value is escaped. The label goes into the HTML as it is, so it must be the
    // program's own text and not something the user typed.
    return QStringLiteral("   <TR>") + KFinLigneCourrier + QStringLiteral("      <TD>") + ALibelle
           + QStringLiteral("</TD>") + KFinLigneCourrier + QStringLiteral("      <TD><B>")
           + EchapperCaracteresXML(AValeur, false) + QStringLiteral("</B></TD>") + KFinLigneCourrier
           + QStringLiteral("   </TR>") + KFinLigneCourrier;
}

QString CouperLignesLongues(const QString& ATexte, int32_t AMax)
{
    // Without this exit a limit of 0 would never shorten the line and the loop below would not
    // end.
    if (AMax <= 0)
        return ATexte;
    QStringList sortie;
    for (QString ligne : ATexte.split(KFinLigneCourrier)) {
        while (ligne.size() > AMax) {
            // With a limit of 5, "abc defgh" has its last blank at 3 and gives "abc" then "defgh".
            // A blank at position 0 does not count, as cutting there would add an empty line; "
            // abcdef" is therefore cut at the limit into " abcd" and "ef".
            const qsizetype blanc = ligne.left(AMax).lastIndexOf(QLatin1Char(' '));
            if (blanc > 0) {
                sortie.append(ligne.left(blanc));
                ligne = ligne.mid(blanc + 1);
            } else {
                sortie.append(ligne.left(AMax));
                ligne = ligne.mid(AMax);
            }
        }
        sortie.append(ligne);
    }
    return sortie.join(KFinLigneCourrier);
}

QString TCourrierAssistance::CorpsHtml()
{
    IMessagerieAssistance* messagerie = FContexte.Messagerie;
    const QString crlf = KFinLigneCourrier;
    // Without a mail sending the body is still built, only without the opening and closing that it
    // supplies.
    QString h = messagerie ? messagerie->DebutHTML(Sujet()) : QString();
    if (!FNomContact.isEmpty())
        h += QStringLiteral("<Table>") + crlf + LigneTableau(TxtRowContact(), FNomContact) + QStringLiteral("</Table>")
             + crlf + QStringLiteral("<br>") + crlf;
    h += QStringLiteral("<Table>") + crlf;
    h += LigneTableau(TxtRowRefClient(), FInformationClient.NumeroClient);
    if (!FNomEtablissement.trimmed().isEmpty())
        h += LigneTableau(TxtRowEtablissement(), FNomEtablissement);
    h += LigneTableau(TxtRowExpediteur(), FNomExpediteur);
    h += LigneTableau(TxtRowLigne() + QLatin1Char(' ') + (FTelephoneDirect ? TxtRowDirecte() : TxtRowStandard())
                          + QStringLiteral(" :"),
                      TelephoneParPaires());
    h += QStringLiteral("</Table>") + crlf + QStringLiteral("<br><br>") + crlf;
    h += QStringLiteral("<B>") + EchapperCaracteresXML(TexteProduit(), false) + QStringLiteral("</B>") + crlf;
    h += QStringLiteral("<Table>") + crlf + LigneTableau(TxtRowVersionLogiciel(), TexteVersionLogiciel())
         + QStringLiteral("</Table>") + crlf + QStringLiteral("<br><br>") + crlf;
    h += TxtRowDescription() + crlf + QStringLiteral("<br>") + crlf;

    // The description: escaped, the characters ASCII cannot carry as entities, its line breaks
    // kept, in lines a mail server accepts (at most 998 characters).
    QString description = EchapperCaracteresXML(FDescription.join(crlf), false);
    // The order matters: the text is escaped first, because the entities and the line-break tags
    // added afterwards contain & and < that must reach the mail unescaped.
    description = RemplacerCaracteresNonEncodables(description, TEncodage::ASCII(), TEntitesSgml());
    description = SautsDeLigneEnHtml(description);
    // In bold once, then cut as sent: no line of the mail goes beyond 998 characters.
    h += CouperLignesLongues(QStringLiteral("<B>") + description + QStringLiteral("</B>"), KLongueurMaxLigneCourrier)
         + crlf;
    if (messagerie)
        h += messagerie->FinHTML();
    return h;
}

bool TCourrierAssistance::EnvoyerMailAssistance()
{
    IMessagerieAssistance* messagerie = FContexte.Messagerie;
    if (!messagerie) {
        (void)DonnerDialoguesApplication().OzmMessage(TxtMessagerieAbsente(), QString(), TOzMMsgDlgType::MDTAlerte,
                                                      MDBOK);
        return false;
    }
    TCourrierHtmlEnvoye courrier;
    courrier.Destinataire = QLatin1Char('<') + FEMailContact + QLatin1Char('>');
    courrier.Titre = Sujet();
    courrier.ContenuHtml = CorpsHtml();
    if (!FNomFichierZip.isEmpty())
        courrier.PiecesJointes.push_back({FNomFichierZip, QFileInfo(FNomFichierZip).fileName()});

    if (FProgression)
        FProgression->Afficher();
    TStatutOu<QString> envoi = TStatutOu<QString>::Echec(QString());
    // Starts as a failure, so that the variable holds a definite result before the call gives the
    // real one.
    try {
        envoi = messagerie->EnvoyerTout(FVersionLogiciel.NomApplication(),
                                        FVersionLogiciel.EnChaine(true, 4, QStringLiteral("Version")), {courrier});
    } catch (const Exception& e) {
        // The waiting box is hidden before the message is shown, here as on the normal way out, so
        // that it does not stay up behind the dialog.
        if (FProgression)
            FProgression->Masquer();
        (void)DonnerDialoguesApplication().OzmMessage(e.Message(), QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
        return false;
    }
    if (FProgression)
        FProgression->Masquer();
    (void)DonnerDialoguesApplication().OzmMessage(envoi ? envoi.Valeur() : envoi.Message(), QString(),
                                                  envoi ? TOzMMsgDlgType::MDTInformation : TOzMMsgDlgType::MDTAlerte,
                                                  MDBOK);
    return envoi.EstSucces();
}

bool TCourrierAssistance::TestConnectionInternet()
{
    IMessagerieAssistance* messagerie = FContexte.Messagerie;
    if (!messagerie) {
        (void)DonnerDialoguesApplication().OzmMessage(TxtMessagerieAbsente(), QString(), TOzMMsgDlgType::MDTAlerte,
                                                      MDBOK);
        return false;
    }
    try {
        // A failed test is known only by the exception it throws; coming back normally counts as
        // success.
        messagerie->TesterClientSmtp(messagerie->ParametresSmtpComplets());
        return true;
    } catch (const Exception& e) {
        (void)DonnerDialoguesApplication().OzmMessage(Format(TxtConnexionSmtpEchouee(), {e.Message()})
                                                          + QLatin1Char(' ') + KFinLigneCourrier
                                                          + TxtCompleterParametres(),
                                                      QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
        return false;
    }
}

} // namespace orv
