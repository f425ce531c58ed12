#include "exchange/dialogues/export/FrameExportSelectionChamps.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "exchange/dialogues/testing/ExportCoursEssai.h"
#include "exchange/dialogues/export/FicheExportSelectionChamps.h"
#include "exchange/ov/champs/ChampsFamillesOV.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "exchange/ov/vues/ViewExportCibleOV.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "controls/testing/ClicsEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>

namespace orv {
namespace {

// The grid over the course kind, all its fields chosen, in a frame of the dialog's width.
class FrameExportSelectionChamps : public test::TExportCoursEssai
{
protected:
    void SetUp() override
    {
        test::TExportCoursEssai::SetUp();
        Base = Creer<TViewExportBaseOV>(Monde.Contexte(), false);
        ASSERT_TRUE(Base->ActiverTable(0));
        ASSERT_EQ(Base->GetNomRefTableCourante(), QStringLiteral("Cours"));
        Base->ViewTable()->SetChoixTous(true);
        Base->SetNombreDeLignes(false);
        Frame = FairePossede<TFrameExportSelectionChamps>(Monde, nullptr);
        Frame->resize(870, 300);
        Frame->Init(*Base, Cible, [this] { ++Changements; });
        Frame->InitialiserListe();
    }
    TViewImportExportTable& Table() const { return *Base->ViewTable(); }
    QStringList Champs() const
    {
        QStringList champs;
        for (int32_t i = 0; i < Table().GetNombreChampsAExporter(); ++i)
            champs << Table().GetNomChampParPositionExport(i);
        return champs;
    }
    int32_t Colonne(const QString& AChamp) const
    {
        for (int32_t i = 0; i < Frame->NombreColonnes(); ++i)
            if (Frame->Colonne(i).NomRefExport == AChamp)
                return i;
        return -1;
    }
    // A click on the check mark of the chooser's row of that rank (from 1; 0: the title's mark),
    // the row wheeled into view first.
    static void CliquerMarque(TFicheExportSelectionChamps& AChoix, uint32_t ALigne)
    {
        TSXSkinListe& liste = *AChoix.ListeSelection;
        if (ALigne > 0 && !test::AmenerLigneEnVue(liste, ALigne))
            return;
        TOzMStringList& grille = *liste.Liste();
        const int32_t rang = ALigne > 0 ? grille.FixedRows() + int32_t(ALigne) - 1 : 0;
        const QRect cellule = grille.CellRect(0, rang) & grille.viewport()->rect();
        ASSERT_FALSE(cellule.isEmpty()) << "the mark of row " << ALigne << " is not on show";
        QTest::mouseClick(grille.viewport(), Qt::LeftButton, {}, cellule.center());
        QApplication::processEvents();
    }
    void Touche(Qt::Key ATouche, Qt::KeyboardModifiers AModificateurs = Qt::NoModifier)
    {
        QTest::keyClick(Frame->AffListe->Liste(), ATouche, AModificateurs);
    }

    Possede<TViewExportBaseOV> Base;
    TViewExportCibleOV Cible;
    Possede<TFrameExportSelectionChamps> Frame;
    int Changements = 0;
};

// The grid: one column per field, one row per course, the paths on the simulated first line.
TEST_F(FrameExportSelectionChamps, ShowsOneColumnPerFieldAndOneRowPerCourse)
{
    EXPECT_EQ(Frame->NombreColonnes(), Table().GetNombreChampsAExporter());
    EXPECT_EQ(Frame->NombreLignesDonnees(), 3);
    EXPECT_EQ(Frame->AffListe->Liste()->RowCount(), 4) << "the title row and the courses";
    const int32_t salle = Colonne(QStringLiteral("SAL_NOM"));
    ASSERT_GE(salle, 0);
    EXPECT_EQ(Frame->Valeur(1, salle), QStringLiteral("101"));
}

// A field spread over one column per family goes whole when any of its columns is deleted.
TEST_F(FrameExportSelectionChamps, DeleteRemovesAWholeFamilyField)
{
    const TContexteRechercheImport contexte = B.Contexte();
    TOptionsFormatImportExport options;
    options.SetSeparateurListe(u';');
    TChampImportFamillesOV familles(QStringLiteral("Famille"), false, TypeGenreFamilles::GF_Cours);
    familles.SetContexte(&contexte);
    familles.SetFrom(QStringLiteral("<Niveau> Bas;<Cycle> Court"), options, false);
    for (const uint32_t c : Cours)
        familles.CreerEtAssocierFamilles(c);
    Cible.OptionsFormat().SetOptionListe(TypeFormatExportListe::tfelUneParColonne);
    Frame->InitialiserListe();
    QList<int32_t> colonnesFamille;
    for (int32_t i = 0; i < Frame->NombreColonnes(); ++i)
        if (Frame->Colonne(i).NomColonne.contains(u'#'))
            colonnesFamille << i;
    ASSERT_EQ(colonnesFamille.size(), 2);
    const QString champ = Frame->Colonne(colonnesFamille.last()).NomRefExport;
    EXPECT_EQ(Frame->Colonne(colonnesFamille.first()).NomRefExport, champ);
    const int32_t avant = Frame->NombreColonnes();
    Frame->SelectionnerColonne(colonnesFamille.last());
    Touche(Qt::Key_Delete);
    EXPECT_EQ(Frame->NombreColonnes(), avant - 2);
    EXPECT_EQ(Table().GetPositionExportParNom(champ), -1);
    EXPECT_EQ(Changements, 1);
    // The column now at the removed column's place is selected, the last one when it was last.
    EXPECT_EQ(Frame->ColonneSelectionnee(), std::min(colonnesFamille.last(), Frame->NombreColonnes() - 1));
}

// Shift+arrows move the selected field in the export order; not past either end.
TEST_F(FrameExportSelectionChamps, ShiftArrowsMoveTheFieldButNotPastTheEnds)
{
    const QStringList depart = Champs();
    const int32_t derniere = Frame->NombreColonnes() - 1;
    Frame->SelectionnerColonne(derniere);
    Touche(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Champs(), depart);
    EXPECT_EQ(Frame->ColonneSelectionnee(), derniere);
    Frame->SelectionnerColonne(0);
    Touche(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(Champs(), depart);
    EXPECT_EQ(Changements, 0);
    // The first field one place right: it exchanges with the second, and stays selected.
    Touche(Qt::Key_Right, Qt::ShiftModifier);
    QStringList attendu = depart;
    attendu.swapItemsAt(0, 1);
    EXPECT_EQ(Champs(), attendu);
    EXPECT_EQ(Frame->ColonneSelectionnee(), 1);
    EXPECT_EQ(Frame->Colonne(1).NomRefExport, depart.first());
    // Without Shift the selection moves alone.
    Touche(Qt::Key_Right);
    EXPECT_EQ(Frame->ColonneSelectionnee(), 2);
    Touche(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Frame->ColonneSelectionnee(), 1);
    EXPECT_EQ(Champs(), attendu);
}

// A column pressed and released over another field's column takes that field's place in the
// export order; released over its own column nothing moves.
TEST_F(FrameExportSelectionChamps, AColumnDroppedOnAnotherTakesItsPlace)
{
    // Shown, so that its columns lie where the user sees them.
    Frame->show();
    QApplication::processEvents();
    ASSERT_FALSE(Frame->AffListe->Liste()->CellRect(2, 1).isEmpty());
    const QStringList depart = Champs();
    QWidget* vue = Frame->AffListe->Liste()->viewport();
    // Plain presses and releases (two quick clicks at one place would make a double click).
    const auto souris = [&](QEvent::Type AType, int32_t AColonne) {
        const QPoint p = Frame->AffListe->Liste()->CellRect(AColonne, 1).center();
        QMouseEvent e(AType, p, vue->mapToGlobal(p), Qt::LeftButton,
                      AType == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vue, &e);
    };
    souris(QEvent::MouseButtonPress, 0);
    EXPECT_EQ(Frame->ColonneSelectionnee(), 0) << "the press selects the column";
    souris(QEvent::MouseButtonRelease, 0);
    EXPECT_EQ(Champs(), depart);
    souris(QEvent::MouseButtonPress, 0);
    souris(QEvent::MouseButtonRelease, 2);
    QStringList attendu = depart;
    attendu.move(0, 2);
    EXPECT_EQ(Champs(), attendu);
    EXPECT_EQ(Frame->Colonne(2).NomRefExport, depart.first());
    EXPECT_EQ(Changements, 1);
}

// A width the user set is kept by the column's name when the grid is rebuilt.
TEST_F(FrameExportSelectionChamps, AWidthSetByHandSurvivesARebuild)
{
    const int32_t salle = Colonne(QStringLiteral("SAL_NOM"));
    ASSERT_GE(salle, 0);
    Frame->AffListe->Liste()->SetColWidths(salle, 217);
    ASSERT_EQ(Frame->LargeurColonne(salle), 217);
    // Moved one place left and rebuilt: the width follows the column.
    Frame->SelectionnerColonne(salle);
    Touche(Qt::Key_Left, Qt::ShiftModifier);
    const int32_t ici = Colonne(QStringLiteral("SAL_NOM"));
    EXPECT_EQ(ici, salle - 1);
    EXPECT_EQ(Frame->LargeurColonne(ici), 217);
    EXPECT_NE(Frame->LargeurColonne(salle), 217) << "the neighbour keeps its own width";
}

// The chooser opened by the key button: every field unchecked gives a grid without columns.
TEST_F(FrameExportSelectionChamps, EveryFieldUncheckedLeavesNoColumn)
{
    test::TPiloteBoites pilote;
    pilote.Puis([](QWidget& ABoite) {
        auto* choix = dynamic_cast<TFicheExportSelectionChamps*>(&ABoite);
        ASSERT_NE(choix, nullptr);
        CliquerMarque(*choix, 0);
        test::CliquerBouton(*choix->ButtonOK);
    });
    Frame->show();
    test::CliquerBouton(*Frame->BtnSelect);
    EXPECT_EQ(pilote.NombreBoitesVues(), 1);
    EXPECT_EQ(Frame->NombreColonnes(), 0);
    EXPECT_EQ(Frame->NombreLignesDonnees(), 0);
    EXPECT_EQ(Table().GetNombreChampsAExporter(), 0);
    EXPECT_EQ(Changements, 1);
}

// A field moved up in the chooser moves left in the grid, also with other fields unchecked;
// cancelling changes nothing.
TEST_F(FrameExportSelectionChamps, AFieldMovedUpInTheChooserMovesLeft)
{
    const QString a = Table().GetNomChampParPosition(0);
    const QString c = Table().GetNomChampParPosition(2);
    {
        TFicheExportSelectionChamps choix;
        choix.InitChampsExport(Table());
        choix.show();
        EXPECT_TRUE(choix.EstChoisi(1));
        CliquerMarque(choix, 0);
        EXPECT_FALSE(choix.EstChoisi(1));
        CliquerMarque(choix, 1);
        // The click on the third row's mark selects that row too.
        CliquerMarque(choix, 3);
        EXPECT_EQ(choix.LigneSelectionnee(), 3);
        EXPECT_TRUE(choix.BtnUp->isEnabled());
        test::CliquerBouton(*choix.BtnUp);
        test::CliquerBouton(*choix.BtnUp);
        EXPECT_EQ(choix.LigneSelectionnee(), 1);
        EXPECT_FALSE(choix.BtnUp->isEnabled());
        EXPECT_TRUE(choix.BtnDown->isEnabled());
        test::CliquerBouton(*choix.ButtonOK);
    }
    Frame->InitialiserListe();
    ASSERT_EQ(Frame->NombreColonnes(), 2);
    EXPECT_EQ(Frame->Colonne(0).NomRefExport, c);
    EXPECT_EQ(Frame->Colonne(1).NomRefExport, a);

    const QStringList avant = Champs();
    TFicheExportSelectionChamps annule;
    annule.InitChampsExport(Table());
    annule.show();
    CliquerMarque(annule, 0);
    test::CliquerBouton(*annule.ButtonAnnuler);
    EXPECT_EQ(Champs(), avant);
}

} // namespace
} // namespace orv
