// The composition frames and the preview, headless on the real widgets: the tags replaced by a
// course's values (one line, twice, none, no course), inserted into the memo that has the focus
// (one tag at once, several through the menu), and the preview's arrows.
#include "screens/messagerie/email/FicheApercuEmail.h"
#include "screens/messagerie/email/FrameInsererBalises.h"
#include "screens/messagerie/email/testing/MondeEmailEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXSkinMemoScrollBars.h"
#include "controls/testing/ClicsEssai.h"
#include "printing/aides/BalisesImpression.h"
#include "runtime/testing/TraductionsEssai.h"

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace orv {
namespace {

using B = TypeImpBalise;
using GB = TypeGenreBalise;

class FrameInsererBalisesEssai : public ::testing::Test
{
protected:
    FrameInsererBalisesEssai()
    {
        // The tags named after a translated word.
        Traductions.Charger({{"SupConstMatière2", "Matière"}, {"SupConstPériode2", "Période"}, {"SupConstJour1", "Jour"}});
        Objet = FairePossede<QPlainTextEdit>(&Fenetre).release();
        Corps = FairePossede<QPlainTextEdit>(&Fenetre).release();
        Frame = FairePossede<TFrameInsererBalises>(M, &Fenetre).release();
        Frame->Init(TypeBalisesEMail::tbeCours, Objet, Corps);
        const uint32_t cours = 7;
        M.Valeurs[{GB::GenreCoursImp, B::BaliseImpMatiere, cours}] = QStringLiteral("Mathématiques");
        M.Valeurs[{GB::GenreCoursImp, B::BaliseMelProfesseursCours, cours}] = QStringLiteral("M. Martin Paul");
        M.Valeurs[{GB::GenreCoursImp, B::BaliseMelSallesCours, cours}] = QStringLiteral("B12");
        M.Valeurs[{GB::GenreCoursImp, B::BaliseMelPlace, cours}] = QStringLiteral("Lundi 08h00 09h00");
        M.Valeurs[{GB::GenreCoursImp, B::BaliseImpPeriode, cours}] = QStringLiteral("02/09/2026");
    }

    static QString Tag(B AType) { return TImpBalise::GetTexteBaliseType(AType); }
    // What the mail dialog does for its frame: the button takes no focus from the memos, and is
    // on while one of them has the focus.
    void CommeLeDialogue()
    {
        Frame->ButtonInserer->SetCanFocused(false);
        Frame->ActualiserActivationButtonInserer(true);
    }

    test::TTraductionsEssai Traductions;
    test::TMondeEmailEssai M;
    QWidget Fenetre;
    QPlainTextEdit* Objet = nullptr;
    QPlainTextEdit* Corps = nullptr;
    TFrameInsererBalises* Frame = nullptr;
};

TEST_F(FrameInsererBalisesEssai, RemplacementDesRubriques)
{
    const QString matiere = Tag(B::BaliseImpMatiere);
    ASSERT_FALSE(matiere.isEmpty());
    struct Cas
    {
        const char* Nom;
        QString Texte;
        uint32_t Cours;
        bool UneLigne;
        QString Attendu;
    };
    // The summary's parts in their order, the empty ones (promotions) left out.
    const QString resume = QStringLiteral("Mathématiques|M. Martin Paul|B12|02/09/2026|Lundi 08h00 09h00");
    const std::vector<Cas> cas = {
        {"résumé sur une ligne", QStringLiteral("Cours : ") + Tag(B::BaliseMelCours), 7, true,
         QStringLiteral("Cours : ") + QString(resume).replace(QLatin1Char('|'), QStringLiteral(" - "))},
        {"résumé sur plusieurs lignes", Tag(B::BaliseMelCours), 7, false,
         QString(resume).replace(QLatin1Char('|'), QStringLiteral("\r\n"))},
        {"sans rubrique", QStringLiteral("Bonjour à tous"), 7, true, QStringLiteral("Bonjour à tous")},
        {"deux fois la même", matiere + QStringLiteral(" / ") + matiere, 7, true,
         QStringLiteral("Mathématiques / Mathématiques")},
        {"pas un cours", matiere + Tag(B::BaliseMelSallesCours) + QStringLiteral("."), 99, false, QStringLiteral(".")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(Frame->RemplacerBalisesDansTexte(c.Texte, c.Cours, c.UneLigne), c.Attendu);
    }
}

TEST_F(FrameInsererBalisesEssai, RubriquesOffertesEtInsertion)
{
    EXPECT_EQ(Frame->Balises().NombreDeBalises(), 10);
    EXPECT_FALSE(Frame->ButtonInserer->isEnabled());
    EXPECT_EQ(Frame->ButtonInserer->Caption(), QStringLiteral("Insérer une rubrique du cours"));
    // Two group headings (course, summary) and eleven tags.
    const QList<QAction*> actions = Frame->PopUpInserer->actions();
    EXPECT_EQ(actions.size(), 13);
    Fenetre.show();
    QApplication::setActiveWindow(&Fenetre);
    Corps->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(Corps->hasFocus());
    CommeLeDialogue();
    // Several tags: the menu opens, nothing is typed.
    test::CliquerBouton(*Frame->ButtonInserer);
    EXPECT_TRUE(Frame->MenuOuvert);
    Frame->PopUpInserer->hide();
    EXPECT_TRUE(Corps->toPlainText().isEmpty());
    Corps->setFocus();
    Frame->InsererBalise(0);
    EXPECT_EQ(Corps->toPlainText(), Tag(B::BaliseImpMatiere));
    EXPECT_TRUE(Objet->toPlainText().isEmpty());
    // The copy of the menu inserts too.
    QMenu* copie = Frame->CopierPopupMenu(&Fenetre);
    EXPECT_EQ(copie->actions().size(), actions.size());
    // A booking-request frame offers the request's tags.
    Frame->Init(TypeBalisesEMail::tbeResa, Objet, Corps);
    EXPECT_EQ(Frame->Balises().NombreDeBalises(), 7);
    EXPECT_EQ(Frame->ButtonInserer->Caption(), QStringLiteral("Insérer une rubrique de la demande"));
}

// With only one tag, the button inserts it at once into the subject that has the focus.
TEST_F(FrameInsererBalisesEssai, UneSeuleRubriqueInsereeDirectement)
{
    Fenetre.show();
    QApplication::setActiveWindow(&Fenetre);
    Frame->Init(TypeBalisesEMail::tbeCours, Objet, Corps);
    // The list cut down to its first tag, as a one-tag list would be.
    const_cast<TImpBaliseListe&>(Frame->Balises()).Vider();
    const_cast<TImpBaliseListe&>(Frame->Balises()).Add(GB::GenreCoursImp, B::BaliseMelHDebut);
    Objet->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(Objet->hasFocus());
    CommeLeDialogue();
    test::CliquerBouton(*Frame->ButtonInserer);
    EXPECT_FALSE(Frame->MenuOuvert);
    EXPECT_EQ(Objet->toPlainText(), Tag(B::BaliseMelHDebut));
}

TEST(FicheApercuEmail, FlechesSelonLeNombreDeCourriers)
{
    TFicheApercuEmail un;
    un.Ajouter(QStringLiteral("Objet 1"), QStringLiteral("Corps 1"));
    un.Preparer();
    EXPECT_TRUE(un.BtnPrec->isHidden());
    EXPECT_TRUE(un.BtnSuiv->isHidden());
    EXPECT_EQ(un.EditObjet->toPlainText(), QStringLiteral("Objet 1"));
    EXPECT_EQ(un.Caption(), QStringLiteral("Aperçu de l'Email"));

    TFicheApercuEmail deux;
    deux.Ajouter(QStringLiteral("Objet 1"), QStringLiteral("Corps 1"));
    deux.Ajouter(QStringLiteral("Objet 2"), QStringLiteral("Corps 2"));
    deux.Preparer();
    deux.show();
    EXPECT_FALSE(deux.BtnSuiv->isHidden());
    EXPECT_FALSE(deux.BtnPrec->isEnabled());
    EXPECT_TRUE(deux.BtnSuiv->isEnabled());
    test::CliquerBouton(*deux.BtnSuiv);
    EXPECT_EQ(deux.Courant(), 1);
    EXPECT_EQ(deux.MemoCorpsMessage->Text(), QStringLiteral("Corps 2"));
    EXPECT_TRUE(deux.BtnPrec->isEnabled());
    EXPECT_FALSE(deux.BtnSuiv->isEnabled());
}

} // namespace
} // namespace orv
