// The tags of a text replaced in one pass.

#include "printing/publication/RemplaceurBalises.h"

namespace orv {

QString RemplacerBalises(const QString& ATexte, const std::function<QString(const QString& ANom)>& ARemplacement)
{
    QString resultat;
    resultat.reserve(ATexte.size());
    qsizetype position = 0;
    while (position < ATexte.size()) {
        const qsizetype debut = ATexte.indexOf(QStringLiteral("<#"), position);
        // An opening "<#" with no '>' after it gives -1 here, like no opening at all: the rest is
        // kept as written.
        const qsizetype fin = debut < 0 ? -1 : ATexte.indexOf(u'>', debut + 2);
        if (fin < 0) {
            resultat += QStringView(ATexte).mid(position);
            break;
        }
        resultat += QStringView(ATexte).mid(position, debut - position);
        // For "a <#X> b", debut is 2 and fin 5, so the name is mid(4, 1), "X", and position moves
        // to 6.
        resultat += ARemplacement(ATexte.mid(debut + 2, fin - debut - 2));
        position = fin + 1;
    }
    return resultat;
}

} // namespace orv
