// The apprenticeship teacher lists on the real list control, offscreen, over a small base of two
// teachers whose figures the world computes from inputs it holds.

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/MenusEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/cfa/EcrListeEcartsT3ProfesseursCFA.h"
#include "screens/cfa/EcrListeProfesseursCFA.h"
#include "screens/cfa/FicheParamRecapitulatifAnnuelCFA.h"
#include "screens/cfa/FicheParamSupervisionEcartsT3CFA.h"
#include "screens/cfa/InfoColonneOVProfesseursCFA.h"
#include "screens/cfa/ListesProfesseursCFA.h"
#include "screens/cfa/testing/MondeListesProfesseursCFAEssai.h"
#include "display/composition/SXCompositionAffichage.h"
#include "screens/listes/professeurs/InfoColonneOVListeProfesseur.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <memory>

namespace orv {
namespace {

using CP = TypeColonneProf;

class ListesProfesseursCFAEcran : public ::testing::Test
{
protected:
    ListesProfesseursCFAEcran()
    {
        ReinitialiserInfosListes();
        EXPECT_TRUE(Traductions.Charger({{QStringLiteral("SupConstNomProf"), QStringLiteral("Nom")},
                                         {QStringLiteral("SupConstPrénom2"), QStringLiteral("Prénom")},
                                         {QStringLiteral("SupConstT22"), QStringLiteral("T2")},
                                         {QStringLiteral("SupConstT2_conv.5"), QStringLiteral("T2 conv.")}}));
        for (size_t c = 1; c < TColonnesListe<CP>::Nombre; ++c)
            M.Catalogue_.ModifierAttributsColonne(TypeEnumereListe::ListeAffichageProf, NomColonneProf(CP(c)),
                                                  TypeAttributsColonne({TypeAttributColonne::ColVisible}), true);
        // Dupont: T1 quota 600 h, 610 h done; Martin: nothing done, A1 and A2 a tenth of his service.
        M.DonnerServicesDupontEtMartin();
    }
    ~ListesProfesseursCFAEcran() override
    {
        M.Courante = nullptr;
        Ecran.reset();
        ReinitialiserInfosListes();
    }

    template <class TEcran>
    TEcran* Creer(const QString& AAffichage)
    {
        M.Affichage = AAffichage;
        M.Courante = nullptr;
        Ecran.reset();
        auto* e = TImplFrameAffichage::Construire<TEcran>(nullptr, M);
        Ecran.reset(e);
        M.Courante = e;
        QRect r(0, 0, 1200, 400);
        e->RetaillerAffichage(nullptr, r);
        e->InitialiserListe();
        e->ActualiserListe();
        return e;
    }
    TOzMStringList& Grille() { return *Ecran->Liste()->Liste(); }
    std::vector<CP> Affichees() { return Ecran->ColonnesAffichees(); }
    bool Affiche(CP AGenre)
    {
        const std::vector<CP> a = Affichees();
        return std::find(a.begin(), a.end(), AGenre) != a.end();
    }
    // The rank of a teacher's row.
    uint32_t Rang(uint32_t AProf)
    {
        for (uint32_t r = 1; r <= Ecran->TableAffichage()->NombreArticlesVisibles(); ++r) {
            TypeAffichageListeProfesseur L;
            if (Ecran->TableAffichage()->GetElementDeRang(r, false, L) && L.Numero == AProf)
                return r;
        }
        return 0;
    }

    test::TTraductionsEssai Traductions;
    test::TMondeListesProfesseursCFAEssai M;
    Possede<TCadreListeProfesseursCFA> Ecran;
};

TEST_F(ListesProfesseursCFAEcran, ColonnesEtTitresSelonLAffichage)
{
    Creer<TFicheListeProfesseursCFA>(QStringLiteral("CFASUIVIHEBDO"));
    EXPECT_EQ(Affichees(), (std::vector<CP>{CP::ColProfNom, CP::ColProfPrenom}));
    for (const TEnteteColonneCFA& e : Ecran->Entetes())
        EXPECT_TRUE(e.Couvrant);
    EXPECT_TRUE(Ecran->BoutonParametres()->isHidden());
    EXPECT_EQ(Grille().FixedRows(), 3);

    Creer<TFicheListeProfesseursCFA>(QStringLiteral("CFARECAPANNUEL"));
    EXPECT_FALSE(Ecran->BoutonParametres()->isHidden());
    EXPECT_TRUE(Affiche(CP::ColProfHSS) && Affiche(CP::ColProfHSA) && Affiche(CP::ColProfHC));

    M.Recap = BitSet{0};
    Creer<TFicheListeProfesseursCFA>(QStringLiteral("CFARECAPANNUEL"));
    EXPECT_FALSE(Affiche(CP::ColProfHSS) || Affiche(CP::ColProfHSA) || Affiche(CP::ColProfHC));
    EXPECT_TRUE(Affiche(CP::ColProfA2));

    Creer<TFicheListeProfesseursCFA>(QStringLiteral("CFABASESTATUTAIRE"));
    EXPECT_TRUE(Affiche(CP::ColProfNbMois));
    EXPECT_TRUE(Ecran->BoutonParametres()->isHidden());
}

// A click on a box of the recap's settings removes its column before the dialog is closed.
TEST_F(ListesProfesseursCFAEcran, DecocherUneCaseRetireSaColonneAussitot)
{
    Creer<TFicheListeProfesseursCFA>(QStringLiteral("CFARECAPANNUEL"));
    bool visibleDansLeDialogue = true;
    M.PendantDialogue = [&](TSXSkinFormArrondie& AFiche) {
        auto& fiche = dynamic_cast<TFicheParamRecapitulatifAnnuelCFA&>(AFiche);
        EXPECT_TRUE(fiche.Case(1)->Checked());
        // On show as the program runs it, the box unticked by a click.
        fiche.show();
        QApplication::processEvents();
        test::CocherCase(*fiche.Case(1), false);
        visibleDansLeDialogue = Affiche(CP::ColProfHSA);
    };
    // The screen on show for the click on its settings button.
    Ecran->show();
    QApplication::processEvents();
    test::CliquerBouton(*Ecran->BoutonParametres());
    EXPECT_EQ(M.Dialogues, 1);
    EXPECT_FALSE(visibleDansLeDialogue);
    EXPECT_FALSE(M.Recap.Contient(1));
    EXPECT_TRUE(M.Recap.Contient(0) && M.Recap.Contient(2));
    EXPECT_FALSE(Affiche(CP::ColProfHSA));
    EXPECT_TRUE(Affiche(CP::ColProfHSS));
}

// Painted in any order, and after the other teacher's cells, a cell shows its own teacher's figures.
TEST_F(ListesProfesseursCFAEcran, UneFigureNAppartientQuASaLigne)
{
    Creer<TFicheListeProfesseursCFA>(QStringLiteral("CFARECAPANNUEL"));
    Ecran->show();
    (void)Grille().grab();
    const uint32_t rangs[] = {Rang(M.Martin), Rang(M.Dupont), Rang(M.Martin)};
    for (uint32_t rang : rangs) {
        ASSERT_NE(rang, 0u);
        TypeAffichageListeProfesseur L;
        ASSERT_TRUE(Ecran->TableAffichage()->GetElementDeRang(rang, false, L));
        const TFiguresControleCFA attendues = M.Attendues(L.Numero);
        for (CP c : {CP::ColProfT1Annuel, CP::ColProfT1Disponible, CP::ColProfT3Disponible, CP::ColProfA1, CP::ColProfA2,
                     CP::ColProfHC}) {
            const TCelluleProfesseurCFA vue = Ecran->Cellule(c, rang);
            const TCelluleProfesseurCFA due = CelluleProfesseurCFA(
                c, M.Lire(L.Numero), attendues, {}, dynamic_cast<TFicheListeProfesseursCFA&>(*Ecran).Options());
            EXPECT_EQ(vue.Texte, due.Texte) << L.Professeur.Nom.toStdString() << " " << int(c);
            EXPECT_EQ(vue.Rouge, due.Rouge) << int(c);
        }
    }
    // Dupont is 10 h over his T1: red with its minus sign; Martin has 450 h left of a T1 reduced
    // by a tenth for his A1 and A2.
    EXPECT_EQ(Ecran->Cellule(CP::ColProfT1Disponible, Rang(M.Dupont)).Texte, QStringLiteral("-10h00"));
    EXPECT_TRUE(Ecran->Cellule(CP::ColProfT1Disponible, Rang(M.Dupont)).Rouge);
    EXPECT_EQ(Ecran->Cellule(CP::ColProfT1Disponible, Rang(M.Martin)).Texte, QStringLiteral("450h00"));
}

TEST_F(ListesProfesseursCFAEcran, ModeAjusteNeModifiePlusLaBase)
{
    M.Actualisees = true;
    Creer<TFicheListeProfesseursCFA>(QStringLiteral("CFARECAPANNUEL"));
    // Martin's A1 + A2 are a tenth of his service: T1 of 500 h reads 450 h, on the grey, not editable.
    const TCelluleProfesseurCFA t1 = Ecran->Cellule(CP::ColProfT1, Rang(M.Martin));
    EXPECT_EQ(t1.Texte, QStringLiteral("450h00"));
    EXPECT_TRUE(t1.NonEditable);
    test::TSaisieCelluleCFAEssai saisie;
    saisie.Minutes = 60;
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    bool continuer = true;
    Ecran->EditerCellule(CP::ColProfT1, Rang(M.Martin), saisie, touche, continuer);
    EXPECT_FALSE(continuer);
    EXPECT_EQ(saisie.Saisies, 0);
    EXPECT_TRUE(M.Changements.isEmpty());
    // Dupont has no A1 nor A2: the same T1 in both modes.
    EXPECT_EQ(Ecran->Cellule(CP::ColProfT1, Rang(M.Dupont)).Texte, QStringLiteral("600h00"));
}

TEST_F(ListesProfesseursCFAEcran, EditionDesMoisAtteintLaBaseOuMontreLeRefus)
{
    Creer<TFicheListeProfesseursCFA>(QStringLiteral("CFABASESTATUTAIRE"));
    const uint32_t rang = Rang(M.Dupont);
    test::TSaisieCelluleCFAEssai saisie;
    saisie.Entier = 10;
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    bool continuer = true;
    Ecran->EditerCellule(CP::ColProfNbMois, rang, saisie, touche, continuer);
    EXPECT_EQ(touche, TypeToucheDeValidation::tvRetour);
    EXPECT_EQ(Ecran->Cellule(CP::ColProfNbMois, rang).Texte, QStringLiteral("10"));
    EXPECT_GE(M.Tris, 1);

    M.Refus = QStringLiteral("Modification refusée");
    saisie.Entier = 6;
    touche = TypeToucheDeValidation::tvAucune;
    continuer = true;
    Ecran->EditerCellule(CP::ColProfNbMois, rang, saisie, touche, continuer);
    EXPECT_EQ(M.Messages, QStringList{QStringLiteral("Modification refusée")});
    EXPECT_NE(touche, TypeToucheDeValidation::tvRetour);
    EXPECT_FALSE(continuer);
    EXPECT_EQ(Ecran->Cellule(CP::ColProfNbMois, rang).Texte, QStringLiteral("10"));
}

TEST_F(ListesProfesseursCFAEcran, EnConsultationNiEditionNiSuppression)
{
    M.Consult = true;
    Creer<TFicheListeProfesseursCFA>(QStringLiteral("CFABASESTATUTAIRE"));
    EXPECT_EQ(Grille().OzMOptions() & AvecSuppression, 0u);
    for (int32_t n = 1; n <= Grille().ColCount(); ++n)
        EXPECT_FALSE(Grille().Colonne(n)->Editable) << n;
    Ecran->show();
    test::CliquerLignes(*Ecran->Liste(), {Rang(M.Dupont)});
    Ecran->SupprimerSelection();
    EXPECT_TRUE(M.Suppressions.empty());
    test::TSaisieCelluleCFAEssai saisie;
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    bool continuer = true;
    Ecran->EditerCellule(CP::ColProfNbMois, Rang(M.Dupont), saisie, touche, continuer);
    EXPECT_EQ(saisie.Saisies, 0);
    // Outside consultation the selection is deleted.
    M.Consult = false;
    Creer<TFicheListeProfesseursCFA>(QStringLiteral("CFABASESTATUTAIRE"));
    Ecran->SupprimerSelection();
    EXPECT_EQ(M.Suppressions, std::vector<uint32_t>{M.Relation(M.Dupont)});
}

// The selection is the one every teacher list keeps: it survives a change of display.
TEST_F(ListesProfesseursCFAEcran, LaSelectionSuitDUneListeALAutre)
{
    Creer<TFicheListeProfesseursCFA>(QStringLiteral("CFABASESTATUTAIRE"));
    Ecran->show();
    test::CliquerLignes(*Ecran->Liste(), {Rang(M.Martin)});
    EXPECT_EQ(SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)].Selection.CopierVersTableau(),
              std::vector<uint32_t>{M.Relation(M.Martin)});
    EXPECT_EQ(M.Rafraichissements, 1);
    Creer<TFicheListeEcartsT3ProfesseursCFA>(QStringLiteral("CFAECARTST3"));
    ASSERT_EQ(Ecran->Liste()->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(Ecran->Liste()->LigneSelectionnee(1), Rang(M.Martin));
}

TEST_F(ListesProfesseursCFAEcran, CatalogueMotDePasseEtPresentsEtTriDeRepli)
{
    TSXSkinListe liste;
    for (CP c : {CP::ColProfNom, CP::ColProfMotDePasse, CP::ColProfPresents, CP::ColProfT1})
        liste.AjouterColonne(FairePossede<TInfoColonneOVProfesseursCFA>(c, 40, false, QString(), TRappelsColonneCFA{}));
    M.Catalogue_.ModifierAttributsColonne(TypeEnumereListe::ListeAffichageProf, NomColonneProf(CP::ColProfPresents),
                                          TypeAttributsColonne({TypeAttributColonne::ColVisible}), false);
    M.Catalogue_.ModifierAttributsColonne(TypeEnumereListe::ListeAffichageProf, NomColonneProf(CP::ColProfT1),
                                          TypeAttributsColonne({TypeAttributColonne::ColVisible}), false);
    struct Cas
    {
        bool administrateur;
        bool motDePasse;
    };
    for (const Cas c : {Cas{false, false}, Cas{true, true}}) {
        TListeSkinneeCatalogue controle(liste);
        const CP tri = MettreAJourColonnesProfesseurs(&M.Catalogue_, controle, TypeGenreResolution(0), c.administrateur,
                                                      CP::ColProfT1, false);
        EXPECT_EQ(controle.ColonneAfficheeParNom(NomColonneProf(CP::ColProfMotDePasse)), c.motDePasse);
        EXPECT_TRUE(controle.ColonneAfficheeParNom(NomColonneProf(CP::ColProfPresents)));
        // T1 is hidden: the sort falls back to the name.
        EXPECT_EQ(tri, CP::ColProfNom);
    }
}

// A click on the title of the recap's base opens its menu; the adjusted base chosen there is the
// user's setting and the list shows it at once. A click on the year's figures opens nothing.
TEST_F(ListesProfesseursCFAEcran, MenuDeLaBaseAnnuelle)
{
    auto* e = Creer<TFicheListeProfesseursCFA>(QStringLiteral("CFARECAPANNUEL"));
    Ecran->show();
    TOzMStringList& grille = Grille();
    const auto clic = [&](CP AGenre) {
        const std::vector<CP> a = Affichees();
        const int32_t col = int32_t(std::find(a.begin(), a.end(), AGenre) - a.begin());
        const QRect r = grille.BoxRect(col, 0, col, 0);
        e->ListeMouseUp(Qt::LeftButton, r.center().x(), r.center().y());
    };
    QStringList choix;
    M.PendantMenu = [&](QMenu& AMenu, const QPoint& APoint) {
        const QList<QAction*> actions = AMenu.actions();
        ASSERT_EQ(actions.size(), 2);
        EXPECT_TRUE(actions[0]->isChecked());
        // Shown where the program asks, as the world does, and the adjusted base clicked.
        AMenu.popup(APoint);
        ASSERT_TRUE(QTest::qWaitFor([&AMenu] { return AMenu.isVisible(); }, 2000));
        test::CliquerItemDuMenu(AMenu, *actions[1]);
        choix << QStringLiteral("ajustée");
    };
    clic(CP::ColProfT1Annuel);
    EXPECT_EQ(M.Menus, 0);
    clic(CP::ColProfT1);
    EXPECT_EQ(M.Menus, 1);
    EXPECT_TRUE(M.Actualisees);
    EXPECT_TRUE(e->Options().Actualise);
    EXPECT_EQ(Ecran->Cellule(CP::ColProfT1, Rang(M.Martin)).Texte, QStringLiteral("450h00"));
}

// The creation row: the name, then the first name typed, the teacher made through the service;
// a refusal beeps, tells the service's reason and keeps the typed texts.
TEST_F(ListesProfesseursCFAEcran, CreationParLaLigneDeCreation)
{
    Creer<TFicheListeProfesseursCFA>(QStringLiteral("CFABASESTATUTAIRE"));
    Ecran->show();
    TOzMStringList& grille = Grille();
    ASSERT_EQ(grille.FixedRows(), 3);
    ASSERT_NE(grille.OzMOptions() & AvecCreation, 0u);
    M.EditeurReel = true;
    const int32_t colonne = 0;
    {
        // The name, then the first name, typed into the real editor; the teacher made once both are.
        test::TSaisiesAuClavier saisies;
        saisies.Taper(QStringLiteral(" Durand "))
            .Taper(QStringLiteral("Luc"), [&] { EXPECT_TRUE(M.Creations.isEmpty()); })
            .Echap([&] { EXPECT_EQ(M.Creations, QStringList{QStringLiteral("Durand/Luc")}); });
        test::CliquerLigneDeCreation(*Ecran->Liste(), colonne);
        EXPECT_TRUE(saisies.Fini());
    }
    EXPECT_EQ(M.Creations, QStringList{QStringLiteral("Durand/Luc")});
    EXPECT_EQ(Ecran->TableAffichage()->NombreArticlesVisibles(), 3u);
    EXPECT_GE(M.Tris, 1);
    EXPECT_TRUE(Ecran->NomCree().isEmpty());

    M.RefusCreation = QStringLiteral("Ce nom est déjà pris");
    {
        test::TSaisiesAuClavier saisies;
        // The refusal keeps the typed texts for another try; an input that opens again on the
        // cell is left with Escape (counted by EnTrop), which keeps them too.
        saisies.Taper(QStringLiteral("Durand")).Taper(QStringLiteral("Léa"), [&] { EXPECT_EQ(M.Bips, 0); });
        test::CliquerLigneDeCreation(*Ecran->Liste(), colonne);
        EXPECT_TRUE(saisies.Fini());
        EXPECT_LE(saisies.EnTrop(), 1);
    }
    EXPECT_EQ(M.Bips, 1);
    EXPECT_EQ(M.Messages, QStringList{QStringLiteral("Ce nom est déjà pris")});
    EXPECT_EQ(Ecran->NomCree(), QStringLiteral("Durand"));
    EXPECT_EQ(Ecran->PrenomCree(), QStringLiteral("Léa"));
    EXPECT_EQ(Ecran->TableAffichage()->NombreArticlesVisibles(), 3u);
    M.EditeurReel = false;

    // Nothing typed: nothing asked of the service.
    Creer<TFicheListeProfesseursCFA>(QStringLiteral("CFABASESTATUTAIRE"));
    M.Creations.clear();
    EXPECT_FALSE(Ecran->ListeSurTerminerCreation());
    EXPECT_TRUE(M.Creations.isEmpty());

    // Consultation: no creation row.
    M.Consult = true;
    Creer<TFicheListeProfesseursCFA>(QStringLiteral("CFABASESTATUTAIRE"));
    EXPECT_EQ(Grille().FixedRows(), 2);
    EXPECT_EQ(Grille().OzMOptions() & AvecCreation, 0u);
}

// A click on the year's T1, A1 or A2 opens the row's teacher's courses of that rubric, under
// the double-click cursor; the other cells open nothing.
TEST_F(ListesProfesseursCFAEcran, DetailDesCoursEtCurseur)
{
    auto* e = Creer<TFicheListeProfesseursCFA>(QStringLiteral("CFARECAPANNUEL"));
    Ecran->show();
    TOzMStringList& grille = Grille();
    const int32_t ligne = grille.FixedRows() - 1 + int32_t(Rang(M.Martin));
    const auto centre = [&](CP AGenre) {
        const std::vector<CP> a = Affichees();
        const int32_t col = int32_t(std::find(a.begin(), a.end(), AGenre) - a.begin());
        return grille.CellRect(col, ligne).center();
    };
    for (CP c : {CP::ColProfT1Annuel, CP::ColProfA1, CP::ColProfA2, CP::ColProfT2ThAnnuel, CP::ColProfNom}) {
        const QPoint p = centre(c);
        e->ListeMouseUp(Qt::LeftButton, p.x(), p.y());
        e->ListeMouseMove(p.x(), p.y());
        const bool detail = c == CP::ColProfT1Annuel || c == CP::ColProfA1 || c == CP::ColProfA2;
        EXPECT_EQ(grille.viewport()->cursor().shape() != Qt::ArrowCursor, detail) << int(c);
    }
    const QString m = QString::number(M.Martin);
    EXPECT_EQ(M.Details, (QStringList{m + QStringLiteral(":T1"), m + QStringLiteral(":A1"), m + QStringLiteral(":A2")}));
}

// The recap's base group carries the base menu's button; the statutory base has none. The eye
// button of the data filter is asked for each list.
TEST_F(ListesProfesseursCFAEcran, BoutonDuMenuDeLaBaseEtOeil)
{
    auto* e = Creer<TFicheListeProfesseursCFA>(QStringLiteral("CFARECAPANNUEL"));
    Ecran->show();
    (void)Grille().grab();
    EXPECT_TRUE(e->PanelBtnPopup1()->isVisible());
    QWidget* menu = e->PanelBtnPopup1()->findChild<QWidget*>();
    ASSERT_NE(menu, nullptr);
    test::CliquerBouton(*menu);
    EXPECT_EQ(M.Menus, 1);
    e = Creer<TFicheListeProfesseursCFA>(QStringLiteral("CFABASESTATUTAIRE"));
    Ecran->show();
    (void)Grille().grab();
    EXPECT_FALSE(e->PanelBtnPopup1()->isVisible());
    EXPECT_EQ(M.BoutonsOeil, 2);
}

// The base menu's button lies in the base group's title cell, at its left: the frame's first
// picture already shows it there (it is placed when the columns take their widths, not while the
// list paints), and after the columns are laid out again for another width it follows its cell.
TEST_F(ListesProfesseursCFAEcran, LeBoutonDuMenuDeLaBaseEstDansLeTitreDeSonGroupe)
{
    auto* e = Creer<TFicheListeProfesseursCFA>(QStringLiteral("CFARECAPANNUEL"));
    Ecran->show();
    const auto verifier = [&](const char* AQuand) {
        // One picture of the frame, as the screen tour and the reference pictures take it.
        const QImage image = Ecran->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const std::vector<CP> a = Affichees();
        const auto base = std::find_if(a.begin(), a.end(), [](CP c) { return EstColonneBaseCFA(c); });
        ASSERT_NE(base, a.end());
        const QRect dansLaGrille = Grille().CellRect(int32_t(base - a.begin()), 0);
        const QRect cellule(Grille().viewport()->mapTo(Ecran.get(), dansLaGrille.topLeft()), dansLaGrille.size());
        QWidget* bouton = e->PanelBtnPopup1();
        ASSERT_TRUE(bouton->isVisible()) << AQuand;
        const QRect place(bouton->mapTo(Ecran.get(), QPoint(0, 0)), bouton->size());
        EXPECT_TRUE(cellule.contains(place)) << AQuand << ": button at " << place.x() << "," << place.y()
                                             << ", cell at " << cellule.x() << "," << cellule.y() << " "
                                             << cellule.width() << "x" << cellule.height();
        EXPECT_EQ(place.left() - cellule.left(), 3) << AQuand;
        // The picture shows the button there: without it the same place looks otherwise.
        bouton->hide();
        const QImage sans = Ecran->grab().toImage().convertToFormat(QImage::Format_RGB32);
        bouton->show();
        EXPECT_FALSE(image.copy(place) == sans.copy(place)) << AQuand << ": the picture does not show the button";
    };
    verifier("first picture");
    TypeInfoRetaillage info;
    info.IndiceLargeur = 7;
    QRect r(0, 0, 1600, 400);
    Ecran->RetaillerAffichage(&info, r);
    verifier("laid out again");
}

// The titles' hints quote the statutory thresholds; HSA is red above its maximum.
TEST_F(ListesProfesseursCFAEcran, HintsDesTitresEtHSAAuDelaDuMaximum)
{
    M.Seuils.MaxHSA = 500;
    M.Seuils.CycleT1 = 1;
    M.Entrees[M.Dupont].Seuils.SeuilHSA = 10000;
    Creer<TFicheListeProfesseursCFA>(QStringLiteral("CFARECAPANNUEL"));
    const auto hint = [&](CP AGenre) {
        const std::vector<CP> a = Affichees();
        const int32_t position = int32_t(std::find(a.begin(), a.end(), AGenre) - a.begin()) + 1;
        return Grille().Colonne(Grille().NumeroColonneAffichee(position))->HintCelluleTitre();
    };
    EXPECT_TRUE(hint(CP::ColProfHSA).contains(QStringLiteral("1435h00"))) << hint(CP::ColProfHSA).toStdString();
    EXPECT_TRUE(hint(CP::ColProfHSA).contains(QStringLiteral("5h00]")));
    // In the statutory recap T1 has no hint; adjusted, it tells how it is reduced.
    EXPECT_TRUE(hint(CP::ColProfT1).isEmpty());
    const TFiguresControleCFA dupont = M.Attendues(M.Dupont);
    ASSERT_GT(dupont.HSA, 5 * 60);
    EXPECT_TRUE(Ecran->Cellule(CP::ColProfHSA, Rang(M.Dupont)).Rouge);
    M.Actualisees = true;
    Creer<TFicheListeProfesseursCFA>(QStringLiteral("CFARECAPANNUEL"));
    EXPECT_FALSE(hint(CP::ColProfT1).isEmpty());
}

// ---- the supervision

TEST_F(ListesProfesseursCFAEcran, SupervisionSensDuRestantApresLeDialogue)
{
    Creer<TFicheListeEcartsT3ProfesseursCFA>(QStringLiteral("CFAECARTST3"));
    EXPECT_EQ(Affichees().size(), 14u);
    EXPECT_EQ(Ecran->TitreColonne(CP::ColProfT2ThRestant), QStringLiteral("T2"));
    QString titrePendant;
    M.PendantDialogue = [&](TSXSkinFormArrondie& AFiche) {
        auto& fiche = dynamic_cast<TFicheParamSupervisionEcartsT3CFA&>(AFiche);
        EXPECT_TRUE(fiche.BoutonVolume(0)->Checked());
        fiche.show();
        QApplication::processEvents();
        test::CocherCase(*fiche.BoutonVolume(1), true);
        titrePendant = Ecran->TitreColonne(CP::ColProfT2ThRestant);
    };
    // The screen on show for the click on its settings button.
    Ecran->show();
    QApplication::processEvents();
    test::CliquerBouton(*Ecran->BoutonParametres());
    EXPECT_EQ(M.Volume, TypeGenreAffichageVolumeRestant::VolumeRestantTheorique);
    EXPECT_EQ(Ecran->TitreColonne(CP::ColProfT2ThRestant), QStringLiteral("T2 conv."));
    // Martin has done nothing: his T1 quota remains whole; Dupont is 10 h over it, in red.
    EXPECT_EQ(Ecran->Cellule(CP::ColProfT1Restant, Rang(M.Martin)).Texte, QStringLiteral("500h00"));
    const TCelluleProfesseurCFA dupont = Ecran->Cellule(CP::ColProfT1Restant, Rang(M.Dupont));
    EXPECT_EQ(dupont.Texte, QStringLiteral("-10h00"));
    EXPECT_TRUE(dupont.Rouge);
    EXPECT_TRUE(Ecran->Cellule(CP::ColProfA1Restant, Rang(M.Martin)).Texte.isEmpty());
}

TEST_F(ListesProfesseursCFAEcran, SupervisionLargeurDesNoms)
{
    auto* e = Creer<TFicheListeEcartsT3ProfesseursCFA>(QStringLiteral("CFAECARTST3"));
    TypeInfoRetaillage info;
    info.IndiceLargeur = 4;
    QRect r(0, 0, 400, 300);
    e->RetaillerAffichage(&info, r);
    const int32_t nom = Ecran->Liste()->NumeroColonneParNom(NomColonneProf(CP::ColProfNom));
    const int32_t total = Ecran->Liste()->LargeurTotale();
    EXPECT_EQ(Ecran->Liste()->LargeurColonne(nom), 135);
    for (const auto& [plus, gain] : {std::pair{10, 1}, std::pair{9, 0}}) {
        QRect large(0, 0, total + plus, 300);
        e->RetaillerAffichage(&info, large);
        EXPECT_EQ(Ecran->Liste()->LargeurColonne(nom), 135 + gain) << plus;
    }
}

} // namespace
} // namespace orv
