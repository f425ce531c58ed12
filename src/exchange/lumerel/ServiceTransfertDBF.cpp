/*
 * Sends one SOAP request at a time and turns the answer into a TAppelTransfert. Each of the three
 * calls has Enveloppe write its XML, then hands it to Poster, which checks the settings, posts,
 * waits for the reply and has LireEnveloppeTransfert parse it. Poster reports failures through
 * Echec only; the caller then picks its result out of the parsed values, and only when Echec is
 * empty. Nothing is kept from one call to the next.
 */
#include "exchange/lumerel/ServiceTransfertDBF.h"

#include "exchange/lumerel/Messages.h"

#include <QEventLoop>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>

namespace orv {

namespace {

// Serves for writing and for reading: a Body in another namespace is not recognised, and the
// answer then counts as not Valide.
const QString KEnveloppe = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
// The operations' namespace (the default one of the service) and the data types'.
const QString KEspaceOperations = QStringLiteral("http://tempuri.org/");
const QString KEspaceDonnees =
    QStringLiteral("http://schemas.datacontract.org/2004/07/Sarvex.Hosting.DbfFileUploader.Business.Dto");
// Stands between the namespace and the operation in the SOAPAction header, which for Echo ends in
// IDbfFileUploaderWcfService/Echo.
const QString KPortType = QStringLiteral("IDbfFileUploaderWcfService/");

} // namespace

TEnveloppeTransfertLue LireEnveloppeTransfert(const QByteArray& AEnveloppe)
{
    TEnveloppeTransfertLue l;
    QXmlStreamReader x(AEnveloppe);
    // The names of the elements still open, so the last one is the parent of an element that
    // starts.
    QList<QString> pile;
    QString texte;
    bool corps = false;
    bool detail = false;
    while (!x.atEnd()) {
        switch (x.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QString nom = x.name().toString();
            // A Fault counts only once Body has opened. The fault's type is the first element
            // whose parent is "detail", whatever its namespace.
            if (nom == QLatin1String("Body") && x.namespaceUri() == KEnveloppe)
                corps = true;
            else if (corps && nom == QLatin1String("Fault") && x.namespaceUri() == KEnveloppe)
                l.Faute = true;
            else if (l.Faute && !pile.isEmpty() && pile.last() == QLatin1String("detail") && l.TypeFaute.isEmpty())
                l.TypeFaute = nom;
            if (l.Faute && nom == QLatin1String("detail"))
                detail = true;
            // Pushed after the tests above, which need the parent on top of the stack.
            pile << nom;
            // Text before a child is dropped: in <A>x<B>y</B></A>, B yields "y" and A an empty
            // text.
            texte.clear();
            break;
        }
        // The text of one element can come as several tokens, around a CDATA section for instance,
        // hence the appending.
        case QXmlStreamReader::Characters:
            texte += x.text();
            break;
        case QXmlStreamReader::EndElement: {
            const QString nom = pile.isEmpty() ? QString() : pile.takeLast();
            // Once a fault is seen nothing more goes into Valeurs; the closing elements feed only
            // the fault's own fields.
            if (l.Faute) {
                if (nom == QLatin1String("faultstring"))
                    l.TexteFaute = texte;
                else if (detail && nom == QLatin1String("Message") && l.MessageDetail.isEmpty())
                    l.MessageDetail = texte;
                else if (nom == QLatin1String("detail"))
                    detail = false;
            } else if (corps && !l.Valeurs.contains(nom)) {
                // Elements are recorded as they close, so a child comes before its parent, and a
                // later element of the same name does not replace the first.
                l.Valeurs.insert(nom, texte);
            }
            texte.clear();
            break;
        }
        default:
            break;
        }
    }
    // Truncated or malformed XML can leave fields already filled, so Valide has to be tested
    // before the others are used.
    l.Valide = corps && !x.hasError();
    return l;
}

namespace {

TEchecTransfert EchecTransport(const QString& AMessage)
{
    // CodeHttp stays 0: this serves the refused settings, where nothing was sent, and an answer
    // that is no SOAP envelope.
    TEchecTransfert e;
    e.Type = TEchecTransfert::TypeEchec::Transport;
    e.Message = AMessage;
    return e;
}

// The envelope of AOperation, its parameters written by AParametres inside the operation's element.
QByteArray Enveloppe(const QString& AOperation, const std::function<void(QXmlStreamWriter&)>& AParametres)
{
    QByteArray octets;
    QXmlStreamWriter w(&octets);
    w.writeStartDocument();
    // Written before any element is open, the declaration lands on the next start tag, Envelope,
    // and gives it the prefix s.
    w.writeNamespace(KEnveloppe, QStringLiteral("s"));
    w.writeStartElement(KEnveloppe, QStringLiteral("Envelope"));
    w.writeStartElement(KEnveloppe, QStringLiteral("Body"));
    // Body's start tag is still open here, so the default namespace is declared on it, and the
    // operation and its parameters go without a prefix.
    w.writeDefaultNamespace(KEspaceOperations);
    w.writeStartElement(KEspaceOperations, AOperation);
    // AParametres must close each element it opens: the three ends below are counted for the
    // operation, Body and Envelope.
    AParametres(w);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return octets;
}

// One POST of AEnveloppe for AOperation; ALecture receives the answer's content.
TAppelTransfert Poster(const TReglagesTransfertLumerel& AReglages, const TIdentifiantsTransfert& AIdentifiants,
                       const QString& AOperation, const QByteArray& AEnveloppe, TEnveloppeTransfertLue& ALecture)
{
    TAppelTransfert r;
    const QUrl url(AReglages.Adresse);
    // Only https passes, since the request carries the credentials; the scheme is compared in
    // lower case, so "HTTPS" is accepted and "http" refused. Nothing has been sent at this point
    // and ALecture is left untouched.
    if (AReglages.Adresse.isEmpty() || !url.isValid() || url.scheme().toLower() != QLatin1String("https")
        || url.host().isEmpty()) {
        r.Echec = EchecTransport(QString::fromUtf8(MessagesLumerel::AdresseServiceRefusee).arg(AReglages.Adresse));
        return r;
    }
    QNetworkRequest requete(url);
    requete.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml; charset=utf-8"));
    requete.setRawHeader("SOAPAction", QStringLiteral("\"%1%2%3\"").arg(KEspaceOperations, KPortType, AOperation).toUtf8());
    // Sent with the first request, without waiting for the server to ask for authentication.
    requete.setRawHeader("Authorization", EnteteAuthentification(AIdentifiants));
    requete.setTransferTimeout(AReglages.DelaiMs);
    // No redirection: the answer comes from the address asked.
    requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // A copy of the default configuration: the added authorities hold for this request alone.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // FixedString takes the path literally, so a * or ? in it is no pattern. A file that yields no
    // certificate ends the call before anything is sent.
    if (!AReglages.FichierAutorites.isEmpty()
        && !tls.addCaCertificates(AReglages.FichierAutorites, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString)) {
        r.Echec = EchecTransport(QString::fromUtf8(MessagesLumerel::AutoritesIllisibles).arg(AReglages.FichierAutorites));
        return r;
    }
    requete.setSslConfiguration(tls);

    // The reply is a child of this manager and goes with it at the return, so all that is needed
    // from it is copied out below.
    QNetworkAccessManager reseau;
    QNetworkReply* reponse = reseau.post(requete, AEnveloppe);
    QEventLoop boucle;
    QObject::connect(reponse, &QNetworkReply::finished, &boucle, &QEventLoop::quit);
    // Bounds the whole call, while the transfer timeout above only counts time without progress.
    // The abort makes the reply finish, which ends the loop; DelaiMs must be positive for the call
    // to have time to run.
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, reponse, &QNetworkReply::abort);
    garde.start(AReglages.DelaiMs);
    // A reply already finished would not signal again and the loop would not end. User input is
    // held back while the caller waits, but timers and other events still run, so other code of
    // this thread can execute meanwhile.
    if (!reponse->isFinished())
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    const QByteArray corps = reponse->readAll();
    // 0 when no HTTP status was received.
    const int32_t code = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError erreur = reponse->error();
    const QString texteErreur = reponse->errorString();
    reponse->deleteLater();

    // Parsed before the network error is looked at, because the status of a fault sets that error
    // too and would hide the fault.
    ALecture = LireEnveloppeTransfert(corps);
    if (ALecture.Valide && ALecture.Faute) {
        // A fault comes with status 500: its type and text say more than the status.
        TEchecTransfert e;
        e.Type = TEchecTransfert::TypeEchec::Faute;
        e.CodeHttp = code;
        e.Faute = ALecture.TypeFaute;
        e.Message = ALecture.MessageDetail.isEmpty() ? ALecture.TexteFaute : ALecture.MessageDetail;
        r.Echec = e;
        return r;
    }
    // The status is tested besides the error because an unfollowed redirection is no network
    // error: 302 gives Http with CodeHttp 302, a refused connection gives code 0 and so Transport.
    if (erreur != QNetworkReply::NoError || (code != 0 && code != 200)) {
        TEchecTransfert e;
        e.Type = code != 0 ? TEchecTransfert::TypeEchec::Http : TEchecTransfert::TypeEchec::Transport;
        e.CodeHttp = code;
        e.Message = texteErreur;
        r.Echec = e;
        return r;
    }
    if (!ALecture.Valide)
        r.Echec = EchecTransport(QString::fromUtf8(MessagesLumerel::ReponseIllisible));
    return r;
}

} // namespace

QByteArray EnteteAuthentification(const TIdentifiantsTransfert& AIdentifiants)
{
    // For example "ab" and "c" become "AB:C", and the header "Basic QUI6Qw==".
    const QString texte = (AIdentifiants.UserName + QLatin1Char(':') + AIdentifiants.Password).toUpper();
    return QByteArrayLiteral("Basic ") + texte.toLatin1().toBase64();
}

TAppelTransfert AppelerEcho(const TReglagesTransfertLumerel& AReglages, const TIdentifiantsTransfert& AIdentifiants,
                            const QString& AValeur)
{
    const QString operation = QStringLiteral("Echo");
    TEnveloppeTransfertLue l;
    TAppelTransfert r = Poster(AReglages, AIdentifiants, operation,
                               Enveloppe(operation, [&](QXmlStreamWriter& w) {
                                   w.writeTextElement(KEspaceOperations, QStringLiteral("value"), AValeur);
                               }),
                               l);
    // An answer without EchoResult is no failure: Valeur is then empty.
    if (!r.Echec)
        r.Valeur = l.Valeurs.value(QStringLiteral("EchoResult"));
    return r;
}

TAppelTransfert AppelerUpload(const TReglagesTransfertLumerel& AReglages, const TIdentifiantsTransfert& AIdentifiants,
                              const TEnvoiFichier& AEnvoi)
{
    const QString operation = QStringLiteral("Upload");
    TEnveloppeTransfertLue l;
    // Only success or failure comes back: the values read into l are dropped.
    return Poster(AReglages, AIdentifiants, operation,
                  Enveloppe(operation,
                            [&](QXmlStreamWriter& w) {
                                w.writeStartElement(KEspaceOperations, QStringLiteral("data"));
                                // Declared on the start tag of "data", still open, so the members
                                // below are written with the prefix a.
                                w.writeNamespace(KEspaceDonnees, QStringLiteral("a"));
                                const auto membre = [&](const char* ANom, const QString& AValeur) {
                                    w.writeTextElement(KEspaceDonnees, QLatin1String(ANom), AValeur);
                                };
                                // In the order of the data contract.
                                if (AEnvoi.CheminCompletBaseTravail)
                                    membre("CheminCompletBaseTravail", *AEnvoi.CheminCompletBaseTravail);
                                // A new member must keep its alphabetical place: the .NET data
                                // contract reader passes over an element that comes out of order,
                                // and the member then arrives unset.
                                if (AEnvoi.ExtensionXml)
                                    membre("ExtensionXml", *AEnvoi.ExtensionXml);
                                // Base64 makes the content a third larger, 3,000,000 bytes giving
                                // 4,000,000 characters, and the whole envelope is held in memory.
                                if (AEnvoi.Fichiers)
                                    membre("Fichiers", QString::fromLatin1(AEnvoi.Fichiers->toBase64()));
                                // The hash, the count and the size are not derived from Fichiers
                                // here: the caller has to set them to match it.
                                if (AEnvoi.HashMD5)
                                    membre("HashMD5", *AEnvoi.HashMD5);
                                if (AEnvoi.NbFichiersDsZip)
                                    membre("NbFichiersDsZip", QString::number(*AEnvoi.NbFichiersDsZip));
                                if (AEnvoi.NomFichierZip)
                                    membre("NomFichierZip", *AEnvoi.NomFichierZip);
                                if (AEnvoi.TailleFichiers)
                                    membre("TailleFichiers", QString::number(*AEnvoi.TailleFichiers));
                                w.writeEndElement();
                            }),
                  l);
}

TAppelTransfert AppelerCheminsDifferents(const TReglagesTransfertLumerel& AReglages,
                                         const TIdentifiantsTransfert& AIdentifiants,
                                         const QString& ACheminBaseDeTravail)
{
    const QString operation = QStringLiteral("WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent");
    TEnveloppeTransfertLue l;
    TAppelTransfert r = Poster(AReglages, AIdentifiants, operation,
                               Enveloppe(operation, [&](QXmlStreamWriter& w) {
                                   w.writeTextElement(KEspaceOperations, QStringLiteral("workingDataBaseFullPath"),
                                                      ACheminBaseDeTravail);
                               }),
                               l);
    // On a failure the flag keeps its default false, which then says nothing about the paths; test
    // Echec first.
    if (!r.Echec) {
        r.CheminCompletBaseCouranteServeur = l.Valeurs.value(QStringLiteral("CheminCompletBaseCouranteServeur"));
        // Both XML spellings of a true boolean are accepted, " True " as well as "1"; anything
        // else, a missing element included, reads as false.
        const QString different =
            l.Valeurs.value(QStringLiteral("CheminCompletBaseTravailDifferentBaseCouranteServeur")).trimmed();
        r.CheminCompletBaseTravailDifferentBaseCouranteServeur =
            different.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || different == QLatin1String("1");
    }
    return r;
}

} // namespace orv
