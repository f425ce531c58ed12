// The menu command that changes the promotions of the selected students, on a base the program
// opened: the dialog opens on the student list's selection, and a student entered into the base's
// second TD at the dialog's date (a double click on the TD's row) is in it in the base afterwards.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"

#include "controls/testing/BoitesModalesEssai.h"
#include "display/menus/EcrMenus.h"
#include "domain/eleves/Eleve.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/dialogues/FicheSelectionPromoEtudiant.h"
#include "screens/listes/eleves/AffichageListePromosEtudiant.h"
#include "screens/listes/eleves/FicheSelecEtudiant.h"
#include "screens/listes/eleves/MondeSelecEtudiantBase.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "timetable/requetes/RequetesEleves.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace orv;

namespace {

TFicheMenus* FicheMenusPromotions()
{
    auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
    return app ? app->FicheMenus() : nullptr;
}

// The dialog's date: today within the school year.
TDateTime DateDuDialoguePromotions(TBaseXiOV& ABase)
{
    const TDateTime premiere = ABase.ParametresTemps()->PremiereDate().PartieDate();
    const TDateTime derniere = ABase.ParametresTemps()->DerniereDateCorrecte().PartieDate();
    return std::clamp(Date().PartieDate().Valeur(), premiere.Valeur(), derniere.Valeur());
}

// The place (from 0) among the dialog's columns on show of the column of that name; -1: none.
int32_t PlaceDeColonne(TSXSkinListe& AListe, const char* ANom)
{
    for (int32_t p = 1; p <= AListe.Liste()->ColCount(); ++p)
        if (AListe.Liste()->NomColonneAffichee(p) == QLatin1String(ANom))
            return p - 1;
    return -1;
}

// The rank of the dialog's first row that APredicat accepts; 0: none.
template <class TPredicat>
uint32_t RangDe(TAffichageListePromosEtudiant& ATable, TPredicat APredicat)
{
    for (uint32_t r = 1; r <= ATable.NombreArticlesAffiches(); ++r)
        if (TypeAffichageListePromosEtudiant l; ATable.GetElementDeRang(r, false, l) && APredicat(l))
            return r;
    return 0;
}

// The TD's row of the dialog double-clicked in the changes' column, as a user changes the
// student's assignment; folded promotions are double-clicked open in their name's column until
// the TD shows.
void DoubleCliquerChangementDuTD(TFicheSelectionPromoEtudiant& AFiche, uint32_t ATD)
{
    TAffichageListePromosEtudiant& table = AFiche.Table();
    TSXSkinListe& liste = *AFiche.ListePromosEtudiant();
    const int32_t promotion = PlaceDeColonne(liste, "ColPromotion");
    const int32_t changement = PlaceDeColonne(liste, "ColChangementsAffectation");
    ASSERT_GE(promotion, 0);
    ASSERT_GE(changement, 0);
    const auto estTD = [ATD](const TypeAffichageListePromosEtudiant& l) {
        return l.NiveauCumul != 1 && l.NumeroRessource == ATD;
    };
    const auto pliee = [](const TypeAffichageListePromosEtudiant& l) {
        return l.NiveauCumul != 1 && l.AfficherTriangleDeploiement && !l.PromotionEstDeployee;
    };
    for (uint32_t essais = table.NombreArticlesAffiches(); RangDe(table, estTD) == 0 && essais > 0; --essais) {
        const uint32_t rang = RangDe(table, pliee);
        ASSERT_NE(rang, 0u) << "the TD is in no promotion the dialog unfolds";
        test::DoubleCliquerCellule(liste, promotion, rang);
    }
    const uint32_t rang = RangDe(table, estTD);
    ASSERT_NE(rang, 0u) << "the dialog does not show the TD";
    test::DoubleCliquerCellule(liste, changement, rang);
}

} // namespace

TEST(PromotionsElevesBaseOuverte, UnEleveEntreDansLeSecondTD)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    uint32_t td = 0, eleve = 0;
    bool avant = true, apres = false, dialogueVu = false;
    std::vector<uint32_t> elevesDuDialogue;
    std::set<uint32_t> entrees;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TFicheMenus* menus = FicheMenusPromotions();
        ASSERT_NE(menus, nullptr);
        std::vector<uint32_t> tds = ABase.XiRessource()->NumerosArticlesDeGenre(TypeGenreRessource::TD, false, true);
        std::sort(tds.begin(), tds.end());
        ASSERT_GE(tds.size(), 2u);
        td = tds[1];
        const TDateTime date = DateDuDialoguePromotions(ABase);
        TRequetesEleves* requetes = ABase.RequetesEleves();
        // A student not in the TD, preferably not in another TD of its partition either.
        for (const bool libreDansLaPartition : {true, false}) {
            for (auto it = ABase.XiEleve()->Numeros(); it.Suivant() && eleve == 0;) {
                const uint32_t e = it.Courant();
                if (!requetes->LEleveEstPresentDansLaPromoALaDate(e, td, date) &&
                    (!libreDansLaPartition || !requetes->LEleveEstPresentDansLaPartitionDuTDALaDate(e, td, date)))
                    eleve = e;
            }
            if (eleve != 0)
                break;
        }
        ASSERT_NE(eleve, 0u);
        avant = requetes->LEleveEstPresentDansLaPromoALaDate(eleve, td, date);
        InfosListes()[size_t(TypeGenreListe::GL_Eleve)].Selection.AffecterValeurs({eleve});

        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheSelectionPromoEtudiant*>(&ABoite);
            if (!fiche)
                return;
            dialogueVu = true;
            elevesDuDialogue = fiche->Table().EtudiantsSelectionnes();
            // The TD's row double-clicked in the changes' column, its promotion unfolded first
            // by double clicks on the promotions' names.
            DoubleCliquerChangementDuTD(*fiche, td);
            entrees = fiche->Table().GetEtatCoches().PromosEntree;
            test::CliquerBouton(*fiche->BtnValider());
        });
        menus->Executer(TypeCommandeMenu::CmdModifierClasseClick);
        apres = requetes->LEleveEstPresentDansLaPromoALaDate(eleve, td, date);
        InfosListes()[size_t(TypeGenreListe::GL_Eleve)].Selection.AffecterValeurs(std::vector<uint32_t>{});
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(dialogueVu);
    EXPECT_EQ(elevesDuDialogue, std::vector<uint32_t>{eleve});
    EXPECT_EQ(entrees, std::set<uint32_t>{td});
    EXPECT_FALSE(avant);
    EXPECT_TRUE(apres) << programme.Messages.join(QLatin1Char('|')).toStdString();
}

// The box that assigns students, over the open base: a student offered for the second TD and
// ticked is in it from the date, and selected in the student list.
TEST(PromotionsElevesBaseOuverte, LaBoiteAffecteUnEtudiantAuSecondTD)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool offert = false, apres = false, selectionne = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        std::vector<uint32_t> tds = ABase.XiRessource()->NumerosArticlesDeGenre(TypeGenreRessource::TD, false, true);
        std::sort(tds.begin(), tds.end());
        ASSERT_GE(tds.size(), 2u);
        const uint32_t td = tds[1];
        const TDateTime date = DateDuDialoguePromotions(ABase);
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(*parametres);
        TMondeSelecEtudiantBase monde(ABase, *client);
        TFicheSelecEtudiant frame(monde, {td}, date);
        frame.Initialiser(nullptr);
        EXPECT_TRUE(frame.PanelTDVisible());
        const std::vector<uint32_t>& offerts = frame.EtudiantsAffiches();
        ASSERT_FALSE(offerts.empty());
        const uint32_t eleve = offerts.front();
        offert = !ABase.RequetesEleves()->LEleveEstPresentDansLaPromoALaDate(eleve, td, date);
        InfosListes()[size_t(TypeGenreListe::GL_Eleve)].Selection.AffecterValeurs(std::vector<uint32_t>{});
        EXPECT_TRUE(frame.ValiderSelection(nullptr, {0}, {}));
        apres = ABase.RequetesEleves()->LEleveEstPresentDansLaPromoALaDate(eleve, td, date);
        const std::vector<uint32_t> selection = InfosListes()[size_t(TypeGenreListe::GL_Eleve)].Selection.CopierVersTableau();
        selectionne = selection == std::vector<uint32_t>{eleve};
        InfosListes()[size_t(TypeGenreListe::GL_Eleve)].Selection.AffecterValeurs(std::vector<uint32_t>{});
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(offert);
    EXPECT_TRUE(apres) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(selectionne);
}
