// The e-mail template frame headless on the real list and in-place editor: a label already used
// is refused with an alert and creates or renames nothing, a blank label does nothing, a created
// template is chosen and saved, and choosing it again fills the subject and body; a template gone
// from the base can be neither edited nor saved.
#include "screens/messagerie/email/FrameModeleEmail.h"
#include "screens/messagerie/email/testing/MondeEmailEssai.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "runtime/testing/TraductionsEssai.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace orv {
namespace {

using C = TypeCategorieModeleMail;
using TV = TypeToucheDeValidation;

// Every test starts from the same scene: a frame and two memos in one active window, over a fake
// base of three templates. The tests drive the frame through the list's own clicks and keys or
// through its public calls, then compare the frame, the memos and the base.
class FrameModeleEmailEssai : public ::testing::Test
{
protected:
    FrameModeleEmailEssai()
    {
        // The in-place editor's state is reached through free functions, not through the fixture,
        // so it outlives a test. It is cleared here and again in the destructor, otherwise one
        // test's unfinished input would leak into the next.
        Reinitialiser();
        Traductions.Charger({{"SupConstCe_nom_est_déjà_dans_la_liste.10", "Ce nom est déjà dans la liste."},
                             {"EcrFamilleRubriqueNonEditable", "Cette rubrique ne peut pas être modifiée."},
                             {"SupConstNouveau1", "Nouveau"},
                             {"EcrListeSMSCliquez", "Cliquez ici"}});
        // Templates 1 and 3 share the frame's category and 2 has another, so the list shows 1 at
        // index 0 and 3 at index 1. Template 2 must never appear there.
        M.Modeles[1] = {C::CMM_FicheCours, TModeleEmail{QStringLiteral("Rappel"), QStringLiteral("Cours"), QStringLiteral("Bonjour")}};
        M.Modeles[2] = {C::CMM_DemandeResa, TModeleEmail{QStringLiteral("Demande"), {}, {}}};
        M.Modeles[3] = {C::CMM_FicheCours, TModeleEmail{QStringLiteral("Annulation"), QStringLiteral("Annulé"), {}}};
        Fenetre.resize(500, 400);
        // The parent window owns these widgets once released, so the fixture keeps plain pointers
        // and deletes nothing.
        Objet = FairePossede<QPlainTextEdit>(&Fenetre).release();
        Corps = FairePossede<QPlainTextEdit>(&Fenetre).release();
        Frame = FairePossede<TFrameModeleEmail>(M, &Fenetre).release();
        Frame->setGeometry(0, 0, 250, 300);
        Objet->setGeometry(260, 0, 200, 30);
        Corps->setGeometry(260, 40, 200, 200);
        Frame->Init(C::CMM_FicheCours, Objet, Corps, [this] { ++Choix; });
        Fenetre.show();
        QApplication::setActiveWindow(&Fenetre);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Fenetre));
        // An input a test forgets to end fails instead of waiting for ever.
        Garde.setSingleShot(true);
        // The timer can fire while an input is waiting because that wait runs the event loop.
        // Raising the cancel flag ends the input, so the test goes on to its end after the failure
        // is recorded.
        QObject::connect(&Garde, &QTimer::timeout, [] {
            ADD_FAILURE() << "the input was never ended";
            IndicateursSaisieDynamique() |= SaisieAnnulee;
        });
        Garde.start(5000);
    }
    ~FrameModeleEmailEssai() override { Reinitialiser(); }
    static void Reinitialiser()
    {
        DefinirControleDynamiqueSaisie(nullptr);
        DefinirSaisieDynamiqueEnCours(nullptr);
        IndicateursSaisieDynamique() = 0;
    }

    // New templates are typed in the last fixed row, just above the first template. With two fixed
    // rows, creation is row 1 and the template at index 0 is row 2.
    int32_t LigneCreation() const { return Frame->ListeMail->Liste()->FixedRows() - 1; }
    int32_t LigneDuModele(size_t AIndex) const { return Frame->ListeMail->Liste()->FixedRows() + int32_t(AIndex); }

    // Edits that row of the list, typing ATexte in the in-place editor and ending with Enter.
    void Editer(int32_t ARow, const QString& ATexte)
    {
        // Queued before the edit starts, because EditerLigne returns only once the input has
        // ended; the typing runs from the event loop inside that call. The text is captured by
        // value.
        QTimer::singleShot(0, [ATexte] {
            auto* editeur = dynamic_cast<QWidget*>(ControleDynamiqueSaisie());
            // A failed assertion leaves only this lambda. The input then stays open until the
            // guard timer cancels it.
            ASSERT_NE(editeur, nullptr);
            // Select all, then delete, so that the typed text replaces the old label instead of
            // being added to it.
            QTest::keyClick(editeur, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(editeur, Qt::Key_Delete);
            QTest::keyClicks(editeur, ATexte);
            QTest::keyClick(editeur, Qt::Key_Return);
        });
        TV touche = TV::tvAucune;
        bool continuer = true;
        Frame->EditerLigne(ARow, touche, continuer);
        EXPECT_FALSE(continuer);
    }

    // A click on the row of the template at that place in the list.
    void Cliquer(size_t AIndex)
    {
        TOzMStringList* grille = Frame->ListeMail->Liste();
        // The rectangle is in viewport coordinates, hence the click on the viewport and not on the
        // list itself. An empty rectangle would mean a row that is not laid out or not visible.
        const QRect r = grille->CellRect(0, LigneDuModele(AIndex));
        ASSERT_FALSE(r.isEmpty());
        QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, r.center());
    }

    // Labels of the whole base, other categories included, so a change to a template the frame
    // does not show is noticed too.
    std::vector<QString> Libelles() const
    {
        std::vector<QString> l;
        for (const auto& [numero, modele] : M.Modeles)
            l.push_back(modele.second.Libelle);
        return l;
    }

    test::TTraductionsEssai Traductions;
    test::TMondeEmailEssai M;
    // Declared after the translations and the fake base, so it is destroyed before them: the frame
    // it owns never outlives the base it was given.
    QWidget Fenetre;
    QPlainTextEdit* Objet = nullptr;
    QPlainTextEdit* Corps = nullptr;
    TFrameModeleEmail* Frame = nullptr;
    QTimer Garde;
    // Number of times the frame has called the function handed to Init.
    int Choix = 0;
};

TEST_F(FrameModeleEmailEssai, SeulsLesModelesDeLaCategorieSansChoix)
{
    EXPECT_EQ(Frame->Modeles(), (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(Frame->ListeMail->Liste()->RowCount(), Frame->ListeMail->Liste()->FixedRows() + 2);
    EXPECT_EQ(Frame->NumeroSelection(), 0u);
    EXPECT_FALSE(Frame->UnModeleChoisi());
    // With nothing chosen, saving answers false.
    EXPECT_FALSE(Frame->EnregistrerModele());
}

TEST_F(FrameModeleEmailEssai, LibelleRefuseOuVideNeChangeRien)
{
    const std::vector<QString> avant = Libelles();
    struct Cas
    {
        const char* Nom;
        bool Creation;
        QString Texte;
        bool Alerte;
    };
    // The first label matches template 1 only once its outer spaces are dropped. Used labels must
    // alert, while blank ones must be ignored silently, for a creation as for a renaming.
    const Cas cas[] = {
        {"creation with a used label, spaces around", true, QStringLiteral("  Rappel "), true},
        {"rename to another template's label", false, QStringLiteral("Rappel"), true},
        {"creation with a blank label", true, QStringLiteral("   "), false},
        {"rename to a blank label", false, QStringLiteral("  "), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        M.Alertes.clear();
        // The second template shown is "Annulation".
        Editer(c.Creation ? LigneCreation() : LigneDuModele(1), c.Texte);
        EXPECT_EQ(M.Alertes, c.Alerte ? QStringList{QStringLiteral("Ce nom est déjà dans la liste.")} : QStringList{});
        EXPECT_EQ(Libelles(), avant);
        EXPECT_EQ(Frame->Modeles(), (std::vector<uint32_t>{1, 3}));
        EXPECT_EQ(Frame->NumeroSelection(), 0u);
    }
}

TEST_F(FrameModeleEmailEssai, ModeleCreeEnregistreEtRechoisi)
{
    test::TaperDansLeMemo(*Objet, QStringLiteral("brouillon"));
    // The outer spaces must be gone from the stored label, which is checked below as
    // "Convocation".
    Editer(LigneCreation(), QStringLiteral(" Convocation  "));
    EXPECT_TRUE(M.Alertes.isEmpty());
    const uint32_t cree = M.DernierNumero;
    // The new template comes last, at index 2, which the later click relies on.
    ASSERT_EQ(Frame->Modeles(), (std::vector<uint32_t>{1, 3, cree}));
    EXPECT_EQ(M.Modeles.at(cree).first, C::CMM_FicheCours);
    EXPECT_EQ(M.Modeles.at(cree).second.Libelle, QStringLiteral("Convocation"));
    // The new template is chosen: its empty subject and body replace the draft.
    EXPECT_EQ(Frame->NumeroSelection(), cree);
    EXPECT_TRUE(Objet->toPlainText().isEmpty());
    EXPECT_GE(Choix, 1);

    test::TaperDansLeMemo(*Objet, QStringLiteral("Convocation au cours"));
    test::TaperDansLeMemo(*Corps, QStringLiteral("Bonjour,\nvous êtes attendu."));
    EXPECT_TRUE(Frame->EnregistrerModele());
    // These counters tell real writes from a mere true answer: one write for each memo, and still
    // one after the second save.
    EXPECT_EQ(M.ModificationsObjet, 1);
    EXPECT_EQ(M.ModificationsTexte, 1);
    // Nothing changed since: nothing is written.
    EXPECT_TRUE(Frame->EnregistrerModele());
    EXPECT_EQ(M.ModificationsObjet, 1);
    EXPECT_EQ(M.ModificationsTexte, 1);

    Cliquer(0);
    EXPECT_EQ(Frame->NumeroSelection(), 1u);
    EXPECT_EQ(Objet->toPlainText(), QStringLiteral("Cours"));
    EXPECT_EQ(Corps->toPlainText(), QStringLiteral("Bonjour"));
    // Counted from here because the earlier choices already raised the counter; one click must
    // notify exactly once.
    const int choixAvant = Choix;
    Cliquer(2);
    EXPECT_EQ(Choix, choixAvant + 1);
    EXPECT_EQ(Frame->NumeroSelection(), cree);
    EXPECT_EQ(Objet->toPlainText(), QStringLiteral("Convocation au cours"));
    EXPECT_EQ(Corps->toPlainText(), QStringLiteral("Bonjour,\nvous êtes attendu."));
}

TEST_F(FrameModeleEmailEssai, RenommerGardeLeChoix)
{
    // No row was clicked before, so this also shows that ending a renaming leaves the edited
    // template chosen, with its subject loaded.
    Editer(LigneDuModele(1), QStringLiteral("Report"));
    EXPECT_TRUE(M.Alertes.isEmpty());
    EXPECT_EQ(M.Modeles.at(3).second.Libelle, QStringLiteral("Report"));
    EXPECT_EQ(Frame->NumeroSelection(), 3u);
    EXPECT_EQ(Objet->toPlainText(), QStringLiteral("Annulé"));
}

TEST_F(FrameModeleEmailEssai, ModeleDisparuNiEditeNiEnregistre)
{
    Cliquer(1);
    ASSERT_EQ(Frame->NumeroSelection(), 3u);
    // Another user removed it meanwhile.
    M.Modeles.erase(3);
    // The frame may still hold number 3, but a choice counts only while the base has that
    // template.
    EXPECT_FALSE(Frame->UnModeleChoisi());
    EXPECT_FALSE(Frame->EnregistrerModele());
    TV touche = TV::tvAucune;
    bool continuer = true;
    // Called directly and not through Editer: the edit is refused with an alert, so no editor
    // opens and there is nothing to type into.
    Frame->EditerLigne(LigneDuModele(1), touche, continuer);
    EXPECT_EQ(M.Alertes, QStringList{QStringLiteral("Cette rubrique ne peut pas être modifiée.")});
    EXPECT_EQ(M.ModificationsObjet + M.ModificationsTexte, 0);
}

TEST_F(FrameModeleEmailEssai, SuppressionVideLeChoix)
{
    Cliquer(0);
    ASSERT_EQ(Frame->NumeroSelection(), 1u);
    Frame->SupprimerSelection();
    EXPECT_FALSE(M.Modeles.count(1));
    EXPECT_EQ(Frame->NumeroSelection(), 0u);
    EXPECT_EQ(Frame->Modeles(), (std::vector<uint32_t>{3}));
    // The row highlight must go along with the number, or the list would show a choice the frame
    // no longer has.
    EXPECT_EQ(Frame->ListeMail->NombreLignesSelectionnees(), 0);
}

// The Delete key on the list, after a click on a row, removes that template and no other.
TEST_F(FrameModeleEmailEssai, LaToucheSupprimerRetireLeModeleClique)
{
    Cliquer(1);
    ASSERT_EQ(Frame->NumeroSelection(), 3u);
    QTest::keyClick(Frame->ListeMail->Liste(), Qt::Key_Delete);
    EXPECT_FALSE(M.Modeles.count(3));
    // Template 2, of the other category, survives although it is not listed.
    EXPECT_EQ(Libelles(), (std::vector<QString>{QStringLiteral("Rappel"), QStringLiteral("Demande")}));
    EXPECT_EQ(Frame->Modeles(), (std::vector<uint32_t>{1}));
    EXPECT_EQ(Frame->NumeroSelection(), 0u);
    // Nothing chosen any more: a second press removes nothing.
    QTest::keyClick(Frame->ListeMail->Liste(), Qt::Key_Delete);
    // Templates 1 and 2 remain; the second press must not fall on the row that took the focus.
    EXPECT_EQ(M.Modeles.size(), 2u);
}

} // namespace
} // namespace orv
