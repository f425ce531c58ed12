#include "mail/rubriques/BaliseIgnore.h"

namespace orv {

TBaliseIgnore::TBaliseIgnore(const QStringList& ABalises)
{
    for (const QString& b : ABalises) {
        FListeBalise.insert(b.toCaseFolded());
    }
}

int TBaliseIgnore::ExecuteIgnore(const QString& ATexte, int APosition) const
{
    if (APosition < 0 || APosition >= ATexte.size() || ATexte[APosition] != QChar(0x00AB)) {
        return 0;
    }
    const int fin = ATexte.indexOf(QChar(0x00BB), APosition);
    const QString balise = fin < 0 ? ATexte.mid(APosition) + QChar(0x00BB) : ATexte.mid(APosition, fin - APosition + 1);
    if (!Contient(balise)) {
        return 0;
    }
    return fin < 0 ? static_cast<int>(ATexte.size()) - APosition : fin - APosition + 1;
}

} // namespace orv
