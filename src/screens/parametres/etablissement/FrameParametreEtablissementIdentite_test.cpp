// The identity page over a world of spies: what a validated input sends (the address rebuilt from
// its two lines), what it does not send, the editors' limits, Tab to the next field, the kinds,
// the rights, and a refused write told and undone on screen.

#include "screens/parametres/etablissement/FrameParametreEtablissementIdentite.h"

#include "controls/listes/SaisieDynamique.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/etablissement/MondeEtablissementEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace orv {
namespace {

using Champ = TFrameParametreEtablissementIdentite::TypeChamp;

// Null when no input is open, or when the current one is not a line edit. The first cast goes from
// the input's own interface to its widget.
QLineEdit* EditeurEnPlaceIdentite()
{
    return dynamic_cast<QLineEdit*>(dynamic_cast<QWidget*>(ControleDynamiqueSaisie()));
}

// The page is built on first use, so that a test can prepare Monde before the constructor reads
// it.
class FrameIdentite : public ::testing::Test
{
protected:
    FrameIdentite()
    {
        Reinitialiser();
        Fenetre.resize(800, 500);
    }
    ~FrameIdentite() override { Reinitialiser(); }
    // The current input and its flags are global: an editor left by one test would otherwise be
    // seen by the next, so they are cleared before and after each.
    static void Reinitialiser()
    {
        DefinirControleDynamiqueSaisie(nullptr);
        DefinirSaisieDynamiqueEnCours(nullptr);
        IndicateursSaisieDynamique() = 0;
    }

    TFrameParametreEtablissementIdentite& Page()
    {
        if (!FPage) {
            FPage = TImplFrameAffichage::Construire<TFrameParametreEtablissementIdentite>(&Fenetre, Monde);
            FPage->resize(780, 480);
            // Both the page and its window must be shown, as the probe in Editer skips an editor
            // that is not visible.
            FPage->show();
            Fenetre.show();
            QApplication::setActiveWindow(&Fenetre);
        }
        return *FPage;
    }

    // Types ATexte into the open editor and ends it with AFin (Enter, Tab or Escape).
    static void Taper(const QString& ATexte, Qt::Key AFin)
    {
        QLineEdit* e = EditeurEnPlaceIdentite();
        // Leaves Taper only; the calling test runs on.
        ASSERT_NE(e, nullptr);
        // The typed text then replaces the stored value instead of adding to it.
        e->selectAll();
        QTest::keyClicks(e, ATexte);
        QTest::keyClick(e, AFin);
    }
    // Edits a field: the actions run in turn, one on each editor that opens; an editor left
    // open once they are done is cancelled.
    void Editer(Champ AChamp, std::vector<std::function<void()>> AActions)
    {
        size_t suivante = 0;
        QTimer sonde;
        sonde.setInterval(5);
        QObject::connect(&sonde, &QTimer::timeout, [&] {
            auto* e = dynamic_cast<QWidget*>(ControleDynamiqueSaisie());
            // Each editor is acted on once; a new one carries no mark.
            if (!e || !e->isVisible() || e->property("essaiTraite").toBool())
                return;
            // Set before the action, because the action's last key may end the input and with it
            // the editor.
            e->setProperty("essaiTraite", true);
            // After Enter in a field the page opens the next one. With a single action given, that
            // second editor gets Escape here, which lets EditerChamp return.
            if (suivante < AActions.size())
                AActions[suivante++]();
            else
                QTest::keyClick(e, Qt::Key_Escape);
        });
        sonde.start();
        // An input nobody ends fails the test instead of waiting for ever.
        QTimer garde;
        garde.setSingleShot(true);
        QObject::connect(&garde, &QTimer::timeout, [] {
            ADD_FAILURE() << "the input was never ended";
            // Raising the cancel flag ends the waiting input, so the remaining tests can still
            // run.
            IndicateursSaisieDynamique() |= SaisieAnnulee;
        });
        garde.start(5000);
        Page().EditerChamp(AChamp);
        // Catches the opposite case, where fewer editors opened than there were actions.
        EXPECT_EQ(suivante, AActions.size());
    }

    // Declared before the window, hence destroyed after it: the page, a child of the window, holds
    // a reference to this world.
    test::TMondeEtablissementEssai Monde;
    QWidget Fenetre;
    // Owned by Fenetre through Qt's parent link.
    TFrameParametreEtablissementIdentite* FPage = nullptr;
};

TEST_F(FrameIdentite, LaPremiereLigneDAdresseEstCompleteeA40PuisSuivieDeLaSeconde)
{
    EXPECT_EQ(Page().Champ(Champ::Adresse1)->text(), QStringLiteral("12 rue des Lilas"));
    EXPECT_EQ(Page().Champ(Champ::Adresse2)->text(), QStringLiteral("BP 7"));
    // Escape drops the typed text, so no call may be recorded.
    Editer(Champ::Adresse1, {[] { Taper(QStringLiteral("3 av. du Roi"), Qt::Key_Escape); }});
    EXPECT_TRUE(Monde.Journal.Appels.isEmpty());

    Editer(Champ::Adresse1, {[] { Taper(QStringLiteral("3 av. du Roi"), Qt::Key_Return); }});
    // 12 characters typed and 28 spaces make the first 40; "BP 7" brings the total to 44.
    const QString attendue = QStringLiteral("3 av. du Roi") + QString(28, QLatin1Char(' ')) + QStringLiteral("BP 7");
    EXPECT_EQ(Monde.Journal.Appels, QStringList({QStringLiteral("ModifierAdresse ") + attendue}));
    EXPECT_EQ(Monde.Etab.Adresse.size(), 44);

    // The second line follows the first as shown, still padded to 40.
    Monde.Journal.Appels.clear();
    Editer(Champ::Adresse2, {[] { Taper(QStringLiteral("Cedex 9"), Qt::Key_Return); }});
    EXPECT_EQ(Monde.Etab.Adresse, QStringLiteral("3 av. du Roi") + QString(28, QLatin1Char(' ')) + QStringLiteral("Cedex 9"));
    EXPECT_EQ(Page().Champ(Champ::Adresse2)->text(), QStringLiteral("Cedex 9"));
}

TEST_F(FrameIdentite, UnChampValideSansChangementNEnvoieRien)
{
    // Enter on the untouched text validates the input, yet the value equals the stored one, so no
    // write follows.
    Editer(Champ::Ville, {[] {
               QLineEdit* e = EditeurEnPlaceIdentite();
               ASSERT_NE(e, nullptr);
               EXPECT_EQ(e->text(), QStringLiteral("Paris"));
               QTest::keyClick(e, Qt::Key_Return);
           }});
    EXPECT_TRUE(Monde.Journal.Appels.isEmpty());
}

TEST_F(FrameIdentite, TabulationOuvreLeChampSuivant)
{
    // Filled while the second editor is open, since that editor is gone by the time Editer
    // returns.
    QRect rectSuivant;
    Editer(Champ::CodePostal, {[] { Taper(QStringLiteral("69002"), Qt::Key_Tab); },
                               [&] {
                                   QLineEdit* e = EditeurEnPlaceIdentite();
                                   ASSERT_NE(e, nullptr);
                                   rectSuivant = e->geometry();
                                   EXPECT_EQ(e->text(), QStringLiteral("Paris"));
                                   QTest::keyClick(e, Qt::Key_Escape);
                               }});
    // A single write: Tab validated the postal code, and Escape then cancelled the town.
    EXPECT_EQ(Monde.Journal.Appels, QStringList({QStringLiteral("ModifierCP 69002")}));
    const QLineEdit* ville = Page().Champ(Champ::Ville);
    // The editor's geometry is relative to the page, so the field's corner is mapped to the page
    // before comparing.
    EXPECT_EQ(rectSuivant.topLeft(), ville->mapTo(&Page(), QPoint(0, 0)));
}

TEST_F(FrameIdentite, LEditeurRefuseLesCaracteresEnTrop)
{
    struct Cas
    {
        Champ C;
        const char* Tape;
        const char* Envoye;
    };
    // The limit is met while typing: the sixth digit of "750123" and the ninth character of
    // "0751234AB" never enter the editor, and the validated text is what remains.
    for (const Cas& c : {Cas{Champ::CodePostal, "750123", "ModifierCP 75012"},
                         Cas{Champ::Numero, "0751234AB", "ModifierNumeroRNE 0751234A"}}) {
        Monde.Journal.Appels.clear();
        const QString tape = QString::fromLatin1(c.Tape);
        // The text is captured by value, so the action holds its own copy.
        Editer(c.C, {[tape] { Taper(tape, Qt::Key_Return); }});
        EXPECT_EQ(Monde.Journal.Appels, QStringList({QString::fromLatin1(c.Envoye)}));
    }
}

TEST_F(FrameIdentite, LesTypesSansLibelleSontAucun)
{
    // Set before the first call of Page(), which selects the stored kind while building.
    Monde.Etab.NumeroGenreEtablissement = 3;
    QComboBox* combo = Page().ComboGenre();
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Aucun"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Lycée"));

    // Emitting the signal stands for a user's choice but does not move the combo by itself. Seeing
    // "Collège" afterwards therefore proves that the combo was refilled from the stored kind.
    emit combo->activated(1);
    EXPECT_EQ(Monde.Journal.Appels, QStringList({QStringLiteral("ModifierGenreEtablissement 2")}));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Collège"));

    // The chooser lists the same, and its choice is sent.
    Monde.Choix = 0;
    Page().ChoisirGenre();
    EXPECT_EQ(Monde.LignesChoix, QStringList({"Aucun", "Collège", "Lycée"}));
    // Row 0 was chosen and number 1 stored: the kind's number is sent, not its row.
    EXPECT_EQ(Monde.Etab.NumeroGenreEtablissement, 1u);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Aucun"));
}

TEST_F(FrameIdentite, LectureSeuleSansDroitOuEnConsultation)
{
    // Each pair removes one of the two rights, to show that either one missing is enough to
    // disable editing.
    for (const auto& [administrateur, modification] : {std::pair{false, true}, std::pair{true, false}}) {
        test::TMondeEtablissementEssai monde;
        monde.Administrateur = administrateur;
        monde.AccesSession = modification ? TypeAcces::Modification : TypeAcces::Consultation;
        // Declared after its world, so it is destroyed first at the end of each turn.
        const Possede<TFrameParametreEtablissementIdentite> page(
            TImplFrameAffichage::Construire<TFrameParametreEtablissementIdentite>(&Fenetre, monde));
        EXPECT_FALSE(page->Champ(Champ::Nom)->isEnabled());
        EXPECT_FALSE(page->ComboGenre()->isEnabled());
        EXPECT_FALSE(page->BoutonGenre()->isEnabled());
        EXPECT_EQ(page->Champ(Champ::Nom)->text(), monde.Etab.Nom);
        // Called directly, without the probe of Editer: on a disabled field it returns at once and
        // opens nothing.
        page->EditerChamp(Champ::Nom);
        EXPECT_EQ(EditeurEnPlaceIdentite(), nullptr);
    }
}

TEST_F(FrameIdentite, UneEcritureRefuseeEstDiteEtLeChampReprendLaValeurStockee)
{
    // The spy refuses the call of this name, which takes Envoyer through its exception path.
    Monde.Journal.Refuser << QStringLiteral("ModifierVille");
    Editer(Champ::Ville, {[] { Taper(QStringLiteral("Lyon"), Qt::Key_Return); }});
    ASSERT_EQ(Monde.Messages.size(), 1);
    EXPECT_TRUE(Monde.Messages[0].contains(QStringLiteral("Refusé par le serveur")));
    // "Lyon" was typed; the reload after the refusal brings back the stored town.
    EXPECT_EQ(Page().Champ(Champ::Ville)->text(), QStringLiteral("Paris"));
}

TEST_F(FrameIdentite, SansEtablissementLesChampsRestentVides)
{
    // Must precede the first Page(), which loads the fields in its constructor.
    Monde.EtablissementPresent = false;
    EXPECT_TRUE(Page().Champ(Champ::Nom)->text().isEmpty());
    EXPECT_FALSE(Page().Champ(Champ::Nom)->isEnabled());
}

} // namespace
} // namespace orv
