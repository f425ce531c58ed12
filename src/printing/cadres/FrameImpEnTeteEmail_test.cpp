// The e-mail heading frame: the kinds offered and the one edited, each kind's own texts written
// at once, the kind shown kept with the settings, the older single texts read once, the insert
// button by the tags of the list kind, and the insertion into the focused memo.

#include "printing/cadres/FrameImpEnTeteEmail.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/saisie/MemoArrondi.h"
#include "controls/saisie/SXSkinMemoScrollBars.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/MenusEssai.h"
#include "core/proprietes/Proprietes.h"
#include "domain/enums/Enumerations.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/testing/ImprimanteEssai.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Combines the bits of the listed kinds into the mask the options expect; an empty list gives 0,
// no kind at all.
TypeEmailDestinatairesImp Bits(std::initializer_list<TypeEmailDestinataireImp> AKinds)
{
    TypeEmailDestinatairesImp b = 0;
    for (const TypeEmailDestinataireImp d : AKinds)
        b |= BitDestinataire(d);
    return b;
}

// The frame keeps a pointer to the options, and the options are built on the printer. Members are
// destroyed in reverse order, so the frame goes first, while both are still alive.
class FrameImpEnTeteEmailTest : public ::testing::Test
{
protected:
    // Makes the kinds both available and selected. Call it before Init, which is when the frame
    // reads which kinds are offered.
    void Offrir(std::initializer_list<TypeEmailDestinataireImp> AKinds)
    {
        Options.DestinatairesDisponibles = Bits(AKinds);
        Options.Destinataires = Options.DestinatairesDisponibles;
    }
    // The frame shown and active, so that its memos can take the focus.
    void Montrer()
    {
        Cadre.show();
        Cadre.activateWindow();
        // A failed ASSERT leaves this helper but not the test that called it, so callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Cadre));
    }
    // Types into the inner editor as a user would, so the text reaches the options through the
    // frame's change handler.
    void Saisir(TSXSkinMemoScrollBars* AMemo, const QString& ATexte) { test::TaperDansLeMemo(*AMemo->Memo(), ATexte); }

    test::TImprimanteEssai Imprimante;
    TOptionsEmailOV Options{Imprimante};
    TFrameImpEnTeteEmail Cadre;
};

} // namespace

// With one kind offered there is nothing to choose: the recipient row stays hidden and the memos
// edit that kind.
TEST_F(FrameImpEnTeteEmailTest, SeulementAutresSansListeDesDestinataires)
{
    Offrir({impDestAutre});
    Options.SetTextesDeDestinataire(impDestAutre, QStringLiteral("Sujet autres"), QStringLiteral("Corps autres"), QString());
    Cadre.Init(Options, TypeGenreListe::GL_Professeur);
    ASSERT_NO_FATAL_FAILURE(Montrer());
    EXPECT_FALSE(Cadre.PanelDestinataires->isVisible());
    EXPECT_EQ(Cadre.DestinataireCourant(), impDestAutre);
    EXPECT_EQ(Cadre.MemoEMailObjet->Text(), QStringLiteral("Sujet autres"));
    // Typing in the body must change the body alone, so the subject is checked again below.
    Saisir(Cadre.MemoEMailContenu, QStringLiteral("Nouveau corps"));
    EXPECT_EQ(Options.TextesDeDestinataire(impDestAutre).Contenu, QStringLiteral("Nouveau corps"));
    EXPECT_EQ(Options.TextesDeDestinataire(impDestAutre).Objet, QStringLiteral("Sujet autres"));
    // The teachers are not offered here, and nothing typed may end up in their texts.
    EXPECT_TRUE(Options.TextesDeDestinataire(impDestProfesseur).Contenu.isEmpty());
}

// The saved value is a position in the offered list, not a kind number; the gaps between the kind
// numbers make the two differ.
TEST_F(FrameImpEnTeteEmailTest, OngletSauveChoisitLeTroisiemeDestinataireOffert)
{
    // Three kinds offered whose kind numbers are 0, 3 and 4: position 2 is the "others".
    Offrir({impDestEleve, impDestResponsableEtudiant, impDestAutre});
    // Each subject carries its kind number, so the text shown tells which kind is displayed:
    // "Objet 4" stands for the others.
    for (const TypeEmailDestinataireImp d : {impDestEleve, impDestResponsableEtudiant, impDestAutre})
        Options.SetTextesDeDestinataire(d, QStringLiteral("Objet %1").arg(int(d)), QString(), QStringLiteral("Doc"));
    TProprietes reglages;
    reglages.Affecter(QStringLiteral("FrameEnTeteEmail.Onglet"), TypeValeurProp::DepuisInteger(2));
    // The position is read before Init, which has to keep it because 2 is within the three kinds
    // offered.
    Cadre.LireOptions(reglages);
    Cadre.Init(Options, TypeGenreListe::GL_Eleve);
    ASSERT_NO_FATAL_FAILURE(Montrer());
    EXPECT_TRUE(Cadre.PanelDestinataires->isVisible());
    ASSERT_EQ(Cadre.ComboBoxDestinataire->count(), 3);
    EXPECT_EQ(Cadre.ComboBoxDestinataire->itemText(0), TFrameImpEnTeteEmail::NomDestinataire(impDestEleve));
    EXPECT_EQ(Cadre.ComboBoxDestinataire->itemText(1), TFrameImpEnTeteEmail::NomDestinataire(impDestResponsableEtudiant));
    EXPECT_EQ(Cadre.ComboBoxDestinataire->currentIndex(), 2);
    EXPECT_EQ(Cadre.DestinataireCourant(), impDestAutre);
    EXPECT_EQ(Cadre.MemoEMailObjet->Text(), QStringLiteral("Objet 4"));

    // Each kind keeps its own texts; the document name stays.
    test::ChoisirDansLaListe(*Cadre.ComboBoxDestinataire, 0);
    // Position 0 happens to be kind 0 too, so the subject shown next confirms that the memos
    // followed the choice.
    EXPECT_EQ(Cadre.DestinataireCourant(), impDestEleve);
    EXPECT_EQ(Cadre.MemoEMailObjet->Text(), QStringLiteral("Objet 0"));
    Saisir(Cadre.MemoEMailObjet, QStringLiteral("Pour les etudiants"));
    EXPECT_EQ(Options.TextesDeDestinataire(impDestEleve).Objet, QStringLiteral("Pour les etudiants"));
    // Guards the handler's rewriting of all three texts: an edit of the subject must not lose the
    // document name.
    EXPECT_EQ(Options.TextesDeDestinataire(impDestEleve).NomImprimable, QStringLiteral("Doc"));
    EXPECT_EQ(Options.TextesDeDestinataire(impDestAutre).Objet, QStringLiteral("Objet 4"));

    TProprietes ecrits;
    Cadre.EcrireOptions(ecrits);
    EXPECT_NE(ecrits.Get(QStringLiteral("FrameEnTeteEmail"), static_cast<TProprietes*>(nullptr)), nullptr);
    // The default of -1 tells a missing key from a saved position 0, the one chosen above.
    EXPECT_EQ(ecrits.Get(QStringLiteral("FrameEnTeteEmail.Onglet"), int32_t(-1)), 0);
}

// Position 4 does not exist among two offered kinds, so Init falls back to position 0, the
// students.
TEST_F(FrameImpEnTeteEmailTest, OngletAuDelaDesDestinatairesMontreLePremier)
{
    Offrir({impDestEleve, impDestProfesseur});
    TProprietes reglages;
    reglages.Affecter(QStringLiteral("FrameEnTeteEmail.Onglet"), TypeValeurProp::DepuisInteger(4));
    Cadre.LireOptions(reglages);
    Cadre.Init(Options, TypeGenreListe::GL_Classe);
    EXPECT_EQ(Cadre.DestinataireCourant(), impDestEleve);
    // The position itself is reset, not just the kind shown, so the next save writes a valid one.
    EXPECT_EQ(Cadre.OngletCourant(), 0);
}

// Covers the whole life of the older single texts: read, given to the offered kinds, forgotten by
// the frame, then dropped from the settings.
TEST_F(FrameImpEnTeteEmailTest, AnciensSujetEtCorpsDonnesATousLesDestinatairesPuisOublies)
{
    Offrir({impDestEleve, impDestProfesseur, impDestAutre});
    TProprietes reglages;
    reglages.Affecter(QStringLiteral("EnTeteEmail.Sujet"), TypeValeurProp::DepuisChaine(QStringLiteral("Ancien sujet")));
    reglages.Affecter(QStringLiteral("EnTeteEmail.Corps"), TypeValeurProp::DepuisChaine(QStringLiteral("Ancien corps")));
    // Read before the options are bound, as the hosts do: kept until Init.
    Cadre.LireOptions(reglages);
    Cadre.Init(Options, TypeGenreListe::GL_Classe);
    for (const TypeEmailDestinataireImp d : {impDestEleve, impDestProfesseur, impDestAutre}) {
        EXPECT_EQ(Options.TextesDeDestinataire(d).Objet, QStringLiteral("Ancien sujet")) << int(d);
        EXPECT_EQ(Options.TextesDeDestinataire(d).Contenu, QStringLiteral("Ancien corps")) << int(d);
    }
    // A later Init (options reloaded) does not bring them back over the kinds' own texts.
    Options.SetTextesDeDestinataire(impDestProfesseur, QStringLiteral("Propre"), QString(), QString());
    // The older texts were cleared when the first Init applied them, so this one finds nothing to
    // give and keeps the teachers' own subject.
    Cadre.Init(Options, TypeGenreListe::GL_Classe);
    EXPECT_EQ(Options.TextesDeDestinataire(impDestProfesseur).Objet, QStringLiteral("Propre"));
    // Written back without them.
    Cadre.EcrireOptions(reglages);
    EXPECT_FALSE(reglages.ProprieteExiste(QStringLiteral("EnTeteEmail.Sujet")));
    // The root is gone too, not just the values below it.
    EXPECT_FALSE(reglages.ProprieteExiste(QStringLiteral("EnTeteEmail")));
    EXPECT_TRUE(reglages.ProprieteExiste(QStringLiteral("FrameEnTeteEmail.Onglet")));
}

// The button depends on the number of tags of the kind shown: hidden with none, captioned by the
// tag with one, and captioned with the general word with several.
TEST_F(FrameImpEnTeteEmailTest, BoutonInsererSelonLesBalisesDuGenre)
{
    struct Cas
    {
        const char* Nom;
        TypeGenreListe Genre;
        std::initializer_list<TypeEmailDestinataireImp> Offerts;
        // The position in the offered kinds, fed through the settings as a host would do; with
        // teachers and others offered, 1 means the others.
        int Onglet;
        bool Visible;
        // Left empty for the hidden cases, where it is not compared.
        QString Caption;
    };
    // The cases cover the four list kinds that have tags and one, the group, that has none. The
    // student's guardians are the case with two tags, hence the general caption.
    const Cas cas[] = {
        // The teacher himself gets no tag: only the other addresses name him.
        {"enseignant lui-meme", TypeGenreListe::GL_Professeur, {impDestProfesseur, impDestAutre}, 0, false, QString()},
        {"enseignant, autres", TypeGenreListe::GL_Professeur, {impDestProfesseur, impDestAutre}, 1, true,
         QStringLiteral("Insérer le nom de l'enseignant")},
        {"promotion, etudiants", TypeGenreListe::GL_Classe, {impDestEleve, impDestProfesseur, impDestAutre}, 0, true,
         QStringLiteral("Insérer le nom de : Promotion/TD/option")},
        {"etudiant lui-meme", TypeGenreListe::GL_Eleve, {impDestEleve, impDestResponsableEtudiant}, 0, false, QString()},
        {"etudiant, responsables", TypeGenreListe::GL_Eleve, {impDestEleve, impDestResponsableEtudiant}, 1, true,
         QStringLiteral("Insérer")},
        {"salle, responsables", TypeGenreListe::GL_Salle, {impDestResponsableSalle, impDestAutre}, 0, true,
         QStringLiteral("Insérer le nom de la salle")},
        {"regroupement", TypeGenreListe::GL_Groupe, {impDestAutre}, 0, false, QString()},
    };
    // Each case gets its own options and frame, because Init adds tags to the options and those of
    // one case would show up in the next.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TImprimanteEssai imprimante;
        TOptionsEmailOV options(imprimante);
        options.DestinatairesDisponibles = Bits(c.Offerts);
        TFrameImpEnTeteEmail cadre;
        TProprietes reglages;
        reglages.Affecter(QStringLiteral("FrameEnTeteEmail.Onglet"), TypeValeurProp::DepuisInteger(c.Onglet));
        cadre.LireOptions(reglages);
        cadre.Init(options, c.Genre);
        // The frame is never shown here, so isVisible would be false in all cases; isVisibleTo
        // asks whether the button would show with its frame.
        EXPECT_EQ(cadre.ButtonInserer->isVisibleTo(&cadre), c.Visible);
        // The caption is not refreshed when the button is hidden, so it is compared for the
        // visible cases alone.
        if (c.Visible) {
            EXPECT_EQ(cadre.ButtonInserer->Caption(), c.Caption);
        }
    }
}

// NombreDeBalises is the last position: 1 means the two student tags were added once, where a
// second adding would give 3. The students get no tag for their own list, hence -1.
TEST_F(FrameImpEnTeteEmailTest, InitRepeteNAjoutePasLesBalisesDeuxFois)
{
    Offrir({impDestEleve, impDestResponsableEtudiant, impDestAutre});
    Cadre.Init(Options, TypeGenreListe::GL_Eleve);
    Cadre.Init(Options, TypeGenreListe::GL_Eleve);
    EXPECT_EQ(Options.Balises(impDestResponsableEtudiant).NombreDeBalises(), 1);
    EXPECT_EQ(Options.Balises(impDestAutre).NombreDeBalises(), 1);
    EXPECT_EQ(Options.Balises(impDestEleve).NombreDeBalises(), -1);
}

// One tag and one recipient kind: the button inserts directly, without a menu, and the tag takes
// the place of the selected text.
TEST_F(FrameImpEnTeteEmailTest, UneBaliseRemplaceLaSelectionDuMemoQuiALeFocus)
{
    Offrir({impDestResponsableSalle});
    Options.SetTextesDeDestinataire(impDestResponsableSalle, QStringLiteral("Salle XXX reservee"), QStringLiteral("Bonjour"),
                                    QString());
    Cadre.Init(Options, TypeGenreListe::GL_Salle);
    ASSERT_NO_FATAL_FAILURE(Montrer());
    // Neither memo has the focus: the button is off and inserts nothing.
    Cadre.MemoEMailObjet->Memo()->clearFocus();
    // Showing the window may have put the focus in a memo, so both are cleared and the events
    // processed before the button's state is read.
    Cadre.MemoEMailContenu->Memo()->clearFocus();
    QApplication::processEvents();
    EXPECT_FALSE(Cadre.ButtonInserer->isEnabled());
    // No click reaches the disabled button: its handler is run in code to show it inserts nothing.
    Cadre.ButtonInsererClick();
    // With no focused memo and none remembered from a menu, the insertion has no target and leaves
    // the text alone.
    EXPECT_EQ(Options.TextesDeDestinataire(impDestResponsableSalle).Objet, QStringLiteral("Salle XXX reservee"));

    QPlainTextEdit* objet = Cadre.MemoEMailObjet->Memo();
    // The user clicks into the subject, then selects "XXX" with the keys.
    QTest::mouseClick(objet->viewport(), Qt::LeftButton, {}, objet->viewport()->rect().center());
    QApplication::processEvents();
    ASSERT_TRUE(objet->hasFocus());
    // The focus handler of the memo is what turns the button on.
    EXPECT_TRUE(Cadre.ButtonInserer->isEnabled());
    // From the start of the line, six steps right pass "Salle " with its space, then three with
    // Shift select "XXX".
    QTest::keyClick(objet, Qt::Key_Home);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(objet, Qt::Key_Right);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(objet, Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_EQ(objet->textCursor().selectedText(), QStringLiteral("XXX"));
    // The button does not take the focus, so the subject still has both focus and selection when
    // the click is handled.
    test::CliquerBouton(*Cadre.ButtonInserer);
    // Read from the options and not from the memo, which shows that an inserted tag is stored like
    // typed text. The body beside it must not change.
    EXPECT_EQ(Options.TextesDeDestinataire(impDestResponsableSalle).Objet, QStringLiteral("Salle <<NomSalle>> reservee"));
    EXPECT_EQ(Options.TextesDeDestinataire(impDestResponsableSalle).Contenu, QStringLiteral("Bonjour"));
}

// Two tags: the button opens a menu, and the choice must go into the memo that was being edited
// before the menu took the keyboard.
TEST_F(FrameImpEnTeteEmailTest, PlusieursBalisesOuvrentLeMenuEtInserentDansLeCorps)
{
    Offrir({impDestEleve, impDestResponsableEtudiant, impDestAutre});
    Cadre.Init(Options, TypeGenreListe::GL_Eleve);
    ASSERT_NO_FATAL_FAILURE(Montrer());
    // Position 1 is the student's guardians, who get both student tags; the students at position 0
    // have none.
    test::ChoisirDansLaListe(*Cadre.ComboBoxDestinataire, 1);
    ASSERT_EQ(Cadre.DestinataireCourant(), impDestResponsableEtudiant);
    EXPECT_EQ(Cadre.ButtonInserer->Caption(), QStringLiteral("Insérer"));
    EXPECT_EQ(Cadre.ButtonInserer->width(), 70);

    // Typing leaves the focus in the body and the cursor at its end, so the tag is expected right
    // after this text.
    Saisir(Cadre.MemoEMailContenu, QStringLiteral("Classe : "));
    test::CliquerBouton(*Cadre.ButtonInserer);
    const QList<QAction*> entrees = Cadre.PopUpInserer->actions();
    // Entry positions match tag positions, so entries[1] inserts tag 1, the promotion.
    ASSERT_EQ(entrees.size(), 2);
    EXPECT_EQ(entrees[0]->text(), QStringLiteral("Nom de l'étudiant"));
    EXPECT_EQ(entrees[1]->text(), QStringLiteral("Nom de la promotion/TD/option"));
    EXPECT_FALSE(entrees[0]->isChecked());
    test::CliquerItemDuMenu(*Cadre.PopUpInserer, *entrees[1]);
    Cadre.PopUpInserer->close();
    EXPECT_EQ(Options.TextesDeDestinataire(impDestResponsableEtudiant).Contenu, QStringLiteral("Classe : <<NomPromotion/TD/option>>"));
    // The others have the same two tags, but the insertion is stored for the kind shown alone.
    EXPECT_TRUE(Options.TextesDeDestinataire(impDestAutre).Contenu.isEmpty());
}
