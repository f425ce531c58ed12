/*
 * Runs a real SMTP server as a Python child process and reads back from disk what it accepted.
 * Demarrer gives the embedded script to the process helper and takes the port from the line the
 * script prints once it is ready. From then on the accepted mail passes through the folder only:
 * the script writes each message, then its envelope, under a running number. Messages reads that
 * folder again at each call and caches nothing, so Demarrer has to come first.
 */
#include "mail/testing/ServeurAiosmtpdEssai.h"

#include "mail/testing/CourrierLuEssai.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace orv::test {

namespace {

// The server: the messages go to the folder as message-N.eml and message-N.json (the envelope,
// written last); the first line on the standard output is "PRET <port>".
const char* const KScriptServeur = R"PY(
import json, os, socket, ssl, sys, threading
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

dossier, mode, certificat, cle, identifiant, mot_de_passe, refusees = sys.argv[1:8]
refusees = set(a for a in refusees.split(",") if a)

class Gestionnaire:
    def __init__(self):
        self.n = 0
        self.verrou = threading.Lock()

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address in refusees:
            return "550 5.1.1 Destinataire inconnu"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        with self.verrou:
            self.n += 1
            base = os.path.join(dossier, "message-%d" % self.n)
        with open(base + ".eml", "wb") as f:
            f.write(envelope.original_content or envelope.content)
        enveloppe = {"de": envelope.mail_from, "pour": envelope.rcpt_tos,
                     "identifiant": str(session.auth_data or "") if session.authenticated else "",
                     "chiffre": server.transport.get_extra_info("ssl_object") is not None}
        with open(base + ".json.part", "w") as f:
            json.dump(enveloppe, f)
        os.rename(base + ".json.part", base + ".json")
        return "250 2.0.0 Message accepte"

def authentifier(server, session, envelope, mechanism, auth_data):
    if isinstance(auth_data, LoginPassword) and auth_data.login.decode() == identifiant \
            and auth_data.password.decode() == mot_de_passe:
        return AuthResult(success=True, auth_data=identifiant)
    return AuthResult(success=False, handled=False)

s = socket.socket()
s.bind(("127.0.0.1", 0))
port = s.getsockname()[1]
s.close()

arguments = {"hostname": "127.0.0.1", "port": port, "server_hostname": "mx.essai", "ident": "aiosmtpd ESMTP essai"}
if identifiant:
    arguments["authenticator"] = authentifier
    # Over TLS from the first byte the server does not know the session is encrypted: only
    # STARTTLS is required before AUTH.
    arguments["auth_require_tls"] = mode == "starttls"
if mode != "clair":
    contexte = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    contexte.load_cert_chain(certificat, cle)
    if mode == "starttls":
        arguments["tls_context"] = contexte
        arguments["require_starttls"] = True
    else:
        arguments["ssl_context"] = contexte
controleur = Controller(Gestionnaire(), **arguments)
controleur.start()
print("PRET %d" % port, flush=True)
sys.stdin.read()
controleur.stop()
)PY";

} // namespace

TServeurAiosmtpdEssai::TServeurAiosmtpdEssai(TOptions AOptions) : FOptions(std::move(AOptions)) {}

TServeurAiosmtpdEssai::~TServeurAiosmtpdEssai() = default;

// The script picks the port itself, so the number is known here only once its ready line has been
// read.
bool TServeurAiosmtpdEssai::Demarrer(const QString& ADossier, QString* AErreur)
{
    // Messages looks in this folder, the same one the script receives as its first argument.
    FDossier = ADossier;
    // Indexed by the value of TypeMode, so the order must follow the enum: StartTls is 1 and gives
    // "starttls". The script takes a word other than "clair" and "starttls" as TLS from the first
    // byte, so a misspelt word would change the mode without an error.
    static const char* const modes[] = {"clair", "starttls", "implicite"};
    TLancementServeurEssai l;
    l.Nom = ProgrammePython();
    l.Paquet = QStringLiteral("python3-aiosmtpd");
    // The script unpacks the seven values after its own text by position, so their number and
    // order must match its first lines. An empty value still has to be passed to hold its place.
    // The refused addresses travel as one value: two of them become "a@x,b@x", and an empty list
    // becomes an empty text, which the script turns into an empty set.
    l.Arguments = {QStringLiteral("-c"), QString::fromUtf8(KScriptServeur), ADossier,
                   QLatin1String(modes[int(FOptions.Mode)]), FOptions.Certificat, FOptions.Cle,
                   FOptions.Identifiant, FOptions.MotDePasse,
                   FOptions.AdressesRefusees.join(QLatin1Char(','))};
    // The script prints this after its controller has started, so a client may connect as soon as
    // the line is seen.
    l.DebutLignePrete = "PRET ";
    l.DelaiDemarrageMs = 20000;
    // Its standard input closed, the server stops; it is killed when it does not.
    l.Arret = TypeArretServeurEssai::FermerEntree;
    if (!FServeur.Demarrer(l, AErreur)) {
        if (AErreur)
            AErreur->prepend(QStringLiteral("aiosmtpd (python3-aiosmtpd, que scripts/setup installe) : "));
        return false;
    }
    // A text that is not a number, or does not fit, converts to 0, and 0 is reported as a failed
    // start.
    FPort = uint16_t(FServeur.LignePrete().toUInt());
    return FPort != 0;
}

QList<TMessageAiosmtpd> TServeurAiosmtpdEssai::Messages() const
{
    QList<TMessageAiosmtpd> r;
    const QDir d(FDossier);
    // The script numbers from 1 without gaps, so the first number that cannot be opened ends the
    // list. If message 3 is still being written while 4 is complete, this call gives 1 and 2, and
    // a later call gives all four.
    for (int n = 1;; ++n) {
        // The envelope gets its final name by a rename, after the content file is closed. When it
        // can be opened, both files are therefore complete.
        QFile enveloppe(d.filePath(QStringLiteral("message-%1.json").arg(n)));
        QFile contenu(d.filePath(QStringLiteral("message-%1.eml").arg(n)));
        if (!enveloppe.open(QIODevice::ReadOnly) || !contenu.open(QIODevice::ReadOnly))
            break;
        const QJsonObject o = QJsonDocument::fromJson(enveloppe.readAll()).object();
        TMessageAiosmtpd m;
        m.De = o.value(QStringLiteral("de")).toString();
        for (const QJsonValue& v : o.value(QStringLiteral("pour")).toArray())
            m.Pour << v.toString();
        m.Identifiant = o.value(QStringLiteral("identifiant")).toString();
        m.Chiffre = o.value(QStringLiteral("chiffre")).toBool();
        m.Contenu = contenu.readAll();
        r << m;
    }
    return r;
}

} // namespace orv::test
