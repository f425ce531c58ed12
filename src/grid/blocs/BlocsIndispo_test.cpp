// The blocks of unavailability grids over the test base: each hour of a course's block shows the
// colours of the code of the cell it covers, and a reference picture of a teacher's Monday and
// Tuesday with unavailable and wished cells under the courses.
#include "grid/blocs/SXBlocIndispo.h"
#include "grid/testing/GrilleCoursEssai.h"
#include "grid/vuestd/SXGrilleStd.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/socle/Couleurs.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace orv {
namespace {

using test::TBaseEssaiRelations;

constexpr TypeCouleurGrille cRouge = 0x0000FF, cVert = 0x00CC00;

// A teacher's timetable whose cells hold the codes given.
class TEmploiIndispoEssai : public TInfoGrilleCoursEmploi
{
public:
    using TInfoGrilleCoursEmploi::TInfoGrilleCoursEmploi;
    int32_t GetIndispo(const TypeCelluleMaster& C) const override
    {
        const auto it = Codes.find({C.Tranche, C.Horaire});
        return it == Codes.end() ? -1 : it->second;
    }
    std::map<std::pair<int32_t, TypeHoraire>, int32_t> Codes;
};

// Unavailable cells in red, wished ones hatched in green; its blocks are unavailability blocks.
class TGrilleIndispoEssai : public TSXGrilleStd
{
public:
    using TSXGrilleStd::TSXGrilleStd;
    Possede<TSXBloc> CreerBloc(TInfoBloc* AInfoBloc, TSXGroupeOnglets* AGroupe) override
    {
        return FairePossede<TSXBlocIndispo>(this, AInfoBloc, AGroupe);
    }
    void GetCouleurIndispo(int32_t ACode, TypeCouleursIndispo& ACouleurs) const override
    {
        ACouleurs.clear();
        if (ACode == 0)
            ACouleurs.push_back({cRouge, Qt::SolidPattern});
        else if (ACode == 1)
            ACouleurs.push_back({cVert, Qt::SolidPattern});
    }
};

struct BlocsIndispo : ::testing::Test
{
    TBaseEssaiRelations f;
    test::TInfoCommuneGrilleCoursJourEssai commune{f.Base};
    QWidget Parent;
    TGrilleIndispoEssai* Grille = nullptr;

    // Durand's Monday and Tuesday, rows 0 to 5, weeks 1 to 10, with the codes given.
    void Creer(std::map<std::pair<int32_t, TypeHoraire>, int32_t> ACodes)
    {
        auto m = FairePossede<TEmploiIndispoEssai>(&commune);
        m->Codes = std::move(ACodes);
        m->Dimensionner({0}, {0}, {0, 1}, 6, 0);
        m->SetRessourceGrille({CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, f.Durand)}, TBaseEssaiRelations::Semaines(1, 10));
        Parent.resize(300, 360);
        Grille = test::CreerEnfant<TGrilleIndispoEssai>(&Parent, true, FairePossede<TRangeurBlocsParCliques>(),
                                                        FairePossede<TOptionsGrille>(), nullptr, std::move(m));
        Grille->resize(300, 360);
        Grille->Reconstruire();
    }
    TSXBlocIndispo* Bloc(uint32_t ACours) const
    {
        for (const auto& c : Grille->Controles())
            if (auto* b = dynamic_cast<TSXBlocIndispo*>(c.get()); b && b->InfoBloc()->InfoCours->NumeroRef == ACours)
                return b;
        return nullptr;
    }
    QImage Image() const
    {
        QImage image(Grille->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        Grille->render(&image);
        return image;
    }
};

TEST_F(BlocsIndispo, ChaqueHeureGardeLaCouleurDeSaCellule)
{
    // Maths: Monday (slice 0), rows 0 and 1; row 0 unavailable, row 1 wished.
    Creer({{{0, 0}, 0}, {{0, 1}, 1}, {{1, 3}, 0}});
    TSXBlocIndispo* b = Bloc(f.MathsA);
    ASSERT_NE(b, nullptr);
    const QImage image = Image();
    const QRect r = b->Rect();
    const int32_t pph = Grille->Geometrie().PixelsParHoraire();
    const struct { const char* Nom; QPoint Point; TypeCouleurGrille Couleur; } cas[] = {
        {"première heure", QPoint(r.center().x(), r.top() + pph / 2), cRouge},
        {"seconde heure", QPoint(r.center().x(), r.top() + pph + pph / 2), cVert},
    };
    for (const auto& c : cas)
        EXPECT_EQ(image.pixelColor(c.Point), QColorDeCouleur(int32_t(c.Couleur))) << c.Nom;
    EXPECT_TRUE(test::ComparerAvecReference(image, ::orv::test::DossierReferencesEssai(), QStringLiteral("blocs_indisponibilite")));
}

} // namespace
} // namespace orv
