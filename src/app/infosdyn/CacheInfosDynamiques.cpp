/*
 * Keeps the last news answer on disk as one XML document, beside a "users" element listing the
 * messages read under each login. A new answer goes through IntegrerReponseInfosDyn, which builds
 * a fresh document from it and the loaded cache, and SauverCacheInfosDyn writes the result.
 * MarquerMessagesLus loads, changes and saves the same file by itself, so the two paths must not
 * overlap, or the later save drops the other's change.
 */
#include "app/infosdyn/CacheInfosDynamiques.h"

#include "app/infosdyn/CheminXml.h"
#include "platform/system/FichierEntier.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace orv {

namespace {

const QString KRacineCache = QStringLiteral("cache_infosdyn");
const QString KRacineReponse = QStringLiteral("InfosDynamiques");

// The declaration is also what gives the document content: AjouterElement returns a null element
// on a default-made QDomDocument, so the root could not be added without it.
QDomDocument NouveauDocument()
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    return doc;
}

} // namespace

QString FichierCacheInfosDyn(const QString& ADossier)
{
    return QDir(ADossier).filePath(QStringLiteral("CacheInfosDyn.xml"));
}

bool ChargerCacheInfosDyn(const QString& AFichier, QDomDocument& ACache)
{
    // Cleared first, so that a return of false leaves the caller a null document and not an
    // earlier one.
    ACache = QDomDocument();
    QFile f(AFichier);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray contenu = f.readAll();
    f.close();
    QDomDocument doc;
    if (!doc.setContent(contenu) || doc.documentElement().tagName() != KRacineCache) {
        // An unreadable cache is worth nothing: the next answer rebuilds it.
        QFile::remove(AFichier);
        return false;
    }
    ACache = doc;
    return true;
}

bool SauverCacheInfosDyn(const QDomDocument& ACache, const QString& AFichier)
{
    QDir().mkpath(QFileInfo(AFichier).absolutePath());
    return bool(EnregistrerFichierEntier(AFichier, ACache.toByteArray(1)));
}

QString DemandeInfosDynXml(const TypeDemandeInfosDynamiques& ADemande, const QString& AStyleVersion,
                           const QString& ACleMagique, const QString& ALastBuiltDate)
{
    QDomDocument doc = NouveauDocument();
    QDomElement racine = AjouterElement(doc, QStringLiteral("Demande"), QString());
    const TypeVersion& v = ADemande.Version;
    AjouterElement(racine, QStringLiteral("Produit"), ADemande.Produit);
    AjouterElement(racine, QStringLiteral("Version"),
                   QStringLiteral("%1.%2.%3.%4").arg(v.NoVersion).arg(v.NoSousVersion).arg(v.NoRelease).arg(v.NoSousRelease));
    AjouterElement(racine, QStringLiteral("Composant"), ADemande.Composant);
    AjouterElement(racine, QStringLiteral("VS"), QString::number(ADemande.Vs ? 1 : 0));
    AjouterElement(racine, QStringLiteral("ID_Langue"), ADemande.IDLangue);
    AjouterElement(racine, QStringLiteral("PaysDistribution"), ADemande.PaysDistribution);
    AjouterElement(racine, QStringLiteral("StyleSheetVersion"), AStyleVersion);
    AjouterElement(racine, QStringLiteral("MagicKey"), ACleMagique);
    AjouterElement(racine, QStringLiteral("LastBuiltDate"), ALastBuiltDate);
    return doc.toString(-1);
}

// ANouveau is assigned only once the answer is accepted, so a false leaves it as it was. It must
// not be the document ACache points to, since the read marks are taken from ACache after that
// assignment.
bool IntegrerReponseInfosDyn(const QString& AReponse, const QDomDocument* ACache, QDomDocument& ANouveau)
{
    QDomDocument reponse;
    if (!reponse.setContent(AReponse) || reponse.documentElement().tagName() != KRacineReponse)
        return false;
    // An answer without a style sheet keeps the cached one.
    if (ACache) {
        // Only a cached style with a version is carried over, and only into an answer that has a
        // channel without a style. It is put into the answer itself, so the deep import below
        // brings it along.
        const QDomNode style = SelectionnerNoeud(*ACache, QStringLiteral("/cache_infosdyn/InfosDynamiques/channel/style"));
        QDomNode canal = SelectionnerNoeud(reponse, QStringLiteral("/InfosDynamiques/channel"));
        if (!style.isNull() && !style.toElement().attribute(QStringLiteral("version")).isEmpty() && !canal.isNull() &&
            canal.firstChildElement(QStringLiteral("style")).isNull())
            canal.appendChild(reponse.importNode(style, true));
    }
    // Guids are trimmed here and in the marks below, so that line breaks around the text do not
    // prevent a match.
    QSet<QString> offerts;
    for (const QDomNode& g : SelectionnerNoeuds(reponse, QStringLiteral("/InfosDynamiques/channel/item/guid")))
        offerts.insert(g.toElement().text().trimmed());

    ANouveau = NouveauDocument();
    QDomElement racine = AjouterElement(ANouveau, KRacineCache, QString());
    racine.appendChild(ANouveau.importNode(reponse.documentElement(), true));
    QDomElement users = AjouterElement(racine, QStringLiteral("users"), QString());
    if (!ACache)
        return true;
    // Read marks are kept only for messages still offered; a user left without any is dropped.
    for (const QDomNode& n : SelectionnerNoeuds(*ACache, QStringLiteral("/cache_infosdyn/users/user"))) {
        const QString login = n.toElement().attribute(QStringLiteral("login"));
        // With 2 and 4 offered, a user who had read 1 and 2 keeps 2; one who had read only 1 is
        // left out.
        QStringList gardes;
        for (const QDomNode& g : SelectionnerNoeuds(n, QStringLiteral("item_guid")))
            if (const QString t = g.toElement().text().trimmed(); offerts.contains(t))
                gardes << t;
        if (login.isEmpty() || gardes.isEmpty())
            continue;
        QDomElement user = AjouterElement(users, QStringLiteral("user"), QString());
        user.setAttribute(QStringLiteral("login"), login);
        for (const QString& g : gardes)
            AjouterElement(user, QStringLiteral("item_guid"), g);
    }
    return true;
}

// Without a readable cache nothing is marked and no file is made.
bool MarquerMessagesLus(const QString& AFichier, const QString& ALoginHexa, const QStringList& AGuids)
{
    QDomDocument cache;
    if (!ChargerCacheInfosDyn(AFichier, cache))
        return false;
    QDomNode users = SelectionnerNoeud(cache, QStringLiteral("/cache_infosdyn/users"));
    if (users.isNull())
        users = AjouterElement(cache.documentElement(), QStringLiteral("users"), QString());
    // Logins are compared in capitals, so "ab12" finds the entry "AB12" and no second user is
    // made.
    const QString login = ALoginHexa.toUpper();
    QDomElement user;
    for (const QDomNode& n : SelectionnerNoeuds(users, QStringLiteral("user")))
        if (n.toElement().attribute(QStringLiteral("login")).toUpper() == login)
            user = n.toElement();
    if (user.isNull()) {
        user = AjouterElement(users, QStringLiteral("user"), QString());
        user.setAttribute(QStringLiteral("login"), login);
    }
    for (const QString& g : AGuids)
        AjouterElement(user, QStringLiteral("item_guid"), g);
    return SauverCacheInfosDyn(cache, AFichier);
}

} // namespace orv
