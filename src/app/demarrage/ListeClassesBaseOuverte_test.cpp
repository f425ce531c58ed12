// The promotion list and the call sheets' selector on a base the program opened: the program
// started on a copy of the reference base; the promotions tab's "LISTE" shows the base's class
// with its two TDs, a class typed on the creation row is in the base, selecting the class makes
// "GRILLEOZMNG" show its timetable, deleting a TD asks once and removes it; "FEUILLEAPPEL" shows
// the selector with the promotion list and switches to the teachers, and the selector is still
// there to be taken out when another display replaces it. Assigning a cursus from the menus
// needs the selected classes to share one calendar.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/ItemSelonSelectionEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "app/testing/AffichageProgrammeEssai.h"
#include "app/testing/SaisiesListeProgrammeEssai.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "business/services/EnveloppesRessources.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/base/NetBaseTrans.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Ressource.h"
#include "screens/listes/classes/InfoColonneOVListeClasse.h"
#include "screens/listes/classes/ecran/EcrListeClasse.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/ressources/AffichageListePromotion.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "screens/listes/selecteur/EcrSelecteurPromotionsProfesseurs.h"
#include "screens/planning/emploidutemps/FicheAffichageGrilleOZM.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "values/conteneurs/RessourceEx.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The rank of the first shown row of that resource (0: none).
uint32_t RangDeRessourcePromo(TAffichageListePromotion& ATable, uint32_t ARessource)
{
    for (uint32_t r = 1; r <= ATable.NombreArticlesAffiches(); ++r) {
        TypeAffichageListePromotion l;
        if (ATable.GetElementDeRang(r, false, l) && !l.FEstLignePartition && l.Numero == ARessource)
            return r;
    }
    return 0;
}

std::vector<uint32_t> RessourcesDuGenrePromo(TBaseXiOV& ABase, TypeGenreRessource AGenre)
{
    std::vector<uint32_t> r;
    for (uint32_t n : ABase.XiRessource()->NumerosArticles())
        if (ABase.XiRessource()->Get(n).Genre == AGenre && !ABase.XiRessource()->Get(n).Nom.isEmpty())
            r.push_back(n);
    return r;
}

// The relation row of AConteneur with AComposante, extracted and visualisable, as the class
// service makes it for a new class and its parts (the reference base holds none for its class).
uint32_t RelierPromoEssai(TBaseXiOV& ABase, uint32_t AConteneur, uint32_t AComposante)
{
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    if (const uint32_t existante = relations->NumeroArticleDeRessource1EtRessource2(AConteneur, AComposante))
        return existante;
    TypeRelationRessources r;
    relations->InitialiserArticle(r);
    const TypeRessource r1 = ABase.XiRessource()->Get(AConteneur);
    const TypeRessource r2 = ABase.XiRessource()->Get(AComposante);
    r.GenreRessource1 = r1.Genre;
    r.NumeroRessource1 = AConteneur;
    r.CodeRessource1 = r1.Code;
    r.NomRessource1 = r1.Nom;
    r.GenreRessource2 = r2.Genre;
    r.NumeroRessource2 = AComposante;
    r.CodeRessource2 = r2.Code;
    r.NomRessource2 = r2.Nom;
    r.EstExtrait = true;
    r.EstVisualisable = true;
    return relations->CreerCS(r);
}

// The list's rows selected as a click selects them, published.
void SelectionnerPromo(TFicheListeClasse& AFiche, uint32_t ARang)
{
    test::CliquerLigne(*AFiche.Liste(), ARang);
    QApplication::processEvents();
}

} // namespace

TEST(ListeClassesBaseOuverte, LaListeMontreLaClasseSesTDEtEcritDansLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const std::vector<uint32_t> classes = RessourcesDuGenrePromo(ABase, TypeGenreRessource::Classe);
        const std::vector<uint32_t> tds = RessourcesDuGenrePromo(ABase, TypeGenreRessource::TD);
        ASSERT_EQ(tds.size(), 2u) << "la base de référence a deux TD";
        // The class the two TDs belong to (they bear its name first).
        uint32_t classe = 0;
        for (uint32_t c : classes)
            if (ABase.XiRessource()->Get(tds[0]).Nom.startsWith(ABase.XiRessource()->Get(c).Nom + QLatin1Char(' ')))
                classe = c;
        ASSERT_NE(classe, 0u) << "la base de référence a une classe avec ses deux TD";

        // The lists show the resources the user extracted.
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            for (uint32_t r : {classe, tds[0], tds[1]})
                ASSERT_NE(RelierPromoEssai(ABase, classe, r), 0u);
            t->Commit();
        }
        auto* fiche = test::AfficherListeProgrammeEssai<TFicheListeClasse>(QStringLiteral("PLANNINGS.CLASSES.LISTE"));
        ASSERT_NE(fiche, nullptr) << "l'onglet des promotions ne montre pas la liste des promotions";
        TAffichageListePromotion& table = *fiche->TableAffichage();
        const uint32_t rangClasse = RangDeRessourcePromo(table, classe);
        ASSERT_NE(rangClasse, 0u);
        // Its TDs under it, unfolded through the unfold zone of its name cell when folded.
        TOzMStringList& grille = *fiche->Liste()->Liste();
        int32_t colNom = -1;
        for (int32_t c = 0; c < grille.ColCount(); ++c)
            if (auto* col = fiche->ColonneAffichee(c); col && col->Genre() == TypeColonneClasse::ColClasseNom)
                colNom = c;
        ASSERT_GE(colNom, 0);
        if (RangDeRessourcePromo(table, tds[0]) == 0) {
            const QRect nom = grille.CellRect(colNom, int32_t(rangClasse) + grille.FixedRows() - 1);
            fiche->ListeMouseUp(Qt::LeftButton, nom.left() + 3, nom.center().y(), false);
        }
        for (uint32_t td : tds)
            EXPECT_GT(RangDeRessourcePromo(table, td), rangClasse) << "le TD est sous sa classe";

        // A class typed on the creation row is a class of the base, listed.
        ASSERT_EQ(grille.FixedRows(), 2);
        {
            QTimer sonde;
            test::RepondreSaisiesListe(sonde, {QStringLiteral("Promo Essai")});
            grille.ModeState = AvecCreation;
            TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
            bool continuer = true;
            fiche->ColonneAffichee(colNom)->AppliquerProcedureEdition(colNom, grille.FixedRows() - 1, touche, continuer);
            grille.ModeState = 0;
        }
        uint32_t creee = 0;
        for (uint32_t c : RessourcesDuGenrePromo(ABase, TypeGenreRessource::Classe))
            if (ABase.XiRessource()->Get(c).Nom == QLatin1String("Promo Essai"))
                creee = c;
        ASSERT_NE(creee, 0u) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        fiche->ActualiserListe();
        EXPECT_NE(RangDeRessourcePromo(*fiche->TableAffichage(), creee), 0u);

        // The class selected: the timetable display shows it beside the list.
        auto* grilleListe = test::AfficherListeProgrammeEssai<TFicheListeClasse>(QStringLiteral("PLANNINGS.CLASSES.GRILLEOZMNG"));
        ASSERT_NE(grilleListe, nullptr) << "l'emploi du temps des promotions ne montre pas la liste";
        SelectionnerPromo(*grilleListe, RangDeRessourcePromo(*grilleListe->TableAffichage(), classe));
        EXPECT_EQ(SelectionsDesListes()[size_t(TypeGenreListe::GL_Classe)].NoElementSelectionne, classe);
        const IPtr<IMoteurAffichage> moteur = DonnerExtension<IMoteurAffichage>();
        ASSERT_TRUE(moteur);
        TSXCompositionAffichage* composition = moteur->GetCompositionAffichage();
        ASSERT_NE(composition, nullptr);
        auto* emploi = dynamic_cast<TFicheAffichageGrilleOZM*>(composition->AffichageCourant());
        ASSERT_NE(emploi, nullptr) << "l'emploi du temps n'est pas montré";
        const std::vector<TypeRessourceEx> montrees = emploi->GetRessources();
        ASSERT_FALSE(montrees.empty());
        EXPECT_EQ(montrees.front(), CreerRessourceEx(TypeGenreRessourceEx::ClasseEx, classe));

        // A TD selected and deleted: one question, the TD leaves the base.
        auto* liste = test::AfficherListeProgrammeEssai<TFicheListeClasse>(QStringLiteral("PLANNINGS.CLASSES.LISTE"));
        ASSERT_NE(liste, nullptr);
        const uint32_t rangTD = RangDeRessourcePromo(*liste->TableAffichage(), tds[1]);
        ASSERT_NE(rangTD, 0u);
        SelectionnerPromo(*liste, rangTD);
        programme.Messages.clear();
        liste->SupprimerSelection();
        EXPECT_EQ(programme.Messages.size(), 1) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(ABase.XiRessource()->Existe(tds[1]));
        EXPECT_EQ(RangDeRessourcePromo(*liste->TableAffichage(), tds[1]), 0u);
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}

TEST(ListeClassesBaseOuverte, LaFeuilleDAppelMontreLeSelecteurDesPromotionsEtDesEnseignants)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        auto* selecteur = test::AfficherListeProgrammeEssai<TFrameSelecteurPromotionsProfesseurs>(
            QStringLiteral("ABSENCES.ABSENCEELEVE.FEUILLEAPPEL"));
        ASSERT_NE(selecteur, nullptr) << "la feuille d'appel ne montre pas le sélecteur";
        EXPECT_EQ(selecteur->DonnerChoix(), 0);
        EXPECT_NE(dynamic_cast<TFicheListeClasse*>(selecteur->AffichageCourant()), nullptr);
        EXPECT_EQ(selecteur->GenreListe(), TypeGenreListe::GL_Classe);

        selecteur->Choisir(1);
        auto* profs = dynamic_cast<TFicheListeProfesseur*>(selecteur->AffichageCourant());
        ASSERT_NE(profs, nullptr);
        EXPECT_EQ(selecteur->GenreListe(), TypeGenreListe::GL_Professeur);
        EXPECT_EQ(profs->ComboFamilles()->parentWidget(), static_cast<QWidget*>(selecteur->PanelTitre()));
        selecteur->Choisir(0);
        EXPECT_NE(dynamic_cast<TFicheListeClasse*>(selecteur->AffichageCourant()), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Another display replaces the selector, which was still alive to be taken out.
        EXPECT_NE(test::AfficherListeProgrammeEssai<TFicheListeClasse>(QStringLiteral("PLANNINGS.CLASSES.LISTE")), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}

// "Affecter un cursus" on the promotion list: enabled for selected classes that share one
// calendar, greyed when their calendars differ or nothing is selected.
TEST(ListeClassesBaseOuverte, LAffectationDUnCursusVeutUnMemeCalendrier)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    std::vector<std::string> ecarts;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        TFicheMenus* menus = app ? app->FicheMenus() : nullptr;
        ASSERT_NE(menus, nullptr);
        ASSERT_NE(menus->PasseEtatMenus, nullptr);
        // Two classes on one calendar, a third on another; each with the relation its list shows it by.
        std::vector<uint32_t> classes;
        for (const char* nom : {"CALUN", "CALDEUX", "CALAUTRE"})
            classes.push_back(CreerClasseViaService(ABase, QString::fromLatin1(nom), QString::fromLatin1(nom), 0).ValeurOu(0));
        ASSERT_TRUE(std::find(classes.begin(), classes.end(), 0u) == classes.end());
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeCalendrier calendrier;
            ABase.XiCalendrier()->InitialiserArticle(calendrier);
            calendrier.Libelle = QStringLiteral("Calendrier à part");
            const uint32_t autreCalendrier = ABase.XiCalendrier()->CreerCS(calendrier);
            TypeRessource r = ABase.XiRessource()->Get(classes[2]);
            r.NumeroCalendrier = autreCalendrier;
            ABase.XiRessource()->ModifierCS(classes[2], r);
            t->Commit();
        }
        std::vector<uint32_t> relations(classes.size(), 0);
        for (auto it = ABase.XiRelationRessources()->Numeros(); it.Suivant();)
            for (size_t i = 0; i < classes.size(); ++i)
                if (relations[i] == 0 && TRelationRessources::NumeroRessourceDeRelation(ABase, it.Courant()) == classes[i])
                    relations[i] = it.Courant();
        ASSERT_TRUE(std::find(relations.begin(), relations.end(), 0u) == relations.end());
        ecarts = test::EcartsItemSelonSelection(*menus, TypeGenreListe::GL_Classe, u"CmdAffecterCursus",
                                                {{"même calendrier", {relations[0], relations[1]}, true},
                   {"calendriers différents", {relations[0], relations[2]}, false},
                   {"aucune classe", {}, false}});
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(ecarts.empty()) << ::testing::PrintToString(ecarts);
}
