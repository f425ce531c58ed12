// The main menu's selection commands on a base the program opened. "Affecter un calendrier...":
// two classes of the test's own are selected in the class list; the command opens the shared
// selection dialog over the base's calendars, and the calendar chosen there becomes the calendar
// of both classes in the base. A room, which has no calendar, is refused and named in the box
// that ends the command.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"

#include "business/services/EnveloppesRessources.h"
#include "data/selection/ListeSelection.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/TableItemsMenus.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Ressource.h"
#include "rules/dialogues/FicheSelection.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace orv;

TEST(CommandesSelectionBaseOuverte, LeCalendrierChoisiDevientCeluiDesClassesSelectionnees)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    uint32_t calendrier = 0;
    std::vector<uint32_t> calendriersApres;
    int32_t lignesVues = -1;
    bool sansRefus = false;
    bool salleRefusee = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        TFicheMenus* menus = app ? app->FicheMenus() : nullptr;
        ASSERT_NE(menus, nullptr);
        TypeCalendrier c;
        ABase.XiCalendrier()->InitialiserArticle(c);
        c.Libelle = QStringLiteral("Calendrier essai commandes");
        calendrier = ABase.XiCalendrier()->CreerCS(c);
        ASSERT_NE(calendrier, 0u);
        const std::vector<uint32_t> calendriers = ABase.XiCalendrier()->NumerosArticles();
        const auto rang = int32_t(std::find(calendriers.begin(), calendriers.end(), calendrier) - calendriers.begin());
        const uint32_t classe1 = CreerClasseViaService(QStringLiteral("CAL1"), QStringLiteral("Classe calendrier 1"), 20);
        const uint32_t classe2 = CreerClasseViaService(QStringLiteral("CAL2"), QStringLiteral("Classe calendrier 2"), 20);
        ASSERT_NE(classe1, 0u);
        ASSERT_NE(classe2, 0u);
        DefinirGenreListeCourant(TypeGenreListe::GL_Classe);
        auto& selection = InfosListes()[size_t(TypeGenreListe::GL_Classe)].Selection;
        selection.Vider();
        selection.Ajouter(test::RelationDeRessourceEssai(ABase, classe1));
        selection.Ajouter(test::RelationDeRessourceEssai(ABase, classe2));
        const int32_t messagesAvant = int32_t(programme.Messages.size());
        QObject garde;
        const auto choisir = [&] {
            TFicheSelection* f = FicheSelection();
            if (!f)
                return;
            lignesVues = f->ListeSelection()->NombreLignes();
            f->ListeSelection()->SelectionnerLigne(rang);
            f->BoutonValider()->click();
        };
        QTimer::singleShot(20, &garde, choisir);
        QAction item;
        menus->Executer(TypeCommandeMenu::CmdAffecterCalendrierClick, &item);
        for (const uint32_t classe : {classe1, classe2})
            calendriersApres.push_back(ABase.XiRessource()->Get(classe).NumeroCalendrier);
        sansRefus = programme.Messages.size() == messagesAvant;

        // A room takes no calendar: refused, and named.
        const uint32_t salle = CreerSalleViaService(QStringLiteral("CAL3"), QStringLiteral("Salle calendrier"), 20);
        DefinirGenreListeCourant(TypeGenreListe::GL_Salle);
        auto& salles = InfosListes()[size_t(TypeGenreListe::GL_Salle)].Selection;
        salles.Vider();
        salles.Ajouter(test::RelationDeRessourceEssai(ABase, salle));
        QTimer::singleShot(20, &garde, choisir);
        menus->Executer(TypeCommandeMenu::CmdAffecterCalendrierClick, &item);
        salleRefusee = ABase.XiRessource()->Get(salle).NumeroCalendrier != calendrier
                       && programme.Messages.join(QLatin1Char('|')).contains(QStringLiteral("Salle calendrier"));
        salles.Vider();
        selection.Vider();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_GE(lignesVues, 2) << "the dialog lists every calendar of the base";
    EXPECT_EQ(calendriersApres, std::vector<uint32_t>({calendrier, calendrier}))
        << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(sansRefus);
    EXPECT_TRUE(salleRefusee) << programme.Messages.join(QLatin1Char('|')).toStdString();
}
