// The base supplier of the grid's context menus: one menu owned at a time, the trace item's
// texts, and the expanded grid of a tab group opened in a modal window.
#include "controls/grillevue/Bloc.h"
#include "controls/grillevue/FournisseurPopupGrilleStd.h"
#include "controls/grillevue/GroupeOnglets.h"
#include "controls/grillevue/OngletNonDeveloppable.h"
#include "controls/grillevue/SXGrille.h"

#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/GrilleModeleEssai.h"
#include "core/trace/Trace.h"
#include "platform/rtl/Possede.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace orv {
namespace {

using test::PositionEssai;

// Notes the lines traced.
class TTraceurNotes : public TCustomTraceur
{
public:
    // Overriding one TracerChaine hides the base's other overloads; the using declaration below
    // brings them back.
    QString TracerChaine(const QString& AChaine) override
    {
        Lignes.push_back(AChaine);
        return AChaine;
    }
    using TCustomTraceur::TracerChaine;
    QStringList Lignes;
};

// A grid of one slice whose three courses of day 0 make a group of three tabs.
struct GrilleMenus
{
    // The model is filled after the grid exists, so Reconstruire has to run before the grid holds
    // a control for these courses.
    GrilleMenus() : Commune(test::FabriqueDiagnosticEssai(&Etat))
    {
        Commune.FNbHorairesMaster = 8;
        Commune.FNbPlagesMaster = 5;
        Commune.FTailleSequenceMaster = 2;
        Parent = FairePossede<QWidget>();
        Parent->resize(400, 400);
        Grille = NouvelleGrille(Parent.get(), Commune, &Modele);
        // The three courses share one position and the same lanes, so they collide and end up as
        // tabs of one group.
        Modele->Cours = {{10, PositionEssai(0, 0, 4, {1}, CouloirsDe({0, 1}))},
                         {11, PositionEssai(0, 0, 4, {1}, CouloirsDe({0, 1}))},
                         {12, PositionEssai(0, 0, 4, {1}, CouloirsDe({0, 1}))}};
        Grille->Reconstruire();
    }
    static TSXGrille* NouvelleGrille(QWidget* AParent, TInfoCommuneGrille& ACommune, test::TInfoGrilleEssai** AModele = nullptr)
    {
        auto modele = FairePossede<test::TInfoGrilleEssai>(&ACommune);
        modele->Dimensionner({0, 1, 2, 3, 4}, {0, 1}, {1}, 8, 0);
        InstallerActionneur<test::TActionneurGrilleEssai>(*modele, TypeModeSelection::cSelecBloc);
        // The raw pointer is taken before the move below empties modele; the grid then owns the
        // model, and the caller's pointer is valid as long as the grid.
        if (AModele)
            *AModele = modele.get();
        return test::CreerEnfant<TSXGrille>(AParent, true, FairePossede<TRangeurBlocsParCliques>(),
                                           FairePossede<TOptionsGrille>(), nullptr, std::move(modele));
    }
    // Gives the first tab group among the grid's controls, null when there is none; with this
    // model it is the only one expected.
    TSXGroupeOnglets* Groupe() const
    {
        for (const auto& c : Grille->Controles())
            if (auto* g = dynamic_cast<TSXGroupeOnglets*>(c.get()))
                return g;
        return nullptr;
    }
    // Finds an item by its exact text; null when absent, which the tests also use to show that a
    // menu lacks an item.
    static QAction* Item(TSXPopupMenu* AMenu, const QString& ATexte)
    {
        for (QAction* a : AMenu->actions())
            if (a->text() == ATexte)
                return a;
        return nullptr;
    }

    // The order of these members matters: Commune is built on the address of Etat, and the grid's
    // model on that of Commune. Destruction runs in reverse, so Parent frees the grid before what
    // it refers to.
    test::TEtatDiagnosticEssai Etat;
    TInfoCommuneGrille Commune;
    test::TInfoGrilleEssai* Modele = nullptr;
    Possede<QWidget> Parent;
    TSXGrille* Grille = nullptr;
};

TEST(FournisseurPopupGrille, UnSeulMenuALaFoisEtSesTraces)
{
    GrilleMenus v;
    TTraceurNotes traceur;
    IPtr<TFournisseurPopupGrille> f = CreerPartage<TFournisseurPopupGrille>(&traceur);
    // Lets the tab group's own GetPopupMenu below reach this supplier through its grid.
    v.Grille->SetFournisseurPopup(IPtr<IFournisseurPopupGrille>(f.get()));
    TSXGroupeOnglets* g = v.Groupe();
    ASSERT_NE(g, nullptr);
    std::vector<TSXBloc*> blocs = g->Blocs();
    // Three tabs, yet a single block control; it serves as the sender in the two block cases
    // below.
    ASSERT_EQ(blocs.size(), 1u);
    // Leaves out the middle course, 11, so that the expected text, courses 10 and 12, shows the
    // trace follows the selection passed and not the whole group.
    TypeInfosBlocs selection = {v.Modele->Blocs()[0], v.Modele->Blocs()[2]};

    struct Cas
    {
        std::function<TSXPopupMenu*()> demander;
        QString trace;
    };
    // The last case has no course being moved, hence the course 0 in its text.
    const Cas cas[] = {
        {[&] { return f->GetPopupGrille(v.Grille, CelluleMaster(1, 2, 0, 3)); },
         QStringLiteral("Cellule = T 1, P 2 H 3, C 0 (tracé depuis TSXGrille)")},
        {[&] { return g->GetPopupMenu(); }, QStringLiteral("Groupe onglets = #0 (tracé depuis TSXGroupeOnglets)")},
        {[&] { return f->GetPopupBlocs(blocs[0], selection); },
         QStringLiteral("Popup blocs sélectionnés : <cours 10 tranche 1><cours 12 tranche 1> (tracé depuis TSXBloc)")},
        {[&] { return f->GetPopupGabaritDeplacement(blocs[0]); },
         QStringLiteral("GabaritDeplacement = cours 0 (tracé depuis TSXBloc)")},
    };
    // A QPointer turns null when its menu is destroyed, which is how the test sees that the menu
    // was freed.
    QPointer<TSXPopupMenu> precedent;
    for (const Cas& c : cas) {
        TSXPopupMenu* m = c.demander();
        ASSERT_NE(m, nullptr);
        // The menu asked before is freed when the next one is built.
        EXPECT_TRUE(precedent.isNull());
        EXPECT_EQ(f->MenuEnCours(), m);
        precedent = m;
        QAction* trace = GrilleMenus::Item(m, QStringLiteral("Trace pour debug"));
        ASSERT_NE(trace, nullptr);
        traceur.Lignes.clear();
        // Run in code: the supplier's own test, whose subject is the menu it builds for each asker.
        trace->trigger();
        EXPECT_EQ(traceur.Lignes, QStringList({c.trace}));
        // One more request replaces the menu just tested, so precedent must be null by the next
        // pass.
        f->GetPopupGrille(v.Grille, CelluleMaster(1, 0, 0, 0));
    }
    // Only the tab group's menu offers to expand.
    EXPECT_NE(GrilleMenus::Item(g->GetPopupMenu(), QStringLiteral("développer onglets")), nullptr);
    EXPECT_EQ(GrilleMenus::Item(f->GetPopupGrille(v.Grille, CelluleMaster(1, 0, 0, 0)), QStringLiteral("développer onglets")), nullptr);
    // The supplier holds a plain pointer to traceur, which is destroyed before v; the grid lets go
    // of the supplier while both still exist.
    v.Grille->SetFournisseurPopup({});
}

TEST(FournisseurPopupGrille, GroupeNonDeveloppableNeMontreRien)
{
    GrilleMenus v;
    int32_t appels = 0;
    struct Cas
    {
        bool avecFabrique;
        bool leve;
    };
    // The first case has no factory and goes through CreerGrilleVueOnglets; the second has one
    // that raises the exception. Only the second counts a call, hence the 1 expected in appels.
    for (const Cas& c : {Cas{false, false}, Cas{true, true}}) {
        TFabriqueGrilleDeveloppee fabrique;
        if (c.avecFabrique)
            fabrique = [&](TSXGroupeOnglets*, QWidget*) -> TSXGrille* {
                ++appels;
                throw EOngletNonDeveloppable(QStringLiteral("non"));
            };
        IPtr<TFournisseurPopupGrille> f = CreerPartage<TFournisseurPopupGrille>(nullptr, fabrique);
        TSXPopupMenu* m = f->GetPopupOnglets(v.Groupe());
        test::TPiloteBoites pilote;
        // Run in code: the supplier's own test of its item (the right click on a group: GrilleVueOnglets).
        EXPECT_NO_THROW(GrilleMenus::Item(m, QStringLiteral("développer onglets"))->trigger());
        // No box seen means that DevelopperOnglets returned before exec, although the window had
        // already been created.
        EXPECT_EQ(pilote.NombreBoitesVues(), 0);
    }
    EXPECT_EQ(appels, 1);
    // Another failure passes on.
    IPtr<TFournisseurPopupGrille> f = CreerPartage<TFournisseurPopupGrille>(
        nullptr, [](TSXGroupeOnglets*, QWidget*) -> TSXGrille* { throw std::runtime_error("autre"); });
    // Called directly rather than through the menu item, so the exception reaches the test without
    // crossing a Qt signal.
    EXPECT_THROW(f->DevelopperOnglets(v.Groupe()), std::runtime_error);
}

TEST(FournisseurPopupGrille, CoursModifieRemplaceLaGrilleDeveloppeeParUnMessage)
{
    GrilleMenus v;
    // The expanded grid gets a common part of its own. It is declared here, outside the factory,
    // because the model keeps its address until the window is freed.
    TInfoCommuneGrille communeDeveloppee(test::FabriqueDiagnosticEssai(&v.Etat));
    communeDeveloppee.FNbHorairesMaster = 8;
    communeDeveloppee.FNbPlagesMaster = 5;
    communeDeveloppee.FTailleSequenceMaster = 2;
    QPointer<TSXGrille> developpee;
    TSXGroupeOnglets* groupeRecu = nullptr;
    IPtr<TFournisseurPopupGrille> f = CreerPartage<TFournisseurPopupGrille>(nullptr, [&](TSXGroupeOnglets* AGroupe, QWidget* AParent) {
        groupeRecu = AGroupe;
        // With a layout already in place, the supplier does not add its own, and the message is
        // later added to this layout instead of being sized to the window.
        new QVBoxLayout(AParent);
        TSXGrille* g = GrilleMenus::NouvelleGrille(AParent, communeDeveloppee);
        AParent->layout()->addWidget(g);
        developpee = g;
        return g;
    });
    TSXPopupMenu* m = f->GetPopupOnglets(v.Groupe());
    test::TPiloteBoites pilote;
    QString texte;
    bool grilleCachee = false;
    QString titre;
    // Runs while trigger is blocked in the modal window, so what the test needs is copied to
    // locals and checked once the window is gone.
    pilote.Puis([&](QWidget& ABoite) {
        titre = ABoite.windowTitle();
        ASSERT_FALSE(developpee.isNull());
        // A course changed: the grid is not rebuilt, the message takes its place (once).
        developpee->MarquerAReconstruire(11);
        // A second changed course must not add a second label: the text is copied only if exactly
        // one is found, and otherwise stays empty and fails the check below.
        developpee->MarquerAReconstruire(12);
        const auto panneaux = ABoite.findChildren<QLabel*>(QStringLiteral("PanneauCoursModifie"));
        if (panneaux.size() == 1 && panneaux[0]->isVisible())
            texte = panneaux[0]->text();
        grilleCachee = !developpee->isVisible();
        // Closes the window, without which exec, and so trigger, would not return.
        static_cast<QDialog&>(ABoite).reject();
    });
    // Run in code: the supplier's own test of its item (the right click on a group: GrilleVueOnglets).
    GrilleMenus::Item(m, QStringLiteral("développer onglets"))->trigger();
    EXPECT_EQ(pilote.NombreBoitesVues(), 1);
    // The item kept only the grid and the number, so this shows that the lookup led back to the
    // same group.
    EXPECT_EQ(groupeRecu, v.Groupe());
    EXPECT_EQ(titre, QStringLiteral("Debug"));
    EXPECT_EQ(texte, QStringLiteral("Un des cours a été modifié.\nFermez et rouvrez la fenêtre de détail afin de le mettre à jour."));
    EXPECT_TRUE(grilleCachee);
    // The window and its grid are freed once closed.
    EXPECT_TRUE(developpee.isNull());
}

} // namespace
} // namespace orv
