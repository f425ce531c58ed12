// The multi-row week-set panel: its rows, the popup commands of a row, the caption of the
// predefined set a row holds, and the modal edit with its validate and cancel.
#include "controls/anciens/GraphicPanel.h"
#include "controls/anciens/OzmSpeedButton.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinCustomPanelDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/socle/Couleurs.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/MenusEssai.h"
#include "controls/testing/SkinEssai.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <stdexcept>
#include <string>
#include <vector>

namespace orv {
// Named, so that its helpers do not meet those of the other tests built in the same unit.
namespace essai_panneau {

// Both ends are included: De(14, 26) holds weeks 14 and 26.
TypeDomaine De(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine LDomaine;
    LDomaine.AjouterIntervalle(ADebut, AFin);
    return LDomaine;
}

// For sets with gaps, such as {3, 30}, which one interval cannot give.
TypeDomaine Liste(std::initializer_list<uint32_t> ASemaines)
{
    TypeDomaine LDomaine;
    for (uint32_t LSemaine : ASemaines)
        LDomaine.Ajouter(LSemaine);
    return LDomaine;
}

// Separators become "-" and a sub-menu appears by its title alone, so one list comparison checks
// both the order and the grouping of the commands.
QStringList Textes(QMenu& AMenu)
{
    QStringList LTextes;
    for (QAction* LAction : AMenu.actions())
        LTextes << (LAction->isSeparator() ? QStringLiteral("-") : LAction->text());
    return LTextes;
}

// Four rows in a visible window, with a second top-level window beside it whose enabled state
// tells whether a modal edit is blocking the rest of the application.
class PanneauSemaines : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These two settings outlive a test, so they are cleared before and after each one;
        // otherwise an edit left open by a failed test would show up in the next.
        DefinirControleDynamiqueSaisie(nullptr);
        DefinirSaisieDynamiqueEnCours(nullptr);
        FFenetre.resize(900, 200);
        FPanneau = test::CreerEnfant<TSXSkinObjetDomaine>(&FFenetre);
        FPanneau->setGeometry(0, 0, 800, 160);
        FPanneau->SetNombreDomaines(4);
        FFenetre.show();
        FAutre.resize(100, 100);
        FAutre.show();
    }
    void TearDown() override
    {
        DefinirControleDynamiqueSaisie(nullptr);
        DefinirSaisieDynamiqueEnCours(nullptr);
    }

    // ARang counts from 1, as in DonnerDomaine, which throws outside the existing rows.
    TSXSkinCustomDomaine& Ligne(int ARang) { return FPanneau->DonnerDomaine(ARang); }
    // Opens the row's popup menu by its button, as the user does.
    TSXSkinPopupMenu& OuvrirMenu(int ARang)
    {
        TSXFlatBoutonImage& LBouton = Ligne(ARang).BoutonEditionDomaine();
        LBouton.Click();
        return Ligne(ARang).PopUpEditionDomaine();
    }
    // ASousMenu: the sub-menu holding the command, none for the menu itself.
    // The row's menu opened by its button, the command clicked in it or in its sub-menu, each
    // opened by a click, as the user does.
    void Commande(int ARang, const QString& ATexte, const QString& ASousMenu = QString())
    {
        TSXSkinPopupMenu& LMenu = Ligne(ARang).PopUpEditionDomaine();
        // The menu has to be on screen before an item in it can be clicked, hence the wait of up
        // to two seconds. A failed ASSERT in this helper leaves only the helper: the calling test
        // goes on.
        test::CliquerBouton(Ligne(ARang).BoutonEditionDomaine());
        ASSERT_TRUE(QTest::qWaitFor([&LMenu] { return LMenu.isVisible(); }, 2000)) << "the row's menu did not open";
        QMenu* LDans = &LMenu;
        if (!ASousMenu.isEmpty()) {
            // LDans receives the opened sub-menu, and the command is then clicked there instead of
            // in the row's menu.
            test::CliquerItemDuMenu(LMenu, ASousMenu, &LDans);
            ASSERT_NE(LDans, nullptr) << ASousMenu.toStdString();
        }
        test::CliquerItemDuMenu(*LDans, ATexte);
    }
    // A drag on the cells of a row from one week to another.
    void Tirer(int ARang, int ADe, int AA)
    {
        // Passing the same week twice makes a click on one cell. The events are sent
        // synchronously, so a test can check the row's state right after the call.
        TSXSkinCustomPanelDomaine& LCellules = Ligne(ARang).PanelDomaine();
        const int L = LCellules.LargeurRectangle();
        auto Envoyer = [&](QEvent::Type AType, int ASemaine, Qt::MouseButtons ABoutons) {
            // Aims at the middle of the week's cell: with cells 14 wide, week 5 gives 4 * 14 + 7 +
            // 1 = 64.
            const QPointF LPoint((ASemaine - 1) * L + L / 2 + 1, 3);
            // As Qt does for real input, a move names no button of its own and reports the held
            // one in ABoutons; the release reports none held.
            QMouseEvent LEvenement(AType, LPoint, LCellules.mapToGlobal(LPoint),
                                   AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, ABoutons, {});
            QApplication::sendEvent(&LCellules, &LEvenement);
        };
        Envoyer(QEvent::MouseButtonPress, ADe, Qt::LeftButton);
        Envoyer(QEvent::MouseMove, AA, Qt::LeftButton);
        Envoyer(QEvent::MouseButtonRelease, AA, Qt::NoButton);
    }

    QWidget FFenetre;
    QWidget FAutre;
    TSXSkinObjetDomaine* FPanneau = nullptr;
};

// Checks the geometry of the stacked rows, then how labels, the first day and the row count reach
// them.
TEST_F(PanneauSemaines, LignesDepuisLeBasEtNumerotationDepuisUn)
{
    // The default count is read from a fresh panel, as the fixture has already set its own to 4.
    EXPECT_EQ(TSXSkinObjetDomaine().NombreDomaines(), 5);
    ASSERT_EQ(FPanneau->NombreDomaines(), 4);
    for (int i : {0, 5, -1})
        EXPECT_THROW(FPanneau->DonnerDomaine(i), std::out_of_range) << i;
    // Row 1 lowest; only rows above the first have a separator under them.
    for (int i = 1; i < 4; ++i)
        EXPECT_GT(Ligne(i).y(), Ligne(i + 1).y()) << i;
    EXPECT_TRUE(FPanneau->PanelSeparateur(1).isHidden());
    const QWidget& LTrait = FPanneau->PanelSeparateur(2);
    EXPECT_FALSE(LTrait.isHidden());
    // The separator starts two pixels below the bottom of its row.
    EXPECT_EQ(LTrait.y(), Ligne(2).y() + Ligne(2).height() + 2);
    // Row 1 ends exactly at the bottom of the container.
    EXPECT_EQ(Ligne(1).y() + Ligne(1).height(), FPanneau->PanelDomaines().height());
    // Row 1 carries the months strip and is taller by it.
    EXPECT_TRUE(Ligne(1).InfosMois());
    EXPECT_EQ(Ligne(1).height(), Ligne(2).height() + Ligne(1).HauteurInfos());

    // Two labels for four rows: the rows beyond the list have an empty label.
    FPanneau->SetLibelleDomaines({QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(Ligne(2).Libelle(), QStringLiteral("B"));
    EXPECT_TRUE(Ligne(3).Libelle().isEmpty());
    // The text is given to the panel, and row 2 must still carry it after the count has changed.
    FPanneau->SetPremierJourTexte(QStringLiteral("31/08/2026"));
    FPanneau->SetNombreDomaines(2);
    EXPECT_EQ(Ligne(2).PremierJourTexte(), QStringLiteral("31/08/2026"));
    // A count of zero is refused and the former count stays.
    FPanneau->SetNombreDomaines(0);
    EXPECT_EQ(FPanneau->NombreDomaines(), 2);
}

// Items are numbered from 1 in their text but from 0 in the index, so index 2 is the item "3".
TEST_F(PanneauSemaines, Calendriers)
{
    std::vector<int> LChangements;
    FPanneau->SurChangeCalendrier = [&](TSXSkinObjetDomaine&, int32_t ANumero) { LChangements.push_back(ANumero); };
    FPanneau->SetNombreCalendriers(3);
    ASSERT_EQ(FPanneau->ListeCalendrier().count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(FPanneau->ListeCalendrier().itemText(i), QString::number(i + 1));
    FPanneau->SetItemIndexCalendriers(2);
    EXPECT_EQ(FPanneau->ItemIndexCalendriers(), 2);
    // Fewer items than the selected number: back to the first.
    FPanneau->SetNombreCalendriers(2);
    EXPECT_EQ(FPanneau->ItemIndexCalendriers(), 0);
    FPanneau->SetNombreCalendriers(0);
    // An empty list has no selection, hence -1.
    EXPECT_EQ(FPanneau->ItemIndexCalendriers(), -1);
    // Only the explicit selection is reported: filling the list, falling back to the first item
    // and emptying the list do not call the owner.
    EXPECT_EQ(LChangements, (std::vector<int>{2}));
}

// The count starts at the first week of the set and runs in calendar weeks, not in members. For
// {3, 4, 8} with N = 2, weeks 4 and 8 are 1 and 5 weeks after 3, both odd, so only 3 stays. The
// function is static, so no fixture is needed.
TEST(GarderUneSemaineSurN, SemainesGardees)
{
    struct Cas
    {
        TypeDomaine Avant;
        uint32_t N;
        TypeDomaine Apres;
    };
    for (const Cas& c : std::vector<Cas>{{De(3, 10), 2, Liste({3, 5, 7, 9})},
                                         {Liste({3, 4, 8}), 2, Liste({3})},
                                         {De(3, 10), 3, Liste({3, 6, 9})},
                                         {De(1, 52), 4, Liste({1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49})},
                                         {TypeDomaine(), 2, TypeDomaine()}})
        EXPECT_EQ(TSXSkinObjetDomaine::GarderUneSemaineSurN(c.Avant, c.N).EnChaine(), c.Apres.EnChaine())
            << c.Avant.EnChaine().toStdString() << " / " << c.N;
}

// Runs the row's commands in OdEdition, where they apply at once without a modal edit, and checks
// that weeks outside the mask are left alone.
TEST_F(PanneauSemaines, CommandesDuMenuEnEdition)
{
    FPanneau->SetOptionDomaine(TypeOptionDomaine::OdEdition);
    std::vector<int> LBoutons;
    FPanneau->SurClickBoutonDomaine = [&](TSXSkinObjetDomaine&, TypeBoutonDomaine ABouton) {
        LBoutons.push_back(int(ABouton));
    };
    Ligne(2).SetLibelle(QStringLiteral("Cours"));
    TSXSkinPopupMenu& LMenu = OuvrirMenu(2);
    EXPECT_EQ(FPanneau->ItemIndexDomaines(), 2) << "the button's click selects its row";
    // The first item repeats the row's label. Adding and removing a period show only as titles
    // here, because their periods are in sub-menus.
    EXPECT_EQ(Textes(LMenu), (QStringList{QStringLiteral("Cours"), QStringLiteral("Affecter Période 1"),
                                          QStringLiteral("Affecter Période 2"), QStringLiteral("Affecter Période 3"),
                                          QStringLiteral("Affecter Période 4"), QStringLiteral("Affecter Période 5"),
                                          QStringLiteral("-"), QStringLiteral("Ajouter la période"),
                                          QStringLiteral("Enlever la période"), QStringLiteral("-"),
                                          QStringLiteral("Remplir"), QStringLiteral("Vider"),
                                          QStringLiteral("1 semaine sur 2"), QStringLiteral("1 semaine sur 3"),
                                          QStringLiteral("1 semaine sur 4")}));
    // Closed so that Commande, which clicks the button again, starts from a closed menu.
    LMenu.close();

    // Assign under a mask without weeks 1 to 4: the weeks outside the mask stay.
    Ligne(2).SetMaskDomaine(De(5, 52));
    // Week 30 lies inside the mask but outside period 1, so the assignment removes it; weeks 1 and
    // 2 lie outside the mask and stay. Among the greyed weeks, 40 is in the mask and goes, 2
    // remains.
    Ligne(2).SetDomaine(Liste({1, 2, 30}));
    Ligne(2).SetDomaineGrise(Liste({2, 40}));
    Commande(2, QStringLiteral("Affecter Période 1"));
    EXPECT_EQ(Ligne(2).Domaine().EnChaine(), Liste({1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13}).EnChaine());
    EXPECT_EQ(Ligne(2).DomaineGrise(), Liste({2})) << "greyed weeks of the mask are cleared";
    EXPECT_FALSE(Ligne(2).ModifDomaineParRemplacement());

    // Add and remove a period (sub-menus): the set under the mask, its greyed weeks cleared.
    Commande(2, QStringLiteral("Période 4"), QStringLiteral("Ajouter la période"));
    EXPECT_EQ(Ligne(2).Domaine().EnChaine(), QStringLiteral("[1..2,5..13,40..52]"));
    // Period 1 also covers weeks 1 and 2, yet only 5 to 13 are removed, since the mask starts at
    // 5.
    Commande(2, QStringLiteral("Période 1"), QStringLiteral("Enlever la période"));
    EXPECT_EQ(Ligne(2).Domaine().EnChaine(), QStringLiteral("[1..2,40..52]"));
    struct Cas
    {
        QString Commande;
        TypeDomaine Attendu;
    };
    // The cases are chained: each starts from the set the previous one left, so their order
    // matters. "1 semaine sur 3" thins the 14 to 26 that "Affecter Période 2" has just assigned.
    Ligne(2).SetDomaine(De(5, 13));
    for (const Cas& c : std::vector<Cas>{{QStringLiteral("Remplir"), De(5, 52)},
                                         {QStringLiteral("Vider"), TypeDomaine()},
                                         {QStringLiteral("Affecter Période 2"), De(14, 26)},
                                         {QStringLiteral("1 semaine sur 3"), Liste({14, 17, 20, 23, 26})}}) {
        Commande(2, c.Commande);
        EXPECT_EQ(Ligne(2).DomaineMasque().EnChaine(), c.Attendu.EnChaine()) << c.Commande.toStdString();
    }
    // A command that changes nothing does not call the owner.
    const size_t LAppels = LBoutons.size();
    // Thinning 14, 17, 20, 23, 26 by three again gives the same weeks, so nothing is reported.
    Commande(2, QStringLiteral("1 semaine sur 3"));
    EXPECT_EQ(LBoutons.size(), LAppels);
    // The first recorded call is the first assignment: opening and closing the menu earlier
    // reported nothing.
    EXPECT_EQ(LBoutons.front(), int(TypeBoutonDomaine::BoutonP1));
    // No modal edit outside OdNormal.
    EXPECT_FALSE(FPanneau->EnEditionModale());
    EXPECT_TRUE(FAutre.isEnabled());
}

// The caption names each predefined set equal to the row's weeks. Periods 4 and 5 both hold 40 to
// 52 by default, so both names appear, while week 7 alone matches none and gives an empty caption.
TEST_F(PanneauSemaines, LibelleDuPanneauPopupSelonLEnsemble)
{
    FPanneau->SetOptionDomaine(TypeOptionDomaine::OdEdition);
    struct Cas
    {
        TypeDomaine Domaine;
        QString Libelle;
    };
    for (const Cas& c : std::vector<Cas>{{De(40, 52), QStringLiteral("Période 4, Période 5")},
                                         {TypeDomaine(), QStringLiteral("Vide")},
                                         {De(1, 52), QStringLiteral("Plein")},
                                         {De(26, 39), QStringLiteral("Période 3")},
                                         {Liste({7}), QString()}}) {
        Ligne(1).SetDomaine(c.Domaine);
        // grab() paints the panel at once, without waiting for the event loop, so the caption is
        // read after a paint with the new set.
        Ligne(1).PanelEditionDomaine().grab();
        EXPECT_EQ(Ligne(1).LibelleEditionDomaine(), c.Libelle) << c.Domaine.EnChaine().toStdString();
    }
    FPanneau->SetLibelleBouton(TypeBoutonDomaine::BoutonP4, QStringLiteral("Été"));
    Ligne(1).SetDomaine(De(40, 52));
    Ligne(1).PanelEditionDomaine().grab();
    EXPECT_EQ(Ligne(1).LibelleEditionDomaine(), QStringLiteral("Été, Période 5"));
    // An empty label brings back the default text instead of leaving the button blank.
    FPanneau->SetLibelleBouton(TypeBoutonDomaine::BoutonP4, QString());
    EXPECT_EQ(FPanneau->LibelleBouton(TypeBoutonDomaine::BoutonP4), QStringLiteral("Période 4"));
}

// Follows one row through a cancelled edit, a validated one, a refused validation and one whose
// handler throws. The journal keeps the order of the calls for the final check.
TEST_F(PanneauSemaines, EditionModaleValiderAnnulerOuException)
{
    std::vector<std::string> LJournal;
    FPanneau->SurPreValidationDomaine = [&](TSXSkinObjetDomaine&) { LJournal.push_back("pre-validation"); };
    FPanneau->SurPostAnnulationDomaine = [&](TSXSkinObjetDomaine&) { LJournal.push_back("post-annulation"); };
    FPanneau->SurPreModificationDomaine = [&](TSXSkinObjetDomaine&, int32_t ANumero) {
        LJournal.push_back("pre " + std::to_string(ANumero));
    };
    // Week 30 is outside the mask on purpose: it survives the drag but not the cancel.
    Ligne(2).SetMaskDomaine(De(1, 20));
    Ligne(2).SetDomaine(Liste({3, 30}));

    // Validate and cancel do nothing outside a modal edit.
    FPanneau->BoutonValiderClick();
    FPanneau->BoutonAnnulerClick();
    EXPECT_TRUE(LJournal.empty());

    // The first change on a row opens the modal edit by itself. The drag adds weeks 5 to 8 to the
    // set.
    Tirer(2, 5, 8);
    EXPECT_TRUE(FPanneau->EnEditionModale());
    EXPECT_FALSE(FAutre.isEnabled()) << "other windows refuse input";
    EXPECT_TRUE(FFenetre.isEnabled());
    EXPECT_EQ(FPanneau->DomaineEdition(), &Ligne(2));
    EXPECT_EQ(Ligne(2).Domaine().EnChaine(), Liste({3, 5, 6, 7, 8, 30}).EnChaine());
    // A second change keeps the edit and its saved set.
    Tirer(2, 10, 10);
    FPanneau->BoutonAnnulerClick();
    EXPECT_FALSE(FPanneau->EnEditionModale());
    EXPECT_TRUE(FAutre.isEnabled());
    EXPECT_EQ(Ligne(2).Domaine(), Liste({3})) << "the masked selection of the start; week 30 is dropped";
    EXPECT_EQ(FPanneau->DomaineEdition(), nullptr);

    // After the cancel a new edit starts from {3}, and validating it keeps week 5.
    Tirer(2, 5, 5);
    EXPECT_FALSE(FAutre.isEnabled());
    FPanneau->BoutonValiderClick();
    EXPECT_TRUE(FAutre.isEnabled());
    EXPECT_EQ(Ligne(2).Domaine(), Liste({3, 5}));

    // A handler that refuses keeps the edit; one that throws still gives the windows back.
    Tirer(2, 7, 7);
    FPanneau->SurClickValider = [](TSXSkinObjetDomaine&) { return false; };
    FPanneau->BoutonValiderClick();
    EXPECT_TRUE(FPanneau->EnEditionModale());
    // With the refusing handler removed, the next click gets as far as the pre-validation handler,
    // which throws.
    FPanneau->SurClickValider = {};
    FPanneau->SurPreValidationDomaine = [](TSXSkinObjetDomaine&) { throw std::runtime_error("refus"); };
    // The exception reaches the caller, but the edit is closed all the same and the other window
    // accepts input again.
    EXPECT_THROW(FPanneau->BoutonValiderClick(), std::runtime_error);
    EXPECT_FALSE(FPanneau->EnEditionModale());
    EXPECT_TRUE(FAutre.isEnabled());
    // One "pre 2" per drag, even for the one across four weeks. The refused validation adds no
    // "pre-validation", so SurClickValider is asked first; the throwing handler had replaced the
    // one that logs.
    EXPECT_EQ(LJournal, (std::vector<std::string>{"pre 2", "pre 2", "post-annulation", "pre 2", "pre-validation",
                                                  "pre 2"}));
}

// Samples the colour of both captions at each timer tick of a modal edit, then checks that
// validating stops the blinking.
TEST_F(PanneauSemaines, LesLegendesClignotentPendantLEdition)
{
    // The captions' colour seen at each tick, before the tick swaps it.
    std::vector<QColor> LCouleurs;
    FPanneau->SurTimer = [&](TSXSkinObjetDomaine& APanneau) {
        LCouleurs.push_back(APanneau.BoutonValider().palette().color(QPalette::ButtonText));
        EXPECT_EQ(APanneau.BoutonAnnuler().palette().color(QPalette::ButtonText), LCouleurs.back());
    };
    QElapsedTimer LChrono;
    // Started before the drag that starts the edit, so the measured time covers all four
    // intervals.
    LChrono.start();
    Tirer(1, 2, 2);
    ASSERT_TRUE(FPanneau->EnEditionModale());
    ASSERT_TRUE(QTest::qWaitFor([&] { return LCouleurs.size() >= 4; }, 5000));
    // Four ticks 300 ms apart take at least 1.2 s.
    EXPECT_GE(LChrono.elapsed(), 4 * 300 - 50);
    // Starts at 1 because the first tick may still see the colour from before the blinking; later
    // ones must alternate between the two colours.
    for (size_t i = 1; i < LCouleurs.size(); ++i) {
        const QColor& c = LCouleurs[i];
        EXPECT_TRUE(c == QColor(Qt::darkGreen) || c == QColor(Qt::yellow)) << i;
        EXPECT_NE(c, LCouleurs[i - 1]) << i;
    }
    FPanneau->BoutonValiderClick();
    EXPECT_EQ(FPanneau->BoutonValider().palette().color(QPalette::ButtonText), QColor(Qt::black));
    const size_t LApres = LCouleurs.size();
    // Longer than one 300 ms interval, so a timer still running would add at least one sample.
    QTest::qWait(350);
    EXPECT_EQ(LCouleurs.size(), LApres) << "the timer stops with the edit";
}

// Selecting a row by its number makes it the edited one and deselects the previous one.
TEST_F(PanneauSemaines, RangEditeSelonLaLigne)
{
    FPanneau->SetItemIndexDomaines(3);
    EXPECT_TRUE(Ligne(3).Selectionne());
    FPanneau->SetItemIndexDomaines(1);
    EXPECT_FALSE(Ligne(3).Selectionne());
    EXPECT_EQ(FPanneau->DomaineEdition(), &Ligne(1));
    // A row without editable value, disabled or without mask, is never edited.
    Ligne(2).SetValeurMinimale(4);
    Ligne(2).SetValeurMaximale(4);
    Ligne(2).setEnabled(false);
    FPanneau->SetItemIndexDomaines(2);
    // The refused selection leaves row 1 current instead of clearing it.
    EXPECT_EQ(FPanneau->ItemIndexDomaines(), 1);
    // The minimum and maximum are still both 4, yet the enabled row is accepted: equal limits
    // alone do not bar it.
    Ligne(2).setEnabled(true);
    FPanneau->SetItemIndexDomaines(2);
    EXPECT_EQ(FPanneau->ItemIndexDomaines(), 2);
    // An index of -1 means no row, so no set is being edited.
    FPanneau->SetItemIndexDomaines(-1);
    EXPECT_EQ(FPanneau->DomaineEdition(), nullptr);
}

// One call on the panel must pass the skin and its colours on to the panel itself, its border, its
// rows and its separators.
TEST_F(PanneauSemaines, CouleursDuSkin)
{
    TSXbsSkinData LSkin;
    ASSERT_TRUE(test::ChargerSkinEssai(LSkin));
    const TJeuxCouleurs& LJeu = LSkin.SkinJeuxCouleurs();
    // Gives row 2 a colour of its own first, so the loop below can show that the skin replaces it.
    Ligne(2).SetCouleurNonSelection(0x00123456);
    FPanneau->SetSXSkinData(&LSkin);
    EXPECT_EQ(FPanneau->CouleurFondMois(), LJeu.CouleurLight);
    EXPECT_EQ(Ligne(1).CouleurFondMois(), LJeu.CouleurLight);
    EXPECT_EQ(FPanneau->Arrondi().CouleurBordure().CouleurActive(), LJeu.CouleurFoncee);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(Ligne(i).GetSXSkinData(), &LSkin) << i;
        // The skin's middle colour on unselected cells, even over a colour set before.
        EXPECT_EQ(Ligne(i).CouleurNonSelection(), LJeu.CouleurMoyen2) << i;
    }
    // The cast gives access to Color(), and QColorDeCouleur turns the skin's integer colour into a
    // QColor that can be compared with it.
    EXPECT_EQ(static_cast<TOzMPanel&>(FPanneau->PanelSeparateur(2)).Color(), QColorDeCouleur(LJeu.CouleurSombre));
}

} // namespace essai_panneau
} // namespace orv
