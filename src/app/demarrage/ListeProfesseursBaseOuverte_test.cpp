// The teacher list on a base the program opened: the program started on a copy of the reference
// base, the frame the program registered as "TFicheListeProfesseur" is made and filled; a teacher
// typed on the creation row (name, then first name) is a teacher of the base that the list
// shows, a name typed over his reaches the base, and selecting him publishes him.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "app/testing/RangListeProfesseursEssai.h"
#include "app/testing/SaisiesListeProgrammeEssai.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "data/base/NetBaseTrans.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/professeurs/InfoColonneOVListeProfesseur.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

uint32_t ProfesseurNomme(TBaseXiOV& ABase, const QString& ANom)
{
    for (uint32_t p : ABase.XiRessource()->NumerosArticles())
        if (ABase.XiRessource()->Get(p).Genre == TypeGenreRessource::Professeur && ABase.XiRessource()->Get(p).Nom == ANom)
            return p;
    return 0;
}

} // namespace

TEST(ListeProfesseursBaseOuverte, LaListeMontreLesEnseignantsEtEcritDansLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        QWidget ecran;
        ecran.resize(1000, 600);
        Possede<QWidget> cadre;
        test::TFinListeProgramme fin{cadre, {}};
        auto* fiche = test::ListeProgrammeMontree<TFicheListeProfesseur>(ecran, cadre, fin, TypeGenreListe::GL_Professeur);
        ASSERT_NE(fiche, nullptr) << "l'onglet des enseignants montre encore le cadre provisoire";
        TAffichageListeProfesseur& table = *fiche->TableAffichage();
        TOzMStringList& grille = *fiche->Liste()->Liste();

        // A teacher typed on the creation row: the name, then the first name.
        const int32_t colNom = test::ColonneAfficheeDe(*fiche, TypeColonneProf::ColProfNom);
        const int32_t colPrenom = test::ColonneAfficheeDe(*fiche, TypeColonneProf::ColProfPrenom);
        ASSERT_GE(colNom, 0);
        ASSERT_GE(colPrenom, 0);
        ASSERT_EQ(grille.FixedRows(), 2);
        test::SaisirSurLigneDeCreation(*fiche, {{colNom, QStringLiteral("Enseignant Essai")},
                                                {colPrenom, QStringLiteral("Jeanne")}});
        const uint32_t cree = ProfesseurNomme(ABase, QStringLiteral("Enseignant Essai"));
        ASSERT_NE(cree, 0u) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(ABase.XiRessource()->Get(cree).Genre, TypeGenreRessource::Professeur);
        EXPECT_EQ(ABase.XiRessource()->Get(cree).Prenom, QStringLiteral("Jeanne"));
        ASSERT_NE(table.GetPremierArticleDeProf(cree, true), nullptr);

        // A name typed over his in the list reaches the base.
        const uint32_t rang = test::RangDuProfesseurEssai(table, cree);
        ASSERT_NE(rang, 0u);
        test::SaisirDansCellule(*fiche, colNom, rang, QStringLiteral("Renomme Essai"));
        EXPECT_EQ(ABase.XiRessource()->Get(cree).Nom, QStringLiteral("Renomme Essai"))
            << programme.Messages.join(QStringLiteral(" | ")).toStdString();

        // The selected teacher is published for the displays beside the list.
        test::CliquerLigne(*fiche->Liste(), rang);
        EXPECT_EQ(SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)].NoElementSelectionne, cree);

        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}

// A name pasted on the creation row (the clipboard, then Ctrl+V in the row's visible editor) that
// is longer than the list's 30 characters is cut there as a typed one is: the teacher is created
// under its first 30 characters, and nothing is told.
TEST(ListeProfesseursBaseOuverte, UnNomColleTropLongEstCoupeCommeUnNomTape)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    QString colle;
    uint32_t cree = 0;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        QWidget ecran;
        ecran.resize(1000, 600);
        Possede<QWidget> cadre;
        test::TFinListeProgramme fin{cadre, {}};
        auto* fiche = test::ListeProgrammeMontree<TFicheListeProfesseur>(ecran, cadre, fin, TypeGenreListe::GL_Professeur);
        ASSERT_NE(fiche, nullptr);
        const int32_t colNom = test::ColonneAfficheeDe(*fiche, TypeColonneProf::ColProfNom);
        const int32_t colPrenom = test::ColonneAfficheeDe(*fiche, TypeColonneProf::ColProfPrenom);
        ASSERT_GE(colNom, 0);
        ASSERT_GE(colPrenom, 0);
        test::CollerSurLigneDeCreation(*fiche, colNom, QStringLiteral("Zorglub-Martin de la Tour d'Auvergne"), colle);
        test::SaisirSurLigneDeCreation(*fiche, {{colPrenom, QStringLiteral("Jean")}});
        cree = ProfesseurNomme(ABase, QStringLiteral("Zorglub-Martin de la Tour d'Au"));
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(colle, QStringLiteral("Zorglub-Martin de la Tour d'Au"));
    EXPECT_NE(cree, 0u) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(programme.Messages.isEmpty()) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
}
