/*
 * Checks and rewrites archive entry names as plain text, without touching the disk. Names are cut
 * into components at "/", each component is judged or changed on its own, and the pieces are
 * joined again. An empty result from CheminEntreeSur means refusal, so a caller has to test for it
 * before building a path.
 */
#include "app/archives/CheminsArchive.h"

#include <QStringList>

#include <algorithm>

namespace orv {

QString CheminEntreeSur(const QString& ANomEntree)
{
    QString nom = ANomEntree;
    // Done before the tests below, so that "\\serveur\partage" is caught as absolute and "a\..\b"
    // shows its ".." component.
    nom.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (nom.isEmpty() || nom.startsWith(QLatin1Char('/')) || nom.contains(QChar(0)))
        return QString();
    // "C:..." names a drive, whatever follows.
    if (nom.size() >= 2 && nom.at(1) == QLatin1Char(':') && nom.at(0).isLetter())
        return QString();
    QStringList sures;
    for (const QString& c : nom.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Refused even where the path would stay inside the folder, as in "a/../b". The comparison
        // is on the whole component, so "..lycee.txt" passes.
        if (c == QLatin1String(".."))
            return QString();
        // A colon in a component would name a drive or a stream on other systems.
        if (c.contains(QLatin1Char(':')))
            return QString();
        if (c != QLatin1String("."))
            sures.append(c);
    }
    if (sures.isEmpty())
        return QString();
    QString r = sures.join(QLatin1Char('/'));
    // Splitting drops the final separator; it is put back so that "lycee/" can still be told from
    // a file "lycee".
    if (nom.endsWith(QLatin1Char('/')))
        r += QLatin1Char('/');
    return r;
}

QString RemplacerRadical(const QString& ANomEntree, const QString& AAncien, const QString& ANouveau)
{
    // Every string begins with the empty string: without this exit, ".a" would become "Ecole.a"
    // when the new name is "Ecole".
    if (AAncien.isEmpty())
        return ANomEntree;
    QStringList composants = ANomEntree.split(QLatin1Char('/'));
    for (QString& c : composants) {
        if (!c.startsWith(AAncien, Qt::CaseInsensitive))
            continue;
        // Equal lengths are handled first, which keeps the index AAncien.size() in range below.
        // With "LYCEE", position 5 is "_" in "LYCEE_ancien.orv", which is renamed, and "n" in
        // "lyceen", which is left alone.
        if (c.size() == AAncien.size())
            c = ANouveau;
        else if (c.at(AAncien.size()) == QLatin1Char('.') || c.at(AAncien.size()) == QLatin1Char('_'))
            c = ANouveau + c.mid(AAncien.size());
    }
    return composants.join(QLatin1Char('/'));
}

QString ExtensionNom(const QString& ANom)
{
    const qsizetype separateur = std::max(ANom.lastIndexOf(QLatin1Char('/')), ANom.lastIndexOf(QLatin1Char('\\')));
    const qsizetype point = ANom.lastIndexOf(QLatin1Char('.'));
    // A dot before the last separator belongs to a folder: in "/a.b/lycee" the dot is at 2 and the
    // separator at 4, so there is no extension. With neither present, both are -1 and the result
    // is also empty.
    if (point <= separateur)
        return QString();
    return ANom.mid(point);
}

bool EstExtensionBaseArchivee(const QString& AExtension)
{
    // The extension is expected with its dot, as ExtensionNom gives it; "orv" alone does not
    // match.
    return AExtension.compare(QLatin1String(".orv"), Qt::CaseInsensitive) == 0
           || AExtension.compare(QLatin1String(".smp"), Qt::CaseInsensitive) == 0;
}

} // namespace orv
