/*
 * Runs an HTTPS emulator of a SOAP service as a Python child process and exchanges with it through
 * files in one folder. DefinirScenario writes scenario.json, which the script reads again at each
 * request to choose its answer. The script leaves a numbered trace of each request, with its
 * envelope and any zip received, and Requetes reads these back as structures. Demarrer comes
 * first, since it sets the folder and the port that the other methods use.
 */
#include "exchange/testing/ServeurTransfertLumerelEssai.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <algorithm>

namespace orv::test {

namespace {

// The emulator: requete-N.json (written last, atomically) describes request N, requete-N.xml
// holds its envelope, upload-N.zip the zip of an upload; the first line on the standard output
// is "PRET <port>". It stops when its standard input closes.
const char* const KScriptServeur = R"PY(
import base64, hashlib, http.server, json, os, ssl, sys, threading
import xml.etree.ElementTree as ET

dossier, certificat, cle = sys.argv[1:4]
S = "http://schemas.xmlsoap.org/soap/envelope/"
T = "http://tempuri.org/"
D = "http://schemas.datacontract.org/2004/07/Sarvex.Hosting.DbfFileUploader.Business.Dto"
verrou = threading.Lock()
compteur = [0]

def scenario(operation):
    try:
        with open(os.path.join(dossier, "scenario.json"), encoding="utf-8") as f:
            s = json.load(f)
    except (FileNotFoundError, ValueError):
        return {}
    sc = s.get(operation, s.get("*", {}))
    # {"apresEnvoi": true}: the answer holds only once a zip was received.
    if sc.get("apresEnvoi") and not any(f.startswith("upload-") for f in os.listdir(dossier)):
        return {}
    return sc

def enveloppe(contenu):
    return ('<?xml version="1.0" encoding="utf-8"?><s:Envelope xmlns:s="%s"><s:Body>%s</s:Body></s:Envelope>'
            % (S, contenu)).encode("utf-8")

def echapper(t):
    return t.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")

class Gestionnaire(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *arguments):
        pass

    def repondre(self, statut, corps, type_contenu="text/xml; charset=utf-8"):
        self.send_response(statut)
        self.send_header("Content-Type", type_contenu)
        self.send_header("Content-Length", str(len(corps)))
        self.end_headers()
        self.wfile.write(corps)

    def do_POST(self):
        corps = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        with verrou:
            compteur[0] += 1
            n = compteur[0]
        action = self.headers.get("SOAPAction", "").strip('"')
        operation = action.rsplit("/", 1)[-1]
        trace = {"chemin": self.path, "action": action, "operation": operation,
                 "autorisation": self.headers.get("Authorization", ""),
                 "type": self.headers.get("Content-Type", "")}
        base = os.path.join(dossier, "requete-%d" % n)
        with open(base + ".xml", "wb") as f:
            f.write(corps)
        parametres = {}
        try:
            appel = ET.fromstring(corps).find("{%s}Body" % S)[0]
            for e in appel:
                if e.tag == "{%s}data" % T:
                    parametres["data"] = {m.tag.split("}")[-1]: (m.text or "") for m in e}
                else:
                    parametres[e.tag.split("}")[-1]] = e.text or ""
        except Exception as erreur:
            trace["illisible"] = str(erreur)
        if operation == "Upload" and "data" in parametres:
            membres = dict(parametres["data"])
            octets = base64.b64decode(membres.pop("Fichiers", ""))
            with open(os.path.join(dossier, "upload-%d.zip" % n), "wb") as f:
                f.write(octets)
            trace["membres"] = membres
            trace["zip"] = "upload-%d.zip" % n
            trace["md5"] = hashlib.md5(octets).hexdigest().upper()
        with open(base + ".json.part", "w", encoding="utf-8") as f:
            json.dump(trace, f)
        os.rename(base + ".json.part", base + ".json")

        sc = scenario(operation)
        if "statut" in sc:
            self.repondre(int(sc["statut"]), b"<html><body>refus</body></html>", "text/html")
        elif "faute" in sc:
            message = echapper(sc.get("message", "faute"))
            self.repondre(500, enveloppe(
                '<s:Fault><faultcode>s:Client</faultcode><faultstring xml:lang="fr-FR">%s</faultstring>'
                '<detail><%s xmlns="%s" xmlns:i="http://www.w3.org/2001/XMLSchema-instance"><Message>%s</Message>'
                '</%s></detail></s:Fault>' % (message, sc["faute"], D, message, sc["faute"])))
        elif operation == "Echo":
            valeur = sc.get("echo", parametres.get("value", ""))
            self.repondre(200, enveloppe('<EchoResponse xmlns="%s"><EchoResult>%s</EchoResult></EchoResponse>'
                                         % (T, echapper(valeur))))
        elif operation == "Upload":
            self.repondre(200, enveloppe('<UploadResponse xmlns="%s"/>' % T))
        elif operation == "WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent":
            self.repondre(200, enveloppe(
                '<WorkingAndCurrentServerDataBaseFullPathAreTheyDifferentResponse xmlns="%s">'
                '<WorkingAndCurrentServerDataBaseFullPathAreTheyDifferentResult xmlns:a="%s">'
                '<a:CheminCompletBaseCouranteServeur>%s</a:CheminCompletBaseCouranteServeur>'
                '<a:CheminCompletBaseTravailDifferentBaseCouranteServeur>%s</a:CheminCompletBaseTravailDifferentBaseCouranteServeur>'
                '<a:ExtensionXml/></WorkingAndCurrentServerDataBaseFullPathAreTheyDifferentResult>'
                '</WorkingAndCurrentServerDataBaseFullPathAreTheyDifferentResponse>'
                % (T, D, echapper(sc.get("chemin", "")), "true" if sc.get("different", False) else "false")))
        else:
            self.repondre(500, enveloppe('<s:Fault><faultcode>s:Client</faultcode>'
                                         '<faultstring>ActionNotSupported</faultstring></s:Fault>'))

serveur = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Gestionnaire)
contexte = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
contexte.load_cert_chain(certificat, cle)
serveur.socket = contexte.wrap_socket(serveur.socket, server_side=True)
serveur.handle_error = lambda requete, adresse: None
threading.Thread(target=serveur.serve_forever, daemon=True).start()
print("PRET %d" % serveur.server_address[1], flush=True)
sys.stdin.read()
serveur.shutdown()
)PY";

// The variable counts only when it names an existing file; a path that is no longer there falls
// back to the system's interpreter.
QString ProgrammePython()
{
    const QString nomme = qEnvironmentVariable("ORV_PYTHON3_DEBIAN");
    if (!nomme.isEmpty() && QFile::exists(nomme))
        return nomme;
    return QStringLiteral("/usr/bin/python3");
}

// N of "requete-N.json".
int NumeroRequete(const QString& ANom)
{
    // For "requete-12.json" the first cut leaves "12.json" and the second "12". A name without a
    // number there gives 0.
    return ANom.section(QLatin1Char('-'), 1).section(QLatin1Char('.'), 0, 0).toInt();
}

} // namespace

TServeurTransfertLumerelEssai::TServeurTransfertLumerelEssai() = default;

TServeurTransfertLumerelEssai::~TServeurTransfertLumerelEssai() = default;

// ADossier must exist already, as nothing here creates it. ACertificat and ACle are paths to PEM
// files, which the script loads before it announces itself, so a bad pair makes the start fail.
bool TServeurTransfertLumerelEssai::Demarrer(const QString& ADossier, const QString& ACertificat, const QString& ACle,
                                             QString* AErreur)
{
    FDossier = ADossier;
    TLancementServeurEssai l;
    l.Nom = ProgrammePython();
    l.Paquet = QStringLiteral("python3");
    // With -c, Python puts "-c" in sys.argv[0], so these three paths are the sys.argv[1:4] that
    // the script unpacks, in this order.
    l.Arguments = {QStringLiteral("-c"), QString::fromUtf8(KScriptServeur), ADossier, ACertificat, ACle};
    // No port is chosen here: the script binds port 0, the system gives it a free one, and the
    // script prints it once it is serving, as in "PRET 40123".
    l.DebutLignePrete = "PRET ";
    l.DelaiDemarrageMs = 20000;
    // Its standard input closed, the emulator stops; it is killed when it does not.
    l.Arret = TypeArretServeurEssai::FermerEntree;
    if (!FServeur.Demarrer(l, AErreur)) {
        if (AErreur)
            AErreur->prepend(QStringLiteral("l'émulateur du service hébergé (python3 http.server et ssl) : "));
        return false;
    }
    // toUInt gives 0 for a text that is not a number, and the start then counts as failed.
    FPort = uint16_t(FServeur.LignePrete().toUInt());
    return FPort != 0;
}

// The host is a name, so a client that checks the certificate needs one issued for "localhost".
// The emulator answers on whatever path is asked and only records it, which lets a test check the
// path through Chemin.
QString TServeurTransfertLumerelEssai::Adresse() const
{
    return QStringLiteral("https://localhost:%1/SvcWbDBFTransfert.svc").arg(FPort);
}

// AJson is an object keyed by operation name, with "*" for operations it does not name. {"Upload":
// {"statut": 503}} makes uploads answer 503 with an HTML page while Echo still answers normally.
// An entry for an operation replaces the "*" one as a whole; the two are not merged. An empty
// AJson brings back the default answers. It takes effect at the next request, without a restart.
void TServeurTransfertLumerelEssai::DefinirScenario(const QByteArray& AJson)
{
    const QString chemin = QDir(FDossier).filePath(QStringLiteral("scenario.json"));
    // QFile::rename does not overwrite, so the old scenario has to go first. A request that comes
    // in between gets the default answer.
    QFile::remove(chemin);
    if (AJson.isEmpty())
        return;
    // Written under another name and then renamed, so that the emulator cannot read half a
    // scenario.
    QFile f(chemin + QStringLiteral(".part"));
    if (f.open(QIODevice::WriteOnly) && f.write(AJson) == AJson.size()) {
        // Closed before the rename, so that the bytes still in the buffer are in the file when it
        // appears under its final name.
        f.close();
        (void)QFile::rename(f.fileName(), chemin);
    }
}

// Gives the requests recorded since the start or the last Oublier, oldest first. Each call reads
// the files again, so a test may call it while the emulator is running.
QList<TRequeteTransfertEssai> TServeurTransfertLumerelEssai::Requetes() const
{
    const QDir d(FDossier);
    // The pattern leaves out the ".json.part" files still being written. The script renames the
    // trace after it has written the envelope and the zip, so a trace found here has both
    // complete.
    QStringList noms = d.entryList({QStringLiteral("requete-*.json")}, QDir::Files);
    // The order by name would put "requete-10.json" before "requete-2.json".
    std::sort(noms.begin(), noms.end(),
              [](const QString& a, const QString& b) { return NumeroRequete(a) < NumeroRequete(b); });
    QList<TRequeteTransfertEssai> r;
    for (const QString& nom : noms) {
        QFile trace(d.filePath(nom));
        if (!trace.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject o = QJsonDocument::fromJson(trace.readAll()).object();
        TRequeteTransfertEssai q;
        q.Chemin = o.value(QStringLiteral("chemin")).toString();
        q.Action = o.value(QStringLiteral("action")).toString();
        q.Operation = o.value(QStringLiteral("operation")).toString();
        // http.server decodes header bytes as Latin-1, so this gives back the bytes the client
        // sent.
        q.Autorisation = o.value(QStringLiteral("autorisation")).toString().toLatin1();
        q.TypeContenu = o.value(QStringLiteral("type")).toString();
        QFile enveloppe(d.filePath(QString(nom).replace(QLatin1String(".json"), QLatin1String(".xml"))));
        if (enveloppe.open(QIODevice::ReadOnly))
            q.Enveloppe = enveloppe.readAll();
        // The members of an upload without "Fichiers", whose content is kept decoded as the zip.
        // Empty for the other operations.
        q.Membres = o.value(QStringLiteral("membres")).toObject();
        // Computed by the emulator on the decoded bytes, in upper-case hexadecimal, for comparison
        // with the sum the client announces.
        q.MD5Recu = o.value(QStringLiteral("md5")).toString();
        // The trace has this key only for an upload whose envelope could be parsed. An empty
        // FichierZip therefore means that no zip was recorded, while an empty Zip with a name can
        // be an upload of zero bytes.
        if (const QString zip = o.value(QStringLiteral("zip")).toString(); !zip.isEmpty()) {
            q.FichierZip = d.filePath(zip);
            QFile f(q.FichierZip);
            if (f.open(QIODevice::ReadOnly))
                q.Zip = f.readAll();
        }
        r << q;
    }
    return r;
}

// Deletes the traces, the envelopes and the zips but keeps the scenario. The script's counter goes
// on: after three requests and a call here, the next one is "requete-4". With the zips gone, a
// scenario marked "apresEnvoi" waits for a new upload before it applies again. Call it between
// requests, since a trace being written could lose its envelope.
void TServeurTransfertLumerelEssai::Oublier()
{
    const QDir d(FDossier);
    for (const QString& nom :
         d.entryList({QStringLiteral("requete-*"), QStringLiteral("upload-*.zip")}, QDir::Files))
        QFile::remove(d.filePath(nom));
}

} // namespace orv::test
