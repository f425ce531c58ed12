// "Affecter diplome préférentiel" on a base the program opened: a teacher of the test's own,
// holding a class of the test's own as preferred diploma, is selected in the teachers' list; the
// command opens the tick-and-expand dialog with that class ticked on the first row; unticking it
// and validating takes the diploma from the teacher in the base.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"

#include "business/services/EnveloppesRessources.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/FicheSelectionAvecCoche.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/TableItemsMenus.h"
#include "timetable/tables/RelationProfesseurDiplome.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"
#include "controls/testing/ClicsEssai.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace orv;

namespace {

TFicheSelectionAvecCoche* FicheOuverte()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFicheSelectionAvecCoche*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

} // namespace

TEST(DiplomesPreferentielsBaseOuverte, DecocherUneClasseLaRetireAuProfesseur)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool avant = false, apres = true, vu = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        TFicheMenus* menus = app ? app->FicheMenus() : nullptr;
        ASSERT_NE(menus, nullptr);
        QObject garde;
        const uint32_t professeur = CreerProfesseurViaService(ABase, QStringLiteral("DIPL"), QStringLiteral("DIPL"), QString(), 0).Valeur();
        const uint32_t classe = CreerClasseViaService(ABase, QStringLiteral("CDIPL"), QStringLiteral("Classe diplôme"), 12).Valeur();
        ASSERT_NE(professeur, 0u);
        ASSERT_NE(classe, 0u);
        ASSERT_TRUE(AjouterDiplomePreferentielTableauViaService(ABase, {professeur}, classe));
        TXiRelationProfesseurDiplome& liens = *ABase.XiRelationProfesseurDiplome();
        avant = liens.NumeroArticleDeProfesseurDiplome(professeur, classe) != 0;
        DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
        auto& selection = InfosListes()[size_t(TypeGenreListe::GL_Professeur)].Selection;
        selection.Vider();
        selection.Ajouter(test::RelationDeRessourceEssai(ABase, professeur));
        QTimer::singleShot(20, &garde, [&] {
            TFicheSelectionAvecCoche* f = FicheOuverte();
            vu = f != nullptr;
            if (!vu)
                return;
            // Sorted by assignment: the ticked class comes first; a click on its tick clears it.
            TSXSkinListe* liste = f->ListeSelection();
            TOzMStringList* l = liste->Liste();
            const QRect coche = l->CellRect(liste->NumeroColonneParNom(QStringLiteral("1")), liste->FixedRows());
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, coche.center());
            test::CliquerBouton(*f->BoutonValider());
        });
        QAction item;
        menus->Executer(TypeCommandeMenu::CmdAffecterdiplomepreferentielClick, &item);
        apres = liens.NumeroArticleDeProfesseurDiplome(professeur, classe) != 0;
        selection.Vider();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(avant);
    EXPECT_TRUE(vu);
    EXPECT_FALSE(apres);
}
