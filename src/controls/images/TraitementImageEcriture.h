#pragma once
// A picture made by writing a text on a resource picture (a day number on a calendar leaf).

#include "controls/socle/CacheImages.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>

namespace orv {

class TTraitementImageEcriture : public TTraitementImage
{
public:
    TTraitementImageEcriture(TypeClasseGraphique AClasse, const QString& ANomRessource, const QString& ATexte,
                             const QFont& APolice, int32_t ACouleur);
    // The resource picture with the text written centred on it.
    QImage Traitement() const override;

private:
    TypeClasseGraphique FClassGraphic;
    QString FTexte;
    QString FNomRessource;
    QFont FPolice;
    int32_t FFontColor;
};

} // namespace orv
