// The SMS editor offscreen beside the real SMS-template list over a fake of its world: the
// selected template's text shown, typed text stored when the memo loses the focus, when another
// template is selected and when the display is left, a refused store told and kept, the notice
// (characters left, too many in red, the limit alone with a tag), the tag menu of the template's
// kind, the user without the right, and the reference picture.

#include "screens/messagerie/modeles/FicheAffichageSMS.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/MenusEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/messagerie/modeles/FicheListeSMS.h"
#include "screens/messagerie/modeles/TableAffSMSTypeOV.h"
#include "screens/messagerie/modeles/testing/MondeModelesMessagesEssai.h"
#include "screens/messagerie/modeles/testing/NoticeSMSEssai.h"
#include "screens/testing/MenuEssai.h"
#include "users/parametres/InfosListes.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

#include <utility>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;
using CM = TypeCategorieMessage;

class FicheAffichageSMSEssai : public ::testing::Test
{
protected:
    FicheAffichageSMSEssai()
    {
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
        EXPECT_TRUE(Traductions.Charger(
            {{QStringLiteral("SupAffSMSTypePourEnseignants"), QStringLiteral("SMS pour les enseignants")},
             {QStringLiteral("SupAffSMSTypePourParents"), QStringLiteral("SMS pour les parents")},
             {QStringLiteral("SupCourrierModeleDivers"), QStringLiteral("Divers")},
             {QStringLiteral("EcrAffCourrierRedactionSMSTypes"), QStringLiteral("Rédaction des SMS types")},
             {QStringLiteral("EcrAffSMSEditionTitre"), QStringLiteral("SMS type : %s")},
             {QStringLiteral("EcrAffSMSMessageAucuneSelection"), QStringLiteral("Sélectionnez un SMS type")},
             {QStringLiteral("LettreTypeInserer"), QStringLiteral("Insérer")},
             {QStringLiteral("SupAffSMSTypeInfosLimitationCaractereMemo"), QStringLiteral("Les SMS sont limités à %d caractères")},
             {QStringLiteral("SupAffSMSTypeResteNCaracteres"), QStringLiteral(" (il reste %d caractères)")},
             {QStringLiteral("SupAffSMSTypeNCaracteresEnTrop"), QStringLiteral(" (%d caractères en trop)")}}));
        M.BaseOuverte = Base.Base;
        M.ParEleves = true;
        Rentree = M.SMS("Rentrée", G::GIM_Enseignant, CM::CM_Divers, "La rentrée est lundi");
        Retard = M.SMS("Retard", G::GIM_Parent, CM::CM_Absence, "Votre enfant est en retard");
        Ouvrir();
    }
    ~FicheAffichageSMSEssai() override
    {
        Fermer();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    }
    void Ouvrir()
    {
        Liste = TImplFrameAffichage::Construire<TFicheListeSMS>(&Parent, M);
        Liste->InitialiserListe();
        Fiche = TImplFrameAffichage::Construire<TFicheAffichageSMS>(&Parent, M);
        Parent.resize(800, 500);
        Fiche->setGeometry(360, 0, 440, 400);
        Parent.show();
        Fiche->Entrer();
    }
    void Fermer()
    {
        Possede<QWidget> fiche(std::exchange(Fiche, nullptr));
        fiche.reset();
        Possede<QWidget> liste(std::exchange(Liste, nullptr));
        liste.reset();
    }
    // The template's row clicked in the list (0: the selected rows Ctrl-clicked out of the
    // selection), then the display refreshed as the engine does.
    void Selectionner(G AGenre, uint32_t ANumero)
    {
        if (!Liste->isVisible()) {
            Liste->setGeometry(0, 0, 360, 400);
            Liste->show();
        }
        if (ANumero == 0)
            for (const uint32_t ligne : test::LignesSelectionnees(*Liste->Liste()))
                test::CtrlCliquerLigne(*Liste->Liste(), ligne);
        else
            test::CliquerLigne(*Liste->Liste(), Liste->TableSMSType()->NumeroLigneExtraite(int32_t(AGenre), ANumero));
        Fiche->ActualiserCadre(false);
    }
    // The memo clicked, its caret sent to the end by Ctrl+End and ATexte typed there, as a user
    // adds to the message.
    void Taper(const QString& ATexte)
    {
        QPlainTextEdit& memo = *Fiche->MemoTexte();
        // The frame put on show, as the host shows the frame it displays (the picture is taken
        // of the frame as built).
        Fiche->show();
        ASSERT_TRUE(memo.isVisible() && memo.isEnabled() && !memo.isReadOnly()) << test::NomEtCache(memo) << ": the memo is not writable";
        if (!test::AmenerFenetreDevant(memo))
            return;
        QTest::mouseClick(memo.viewport(), Qt::LeftButton, {}, memo.viewport()->rect().center());
        ASSERT_TRUE(memo.hasFocus()) << test::RaisonSansFocus(memo);
        QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
        test::TaperLesTouches(memo, ATexte);
    }
    void PerdreLeFocus()
    {
        QFocusEvent sortie(QEvent::FocusOut, Qt::OtherFocusReason);
        QApplication::sendEvent(Fiche->MemoTexte(), &sortie);
    }

    test::TBaseEssaiVide Base;
    test::TTraductionsEssai Traductions;
    test::TMondeModelesMessagesEssai M;
    QWidget Parent;
    TFicheListeSMS* Liste = nullptr;
    TFicheAffichageSMS* Fiche = nullptr;
    uint32_t Rentree = 0, Retard = 0;
};

// The notice follows the keys typed across the limit: 160 characters leave none, the 161st is
// one too many, and a backspace brings the text back within it.
TEST_F(FicheAffichageSMSEssai, LaNoticeSuitLaFrappeAutourDeLaLimite)
{
    Selectionner(G::GIM_Enseignant, Rentree);
    ASSERT_EQ(Fiche->MemoTexte()->toPlainText().size(), 20);
    Taper(QString(140, QLatin1Char('x')));
    EXPECT_EQ(Fiche->PanelInfosSMS()->text(), QStringLiteral("Les SMS sont limités à 160 caractères (il reste 0 caractères)"));
    EXPECT_FALSE(Fiche->TexteTropLong());
    Taper(QStringLiteral("y"));
    EXPECT_EQ(Fiche->PanelInfosSMS()->text(), QStringLiteral("Les SMS sont limités à 160 caractères (1 caractères en trop)"));
    EXPECT_TRUE(Fiche->TexteTropLong());
    QTest::keyClick(Fiche->MemoTexte(), Qt::Key_Backspace);
    EXPECT_EQ(Fiche->PanelInfosSMS()->text(), QStringLiteral("Les SMS sont limités à 160 caractères (il reste 0 caractères)"));
    EXPECT_FALSE(Fiche->TexteTropLong());
}

TEST_F(FicheAffichageSMSEssai, LaSelectionMontreLeTexteEtLeFocusPerduLEnregistre)
{
    EXPECT_TRUE(Fiche->PanelSurSelection()->isHidden());
    EXPECT_FALSE(Fiche->LabelMessageAucuneSelection()->isHidden());
    EXPECT_EQ(Fiche->TitreEditionSMS()->text(), QStringLiteral("Rédaction des SMS types"));

    Selectionner(G::GIM_Enseignant, Rentree);
    EXPECT_FALSE(Fiche->PanelSurSelection()->isHidden());
    EXPECT_EQ(Fiche->TitreEditionSMS()->text(), QStringLiteral("SMS type : Rentrée"));
    EXPECT_EQ(Fiche->MemoTexte()->toPlainText(), QStringLiteral("La rentrée est lundi"));
    EXPECT_FALSE(Fiche->EstMemoModifie()) << "showing a text is no change";
    EXPECT_EQ(Fiche->PanelInfosSMS()->text(), QStringLiteral("Les SMS sont limités à 160 caractères (il reste 140 caractères)"));

    Taper(QStringLiteral(" matin"));
    EXPECT_TRUE(Fiche->EstMemoModifie());
    PerdreLeFocus();
    EXPECT_EQ(M.SMSType(Rentree).Texte, QStringLiteral("La rentrée est lundi matin"));
    EXPECT_FALSE(Fiche->EstMemoModifie());
    EXPECT_EQ(M.Journal.count(QStringLiteral("TexteSMS:%1").arg(Rentree)), 1);
    PerdreLeFocus();
    EXPECT_EQ(M.Journal.count(QStringLiteral("TexteSMS:%1").arg(Rentree)), 1) << "nothing typed, nothing stored";

    // Another template: the typed text stored before the next is shown.
    Taper(QStringLiteral("."));
    Selectionner(G::GIM_Parent, Retard);
    EXPECT_EQ(M.SMSType(Rentree).Texte, QStringLiteral("La rentrée est lundi matin."));
    EXPECT_EQ(Fiche->MemoTexte()->toPlainText(), QStringLiteral("Votre enfant est en retard"));

    // Deselected: the no-selection message.
    Selectionner(G::GIM_Parent, 0);
    EXPECT_TRUE(Fiche->PanelSurSelection()->isHidden());
    EXPECT_EQ(Fiche->TitreEditionSMS()->text(), QStringLiteral("Rédaction des SMS types"));
}

TEST_F(FicheAffichageSMSEssai, SortirApresAvoirTapeEnregistre)
{
    Selectionner(G::GIM_Parent, Retard);
    Taper(QStringLiteral(" ce matin"));
    Fiche->Sortir();
    EXPECT_EQ(M.SMSType(Retard).Texte, QStringLiteral("Votre enfant est en retard ce matin"));
    EXPECT_GE(M.SessionsModifiees, 1);
}

TEST_F(FicheAffichageSMSEssai, UnEnregistrementRefuseEstDitEtGardeLeTexte)
{
    Selectionner(G::GIM_Parent, Retard);
    Taper(QStringLiteral("!"));
    M.RefusSMS = QStringLiteral("base en lecture seule");
    Selectionner(G::GIM_Enseignant, Rentree);
    EXPECT_EQ(M.Messages, QStringList{QStringLiteral("base en lecture seule")});
    EXPECT_EQ(M.Bips, 1);
    EXPECT_EQ(Fiche->NoSMSType(), Retard) << "the unsaved text stays on show";
    EXPECT_EQ(Fiche->MemoTexte()->toPlainText(), QStringLiteral("Votre enfant est en retard!"));
    EXPECT_TRUE(Fiche->EstMemoModifie());
    M.RefusSMS.clear();
    Fiche->Sortir();
    EXPECT_EQ(M.SMSType(Retard).Texte, QStringLiteral("Votre enfant est en retard!")) << "the next leave tries again";
}

TEST_F(FicheAffichageSMSEssai, LaNoticeDesCaracteres)
{
    Selectionner(G::GIM_Enseignant, Rentree);
    test::VerifierNoticeSMS(*Fiche->MemoTexte(), *Fiche->PanelInfosSMS(), [this] { return Fiche->TexteTropLong(); });
}

TEST_F(FicheAffichageSMSEssai, LeMenuDesBalisesInsereDansLeTexte)
{
    Fiche->RemplirMenuRubriques();
    EXPECT_TRUE(Fiche->MenuRubriques()->isEmpty()) << "no template, no tags";
    Selectionner(G::GIM_Parent, Retard);
    Fiche->MemoTexte()->moveCursor(QTextCursor::End);
    // Chosen as the user does: the insert button of the frame on show fills and opens the menu,
    // the first item that inserts a tag clicked in it.
    Fiche->show();
    test::CliquerBouton(*Fiche->BoutonInserer());
    ASSERT_TRUE(QTest::qWaitFor([this] { return Fiche->MenuRubriques()->isVisible(); }, 2000));
    QAction* balise = test::PremiereActionDuMenu(Fiche->MenuRubriques());
    ASSERT_NE(balise, nullptr);
    test::ChoisirDansLeMenu(*Fiche->MenuRubriques(), *balise);
    EXPECT_TRUE(Fiche->MemoTexte()->toPlainText().startsWith(QStringLiteral("Votre enfant est en retard«")));
    EXPECT_TRUE(Fiche->MemoTexte()->toPlainText().endsWith(QChar(0x00BB)));
    EXPECT_TRUE(Fiche->EstMemoModifie());
    EXPECT_EQ(Fiche->PanelInfosSMS()->text(), QStringLiteral("Les SMS sont limités à 160 caractères")) << "a known tag: the limit alone";
}

TEST_F(FicheAffichageSMSEssai, SansLeDroitNiSaisieNiBalises)
{
    Fermer();
    M.Droit = false;
    Ouvrir();
    Selectionner(G::GIM_Parent, Retard);
    EXPECT_EQ(Fiche->MemoTexte()->toPlainText(), QStringLiteral("Votre enfant est en retard")) << "still shown";
    EXPECT_FALSE(Fiche->MemoTexte()->isEnabled());
    EXPECT_TRUE(Fiche->MemoTexte()->isReadOnly());
    EXPECT_TRUE(Fiche->PanelBalises()->isHidden());
    Fiche->MemoTexte()->setPlainText(QStringLiteral("autre")); // no key reaches a disabled memo: its text set, to show none is kept
    Fiche->Sortir();
    EXPECT_EQ(M.SMSType(Retard).Texte, QStringLiteral("Votre enfant est en retard"));
}

TEST_F(FicheAffichageSMSEssai, ImageDeReference)
{
    Selectionner(G::GIM_Parent, Retard);
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(Fiche->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("affichage_sms")));
}

} // namespace
} // namespace orv
