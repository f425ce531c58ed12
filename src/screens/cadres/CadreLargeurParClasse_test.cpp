// The frames sized by their zone's width class, on a real frame with a skinned list: the width of
// each class (a class out of 1 to 7 reading as the nearest), the fixed flag, the lists' row height
// and the layout redone from the composition and from a plain resize.

#include "screens/cadres/CadreLargeurParClasse.h"

#include "controls/listeskinnee/SXSkinListe.h"
#include "display/arbre/InterfacesAffichage.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

constexpr TLargeursParClasse KLargeursEssai = {100, 200, 300, 400, 500, 600, 700};

// A frame that counts its layouts and keeps the size it was laid out at.
class TCadreEssai : public TCadreLargeurParClasse
{
public:
    TCadreEssai(QWidget* AProprietaire, bool AFixe, bool AAvecListe)
        : TCadreLargeurParClasse(AProprietaire, KLargeursEssai, AFixe)
    {
        Liste = FairePossede<TSXSkinListe>(this).release(); // owned by the frame
        if (AAvecListe)
            SuivreHauteurLigne({Liste});
    }

    void ActualiserCadre(bool) override {}

    TSXSkinListe* Liste = nullptr;
    int Dispositions = 0;
    QSize TailleDisposee;

protected:
    void Disposer() override
    {
        ++Dispositions;
        TailleDisposee = size();
    }
};

TEST(CadreLargeurParClasse, EachClassAsksItsWidthAndOutOfRangeReadsAsTheNearest)
{
    struct Cas
    {
        uint8_t Classe;
        int Largeur;
    };
    const Cas cas[] = {{0, 100}, {1, 100}, {4, 400}, {7, 700}, {9, 700}};
    for (const bool fixe : {true, false}) {
        Possede<TCadreEssai> cadre = FairePossede<TCadreEssai>(nullptr, fixe, false);
        for (const Cas& c : cas) {
            TypeInfoRetaillage info;
            info.IndiceLargeur = c.Classe;
            QPoint taille(5, 6);
            bool affichageFixe = !fixe;
            cadre->GetTailleNecessaire(info, taille, affichageFixe);
            EXPECT_EQ(taille.x(), c.Largeur) << "class " << int(c.Classe);
            EXPECT_EQ(taille.y(), 6) << "the height is the zone's";
            EXPECT_EQ(affichageFixe, fixe);
        }
    }
}

TEST(CadreLargeurParClasse, TheCompositionPlacesTheFrameSetsTheRowHeightAndLaysItOut)
{
    for (const bool avecListe : {true, false}) {
        Possede<TCadreEssai> cadre = FairePossede<TCadreEssai>(nullptr, true, avecListe);
        cadre->Liste->SetDefaultRowHeight(19);
        const int hauteurAvant = cadre->Liste->RowHeights(1);
        TypeInfoRetaillage info;
        info.HauteurLigne = 27;
        const int avant = cadre->Dispositions;
        cadre->RedimensionnerCadre(info, QPoint(), TRectangle{10, 20, 330, 260});
        EXPECT_EQ(cadre->geometry(), QRect(10, 20, 320, 240));
        EXPECT_GT(cadre->Dispositions, avant);
        EXPECT_EQ(cadre->TailleDisposee, QSize(320, 240));
        EXPECT_EQ(cadre->Liste->RowHeights(1), avecListe ? 27 : hauteurAvant)
            << (avecListe ? "a followed list takes the line height" : "a list not named keeps its own");
    }
}

TEST(CadreLargeurParClasse, APlainResizeLaysTheFrameOutAgain)
{
    Possede<TCadreEssai> cadre = FairePossede<TCadreEssai>(nullptr, false, false);
    cadre->resize(200, 100);
    cadre->show();
    cadre->resize(420, 180);
    EXPECT_EQ(cadre->TailleDisposee, QSize(420, 180));
}

} // namespace
} // namespace orv
