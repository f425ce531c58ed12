/*
 * Makes the calls of one export and words their outcome. The settings and credentials kept in the
 * object go with each call; the base question and the upload hand a failure back to the caller,
 * who passes it to ConstruitMessageIntelligible. Without a failure that method asks the echo again
 * and, if it is wrong, lets the network checks choose the explanation. The base path, file name
 * and file count must be set before EnvoiFlux, which copies them into the request.
 */
#include "exchange/lumerel/ExportDBF.h"

#include "exchange/lumerel/Messages.h"
#include "exchange/lumerel/VerificationsReseauLumerel.h"
#include "platform/rtl/Format.h"
#include "runtime/traduction/ResourceString.h"

#include <QCryptographicHash>
#include <QUrl>

namespace orv {

namespace {

const QString KValeurEcho = QStringLiteral("Serveur_Actif");
const QString KDeuxLignes = QStringLiteral("\n\n");
const QString KLigne = QStringLiteral("\n");

// The server's text that each known fault stands for.
const TResourceString* TexteFaute(const QString& AFaute)
{
    if (AFaute == QLatin1String("FileSizeFaultException"))
        return &ExportDBF_RS_TailleIncorrecte;
    if (AFaute == QLatin1String("FileHashMd5FaultException"))
        return &ExportDBF_RS_SignatureIncorrecte;
    if (AFaute == QLatin1String("FileNameFaultException"))
        return &ExportDBF_RS_NomIncorrect;
    if (AFaute == QLatin1String("ServerSideFaultException"))
        return &ExportDBF_RS_Maintenance;
    if (AFaute == QLatin1String("FileNbInZipFileFaultException"))
        return &ExportDBF_RS_NombreFichiersIncorrect;
    // No fixed text for this fault: the caller falls back on the server's own message.
    return nullptr;
}

// The file-name part of a name, after its last folder separator or drive colon.
QString PartieNomFichier(const QString& ANom)
{
    // lastIndexOf gives -1 for a missing separator, so a bare name is returned whole by mid(0). In
    // "C:\envois\1234.zip" the last backslash is at 9 and mid(10) gives "1234.zip".
    const qsizetype fin = std::max({ANom.lastIndexOf(QLatin1Char('\\')), ANom.lastIndexOf(QLatin1Char('/')),
                                    ANom.lastIndexOf(QLatin1Char(':'))});
    return ANom.mid(fin + 1);
}

} // namespace

TExportDBF::TExportDBF(TReglagesTransfertLumerel AReglages, IVerificationsReseauLumerel& AReseau)
    : FReglages(std::move(AReglages)), FReseau(AReseau)
{
}

QString TExportDBF::EmpreinteMD5(const QByteArray& AOctets)
{
    return QString::fromLatin1(QCryptographicHash::hash(AOctets, QCryptographicHash::Md5).toHex().toUpper());
}

bool TExportDBF::ServeurActif()
{
    // The comparison is case-sensitive, and a failed call counts as inactive with its reason
    // dropped.
    const TAppelTransfert r = AppelerEcho(FReglages, FIdentifiants, KValeurEcho);
    return !r.Echec && r.Valeur == KValeurEcho;
}

bool TExportDBF::LExportConcerneLaBaseCourante(std::optional<TEchecTransfert>& AEchec)
{
    const TAppelTransfert r = AppelerCheminsDifferents(FReglages, FIdentifiants, FCheminCompletBaseDeTravail);
    AEchec = r.Echec;
    // This false does not mean another base: AEchec must be read first. The last path known is
    // left as it was.
    if (r.Echec)
        return false;
    FCheminCompletBaseLastExport = r.CheminCompletBaseCouranteServeur;
    // An empty path wins over the service's flag: "" with different set to true still gives true.
    return FCheminCompletBaseLastExport.isEmpty() || !r.CheminCompletBaseTravailDifferentBaseCouranteServeur;
}

bool TExportDBF::EnvoiFlux(const QByteArray& AZip, std::optional<TEchecTransfert>& AEchec)
{
    // Cleared first, so that false without AEchec can only mean an empty zip.
    AEchec.reset();
    if (AZip.isEmpty())
        return false;
    TEnvoiFichier e;
    e.CheminCompletBaseTravail = FCheminCompletBaseDeTravail;
    e.TailleFichiers = int32_t(AZip.size());
    e.Fichiers = AZip;
    e.NomFichierZip = PartieNomFichier(FNomFichier);
    // A negative count is sent as 0; converted as it is, it would wrap to a huge unsigned number.
    e.NbFichiersDsZip = uint32_t(std::max(FNbFichiersZippes, 0));
    e.HashMD5 = EmpreinteMD5(AZip);
    const TAppelTransfert r = AppelerUpload(FReglages, FIdentifiants, e);
    AEchec = r.Echec;
    return !r.Echec;
}

QString TExportDBF::ConstruitMessageIntelligible(const TEchecTransfert* AEchec)
{
    // Reports the state of the service now, not of the upload: after an accepted upload, a wrong
    // echo leads to a failure text. MessageReussite avoids that second question.
    if (!AEchec && ServeurActif())
        return MessageReussite();
    FCodeStatut = 0;
    const QString debut = LoadResString(ExportDBF_RS_EchecExport) + KDeuxLignes;
    if (!AEchec)
        return debut + MessageSansEchec();
    const QString serveur = LoadResString(ExportDBF_RS_MessageServeur);
    switch (AEchec->Type) {
    case TEchecTransfert::TypeEchec::Http:
        if (AEchec->CodeHttp == 400 || AEchec->CodeHttp == 404)
            return debut + LoadResString(ExportDBF_RS_ServiceInaccessible);
        if (AEchec->CodeHttp == 401 || AEchec->CodeHttp == 403)
            return debut + LoadResString(ExportDBF_RS_AuthentificationEchouee);
        return debut + LoadResString(ExportDBF_RS_ExceptionSoap) + QString::number(AEchec->CodeHttp);
    case TEchecTransfert::TypeEchec::Faute:
        if (const TResourceString* texte = TexteFaute(AEchec->Faute))
            return debut + serveur + LoadResString(*texte);
        return debut + serveur + AEchec->Message;
    case TEchecTransfert::TypeEchec::Transport:
        break;
    }
    return debut + serveur + AEchec->Message;
}

QString TExportDBF::MessageReussite()
{
    FCodeStatut = 1;
    return LoadResString(ExportDBF_RS_ExportReussi) + KDeuxLignes + LoadResString(ExportDBF_RS_ExportReussiDetail);
}

QString TExportDBF::MessageSansEchec()
{
    // Reached after a wrong echo, so each path explains a failure. The first check that fails
    // gives the text.
    if (!FReseau.ConnecteAuReseau())
        return LoadResString(ExportDBF_RS_PasConnecte);
    const QUrl adresse(FReglages.Adresse);
    const QString site = FReglages.HoteSiteEditeur.isEmpty() ? adresse.host() : FReglages.HoteSiteEditeur;
    if (!FReseau.HoteConnu(site))
        return Format(LoadResString(ExportDBF_RS_DNSInconnu), {site}) + KLigne +
               LoadResString(ExportDBF_RS_ContacterAdministrateur);
    // The address can be reached and yet the echo was wrong, so the fault is put on the service's
    // connection; otherwise the service is called unavailable.
    if (FReseau.ConnexionPossible(adresse))
        return LoadResString(ExportDBF_RS_ConnexionEchouee);
    return LoadResString(ExportDBF_RS_Indisponible) + KLigne + LoadResString(ExportDBF_RS_Reessayer) + KLigne +
           LoadResString(ExportDBF_RS_Comprehension);
}

} // namespace orv
