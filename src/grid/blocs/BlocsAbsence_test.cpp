// The blocks of absence grids over the test base: the colours of the absence codes, a two-hour
// block keeping both cells' colours, only the course's lanes painted again, the call's check only
// where absences are shown, the subject written.
#include "grid/blocs/SXBlocAbsence.h"
#include "grid/blocs/SXGrilleCoursAbsence.h"
#include "grid/testing/GrilleCoursEssai.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Couleurs.h"
#include "controls/testing/EnfantEssai.h"
#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

namespace orv {
namespace {

using test::TBaseEssaiRelations;

// A teacher's timetable whose cells hold absence codes and whose courses take the lanes given.
class TEmploiCodesEssai : public TInfoGrilleCoursEmploi
{
public:
    using TInfoGrilleCoursEmploi::TInfoGrilleCoursEmploi;
    int32_t GetIndispo(const TypeCelluleMaster& C) const override
    {
        const auto it = Codes.find({C.Tranche, C.Horaire});
        return it == Codes.end() ? -1 : it->second;
    }
    bool DeterminerPosition(uint32_t ANumero, const TypeDomaine& ADomaine, TypePosition& APosition) const override
    {
        const bool ok = TInfoGrilleCoursEmploi::DeterminerPosition(ANumero, ADomaine, APosition);
        APosition.Couloirs = Couloirs;
        return ok;
    }
    bool EstAffichageAbsences() const override { return AvecAbsences; }
    std::map<std::pair<int32_t, TypeHoraire>, int32_t> Codes;
    TypeCouloirs Couloirs = Couloir(0);
    bool AvecAbsences = true;
};

// Counts the cells painted, by lane and row.
class TGrilleAbsenceEssai : public TSXGrilleCoursAbsence
{
public:
    using TSXGrilleCoursAbsence::TSXGrilleCoursAbsence;
    void oPaintCellule(QPainter& APainter, const TypeRectPixels& AoRect, const TypeCelluleMaster& ACellule) override
    {
        ++Peintes[{ACellule.Couloir, ACellule.Horaire}];
        TSXGrilleCoursAbsence::oPaintCellule(APainter, AoRect, ACellule);
    }
    std::map<std::pair<int32_t, TypeHoraire>, int32_t> Peintes;
};

struct BlocsAbsence : ::testing::Test
{
    TBaseEssaiRelations f;
    test::TInfoCommuneGrilleCoursJourEssai commune{f.Base};
    TEmploiCodesEssai* Modele = nullptr;
    Possede<QWidget> Parent = FairePossede<QWidget>();
    TGrilleAbsenceEssai* Grille = nullptr;

    // Durand's Monday and Tuesday (or the days given), rows 0 to 5, the lanes given, weeks 1 to 10.
    void Creer(TypeListeCouloirs ACouloirs, std::function<void(TEmploiCodesEssai&)> APreparer = {},
               std::vector<int32_t> AJours = {0, 1})
    {
        auto m = FairePossede<TEmploiCodesEssai>(&commune);
        Modele = m.get();
        if (APreparer)
            APreparer(*Modele);
        Modele->Dimensionner({0}, ACouloirs, AJours, 6, 0);
        Modele->SetRessourceGrille({CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, f.Durand)}, TBaseEssaiRelations::Semaines(1, 10));
        Parent->resize(400, 500);
        Grille = test::CreerEnfant<TGrilleAbsenceEssai>(Parent.get(), true, FairePossede<TRangeurBlocsParCliques>(),
                                                        FairePossede<TOptionsGrille>(), nullptr, std::move(m));
        Grille->resize(400, 500);
        Grille->Reconstruire();
    }
    TSXBlocAbsence* Bloc(uint32_t ACours) const
    {
        for (const auto& c : Grille->Controles())
            if (auto* b = dynamic_cast<TSXBlocAbsence*>(c.get()); b && b->InfoBloc()->InfoCours->NumeroRef == ACours)
                return b;
        return nullptr;
    }
    QImage Image() const
    {
        QImage image(Grille->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        Grille->render(&image);
        return image;
    }
};

TEST_F(BlocsAbsence, CouleursDesCodes)
{
    Creer({0});
    const struct { int32_t Code; size_t Nombre; TypeCouleurGrille Couleur; Qt::BrushStyle Style; } cas[] = {
        {-1, 0, 0, Qt::NoBrush},
        {0, 1, 0x9999FF, Qt::SolidPattern},
        {1, 1, 0x99FF99, Qt::SolidPattern},
        {2, 1, JeuxCouleursReference().CouleurMoyen1, Qt::DiagCrossPattern},
        {5, 0, 0, Qt::NoBrush},
    };
    for (const auto& c : cas) {
        TypeCouleursIndispo couleurs;
        Grille->GetCouleurIndispo(c.Code, couleurs);
        ASSERT_EQ(couleurs.size(), c.Nombre) << c.Code;
        if (c.Nombre != 0) {
            EXPECT_EQ(couleurs[0].Couleur, c.Couleur) << c.Code;
            EXPECT_EQ(couleurs[0].Style, c.Style) << c.Code;
        }
    }
}

TEST_F(BlocsAbsence, BlocDeDeuxHeuresGardeLesDeuxCouleurs)
{
    // Maths: Monday (slice 0), rows 0 and 1.
    Creer({0}, [](TEmploiCodesEssai& m) { m.Codes = {{{0, 0}, 0}, {{0, 1}, 1}}; });
    TSXBlocAbsence* b = Bloc(f.MathsA);
    ASSERT_NE(b, nullptr);
    const QImage image = Image();
    const QRect r = b->Rect();
    const int32_t pph = Grille->Geometrie().PixelsParHoraire();
    // Near the right edge of each hour, below the subject's text.
    const QPoint premiere(r.right() - 3, r.top() + pph - 4), seconde(r.right() - 3, r.top() + 2 * pph - 4);
    EXPECT_EQ(image.pixelColor(premiere), QColorDeCouleur(0x9999FF));
    EXPECT_EQ(image.pixelColor(seconde), QColorDeCouleur(0x99FF99));
}

TEST_F(BlocsAbsence, SeulementLesCouloirsDuCours)
{
    // Lanes shown in the order 0, 2, 1: the course's lanes 0 and 2 stand side by side.
    Creer({0, 2, 1}, [](TEmploiCodesEssai& m) { m.Couloirs = CouloirsDe({0, 2}); });
    ASSERT_NE(Bloc(f.MathsA), nullptr);
    Grille->Peintes.clear();
    Image();
    // The grid paints each cell of Monday and Tuesday once; the block paints its two rows of
    // Monday again, on lanes 0 and 2 only.
    for (TypeHoraire h : {0, 1}) {
        EXPECT_EQ((Grille->Peintes[{0, h}]), 3) << h;
        EXPECT_EQ((Grille->Peintes[{1, h}]), 2) << h;
        EXPECT_EQ((Grille->Peintes[{2, h}]), 3) << h;
    }
    EXPECT_EQ((Grille->Peintes[{1, 3}]), 2);
}

TEST_F(BlocsAbsence, CocheDAppelEtMatiere)
{
    TypeAppel appel;
    appel.NumeroCours = f.MathsA;
    appel.Semaine = 1;
    f.Base->XiAppel()->CreerCS(appel);
    const struct { const char* Nom; bool Absences; uint32_t Cours; bool Coche; } cas[] = {
        {"appel fait, absences montrées", true, f.MathsA, true},
        {"appel fait, absences cachées", false, f.MathsA, false},
        {"pas d'appel", true, f.LanguesCours, false},
    };
    for (const auto& c : cas) {
        // Monday and Friday (Langues).
        Creer({0}, [&](TEmploiCodesEssai& m) { m.AvecAbsences = c.Absences; }, {0, 4});
        TSXBlocAbsence* b = Bloc(c.Cours);
        ASSERT_NE(b, nullptr) << c.Nom;
        EXPECT_EQ(b->AvecCocheAppel(), c.Coche) << c.Nom;
    }
    // The subject of the course, the resource of the slice being a teacher.
    const uint32_t maths = f.Matiere(QStringLiteral("Mathématiques"));
    TypeCours cours = f.Base->XiCours()->Get(f.MathsA);
    cours.NumeroMatiere = maths;
    f.Base->XiCours()->ModifierCS(f.MathsA, cours);
    Creer({0});
    ASSERT_NE(Bloc(f.MathsA), nullptr);
    EXPECT_EQ(Bloc(f.MathsA)->Libelle(), QStringLiteral("Mathématiques"));
}

} // namespace
} // namespace orv
