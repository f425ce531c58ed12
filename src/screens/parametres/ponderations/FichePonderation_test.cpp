// The weighting entry: one table of fractions and decimals typed in the dialog with what it then
// shows and whether OK closes it, the keys that end a term's entry, the real decimal entry that
// keeps three decimals, and the dialog as it shows a reduced preview (reference picture).

#include "screens/parametres/ponderations/FichePonderation.h"

#include "business/testing/DialoguesEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "domain/matieres/Ponderation.h"
#include "presentation/ponderations/Module.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/parametres/ponderations/ApercuPonderation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <optional>

namespace orv {
namespace {

using TV = TypeToucheDeValidation;

// Supplies the texts that the assertions compare word for word. The four hour formats produce the
// Equivalence column of the table below: 72000 reads "2h", 54000 "1h30" and 44424 "1h14m02,4s", so
// a format changed here changes those expectations too.
QHash<QString, QString> TraductionsSaisie()
{
    return {{QStringLiteral("SupAffPonderationFormatH"), QStringLiteral("%dh")},
            {QStringLiteral("SupAffPonderationFormatHM"), QStringLiteral("%dh%.2d")},
            {QStringLiteral("SupAffPonderationFormatHMS"), QStringLiteral("%dh%.2dm%.2ds")},
            {QStringLiteral("SupAffPonderationFormatHMSD"), QStringLiteral("%dh%.2dm%.2d,%ds")},
            {QStringLiteral("EcrSaisiePonderationTitre"), QStringLiteral("Saisie d'une pondération")},
            {QStringLiteral("EcrSaisiePonderationValeurHMS"), QStringLiteral("Une heure pondérée vaut")},
            {QStringLiteral("EcrSaisiePonderationDivisionParZero"), QStringLiteral("Division par zéro.")},
            {QStringLiteral("EcrSaisiePonderationValeurTropGrande"), QStringLiteral("Valeur trop grande.")},
            {QStringLiteral("SupConstPondération_:4"), QStringLiteral("Pondération :")},
            {QStringLiteral("SupConstAnnuler1"), QStringLiteral("Annuler")},
            {QStringLiteral("SupConstValider1"), QStringLiteral("Valider")}};
}

// Resets the in-place entry's current control and flags at both ends of a test, because they are
// global to the process. A test ended by cancellation would otherwise leave SaisieAnnulee set for
// whichever test opens an entry next.
class SaisiePonderation : public ::testing::Test
{
protected:
    // GoogleTest runs this once, before the first SetUp, so the presentation module is initialised
    // before a dialog or a format is used.
    static void SetUpTestSuite() { InitialiserModule_presentation_ponderations(); }
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, where the text comparisons
        // would fail one after another for the same reason.
        ASSERT_TRUE(Traductions.Charger(TraductionsSaisie()));
        DefinirControleDynamiqueSaisie(nullptr);
        IndicateursSaisieDynamique() = 0;
    }
    void TearDown() override
    {
        DefinirControleDynamiqueSaisie(nullptr);
        IndicateursSaisieDynamique() = 0;
    }

    test::TTraductionsEssai Traductions;
    // Textes grows with the messages shown; tests compare the whole list, so it has to be cleared
    // between cases.
    test::TDialoguesEssai Dialogues;
};

// What the user types: a fraction (numerator, then denominator) or a decimal number, from the
// dialog opened on 1.
struct CasSaisie
{
    const char* Nom;
    // An empty optional means that this entry is not used in the case. A row fills either both
    // terms or the decimal, and the test calls only the matching entry ends.
    std::optional<int32_t> Numerateur;
    std::optional<int32_t> Denominateur;
    std::optional<double> Decimal;
    // Coefficient 1 is stored as 36000, the tenths of a second in an hour, so 3/2 gives 54000 and
    // 1/3 gives 12000.
    int64_t Valeur;
    const char* TexteDecimal;
    // Whether the approximation mark is expected: 12000 / 36000 is 0.333... and shows a marked
    // "0,333", while 54000 is exactly "1,500" and has no mark.
    bool Marque;
    // Whether the preview is expected: 6/4 shows it because it reduces to 3/2, and 4/2 because it
    // is whole, but 3/2 does not since it is already reduced.
    bool Apercu;
    // The preview's terms (the whole number in the numerator when the denominator is "1").
    const char* NumerateurApercu;
    // "1" also selects which inner panel the test expects, the whole number or the fraction.
    const char* DenominateurApercu;
    const char* Equivalence;
    // True above coefficient 10, which is 360000: 11/1 gives 396000.
    bool Rouge;
    // What OK does: closes, or tells this.
    const char* MessageOK;
};

// Plays each row through the public entry ends, then checks the value, the texts, the panels and
// finally what OK does. OK comes last because it may close the dialog.
TEST_F(SaisiePonderation, UneTableDeSaisies)
{
    const CasSaisie cas[] = {
        {"3/2", 3, 2, {}, 54000, "1,500", false, false, "3", "2", "1h30", false, nullptr},
        {"1/3", 1, 3, {}, 12000, "0,333", true, false, "1", "3", "0h20", false, nullptr},
        {"6/4 se réduit", 6, 4, {}, 54000, "1,500", false, true, "3", "2", "1h30", false, nullptr},
        {"4/2 est entier", 4, 2, {}, 72000, "2,000", false, true, "2", "1", "2h", false, nullptr},
        {"1,234", {}, {}, 1.234, 44424, "1,234", false, false, "617", "500", "1h14m02,4s", false, nullptr},
        {"11/1 trop grand", 11, 1, {}, 396000, "11,000", false, true, "11", "1", "11h", true, "Valeur trop grande."},
        {"dénominateur nul", 3, 0, {}, 108000, "3,000", false, true, "3", "1", "3h", false, nullptr},
    };
    for (const CasSaisie& c : cas) {
        SCOPED_TRACE(c.Nom);
        Dialogues.Textes.clear();
        // A new dialog for each row, so terms, colour and result cannot carry over from the
        // previous one.
        TFichePonderation f;
        // The terms are given below by their entries' ends, not by the entry shown at opening.
        f.SetSaisieAuDemarrage(false);
        // 36000 is coefficient 1, which is why both terms must read "1" once the dialog has
        // opened.
        f.AfficherValeur(36000);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        ASSERT_EQ(f.PanelNumerateurSaisi()->text(), QStringLiteral("1"));
        ASSERT_EQ(f.PanelDenominateurSaisi()->text(), QStringLiteral("1"));
        if (c.Numerateur) {
            // The numerator alone already recomputes the value against the denominator still
            // shown: 3 gives 3/1, or 108000. That is the value left in the row whose denominator
            // is then refused.
            EXPECT_TRUE(f.NumerateurSaisi(*c.Numerateur, TV::tvTabulationAvant)) << "Tab goes on to the denominator";
        }
        if (c.Denominateur) {
            const bool retour = f.DenominateurSaisi(*c.Denominateur, TV::tvRetour);
            EXPECT_FALSE(retour);
            // A zero denominator is told at once and leaves the term as it was. The message is
            // cleared here so that the check after OK sees only what OK itself says.
            if (*c.Denominateur == 0) {
                ASSERT_EQ(Dialogues.Textes, QStringList{QStringLiteral("Division par zéro.")});
                EXPECT_EQ(f.PanelDenominateurSaisi()->text(), QStringLiteral("1")) << "nothing changed";
                Dialogues.Textes.clear();
            }
        }
        // A decimal rewrites both terms with the reduced fraction: 1.234 x 36000 = 44424, and
        // dividing both by 72 gives 617/500. Nothing is left to reduce, so no preview is expected.
        if (c.Decimal)
            f.DecimalSaisi(*c.Decimal);
        EXPECT_EQ(f.GetValeur(), c.Valeur);
        EXPECT_EQ(f.PanelValeurDecimaleSaisie()->text(), QString::fromUtf8(c.TexteDecimal));
        EXPECT_EQ(f.LabelDrapeauValeurApprochee()->text().isEmpty(), !c.Marque);
        EXPECT_EQ(f.PanelApercu()->isVisibleTo(&f), c.Apercu);
        const bool entier = QString::fromUtf8(c.DenominateurApercu) == QLatin1String("1");
        // Visibility is asked relative to the preview panel, not the window, because the choice
        // between whole number and fraction is checked even when the preview itself is hidden, as
        // for 3/2.
        EXPECT_EQ(f.PanelValeurEntiere()->isVisibleTo(f.PanelApercu()), entier);
        EXPECT_EQ(f.PanelFractionSimplifiee()->isVisibleTo(f.PanelApercu()), !entier);
        if (entier) {
            EXPECT_EQ(f.LabelValeurEntiere()->text(), QString::fromUtf8(c.NumerateurApercu));
        } else {
            EXPECT_EQ(f.LabelNumerateurSimplifie()->text(), QString::fromUtf8(c.NumerateurApercu));
            EXPECT_EQ(f.LabelDenominateurSimplifie()->text(), QString::fromUtf8(c.DenominateurApercu));
        }
        EXPECT_EQ(f.PanelEquivalence()->text(), QStringLiteral("Une heure pondérée vaut ") + QString::fromUtf8(c.Equivalence));
        EXPECT_EQ(f.ApercuEnRouge(), c.Rouge);
        test::CliquerBouton(*f.BtnValider());
        EXPECT_EQ(f.Valide(), c.MessageOK == nullptr);
        if (c.MessageOK)
            EXPECT_EQ(Dialogues.Textes, QStringList{QString::fromUtf8(c.MessageOK)});
        else
            EXPECT_TRUE(Dialogues.Textes.isEmpty()) << Dialogues.Textes.join(QLatin1Char('|')).toStdString();
    }
}

// The computed texts agree with the weighting list's own formats wherever a stored value can go.
TEST_F(SaisiePonderation, LesTextesSuiventLesFormatsDeLaListe)
{
    // The values take in zero, the smallest unit, the last value below coefficient 10 and
    // coefficient 10 itself, then one beyond the signed 32-bit range.
    for (uint32_t v : {0u, 1u, 600u, 12000u, 36000u, 44424u, 54000u, 360000u, 359999u, 4000000000u}) {
        SCOPED_TRACE(v);
        TypePonderation p;
        p.Valeur = v;
        const TApercuPonderation a = CalculerApercuPonderation(v);
        QString t;
        FormaterPonderation(p, TypeFormatPonderationStr::FPNumerateurSimplifie, t);
        EXPECT_EQ(a.Numerateur, t);
        FormaterPonderation(p, TypeFormatPonderationStr::FPDenominateurSimplifie, t);
        EXPECT_EQ(a.Denominateur, t);
        FormaterPonderation(p, TypeFormatPonderationStr::FPReelAvecIndicateurApprox, t);
        // The list's format puts the mark inside its text, while the preview keeps it as a
        // separate flag, so the two are joined before comparing.
        EXPECT_EQ(a.Decimal + (a.Approchee ? IndicateurApproximation() : QString()), t);
        FormaterPonderation(p, TypeFormatPonderationStr::FPHeureMinuteSeconde, t);
        EXPECT_EQ(a.HeureMinuteSeconde, t);
    }
    // Beyond the stored range the value is still seen whole, and too large.
    const TApercuPonderation grand = CalculerApercuPonderation(ValeurPonderationDeFraction(999999, 1));
    // The product is 35999964000, more than 32 bits hold; the cast on the first factor makes the
    // multiplication run on 64 bits.
    EXPECT_EQ(grand.Valeur, int64_t(999999) * 36000);
    EXPECT_EQ(grand.Numerateur, QStringLiteral("999999"));
    EXPECT_TRUE(grand.TropGrande);
    EXPECT_EQ(ValeurPonderationDeFraction(3, 0), 0) << "no quotient without a denominator";
}

TEST_F(SaisiePonderation, LesTouchesQuiTerminentUnTerme)
{
    struct Cas
    {
        int Touche;
        Qt::KeyboardModifiers Shift;
        bool Termine;
        TV Finale;
    };
    // The slash appears twice because only the keypad's key ends a term. Back-tab is listed beside
    // Shift+Tab because Qt can report that gesture as either key.
    const Cas cas[] = {
        {Qt::Key_Return, Qt::NoModifier, true, TV::tvRetour},
        {Qt::Key_Enter, Qt::KeypadModifier, true, TV::tvRetour},
        {Qt::Key_Tab, Qt::NoModifier, true, TV::tvTabulationAvant},
        {Qt::Key_Slash, Qt::KeypadModifier, true, TV::tvTabulationAvant},
        {Qt::Key_Slash, Qt::NoModifier, false, TV::tvAucune},
        {Qt::Key_Tab, Qt::ShiftModifier, true, TV::tvTabulationArriere},
        {Qt::Key_Backtab, Qt::ShiftModifier, true, TV::tvTabulationArriere},
        {Qt::Key_Up, Qt::NoModifier, true, TV::tvFlecheHaut},
        {Qt::Key_PageUp, Qt::NoModifier, true, TV::tvFlecheHaut},
        {Qt::Key_Down, Qt::NoModifier, true, TV::tvFlecheBas},
        {Qt::Key_PageDown, Qt::NoModifier, true, TV::tvFlecheBas},
        {Qt::Key_Escape, Qt::NoModifier, false, TV::tvAucune},
        {Qt::Key_5, Qt::NoModifier, false, TV::tvAucune},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Touche);
        // Starts at tvAucune for each key, so the kind found for an earlier key cannot satisfy the
        // comparison.
        TV finale = TV::tvAucune;
        EXPECT_EQ(TesterToucheFinalePonderation(c.Touche, c.Shift, finale), c.Termine);
        EXPECT_EQ(finale, c.Finale);
    }
    // What follows a term: Tab or Down after the numerator, Shift+Tab or Up after the denominator.
    TFichePonderation f;
    f.AfficherValeur(36000);
    // Fills the terms without showing the window, so no entry opens by itself while the answers
    // below are checked.
    f.PreparerOuverture();
    EXPECT_TRUE(f.NumerateurSaisi(2, TV::tvFlecheBas));
    EXPECT_FALSE(f.NumerateurSaisi(2, TV::tvRetour));
    EXPECT_TRUE(f.DenominateurSaisi(3, TV::tvFlecheHaut));
    EXPECT_TRUE(f.DenominateurSaisi(3, TV::tvTabulationArriere));
    EXPECT_FALSE(f.DenominateurSaisi(3, TV::tvTabulationAvant));
}

// The decimal is typed in the real in-place entry, which keeps three decimals.
TEST_F(SaisiePonderation, LaSaisieDecimaleGardeTroisDecimales)
{
    struct Cas
    {
        const char* Tape;
        int64_t Valeur;
        const char* Numerateur;
        const char* Denominateur;
    };
    // "0,0001" is cut to three decimals and so becomes 0, shown as 0/1. "2,5" gives 90000, and
    // dividing by 18000 leaves 5/2.
    const Cas cas[] = {{"1,234", 44424, "617", "500"}, {"0,0001", 0, "0", "1"}, {"2,5", 90000, "5", "2"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Tape);
        TFichePonderation f;
        f.SetSaisieAuDemarrage(false);
        f.AfficherValeur(36000);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        const QString tape = QString::fromUtf8(c.Tape);
        bool tapee = false;
        // An input that never opens, or never ends, is cancelled rather than waited for.
        QTimer garde;
        // Setting the cancel flag is what ends a blocked entry; without this timer the click below
        // might never return and the whole run would hang.
        garde.setSingleShot(true);
        QObject::connect(&garde, &QTimer::timeout, [] { IndicateursSaisieDynamique() |= SaisieAnnulee; });
        garde.start(5000);
        // Queued before the click because the click returns only once the entry has ended. The
        // typing therefore runs from the entry's own event loop, while the captured locals are
        // still alive.
        QTimer::singleShot(0, [&] {
            // The cast gives null when no entry is open or when its control is not a widget;
            // either way the entry is cancelled and tapee stays false, which fails the test.
            auto* editeur = dynamic_cast<QWidget*>(ControleDynamiqueSaisie());
            if (!editeur) {
                IndicateursSaisieDynamique() |= SaisieAnnulee;
                return;
            }
            // Selects the text already in the field, so the typed keys replace it instead of being
            // added to it.
            QTest::keyClick(editeur, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editeur, tape);
            QTest::keyClick(editeur, Qt::Key_Return);
            tapee = true;
        });
        test::CliquerBouton(*f.PanelValeurDecimaleSaisie());
        EXPECT_TRUE(tapee);
        EXPECT_EQ(f.GetValeur(), c.Valeur);
        EXPECT_EQ(f.PanelNumerateurSaisi()->text(), QString::fromUtf8(c.Numerateur));
        EXPECT_EQ(f.PanelDenominateurSaisi()->text(), QString::fromUtf8(c.Denominateur));
        f.hide();
    }
}

TEST_F(SaisiePonderation, LaFenetreMontreUnApercuReduit)
{
    TFichePonderation f;
    f.SetSaisieAuDemarrage(false);
    f.AfficherValeur(36000);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.NumerateurSaisi(6, TV::tvRetour);
    f.DenominateurSaisi(4, TV::tvRetour);
    ASSERT_TRUE(f.PanelApercu()->isVisible());
    // Lets pending layout and paint events run before the window is grabbed, so the picture holds
    // the final state of the preview.
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(f.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("saisie_ponderation_6_4")));
}

} // namespace
} // namespace orv
