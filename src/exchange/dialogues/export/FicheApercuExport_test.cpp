/*
 * Checks the preview's lines, buttons and modal result over a small set of courses. SetUp leaves
 * three fields chosen in Base; the tests then set the format on Cible where they need one, call
 * Init and read Lignes. The two tests that run the form queue their click before Executer, because
 * that call returns only once the form is hidden. One test also writes a real file, to compare its
 * separators with those of the preview.
 */
#include "exchange/dialogues/export/FicheApercuExport.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "exchange/dialogues/testing/ExportCoursEssai.h"
#include "exchange/dialogues/export/FicheNewExport.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "exchange/ov/vues/ViewExportCibleOV.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "controls/testing/ClicsEssai.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace orv {
namespace {

class FicheApercuExport : public test::TExportCoursEssai
{
protected:
    void SetUp() override
    {
        // The inherited part goes first: the view below is built on Monde's context.
        test::TExportCoursEssai::SetUp();
        Base = Creer<TViewExportBaseOV>(Monde.Contexte(), false);
        ASSERT_TRUE(Base->ActiverTable(0));
        // Starts from no field, so that exactly the three named next are exported.
        Base->ViewTable()->SetChoixTous(false);
        for (const char* champ : {"MAT_NOM", "PROF_NOM", "SAL_NOM"})
            Base->ViewTable()->SetExportChampParNom(QString::fromLatin1(champ));
        // The tests count on three: two separators in a line, for instance.
        ASSERT_EQ(Base->ViewTable()->GetNombreChampsAExporter(), 3);
        Base->SetNombreDeLignes(false);
    }
    // A member of the derived fixture, so it is destroyed before the inherited Monde whose context
    // it was given.
    Possede<TViewExportBaseOV> Base;
    TViewExportCibleOV Cible;
};

// A tab-separated preview shows "»" between the values while the file holds tabs.
TEST_F(FicheApercuExport, ATabShowsAsAGuillemetWhileTheFileHoldsTabs)
{
    Cible.SetTypeCible(TypeCibleExport::tceTexteAvecSeparateur);
    Cible.SetSeparateur(u'\t');
    Cible.SetEncodage(TypeEncodageExport::teeUtf8);
    TFicheApercuExport apercu(Monde);
    apercu.Init(*Base, Cible, {});
    ASSERT_EQ(apercu.Lignes().size(), 4) << apercu.Lignes().join(u'\n').toStdString();
    // Three values are parted by two separators, so the sign must appear exactly twice.
    EXPECT_EQ(apercu.Lignes().at(1).count(QChar(0x00BB)), 2) << apercu.Lignes().at(1).toStdString();
    EXPECT_FALSE(apercu.Lignes().at(1).contains(u'\t'));
    EXPECT_EQ(apercu.AffListe->Liste()->RowCount(), 4);

    // The real export goes through the dialog, which has its own target view: the separator and
    // the encoding are set again there, as nothing of Cible reaches it.
    TFicheNewExport fiche(Monde);
    fiche.ViewCible().SetSeparateur(u'\t');
    fiche.ViewCible().SetEncodage(TypeEncodageExport::teeUtf8);
    const QString chemin = QDir(Dossier.path()).filePath(QStringLiteral("cours.txt"));
    fiche.SetNomDestination(chemin);
    fiche.EcrireFichier();
    QFile f(chemin);
    // When the file is missing, the failure prints the messages the dialog gave to its world.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << Monde.Messages.join(u'|').toStdString();
    const QString texte = QStringDecoder(QStringConverter::Utf8).decode(f.readAll());
    EXPECT_TRUE(texte.contains(u'\t'));
    EXPECT_FALSE(texte.contains(QChar(0x00BB)));
}

// The preview reads the text back in the encoding it was written in: the same lines whatever
// the encoding, an accented name included.
TEST_F(FicheApercuExport, EveryEncodingPreviewsTheSameText)
{
    const TypeDomaine semaines = test::TRemplissageBaseEssai::Semaines(1, 3);
    // The accent tells the encodings apart: "è" takes two bytes in UTF-8 and one in a Western ANSI
    // code page, so text read back in the wrong one would not match.
    const uint32_t lefevre = B.Vide.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Lefèvre"));
    Cours.push_back(B.Vide.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 6, 2, semaines));
    // The teacher is tied to the new course over the same weeks, before any preview is built, so
    // the name reaches the last line.
    B.Vide.RelationCours(Cours.back(), lefevre, semaines);
    Cible.SetTypeCible(TypeCibleExport::tceTexteAvecSeparateur);
    Cible.SetSeparateur(u';');
    QStringList attendues;
    for (const TypeEncodageExport encodage :
         {TypeEncodageExport::teeUtf8, TypeEncodageExport::teeUnicode, TypeEncodageExport::teeANSI}) {
        SCOPED_TRACE(int(encodage));
        Cible.SetEncodage(encodage);
        TFicheApercuExport apercu(Monde);
        apercu.Init(*Base, Cible, {});
        // One course more than in the other tests, hence five lines instead of four. An ASSERT,
        // since last() below needs a line.
        ASSERT_EQ(apercu.Lignes().size(), 5) << apercu.Lignes().join(u'\n').toStdString();
        EXPECT_TRUE(apercu.Lignes().last().contains(QStringLiteral("Lefèvre"))) << apercu.Lignes().last().toStdString();
        // The first encoding supplies the reference; the two after it are compared with that one.
        if (attendues.isEmpty())
            attendues = apercu.Lignes();
        EXPECT_EQ(apercu.Lignes(), attendues);
    }
}

// dBase previews as fixed-width text: the lines are text of one width, no separator.
TEST_F(FicheApercuExport, DBasePreviewsAsFixedWidthText)
{
    Cible.SetTypeCible(TypeCibleExport::tceDBASE);
    TFicheApercuExport apercu(Monde);
    apercu.Init(*Base, Cible, {});
    ASSERT_EQ(apercu.Lignes().size(), 4) << apercu.Lignes().join(u'\n').toStdString();
    for (const QString& l : apercu.Lignes()) {
        // Padding makes all lines as long as the first, whatever their values.
        EXPECT_EQ(l.size(), apercu.Lignes().first().size()) << l.toStdString();
        EXPECT_FALSE(l.contains(u';'));
    }
    EXPECT_TRUE(apercu.Lignes().at(1).contains(QStringLiteral("Durand")));
}

// A kind without exported field opens an empty preview; without an export action the button is
// hidden and "Fermer" stands at the right.
TEST_F(FicheApercuExport, WithoutFieldEmptyAndWithoutActionNoExportButton)
{
    // Undoes the choice of the three fields made in SetUp.
    Base->ViewTable()->SetChoixTous(false);
    TFicheApercuExport apercu(Monde);
    apercu.Init(*Base, Cible, {});
    EXPECT_TRUE(apercu.Lignes().isEmpty());
    EXPECT_EQ(Monde.Preparations, 0) << "nothing run";
    test::TPiloteBoites pilote;
    pilote.Puis([&](QWidget&) {
        EXPECT_FALSE(apercu.BtnExporter->isVisible());
        EXPECT_TRUE(apercu.ButtonFermer->isVisible());
        // On a client 720 wide the button stands at 616, beyond the middle at 360.
        EXPECT_GT(apercu.ButtonFermer->x(), apercu.Client()->width() / 2);
        test::CliquerBouton(*apercu.ButtonFermer);
    });
    EXPECT_EQ(apercu.Executer(), mrCancel);
    // Only the preview itself was opened: no message box came before or after it.
    EXPECT_EQ(pilote.NombreBoitesVues(), 1);
}

// With an action, the export button runs it and closes the preview.
TEST_F(FicheApercuExport, TheExportButtonRunsTheAction)
{
    int exports = 0;
    TFicheApercuExport apercu(Monde);
    apercu.Init(*Base, Cible, [&] { ++exports; });
    test::TPiloteBoites pilote;
    pilote.Puis([&](QWidget&) {
        EXPECT_TRUE(apercu.BtnExporter->isVisible());
        // With both buttons shown, closing stands to the left: 512 against 616 on a client 720
        // wide.
        EXPECT_LT(apercu.ButtonFermer->x(), apercu.BtnExporter->x());
        test::CliquerBouton(*apercu.BtnExporter);
    });
    EXPECT_EQ(apercu.Executer(), mrOk);
    // Exactly once: the click must not launch the export a second time on closing.
    EXPECT_EQ(exports, 1);
}

} // namespace
} // namespace orv
