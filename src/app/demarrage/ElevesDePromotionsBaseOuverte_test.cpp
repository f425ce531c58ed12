// The student lists that follow the promotion list, on a base the program opened and switched to
// management by students: the promotions tab's timetable shows the student selection list under
// the promotion list with the class's student (his stay brought into the school year), and
// picking him makes the grid show his timetable, folding it the class's again; "LISTEELEVES" lists the class's student, and taking him out as if he had never
// been in it removes him from the class in the base.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/AffichageProgrammeEssai.h"

#include "controls/cases/SXSkinRadioButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/mobilier/SXbsSkinPageControlPopup.h"
#include "data/base/NetBaseTrans.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "screens/listes/classes/ecran/EcrListeClasse.h"
#include "screens/listes/eleves/FicheAffEleves.h"
#include "screens/listes/eleves/FicheListeElevesSelection.h"
#include "screens/listes/etudiants/AffichageListeEtudiant.h"
#include "screens/listes/ressources/AffichageListePromotion.h"
#include "screens/planning/emploidutemps/FicheAffichageGrilleOZM.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "values/conteneurs/RessourceEx.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace orv;

namespace {

struct TypeEleveDeClasse
{
    uint32_t Eleve = 0;
    uint32_t Classe = 0;
};

// A student of the base and a class he belongs to.
TypeEleveDeClasse EleveDUneClasse(TBaseXiOV& ABase)
{
    for (uint32_t e : ABase.XiEleve()->NumerosArticles())
        for (uint32_t r : ABase.XiRelationRessourceEleve()->NumerosRessourcesDEleveNumero(e))
            if (ABase.XiRessource()->Existe(r) && ABase.XiRessource()->Get(r).Genre == TypeGenreRessource::Classe)
                return {e, r};
    return {};
}

// The relation row of the class with itself, as the class service makes it (the reference base
// holds none), so that the promotion list shows the class.
uint32_t RelierClasseElevesEssai(TBaseXiOV& ABase, uint32_t AClasse)
{
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    if (const uint32_t existante = relations->NumeroArticleDeRessource1EtRessource2(AClasse, AClasse))
        return existante;
    TypeRelationRessources r;
    relations->InitialiserArticle(r);
    const TypeRessource classe = ABase.XiRessource()->Get(AClasse);
    r.GenreRessource1 = r.GenreRessource2 = classe.Genre;
    r.NumeroRessource1 = r.NumeroRessource2 = AClasse;
    r.CodeRessource1 = r.CodeRessource2 = classe.Code;
    r.NomRessource1 = r.NomRessource2 = classe.Nom;
    r.EstExtrait = true;
    r.EstVisualisable = true;
    return relations->CreerCS(r);
}

uint32_t RangDeClasseEleves(TAffichageListePromotion& ATable, uint32_t AClasse)
{
    for (uint32_t r = 1; r <= ATable.NombreArticlesAffiches(); ++r) {
        TypeAffichageListePromotion l;
        if (ATable.GetElementDeRang(r, false, l) && !l.FEstLignePartition && l.Numero == AClasse)
            return r;
    }
    return 0;
}

uint32_t RangDeLEleveDePromotion(TAffichageListeEtudiant& ATable, uint32_t AEleve)
{
    for (uint32_t rang = 1; rang <= ATable.NombreArticlesVisibles(); ++rang)
        if (ATable.NumeroDuRang(rang) == AEleve)
            return rang;
    return 0;
}

// The program on its base managed by students, the class of a student related and shown in the
// promotion list of that display, and selected there.
TFicheListeClasse* ClasseSelectionnee(TNetBaseTrans& ANet, TBaseXiOV& ABase, const TypeEleveDeClasse& AEleve,
                                      const QString& AAdresse)
{
    ABase.ParametresConfiguration()->FGestionParEleves = true;
    {
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        if (RelierClasseElevesEssai(ABase, AEleve.Classe) == 0)
            return nullptr;
        t->Commit();
    }
    auto* liste = test::AfficherListeProgrammeEssai<TFicheListeClasse>(AAdresse);
    if (!liste)
        return nullptr;
    liste->ActualiserListe();
    const uint32_t rang = RangDeClasseEleves(*liste->TableAffichage(), AEleve.Classe);
    if (rang == 0)
        return nullptr;
    test::CliquerLigne(*liste->Liste(), rang);
    QApplication::processEvents();
    return liste;
}

TSXCompositionAffichage* CompositionElevesEssai()
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    return moteur ? moteur->GetCompositionAffichage() : nullptr;
}

} // namespace

TEST(ElevesDePromotionsBaseOuverte, LaListeDeSelectionMontreLEtudiantEtLEmploiDuTempsLeSuit)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const TypeEleveDeClasse eleve = EleveDUneClasse(ABase);
        ASSERT_NE(eleve.Eleve, 0u) << "la base de référence a un étudiant dans une classe";
        // The reference base's stay ends before the school year: it is brought over the whole year.
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            for (uint32_t n :
                 ABase.XiRelationRessourceEleve()->NumerosArticlesDEleveEtRessourceNumero(eleve.Eleve, eleve.Classe)) {
                TypeRelationRessourceEleve sejour = ABase.XiRelationRessourceEleve()->Get(n);
                sejour.DateEntree = TDateTime();
                sejour.DateSortie = TDateTime();
                ABase.XiRelationRessourceEleve()->ModifierCS(n, sejour);
            }
            t->Commit();
        }
        DonnerParametresUtilisateur()->SetListeSelectionElevesDeployee(true);
        ASSERT_NE(ClasseSelectionnee(ANet, ABase, eleve, QStringLiteral("PLANNINGS.CLASSES.GRILLEOZMNG")), nullptr);
        TSXCompositionAffichage* composition = CompositionElevesEssai();
        ASSERT_NE(composition, nullptr);
        auto* selection = dynamic_cast<TFicheListeElevesSelection*>(composition->ListeSecondaire());
        ASSERT_NE(selection, nullptr) << "l'emploi du temps des promotions ne montre pas la liste de sélection";
        EXPECT_TRUE(selection->EstActive());
        TAffichageListeEtudiant& table = *selection->TableAffichage();
        const uint32_t rang = RangDeLEleveDePromotion(table, eleve.Eleve);
        ASSERT_NE(rang, 0u) << "l'étudiant de la classe n'est pas dans la liste de sélection";

        test::CliquerLigne(*selection->Liste(), rang);
        QApplication::processEvents();
        EXPECT_EQ(SelectionsDesListes()[size_t(TypeGenreListe::GL_Eleve)].NoElementSelectionne, eleve.Eleve);
        auto* emploi = dynamic_cast<TFicheAffichageGrilleOZM*>(composition->AffichageCourant());
        ASSERT_NE(emploi, nullptr);
        const std::vector<TypeRessourceEx> montrees = emploi->GetRessources();
        ASSERT_FALSE(montrees.empty());
        EXPECT_EQ(montrees.front(), CreerRessourceEx(TypeGenreRessourceEx::EleveEx, eleve.Eleve));

        // Folded, the list no longer stands for the class: the grid shows the class again.
        selection->Pages()->BasculerDeploiement();
        QApplication::processEvents();
        EXPECT_FALSE(selection->EstActive());
        composition->ActualiserAffichageCourant(false, false);
        const std::vector<TypeRessourceEx> classe = emploi->GetRessources();
        ASSERT_FALSE(classe.empty());
        EXPECT_EQ(classe.front(), CreerRessourceEx(TypeGenreRessourceEx::ClasseEx, eleve.Classe));
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}

TEST(ElevesDePromotionsBaseOuverte, LesEtudiantsDeLaPromotionEtLeRetraitSansDate)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const TypeEleveDeClasse eleve = EleveDUneClasse(ABase);
        ASSERT_NE(eleve.Eleve, 0u);
        ASSERT_NE(ClasseSelectionnee(ANet, ABase, eleve, QStringLiteral("PLANNINGS.CLASSES.LISTEELEVES")), nullptr);
        TSXCompositionAffichage* composition = CompositionElevesEssai();
        ASSERT_NE(composition, nullptr);
        auto* fiche = dynamic_cast<TFicheAffEleves*>(composition->AffichageCourant());
        ASSERT_NE(fiche, nullptr) << "« LISTEELEVES » ne montre pas les étudiants de la promotion";
        // Over the whole year: the student was in the class at some time.
        fiche->window()->show();
        test::CliquerCase(*fiche->BtnTous());
        ASSERT_TRUE(fiche->BtnTous()->Checked());
        TAffichageListeEtudiant& table = *fiche->TableAffichage();
        const uint32_t rang = RangDeLEleveDePromotion(table, eleve.Eleve);
        ASSERT_NE(rang, 0u) << "l'étudiant de la classe n'est pas listé";

        test::CliquerLigne(*fiche->GetListeEleve(), rang);
        programme.Messages.clear();
        // Over the year the confirmation proposes "never been in it"; every box answers yes.
        fiche->ListeEleveSurSuppression();
        const std::vector<uint32_t> ressources =
            ABase.XiRelationRessourceEleve()->NumerosRessourcesDEleveNumero(eleve.Eleve);
        EXPECT_EQ(std::find(ressources.begin(), ressources.end(), eleve.Classe), ressources.end())
            << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(RangDeLEleveDePromotion(table, eleve.Eleve), 0u);
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}
