// The promotion list's columns, offscreen over a small base: which columns the list makes, the
// part rows painted and edited, the unfold zone of the name cell, a refused creation, a part
// renamed or refused, and a part that vanished under the list.

#include "screens/listes/classes/InfoColonneOVListeClasse.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "domain/ressources/Partition.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/classes/ColonnesClasseEssai.h"
#include "screens/listes/classes/ColonnesListeClasse.h"
#include "screens/listes/classes/MondeColonnesClasse.h"
#include "screens/listes/colonnes/ColonnesRessourceEssai.h"
#include "screens/listes/ressources/AffichageListePromotion.h"
#include "timetable/base/BaseXiOV.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace orv {
namespace {

using CC = TypeColonneClasse;
using G = TypeGenreRessource;

// One class 6A: its partition "Groupes" of TD1 and TD2, and its options Latin and Grec.
class ColonnesListeClasseEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({{"SupConstOptions1", "Options"},
                                         {"SupConstArticleNExistePlus", "L'article n'existe plus."},
                                         {"EcrClasseRessourceExistante", "Cette promotion existe déjà."},
                                         {"EcrListeClassePartitionRenommageRefuse", "Renommage refusé"}}));
        Classe = B.Ressource(G::Classe, QStringLiteral("6A"));
        B.Relier(Classe, Classe);
        TD1 = Partie(QStringLiteral("6A TD1"), G::TD);
        TD2 = Partie(QStringLiteral("6A TD2"), G::TD);
        Latin = Partie(QStringLiteral("6A Latin"), G::Option);
        Groupes = Partition(QStringLiteral("Groupes"), {TD1, TD2});
        Options = Partition(QString(), {Latin});
        Monde.Commun.Genre = G::Classe;
        TypeRessource r = B.Base->XiRessource()->Get(Classe);
        Monde.Commun.Ressources[Classe] = r;
        Contexte.Base = B.Base;
        Contexte.Rubriques = &Deployees;

        Table = FairePossede<TAffichageListePromotion>(CC::ColClasseNom,
                                                       TEnsembleColonnesLignes{CC::ColClasseCode, CC::ColClasseNom},
                                                       Contexte);
        Table->Initialiser(0, 1, true, false, false, 0);
        Liste = FairePossede<TSXSkinListe>();
        Liste->SetFixedCols(0);
        Liste->SetFixedRows(1);
        Liste->SetDefaultRowHeight(18);
        for (const auto& [genre, largeur] : {std::pair{CC::ColClasseCode, 62}, std::pair{CC::ColClasseNom, 150},
                                             std::pair{CC::ColClasseEffSaisi, 60}, std::pair{CC::ColClasseMHJ, 200},
                                             std::pair{CC::ColClasseCursus, 80}})
            Liste->AjouterColonne(FairePossede<TInfoColonneOVListeClasse>(
                TParametresColonneListeClasse{*Table, *Liste, Monde, genre, largeur, QString(), true}));
        Liste->InitialiserNombreLignes(int32_t(Table->NombreArticlesAffiches()), 2);
        Liste->resize(300, 200);
        Liste->show();
        QApplication::processEvents();
    }
    uint32_t Partie(const QString& ANom, G AGenre)
    {
        const uint32_t p = B.Ressource(AGenre, ANom);
        B.Relier(Classe, p);
        return p;
    }
    uint32_t Partition(const QString& ANom, std::initializer_list<uint32_t> AParties)
    {
        const uint32_t p = B.Partition(Classe, ANom, AParties);
        TypePartition partition = B.Base->XiPartition()->Get(p);
        partition.EstExtrait = true;
        partition.EstDeployee = true;
        B.Base->XiPartition()->ModifierCS(p, partition);
        return p;
    }
    // The rank of the first row that shows this text ("<name>" for a part row).
    int32_t RangDe(const QString& ATexte)
    {
        for (uint32_t r = 1; r <= Table->NombreArticlesAffiches(); ++r) {
            TypeAffichageListePromotion l;
            Table->GetElementDeRang(r, false, l);
            const QString t = l.FEstLignePartition ? QLatin1Char('<') + l.NomPartition + QLatin1Char('>') : l.Nom;
            if (t == ATexte)
                return int32_t(r);
        }
        return 0;
    }
    TInfoColonneOVListeClasse& Colonne(CC AGenre)
    {
        const int32_t n = Liste->NumeroColonneParNom(NomColonneClasse(AGenre));
        return *dynamic_cast<TInfoColonneOVListeClasse*>(Liste->Liste()->Colonne(n));
    }
    // Edits the cell of that column on the row of that rank; the continue flag that comes back.
    bool Editer(CC AGenre, int32_t ARang, TypeToucheDeValidation ATouche = TypeToucheDeValidation::tvRetour)
    {
        bool continuer = true;
        Colonne(AGenre).AppliquerProcedureEdition(Liste->NumeroColonneParNom(NomColonneClasse(AGenre)),
                                                  Liste->FixedRows() + ARang - 1, ATouche, continuer);
        return continuer;
    }

    test::TTraductionsEssai Traductions;
    test::TBaseEssaiVide B;
    TRubriquesDeployeesEnMemoire Deployees;
    TContexteListesRessources Contexte;
    test::TMondeColonnesClasseEssai Monde{*B.Base};
    Possede<TAffichageListePromotion> Table;
    Possede<TSXSkinListe> Liste;
    uint32_t Classe = 0, TD1 = 0, TD2 = 0, Latin = 0, Groupes = 0, Options = 0;
};

TEST(ColonnesListeClasseDefinitions, LesColonnesSuiventLaConfiguration)
{
    const auto genres = [](const TConfigurationListeClasse& AConfiguration) {
        std::set<CC> g;
        for (const TDefinitionColonneClasse& d : DefinitionsColonnesListeClasse(AConfiguration))
            g.insert(d.Genre);
        return g;
    };
    struct Cas
    {
        const char* Nom;
        TConfigurationListeClasse Configuration;
        std::set<CC> Presentes, Absentes;
    };
    TConfigurationListeClasse parEleves;
    parEleves.GestionParEleves = true;
    TConfigurationListeClasse presence;
    presence.AffichagePresence = true;
    presence.ModulesEtCursusActives = true;
    TConfigurationListeClasse cursus;
    cursus.ModulesEtCursusActives = true;
    cursus.ActivationCFA = true;
    const Cas cas[] = {
        {"effectifs par étudiants", parEleves, {CC::ColClasseEffSaisi, CC::ColClasseEffCalcule, CC::ColClasseLiensEleve},
         {CC::ColClasseEffectif, CC::ColClasseCursus, CC::ColClassePresents}},
        {"effectif saisi", {}, {CC::ColClasseEffectif, CC::ColClasseOccAnnuel},
         {CC::ColClasseEffSaisi, CC::ColClasseEffCalcule, CC::ColClasseLiensEleve}},
        {"affichage des présences", presence, {CC::ColClassePresents, CC::ColClasseNbJoursPresent, CC::ColClasseCode},
         {CC::ColClasseCursus, CC::ColClasseFamille, CC::ColClasseCalendrier, CC::ColClasseVisible}},
        {"cursus, apprentissage", cursus, {CC::ColClasseCursus, CC::ColClasseOccPeriode}, {CC::ColClasseOccAnnuel}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const std::set<CC> g = genres(c.Configuration);
        for (CC p : c.Presentes)
            EXPECT_EQ(g.count(p), 1u) << NomColonneClasse(p).toStdString();
        for (CC a : c.Absentes)
            EXPECT_EQ(g.count(a), 0u) << NomColonneClasse(a).toStdString();
    }
    // In consultation a "Modification" column is read-only, a "yes" one stays editable.
    TConfigurationListeClasse consultation;
    consultation.Consultation = true;
    for (const TDefinitionColonneClasse& d : DefinitionsColonnesListeClasse(consultation)) {
        if (d.Genre == CC::ColClasseCode || d.Genre == CC::ColClasseNom) {
            EXPECT_FALSE(d.Editable);
        }
        if (d.Genre == CC::ColClasseVisible) {
            EXPECT_TRUE(d.Editable);
        }
    }
    EXPECT_EQ(ColonneClasseDeNom(QStringLiteral("ColClasseCursus")), CC::ColClasseCursus);
    EXPECT_EQ(ColonneClasseDeNom(QStringLiteral("Inconnue")), CC::ColClasseBidon);
}

TEST_F(ColonnesListeClasseEssai, LaZoneDeDeploiementPlieAuLieuDEditer)
{
    ASSERT_EQ(RangDe(QStringLiteral("6A")), 1);
    // On the promotion row the zone is 15 pixels wide: nothing typed there.
    Monde.SurBouton = true;
    EXPECT_FALSE(Editer(CC::ColClasseNom, 1));
    EXPECT_EQ(Monde.LargeurZone, 15);
    EXPECT_EQ(Monde.Commun.Saisies, 0);
    // On a part row it is 30 pixels wide, and the part folds.
    const uint32_t lignes = Table->NombreArticlesAffiches();
    EXPECT_FALSE(Editer(CC::ColClasseNom, RangDe(QStringLiteral("<Groupes>"))));
    EXPECT_EQ(Monde.LargeurZone, 30);
    EXPECT_EQ(Monde.Commun.Saisies, 0);
    EXPECT_LT(Table->NombreArticlesAffiches(), lignes);
    // Elsewhere in the cell: the name input.
    Monde.SurBouton = false;
    Monde.Commun.Texte = QStringLiteral("6A bis");
    (void)Editer(CC::ColClasseNom, 1);
    EXPECT_EQ(Monde.Commun.Saisies, 1);
}

TEST_F(ColonnesListeClasseEssai, LeNomDUnePartitionSeRenommeOuLeRefusEstDit)
{
    const int32_t groupes = RangDe(QStringLiteral("<Groupes>"));
    ASSERT_GT(groupes, 0);
    Monde.Commun.Texte = QStringLiteral("Demi-groupes  ");
    (void)Editer(CC::ColClasseNom, groupes);
    EXPECT_EQ(Monde.Renommages, QStringList{QStringLiteral("Demi-groupes")}) << "trailing blanks go";
    EXPECT_EQ(B.Base->XiPartition()->Get(Groupes).Nom, QStringLiteral("Demi-groupes"));

    // A refused rename beeps, says why, and the part keeps its name.
    Monde.RefuserRenommage = true;
    Monde.Commun.Texte = QStringLiteral("Autre");
    const int32_t renomme = RangDe(QStringLiteral("<Demi-groupes>"));
    ASSERT_GT(renomme, 0);
    (void)Editer(CC::ColClasseNom, renomme);
    EXPECT_EQ(Monde.Commun.Bips, 1);
    ASSERT_EQ(Monde.Commun.Alertes.size(), 1);
    EXPECT_TRUE(Monde.Commun.Alertes[0].contains(QStringLiteral("nom déjà pris"))) << Monde.Commun.Alertes[0].toStdString();
    EXPECT_EQ(B.Base->XiPartition()->Get(Groupes).Nom, QStringLiteral("Demi-groupes"));

    // The options part keeps its name: no input; another column of a part row edits nothing.
    const int32_t saisies = Monde.Commun.Saisies;
    const int32_t options = RangDe(QStringLiteral("<>")) > 0 ? RangDe(QStringLiteral("<>")) : RangDe(QStringLiteral("<Options>"));
    ASSERT_GT(options, 0);
    EXPECT_FALSE(Editer(CC::ColClasseNom, options));
    EXPECT_FALSE(Editer(CC::ColClasseCode, renomme));
    EXPECT_EQ(Monde.Commun.Saisies, saisies);
}

TEST_F(ColonnesListeClasseEssai, UneCreationRefuseeBipeEtGardeLaSaisie)
{
    Liste->Liste()->ModeState = AvecCreation;
    Monde.Commun.Creation = true;
    Table->PromotionSaisie().Code = QStringLiteral("6C");
    Monde.Commun.Texte = QStringLiteral("Sixième C");
    EXPECT_TRUE(Editer(CC::ColClasseNom, 0));
    EXPECT_EQ(Monde.Creations, QStringList{QStringLiteral("6C/Sixième C")});
    EXPECT_EQ(Monde.Commun.Bips, 1);
    EXPECT_EQ(Monde.Commun.Alertes, QStringList{QStringLiteral("Refus du service d'essai")}) << "the service's reason";
    EXPECT_EQ(Table->PromotionSaisie().Nom, QStringLiteral("Sixième C"));
    EXPECT_EQ(Table->PromotionSaisie().Code, QStringLiteral("6C"));

    // The code and name of a promotion of the base: the list's own text, and nothing asked of the world.
    const uint32_t promotion = B.Ressource(TypeGenreRessource::Classe, QStringLiteral("Sixième D"));
    Table->PromotionSaisie().Code = B.Base->XiRessource()->Get(promotion).Code;
    Monde.Commun.Texte = QStringLiteral("Sixième D");
    EXPECT_TRUE(Editer(CC::ColClasseNom, 0));
    EXPECT_EQ(Monde.Creations.size(), 1);
    EXPECT_EQ(Monde.Commun.Alertes,
              (QStringList{QStringLiteral("Refus du service d'essai"), QStringLiteral("Cette promotion existe déjà.")}));
    Liste->Liste()->ModeState = 0;
}

TEST_F(ColonnesListeClasseEssai, UnePartitionDisparueEstDiteEtLAffichageRafraichi)
{
    const int32_t groupes = RangDe(QStringLiteral("<Groupes>"));
    ASSERT_GT(groupes, 0);
    B.Base->XiPartition()->DetruireArticle(Groupes);
    ASSERT_FALSE(B.Base->XiPartition()->Existe(Groupes));
    EXPECT_FALSE(Editer(CC::ColClasseNom, groupes));
    EXPECT_EQ(Monde.Commun.Alertes, QStringList{QStringLiteral("L'article n'existe plus.")});
    EXPECT_EQ(Monde.Rafraichissements, 1);
    EXPECT_EQ(Monde.Commun.Saisies, 0);
}

TEST_F(ColonnesListeClasseEssai, LeCodeDeLaDerniereLigneOuAvantUnePartieTermineLEdition)
{
    Monde.Commun.Texte = QStringLiteral("CODE");
    const int32_t derniere = int32_t(Table->NombreArticlesAffiches());
    EXPECT_FALSE(Editer(CC::ColClasseCode, derniere)) << "the last row";
    // The promotion row is followed by a part row: the code stops, the name may go on.
    ASSERT_EQ(RangDe(QStringLiteral("<Groupes>")), 2);
    EXPECT_FALSE(Editer(CC::ColClasseCode, 1));
}

TEST_F(ColonnesListeClasseEssai, LaColonneDuCursusOuvreLeDialogueDeLaPromotion)
{
    EXPECT_FALSE(Editer(CC::ColClasseCursus, 1)) << "validated, but a part row follows";
    EXPECT_EQ(Monde.CursusDe, Classe);
    // A part row's cursus cell is not edited.
    Monde.CursusDe = 0;
    EXPECT_FALSE(Editer(CC::ColClasseCursus, RangDe(QStringLiteral("<Groupes>"))));
    EXPECT_EQ(Monde.CursusDe, 0u);
}

// The colours on the middle line of a row: the band, a grid line and the list's ground past the
// last column give three at most; a name drawn over the band adds its own.
size_t CouleursDeLaLigne(const QImage& AImage, const QRect& ARect)
{
    std::set<QRgb> couleurs;
    const int y = ARect.center().y();
    for (int x = std::max(0, ARect.left()); x < std::min(AImage.width(), ARect.right()); ++x)
        couleurs.insert(AImage.pixel(x, y));
    return couleurs.size();
}

TEST_F(ColonnesListeClasseEssai, UneLigneDePartieSansLaColonneDuNomNeMontreQueLaBande)
{
    const int32_t groupes = RangDe(QStringLiteral("<Groupes>"));
    ASSERT_GT(groupes, 0);
    TOzMStringList* grille = Liste->Liste();
    const int32_t row = grille->FixedRows() + groupes - 1;
    const auto image = [&] {
        grille->viewport()->repaint();
        return grille->viewport()->grab().toImage();
    };
    // The name column in view: the part's name is drawn over the band.
    grille->SetLeftCol(0);
    QApplication::processEvents();
    const QRect bande(0, grille->CellRect(0, row).top(), grille->viewport()->width(), grille->CellRect(0, row).height());
    EXPECT_GT(CouleursDeLaLigne(image(), bande), 3u);
    // Scrolled past it: only the band.
    grille->SetLeftCol(2);
    QApplication::processEvents();
    const QRect bandeDefilee(0, grille->CellRect(2, row).top(), grille->viewport()->width(),
                             grille->CellRect(2, row).height());
    EXPECT_LE(CouleursDeLaLigne(image(), bandeDefilee), 3u);
}

} // namespace
} // namespace orv
