/*
 * Carries a mail session with an SMTP server over a socket, in clear or through TLS, and makes
 * asynchronous sockets look synchronous by running a local event loop in Attendre.
 * DebutSessionSmtp connects, greets, negotiates TLS and authenticates; Envoyer may then be called
 * several times, and FinSessionSmtp closes. EnvoyerCommande is the path of each command: it writes
 * one line, then reads one reply out of FTampon, the buffer that clear and deciphered bytes share.
 * A default TStatut means success. FInterrompu and FConnexionAbandonnee outlast the step that set
 * them and make later commands fail at once.
 */
#include "mail/smtp/ClientSmtp.h"

#include "core/trace/Trace.h"
#include "mail/reglages/AdresseSmtp.h"
#include "mail/smtp/Messages.h"
#include "mail/smtp/ReponseSmtp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringDecoder>
#include <QHostInfo>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace orv {

namespace {

// The mark of the maker's own addresses.
const QString KDomaineInterne = QStringLiteral("@sarvex.");

TStatut Erreur(const QString& AMessage)
{
    return TStatut::Echec(AMessage);
}

// Seven-bit text: a character beyond ASCII becomes "?".
QByteArray EnAscii(const QString& ATexte)
{
    // One byte for each UTF-16 unit, so the size is known beforehand: "é" gives one "?", a
    // surrogate pair gives two.
    QByteArray r(ATexte.size(), Qt::Uninitialized);
    char* d = r.data();
    for (const QChar c : ATexte)
        *d++ = c.unicode() < 128 ? char(c.unicode()) : '?';
    return r;
}

// A server's reply as its text: UTF-8 when it is (servers answer in their own language, "refusé"),
// else Latin-1; a control character other than the line ends and tab shows as "?".
QString DepuisAscii(const QByteArray& AOctets)
{
    // Stateless makes a sequence cut off at the end count as an error instead of being kept for a
    // next call. A reply in Latin-1 where "é" is the single byte E9 followed by a line end fails
    // here and is read again as Latin-1.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString r = utf8.decode(AOctets);
    if (utf8.hasError())
        r = QString::fromLatin1(AOctets);
    for (QChar& c : r)
        if ((c.unicode() < 0x20 && c != QLatin1Char('\r') && c != QLatin1Char('\n') && c != QLatin1Char('\t'))
            || c.unicode() == 0x7F)
            c = QLatin1Char('?');
    return r;
}

// A socket's failure in French: Qt's own texts are English.
QString TexteErreurSocket(const QTcpSocket& ASocket)
{
    switch (ASocket.error()) {
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("le serveur de messagerie refuse la connexion");
    case QAbstractSocket::RemoteHostClosedError:
        return QStringLiteral("le serveur de messagerie a fermé la connexion");
    case QAbstractSocket::HostNotFoundError:
        return QStringLiteral("le serveur de messagerie est introuvable");
    case QAbstractSocket::SocketTimeoutError:
        return QStringLiteral("le serveur de messagerie ne répond pas");
    case QAbstractSocket::NetworkError:
        return QStringLiteral("le réseau est injoignable");
    case QAbstractSocket::ProxyConnectionRefusedError:
    case QAbstractSocket::ProxyConnectionClosedError:
    case QAbstractSocket::ProxyNotFoundError:
    case QAbstractSocket::ProxyConnectionTimeoutError:
    case QAbstractSocket::ProxyAuthenticationRequiredError:
    case QAbstractSocket::ProxyProtocolError:
        return QStringLiteral("le proxy ne relaie pas la connexion au serveur de messagerie");
    default:
        return QStringLiteral("échange impossible avec le serveur de messagerie");
    }
}

QString SansFinDeLigne(QString ATexte)
{
    while (ATexte.endsWith(QLatin1Char('\n')) || ATexte.endsWith(QLatin1Char('\r')))
        ATexte.chop(1);
    return ATexte;
}

bool AdresseInterne(const QString& AAdresse)
{
    // The mark ends on its dot, so the domain matches whatever its ending is.
    return AAdresse.contains(KDomaineInterne, Qt::CaseInsensitive);
}

bool AdresseSure(const QString& AAdresse)
{
    // The address is written between angle brackets on a command line: a bracket would close it
    // too early, and a line end would begin another command.
    return std::none_of(AAdresse.begin(), AAdresse.end(), [](QChar c) {
        return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('<') || c == QLatin1Char('>');
    });
}

} // namespace

TClientSmtp::TClientSmtp(const TypeParametresSmtp& AParametres, TCustomTraceur* ATraceur, TOptionsSessionTLS AOptionsTLS)
    : FParametres(AParametres),
      FTraceur(ATraceur),
      FSocket(FairePossede<QTcpSocket>()),
      FSessionTLS(FairePossede<TSessionTLSClient>(std::move(AOptionsTLS)))
{
    // The socket is also the context object, so the connection ends with it and the lambda cannot
    // run after the socket is destroyed.
    QObject::connect(FSocket.get(), &QAbstractSocket::errorOccurred, FSocket.get(), [this] { SurErreurSocket(); });
}

TClientSmtp::~TClientSmtp()
{
    // The TLS session goes before the socket, which is then dropped without QUIT or the end of
    // TLS: an orderly close is the work of FinSessionSmtp, to be called before.
    FSessionTLS.reset();
    if (FSocket)
        FSocket->abort();
}

void TClientSmtp::DefinirConfirmationEnvoiInterne(TConfirmationEnvoiInterne AConfirmation)
{
    // With an empty function no question is asked and Envoyer keeps the external recipients.
    FConfirmation = std::move(AConfirmation);
}

bool TClientSmtp::Chiffree() const
{
    return FSessionTLS->Etat() == TypeEtatSessionTLS::estInitialisee;
}

void TClientSmtp::Interrompre()
{
    // The flag is what cancels; quitting the loop only spares the rest of the wait. FBoucle is
    // null outside a wait, and the flag is then seen by the next command or wait.
    FInterrompu = true;
    if (FBoucle)
        FBoucle->quit();
}

void TClientSmtp::Tracer(const QString& ATexte)
{
    if (FTraceur)
        FTraceur->TracerChaine(ATexte);
}

QString TClientSmtp::NomHoteLocal() const
{
    return FSocket->state() == QAbstractSocket::ConnectedState ? QHostInfo::localHostName() : QString();
}

void TClientSmtp::SurErreurSocket()
{
    // Several errors may come before Attendre collects them: they are kept one per line.
    if (!FErreursSocket.isEmpty())
        FErreursSocket += QStringLiteral("\r\n");
    FErreursSocket += MsgErreurSocket(int(FSocket->error()), TexteErreurSocket(*FSocket));
    if (FBoucle)
        FBoucle->quit();
}

TStatut TClientSmtp::Annuler(const QString& AMessage)
{
    // The client is not reused after a cancel: Interrompu tells the cancel from an error.
    FInterrompu = true;
    return TStatut::Echec(AMessage);
}

// Unlike Annuler, drops the connection as well and keeps the reason, which Ecrire and
// EnvoyerCommande then return in place of writing.
TStatut TClientSmtp::Abandonner(const QString& AMessage)
{
    // A reply that comes late would be read as the reply to the next command.
    FConnexionAbandonnee = AMessage;
    FSocket->abort();
    return Erreur(AMessage);
}

// Waits until APret answers true, the client is cancelled, the time-out passes or the socket
// fails. ADebut belongs to the caller, so the successive waits of one exchange share a single
// time-out. Other events of the thread are handled during the wait, so slots may run before this
// returns.
TStatut TClientSmtp::Attendre(const QElapsedTimer& ADebut, const std::function<bool()>& APret)
{
    for (;;) {
        if (FInterrompu)
            return Annuler(MsgEnvoiInterrompu());
        // Tested before the time-out and the errors: a reply that arrived just before the server
        // closed is still used, and the error stays in FErreursSocket for the next wait.
        if (APret())
            return {};
        if (QCoreApplication::closingDown())
            return Annuler(MsgFermetureApplication());
        // A TimeOut of 0 means no limit.
        if (FParametres.TimeOut != 0 && ADebut.elapsed() > qint64(FParametres.TimeOut))
            return Abandonner(MsgDelaiSmtpDepasse());
        if (!FErreursSocket.isEmpty()) {
            const QString erreurs = FErreursSocket;
            FErreursSocket.clear();
            return Abandonner(erreurs);
        }
        // The loop wakes for the socket, for a cancel, at the time-out, and every 100 ms.
        QEventLoop boucle;
        QTimer reveil;
        reveil.setSingleShot(true);
        qint64 attente = 100;
        if (FParametres.TimeOut != 0)
            attente = std::clamp<qint64>(qint64(FParametres.TimeOut) - ADebut.elapsed() + 1, 1, 100);
        QObject::connect(&reveil, &QTimer::timeout, &boucle, &QEventLoop::quit);
        QObject::connect(FSocket.get(), &QIODevice::readyRead, &boucle, &QEventLoop::quit);
        QObject::connect(FSocket.get(), &QAbstractSocket::connected, &boucle, &QEventLoop::quit);
        QObject::connect(FSocket.get(), &QAbstractSocket::disconnected, &boucle, &QEventLoop::quit);
        reveil.start(int(attente));
        // Set only while the loop runs: the loop is a local of this turn, and a pointer kept
        // longer would dangle.
        FBoucle = &boucle;
        boucle.exec();
        FBoucle = nullptr;
    }
}

TStatut TClientSmtp::Ecrire(const QByteArray& AOctets)
{
    if (!FConnexionAbandonnee.isEmpty())
        return Erreur(FConnexionAbandonnee);
    // write() puts the bytes in the socket's buffer; they leave while the event loop of the next
    // wait runs, so success here does not mean that the server has them.
    if (FSocket->write(AOctets) != AOctets.size())
        return Erreur(MsgErreurSocket(int(FSocket->error()), TexteErreurSocket(*FSocket)));
    return {};
}

// Drives the TLS session until it has nothing left to exchange: it sends the records the session
// has ready, feeds it what the socket receives, and moves deciphered data to FTampon. Success
// returns from inside the loop; each break leads to the end, where the session is abandoned, so
// callers need no cleanup of their own.
TStatut TClientSmtp::EchangerTLS(const QElapsedTimer& ADebut, bool AReponseAttendue)
{
    TStatut e;
    for (;;) {
        if (FInterrompu) {
            e = Annuler(MsgEnvoiInterrompu());
            break;
        }
        const TypeEtatEchangeTLS etat = FSessionTLS->EtatEchange();
        if (etat == TypeEtatEchangeTLS::eetHorsEchange)
            return {};
        if (etat == TypeEtatEchangeTLS::eetPreteAEnvoyer) {
            const QByteArray jeton = FSessionTLS->DonneesChiffreesAEnvoyer();
            if (e = Ecrire(jeton); !e)
                break;
            Tracer(QStringLiteral("  [TLS] >> %1 octets").arg(jeton.size()));
        } else if (etat == TypeEtatEchangeTLS::eetAttenteDonnees) {
            if (e = Attendre(ADebut, [this] { return FSocket->bytesAvailable() > 0; }); !e)
                break;
            const QByteArray recu = FSocket->readAll();
            Tracer(QStringLiteral("  [TLS] << %1 octets").arg(recu.size()));
            if (TStatut s = FSessionTLS->TraiterDonneesChiffreesRecues(recu); !s) {
                e = Erreur(s.Message());
                break;
            }
        } else {
            FTampon += FSessionTLS->DonneesRecuesDechiffrees();
            // Part of a reply may have come: the session is told to expect more while the buffer
            // holds no complete one. During a handshake or a close no reply is due, and
            // AReponseAttendue is false.
            if (AReponseAttendue && LongueurReponseSmtp(FTampon) < 0)
                FSessionTLS->UnMessageDoitArriver();
        }
    }
    FSessionTLS->Abandonner();
    return e;
}

// Takes exactly one reply off the front of FTampon. LongueurReponseSmtp is negative while the
// reply is incomplete, then gives its length in bytes.
TStatut TClientSmtp::LireReponseServeur(QString& AReponse)
{
    QElapsedTimer debut;
    debut.start();
    if (FSessionTLS->Etat() == TypeEtatSessionTLS::estNonInitialisee) {
        // The condition also does the reading: each wake adds what has arrived to FTampon, then
        // looks for a complete reply.
        if (TStatut e = Attendre(debut, [this] {
                FTampon += FSocket->readAll();
                return LongueurReponseSmtp(FTampon) >= 0;
            });
            !e)
            return e;
    } else {
        // The buffer is examined before any wait, since a reply may have been deciphered during an
        // earlier exchange.
        while (LongueurReponseSmtp(FTampon) < 0) {
            if (FSessionTLS->Etat() != TypeEtatSessionTLS::estInitialisee)
                return Erreur(MsgTLSFermeeParLeServeur());
            FSessionTLS->UnMessageDoitArriver();
            if (TStatut e = EchangerTLS(debut, true); !e)
                return e;
        }
    }
    const qsizetype n = LongueurReponseSmtp(FTampon);
    AReponse = DepuisAscii(FTampon.left(n));
    // Bytes after the first reply stay for the next call.
    FTampon.remove(0, n);
    Tracer(QStringLiteral("<< ") + SansFinDeLigne(AReponse));
    return {};
}

// Sends one line and waits for its reply, which must begin with AAttendu. ASecrete hides the line
// from the trace; ADonnees marks the body of a message, the one text allowed to hold line ends.
TStatut TClientSmtp::EnvoyerCommande(const QString& ACommande, const QString& AAttendu, QString* AReponse,
                                           bool ASecrete, bool ADonnees)
{
    if (FInterrompu)
        return Annuler(MsgEnvoiInterrompu());
    if (!FConnexionAbandonnee.isEmpty())
        return Erreur(FConnexionAbandonnee);
    // A line end inside a command would make the server read two commands, and their replies would
    // no longer match.
    if (!ADonnees && (ACommande.contains(QLatin1Char('\r')) || ACommande.contains(QLatin1Char('\n'))))
        return Erreur(MsgCommandeSmtpInvalide());
    Tracer(QStringLiteral(">> ") + (ASecrete ? QStringLiteral("****") : SansFinDeLigne(ACommande)));
    // The body of a message passes here too: it has to be encoded in seven bits already, or its
    // other characters become "?".
    const QByteArray ligne = EnAscii(ACommande) + "\r\n";
    if (FSessionTLS->Etat() == TypeEtatSessionTLS::estNonInitialisee) {
        if (TStatut e = Ecrire(ligne); !e)
            return e;
    } else {
        const TStatutOu<QByteArray> enregistrements = FSessionTLS->ChiffrerDonnees(ligne);
        if (!enregistrements)
            return Erreur(enregistrements.Message());
        const QByteArray& chiffre = enregistrements.Valeur();
        if (TStatut e = Ecrire(chiffre); !e)
            return e;
        Tracer(QStringLiteral("  [TLS] >> %1 octets").arg(chiffre.size()));
    }
    QString reponse;
    if (TStatut e = LireReponseServeur(reponse); !e)
        return e;
    // Handed over before the check, so the caller has the reply even when its code is not the
    // expected one.
    if (AReponse)
        *AReponse = reponse;
    if (!reponse.startsWith(AAttendu))
        return Erreur(MsgEchecEchangeSmtp(SansFinDeLigne(reponse)));
    return {};
}

TStatut TClientSmtp::DebutTLS()
{
    Tracer(QStringLiteral("(Négociation TLS)"));
    QElapsedTimer debut;
    debut.start();
    // The server's name is given to the session, which is abandoned here on failure; from the next
    // step on, EchangerTLS does that itself.
    if (TStatut s = FSessionTLS->Initialiser(FParametres.NomServeur); !s) {
        FSessionTLS->Abandonner();
        return Erreur(s.Message());
    }
    if (TStatut e = EchangerTLS(debut, false); !e)
        return e;
    Tracer(QStringLiteral("Info TLS : ") + FSessionTLS->InfoTLS());
    return {};
}

TStatut TClientSmtp::FinTLS()
{
    Tracer(QStringLiteral("(Fin TLS)"));
    QElapsedTimer debut;
    debut.start();
    if (TStatut s = FSessionTLS->Finaliser(); !s) {
        FSessionTLS->Abandonner();
        return Erreur(s.Message());
    }
    return EchangerTLS(debut, false);
}

// Opens the connection and reads the greeting. Connection, handshake and greeting each start their
// own clock, so together they may last longer than one TimeOut.
TStatut TClientSmtp::Connecter()
{
    QElapsedTimer debut;
    debut.start();
    FSocket->connectToHost(FParametres.NomServeur, FParametres.PortIpServeur);
    if (TStatut e = Attendre(debut, [this] { return FSocket->state() == QAbstractSocket::ConnectedState; }); !e)
        return e;
    // With implicit TLS the server speaks only after the handshake, so the negotiation has to
    // precede the reading of the greeting.
    if (FParametres.TLSImplicite)
        if (TStatut e = DebutTLS(); !e)
            return e;
    // A greeting brought with the end of the handshake is in the buffer already.
    QString accueil;
    if (TStatut e = LireReponseServeur(accueil); !e)
        return e;
    if (!accueil.startsWith(QLatin1String("220")))
        return Erreur(MsgEchecEchangeSmtp(SansFinDeLigne(accueil)));
    // Decides between EHLO and HELO in EnvoyerEhlo.
    FESmtp = accueil.contains(QLatin1String("ESMTP"));
    // A proxy greets first, then the server behind it: the second greeting is awaited only when
    // the first announces no ESMTP server.
    if (!FESmtp && accueil.toLower().contains(QLatin1String("proxy"))) {
        if (TStatut e = LireReponseServeur(accueil); !e)
            return e;
        if (!accueil.startsWith(QLatin1String("220")))
            return Erreur(MsgEchecEchangeSmtp(SansFinDeLigne(accueil)));
        FESmtp = accueil.contains(QLatin1String("ESMTP"));
    }
    return {};
}

TStatut TClientSmtp::EnvoyerEhlo(QString& AReponse)
{
    if (FESmtp)
        return EnvoyerCommande(QStringLiteral("EHLO ") + NomHoteLocal(), QStringLiteral("250"), &AReponse);
    return EnvoyerCommande(QStringLiteral("HELO ") + NomHoteLocal(), QStringLiteral("250"), &AReponse);
}

TStatut TClientSmtp::PreparerSession()
{
    if (TStatut e = Connecter(); !e)
        return e;
    QString ehlo;
    if (TStatut e = EnvoyerEhlo(ehlo); !e)
        return e;
    // True when TLS depends on the server's offer: neither already running from Connecter nor set
    // aside by the options.
    const bool surOffre = !FParametres.IgnorerStartTls && FSessionTLS->Etat() == TypeEtatSessionTLS::estNonInitialisee;
    if (surOffre && ProposeStartTls(ehlo)) {
        if (TStatut e = EnvoyerCommande(QStringLiteral("STARTTLS"), QStringLiteral("220")); !e)
            return e;
        // Nothing sent in clear before the handshake may pass for a reply after it.
        FTampon.clear();
        if (TStatut e = DebutTLS(); !e)
            return e;
        // The capabilities announced in clear no longer count once TLS is up (RFC 3207): the
        // server is greeted again and its new reply replaces the first.
        if (TStatut e = EnvoyerEhlo(ehlo); !e)
            return e;
    } else if (surOffre && FParametres.AvecAuthentification) {
        // Identifier and password are not sent in clear to a server that offers no STARTTLS,
        // unless IgnorerStartTls is set. Without authentication the session goes on.
        return Erreur(MsgStartTlsAbsent(FParametres.NomServeur));
    }
    if (FParametres.AvecAuthentification) {
        // AUTH LOGIN asks twice with 334, for the identifier then the password, and accepts with
        // 235. Both travel as Base64 of their UTF-8 bytes, "user" as "dXNlcg==", so EnAscii leaves
        // them unchanged.
        if (TStatut e = EnvoyerCommande(QStringLiteral("AUTH LOGIN"), QStringLiteral("334")); !e)
            return e;
        if (TStatut e = EnvoyerCommande(QString::fromLatin1(FParametres.Identifiant.toUtf8().toBase64()),
                                        QStringLiteral("334"), nullptr, true);
            !e)
            return e;
        if (TStatut e = EnvoyerCommande(QString::fromLatin1(FParametres.MotDePasse.toUtf8().toBase64()),
                                        QStringLiteral("235"), nullptr, true);
            !e)
            return e;
    }
    return {};
}

TStatut TClientSmtp::DebutSessionSmtp()
{
    // A failure is traced but the connection is not closed here: FinSessionSmtp is still to be
    // called, as Tester does.
    TStatut e = PreparerSession();
    if (!e)
        Tracer(QStringLiteral("Exception : ") + e.Message());
    return e;
}

// Follows the order SMTP imposes: sender, recipients, then data. The first refused recipient ends
// the attempt before DATA, so nobody receives the message.
TStatut TClientSmtp::EnvoyerMessage(const QString& ADonnees, const QStringList& ADestinataires)
{
    // Clears what an earlier message left on the server, such as a sender accepted before a
    // recipient was refused. No code is expected of the reply; only a failed exchange stops here.
    if (FReinitialisationNecessaire) {
        QString reponse;
        if (TStatut e = EnvoyerCommande(QStringLiteral("RSET"), QString(), &reponse); !e)
            return e;
    }
    if (TStatut e = EnvoyerCommande(QStringLiteral("MAIL FROM: <%1>").arg(FExpediteurSmtp), QStringLiteral("250")); !e)
        return e;
    for (const QString& d : ADestinataires)
        if (TStatut e = EnvoyerCommande(QStringLiteral("RCPT TO: <%1>").arg(d), QStringLiteral("250")); !e)
            return e;
    if (TStatut e = EnvoyerCommande(QStringLiteral("DATA"), QStringLiteral("354")); !e)
        return e;
    // The dot ends the message only when alone on its line: the text before it has to finish with
    // a line end, and EnvoyerCommande adds the one after it.
    return EnvoyerCommande(DonneesPointees(ADonnees) + QLatin1Char('.'), QStringLiteral("250"), nullptr, false, true);
}

TStatut TClientSmtp::Envoyer(const QString& ADonnees, const QStringList& ADestinataires)
{
    // An address that could add a command fails the message before anything is sent; the others
    // go in the form the server takes (a domain in ASCII), never with a character replaced.
    QStringList destinataires;
    // The sender is put first so that it passes the same checks as the recipients; it is taken off
    // the list again below.
    for (const QString& a : QStringList{FParametres.AdresseExpediteur} + ADestinataires) {
        TStatutOu<QString> smtp = AdresseSure(a) ? AdresseSmtp(a) : TStatutOu<QString>(TStatut::Echec(MsgAdresseSmtpInvalide(a)));
        if (!smtp) {
            TStatut e = Erreur(smtp.Statut().Message());
            Tracer(QStringLiteral("Exception : ") + e.Message());
            return e;
        }
        destinataires << std::move(smtp).Valeur();
    }
    FExpediteurSmtp = destinataires.takeFirst();
    QStringList gardes;
    // The question is asked only for an external recipient of an internal sender. A refused
    // recipient is left out and the others are kept: of two external addresses, one declined, the
    // message goes to the other.
    const bool interne = AdresseInterne(FParametres.AdresseExpediteur);
    for (const QString& d : destinataires)
        if (!interne || AdresseInterne(d) || !FConfirmation
            || FConfirmation(TitreConfirmationEnvoiInterne(), MsgConfirmationEnvoiInterne(d)))
            gardes << d;
    // Reached with an empty list or when each recipient was declined. No command has been sent, so
    // no RSET becomes necessary.
    if (gardes.isEmpty())
        return Erreur(MsgSansDestinataire());
    TStatut e = EnvoyerMessage(ADonnees, gardes);
    // Set after a success as well as after a failure: from the second message on, each begins with
    // RSET.
    FReinitialisationNecessaire = true;
    if (e)
        return e;
    // A cancel stays a cancel; a failure names the recipients of the message.
    if (!FInterrompu)
        e = Erreur(MsgNonDelivre(gardes) + QStringLiteral("\r\n") + e.Message());
    Tracer(QStringLiteral("Exception : ") + e.Message());
    return e;
}

bool TClientSmtp::Connectee() const
{
    return FSocket && FSocket->state() == QAbstractSocket::ConnectedState;
}

void TClientSmtp::Deconnecter()
{
    // TLS is ended while the socket can still carry the exchange. A failure is only traced, since
    // the connection is dropped anyway.
    if (FSessionTLS->Etat() == TypeEtatSessionTLS::estInitialisee)
        if (TStatut e = FinTLS(); !e)
            Tracer(QStringLiteral("Exception ignorée : ") + e.Message());
    // abort() discards what is still buffered, so flush() first hands the system what it can.
    FSocket->flush();
    FSocket->abort();
}

void TClientSmtp::FinSessionSmtp()
{
    // After a cancel the socket may still be connected: EnvoyerCommande then returns before
    // writing QUIT, the refusal is traced, and Deconnecter closes all the same.
    if (FSocket->state() == QAbstractSocket::ConnectedState)
        if (TStatut e = EnvoyerCommande(QStringLiteral("QUIT"), QStringLiteral("221")); !e)
            Tracer(QStringLiteral("Exception ignorée : ") + e.Message());
    Deconnecter();
}

// Goes through a whole session up to MAIL FROM, with no recipient and no data, so nothing is
// delivered. The sender's address is converted first, which lets a bad one fail without a
// connection.
TStatut TClientSmtp::Tester()
{
    const TStatutOu<QString> expediteur = AdresseSmtp(FParametres.AdresseExpediteur);
    if (!expediteur)
        return Erreur(expediteur.Statut().Message());
    TStatut e = DebutSessionSmtp();
    if (e) {
        e = EnvoyerCommande(QStringLiteral("MAIL FROM: <%1>").arg(expediteur.Valeur()), QStringLiteral("250"));
       if (!e)
            Tracer(QStringLiteral("Exception : ") + e.Message());
    }
    // Called after a failure too, to release the connection; its own errors are only traced, so
    // the result stays that of the test.
    FinSessionSmtp();
    return e;
}

} // namespace orv
