/*
 * Goes through the templates one by one, reads each eligible file whole and hands its bytes to
 * AStocker. A file that cannot be read is skipped without stopping the rest.
 */
#include "screens/messagerie/modeles/RestaurationLettresTypes.h"

#include <QDir>
#include <QFile>

namespace orv {

uint32_t RestaurerLettresTypesParDefaut(const std::vector<TypeLettreTypeARestaurer>& ALettres, const QString& ADossier,
                                        const std::function<bool(uint32_t ANumero, const QByteArray& AContenu)>& AStocker)
{
    if (ADossier.isEmpty() || !QDir(ADossier).exists())
        return 0;
    uint32_t restaurees = 0;
    for (const TypeLettreTypeARestaurer& l : ALettres) {
        if (!l.Livree || !l.FichierEnregistre || l.NomFichier.isEmpty())
            continue;
        QFile fichier(QDir(ADossier).filePath(l.NomFichier));
        // Read only: another program may be reading the delivered file at the same time.
        if (!fichier.open(QIODevice::ReadOnly))
            continue;
        const QByteArray contenu = fichier.readAll();
        // readAll reports no failure by itself: without this test, a partly read file could
        // replace the stored content.
        if (fichier.error() != QFileDevice::NoError)
            continue;
        if (AStocker(l.Numero, contenu))
            ++restaurees;
    }
    return restaurees;
}

} // namespace orv
