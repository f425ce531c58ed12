// The letter editor frame offscreen, driving its real widgets: options and editability (the
// insert button, the right-click menu), the tag menu inserting a field, the envelope and header
// toggles, the footer edited and left, the orientation flipped twice, a picture inserted or not,
// the shortcuts, the skinned scroll bars, live and interactive spell checking with the real
// French dictionary, and a reference picture of a page with its header and envelope window.

#include "screens/messagerie/editeur/FrameRichTextWPToolsOV.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/anciens/OzmSpeedButton.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/MenusEssai.h"
#include "core/serialisation/Stream.h"
#include "mail/courrier/CourrierOV.h"
#include "mail/orthographe/ModuleCorrecteurOrthographique.h"
#include "mail/rubriques/RubriqueItem.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/messagerie/editeur/BarreOutilsEditeur.h"
#include "screens/messagerie/editeur/DialogueOrthographe.h"
#include "screens/messagerie/editeur/RegleEditeur.h"
#include "screens/messagerie/editeur/internal/EditeurCourrier.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresEtablissementEntete.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextLayout>

namespace orv {
namespace {

using O = TypeSXOptionRichText;

// Gives each test a fresh frame, shown on an empty test base, with a spell checker that carries
// nothing over from the test before. The helpers work on the document directly, so a test that
// cares about the caret has to place it in the widget itself.
class FrameEditeurCourrier : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The checker is shared by the whole process: without this, the missing dictionary path
        // set by one test would still be in force in the next.
        TSingletonCorrecteurOrthographique::FinaliserClasse();
        Frame = std::make_unique<TFrameRichTextWPToolsOV>(nullptr, TContexteRubriques{Base.Base, {}, {}});
        Frame->resize(1000, 700);
        Frame->show();
        // Lets Qt deliver the show and resize events, so that visibility and geometry are settled
        // before a test reads them.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The frame goes first, while the checker and the base it may still refer to are alive.
        Frame.reset();
        TSingletonCorrecteurOrthographique::FinaliserClasse();
    }

    QTextDocument& Corps() { return *Frame->Courrier()->Document(); }
    void Ecrire(const QString& ATexte)
    {
        // A cursor of its own, which leaves the choice of the widget's caret to the test, and
        // which appends wherever that caret stands.
        QTextCursor c(&Corps());
        c.movePosition(QTextCursor::End);
        c.insertText(ATexte);
    }
    // The menu's actions that insert a field, sub-menus included.
    static QList<QAction*> Items(QMenu& AMenu)
    {
        // Filled depth first in menu order, so first() is the topmost item a user could pick.
        // Titles and separators are left out because clicking them inserts nothing.
        QList<QAction*> r;
        for (QAction* a : AMenu.actions()) {
            if (a->menu())
                r << Items(*a->menu());
            else if (!a->isSeparator() && !TSXPopupMenu::EstTitre(a))
                r << a;
        }
        return r;
    }

    // Declared before Frame, so it is built earlier and destroyed later than the frame whose
    // context is made from it.
    test::TBaseEssaiVide Base;
    std::unique_ptr<TFrameRichTextWPToolsOV> Frame;
};

TEST_F(FrameEditeurCourrier, BoutonInsererSelonLesOptionsEtMenuDuClicDroitSelonLEdition)
{
    EXPECT_TRUE(Frame->BtnInsererRubrique->isVisible());
    // The given set replaces the former one instead of adding to it: leaving out
    // SXORT_InsertionBalise is what hides the button here, while the rulers stay.
    Frame->SetSXOptionsRichText(O::SXORT_AvecRulers | O::SXORT_AvecToolBar);
    EXPECT_FALSE(Frame->BtnInsererRubrique->isVisible());
    EXPECT_TRUE(Frame->WPRuler1->isVisible());
    // The opposite case: tag insertion alone, so both the ruler and the toolbar must go.
    Frame->SetSXOptionsRichText(O::SXORT_InsertionBalise);
    EXPECT_FALSE(Frame->WPRuler1->isVisible());
    EXPECT_FALSE(Frame->WPToolBar1->isVisible());
    // All three options come back before editability is tested, so that a control found disabled
    // below owes it to SetEditable and not to a missing option.
    Frame->SetSXOptionsRichText(O::SXORT_InsertionBalise | O::SXORT_AvecRulers | O::SXORT_AvecToolBar);

    // A Qt scroll area receives its mouse events on the viewport, so clicks on the page are sent
    // there.
    QWidget* page = Frame->WPRichText1->viewport();
    Frame->SetEditable(false);
    EXPECT_FALSE(Frame->BtnInsererRubrique->isEnabled());
    EXPECT_FALSE(Frame->SBCadreAdresse->isEnabled());
    EXPECT_TRUE(Frame->WPRichText1->isReadOnly());
    EXPECT_FALSE(Frame->WPRuler1->isEnabled());
    QTest::mouseClick(page, Qt::RightButton, {}, QPoint(200, 200));
    QApplication::processEvents();
    EXPECT_FALSE(Frame->PopupMenuInsererRubrique->isVisible()) << "no right-click menu when not editable";

    Frame->SetEditable(true);
    EXPECT_TRUE(Frame->BtnInsererRubrique->isEnabled());
    QTest::mouseClick(page, Qt::RightButton, {}, QPoint(200, 200));
    QApplication::processEvents();
    EXPECT_TRUE(Frame->PopupMenuInsererRubrique->isVisible());
    EXPECT_FALSE(Items(*Frame->PopupMenuInsererRubrique).isEmpty()) << "filled by the letter's catalogue";
    // An open pop-up keeps grabbing the mouse, so it is closed before the frame is destroyed.
    Frame->PopupMenuInsererRubrique->close();
}

TEST_F(FrameEditeurCourrier, UnItemDuMenuInsereSaBaliseAuCurseur)
{
    Ecrire(QStringLiteral("Bonjour "));
    // Ecrire has just modified the document. With the flag cleared, the CourrierModifier check
    // below depends on the inserted tag and not on the preparation.
    Corps().setModified(false);
    // Tags go in at the widget's caret, which writing to the document does not place on purpose.
    // The expected texts want the tag after what is already written.
    const auto auBout = [this] {
        QTextCursor fin(&Corps());
        fin.movePosition(QTextCursor::End);
        Frame->WPRichText1->setTextCursor(fin);
    };
    auBout();
    test::CliquerBouton(*Frame->BtnInsererRubrique);
    QApplication::processEvents();
    ASSERT_TRUE(Frame->PopupMenuInsererRubrique->isVisible());
    const QList<QAction*> items = Items(*Frame->PopupMenuInsererRubrique);
    ASSERT_FALSE(items.isEmpty());
    test::ChoisirDansLeMenu(*Frame->PopupMenuInsererRubrique, *items.first());
    // The check stops at the opening guillemet, since the name that follows depends on which field
    // the catalogue lists first.
    EXPECT_TRUE(Corps().toPlainText().startsWith(QStringLiteral("Bonjour \u00AB"))) << Corps().toPlainText().toStdString();
    EXPECT_TRUE(Frame->Courrier()->CourrierModifier());

    // By kind: a text or table field's tag at the caret, nothing for the signature.
    struct Cas
    {
        EnumTypeBalise Genre;
        const char* Attendu;
    };
    const Cas cas[] = {
        {EnumTypeBalise::TB_SimpleTexte, "x\u00ABNom\u00BB"},
        {EnumTypeBalise::TB_Tableau, "x\u00ABAbsences\u00BB"},
        {EnumTypeBalise::TB_Signature, "x"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        Corps().setPlainText(QStringLiteral("x"));
        auBout();
        // The signature is named Nom as well, so a tag inserted by mistake would give x«Nom» where
        // plain x is expected.
        const QString nom = c.Genre == EnumTypeBalise::TB_Tableau ? QStringLiteral("Absences") : QStringLiteral("Nom");
        TRubriqueItem item(nullptr, QString(), nom, nom);
        item.SetTypeBalise(c.Genre);
        Frame->ChoisirRubrique(&item);
        EXPECT_EQ(Corps().toPlainText(), QString::fromUtf8(c.Attendu));
    }
}

TEST_F(FrameEditeurCourrier, EnveloppeEtEnteteSuiventLeursBoutons)
{
    TCourrier& lettre = *Frame->Courrier();
    lettre.SetEnveloppeAFenetre(true);
    lettre.SetEnteteEtablissement(true);
    // The setters above act on the letter alone; this call carries its flags over to the two
    // buttons.
    Frame->MiseAJourControleSelonCourrier();
    EXPECT_TRUE(Frame->SBCadreAdresse->Down());
    EXPECT_TRUE(Frame->CheckBoxEnteteEtablissement->Checked());
    EXPECT_TRUE(lettre.EnteteEtablissement()) << "showing the flags applies nothing back";
    // From here the direction is reversed: a click changes the button, and the letter has to
    // follow. The envelope goes from on to off, then back on with the last click.
    QTest::mouseClick(Frame->SBCadreAdresse, Qt::LeftButton);
    EXPECT_FALSE(Frame->SBCadreAdresse->Down());
    EXPECT_FALSE(lettre.EnveloppeAFenetre());
    QTest::mouseClick(Frame->CheckBoxEnteteEtablissement, Qt::LeftButton);
    EXPECT_FALSE(lettre.EnteteEtablissement());
    QTest::mouseClick(Frame->SBCadreAdresse, Qt::LeftButton);
    EXPECT_TRUE(lettre.EnveloppeAFenetre());
}

TEST_F(FrameEditeurCourrier, DeuxClicsSurLePiedRamenentAuCorps)
{
    Ecrire(QStringLiteral("Le corps"));
    // Counts the notifications, to show that OnChangeText also fires while the editor holds the
    // footer's document instead of the body's.
    int changements = 0;
    Frame->OnChangeText = [&] { ++changements; };
    test::CliquerBouton(*Frame->BtnInsertPiedDePage);
    EXPECT_TRUE(Frame->PiedEnEdition());
    EXPECT_EQ(Frame->WPRichText1->document(), Frame->Courrier()->Pied());
    QTest::keyClicks(Frame->WPRichText1, QStringLiteral("Lycee"));
    EXPECT_EQ(Frame->Courrier()->Pied()->toPlainText(), QStringLiteral("Lycee"));
    EXPECT_EQ(Corps().toPlainText(), QStringLiteral("Le corps"));
    // Typing Lycee makes five changes, one per key. The lower bound leaves room for further
    // notifications around them.
    EXPECT_GE(changements, 5) << "every change of the footer's text is told";
    test::CliquerBouton(*Frame->BtnInsertPiedDePage);
    EXPECT_FALSE(Frame->PiedEnEdition());
    EXPECT_EQ(Frame->WPRichText1->document(), &Corps());
    // The caret is checked apart from the document: a cursor still tied to the footer would send
    // the next insertion there.
    EXPECT_EQ(Frame->WPRichText1->textCursor().document(), &Corps()) << "the caret on the body";
    EXPECT_TRUE(Frame->WPRichText1->hasFocus());
    EXPECT_TRUE(Frame->Courrier()->CourrierModifier());
    // The footer now drawn at the foot of the page: ink in the band above the last half inch.
    QImage page(794, 1123, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so without this fill the ink count below would mean
    // nothing.
    page.fill(Qt::white);
    {
        // The inner block destroys the painter, which ends the painting before the pixels are
        // read.
        QPainter p(&page);
        Frame->PeindrePage(p, 0);
    }
    int encre = 0;
    // The band covers rows 1045 to 1074: 1123 - 48 - 30 = 1045, and the loop stops before 1123 -
    // 48 = 1075. Any pixel that is not pure white counts, so the smoothed edges of letters do too.
    for (int y = 1123 - 48 - 30; y < 1123 - 48; ++y)
        for (int x = 0; x < 400; ++x)
            encre += page.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
    EXPECT_GT(encre, 20);
}

TEST_F(FrameEditeurCourrier, DeuxClicsSurLOrientationRestaurentPageEtImage)
{
    const QSizeF portrait = Frame->WPRichText1->Papier();
    EXPECT_LT(portrait.width(), portrait.height());
    // The button shows the orientation a click would give, not the current one: a portrait page
    // carries btnPaysage.
    EXPECT_EQ(Frame->ImageOrientation(), QStringLiteral("btnPaysage"));
    // Kept as a picture, so the test can tell that the drawn image changes and comes back, beyond
    // the name returned by ImageOrientation.
    const QImage imagePortrait = Frame->BtnOrientation->Strip();
    test::CliquerBouton(*Frame->BtnOrientation);
    EXPECT_TRUE(Frame->Courrier()->Page().Paysage);
    EXPECT_GT(Frame->WPRichText1->Papier().width(), Frame->WPRichText1->Papier().height());
    EXPECT_EQ(Frame->ImageOrientation(), QStringLiteral("btnPortrait"));
    EXPECT_NE(Frame->BtnOrientation->Strip(), imagePortrait);
    test::CliquerBouton(*Frame->BtnOrientation);
    EXPECT_FALSE(Frame->Courrier()->Page().Paysage);
    EXPECT_EQ(Frame->WPRichText1->Papier(), portrait);
    EXPECT_EQ(Frame->ImageOrientation(), QStringLiteral("btnPaysage"));
    EXPECT_EQ(Frame->BtnOrientation->Strip(), imagePortrait);

    // A landscape letter read into the frame: its page and the button follow it.
    TCourrierOV paysage{TContexteRubriques{}};
    // This letter has an empty context and no frame; it serves to produce a landscape stream.
    paysage.Document()->setPlainText(QStringLiteral("Paysage"));
    paysage.Page().Paysage = true;
    TMemoryStream flux;
    ASSERT_TRUE(paysage.EcrireCourrier(&flux));
    ASSERT_TRUE(Frame->Courrier()->LireCourrier(&flux));
    // The paper and the button are compared after this call, which brings the frame in line with
    // the letter just read.
    Frame->MiseAJourControleSelonCourrier();
    EXPECT_GT(Frame->WPRichText1->Papier().width(), Frame->WPRichText1->Papier().height());
    EXPECT_EQ(Frame->ImageOrientation(), QStringLiteral("btnPortrait"));
    EXPECT_EQ(Corps().toPlainText(), QStringLiteral("Paysage"));
}

TEST_F(FrameEditeurCourrier, UneImageChoisieEstInsereeSeulementDansUnTexteEditable)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString fichier = dossier.filePath(QStringLiteral("logo.png"));
    QImage logo(30, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(fichier));
    QString filtre;
    QString choix = fichier;
    // Stands in for the file dialog. It captures choix by reference, so each assignment below
    // changes the next answer, and since it refers to locals, no insertion may be triggered after
    // the test body ends.
    Frame->DemanderFichierImage = [&](const QString& AFiltre) {
        filtre = AFiltre;
        return choix;
    };
    const auto images = [this] {
        int n = 0;
        // Qt keeps an inline picture as a character whose format is an image format, so the
        // fragments of each block are examined rather than the plain text.
        for (QTextBlock b = Corps().begin(); b.isValid(); b = b.next())
            for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it)
                n += it.fragment().charFormat().isImageFormat() ? 1 : 0;
        return n;
    };
    Frame->SetEditable(false);
    // Read-only, the bar is hidden and no user reaches the button: its handler is called to show
    // it refuses on its own.
    Frame->BtnInsertImage->Click();
    EXPECT_EQ(images(), 0) << "a read-only text has no active paragraph";
    Frame->SetEditable(true);
    // An empty path is the answer of a user who cancels the dialog.
    choix.clear();
    test::CliquerBouton(*Frame->BtnInsertImage);
    EXPECT_EQ(images(), 0) << "no file chosen";
    choix = fichier;
    test::CliquerBouton(*Frame->BtnInsertImage);
    ASSERT_EQ(images(), 1);
    EXPECT_TRUE(filtre.contains(u'|'));
    QTextCursor c(&Corps());
    // charFormat() describes the character before the cursor. The picture is the first character
    // of an empty body, so the cursor has to step past it, from 0 to 1, to read its format.
    c.movePosition(QTextCursor::NextCharacter);
    const QTextImageFormat f = c.charFormat().toImageFormat();
    // The format holds just a name; the pixels are looked up in the document's resources. Finding
    // red there shows that the chosen file was loaded and registered.
    EXPECT_EQ(Corps().resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>().pixelColor(3, 3),
              QColor(Qt::red));
}

TEST_F(FrameEditeurCourrier, RaccourcisDuCourrierDansLEditeur)
{
    // The shortcut letters come from the translated texts, so the test loads its own: bold answers
    // to Ctrl+G here.
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("CourrierStructureRaccourciGras"), QStringLiteral("G")},
                                     {QStringLiteral("CourrierStructureRaccourciItalique"), QStringLiteral("I")},
                                     {QStringLiteral("CourrierStructureRaccourciSouligne"), QStringLiteral("S")}}));
    Frame->WPRichText1->setFocus();
    QTest::keyClick(Frame->WPRichText1, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClicks(Frame->WPRichText1, QStringLiteral("gras"));
    // With nothing selected, the shortcut sets the format of the text to come: the first press
    // turns bold on for gras, this one turns it off again before maigre.
    QTest::keyClick(Frame->WPRichText1, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClicks(Frame->WPRichText1, QStringLiteral(" maigre"));
    EXPECT_EQ(Corps().toPlainText(), QStringLiteral("gras maigre")) << "the shortcut typed nothing";
    EXPECT_EQ(Corps().find(QStringLiteral("gras")).charFormat().fontWeight(), QFont::Bold);
    EXPECT_NE(Corps().find(QStringLiteral("maigre")).charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(Frame->WPToolBar1->ActionGras->isEnabled());
}

TEST_F(FrameEditeurCourrier, LesBarresSkinneesSuiventLeTexte)
{
    // The body is still empty: the bar may be hidden or not, but one that is shown must have
    // something to scroll.
    EXPECT_TRUE(Frame->VertScrollBar->isHidden() || Frame->VertScrollBar->maximum() > 0);
    for (int i = 0; i < 120; ++i)
        Ecrire(QStringLiteral("ligne %1\n").arg(i));
    QApplication::processEvents();
    // The editor's own Qt scroll bar still holds the true range and position; the skinned bar has
    // to mirror it.
    QScrollBar* interne = Frame->WPRichText1->verticalScrollBar();
    ASSERT_GT(interne->maximum(), 0);
    EXPECT_FALSE(Frame->VertScrollBar->isHidden());
    EXPECT_EQ(Frame->VertScrollBar->maximum(), interne->maximum());
    EXPECT_EQ(Frame->VertScrollBar->pageStep(), interne->pageStep());
    // Now the other way round: moving the skinned bar must scroll the text. The value has to stay
    // within the range given by the 120 lines, as Qt would clamp a larger one.
    Frame->VertScrollBar->setValue(300);
    EXPECT_EQ(interne->value(), 300);
    // The editor fills the panel less the bar shown.
    EXPECT_EQ(Frame->WPRichText1->width() + Frame->VertScrollBar->width(), Frame->PanelEditeur->width());
}

TEST_F(FrameEditeurCourrier, LeCorrecteurSouligneLaFauteEtLaVerificationLaCorrige)
{
    Ecrire(QStringLiteral("Madame, votre enfent est absent."));
    Frame->ConnecterCorrecteur();
    EXPECT_EQ(Frame->WPRichText1->textCursor().position(), 0);
    const QTextBlock b = Corps().firstBlock();
    QStringList soulignes;
    // The marks are read from the layout's extra formats, which are not part of the document's
    // content. Here one range starting at 14 with length 6 gives back enfent.
    for (const QTextLayout::FormatRange& f : b.layout()->formats())
        if (f.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            soulignes << b.text().mid(f.start, f.length);
    EXPECT_EQ(soulignes, QStringList{QStringLiteral("enfent")});

    bool montre = false;
    // The dialog shown modally as the program runs it, answered by the user's typing and click.
    Frame->ExecuterDialogueOrthographe = [&](TDialogueOrthographe& ADialogue) {
        // The answers are registered before Executer, which does not return until the dialog
        // closes.
        test::TPiloteBoites pilote;
        pilote.PuisBoite<TDialogueOrthographe>([&](TDialogueOrthographe& ABoite) {
            montre = true;
            EXPECT_EQ(ABoite.LabelMot->text(), QStringLiteral("enfent"));
            // The faulty word is also selected in the editor, so the user sees it in its sentence.
            EXPECT_EQ(Frame->WPRichText1->textCursor().selectedText(), QStringLiteral("enfent"));
            test::TaperDansLaZone(*ABoite.EditRemplacement, QStringLiteral("enfant"));
            test::CliquerBouton(*ABoite.BtnRemplacer);
        });
        // A failed ASSERT leaves this lambda but not the test, which goes on to the checks after
        // the click.
        ASSERT_TRUE(ADialogue.Executer());
        EXPECT_TRUE(ADialogue.Termine());
    };
    test::CliquerBouton(*Frame->BtnABC);
    // Without this check, a dialog that never opened would skip the expectations placed in the
    // callback unnoticed.
    EXPECT_TRUE(montre);
    EXPECT_EQ(Corps().toPlainText(), QStringLiteral("Madame, votre enfant est absent."));
}

TEST_F(FrameEditeurCourrier, SansDictionnaireLeCorrecteurLeDit)
{
    TDictionnairesCorrecteur absents;
    absents.Chemins[0] = QStringLiteral("/nulle/part/fr_FR");
    // This changes the shared checker; TearDown finalises it so that the false path goes no
    // further.
    DonnerCorrecteurOrthographique().SetDictionnaires(absents);
    Ecrire(QStringLiteral("enfent"));
    QStringList messages;
    // The message hook is global and is about to refer to this test's locals, so the former one is
    // kept and put back before they disappear.
    const TOzmMessage avant = HookOzmMessage();
    HookOzmMessage() = [&](bool, const QString& AMessage, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons, QWidget*,
                           const TOzmFinMessage&, int32_t, bool, bool) {
        messages << AMessage;
        // Answers as if the user had pressed OK, so no real box waits for a click.
        return int32_t(mrOk);
    };
    bool montre = false;
    Frame->ExecuterDialogueOrthographe = [&](TDialogueOrthographe&) { montre = true; };
    Frame->LancerLeCorrecteur();
    HookOzmMessage() = avant;
    EXPECT_FALSE(montre);
    // An ASSERT, because first() on an empty list is not allowed.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("/nulle/part/fr_FR"))) << messages.first().toStdString();
}

// A page of the editor as a person sees it: the establishment header in its box, the envelope
// window's outline, the text under them.
TEST_F(FrameEditeurCourrier, ImageDeReferenceAvecEnteteEtCadreDAdresse)
{
    TParametresEtablissementEntete& entete = *Base.Base->ParametresEtablissementEntete();
    // Starts from the initial settings, then overrides those the picture depends on. The font is
    // named explicitly, as a default one could differ between machines and change the drawing.
    entete.Initialiser();
    entete.FAfficherLeLogo = false;
    entete.FAfficherLeTexte = true;
    entete.FAffichageCadre = false;
    entete.FTexte[0] = QStringLiteral("Lycée Jean Moulin");
    entete.FPolice[0] = entete.FPolice[1] = QStringLiteral("Liberation Sans");
    entete.FHeight[0] = 14;
    TCourrier& lettre = *Frame->Courrier();
    lettre.SetEnteteEtablissement(true);
    lettre.SetEnveloppeAFenetre(true);
    Frame->MiseAJourControleSelonCourrier();
    QTextCursor c(&Corps());
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Liberation Sans")});
    f.setFontPointSize(11);
    // Twelve line breaks push the text below the header and the envelope window.
    for (int i = 0; i < 12; ++i)
        c.insertText(QStringLiteral("\n"), f);
    c.insertText(QStringLiteral("Madame, Monsieur,\nNous vous informons que les cours reprendront lundi."), f);
    QTextCursor(lettre.Pied()).insertText(QStringLiteral("Lycée Jean Moulin - 69000 Lyon"), f);
    Frame->AppliquerPage();
    // The window size decides the size of the grabbed picture, so it must stay the same as when
    // the reference was made.
    Frame->resize(900, 800);
    QApplication::processEvents();
    const QImage image = Frame->PanelEditeur->grab().toImage();
    EXPECT_TRUE(test::ComparerAvecReference(image, test::DossierReferencesEssai(), QStringLiteral("editeur_courrier")));
}

} // namespace
} // namespace orv
