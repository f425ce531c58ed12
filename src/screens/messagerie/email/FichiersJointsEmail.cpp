#include "screens/messagerie/email/FichiersJointsEmail.h"

#include <QFileInfo>

#include <algorithm>

namespace orv {

namespace {

void RetirerEspacesFinaux(QString& ATexte)
{
    while (!ATexte.isEmpty() && ATexte.back() == QLatin1Char(' ')) {
        ATexte.chop(1);
    }
}

// The entry of the text before a position.
int EntreeAvant(const QString& ATexte, int APosition)
{
    QString avant = ATexte.left(APosition);
    RetirerEspacesFinaux(avant);
    if (avant.endsWith(QLatin1Char(';'))) {
        avant.chop(1);
        RetirerEspacesFinaux(avant);
    }
    return int(avant.count(QLatin1Char(';')));
}

} // namespace

QString TexteFichiersJoints(const QStringList& AFichiers)
{
    QStringList noms;
    for (const QString& f : AFichiers) {
        noms.push_back(QFileInfo(f).fileName() + QLatin1Char(';'));
    }
    return noms.join(QLatin1Char(' '));
}

std::set<int> EntreesFichiersJointsSousCurseur(const QString& ATexte, int ADebut, int AFin)
{
    std::set<int> entrees;
    const int longueur = int(ATexte.size());
    const int debut = std::clamp(std::min(ADebut, AFin), 0, longueur);
    const int fin = std::clamp(std::max(ADebut, AFin), 0, longueur);
    if (debut == fin) {
        if (debut > 0) {
            entrees.insert(EntreeAvant(ATexte, debut));
        }
        return entrees;
    }
    for (int p = debut + 1; p <= fin; ++p) {
        entrees.insert(EntreeAvant(ATexte, p));
    }
    return entrees;
}

} // namespace orv
