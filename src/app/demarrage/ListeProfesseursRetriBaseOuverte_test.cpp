// The teacher list the program shows, sorted on a column whose value a command changes: after
// the SMS reception toggled in its cell, and after the owner changed from the menu's "Modifier le
// proprio" or from the owner cell, the list is sorted again, the changed teacher leaving the run
// of teachers he shared a value with. The list the displays show also answers the shared editing
// routines as the current resource list (its rows by rank, its sort column). The subject cell
// opens the subject tick dialog for its teacher: a subject ticked there is taught once validated.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/mondes/listesalles/ListesCourantesRessources.h"
#include "app/testing/AffichageProgrammeEssai.h"
#include "app/testing/RangListeProfesseursEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"
#include "app/testing/UtilisateurModifiantEssai.h"

#include "business/services/EnveloppesRessources.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ClicsEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/TableItemsMenus.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "screens/cours/selectionmatieres/EcrSelectionAvecCocheEtDeploiePourMatiereEnseignant.h"
#include "screens/cours/selectionmatieres/SelectionPourMatiere.h"
#include "screens/listes/dialogues/FicheProprio.h"
#include "screens/listes/edition/ActualisationListes.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/professeurs/InfoColonneOVListeProfesseur.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "timetable/tables/RelationRessources.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/InfosListes.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

using namespace orv;

namespace {

using CP = TypeColonneProf;
using TValeurProfRetri = std::function<uint32_t(uint32_t AProfesseur)>;

// The teachers in the list's order (family headers left out).
std::vector<uint32_t> ProfesseursDansLOrdreRetri(TAffichageListeProfesseur& ATable)
{
    std::vector<uint32_t> r;
    TypeAffichageListeProfesseur ligne;
    for (uint32_t rang = 1; rang <= ATable.NombreArticlesVisibles(); ++rang)
        if (ATable.GetElementDeRang(rang, false, ligne) && ligne.FNiveauCumul != NiveauEnteteRubrique)
            r.push_back(ligne.Numero);
    return r;
}

// Every value the list is sorted on forms one run of rows: the list is in some order of it.
bool ValeursGroupeesRetri(const std::vector<uint32_t>& AProfs, const TValeurProfRetri& AValeur)
{
    std::set<uint32_t> vues;
    for (size_t i = 0; i < AProfs.size(); ++i) {
        const uint32_t v = AValeur(AProfs[i]);
        if (i > 0 && AValeur(AProfs[i - 1]) == v)
            continue;
        if (!vues.insert(v).second)
            return false;
    }
    return true;
}

// A teacher inside a run of three equal values: changed, he splits his run unless the list is
// sorted again. 0 when none.
uint32_t ProfesseurAuMilieuRetri(const std::vector<uint32_t>& AProfs, const TValeurProfRetri& AValeur)
{
    for (size_t i = 1; i + 1 < AProfs.size(); ++i)
        if (AValeur(AProfs[i - 1]) == AValeur(AProfs[i]) && AValeur(AProfs[i]) == AValeur(AProfs[i + 1]))
            return AProfs[i];
    return 0;
}

int32_t ColonneProfRetri(TFicheListeProfesseur& AFiche, CP AGenre)
{
    for (int32_t c = 0; c < AFiche.Liste()->Liste()->ColCount(); ++c)
        if (auto* col = AFiche.ColonneAffichee(c); col && col->Genre() == AGenre)
            return c;
    return -1;
}

// The teacher's cell of that column double-clicked, as a user edits it, in the list the main
// window shows; an in-place input the walk opens after the cell is left with Escape.
void EditerCelluleRetri(TFicheListeProfesseur& AFiche, CP AGenre, uint32_t AProfesseur)
{
    const int32_t col = ColonneProfRetri(AFiche, AGenre);
    const uint32_t rang = test::RangDuProfesseurEssai(*AFiche.TableAffichage(), AProfesseur);
    ASSERT_GE(col, 0);
    ASSERT_NE(rang, 0u);
    QWidget* fenetre = AFiche.window();
    if (!fenetre->isVisible()) {
        fenetre->resize(1280, 1024);
        fenetre->show();
        QApplication::processEvents();
    }
    test::TSaisiesAuClavier saisies;
    test::DoubleCliquerCellule(*AFiche.Liste(), col, rang);
}

// The columns shown in the teacher list of the open base's catalogue.
void MontrerColonnesRetri(TNetBaseTrans& ANet, std::initializer_list<const char*> AColonnes)
{
    auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(&ANet);
    TCatalogueColonnes* catalogue = net ? CatalogueColonnes(*net) : nullptr;
    ASSERT_NE(catalogue, nullptr);
    for (const char* nom : AColonnes) {
        ASSERT_TRUE(catalogue->ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageProf, QString::fromLatin1(nom)));
        catalogue->Courant().Attributs.Inclure(TypeAttributColonne::ColVisible);
        ASSERT_TRUE(catalogue->EnregistrerCourant());
    }
}

// The teacher list of the teachers' tab, sorted on that column.
TFicheListeProfesseur* ListeTrieeRetri(CP AColonne)
{
    auto* liste = test::AfficherListeProgrammeEssai<TFicheListeProfesseur>(QStringLiteral("PLANNINGS.PROFESSEURS.LISTE"));
    if (!liste)
        return nullptr;
    liste->Liste()->DefinirColonneTri(1, NomColonneProf(AColonne));
    liste->ListeSurTrierColonnes();
    liste->ActualiserListe();
    return liste;
}

// Four teachers made through the service and extracted, so that the list shows them (the
// reference base's teachers are not extracted).
void CreerProfesseursExtraitsRetri(TNetBaseTrans& ANet, TBaseXiOV& ABase)
{
    std::vector<uint32_t> profs;
    for (const auto& [code, nom] : {std::pair{"RTA", "Retri Alpha"}, std::pair{"RTB", "Retri Bravo"},
                                    std::pair{"RTC", "Retri Charlie"}, std::pair{"RTD", "Retri Delta"}}) {
        const uint32_t p = CreerProfesseurViaService(ABase, QString::fromLatin1(code), QString::fromLatin1(nom), QString(), 0).Valeur();
        ASSERT_NE(p, 0u) << nom;
        profs.push_back(p);
    }
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    for (const uint32_t p : profs)
        ASSERT_TRUE(test::MarquerExtraitesEssai(ABase, {p}));
    t->Commit();
}

template <class T>
T* FicheVisibleRetri()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<T*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

} // namespace

TEST(ListeProfesseursRetriBaseOuverte, LaReceptionSMSChangeeDansSaCelluleRetrieLaListeTrieeSurElle)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        MontrerColonnesRetri(ANet, {"ColProfSMS"});
        CreerProfesseursExtraitsRetri(ANet, ABase);
        TFicheListeProfesseur* liste = ListeTrieeRetri(CP::ColProfSMS);
        ASSERT_NE(liste, nullptr) << "the teachers' tab shows no teacher list";
        const TValeurProfRetri sms = [&ABase](uint32_t AProf) { return ABase.XiRessource()->Get(AProf).AvecReceptionSMS ? 1u : 0u; };

        // The list the displays show, as the shared routines see it.
        const Possede<TListeCouranteProfesseurs> courante = ListeProfesseursAffichee();
        ASSERT_NE(courante, nullptr);
        EXPECT_EQ(courante->ColonneTri(), QStringLiteral("ColProfSMS"));
        const uint32_t lignes = courante->NombreLignes();
        EXPECT_EQ(lignes, liste->TableAffichage()->NombreArticlesVisibles());
        EXPECT_EQ(courante->NumeroDuRang(0), 0u);
        EXPECT_EQ(courante->NumeroDuRang(lignes + 1), 0u);

        std::vector<uint32_t> profs = ProfesseursDansLOrdreRetri(*liste->TableAffichage());
        ASSERT_TRUE(ValeursGroupeesRetri(profs, sms));
        const uint32_t prof = ProfesseurAuMilieuRetri(profs, sms);
        ASSERT_NE(prof, 0u) << "three teachers alike in their SMS reception among " << profs.size();
        const uint32_t rang = test::RangDuProfesseurEssai(*liste->TableAffichage(), prof);
        EXPECT_EQ(courante->NumeroDuRang(rang), ABase.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(prof, prof));
        const bool avant = sms(prof) != 0;
        // A mobile number, without which the reception is refused.
        ASSERT_TRUE(ModifierTelephonePortableViaService(ABase, prof, QStringLiteral("0601020304")));

        EditerCelluleRetri(*liste, CP::ColProfSMS, prof);

        EXPECT_NE(sms(prof) != 0, avant) << programme.Messages.join(QLatin1Char('|')).toStdString();
        profs = ProfesseursDansLOrdreRetri(*liste->TableAffichage());
        EXPECT_TRUE(ValeursGroupeesRetri(profs, sms)) << "the list was not sorted again";
        EXPECT_NE(test::RangDuProfesseurEssai(*liste->TableAffichage(), prof), rang);

        // Changed by the service alone, a teacher keeps his row until the refresh the SMS
        // commands run over the list the displays show, which sorts it again.
        const uint32_t autre = ProfesseurAuMilieuRetri(profs, sms);
        ASSERT_NE(autre, 0u);
        const uint32_t rangAutre = test::RangDuProfesseurEssai(*liste->TableAffichage(), autre);
        ASSERT_TRUE(ModifierTelephonePortableViaService(ABase, autre, QStringLiteral("0601020305")));
        const TStatut statut = ModifierReceptionSMSViaService(ABase, autre, sms(autre) == 0);
        ASSERT_TRUE(statut) << statut.Message().toStdString();
        EXPECT_EQ(test::RangDuProfesseurEssai(*liste->TableAffichage(), autre), rangAutre);
        EXPECT_FALSE(ValeursGroupeesRetri(ProfesseursDansLOrdreRetri(*liste->TableAffichage()), sms));
        ActualiserApresReceptionSMS(courante.get());
        EXPECT_TRUE(ValeursGroupeesRetri(ProfesseursDansLOrdreRetri(*liste->TableAffichage()), sms));
        EXPECT_NE(test::RangDuProfesseurEssai(*liste->TableAffichage(), autre), rangAutre);
        verifie = true;
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(verifie);
}

// The owner given by the supervisor (an administrator of the profile) to the teacher whose row
// he clicked, from the menu command and from the owner cell, a second user allowed to modify
// clicked in the dialog's list: both sort the list again, also read through the list the
// displays show.
TEST(ListeProfesseursRetriBaseOuverte, LeProprietaireChangeRetrieLaListeTrieeSurLui)
{
    for (const bool parLaCellule : {false, true}) {
        SCOPED_TRACE(parLaCellule ? "owner cell" : "menu command");
        test::TProgrammeSurBaseEssai programme(mrYes);
        ASSERT_TRUE(programme.Preparer());
        programme.Login = QStringLiteral("ZIR");
        const QString second = QStringLiteral("Second modifiant des professeurs");
        bool proprio = false;
        uint32_t avant = 0, apres = 0, copieSecond = 0;
        bool groupees = false, deplace = false;
        const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
            auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
            TFicheMenus* menus = app ? app->FicheMenus() : nullptr;
            ASSERT_NE(menus, nullptr);
            MontrerColonnesRetri(ANet, {"ColProfProprietaire"});
            copieSecond = test::AjouterUtilisateurModifiantEssai(ABase, second);
            ASSERT_NE(copieSecond, 0u) << "the second user was not added to the program's users file";
            CreerProfesseursExtraitsRetri(ANet, ABase);
            // The main window on show, so that the teacher's row is clicked in its list.
            QWidget* fenetre = app->EcranPrincipal();
            ASSERT_NE(fenetre, nullptr);
            fenetre->resize(1280, 1024);
            fenetre->show();
            QApplication::processEvents();
            TFicheListeProfesseur* liste = ListeTrieeRetri(CP::ColProfProprietaire);
            ASSERT_NE(liste, nullptr) << "the teachers' tab shows no teacher list";
            const TValeurProfRetri proprietaire = [&ABase](uint32_t AProf) { return ABase.XiRessource()->Get(AProf).Proprietaire; };
            const uint32_t prof = ProfesseurAuMilieuRetri(ProfesseursDansLOrdreRetri(*liste->TableAffichage()), proprietaire);
            ASSERT_NE(prof, 0u) << "three teachers of one owner";
            avant = proprietaire(prof);
            const uint32_t rang = test::RangDuProfesseurEssai(*liste->TableAffichage(), prof);
            test::CliquerLigne(*liste->Liste(), rang);
            ASSERT_EQ(liste->Liste()->NombreLignesSelectionnees(), 1);
            ASSERT_EQ(liste->Liste()->LigneSelectionnee(1), rang);
            ASSERT_EQ(InfosListes()[size_t(TypeGenreListe::GL_Professeur)].Selection.Count(), 1);

            QObject garde;
            QTimer::singleShot(20, &garde, [&] {
                TFicheProprio* f = FicheVisibleRetri<TFicheProprio>();
                proprio = f != nullptr;
                if (!f)
                    return;
                TSXbsSkinComboBox* combo = f->ComboBoxProprietaire();
                const int choix = combo->findText(second);
                if (combo->count() < 2 || choix < 0 || choix == combo->currentIndex()) {
                    ADD_FAILURE() << "the owner dialog offers no other user";
                    test::CliquerBouton(*f->BtnAnnuler());
                    return;
                }
                // The owner list is open to the administrator: the user is clicked in it.
                test::ChoisirDansLaListe(*combo, choix);
                EXPECT_EQ(combo->currentIndex(), choix);
                test::CliquerBouton(*f->BtnValider());
            });
            if (parLaCellule)
                EditerCelluleRetri(*liste, CP::ColProfProprietaire, prof);
            else {
                QAction item;
                menus->Executer(TypeCommandeMenu::CmdModifierProprioClick, &item);
            }
            apres = proprietaire(prof);
            groupees = ValeursGroupeesRetri(ProfesseursDansLOrdreRetri(*liste->TableAffichage()), proprietaire);
            deplace = test::RangDuProfesseurEssai(*liste->TableAffichage(), prof) != rang;
            InfosListes()[size_t(TypeGenreListe::GL_Professeur)].Selection.Vider();
            DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
        });
        EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(proprio) << "the owner dialog did not open";
        EXPECT_NE(apres, avant);
        EXPECT_EQ(apres, copieSecond);
        EXPECT_TRUE(groupees) << "the list was not sorted again";
        EXPECT_TRUE(deplace);
    }
}

TEST(ListeProfesseursRetriBaseOuverte, LaCelluleDesMatieresOuvreLeDialogueDesMatieresDuProfesseur)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool dialogue = false;
    uint32_t cochee = 0;
    std::vector<uint32_t> avant, apres;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        MontrerColonnesRetri(ANet, {"ColProfMatiere"});
        CreerProfesseursExtraitsRetri(ANet, ABase);
        TFicheListeProfesseur* liste = ListeTrieeRetri(CP::ColProfNom);
        ASSERT_NE(liste, nullptr) << "the teachers' tab shows no teacher list";
        const uint32_t prof = ProfesseursDansLOrdreRetri(*liste->TableAffichage()).front();
        avant = ABase.XiRelationRessourceMatiere()->NumerosMatieresDeRessourceNumero(prof);

        // In the dialog, rows are clicked from the top until a subject row turns green (a rubric
        // row clicked unfolds its subjects), then the dialog is validated.
        QObject garde;
        QTimer::singleShot(20, &garde, [&] {
            auto* f = FicheVisibleRetri<TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant>();
            dialogue = f != nullptr;
            if (!f)
                return;
            TSXSkinListe* lignes = f->ListeSelection();
            // The rows counted again after each click: an unfolded rubric adds its subjects.
            for (uint32_t r = 1; cochee == 0 && int32_t(r) <= lignes->RowCount() - lignes->FixedRows(); ++r) {
                test::CliquerLigne(*lignes, r);
                if (::testing::Test::HasFatalFailure())
                    break;
                const TypeSelecPourMatiere contenu = f->ContenuCourant();
                if (contenu.NoElement != 0 && contenu.EstCocheVerte)
                    cochee = contenu.NoElement;
            }
            test::CliquerBouton(*f->BoutonValider());
        });
        EditerCelluleRetri(*liste, CP::ColProfMatiere, prof);
        apres = ABase.XiRelationRessourceMatiere()->NumerosMatieresDeRessourceNumero(prof);
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(dialogue) << "the subject dialog did not open";
    ASSERT_NE(cochee, 0u) << "no subject to tick";
    EXPECT_EQ(std::count(avant.begin(), avant.end(), cochee), 0);
    EXPECT_EQ(std::count(apres.begin(), apres.end(), cochee), 1);
}
