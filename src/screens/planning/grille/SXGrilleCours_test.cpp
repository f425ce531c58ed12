// The course grid view over the test base, rendered offscreen into pictures: the lines of the
// blocks, their badges by kind of grid and of course, the booking-request block, the tab hint,
// the diagnostic margin of a cell, and a reference picture of a teacher's week.
#include "screens/planning/grille/InfoGrilleCoursEmploiJour.h"
#include "screens/planning/grille/OptionsGrilleCours.h"
#include "screens/planning/grille/OptionsGrilleDebug.h"
#include "screens/planning/grille/SXBlocCours.h"
#include "screens/planning/grille/SXGrilleCours.h"
#include "screens/planning/grille/SXGroupeOngletsCours.h"
#include "screens/planning/grille/SourceBlocsCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "controls/grillemodele/RangeurBlocs.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Couleurs.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "grid/cours/DiagnosticGrilleCours.h"
#include "grid/testing/GrilleStdEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/grille/testing/JeuCouleursGrilleEssai.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace orv {
namespace {

using test::TBaseEssaiRelations;
using B = TBaseEssaiRelations;
using A = TypeGenreAAfficher;

// Answers with fixed texts; the pictures are solid squares of telling colours.
class TSourceBlocsEssai : public ISourceBlocsCours
{
public:
    // The display table starts with its defaults, so a test that leaves it alone sees the same
    // fields shown on each run.
    TSourceBlocsEssai() { Table.RemplirParDefaut(); }
    const TXiInfoAfficheePlanning* InfosAffichees() const override { return &Table; }
    bool SitesActifs() const override { return false; }
    // Datee, like Appel, Seance and Peres, is read again at each call: a test may change it
    // between two renders without rebuilding the grid.
    bool EstGrilleDatee() const override { return Datee; }
    TypeCouleurGrille CouleurCours(uint32_t, const TypeRessourceEx&, const TypeDomaine&) const override
    {
        // The red and blue bytes are equal, so the value gives the same light green whichever of
        // the two comes first.
        return 0xCCFFCC;
    }
    QStringList Elements(TypeGenreAAfficher AGenre, uint32_t, const TypeRessourceEx&, const TypeDomaine&) const override
    {
        // Two classes are given, so that a test can tell names joined on one line from names on
        // separate lines. A kind not named here gives an empty list.
        switch (AGenre) {
        case A::AffMatiere: return {QStringLiteral("Maths")};
        case A::AffProf: return {QStringLiteral("Durand")};
        case A::AffClasse: return {QStringLiteral("6A"), QStringLiteral("6B")};
        case A::AffSalle: return {QStringLiteral("101")};
        default: return {};
        }
    }
    TypeParenteCours Parente(uint32_t ACours) const override
    {
        return Peres.count(ACours) ? TypeParenteCours::CoursPere : TypeParenteCours::CoursSimple;
    }
    bool CoursProtege(uint32_t) const override { return false; }
    bool AppelFait(uint32_t, uint32_t) const override { return Appel; }
    uint32_t NumeroSeance(uint32_t, uint32_t) const override { return Seance; }
    TypeDemandesBloc Demandes(uint32_t, uint32_t, const TypeDomaine&) const override { return {2, {}, {}}; }
    // With false, the move template's hint speaks of creating a course, not a booking request.
    bool CreationParDemandeReservation(const std::vector<TypeRessourceEx>&) const override { return false; }
    QImage Image(const QString& ANom) const override
    {
        // Each picture is one opaque colour: green for the tick, red for the small lock, blue for
        // another name. Finding a single pixel of that colour tells which badge was painted.
        QImage i(6, 6, QImage::Format_RGB32);
        i.fill(ANom == QStringLiteral("CocheVerte") ? QColor(0, 255, 0) : ANom == QStringLiteral("VerrouRougePetit")
                                                                                ? QColor(255, 0, 0)
                                                                                : QColor(0, 0, 255));
        return i;
    }

    TXiInfoAfficheePlanning Table;
    bool Datee = false;
    bool Appel = false;
    uint32_t Seance = 0;
    std::set<uint32_t> Peres;
};

bool ContientCouleur(const QImage& AImage, const QRect& AZone, const QColor& ACouleur)
{
    // QRect's right and bottom are its last pixels, hence the inclusive bounds; points outside the
    // picture are passed over. The match is exact, so a pixel blended by smoothing does not count.
    for (int y = AZone.top(); y <= AZone.bottom(); ++y)
        for (int x = AZone.left(); x <= AZone.right(); ++x)
            if (AImage.valid(x, y) && AImage.pixelColor(x, y) == ACouleur)
                return true;
    return false;
}

class SXGrilleCoursTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These options are shared by the whole process; they are reset before and after each
        // test, so that no setting passes to the next.
        OptionsGrilleDebug() = TypeOptionsGrilleDebug();
        // The grid asks for Arial; where it is not installed, Qt takes DejaVu Sans, which keeps
        // the text's size predictable.
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
    }
    void TearDown() override { OptionsGrilleDebug() = TypeOptionsGrilleDebug(); }

    // AJourUnique: the call sheet's one-day model.
    void Creer(const std::vector<TypeRessourceEx>& ARessources, const TypeDomaine& ASemaines, bool AJourUnique = false)
    {
        // Builds a model over Commune, hands it to a new grid and lays out the blocks. A test may
        // call it again: Grille then points at the new grid, so blocks found before must be looked
        // up again.
        Possede<TInfoGrilleCoursEmploiJour> m;
        if (AJourUnique)
            m = FairePossede<TInfoGrilleCoursEmploiJourUnique>(&Commune);
        else
            m = FairePossede<TInfoGrilleCoursEmploiJourNormal>(&Commune);
        m->Dimensionner({0}, {0}, {1, 2, 3, 4, 5, 6}, Commune.FNbHorairesMaster, 0);
        m->SetRessourceGrille(ARessources, ASemaines);
        Parent.resize(720, 600);
        // The grid takes the model over, and m must not be used after this; the tests reach the
        // model through InfoGrille.
        Grille = test::CreerEnfant<TSXGrilleCours>(&Parent, true, FairePossede<TRangeurBlocsParCliques>(),
                                                   FairePossede<TOptionsGrilleCours>(test::JeuCouleursGrilleEssai()), nullptr,
                                                   std::move(m));
        // The source and the size are set before the rebuild, so both are in place when the blocks
        // are made.
        Grille->SetSourceBlocs(Source);
        Grille->resize(720, 600);
        Grille->Reconstruire();
    }
    TSXBloc* Bloc(uint32_t ACours) const
    {
        // The controls also hold tab groups, which the cast leaves out. Gives the course's first
        // block, or null when the grid shows none, so the tests assert on it before use.
        for (const auto& c : Grille->Controles())
            if (auto* b = dynamic_cast<TSXBloc*>(c.get()); b && b->InfoBloc()->InfoCours->NumeroRef == ACours)
                return b;
        return nullptr;
    }
    TInfoCours* InfoCours(uint32_t ACours) const
    {
        // Searches the model's blocks rather than the controls, so it does not need a control for
        // the course. With several blocks of one course, the last one's record is given; null when
        // there is none.
        TInfoCours* info = nullptr;
        for (const TInfoBloc* b : Grille->InfoGrille().Blocs())
            if (b->InfoCours->NumeroRef == ACours)
                info = b->InfoCours;
        return info;
    }
    // The course's move marker on its own place, as when the user starts dragging it.
    void MarquerDeplacement(TInfoCours& ACours)
    {
        // The marker keeps the address of the course record and is positioned before Commune takes
        // it over. Commune outlives the grid, so a test that sets a marker drops it before ending.
        auto marqueur = FairePossede<TMarqueur>(&ACours, std::vector<int32_t>{1}, std::vector<int32_t>{}, false);
        marqueur->Positionner(ACours.Position);
        Commune.SetMarqueurDeplacement(std::move(marqueur));
    }
    QImage Image() const
    {
        // A new QImage holds undefined pixels, hence the white fill. Rendering runs the widgets'
        // paint code without showing a window, which also lays out what is only placed while
        // painting.
        QImage image(Grille->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        Grille->render(&image);
        return image;
    }

    // The order of these fields matters: they are destroyed from last to first, so Parent and its
    // child grid go before Commune, to which the model points, and Commune before the base it
    // refers to.
    TBaseEssaiRelations f;
    TInfoCommuneGrilleCoursEmploiJour Commune{f.Base, {}, nullptr};
    std::shared_ptr<TSourceBlocsEssai> Source = std::make_shared<TSourceBlocsEssai>();
    QWidget Parent;
    TSXGrilleCours* Grille = nullptr;
};

TEST_F(SXGrilleCoursTest, LignesDUnGroupeEtDUnProfesseur)
{
    // The source ignores the course number and the weeks, so only the kind of resource makes the
    // two results differ: a group gets its classes joined on the first line, a teacher gets one
    // line per class and not his own name.
    EXPECT_EQ(LignesBlocCours(*Source, 1, CreerRessourceEx(TypeGenreRessourceEx::GroupeEx, 3), DomainePlein),
              (QStringList{QStringLiteral("6A, 6B"), QStringLiteral("Maths"), QStringLiteral("Durand"),
                           QStringLiteral("101")}));
    EXPECT_EQ(LignesBlocCours(*Source, 1, test::Prof(3), DomainePlein),
              (QStringList{QStringLiteral("Maths"), QStringLiteral("6A"), QStringLiteral("6B"), QStringLiteral("101")}));
    EXPECT_EQ(LignesBlocReservation({2, {}, {}}), QStringList{QStringLiteral("2 Demandes de réservation")});
    // With a date and a name the request has two more lines than the bare count above; only the
    // number of lines is checked.
    EXPECT_EQ(LignesBlocReservation({1, QStringLiteral("01/09/2026"), QStringLiteral("Durand")}).size(), 3);
}

TEST_F(SXGrilleCoursTest, VerrouDansLesGrillesParJourCocheDansLesDatees)
{
    Creer({test::Prof(f.Durand)}, B::Semaines(1, 1));
    TSXBloc* b = Bloc(f.Impose);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(dynamic_cast<TSXBlocCours*>(b), nullptr);
    // The top right corner, 17 pixels wide and 14 high: for a block whose right is 200, x runs
    // from 184 to 200. Keeping to the corner leaves out colours painted elsewhere in the block.
    const QRect coinHaut(b->Rect().right() - 16, b->Rect().top(), 17, 14);
    Source->Appel = true;
    QImage image = Image();
    // The call is already marked as done here, yet the lock shows: in an undated grid the call
    // does not count.
    EXPECT_TRUE(ContientCouleur(image, coinHaut, QColor(255, 0, 0)));
    EXPECT_FALSE(ContientCouleur(image, coinHaut, QColor(0, 255, 0)));
    // Only the source changes, with no rebuild, so the badge must be chosen again at each paint.
    Source->Datee = true;
    image = Image();
    EXPECT_FALSE(ContientCouleur(image, coinHaut, QColor(255, 0, 0)));
    EXPECT_TRUE(ContientCouleur(image, coinHaut, QColor(0, 255, 0)));
    EXPECT_EQ(dynamic_cast<TSXBlocCustom*>(b)->ProposerHint(0, {}), QStringLiteral("L'appel est terminé"));
}

TEST_F(SXGrilleCoursTest, LaGrilleDUnJourDeLAppelMontreLesAppelsSansTitreDeJour)
{
    struct Cas
    {
        const char* Nom;
        bool Appel;
        bool Coche;
        const char* Hint;
    };
    const Cas cas[] = {
        {"appel fait", true, true, "L'appel est terminé"},
        {"appel à faire", false, false, ""},
    };
    for (const Cas& c : cas) {
        // The blocks are not dated lessons: only the model asks for the calls.
        Source->Datee = false;
        Source->Appel = c.Appel;
        // The model is the only difference from the undated grid of the previous test, where the
        // same course shows its lock.
        Creer({test::Prof(f.Durand)}, B::Semaines(1, 1), true);
        TSXBloc* b = Bloc(f.Impose);
        ASSERT_NE(b, nullptr) << c.Nom;
        const QRect coinHaut(b->Rect().right() - 16, b->Rect().top(), 17, 14);
        const QImage image = Image();
        EXPECT_FALSE(ContientCouleur(image, coinHaut, QColor(255, 0, 0))) << c.Nom << ": no lock";
        EXPECT_EQ(ContientCouleur(image, coinHaut, QColor(0, 255, 0)), c.Coche) << c.Nom;
        EXPECT_EQ(dynamic_cast<TSXBlocCustom*>(b)->ProposerHint(0, {}), QString::fromUtf8(c.Hint)) << c.Nom;
    }
    // The day is written beside the grid's title, not above its column.
    const TypeInfoTranche jour = Grille->InfoGrille().GetInfoTrancheGrille(0);
    EXPECT_TRUE(jour.TexteLong.isEmpty());
    EXPECT_TRUE(jour.TexteCourt.isEmpty());
    Creer({test::Prof(f.Durand)}, B::Semaines(1, 1));
    EXPECT_FALSE(Grille->InfoGrille().GetInfoTrancheGrille(0).TexteLong.isEmpty()) << "the week's grids keep their days";
}

TEST_F(SXGrilleCoursTest, NumeroDeSeanceSurUneSemaineSaufCoursPere)
{
    Source->Seance = 5;
    Creer({test::Prof(f.Durand)}, B::Semaines(1, 1));
    TSXBloc* b = Bloc(f.MathsA);
    ASSERT_NE(b, nullptr);
    // The bottom right corner, 27 pixels by 17, where the badge of the lesson number is painted.
    const QRect coinBas(b->Rect().right() - 26, b->Rect().bottom() - 16, 27, 17);
    // Grid colours hold red in the low byte: 0x3399FF is red 255, green 153, blue 51, an orange.
    const QColor badge = QColorDeCouleur(0x3399FF);
    EXPECT_TRUE(ContientCouleur(Image(), coinBas, badge));
    // Parente now answers CoursPere while the lesson number is still 5, so the badge can only go
    // because of the kind of course.
    Source->Peres.insert(f.MathsA);
    EXPECT_FALSE(ContientCouleur(Image(), coinBas, badge));
    // Over two weeks no badge either.
    Source->Peres.clear();
    Creer({test::Prof(f.Durand)}, B::Semaines(1, 2));
    b = Bloc(f.MathsA);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(ContientCouleur(Image(), QRect(b->Rect().right() - 26, b->Rect().bottom() - 16, 27, 17), badge));
}

TEST_F(SXGrilleCoursTest, LeBlocPrendLaCouleurDuCoursEtSesLignesTiennent)
{
    Creer({test::Prof(f.Durand)}, B::Semaines(1, 1));
    auto* b = dynamic_cast<TSXBlocCours*>(Bloc(f.MathsA));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetCouleurFond(), 0xCCFFCC);
    const QImage image = Image();
    // The three-pixel inset keeps the block's border out of the search; otherwise a dark border
    // could pass for text in the check below.
    EXPECT_TRUE(ContientCouleur(image, b->Rect().adjusted(3, 3, -3, -3), QColorDeCouleur(0xCCFFCC)));
    // The text is black on that light colour.
    EXPECT_TRUE(ContientCouleur(image, b->Rect().adjusted(3, 3, -3, -3), QColor(0, 0, 0)));
}

TEST_F(SXGrilleCoursTest, LaMargeDUneCelluleLibreEstPossibleDesDeuxCotes)
{
    Creer({test::Prof(f.Durand)}, B::Semaines(1, 5));
    TInfoCours* maths = InfoCours(f.MathsA);
    ASSERT_NE(maths, nullptr);
    MarquerDeplacement(*maths);
    // The margin only reads a diagnosis already made, so the moved course is marked and diagnosed
    // before a cell is evaluated.
    Commune.GetDiagnostic(&Grille->InfoGrille())->Diagnostiquer(maths, maths->Position);
    TypeCelluleMaster libre;
    libre.Tranche = 2; // Tuesday
    libre.Plage = 0;
    libre.Horaire = 12;
    const TypeEvaluationCelluleDiagnostic e = Grille->EvaluerCelluleDiagnostic(libre);
    // 1 on both sides means possible, and the two counts of weeks stay at 0.
    EXPECT_EQ(e.RemplissageGauche, 1);
    EXPECT_EQ(e.RemplissageDroite, 1);
    EXPECT_EQ(e.MeilleuresSemaines, 0);
    EXPECT_EQ(e.AutresSemaines, 0);
    QImage image(100, 40, QImage::Format_RGB32);
    // Black marks what the margin leaves untouched, which the last pixel check relies on.
    image.fill(Qt::black);
    {
        QPainter p(&image);
        // Called outside a paint event, the grid has no region noted, so the cell is not skipped.
        // The inner block ends the painter before the pixels are read.
        Grille->PeindreMargeDiagnostic(p, {0, 0, 100, 40}, libre);
    }
    const QColor possible = QColorDeCouleur(Grille->Options().Diagnostic.COULEUR_EVAL_POSSIBLE);
    // On a cell 100 wide, x = 35 falls in the left half and x = 65 in the right one; x = 5 lies
    // outside the fills and keeps the background.
    EXPECT_EQ(image.pixelColor(35, 20), possible);
    EXPECT_EQ(image.pixelColor(65, 20), possible);
    EXPECT_EQ(image.pixelColor(5, 20), QColor(Qt::black));
    Commune.SetMarqueurDeplacement(nullptr);
}

TEST_F(SXGrilleCoursTest, IndiceDUnOngletCompteSesBlocsParmiCeuxDuGroupe)
{
    // Seven courses of Durand on Tuesday at the same hour: one group of tabs.
    // The first is locked: its tab writes in red.
    uint32_t verrouille = 0;
    for (int i = 0; i < 7; ++i) {
        // Place 24 is the fifth place of the second day, with twenty places a day. The seven
        // courses share it and the same weeks, so their blocks compete for one spot and end up in
        // tabs.
        const uint32_t c = f.Cours(TypeParenteCours::CoursSimple, i == 0 ? TypeEtatCours::Impose : TypeEtatCours::Pose,
                                   20 + 4, 2, B::Semaines(1, 5));
        f.RelationCours(c, f.Durand, B::Semaines(1, 5));
        if (i == 0)
            verrouille = c;
    }
    // Called after the courses are in the base, since the blocks are made when the grid is built.
    Creer({test::Prof(f.Durand)}, B::Semaines(1, 5));
    const TSXGroupeOngletsCours* groupe = nullptr;
    for (const auto& c : Grille->Controles())
        if (auto* g = dynamic_cast<const TSXGroupeOngletsCours*>(c.get()))
            groupe = g;
    ASSERT_NE(groupe, nullptr);
    const int32_t total = Grille->Rangeur().NbBlocsTousOngletsGroupe(groupe->NumeroGroupe());
    EXPECT_EQ(total, 7);
    (void)Image(); // the strip of buttons is laid out by the paint
    QString indice;
    // Points are counted from the group's own corner. The scan goes row by row and stops at the
    // first point with a hint, which is the first visible button.
    for (int y = 0; y < groupe->Rect().height() && indice.isEmpty(); ++y)
        for (int x = 0; x < groupe->Rect().width() && indice.isEmpty(); ++x)
            indice = groupe->ProposerHint(0, QPoint(x, y));
    // The first button stands for the tab at the current offset, so the expected count is that
    // tab's and not simply tab 0's.
    const int32_t premier = Grille->Rangeur().NbBlocsOnglet(groupe->NumeroGroupe(), groupe->OffsetCourant());
    EXPECT_EQ(indice, QStringLiteral("%1 / %2 cours ").arg(premier).arg(7));
    int32_t rouges = 0;
    for (int32_t o = 0; o < groupe->NbOnglets(); ++o) {
        bool enfonce = false;
        TypeCouleurGrille texte = 0, fond = 0;
        groupe->GetCouleursOnglet(o, enfonce, texte, fond);
        bool avecVerrouille = false;
        for (const TInfoBloc* b : Grille->Rangeur().GetBlocsOnglet(groupe->NumeroGroupe(), o))
            avecVerrouille = avecVerrouille || b->InfoCours->NumeroRef == verrouille;
        // Checked in both directions: a tab with the locked course must be red, and a tab without
        // it must not be.
        EXPECT_EQ(texte == 0x0000FF, avecVerrouille) << o;
        rouges += texte == 0x0000FF ? 1 : 0;
    }
    EXPECT_EQ(rouges, 1);
}

TEST_F(SXGrilleCoursTest, ReferenceSemaineDUnProfesseur)
{
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPointSize(9);
    // Family and size are fixed because the comparison is made on rendered text, which another
    // font would change.
    QApplication::setFont(police);
    // A lesson number over a single week brings the number badge into the reference picture.
    Source->Seance = 3;
    Creer({test::Prof(f.Durand)}, B::Semaines(1, 1));
    EXPECT_TRUE(test::ComparerAvecReference(Image(), ::orv::test::DossierReferencesEssai(),
                                            QStringLiteral("semaine_cours_professeur")));
}

} // namespace
} // namespace orv

namespace orv {
namespace {

TEST_F(SXGrilleCoursTest, LeGabaritDUnCoursDessineDitCommentLeCreer)
{
    Creer({test::Prof(f.Durand)}, B::Semaines(1, 5));
    TInfoCours* maths = InfoCours(f.MathsA);
    ASSERT_NE(maths, nullptr);
    MarquerDeplacement(*maths);
    // The template is built directly on the grid; its hint depends on the marker and the
    // hand-drawn course, not on these colours.
    TSXGabaritDeplacementCours gabarit(Grille, 0x808080, 0x00FF00, 1);
    // A course that was not drawn by hand: no hint.
    EXPECT_TRUE(gabarit.ProposerHint(0, {}).isEmpty());
    // The same record as the marker's: the hint compares addresses, so another record would give
    // no hint.
    Commune.SetCoursManuel(maths);
    EXPECT_EQ(gabarit.ProposerHint(0, {}), QStringLiteral("Faites un double clic pour créer le cours à cette place"));
    Commune.SetCoursManuel(nullptr);
    Commune.SetMarqueurDeplacement(nullptr);
}

} // namespace
} // namespace orv
