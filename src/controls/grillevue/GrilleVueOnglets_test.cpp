// The expanded view of a tab group on a test source model: one slice per tab titled from the
// tabs, marks passed both ways, the refusals of a model that cannot be expanded, and the special
// hour lines across every slice.
#include "controls/grillevue/Bloc.h"
#include "controls/grillevue/FournisseurPopupGrilleStd.h"
#include "controls/grillevue/GrilleVueOnglets.h"
#include "controls/grillevue/GroupeOnglets.h"
#include "controls/grillevue/InfoGrilleVueOnglets.h"
#include "controls/grillevue/LigneHoraire.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/grillevue/OngletNonDeveloppable.h"
#include "controls/grillevue/SXSkinGrille.h"

#include "controls/grillemodele/ActionneurGrilleSelec.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/RangeurBlocs.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/GrilleModeleEssai.h"
#include "controls/testing/MenusEssai.h"
#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

namespace orv {
namespace {

using test::PositionEssai;

class TInfoCoursClonable : public test::TInfoCoursEssai
{
public:
    using test::TInfoCoursEssai::TInfoCoursEssai;
    Possede<TInfoCours> Cloner() const override { return FairePossede<TInfoCoursClonable>(NumeroRef, Position); }
};

enum class TypeVueOnglets { cAucune, cValide, cInvalide };

// A source model whose courses may be copied or not and which names an expanded model, none, or
// one of another kind; tab texts name the tab's first course.
class TInfoGrilleSource : public test::TInfoGrilleEssai
{
public:
    using test::TInfoGrilleEssai::TInfoGrilleEssai;
    void DeclarerBlocs() override
    {
        for (const test::TCoursEssai& c : Cours) {
            Possede<TInfoCours> info;
            if (Clonables)
                info = FairePossede<TInfoCoursClonable>(c.Numero, c.Position);
            else
                info = FairePossede<test::TInfoCoursEssai>(c.Numero, c.Position);
            AjouterCours(std::move(info), TypeMarqueBloc::cBlocNormal);
        }
    }
    QString GetTexteOnglet(int32_t, const TypeInfosBlocs& ABlocs) const override
    {
        return ABlocs.empty() ? QString() : QStringLiteral("Cours %1").arg(ABlocs.front()->InfoCours->NumeroRef);
    }
    TInfosLignesHoraires GetLignesHoraires() const override { return Lignes; }
    TFabriqueInfoGrille GetClasseInfoGrilleVueOnglets() const override
    {
        switch (Vue) {
        case TypeVueOnglets::cAucune: return {};
        case TypeVueOnglets::cValide:
            return [](TInfoCommuneGrille* ACommune) { return FairePossede<TInfoGrilleVueOnglets>(ACommune); };
        case TypeVueOnglets::cInvalide:
            return [](TInfoCommuneGrille* ACommune) { return FairePossede<test::TInfoGrilleEssai>(ACommune); };
        }
        return {};
    }

    bool Clonables = true;
    TypeVueOnglets Vue = TypeVueOnglets::cValide;
    TInfosLignesHoraires Lignes;
};

// A skinned source grid of 5 days of 8 rows, slices 1 and 2, lanes 0 and 1, with a block
// selection controller; courses 10, 11 and 12 collide on day 0 of slice 1 from row 2 over 2, 3
// and 4 rows: one group of three tabs.
struct GrilleSource
{
    GrilleSource() : Commune(test::FabriqueDiagnosticEssai(&Etat))
    {
        Commune.FNbHorairesMaster = 8;
        Commune.FNbPlagesMaster = 5;
        Commune.FTailleSequenceMaster = 2;
        auto modele = FairePossede<TInfoGrilleSource>(&Commune);
        Modele = modele.get();
        Modele->Dimensionner({0, 1, 2, 3, 4}, {0, 1}, {1, 2}, 8, 0);
        InstallerActionneur<test::TActionneurGrilleEssai>(*Modele, TypeModeSelection::cSelecBloc);
        Parent = FairePossede<QWidget>();
        Parent->resize(600, 600);
        Grille = test::CreerEnfant<TSXSkinGrille>(Parent.get(), true, FairePossede<TRangeurBlocsParCliques>(),
                                                  FairePossede<TOptionsGrille>(), nullptr, std::move(modele));
        Modele->Cours = {{10, PositionEssai(0, 2, 2, {1})}, {11, PositionEssai(0, 2, 3, {1})}, {12, PositionEssai(0, 2, 4, {1})}};
        Grille->Reconstruire();
        Fenetre = FairePossede<QWidget>();
        Fenetre->resize(500, 400);
    }
    TSXGroupeOnglets* Groupe() const
    {
        for (const auto& c : Grille->Controles())
            if (auto* g = dynamic_cast<TSXGroupeOnglets*>(c.get()))
                return g;
        return nullptr;
    }
    TInfoBloc* BlocSource(uint32_t ANumero) const
    {
        for (TInfoBloc* b : Modele->Blocs())
            if (b->InfoCours->NumeroRef == ANumero)
                return b;
        return nullptr;
    }
    TSXGrille* Developper() const { return CreerGrilleVueOnglets(Groupe(), Fenetre.get(), true, nullptr); }

    test::TEtatDiagnosticEssai Etat;
    TInfoCommuneGrille Commune;
    TInfoGrilleSource* Modele = nullptr;
    Possede<QWidget> Parent;
    TSXSkinGrille* Grille = nullptr;
    Possede<QWidget> Fenetre;
};

TEST(GrilleVueOnglets, TroisOngletsTroisTranches)
{
    GrilleSource v;
    ASSERT_NE(v.Groupe(), nullptr);
    ASSERT_EQ(v.Groupe()->NbOnglets(), 3);
    v.Grille->Rangeur().SetOngletCourant(v.Groupe()->NumeroGroupe(), 1);
    TSXGrille* g = v.Developper();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(typeid(*g), typeid(TSXSkinGrille));
    EXPECT_EQ(g->parentWidget(), v.Fenetre.get());
    EXPECT_EQ(g->MultiGrille(), v.Grille->MultiGrille());
    const TInfoGrille& m = g->InfoGrille();
    ASSERT_EQ(m.GetNbTranches(), 3);
    ASSERT_EQ(m.GetNbPlages(), 1);
    // The rows the group covers: 2 to 5.
    EXPECT_EQ(m.HoraireDebut(), 2);
    EXPECT_EQ(m.GetNbHoraires(), 4);
    for (int32_t t = 0; t < 3; ++t) {
        const TypeInfoTranche info = m.GetInfoTrancheGrille(t);
        SCOPED_TRACE(t);
        EXPECT_TRUE(info.TexteLong.startsWith(QStringLiteral("Cours 1")));
        EXPECT_EQ(info.TexteCourt, info.TexteLong);
        EXPECT_EQ((info.Style & cStyleSouligne) != 0, t == 1);
    }
    // Each slice holds a copy of its tab's course, and each source course is copied once.
    ASSERT_EQ(m.Blocs().size(), 3u);
    std::vector<uint32_t> numeros;
    for (const TInfoBloc* b : m.Blocs()) {
        const TypeInfosBlocs onglet = v.Grille->Rangeur().GetBlocsOnglet(v.Groupe()->NumeroGroupe(), b->Tranche);
        ASSERT_EQ(onglet.size(), 1u);
        EXPECT_EQ(onglet[0]->InfoCours->NumeroRef, b->InfoCours->NumeroRef);
        EXPECT_NE(onglet[0]->InfoCours, b->InfoCours);
        numeros.push_back(b->InfoCours->NumeroRef);
    }
    std::sort(numeros.begin(), numeros.end());
    EXPECT_EQ(numeros, (std::vector<uint32_t>{10, 11, 12}));
}

TEST(GrilleVueOnglets, MarquesPartageesAvecLaSource)
{
    GrilleSource v;
    TSXGrille* g = v.Developper();
    ASSERT_NE(g, nullptr);
    g->resize(500, 400);
    // A click on the copy of course 12 in the expanded grid selects the source block too.
    TSXBloc* copie = nullptr;
    for (const auto& c : g->Controles())
        if (auto* b = dynamic_cast<TSXBloc*>(c.get()); b && b->InfoBloc()->InfoCours->NumeroRef == 12)
            copie = b;
    ASSERT_NE(copie, nullptr);
    QTest::mouseClick(g, Qt::LeftButton, {}, copie->Rect().center());
    QCoreApplication::processEvents();
    EXPECT_EQ(copie->InfoBloc()->Marque(), TypeMarqueBloc::cBlocSelectionne);
    EXPECT_EQ(v.BlocSource(12)->Marque(), TypeMarqueBloc::cBlocSelectionne);
    EXPECT_EQ(v.BlocSource(10)->Marque(), TypeMarqueBloc::cBlocNormal);
    // Deselecting everything there deselects the source block.
    ASSERT_NE(g->ActionneurSelec(), nullptr);
    g->MultiGrille()->Actualiser(g->ActionneurSelec()->SelectionnerBloc(nullptr, false), g, nullptr);
    EXPECT_EQ(v.BlocSource(12)->Marque(), TypeMarqueBloc::cBlocNormal);
    EXPECT_TRUE(v.Commune.GetBlocsMarques({TypeMarqueBloc::cBlocSelectionne}).empty());
}

TEST(GrilleVueOnglets, ModeleNonDeveloppableNeCreeRien)
{
    struct Cas
    {
        const char* nom;
        TypeVueOnglets vue;
        bool clonables;
    };
    for (const Cas& c : {Cas{"aucune classe", TypeVueOnglets::cAucune, true}, Cas{"classe invalide", TypeVueOnglets::cInvalide, true},
                         Cas{"cours non copiables", TypeVueOnglets::cValide, false}}) {
        SCOPED_TRACE(c.nom);
        GrilleSource v;
        v.Modele->Vue = c.vue;
        v.Modele->Clonables = c.clonables;
        v.Grille->Reconstruire();
        ASSERT_NE(v.Groupe(), nullptr);
        const int32_t grilles = v.Grille->MultiGrille()->NbGrilles();
        EXPECT_THROW(v.Developper(), EOngletNonDeveloppable);
        for (QWidget* w : v.Fenetre->findChildren<QWidget*>())
            EXPECT_EQ(dynamic_cast<TSXGrille*>(w), nullptr);
        EXPECT_EQ(v.Grille->MultiGrille()->NbGrilles(), grilles);
    }
}

TEST(GrilleVueOnglets, LignesSpecialesSurToutesLesTranches)
{
    // A line of the source slice and one of every slice cross every slice of the expanded grid;
    // a line of the other slice is not shown.
    GrilleSource v;
    v.Modele->Lignes = {{TypeCodeligneHoraire::cLigneRecreation, {1, 0, 3, CouloirIndifferent}},
                        {TypeCodeligneHoraire::cLigneDemiJournee, {-1, 0, 4, CouloirIndifferent}},
                        {TypeCodeligneHoraire::cLigneDemiPension, {2, 0, 5, CouloirIndifferent}}};
    v.Grille->Reconstruire();
    TSXGrille* g = v.Developper();
    ASSERT_NE(g, nullptr);
    g->resize(500, 400);
    const QRect cellules = g->RectGrilleEcran();
    int32_t lignes = 0;
    for (const auto& c : g->Controles())
        if (auto* l = dynamic_cast<TSXLigneHoraire*>(c.get())) {
            ++lignes;
            EXPECT_EQ(l->Tranche(), -1);
            EXPECT_EQ(l->Rect().left(), cellules.left() + 1);
            EXPECT_EQ(l->Rect().right(), cellules.right());
        }
    EXPECT_EQ(lignes, 2);
}

TEST(GrilleVueOnglets, MenuDevelopperOuvreLaVueDuModele)
{
    // The supplier's expanding item, given no factory of its own, shows the group's expanded
    // grid of three slices in a modal window, freed once closed.
    GrilleSource v;
    IPtr<TFournisseurPopupGrille> f = CreerPartage<TFournisseurPopupGrille>();
    TSXPopupMenu* m = f->GetPopupOnglets(v.Groupe());
    QAction* item = nullptr;
    for (QAction* a : m->actions())
        if (a->text() == QStringLiteral("développer onglets"))
            item = a;
    ASSERT_NE(item, nullptr);
    test::TPiloteBoites pilote;
    int32_t tranches = -1;
    QPointer<TSXGrille> developpee;
    pilote.Puis([&](QWidget& ABoite) {
        std::vector<TSXGrille*> grilles;
        for (QWidget* w : ABoite.findChildren<QWidget*>())
            if (auto* g = dynamic_cast<TSXGrille*>(w))
                grilles.push_back(g);
        if (grilles.size() == 1) {
            developpee = grilles[0];
            tranches = grilles[0]->InfoGrille().GetNbTranches();
        }
        static_cast<QDialog&>(ABoite).reject();
    });
    // Chosen as the user does: the supplier the grid's, a right click on the group on show, the
    // item clicked in its menu.
    v.Grille->SetFournisseurPopup(IPtr<IFournisseurPopupGrille>(f.get()));
    v.Parent->show();
    const QRect zone = v.Groupe()->RectVisible() & v.Grille->rect();
    ASSERT_FALSE(zone.isEmpty()) << "the group is not on show";
    test::ChoisirDansLeMenuContextuel(*v.Grille, zone.center(), QStringLiteral("développer onglets"));
    EXPECT_EQ(pilote.NombreBoitesVues(), 1);
    EXPECT_EQ(tranches, 3);
    EXPECT_TRUE(developpee.isNull());
    EXPECT_EQ(v.Grille->MultiGrille()->NbGrilles(), 1);
    v.Grille->SetFournisseurPopup({});
}

} // namespace
} // namespace orv
