/*
 * Builds random strings by drawing from an alphabet that the same options compose, so the
 * requested character groups set both the possible characters and whether repetition can be
 * avoided.
 */
#include "data/services/Codage.h"

#include <QRandomGenerator>

namespace orv {

QString TCustomCodage::Alphabet(bool AAvecChiffres, bool AMelangerMinEtMaj)
{
    QString a = QStringLiteral("ABCDEFHJKMNPQRSTUVWXYZ");
    if (AAvecChiffres)
        a += QStringLiteral("2345789");
    if (AMelangerMinEtMaj)
        a += QStringLiteral("abcdefhjkmnpqrstuvwxyz");
    return a;
}

QString TCustomCodage::GetRandomString(int32_t ANombreCaracteres, bool ASansRepetition, bool AAvecChiffres,
                                       bool AMelangerMinEtMaj)
{
    const QString alphabet = Alphabet(AAvecChiffres, AMelangerMinEtMaj);
    // With 22 letters and 22 characters asked, the request is dropped and repeats may occur; with
    // more asked than available, the loop below could never finish.
    const bool sansRepetition = ASansRepetition && alphabet.size() > ANombreCaracteres;
    QRandomGenerator* generateur = QRandomGenerator::system();
    QString r;
    r.reserve(ANombreCaracteres > 0 ? ANombreCaracteres : 0);
    while (r.size() < ANombreCaracteres) {
        const QChar c = alphabet.at(generateur->bounded(int(alphabet.size())));
        if (sansRepetition && r.contains(c))
            continue;
        r.append(c);
    }
    return r;
}

} // namespace orv
