#include "screens/messagerie/email/FichiersJointsEmail.h"

#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace orv {

QString TexteFichiersJoints(const QStringList& AFichiers)
{
    QStringList noms;
    for (const QString& f : AFichiers) {
        noms.push_back(QFileInfo(f).fileName() + QLatin1Char(';'));
    }
    return noms.join(QLatin1Char(' '));
}

std::set<int> EntreesFichiersJointsSousCurseur(const QStringList& AFichiers, int ADebut, int AFin)
{
    std::set<int> entrees;
    if (AFichiers.isEmpty()) {
        return entrees;
    }
    // Where each entry's ";" stands in the field, from the names' lengths: a name may hold a ";"
    // of its own, which separates nothing.
    std::vector<int> separateurs;
    int position = 0;
    for (const QString& f : AFichiers) {
        position += int(QFileInfo(f).fileName().size());
        separateurs.push_back(position);
        position += 2;
    }
    const int longueur = position - 1;
    // The entry of the text before APosition: the one its last character belongs to, the blank
    // after an entry's ";" counting with that entry.
    const auto entreeAvant = [&](int APosition) {
        const auto it = std::lower_bound(separateurs.begin(), separateurs.end(), APosition - 2);
        return it == separateurs.end() ? int(separateurs.size()) - 1 : int(it - separateurs.begin());
    };
    const int debut = std::clamp(std::min(ADebut, AFin), 0, longueur);
    const int fin = std::clamp(std::max(ADebut, AFin), 0, longueur);
    if (debut == fin) {
        if (debut > 0) {
            entrees.insert(entreeAvant(debut));
        }
        return entrees;
    }
    for (int p = debut + 1; p <= fin; ++p) {
        entrees.insert(entreeAvant(p));
    }
    return entrees;
}

} // namespace orv
