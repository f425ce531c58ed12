/*
 * Drives the mapping frame through its public calls and reads back titles, cells, hints, menu
 * items and messages, over a fixture that holds a course view, a two-line text and a saved
 * correspondence. Associer is the usual trigger: the pairing changes, the preview is simulated
 * again, the listener is notified, and the tests look at the state left behind. Other tests lend
 * the frame a source whose columns are chosen, which covers column removal and the second title
 * row. The last ones leave the frame aside and check the column chooser on that same source.
 * Table, text and import must be ready before the frame's first Init, since Init already
 * simulates.
 */
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/testing/BullesEssai.h"
#include "core/serialisation/Stream.h"
#include "exchange/dialogues/testing/ImportCoursEssai.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/Import.h"
#include "exchange/ov/vues/ViewImportBaseOV.h"
#include "exchange/ov/vues/ViewImportSimulationOV.h"
#include "exchange/rapport/SourceImportAvecSelection.h"
#include "exchange/testing/ImportEssai.h"
#include "exchange/dialogues/import/FicheImportSelectionChamps.h"
#include "exchange/texte/ViewSourceImportTxt.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QMenu>
#include <QTest>

namespace orv {
namespace {

// The mapping frame over the course kind and a text of three columns separated by ";", no line
// skipped.
class FrameImportSelectionChamps : public test::TImportCoursEssai
{
protected:
    void SetUp() override
    {
        test::TImportCoursEssai::SetUp();
        Base = Creer<TViewImportBaseOV>(Monde.Contexte(), false);
        Base->SetTableActive(0);
        // Champ() looks its names up in this table's view, so another table at index 0 would make
        // the pairings below meaningless; the set-up stops here instead.
        ASSERT_EQ(Base->GetNomRefTableCourante(), QStringLiteral("Cours"));
        Import = dynamic_cast<TImport*>(Base->GetTable());
        ASSERT_NE(Import, nullptr);
        Simul.ViewSourceTxt()->SetSeparateur(u';');
        // Without a header the first line is data, hence two data rows, and the source columns are
        // named by number from "1", the names under which Sauvee is searched.
        Simul.ViewSourceTxt()->SetAvecEntete(false);
        Flux.SetDonnees(QByteArrayLiteral("Maths;Durand;101\r\nPhysique;Dupont;102\r\n"));
        Simul.SetFichier(&Flux, Dossier.filePath(QStringLiteral("cours.txt")));
        Import->PreparerImport(Simul.OptionsFormat());
        Frame = FairePossede<TFrameImportSelectionChamps>(Monde, nullptr);
        Frame->resize(870, 300);
        // Installed before Init, yet the tests count on Changements being 0 afterwards: building
        // the grid with an empty saved correspondence must not notify.
        Frame->SetSurListeChange([this] { ++Changements; });
        Frame->Init(Simul, *Base->ViewTable(), true, &Sauvee, *Import);
    }
    // Gives the position Associer expects. A negative one would unpair the column instead of
    // failing.
    int32_t Champ(const char* ANom) const { return PositionChamp(*Base->ViewTable(), QString::fromLatin1(ANom)); }
    // Must match the frame's title for an unpaired column to the letter, accent included.
    QString Ignore() const { return QStringLiteral("Champ ignoré"); }
    // Every item of the titles' menu, sub-menus' items included.
    static void Items(const QMenu& AMenu, QList<QAction*>& AItems)
    {
        // Depth first: the action that opens a sub-menu is listed too, just before its own items,
        // so a caller counting fields has to leave out actions that have a menu().
        for (QAction* a : AMenu.actions()) {
            AItems << a;
            if (a->menu())
                Items(*a->menu(), AItems);
        }
    }
    // Asks the menu's own colour callback rather than looking at pixels, so the menu needs not be
    // shown. Sub-menu titles can be among the results, as a title takes its state from the fields
    // under it.
    QList<QAction*> ItemsRouges() const
    {
        QList<QAction*> tous;
        Items(*Frame->Menu(), tous);
        QList<QAction*> rouges;
        for (QAction* a : tous)
            if (Frame->Menu()->OnCustomFontColorNonSelected(a) == QColor(Qt::red))
                rouges << a;
        return rouges;
    }

    // Members are destroyed in reverse order, so the frame goes before the saved correspondence,
    // the simulation view and the view table lent to it. Moving Frame above them would leave it
    // with dead pointers during its destruction.
    Possede<TViewImportBaseOV> Base;
    TImport* Import = nullptr;
    TViewImportSimulationOV Simul{TypeSourceImport::tsiTexteAvecSeparateur};
    TMemoryStream Flux;
    TCorrespondanceImport Sauvee{true};
    Possede<TFrameImportSelectionChamps> Frame;
    int Changements = 0;
};

TEST_F(FrameImportSelectionChamps, ShowsTheLinesWithEveryColumnIgnoredFirst)
{
    ASSERT_EQ(Frame->NombreColonnes(), 3);
    EXPECT_EQ(Frame->NombreLignesDonnees(), 2);
    EXPECT_EQ(Frame->TexteCellule(0, 1), QStringLiteral("Maths"));
    // Columns count from 0 and lines from 1: (2, 2) is the third column of the second line, "102".
    EXPECT_EQ(Frame->TexteCellule(2, 2), QStringLiteral("102"));
    for (int32_t c = 0; c < 3; ++c) {
        EXPECT_EQ(Frame->TitreColonne(c), Ignore());
        EXPECT_FALSE(Frame->ColonneAssociee(c));
    }
    // Init ran a simulation even with nothing paired, and the progress it opened must be closed
    // again.
    EXPECT_EQ(Monde.Progressions.last(), QStringLiteral("fin"));
}

// The pointer over a refused line's cell shows why, on that line, with one title row or with two
// (the source column's name above its field).
TEST_F(FrameImportSelectionChamps, TheHintOverACellIsThatCellsWithOneOrTwoTitleRows)
{
    // The resources stay unpaired, so both lines are refused and both cells have a hint to
    // compare.
    Frame->Associer(0, Champ("MAT_NOM"));
    Frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame.get()));
    // One title row comes first because the frame offers no call to leave the second mode.
    for (const bool deuxTitres : {false, true}) {
        SCOPED_TRACE(deuxTitres ? "two title rows" : "one title row");
        if (deuxTitres)
            Frame->SetListeAvecSupression();
        ASSERT_EQ(Frame->AffListe->FixedRows(), deuxTitres ? 2 : 1);
        for (const uint32_t ligne : {1u, 2u}) {
            Frame->AffListe->ForcerMAJOzMHint = true;
            EXPECT_EQ(test::BulleDeCellule(*Frame->AffListe, 0, ligne), Frame->HintCellule(0, int32_t(ligne))) << ligne;
            EXPECT_TRUE(Frame->AffListe->HintCourant().startsWith(QStringLiteral("Import impossible\n"))) << ligne;
        }
    }
}

TEST_F(FrameImportSelectionChamps, ASingleColumnFieldPairedWithASecondColumnLeavesTheFirst)
{
    Frame->Associer(0, Champ("MAT_NOM"));
    EXPECT_TRUE(Frame->ColonneAssociee(0));
    // Only the end is compared, since a mandatory field's label can follow a star.
    EXPECT_TRUE(Frame->TitreColonne(0).endsWith(Base->ViewTable()->GetLibelleChampParPosition(Champ("MAT_NOM"), false)))
        << Frame->TitreColonne(0).toStdString();
    Frame->Associer(1, Champ("MAT_NOM"));
    EXPECT_EQ(Frame->TitreColonne(0), Ignore());
    EXPECT_FALSE(Frame->ColonneAssociee(0));
    EXPECT_TRUE(Frame->ColonneAssociee(1));
    // Two calls, two notifications: freeing column 0 is part of the second pairing and is not
    // announced by itself.
    EXPECT_EQ(Changements, 2);
    // The dialog's remembered pairing follows.
    EXPECT_EQ(Sauvee.GetAssocie(QStringLiteral("1")), nullptr);
    // Grid column 1 is the source column named "2", as names count from 1.
    EXPECT_NE(Sauvee.GetAssocie(QStringLiteral("2")), nullptr);
    // "Champ ignoré" unpairs.
    Frame->Associer(1, -2);
    EXPECT_FALSE(Frame->ColonneAssociee(1));
}

// The families take several columns: once the preview ran, each column still shows the family
// field it was paired with, not the sub-field the run made for it.
TEST_F(FrameImportSelectionChamps, ColumnsPairedWithTheFamiliesKeepTheirTitle)
{
    const int32_t famille = Champ("Famille");
    // Checked first, because a negative position would unpair both columns and the failure would
    // then seem to come from the titles.
    ASSERT_GE(famille, 0);
    const QString libelle = Base->ViewTable()->GetLibelleChampParPosition(famille, false);
    Frame->Associer(0, famille);
    Frame->Associer(1, famille);
    // Both columns are read after the second pairing: unlike MAT_NOM, this field must not leave
    // column 0 when column 1 takes it.
    for (int32_t c = 0; c < 2; ++c) {
        EXPECT_TRUE(Frame->ColonneAssociee(c)) << c;
        EXPECT_TRUE(Frame->TitreColonne(c).endsWith(libelle)) << Frame->TitreColonne(c).toStdString();
    }
    EXPECT_EQ(Frame->TitreColonne(2), Ignore());
}

TEST_F(FrameImportSelectionChamps, AnUnpairedMandatoryFieldIsRedStarredAndCounted)
{
    Frame->Associer(0, Champ("MAT_NOM"));
    // The resources are mandatory and none is paired; the third column stays grey.
    EXPECT_EQ(Frame->MessageErreur(), QStringLiteral("1 champ(s) manquant(s)."));
    EXPECT_FALSE(Frame->ColonneAssociee(2));
    EXPECT_EQ(Frame->TitreColonne(2), Ignore());
    const QList<QAction*> rouges = ItemsRouges();
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(rouges.isEmpty());
    for (QAction* a : rouges)
        EXPECT_TRUE(Frame->Menu()->OnCustomText(a).startsWith(QStringLiteral("* "))) << a->text().toStdString();
    // Every line is refused while it is missing.
    EXPECT_EQ(Frame->SolutionCellule(0, 1), TypeSolutionErreurImportation::SEI_ImportImpossible);
    EXPECT_TRUE(Frame->HintCellule(0, 1).startsWith(QStringLiteral("Import impossible\n")));

    Frame->Associer(2, Champ("SAL_NOM"));
    // With nothing missing the message is empty, not a count of zero.
    EXPECT_EQ(Frame->MessageErreur(), QString());
    EXPECT_TRUE(ItemsRouges().isEmpty());
    EXPECT_EQ(Frame->SolutionCellule(0, 1), TypeSolutionErreurImportation::SEI_OK);
    EXPECT_EQ(Frame->HintCellule(0, 1), QString());
    // The paired item is bold in the menu.
    QList<QAction*> tous;
    Items(*Frame->Menu(), tous);
    // Sub-menu titles are left out because they turn bold with a paired field beneath them;
    // counting them would give more than the two pairings, MAT_NOM and SAL_NOM.
    const auto gras = std::count_if(tous.begin(), tous.end(), [this](QAction* a) {
        return !a->menu() && Frame->Menu()->OnCustomStyleColorNonSelected(a, QFont()).bold();
    });
    EXPECT_EQ(gras, 2);
}

TEST_F(FrameImportSelectionChamps, ColumnWidthsAreKeptByNameAcrossRebuilds)
{
    Frame->AffListe->ModifierLargeurColonne(1, 211);
    // The handler is called by hand, as after a resize by the user, so that the frame records the
    // width under the source column's name.
    Frame->AffListe->SurTailleColonneChangee(Frame->AffListe, 1);
    // Read back rather than taken as 211, so the comparison after the rebuild holds whatever width
    // the grid really applied.
    const int32_t largeur = Frame->LargeurColonne(1);
    Frame->Associer(0, Champ("MAT_NOM"));
    EXPECT_EQ(Frame->LargeurColonne(1), largeur);
    // A re-read forgets them.
    Frame->Init(Simul, *Base->ViewTable(), true, &Sauvee, *Import);
    EXPECT_NE(Frame->LargeurColonne(1), 211);
}

TEST_F(FrameImportSelectionChamps, ARereadPairsAgainFromTheSavedCorrespondence)
{
    Frame->Associer(0, Champ("MAT_NOM"));
    Frame->Associer(2, Champ("SAL_NOM"));
    Frame->Init(Simul, *Base->ViewTable(), true, &Sauvee, *Import);
    // The re-read built a new correspondence, so these pairings can only come from Sauvee, which
    // Associer kept up to date. The gap at column 1 shows that they are found again by column name
    // and not simply dealt out from the left.
    EXPECT_TRUE(Frame->ColonneAssociee(0));
    EXPECT_FALSE(Frame->ColonneAssociee(1));
    EXPECT_TRUE(Frame->ColonneAssociee(2));
}

TEST_F(FrameImportSelectionChamps, WithoutCorrespondenceTitlesAreEmptyAndNothingIsSimulated)
{
    TMemoryStream vide;
    Simul.SetFichier(&vide, Dossier.filePath(QStringLiteral("vide.txt")));
    Frame->Init(Simul, *Base->ViewTable(), true, &Sauvee, *Import);
    EXPECT_EQ(Frame->GetCorrespondance(), nullptr);
    EXPECT_EQ(Frame->NombreColonnes(), 0);
    // TitreColonne has to accept an index with no column behind it, unlike NomColonne, which
    // indexes the list directly.
    EXPECT_EQ(Frame->TitreColonne(0), QString());
    EXPECT_EQ(Frame->NombreLignesDonnees(), 0);
    EXPECT_EQ(Frame->MessageErreur(), QString());
    Frame->SetListeInvisible();
    // isVisibleTo is used because the frame itself is never shown here; isVisible would be false
    // in any case and prove nothing.
    EXPECT_FALSE(Frame->AffListe->isVisibleTo(Frame.get()));
    EXPECT_FALSE(Frame->PanelMessage->isVisibleTo(Frame.get()));
}

// An import whose preparation raises.
class TImportQuiLeve : public test::TImportEssai
{
public:
    void InitialiserImport(TCorrespondanceImport&) override { throw Exception(QStringLiteral("préparation refusée")); }
};

TEST_F(FrameImportSelectionChamps, ASimulationThatRaisesClearsTheMarkAndHidesTheProgress)
{
    Possede<TImportQuiLeve> leve = Creer<TImportQuiLeve>();
    // The set-up's own Init has already recorded a progress; clearing it lets the exact list below
    // stand for the failing run alone.
    Monde.Progressions.clear();
    Frame->Init(Simul, *Base->ViewTable(), true, &Sauvee, *leve);
    // The exception stays inside Init, which reports it as a message. The simulation mark must
    // still be removed on that path, or the import would go on believing it is only simulated.
    EXPECT_FALSE(leve->EnSimulation());
    EXPECT_EQ(Monde.Progressions, (QStringList{QStringLiteral("debut"), QStringLiteral("fin")}));
    EXPECT_EQ(Monde.Messages, QStringList{QStringLiteral("préparation refusée")});
}

// A directory's source whose columns the user chooses: two object classes, no entry read.
class TSourceSelectionEssai : public TSourceImportAvecSelection
{
public:
    // Registers each field under its class, then chooses all three; the order given to
    // SetListeChamps is the order of the grid's columns.
    TSourceSelectionEssai()
    {
        AjouterChampSelectionnable(QStringLiteral("user"), QStringLiteral("sn"));
        AjouterChampSelectionnable(QStringLiteral("user"), QStringLiteral("mail"));
        AjouterChampSelectionnable(QStringLiteral("group"), QStringLiteral("cn"));
        SetListeChamps({QStringLiteral("sn"), QStringLiteral("mail"), QStringLiteral("cn")});
    }
    void InitialiserSource() override {}
    // No entry at all, so the grid has columns but no data lines.
    bool ProchainTupleImport() override { return false; }
    void ImporterTuple(TCorrespondanceImport&) override {}
};

TEST_F(FrameImportSelectionChamps, DeleteOnTheLastColumnSelectsTheNewLast)
{
    TSourceSelectionEssai source;
    TViewImportSimulation annuaire(TypeSourceImport::tsiLDAP);
    Possede<TCorrespondanceImport> correspondance;
    Frame->Init(annuaire, *Base->ViewTable(), &Sauvee, correspondance, *Import, &source);
    ASSERT_EQ(Frame->NombreColonnes(), 3);
    // The frame keeps the address of the dialog's holder, not of the object inside, so it follows
    // when the source puts a new correspondence in that holder.
    EXPECT_EQ(Frame->GetCorrespondance(), correspondance.get());
    Frame->SelectionnerColonne(2);
    // Not in the text import's mode.
    QTest::keyClick(Frame->AffListe->Liste(), Qt::Key_Delete);
    EXPECT_EQ(Frame->NombreColonnes(), 3);

    Frame->SetListeAvecSupression();
    EXPECT_TRUE(Frame->BtnSelect->isVisibleTo(Frame.get()));
    // Only the difference counts, so notifications sent earlier do not matter.
    const int avant = Changements;
    QTest::keyClick(Frame->AffListe->Liste(), Qt::Key_Delete);
    ASSERT_EQ(Frame->NombreColonnes(), 2);
    EXPECT_EQ(source.GetListeChamps(), (QStringList{QStringLiteral("sn"), QStringLiteral("mail")}));
    // Removing column 2 of 3 leaves indexes 0 and 1, so the selection has to move back to 1; left
    // at 2 it would point past the end.
    EXPECT_EQ(Frame->ColonneSelectionnee(), 1);
    EXPECT_EQ(Frame->NomColonne(1), QStringLiteral("mail"));
    EXPECT_EQ(Changements, avant + 1);
    EXPECT_EQ(correspondance->NbChampsSources(), 2);
}

// The second mode: the source column's name above its field on two title rows; a press on the
// first selects the column, on the second opens the field menu; the grid's own delete command
// removes the selected column as Delete does.
TEST_F(FrameImportSelectionChamps, TheSecondModeHasTwoTitleRowsAndTheGridsDeleteCommand)
{
    TSourceSelectionEssai source;
    TViewImportSimulation annuaire(TypeSourceImport::tsiLDAP);
    Possede<TCorrespondanceImport> correspondance;
    Frame->Init(annuaire, *Base->ViewTable(), &Sauvee, correspondance, *Import, &source);
    EXPECT_EQ(Frame->AffListe->FixedRows(), 1);
    // Called after Init on purpose: the grid already built must gain its second title row without
    // another Init.
    Frame->SetListeAvecSupression();
    EXPECT_EQ(Frame->LignesTitre(), 2);
    EXPECT_EQ(Frame->AffListe->FixedRows(), 2);
    Frame->show();
    // Lets the layout run, since the presses below are aimed with the cells' real rectangles.
    QApplication::processEvents();
    TOzMStringList* liste = Frame->AffListe->Liste();
    // ARangee counts title rows too: 0 is the source column's name, 1 the field's title. The
    // handler is called directly with the point at the cell's centre.
    const auto presser = [&](int32_t AColonne, int32_t ARangee) {
        const QPoint p = liste->CellRect(AColonne, ARangee).center();
        Frame->AffListe->OnMouseDown(Frame->AffListe, Qt::LeftButton, {}, p.x(), p.y());
    };
    presser(1, 0);
    EXPECT_EQ(Frame->ColonneSelectionnee(), 1) << "the source column's name selects";
    EXPECT_FALSE(Frame->Menu()->isVisible());
    presser(2, 1);
    EXPECT_TRUE(Frame->Menu()->isVisible()) << "the field's title opens the menu";
    Frame->Menu()->close();
    Frame->SelectionnerColonne(0);
    ASSERT_TRUE(Frame->AffListe->SurSuppression);
    Frame->AffListe->SurSuppression(Frame->AffListe);
    ASSERT_EQ(Frame->NombreColonnes(), 2);
    EXPECT_EQ(source.GetListeChamps(), (QStringList{QStringLiteral("mail"), QStringLiteral("cn")}));
}

TEST(FicheImportSelectionChamps, AFieldOfATableUnselectedUnselectsItsTableRow)
{
    TSourceSelectionEssai source;
    TFicheImportSelectionChamps choix;
    choix.InitChamps(TypeSourceImport::tsiLDAP, source);
    // A reference to the chooser's own rows, so the marks read below follow each Basculer. The
    // rows are user, sn, mail, group, cn. Basculer counts from 1 while this list counts from 0:
    // Basculer(3) changes lignes[2], "mail".
    const auto& lignes = choix.ListeChamps();
    ASSERT_EQ(lignes.size(), 5u) << "a row per class and per field";
    EXPECT_TRUE(lignes[0].EstGroupe);
    EXPECT_EQ(lignes[0].Nom, QStringLiteral("user"));
    EXPECT_TRUE(lignes[3].EstGroupe);
    EXPECT_TRUE(choix.TousSelectionnes());
    // "mail", row 3: its class's row goes, the other class's stays.
    choix.Basculer(3);
    EXPECT_FALSE(lignes[2].Selectionne);
    EXPECT_FALSE(lignes[0].Selectionne);
    EXPECT_TRUE(lignes[3].Selectionne);
    EXPECT_FALSE(choix.TousSelectionnes());
    EXPECT_FALSE(choix.AucunSelectionne());
    choix.Basculer(3);
    // A class's row is marked again as soon as its last unmarked field is.
    EXPECT_TRUE(lignes[0].Selectionne);
    EXPECT_TRUE(choix.TousSelectionnes());
    // A class's row gives its mark to its fields.
    choix.Basculer(1);
    EXPECT_FALSE(lignes[1].Selectionne);
    EXPECT_FALSE(lignes[2].Selectionne);
    EXPECT_TRUE(lignes[4].Selectionne);
    choix.Valider();
    // Valider hands over the names of marked fields only; the marked "group" row is not a column
    // and stays out.
    EXPECT_EQ(source.GetListeChamps(), QStringList{QStringLiteral("cn")});
    // The title's mark: all, then none.
    choix.BasculerTous();
    // From a partial selection the first toggle completes it; only a full one is emptied by the
    // next.
    EXPECT_TRUE(choix.TousSelectionnes());
    choix.BasculerTous();
    EXPECT_TRUE(choix.AucunSelectionne());
}

TEST(FicheImportSelectionChamps, ADataSourceListsItsFieldsWithoutGroups)
{
    TSourceSelectionEssai source;
    source.SetListeChamps({QStringLiteral("mail")});
    TFicheImportSelectionChamps choix;
    choix.InitChamps(TypeSourceImport::tsiSQL, source);
    // The rows come from the fields that can be selected, not from the single one currently
    // chosen.
    ASSERT_EQ(choix.ListeChamps().size(), 3u);
    EXPECT_TRUE(std::none_of(choix.ListeChamps().begin(), choix.ListeChamps().end(),
                             [](const auto& AChamp) { return AChamp.EstGroupe; }));
    // Row 1 is "mail", in the order of registration; its mark comes from the source's current
    // list.
    EXPECT_TRUE(choix.ListeChamps()[1].Selectionne);
    EXPECT_FALSE(choix.TousSelectionnes());
}

} // namespace
} // namespace orv
