#include "mail/testing/CourrierLuEssai.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

namespace orv::test {

namespace {

const char* const KScriptLecture = R"PY(
import base64, email, json, sys
from email import policy
from html.parser import HTMLParser

class Page(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.titre, self.texte, self.img, self.alt, self.spans = "", "", [], [], []
        self.dans = []
    def handle_starttag(self, tag, attrs):
        self.dans.append(tag)
        a = dict(attrs)
        if tag == "img":
            self.img.append(a.get("src", ""))
            self.alt.append(a.get("alt", ""))
            self.dans.pop()
        if tag == "span":
            self.spans.append("")
    def handle_endtag(self, tag):
        if self.dans and self.dans[-1] == tag:
            self.dans.pop()
    def handle_data(self, data):
        if "title" in self.dans:
            self.titre += data
        elif "body" in self.dans:
            self.texte += data
            if "span" in self.dans:
                self.spans[-1] += data

m = email.message_from_bytes(sys.stdin.buffer.read(), policy=policy.default)
def adresses(h):
    # The names as a reader shows them: a name encoded with its quotes would read with them.
    return [[a.display_name, a.addr_spec] for a in (h.addresses if h else [])]

# As written (a reader's parse of the identifier would refuse one a test left empty).
brut = {k.lower(): str(v) for k, v in m.raw_items()}
r = {"sujet": str(m["subject"] or ""), "de": adresses(m["from"]), "a": adresses(m["to"]), "cc": adresses(m["cc"]),
     "mailer": brut.get("x-mailer", ""), "identifiant": brut.get("message-id", ""),
     "type": m.get_content_type(), "defauts": [type(d).__name__ for d in m.defects], "parties": [], "html": None}
for p in m.walk():
    r["defauts"] += [type(d).__name__ for d in p.defects]
    if p.is_multipart():
        continue
    octets = p.get_payload(decode=True) or b""
    r["parties"].append({"type": p.get_content_type(), "nom": p.get_filename() or "",
                         "cid": str(p["content-id"] or ""), "disposition": p.get_content_disposition() or "",
                         "octets": base64.b64encode(octets).decode()})
    if p.get_content_type() == "text/html" and r["html"] is None:
        page = Page()
        page.feed(octets.decode("ascii"))
        r["html"] = {"titre": page.titre, "texte": page.texte, "img": page.img, "alt": page.alt, "spans": page.spans}
print(json.dumps(r))
)PY";

} // namespace

QString ProgrammePython()
{
    const QString systeme = QStringLiteral("/usr/bin/python3");
    if (QFileInfo(systeme).isExecutable())
        return systeme;
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

QByteArray ExecuterPython(const QString& AScript, const QStringList& AArguments, const QByteArray& AEntree,
                          QString* AErreur)
{
    const QString python = ProgrammePython();
    if (python.isEmpty()) {
        if (AErreur)
            *AErreur = QStringLiteral("python3 introuvable");
        return {};
    }
    QProcess p;
    p.start(python, QStringList{QStringLiteral("-c"), AScript} + AArguments);
    if (!p.waitForStarted(10000)) {
        if (AErreur)
            *AErreur = p.errorString();
        return {};
    }
    p.write(AEntree);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        if (AErreur)
            *AErreur = QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    return p.readAllStandardOutput();
}

QJsonObject LireCourrierAvecPython(const QByteArray& AMessage)
{
    QString erreur;
    const QByteArray sortie = ExecuterPython(QString::fromUtf8(KScriptLecture), {}, AMessage, &erreur);
    const QJsonDocument doc = QJsonDocument::fromJson(sortie);
    if (!doc.isObject())
        return QJsonObject{{QStringLiteral("erreur"), erreur.isEmpty() ? QString::fromUtf8(sortie) : erreur}};
    return doc.object();
}

} // namespace orv::test
