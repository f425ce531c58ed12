#pragma once
// The tests' skinned list: 3 columns (the second 150 wide) and 8 rows of 24, two of them fixed,
// a column under test belonging to it, and a canvas that paints into a picture and notes what
// the routines draw on it. The base's globals are set up for the fixture's life.
//
//   class MesCellulesEssai : public test::TListeSkinneeEssai {};
//   TEST_F(MesCellulesEssai, ...) { TypeInfosCelluleListe c = Cellule(1, 3); ... }

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/CacheImages.h"
#include "controls/testing/CanevasEssai.h"
#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "timetable/testing/GlobalesEssai.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace orv::test {

class TListeSkinneeEssai : public ::testing::Test
{
protected:
    TListeSkinneeEssai() : FImage(400, 300, QImage::Format_RGB32), FPeintre(&FImage), FCanevas(FPeintre)
    {
        FImage.fill(Qt::white);
        FListe.resize(400, 300);
        FGrille = FListe.Liste();
        FGrille->SetFixedCols(0);
        FGrille->SetColCount(3);
        FGrille->SetRowCount(8);
        FGrille->SetFixedRows(2);
        FGrille->SetDefaultColWidth(64);
        FGrille->SetDefaultRowHeight(24);
        FGrille->SetColWidths(1, 150);
        FColonne.OzmStringList = FGrille;
        // The list places its cells once shown at its size.
        FListe.show();
        FCanevas.CouleurPinceau = 0x00FFFFFF;
        FCanevas.CouleurPolice = 0x00000000;
    }
    ~TListeSkinneeEssai() override { FPeintre.end(); }

    TypeInfosCelluleListe Cellule(int ACol, int ARow, TListOzMDrawState AEtat = 0)
    {
        TypeInfosCelluleListe c;
        c.Col = ACol;
        c.Row = ARow;
        c.Rect = FGrille->BoxRect(ACol, ARow, ACol, ARow);
        c.State = AEtat;
        return c;
    }
    static qint64 Cle(const char* ANom) { return DonnerImageDepuisCache(QString::fromLatin1(ANom)).cacheKey(); }

    TGlobalesBaseOVEssai FGlobales;
    TSXSkinListe FListe;
    TOzMStringList* FGrille = nullptr;
    TInfoColonneOVClientGraphique FColonne{QStringLiteral("Essai"), 64};
    QImage FImage;
    QPainter FPeintre;
    TCanevasEnregistre FCanevas;
};

} // namespace orv::test
