// The apprenticeship-centre teacher lists on a base the program opened: a copy of the reference
// base put in apprenticeship-centre mode, with the course family "CFA"; the plannings teachers tab's
// "CFABASESTATUTAIRE" shows the frame the program registered, the months of work typed in its
// list reach the base; the recap-states teachers tab's "CFARECAPANNUEL" and "CFAECARTST3" list the
// teacher's row, and its "CFASUIVIHEBDO" shows the weekly follow-up of the selected
// teacher, whose contribution of two selected weeks the menu's "Apport hebdomadaire" writes.

#include "app/demarrage/ApplicationRiredivod.h"
#include "app/mondes/cfa/MondeListesProfesseursCFAProgramme.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "app/testing/AffichageProgrammeEssai.h"
#include "app/testing/RangListeProfesseursEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"

#include "business/services/EnveloppesRessources.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/SXPanelArrondi.h"
#include "controls/formes/SXSkinFormArrondie.h"
#include "controls/listes/TypesListe.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "data/base/NetBaseTrans.h"
#include "domain/matieres/Famille.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/TableItemsMenus.h"
#include "domain/ressources/QuotitesProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "screens/cfa/ColonnesProfesseursCFA.h"
#include "screens/cfa/EcrListeEcartsT3ProfesseursCFA.h"
#include "screens/cfa/EcrListeProfesseursCFA.h"
#include "screens/cfa/FicheSaisieQuotite.h"
#include "screens/cfa/FicheSuiviHebdomadaireCFA.h"
#include "screens/cfa/SuiviHebdomadaireCFACourant.h"
#include "screens/cfa/MondeSuiviHebdomadaireCFA.h"
#include "screens/cfa/SuiviHebdomadaireCFA.h"
#include "screens/cfa/testing/MondeListesProfesseursCFAEssai.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/SousFamille.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "values/temps/Domaine.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The base in apprenticeship-centre mode, with the family "CFA" of its courses.
void ActiverCFAProgramme(TBaseXiOV& ABase)
{
    // The four tests below each call this inside an open transaction and commit afterwards, so the
    // mode and the family go into the base together with whatever else that transaction prepares.
    ABase.ParametresConfiguration()->FActivationCFA = true;
    TypeFamille f;
    // The record is initialised before its fields are set, so the name and genres assigned next
    // are laid over the initial values and not replaced by them.
    ABase.XiFamille()->InitialiserArticle(f);
    // The number given to the family is not handed back to the caller. The last test finds it
    // again by this exact name to attach a sub-family, so the two literals must stay equal.
    f.Nom = QStringLiteral("CFA");
    f.Genres = TypeGenresFamilles({TypeGenreFamilles::GF_Cours});
    (void)ABase.XiFamille()->CreerCS(f);
}

} // namespace

// One teacher goes through three displays of the same session: his months are edited in the first,
// then the annual recap and the T3 supervision must each list him without any further preparation.
TEST(ListesProfesseursCFABaseOuverte, LaBaseStatutaireModifieLesMoisEtLaSupervisionListeLeProfesseur)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    // A failed ASSERT inside the lambda leaves the lambda, not the test. This flag is set on the
    // lambda's last line, so checking it after Executer shows that the body ran to its end and was
    // not skipped or cut short.
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const uint32_t prof = CreerProfesseurViaService(ABase, QStringLiteral("CFA1"), QStringLiteral("Apprentis"),
                                                        QStringLiteral("Anne"), 0).Valeur();
        ASSERT_NE(prof, 0u);
        {
            // The lists show extracted teachers only.
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            ActiverCFAProgramme(ABase);
            // A failure here leaves the lambda before Commit is reached, so the display steps
            // below run only on a committed preparation.
            ASSERT_TRUE(test::MarquerExtraitesEssai(ABase, {prof}));
            t->Commit();
        }
        // The path names the work group, the tab and the display, separated by dots. The template
        // argument is the frame class expected there, and the null check that follows catches a
        // display that shows no such frame.
        auto* base = test::AfficherListeProgrammeEssai<TFicheListeProfesseursCFA>(
            QStringLiteral("PLANNINGS.PROFESSEURS.CFABASESTATUTAIRE"));
        ASSERT_NE(base, nullptr) << "le programme n'affiche pas la base statutaire";
        EXPECT_EQ(base->Affichage(), TypeAffichageProfesseursCFA::BaseStatutaire);
        base->ActualiserListe();
        // Ranks count from 1, and 0 means that the teacher has no row.
        const uint32_t rang = test::RangDuProfesseurEssai(*base->TableAffichage(), prof);
        ASSERT_NE(rang, 0u) << "l'enseignant n'est pas listé";
        // Chooses a value that differs from the stored one, so the later equality cannot hold
        // without an edit: a teacher at 7 months gets 8, a teacher at 10 gets 7.
        const int32_t mois = ABase.XiRessource()->Get(prof).NombreMoisDeTravail == 7 ? 8 : 7;
        // The months typed into the teacher's cell, double-clicked in the list the main window
        // shows; an input the walk opens on the next row is left.
        QWidget* fenetre = base->window();
        // The window is given a size, shown and its pending events handled before the
        // double-click, because the click is aimed at a cell that has to be laid out on screen
        // first.
        fenetre->resize(1280, 1024);
        fenetre->show();
        QApplication::processEvents();
        const std::vector<TypeColonneProf> colonnes = base->ColonnesAffichees();
        // The column's position is searched among the displayed columns and not assumed. The
        // difference of iterators used below is a zero-based index, while the row passed with it
        // is a rank counted from 1.
        const auto place = std::find(colonnes.begin(), colonnes.end(), TypeColonneProf::ColProfNbMois);
        ASSERT_NE(place, colonnes.end()) << "la colonne des mois n'est pas montrée";
        {
            // The text is handed over before the double-click that opens the input, so it is ready
            // when the editor appears. The block ends the helper's life before the results are
            // read.
            test::TSaisiesAuClavier saisies;
            saisies.Taper(QString::number(mois));
            test::DoubleCliquerCellule(*base->Liste(), int32_t(place - colonnes.begin()), rang);
        }
        // The base is read first, then the text of the cell: the first check covers the writing,
        // the second what the list shows of it.
        EXPECT_EQ(ABase.XiRessource()->Get(prof).NombreMoisDeTravail, mois);
        // The rank is looked up again instead of reusing the earlier one, so the check does not
        // depend on the row having kept its place after the edit.
        EXPECT_EQ(base->Cellule(TypeColonneProf::ColProfNbMois, test::RangDuProfesseurEssai(*base->TableAffichage(), prof))
                      .Texte,
                  QString::number(mois));

        auto* recap = test::AfficherListeProgrammeEssai<TFicheListeProfesseursCFA>(
            QStringLiteral("ETATS.PROFESSEURS.CFARECAPANNUEL"));
        ASSERT_NE(recap, nullptr) << "le programme n'affiche pas le récapitulatif annuel";
        // The recap uses the same frame class as the statutory base, so the cast alone cannot tell
        // them apart; the display kind does.
        EXPECT_EQ(recap->Affichage(), TypeAffichageProfesseursCFA::RecapAnnuel);
        EXPECT_NE(test::RangDuProfesseurEssai(*recap->TableAffichage(), prof), 0u);

        auto* supervision = test::AfficherListeProgrammeEssai<TFicheListeEcartsT3ProfesseursCFA>(
            QStringLiteral("ETATS.PROFESSEURS.CFAECARTST3"));
        ASSERT_NE(supervision, nullptr) << "le programme n'affiche pas la supervision";
        const uint32_t ligne = test::RangDuProfesseurEssai(*supervision->TableAffichage(), prof);
        ASSERT_NE(ligne, 0u) << "la supervision ne liste pas l'enseignant";
        EXPECT_EQ(supervision->Cellule(TypeColonneProf::ColProfNom, ligne).Texte, QStringLiteral("Apprentis"));
        EXPECT_EQ(supervision->Cellule(TypeColonneProf::ColProfPrenom, ligne).Texte, QStringLiteral("Anne"));
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}

// What the lists ask of the program's world reaches the base: a teacher made from the creation
// row, listed at once; a status given; the thresholds the titles quote.
TEST(ListesProfesseursCFABaseOuverte, CreationStatutEtSeuilsParLeMondeDuProgramme)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        // The user's settings are passed by reference to the world built below, hence the null
        // check before they are used.
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        // Declared outside the transaction's block because the number of the new status is needed
        // again when it is given to the teacher.
        uint32_t statut = 0;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            ActiverCFAProgramme(ABase);
            // An arbitrary threshold written to the base; reading 9000 back through the world's
            // SeuilsStatut shows that the world takes it from this base.
            ABase.ParametresStatutProfesseur()->FMaxHSA = 9000;
            TypeStatutProfesseur s;
            ABase.XiStatutProfesseur()->InitialiserArticle(s);
            s.Nom = QStringLiteral("Formateur CFA");
            statut = ABase.XiStatutProfesseur()->CreerCS(s);
            t->Commit();
        }
        auto* base = test::AfficherListeProgrammeEssai<TFicheListeProfesseursCFA>(
            QStringLiteral("PLANNINGS.PROFESSEURS.CFABASESTATUTAIRE"));
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->Liste()->FixedRows(), 3) << "pas de ligne de création";

        // The world is built here by hand on the open base, the user's settings and the program's
        // selection, so its methods are called directly and the list on screen serves to check
        // their effect.
        TMondeListesProfesseursCFAProgramme monde(ABase, *parametres, {}, *programme.Selection());
        EXPECT_EQ(monde.SeuilsStatut().MaxHSA, 9000);
        // The default contribution is a user setting that outlives this step. It is put back right
        // after the creation and before the ASSERT on the result, which could otherwise leave the
        // lambda with 143500 still in place.
        const int32_t apportAvant = parametres->ApportParDefautProfesseur();
        parametres->SetApportParDefautProfesseur(143500);
        const TStatutOu<uint32_t> cree = monde.CreerProfesseur(QStringLiteral("Nouveau"), QStringLiteral("Léa"));
        parametres->SetApportParDefautProfesseur(apportAvant);
        ASSERT_TRUE(cree.EstSucces()) << cree.Message().toStdString();
        const uint32_t prof = cree.Valeur();
        ASSERT_NE(prof, 0u);
        // The list hands the user's default contribution to the teacher service, which sets a
        // new teacher's annual contribution only outside apprenticeship-centre mode: here the
        // teacher starts from the table's initial record and his contribution is typed in the
        // statutory base.
        TypeRessource initial;
        // The expected contribution is taken from a freshly initialised teacher record and not
        // from a literal, so the check follows the table's own initial value if that changes.
        ABase.XiRessource()->InitialiserRessource(initial, TypeGenreRessource::Professeur);
        EXPECT_EQ(ABase.XiRessource()->Get(prof).QuotiteService, initial.QuotiteService);
        base->ActualiserListe();
        // Unlike the teachers of the other tests, this one was not passed to
        // MarquerExtraitesEssai. His presence in a list of extracted teachers therefore depends on
        // what the creation through the world did.
        EXPECT_NE(test::RangDuProfesseurEssai(*base->TableAffichage(), prof), 0u) << "le nouvel enseignant n'est pas listé";

        const TStatut statutModifie = monde.ModifierStatut(prof, statut, false);
        ASSERT_TRUE(statutModifie) << statutModifie.Message().toStdString();
        EXPECT_EQ(ABase.XiRessource()->Get(prof).NumeroStatut, statut);
        // The list is refreshed before the cell is read, so the text compared is built from the
        // status just written.
        base->ActualiserListe();
        EXPECT_EQ(base->Cellule(TypeColonneProf::ColProfStatut, test::RangDuProfesseurEssai(*base->TableAffichage(), prof))
                      .Texte,
                  QStringLiteral("Formateur CFA"));
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie) << programme.Messages.join(QLatin1Char('|')).toStdString();
}

// The contribution is written through the real menu command, whose dialog is filled in by a timer
// started beforehand. The weeks on either side of the two selected ones are read as well, to show
// that the entry did not spill over.
TEST(ListesProfesseursCFABaseOuverte, LeSuiviHebdomadaireMontreLAnneeEtLApportDuMenuVaDansLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    // The week count and the contributions are collected inside the lambda and compared after
    // Executer has returned, so they are declared out here.
    int32_t semaines = 0;
    std::vector<int32_t> apports;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        TFicheMenus* menus = app ? app->FicheMenus() : nullptr;
        ASSERT_NE(menus, nullptr);
        const uint32_t prof = CreerProfesseurViaService(ABase, QStringLiteral("CFA2"), QStringLiteral("Suivi"),
                                                        QStringLiteral("Paul"), 0).Valeur();
        ASSERT_NE(prof, 0u);
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            ActiverCFAProgramme(ABase);
            ASSERT_TRUE(test::MarquerExtraitesEssai(ABase, {prof}));
            t->Commit();
        }
        // This selection holds relation numbers, not teacher numbers, hence the conversion of the
        // teacher through RelationDeRessourceEssai. The follow-up gives teacher numbers back,
        // which is what the comparison further down uses.
        auto& selection = InfosListes()[size_t(TypeGenreListe::GL_Professeur)].Selection;
        // Emptied first, so that the follow-up is checked against exactly one teacher whatever was
        // selected when the program opened.
        selection.Vider();
        selection.Ajouter(test::RelationDeRessourceEssai(ABase, prof));
        auto* liste = test::AfficherListeProgrammeEssai<TFicheListeProfesseursCFA>(
            QStringLiteral("ETATS.PROFESSEURS.CFASUIVIHEBDO"));
        ASSERT_NE(liste, nullptr) << "le programme n'affiche pas la liste du suivi hebdomadaire";
        // Several passes of the event loop, because work handled in one pass can queue more for
        // the next while the display is being built.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        // The follow-up on screen once the display is built.
        TFicheSuiviHebdomadaireCFA* suivi = SuiviHebdomadaireCFACourant();
        ASSERT_NE(suivi, nullptr) << "le programme n'affiche pas le suivi hebdomadaire";
        ASSERT_TRUE(suivi->Actif());
        suivi->Actualiser();
        EXPECT_EQ(suivi->Suivi().Professeurs(), std::vector<uint32_t>{prof});
        // The fixed rows are title rows and are taken off, which leaves one row per week; 52 are
        // expected at the end of the test.
        semaines = suivi->ListeSemaines()->RowCount() - suivi->ListeSemaines()->FixedRows();
        // isHidden tells whether the label itself was hidden, whereas isVisible would also be
        // false if a parent widget were not on screen.
        EXPECT_TRUE(suivi->MessageAucuneSelection()->isHidden());

        // Weeks 3 and 4 selected; the contribution dialog validated on 17h30.
        test::CliquerLignes(*suivi->ListeSemaines(), {3, 4});
        // Context object of the timers below: when it is destroyed at the end of the lambda, a
        // shot still pending is dropped and cannot touch locals that are gone.
        QObject garde;
        // Looks for the dialog every 5 ms and schedules itself again until it is found. The try
        // count is captured by value because the parameter no longer exists when the timer fires;
        // the other captures are locals that outlive the shots.
        std::function<void(int)> valider = [&](int AEssais) {
            QTimer::singleShot(5, &garde, [&, AEssais] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* f = dynamic_cast<TFicheSaisieQuotite*>(w); f && f->isVisible()) {
                        // The panel clicked, the duration typed in place over it.
                        {
                            test::TSaisiesAuClavier saisies;
                            saisies.Taper(QStringLiteral("17h30"));
                            test::CliquerBouton(*f->PanelSaisieQuotite);
                        }
                        // Durations are held in hundredths of an hour: 17h30 is 17 × 100 plus
                        // 30/60 × 100, that is 1750.
                        EXPECT_EQ(f->QuotiteSaisie(), 1750);
                        test::CliquerBouton(*f->BtnValider);
                        return;
                    }
                // With a start value of 400, the search lasts about two seconds at least. Once the
                // tries are used up, the active modal window is hidden so that the menu call below
                // is not left waiting, and the checks that follow report the failure.
                if (AEssais > 0)
                    valider(AEssais - 1);
                else if (QWidget* modale = QApplication::activeModalWidget())
                    modale->hide();
            });
        };
        // Must come before the menu command, which runs the dialog and gives control back once it
        // is closed; the timer fires from within the dialog's own event loop.
        valider(400);
        QAction item;
        menus->Executer(TypeCommandeMenu::CmdAffecterUnApportClick, &item);
        // Article number 0 means that the teacher has no weekly record, so the number is checked
        // before the record is read.
        const uint32_t article = ABase.XiQuotitesProfesseur()->NumeroArticleDeProfesseurNumero(prof);
        ASSERT_NE(article, 0u) << "aucun apport hebdomadaire enregistré";
        const TypeQuotitesProfesseur q = ABase.XiQuotitesProfesseur()->Get(article);
        // Weeks 3 and 4 were selected; 2 and 5 are their neighbours. The values land in the vector
        // in this order, so indexes 0 and 3 are the weeks that must not hold 1750.
        for (uint8_t w : {uint8_t(2), uint8_t(3), uint8_t(4), uint8_t(5)})
            apports.push_back(q.Quotites.GetValeur(w));
        selection.Vider();
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(semaines, 52);
    // An ASSERT and not an EXPECT, because the vector stays empty if the lambda stopped early and
    // the indexes below would then be out of range.
    ASSERT_EQ(apports.size(), 4u);
    EXPECT_NE(apports[0], 1750);
    EXPECT_EQ(apports[1], 1750);
    EXPECT_EQ(apports[2], 1750);
    EXPECT_NE(apports[3], 1750);
}

// A teacher selected in the list beside the weekly follow-up, once the display is shown: the
// follow-up shows him.
TEST(ListesProfesseursCFABaseOuverte, LaSelectionDeLaListeRafraichitLeSuivi)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const uint32_t prof = CreerProfesseurViaService(ABase, QStringLiteral("CFA3"), QStringLiteral("Choisi"),
                                                        QStringLiteral("Marc"), 0).Valeur();
        ASSERT_NE(prof, 0u);
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            ActiverCFAProgramme(ABase);
            ASSERT_TRUE(test::MarquerExtraitesEssai(ABase, {prof}));
            t->Commit();
        }
        auto& selection = InfosListes()[size_t(TypeGenreListe::GL_Professeur)].Selection;
        // The display opens with nobody selected, and the follow-up is checked to be empty, so the
        // teacher found there later can only have come from the click.
        selection.Vider();
        auto* liste = test::AfficherListeProgrammeEssai<TFicheListeProfesseursCFA>(
            QStringLiteral("ETATS.PROFESSEURS.CFASUIVIHEBDO"));
        ASSERT_NE(liste, nullptr);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        TFicheSuiviHebdomadaireCFA* suivi = SuiviHebdomadaireCFACourant();
        ASSERT_NE(suivi, nullptr);
        EXPECT_TRUE(suivi->Suivi().Professeurs().empty());

        // The display is built again once shown: the list of the display now.
        liste = dynamic_cast<TFicheListeProfesseursCFA*>(
            InfosListes()[size_t(TypeGenreListe::GL_Professeur)].FInfosListe.get());
        ASSERT_NE(liste, nullptr);
        liste->ActualiserListe();
        const uint32_t rang = test::RangDuProfesseurEssai(*liste->TableAffichage(), prof);
        ASSERT_NE(rang, 0u);
        // No call to Actualiser follows this click, unlike in the other follow-up tests: the
        // selection itself has to bring the follow-up up to date while the events are processed.
        test::CliquerLigne(*liste->Liste(), rang);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        // The follow-up is asked for again after the events, so the checks do not rest on a
        // pointer obtained before the selection changed.
        suivi = SuiviHebdomadaireCFACourant();
        ASSERT_NE(suivi, nullptr);
        EXPECT_EQ(suivi->Suivi().Professeurs(), std::vector<uint32_t>{prof});
        EXPECT_TRUE(suivi->MessageAucuneSelection()->isHidden());
        selection.Vider();
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie) << programme.Messages.join(QLatin1Char('|')).toStdString();
}

// Two teachers selected beside the weekly follow-up: a click on an hour opens the courses of both
// (the program's world hands every selected teacher to the course detail).
TEST(ListesProfesseursCFABaseOuverte, LeDetailDesCoursDuSuiviNommeChaqueEnseignantChoisi)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    // Filled by the timer while the dialog is open and compared after the program has ended; it
    // stays empty if no dialog was found, which makes the final check fail.
    QString titre;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const uint32_t un = CreerProfesseurViaService(ABase, QStringLiteral("CFA4"), QStringLiteral("Premier"),
                                                      QStringLiteral("Jean"), 0).Valeur();
        const uint32_t deux = CreerProfesseurViaService(ABase, QStringLiteral("CFA5"), QStringLiteral("Second"),
                                                        QStringLiteral("Lise"), 0).Valeur();
        ASSERT_NE(un, 0u);
        ASSERT_NE(deux, 0u);
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            ActiverCFAProgramme(ABase);
            TypeSousFamille t1;
            // The family is found by the name that ActiverCFAProgramme gave it, so that call has
            // to come first. The sub-family's name T1 is the one passed to the course detail
            // below.
            t1.NumeroFamille = ABase.XiFamille()->NumeroArticleDeNom(QStringLiteral("CFA"));
            t1.Nom = QStringLiteral("T1");
            ASSERT_NE(ABase.XiSousFamille()->CreerCS(t1), 0u);
            ASSERT_TRUE(test::MarquerExtraitesEssai(ABase, {un, deux}));
            t->Commit();
        }
        auto& selection = InfosListes()[size_t(TypeGenreListe::GL_Professeur)].Selection;
        selection.Vider();
        selection.Ajouter(test::RelationDeRessourceEssai(ABase, un));
        selection.Ajouter(test::RelationDeRessourceEssai(ABase, deux));
        ASSERT_NE(test::AfficherListeProgrammeEssai<TFicheListeProfesseursCFA>(
                      QStringLiteral("ETATS.PROFESSEURS.CFASUIVIHEBDO")),
                  nullptr);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        TFicheSuiviHebdomadaireCFA* suivi = SuiviHebdomadaireCFACourant();
        ASSERT_NE(suivi, nullptr);
        suivi->Actualiser();
        std::vector<uint32_t> choisis = suivi->Suivi().Professeurs();
        // The order in which the follow-up gives the teachers is not part of the check. Both sides
        // are put in ascending order: for numbers 12 and 9, the sorted list and the min/max pair
        // are both {9, 12}.
        std::sort(choisis.begin(), choisis.end());
        ASSERT_EQ(choisis, (std::vector<uint32_t>{std::min(un, deux), std::max(un, deux)}));

        // The dialog read, then closed, from the event loop it runs.
        QObject garde;
        std::function<void(int)> lire = [&](int AEssais) {
            QTimer::singleShot(5, &garde, [&, AEssais] {
                if (auto* f = dynamic_cast<TSXSkinFormArrondie*>(QApplication::activeModalWidget())) {
                    // The title is copied before the dialog is hidden, since hiding it lets the
                    // call that opened it return.
                    titre = f->Caption();
                    f->hide();
                } else if (AEssais > 0) {
                    lire(AEssais - 1);
                }
            });
        };
        // Started before the course detail is opened, because DetailCours runs the dialog and the
        // lines after it wait until the timer has closed it.
        lire(400);
        // The world's method is called directly with the follow-up's own teachers and the full
        // domain, so the test does not depend on where an hour cell lies on screen.
        suivi->Suivi().Monde().DetailCours(QStringLiteral("T1"), suivi->Suivi().Professeurs(), DomainePlein);
        selection.Vider();
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie) << programme.Messages.join(QLatin1Char('|')).toStdString();
    // The title must hold both surnames; a detail opened for just one of the selected teachers
    // would fail here, and the title read is printed.
    EXPECT_TRUE(titre.contains(QStringLiteral("Premier")) && titre.contains(QStringLiteral("Second")))
        << titre.toStdString();
}
