#pragma once
// For tests: a canvas that notes what is drawn on it (and still draws it on its painter), so
// that tests check rectangles, colours and texts against the font metrics rather than pixels.

#include "controls/socle/Canevas.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace orv::test {

class TCanevasEnregistre : public TCanevas
{
public:
    using TCanevas::TCanevas;

    struct TRemplissage
    {
        QRect Rect;
        int32_t Couleur;
    };
    struct TTexte
    {
        QRect Rect;
        uint32_t Flags;
        QString Texte;
        int32_t Couleur;
        QFont Police;
    };
    struct TImage
    {
        int X;
        int Y;
        QSize Taille;
        // The picture's cache key: equal for the same picture of the picture cache.
        qint64 Cle;
    };
    std::vector<TRemplissage> Remplissages;
    std::vector<TTexte> Textes;
    std::vector<TImage> Images;

    void RemplirRectangle(const QRect& ARect) override
    {
        Remplissages.push_back({ARect, CouleurPinceau});
        TCanevas::RemplirRectangle(ARect);
    }
    void DessinerTexte(const QRect& ARect, uint32_t AFlags, const QString& ATexte) override
    {
        Textes.push_back({ARect, AFlags, ATexte, CouleurPolice, Police});
        TCanevas::DessinerTexte(ARect, AFlags, ATexte);
    }
    void DessinerImage(int AX, int AY, const QImage& AImage) override
    {
        Images.push_back({AX, AY, AImage.size(), AImage.cacheKey()});
        TCanevas::DessinerImage(AX, AY, AImage);
    }
    void Effacer()
    {
        Remplissages.clear();
        Textes.clear();
        Images.clear();
    }
};

} // namespace orv::test
