// The promotion list screen, offscreen on the real list control, over a small base built in code:
// the cumulated display without a promotion family or with a stale one, the sort column hidden,
// the click rules of folding, a deletion of promotions and parts asked once, the presence sort,
// and rows that vanished under the list.

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "data/testing/LignesAfficheesEssai.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/classes/InfoColonneOVListeClasse.h"
#include "screens/listes/classes/ecran/EcrListeClasse.h"
#include "screens/listes/classes/ecran/testing/MondeListeClasseEssai.h"
#include "screens/listes/colonnes/BandeSemainesPresence.h"
#include "screens/listes/fiche/testing/EcranListeEssai.h"
#include "screens/listes/ressources/AffichageListePromotion.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <functional>
#include <memory>

namespace orv {
namespace {

using CC = TypeColonneClasse;

class ListeClassesEcran : public ::testing::Test
{
protected:
    ListeClassesEcran()
    {
        ReinitialiserInfosListes();
        EXPECT_TRUE(Traductions.Charger({{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")},
                                         {QStringLiteral("SupConstArticleNExistePlus"), QStringLiteral("N'existe plus")}}));
    }
    ~ListeClassesEcran() override
    {
        Ecran.reset();
        ReinitialiserInfosListes();
    }

    // A fresh world: the former one goes first, as it puts the process-wide base back.
    void Refaire(bool AAvecFamille = true)
    {
        Ecran.reset();
        M.reset();
        M = FairePossede<test::TMondeListeClasseEssai>(AAvecFamille);
    }
    TFicheListeClasse* Creer()
    {
        Ecran.reset();
        Ecran = test::MontrerEcranListe<TFicheListeClasse>(*M, QRect(0, 0, 1200, 400));
        Ecran->ActualiserListe();
        QApplication::processEvents();
        return Ecran.get();
    }
    TAffichageListePromotion& Table() { return *Ecran->TableAffichage(); }
    TOzMStringList& Grille() { return *Ecran->Liste()->Liste(); }
    // Each shown row: "[rubric]" for a heading, "<partition>" for a part row, else the name.
    QStringList Lignes()
    {
        return test::TextesDesLignesParFamilles<TypeAffichageListePromotion>(
            Table(), Table().NombreArticlesAffiches(), false, [](const TypeAffichageListePromotion& L) -> QString {
                if (L.FEstLignePartition)
                    return QLatin1Char('<') + L.NomPartition + QLatin1Char('>');
                return L.Nom;
            });
    }
    uint32_t RangDe(const QString& ATexte) { return uint32_t(Lignes().indexOf(ATexte) + 1); }
    int32_t Ligne(uint32_t ARang) { return test::LigneDeRang(*Ecran, ARang); }
    int32_t Colonne(CC AGenre) { return test::ColonneDeListe(*Ecran, AGenre); }
    void Selectionner(std::initializer_list<uint32_t> ARangs) { test::SelectionnerRangs(*Ecran, ARangs); }
    std::vector<uint32_t> SelectionPubliee() const { return test::SelectionPublieeDe(TypeGenreListe::GL_Classe); }

    test::TTraductionsEssai Traductions;
    Possede<test::TMondeListeClasseEssai> M = FairePossede<test::TMondeListeClasseEssai>();
    Possede<TFicheListeClasse> Ecran;
};

TEST_F(ListeClassesEcran, SansFamilleDePromotionsLeCumulEstCoupeEtLeReglageCorrige)
{
    Refaire(false);
    M->ParCumul = true;
    Creer();
    EXPECT_FALSE(Ecran->BoutonCumul()->isEnabled());
    EXPECT_FALSE(Ecran->SurAffichageCumulRubriques());
    EXPECT_FALSE(M->ParCumul) << "the user's setting is corrected";
    EXPECT_EQ(Lignes(), QStringList({"4C", "5B", "6A", "6A TD1", "6A TD2"}));
}

TEST_F(ListeClassesEcran, UneFamilleQuiNEstPlusDesPromotionsCedeLaPlaceALaPremiere)
{
    M->ParCumul = true;
    M->IdentCumul = 987654;
    Creer();
    EXPECT_TRUE(Ecran->BoutonCumul()->isEnabled());
    EXPECT_TRUE(Ecran->BoutonCumul()->Down());
    EXPECT_EQ(M->IdentCumul, M->IdentFiliere());
    EXPECT_EQ(Ecran->ComboFamilles()->currentIndex(), 0);
    EXPECT_EQ(Lignes().first(), QStringLiteral("[Générale]"));
    EXPECT_TRUE(Lignes().contains(QStringLiteral("[Techno]")));
}

TEST_F(ListeClassesEcran, UneColonneDeTriMasqueeRendLeTriAuNomPourLaListeEtSonImpression)
{
    M->Tri = CC::ColClasseMHJ;
    M->TriImpression = CC::ColClasseMHH;
    M->MontrerColonne(CC::ColClasseMHJ, false);
    M->MontrerColonne(CC::ColClasseMHH, false);
    Creer();
    EXPECT_EQ(M->Tri, CC::ColClasseNom);
    EXPECT_EQ(M->TriImpression, CC::ColClasseNom);
    EXPECT_EQ(Table().ColTri(), CC::ColClasseNom);
    EXPECT_EQ(Ecran->Liste()->NomColonneTri(1), NomColonneClasse(CC::ColClasseNom));
}

TEST_F(ListeClassesEcran, UneColonneDeTriMontreeResteCelleDuReglage)
{
    M->Tri = CC::ColClasseCode;
    M->TriImpression = CC::ColClasseCode;
    Creer();
    EXPECT_EQ(M->Tri, CC::ColClasseCode);
    EXPECT_EQ(M->TriImpression, CC::ColClasseCode);
    EXPECT_EQ(Table().ColTri(), CC::ColClasseCode);
}

// Where a release of the left button folds: a heading anywhere, a promotion within the first 15
// pixels of its name cell, a part row within the first 30, nothing else, never a double click.
// A folded heading or part shows fewer rows; a promotion's fold is the base's (noted by the world).
TEST_F(ListeClassesEcran, LesReglesDuClicSurLesLignes)
{
    struct Cas
    {
        const char* Nom;
        QString Ligne;
        CC ColonneClic;
        int32_t Decalage;
        bool DoubleClic;
        int32_t MoinsDeLignes, PromotionsBasculees, PartiesBasculees;
    };
    const Cas cas[] = {
        {"titre, cellule du nom", QStringLiteral("[Générale]"), CC::ColClasseNom, 40, false, 1, 0, 0},
        {"titre, autre cellule", QStringLiteral("[Générale]"), CC::ColClasseCode, 5, false, 1, 0, 0},
        {"titre, double clic", QStringLiteral("[Générale]"), CC::ColClasseNom, 40, true, 0, 0, 0},
        {"promotion dans la zone", QStringLiteral("6A"), CC::ColClasseNom, 5, false, 0, 1, 0},
        {"promotion hors de la zone", QStringLiteral("6A"), CC::ColClasseNom, 20, false, 0, 0, 0},
        {"promotion, autre colonne", QStringLiteral("6A"), CC::ColClasseCode, 5, false, 0, 0, 0},
        {"promotion, double clic", QStringLiteral("6A"), CC::ColClasseNom, 5, true, 0, 0, 0},
        {"partie dans la zone", QStringLiteral("<Groupes>"), CC::ColClasseNom, 20, false, 1, 0, 1},
        {"partie hors de la zone", QStringLiteral("<Groupes>"), CC::ColClasseNom, 40, false, 0, 0, 0},
        {"TD dans la zone", QStringLiteral("6A TD1"), CC::ColClasseNom, 5, false, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Refaire();
        M->ParCumul = true;
        M->AvecPartitions = true;
        Creer();
        const uint32_t rang = RangDe(c.Ligne);
        ASSERT_NE(rang, 0u) << Lignes().join(QLatin1Char('|')).toStdString();
        const int32_t col = Colonne(c.ColonneClic);
        ASSERT_GE(col, 0);
        const QRect cellule = Grille().CellRect(col, Ligne(rang));
        const uint32_t avant = Table().NombreArticlesAffiches();
        Ecran->ListeMouseUp(Qt::LeftButton, cellule.left() + c.Decalage, cellule.center().y(), c.DoubleClic);
        EXPECT_EQ(Table().NombreArticlesAffiches() < avant ? 1 : 0, c.MoinsDeLignes);
        EXPECT_EQ(int32_t(M->PromotionsBasculees.size()), c.PromotionsBasculees);
        EXPECT_EQ(int32_t(M->PartitionsBasculees.size()), c.PartiesBasculees);
    }
}

// A real click of the mouse on a heading folds it once (the list's release notice is heard once),
// a second click unfolds it.
TEST_F(ListeClassesEcran, UnVraiClicSurUnTitreLePlieUneSeuleFois)
{
    M->ParCumul = true;
    Creer();
    const uint32_t deplie = Table().NombreArticlesAffiches();
    const auto cliquer = [this] {
        const uint32_t rang = RangDe(QStringLiteral("[Générale]"));
        EXPECT_NE(rang, 0u);
        const QPoint point = Grille().CellRect(Colonne(CC::ColClasseCode), Ligne(rang)).center();
        QTest::mouseClick(Grille().viewport(), Qt::LeftButton, {}, point);
        QApplication::processEvents();
    };
    cliquer();
    const uint32_t plie = Table().NombreArticlesAffiches();
    EXPECT_LT(plie, deplie);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    cliquer();
    EXPECT_EQ(Table().NombreArticlesAffiches(), deplie);
}

// A mixed selection is asked once: the parts' deletion is told the user confirmed; parts alone
// are asked by their own deletion; a refusal stops before the parts.
TEST_F(ListeClassesEcran, LaSuppressionDePromotionsEtDePartiesDemandeUneFois)
{
    struct Cas
    {
        const char* Nom;
        QStringList Lignes;
        bool Confirmer;
        bool RessourcesDemandees, PartiesDemandees, DejaConfirme;
    };
    const Cas cas[] = {
        {"promotion et partie", {"6A", "<Groupes>"}, true, true, true, true},
        {"partie seule", {"<Groupes>"}, true, false, true, false},
        {"refus", {"6A", "<Groupes>"}, false, true, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Refaire();
        M->AvecPartitions = true;
        M->Confirmer = c.Confirmer;
        Creer();
        std::vector<uint32_t> rangs;
        for (const QString& l : c.Lignes) {
            ASSERT_NE(RangDe(l), 0u) << l.toStdString();
            rangs.push_back(RangDe(l));
        }
        Ecran->show();
        test::CliquerLignes(*Ecran->Liste(), rangs);
        Ecran->SupprimerSelection();
        EXPECT_EQ(M->Commun.Confirmations, 1);
        EXPECT_EQ(!M->RelationsSupprimees.empty(), c.RessourcesDemandees);
        if (c.RessourcesDemandees) {
            EXPECT_EQ(M->RelationsSupprimees, std::vector<uint32_t>{M->Relation(M->Classe6A, M->Classe6A)});
        }
        EXPECT_EQ(M->PartiesSupprimees == std::vector<uint32_t>{M->Groupes}, c.PartiesDemandees);
        EXPECT_EQ(M->PartiesDejaConfirmees, c.DejaConfirme);
    }
}

TEST_F(ListeClassesEcran, LeTriSurLesSemainesDePresenceTrieParJours)
{
    M->Affichage = QStringLiteral("PRESENCE");
    Creer();
    ASSERT_TRUE(Ecran->SurAffichageDomaineDePresence());
    ASSERT_GE(Colonne(CC::ColClassePresents), 0);
    EXPECT_LT(Colonne(CC::ColClasseFamille), 0) << "the presence display keeps the reduced columns";
    Ecran->Liste()->DefinirColonneTri(1, NomColonneClasse(CC::ColClassePresents));
    Ecran->ListeSurTrierColonnes();
    EXPECT_EQ(M->Tri, CC::ColClasseNbJoursPresent);
    EXPECT_EQ(Table().ColTri(), CC::ColClasseNbJoursPresent);
    // Nothing is created in the presence display.
    EXPECT_EQ(Grille().OzMOptions() & AvecCreation, 0);
}

// The presence strip marks the weeks of presence and crosses those wholly unavailable, and the
// pointer moving along it names each week (the list names the cell by its place among the shown
// columns and the row's rank, the screen by the grid's own column and row).
TEST_F(ListeClassesEcran, LaBandeDePresenceMarqueEtNommeLesSemaines)
{
    Refaire(false);
    M->Affichage = QStringLiteral("PRESENCE");
    M->Presence.Ajouter(4);
    M->Indisponibilite.Ajouter(30);
    Creer();
    const int32_t col = Colonne(CC::ColClassePresents);
    ASSERT_GE(col, 0);
    const uint32_t rang = RangDe(QStringLiteral("5B"));
    ASSERT_NE(rang, 0u);
    TypeAffichageListePromotion ligne;
    ASSERT_TRUE(Table().GetElementDeRang(rang, false, ligne));
    const QRect cellule = Grille().CellRect(col, Ligne(rang));
    const QImage image = Grille().grab().toImage();
    auto couleur = [&](uint32_t ASemaine) { return image.pixelColor(RectangleSemaineDeBande(cellule, ASemaine).center()); };
    EXPECT_NE(couleur(4), couleur(5)) << "a week of presence is marked";
    EXPECT_NE(couleur(30), couleur(5)) << "a week wholly unavailable is crossed";

    QWidget* vue = Grille().viewport();
    for (uint32_t semaine : {4u, 12u, 1u, 52u}) {
        const QPoint p = RectangleSemaineDeBande(cellule, semaine).center();
        QMouseEvent e(QEvent::MouseMove, p, vue->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vue, &e);
        EXPECT_EQ(Ecran->Liste()->HintCourant(), QStringLiteral("semaine %1 de %2").arg(semaine).arg(ligne.Numero))
            << semaine;
    }
}

// A relation of the selection gone at a release: told once for a single relation, silently
// otherwise; the rows are refreshed and the vanished promotion leaves the list.
TEST_F(ListeClassesEcran, DesLignesDisparuesAuClicSontSignaleesEtRafraichies)
{
    for (const bool seule : {true, false}) {
        SCOPED_TRACE(seule ? "une relation" : "deux relations");
        Refaire();
        Creer();
        if (seule)
            Selectionner({RangDe("4C")});
        else
            Selectionner({RangDe("4C"), RangDe("5B")});
        M->B.Base->XiRelationRessources()->DetruireCS(M->Relation(M->Classe4C, M->Classe4C));
        M->B.Base->XiRessource()->DetruireCS(M->Classe4C);
        Ecran->ListeMouseUp(Qt::LeftButton, 5, 5, false);
        EXPECT_EQ(M->Commun.Alertes.size(), seule ? 1 : 0);
        EXPECT_FALSE(Lignes().contains("4C"));
    }
}

TEST_F(ListeClassesEcran, UneLigneDisparueALaSelectionEstDiteEtLaListeRafraichie)
{
    Creer();
    const uint32_t rang = RangDe("4C");
    M->B.Base->XiRelationRessources()->DetruireCS(M->Relation(M->Classe4C, M->Classe4C));
    M->B.Base->XiRessource()->DetruireCS(M->Classe4C);
    EXPECT_FALSE(Ecran->ListeSurRequeteSelection(Ligne(rang)));
    EXPECT_EQ(M->Commun.Alertes, QStringList({"N'existe plus"}));
    EXPECT_EQ(M->RafraichissementsListe, 1);
}

TEST_F(ListeClassesEcran, LaSelectionEstPublieeSansLesTitres)
{
    M->ParCumul = true;
    Creer();
    Selectionner({RangDe("[Générale]"), RangDe("6A")});
    EXPECT_EQ(SelectionPubliee(), std::vector<uint32_t>{M->Relation(M->Classe6A, M->Classe6A)});
    EXPECT_EQ(SelectionsDesListes()[size_t(TypeGenreListe::GL_Classe)].NoElementSelectionne, M->Classe6A);
    EXPECT_EQ(Ecran->Liste()->NombreLignesSelectionnees(), 1);
}

// The week panel's calendar follows the first selected promotion's own calendar; a promotion
// without calendar moves nothing.
TEST_F(ListeClassesEcran, LeCalendrierDesSemainesSuitLaPromotionSelectionnee)
{
    TypeCalendrier semestres;
    M->B.Base->XiCalendrier()->InitialiserArticle(semestres);
    semestres.Libelle = QStringLiteral("Semestres");
    const uint32_t calendrier = M->B.Base->XiCalendrier()->CreerCS(semestres);
    TypeRessource r = M->B.Base->XiRessource()->Get(M->Classe5B);
    r.NumeroCalendrier = calendrier;
    M->B.Base->XiRessource()->ModifierCS(M->Classe5B, r);
    Creer();
    Selectionner({RangDe("6A")});
    EXPECT_TRUE(M->CalendriersSuivis.empty());
    Selectionner({RangDe("5B")});
    EXPECT_EQ(M->CalendriersSuivis, std::vector<uint32_t>{calendrier});
}

// In the timetable display of a base managed by students, the student selection list keeps the
// lower half when unfolded, a strip of 40 pixels otherwise.
TEST_F(ListeClassesEcran, LaPlaceDeLaListeDeSelectionDesEleves)
{
    struct Cas
    {
        QString Affichage;
        bool ParEleves, Deployee;
        int32_t Hauteur;
    };
    const Cas cas[] = {
        {QStringLiteral("GRILLEOZMNG"), true, true, 200},
        {QStringLiteral("GRILLEOZMNG"), true, false, 360},
        {QStringLiteral("GRILLEOZMNG"), false, false, 400},
        {QStringLiteral("LISTE"), true, true, 400},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Affichage.toStdString());
        Refaire();
        M->Affichage = c.Affichage;
        M->Configuration.GestionParEleves = c.ParEleves;
        M->SelectionElevesDeployee = c.Deployee;
        Creer();
        QRect r(0, 0, 600, 400);
        Ecran->RetaillerAffichage(nullptr, r);
        EXPECT_EQ(Ecran->height(), c.Hauteur);
        EXPECT_EQ(r.top(), c.Hauteur + Ecran->Disposition.EcartSuivant);
        EXPECT_EQ(r.bottom(), 399);
    }
}

// What the access and the display allow: in consultation nothing is created nor deleted, but in
// the timetable display the selection may still be deleted; without the deletion right the
// list deletes nothing.
TEST_F(ListeClassesEcran, CreationEtSuppressionSelonLAccesEtLAffichage)
{
    struct Cas
    {
        const char* Nom;
        bool Consultation;
        QString Affichage;
        bool DroitSuppression;
        bool Creation, Suppression;
        int32_t LignesFixes;
    };
    const Cas cas[] = {
        {"modification", false, QStringLiteral("LISTE"), true, true, true, 2},
        {"modification sans droit", false, QStringLiteral("LISTE"), false, true, false, 2},
        {"consultation", true, QStringLiteral("LISTE"), true, false, false, 1},
        {"consultation, emploi du temps", true, QStringLiteral("GRILLEOZMNG"), true, false, true, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Refaire();
        M->Commun.AccesSession = c.Consultation ? TypeAcces::Consultation : TypeAcces::Modification;
        M->Affichage = c.Affichage;
        M->Droits[TypeDroitListeClasse::Suppression] = c.DroitSuppression;
        Creer();
        EXPECT_EQ((Grille().OzMOptions() & AvecCreation) != 0, c.Creation);
        EXPECT_EQ((Grille().OzMOptions() & AvecSuppression) != 0, c.Suppression);
        EXPECT_EQ(Grille().FixedRows(), c.LignesFixes);
        EXPECT_EQ(Ecran->ListeSurRequeteCreation(), c.Creation);
    }
}

// The drag shape of a part row is red in modification and navy in consultation; over the list
// itself it is navy whatever is dragged.
TEST_F(ListeClassesEcran, LesCouleursDuFantomeDUnePartie)
{
    for (const bool consultation : {false, true}) {
        SCOPED_TRACE(consultation ? "consultation" : "modification");
        Refaire();
        M->AvecPartitions = true;
        M->Commun.AccesSession = consultation ? TypeAcces::Consultation : TypeAcces::Modification;
        Creer();
        Selectionner({RangDe("<Groupes>")});
        int32_t fond = 0, forme = 0;
        Ecran->ListeSurAccederCouleursFantome(false, fond, forme);
        EXPECT_EQ(fond, consultation ? Ecran->Disposition.FondFantomeSurListe : Ecran->Disposition.FondFantomePartie);
        EXPECT_EQ(forme, Ecran->Disposition.FormeFantome);
        Ecran->ListeSurAccederCouleursFantome(true, fond, forme);
        EXPECT_EQ(fond, Ecran->Disposition.FondFantomeSurListe);
        EXPECT_EQ(Ecran->ListeSurAccederInfoFantome(Ligne(RangDe("<Groupes>"))), QStringLiteral("Groupes"));
    }
}

} // namespace
} // namespace orv
