// The half-days and lunch-break page driven through its real bars, boxes and list over a spy
// lunch-break service: which writes a drop makes, the bars that never cross, the duration list
// bounded by the window, a refused write bringing the bar back, and a read-only user.

#include "screens/planning/parametres/FicheParametreEtablissementPauseDejeuner.h"

#include "controls/grillesimple/SXCustomGrille.h"
#include "controls/testing/ClicsEssai.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/parametres/testing/BarreGlisseeEssai.h"
#include "screens/planning/parametres/testing/ParametresEtablissementEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>

#include <memory>

namespace orv {
namespace {

using test::TMondeParametresEtablissementEssai;

// Presses the bar, moves the pointer over ALigne, releases it.
void Glisser(TFicheParametreEtablissementPauseDejeuner& APage, QWidget* ABarre, int ALigne)
{
    // The target is a row of the grid, turned into a vertical position by the page itself, so the
    // drops follow the page's own layout instead of fixed pixels.
    test::GlisserBarre(ABarre, APage.YDeLigne(uint32_t(ALigne)));
}

TSXCustomGrille& Grille(TFicheParametreEtablissementPauseDejeuner& APage)
{
    // A cast to a reference throws when the grid has another type, so a wrong grid stops the test
    // here instead of handing on a null pointer.
    return dynamic_cast<TSXCustomGrille&>(*APage.Grille());
}

class PauseDejeuner : public ::testing::Test
{
protected:
    Possede<TFicheParametreEtablissementPauseDejeuner> Page()
    {
        // The page reads Env as it is built, so a test sets the block, the refusals and the rights
        // before calling this.
        return FairePossede<TFicheParametreEtablissementPauseDejeuner>(nullptr, Env);
    }
    void ActiverPause()
    {
        // The fields are written directly, not through the service, so setting up the break adds
        // nothing to the calls the spy has noted.
        Env.Bloc.FActivation = true;
        Env.Bloc.FGenresRessources = TypeGenresRessourceEx{TypeGenreRessourceEx::ProfesseurEx};
    }

    TMondeParametresEtablissementEssai Env;
};

TEST_F(PauseDejeuner, SansPauseUneSeuleBarreQuiEcritLaDemiJournee)
{
    auto page = Page();
    // isVisibleTo answers as if the page were shown. The page is not shown here, so isVisible
    // would be false for both bars and prove nothing.
    EXPECT_FALSE(page->BarreFin()->isVisibleTo(page.get()));
    EXPECT_EQ(page->LigneDeBarre(page->BarreDebut()), 8u);
    EXPECT_EQ(page->ComboDuree()->count(), 0);
    // The shared set-up: one column a working day, one row a place, the hour titles.
    EXPECT_EQ(Grille(*page).ColCount(), 6);
    EXPECT_EQ(Grille(*page).RowCount(), 20);
    EXPECT_TRUE(bool(Grille(*page).SurTitreLigneDblClickOnLibelle));

    Glisser(*page, page->BarreDebut(), 10);
    // The whole list is compared, so a second write made by the same drop would fail the test as
    // well.
    EXPECT_EQ(Env.Service->Appels, QStringList{"PlaceDemiJournee 10"});
    EXPECT_EQ(page->LigneDeBarre(page->BarreDebut()), 10u);
    EXPECT_TRUE(Env.Messages.isEmpty());
}

TEST_F(PauseDejeuner, LesCasesEcriventLesGenresDeLaPause)
{
    using G = TypeGenreRessourceEx;
    // The one box for the pupils' side stands for four kinds, which are written together.
    const TypeGenresRessourceEx diplomes{G::GroupeEx, G::ClasseEx, G::PartieEx, G::EleveEx};
    const struct
    {
        bool Enseignants, Diplomes;
        TypeGenresRessourceEx Attendus;
    } cas[] = {{false, true, diplomes},
               {true, false, TypeGenresRessourceEx{G::ProfesseurEx}},
               {true, true, TypeGenresRessourceEx{G::ProfesseurEx, G::GroupeEx, G::ClasseEx, G::PartieEx, G::EleveEx}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(int(c.Attendus.Bits));
        // A fresh world for each case keeps the boxes ticked by one case out of the next. It is
        // declared before the page, so it is destroyed after it.
        TMondeParametresEtablissementEssai env;
        TFicheParametreEtablissementPauseDejeuner page(nullptr, env);
        page.show();
        if (c.Enseignants)
            test::CliquerCase(*page.CaseEnseignants());
        if (c.Diplomes)
            test::CliquerCase(*page.CaseDiplomes());
        EXPECT_EQ(env.Bloc.GenresRessources(), c.Attendus);
        // No switch is clicked for this: ticking one of the two boxes is enough to turn the break
        // on.
        EXPECT_TRUE(env.Bloc.Activation());
        // The window now shows with both bars and its duration list.
        EXPECT_TRUE(page.BarreFin()->isVisibleTo(&page));
        EXPECT_EQ(page.LigneDeBarre(page.BarreFin()), 12u);
        // The window runs from row 8 to row 12, so the durations on offer are 1 to 4 places.
        EXPECT_EQ(page.ComboDuree()->count(), 4);
    }
}

TEST_F(PauseDejeuner, LesBarresDeLaFenetreNeSeCroisentPas)
{
    ActiverPause();
    {
        auto page = Page();
        // Row 15 lies past the end bar at 12, so the start stops one row short of it, at 11, and
        // the half-day place follows to 11.
        Glisser(*page, page->BarreDebut(), 15);
        EXPECT_EQ(Env.Bloc.Debut(), 11u);
        EXPECT_EQ(Env.Bloc.PlaceDemiJournee(), 11u);
        EXPECT_EQ(page->LigneDeBarre(page->BarreDebut()), 11u);
    }
    // Env outlives the first page and still holds the start at 11. Back at 8, it leaves the end
    // bar room to come down to 9.
    Env.Bloc.FDebut = 8;
    {
        auto page = Page();
        Glisser(*page, page->BarreFin(), 2);
        // The filter drops the calls noted for the first page, which are still in the list.
        EXPECT_EQ(Env.Service->Appels.filter("Fin"), QStringList{"Fin 9"});
        EXPECT_EQ(page->LigneDeBarre(page->BarreFin()), 9u);
    }
}

TEST_F(PauseDejeuner, LaDureeResteDansLaFenetre)
{
    ActiverPause();
    // Six places do not fit in a window of four (12 - 8), so both the list and the duration in use
    // must stop at 4.
    Env.Bloc.FDuree = 6;
    auto page = Page();
    EXPECT_EQ(page->ComboDuree()->count(), 4);
    EXPECT_EQ(Env.Bloc.DureeService(), 4u);
    EXPECT_EQ(page->ComboDuree()->currentIndex(), 3);
    EXPECT_EQ(page->ComboDuree()->itemText(0), "1 places");

    // Setting the index from code does not emit activated, so the signal is emitted by hand. Index
    // 1 stands for 2 places.
    emit page->ComboDuree()->activated(1);
    EXPECT_EQ(Env.Bloc.DureeService(), 2u);
    emit page->ComboDuree()->activated(3);
    EXPECT_EQ(Env.Bloc.DureeService(), 4u);

    // Narrowing the window shortens the list and the stored duration.
    Glisser(*page, page->BarreFin(), 10);
    // The end has moved from 12 to 10 while the start stays at 8, which leaves 10 - 8 = 2 places.
    EXPECT_EQ(page->ComboDuree()->count(), 2);
    EXPECT_EQ(Env.Bloc.DureeService(), 2u);
    EXPECT_EQ(page->ComboDuree()->currentIndex(), 1);
}

TEST_F(PauseDejeuner, UneEcritureRefuseeRameneLaBarreEtLeDit)
{
    const struct
    {
        bool Activation;
        const char* Operation;
        int Barre; // 0 start, 1 end
        uint32_t LigneStockee;
    } cas[] = {{false, "PlaceDemiJournee", 0, 8}, {true, "Debut", 0, 8}, {true, "Fin", 1, 12}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Operation);
        TMondeParametresEtablissementEssai env;
        env.Bloc.FActivation = c.Activation;
        env.Service->Refuser.insert(QString::fromLatin1(c.Operation));
        TFicheParametreEtablissementPauseDejeuner page(nullptr, env);
        QWidget* barre = c.Barre == 0 ? page.BarreDebut() : page.BarreFin();
        // Row 5 comes before the end and row 15 after the start, so neither drop is stopped by the
        // other bar and the return can come only from the refusal.
        Glisser(page, barre, c.Barre == 0 ? 5 : 15);
        EXPECT_EQ(page.LigneDeBarre(barre), c.LigneStockee);
        // An assertion that stops the test, because the next line reads the first message.
        ASSERT_EQ(env.Messages.size(), 1);
        EXPECT_TRUE(env.Messages[0].contains("Refusé par le serveur"));
        EXPECT_EQ(env.Repeints, 0);
    }
}

TEST_F(PauseDejeuner, UnUtilisateurQuiNePeutModifierVoitLaPageGrisee)
{
    ActiverPause();
    // Each case lacks one of the two rights, which shows that neither is enough alone.
    const struct
    {
        bool Administrateur, Modification;
    } cas[] = {{true, false}, {false, true}};
    for (const auto& c : cas) {
        Env.Administrateur = c.Administrateur;
        Env.AccesSession = c.Modification ? TypeAcces::Modification : TypeAcces::Consultation;
        auto page = Page();
        for (QWidget* w : {static_cast<QWidget*>(page->CaseEnseignants()), static_cast<QWidget*>(page->CaseDiplomes()),
                           page->Grille(), page->BarreDebut(), page->BarreFin(),
                           static_cast<QWidget*>(page->ComboDuree())})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        // Row 5 differs from the stored 8, so a drop that got through would leave a call in the
        // list.
        Glisser(*page, page->BarreDebut(), 5);
        EXPECT_TRUE(Env.Service->Appels.filter("Debut").isEmpty());
        // Hour titles are typed only over a connection that may modify the base.
        EXPECT_EQ(bool(Grille(*page).SurTitreLigneDblClickOnLibelle), c.Modification);
    }
}

TEST_F(PauseDejeuner, LaPageSEnregistreSousSonNomDeClasse)
{
    TRegistreClassesCadres registre;
    TFicheParametreEtablissementPauseDejeuner::Enregistrer(registre, Env);
    QWidget proprietaire;
    QWidget* cadre = registre.Creer(QStringLiteral("TFicheParametreEtablissementPauseDejeuner"), &proprietaire);
    EXPECT_NE(dynamic_cast<TFicheParametreEtablissementPauseDejeuner*>(cadre), nullptr);
}

} // namespace
} // namespace orv
