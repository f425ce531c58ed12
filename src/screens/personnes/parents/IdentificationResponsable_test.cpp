// The identification of a stored parent: which stored parents a typed identity finds (case of
// the name and of the first names, the civility typed, the student's other parent), the boxes of
// the dialog with the scroll bar from four candidates, and what the dialog answers for a parent
// ticked, "Nouveau parent" and a cancel.

#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinScrollBox.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/ClicsEssai.h"
#include "screens/personnes/parents/BoiteInfosResponsable.h"
#include "screens/personnes/parents/FicheIdentificationResponsable.h"
#include "screens/personnes/parents/testing/MondeParentsEssai.h"
#include "timetable/testing/ResponsablesEssai.h"

#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

// Holds three parents named DUPONT, one DUPONTEL and one MARTIN. gtest builds a new fixture for
// each test, so parents added by one test do not show up in the counts of another.
class IdentificationParent : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PaulDupont = Monde.Parent(QStringLiteral("DUPONT"), QStringLiteral("Paul"), false, false, QStringLiteral("1 rue A"));
        AnneDupont = Monde.Parent(QStringLiteral("DUPONT"), QStringLiteral("Anne"));
        // A longer name that begins with DUPONT. Its number is not kept, since no search here may
        // return it: names are compared whole, not by prefix.
        Monde.T.Responsable(QStringLiteral("DUPONTEL"), QStringLiteral("Paul"));
        // Same name and first names as PaulDupont, so the address line decides their order in the
        // index: "1 rue A" comes before "2 rue B". The expected lists rely on that order.
        PaulMadame = Monde.T.Responsable(QStringLiteral("DUPONT"), QStringLiteral("Paul"), QStringLiteral("2 rue B"), 0);
        Martin = Monde.Parent(QStringLiteral("MARTIN"), QStringLiteral("Luc"));
    }
public:
    // ACivilite 0 means that no civility was typed, and AAutre 0 that there is no other parent to
    // leave out.
    std::vector<uint32_t> Chercher(const QString& ANom, const QString& APrenoms, uint32_t ACivilite = 0,
                                   uint32_t AAutre = 0)
    {
        TypeResponsable tape;
        tape.Nom = ANom;
        tape.Prenoms = APrenoms;
        tape.NumeroCivilite = ACivilite;
        return ChercherCandidatsResponsables(Monde.T.Responsables, tape, AAutre);
    }

    // These members are public because the lambdas in TrouveLesParentsDeCeNom reach them through
    // an IdentificationParent&. The test body belongs to a derived class, where protected access
    // through a reference to the base is refused.
    test::MondeParentsEssai Monde;
    uint32_t PaulDupont = 0;
    uint32_t AnneDupont = 0;
    uint32_t PaulMadame = 0;
    uint32_t Martin = 0;
};

TEST_F(IdentificationParent, TrouveLesParentsDeCeNom)
{
    struct Cas
    {
        const char* Nom;
        const char* Prenoms;
        bool AutreExclu;
        // Takes the fixture as a parameter, so a row can name stored parents whose numbers are
        // given out in SetUp.
        std::function<std::vector<uint32_t>(IdentificationParent&)> Attendu;
    };
    const Cas cas[] = {
        {"durand", "", false, [](IdentificationParent&) { return std::vector<uint32_t>{}; }},
        // Lower case finds the name stored in upper case, first names in the index's order.
        {"dupont", "", false,
         [](IdentificationParent& t) { return std::vector<uint32_t>{t.AnneDupont, t.PaulDupont, t.PaulMadame}; }},
        {"Dupont", "Paul", false, [](IdentificationParent& t) { return std::vector<uint32_t>{t.PaulDupont, t.PaulMadame}; }},
        // First names are compared exactly.
        {"DUPONT", "paul", false, [](IdentificationParent&) { return std::vector<uint32_t>{}; }},
        // Only the other parent: nothing to propose.
        {"MARTIN", "Luc", true, [](IdentificationParent&) { return std::vector<uint32_t>{}; }},
    };
    for (const Cas& c : cas) {
        // Only the MARTIN row sets AutreExclu. Martin is the one parent of that name, so leaving
        // it out empties the result.
        const uint32_t autre = c.AutreExclu ? Martin : 0;
        EXPECT_EQ(Chercher(QString::fromUtf8(c.Nom), QString::fromUtf8(c.Prenoms), 0, autre), c.Attendu(*this))
            << c.Nom << ' ' << c.Prenoms;
    }
}

// Two parents share name and first names, so the civility alone can tell them apart.
TEST_F(IdentificationParent, UneCiviliteSaisieEcarteLesAutres)
{
    const uint32_t mme = Monde.Civilites[2].Numero;
    const uint32_t anne = Monde.T.Responsable(QStringLiteral("LEROY"), QStringLiteral("Anne"), QString(), mme);
    const uint32_t sansCivilite = Monde.T.Responsable(QStringLiteral("LEROY"), QStringLiteral("Anne"), QStringLiteral("x"));
    // A typed civility also rejects a parent stored without one, not just a parent with a
    // different one.
    EXPECT_EQ(Chercher(QStringLiteral("LEROY"), QString(), mme), std::vector<uint32_t>{anne});
    // With civility 0 the filter is off and both LEROY come back.
    const std::vector<uint32_t> tous = Chercher(QStringLiteral("LEROY"), QString());
    EXPECT_EQ(tous.size(), 2u);
    EXPECT_NE(std::find(tous.begin(), tous.end(), sansCivilite), tous.end());
}

// Covers both ways to have no candidate: the only match is the student's other parent, or the name
// is unknown. No click is queued here, so a dialog that opened would leave the test waiting.
TEST_F(IdentificationParent, SansCandidatPasDeDialogue)
{
    TypeResponsable tape;
    tape.Nom = QStringLiteral("MARTIN");
    tape.Prenoms = QStringLiteral("Luc");
    // No dialog is shown: the call returns at once.
    EXPECT_EQ(IdentifierResponsable(Monde, tape, Martin), 0u);
    tape.Nom = QStringLiteral("INCONNU");
    EXPECT_EQ(IdentifierResponsable(Monde, tape, 0), 0u);
}

TEST_F(IdentificationParent, BoiteAvecAdresseEtEtudiants)
{
    const uint32_t e1 = Monde.T.E.Eleve(QStringLiteral("DUPONT"), QStringLiteral("Léa"));
    const uint32_t e2 = Monde.T.E.Eleve(QStringLiteral("DUPONT"), QStringLiteral("Tom"));
    // A student without a first name, the third one tied to the parent; only the visibility of its
    // label is checked.
    const uint32_t e3 = Monde.T.E.Eleve(QStringLiteral("DUPONT"), QString());
    for (const uint32_t e : {e1, e2, e3})
        Monde.T.Lien(e, PaulDupont, 1);
    TypeResponsable tape;
    tape.Nom = QStringLiteral("DUPONT");
    tape.Prenoms = QStringLiteral("Paul");
    // Passing PaulMadame as the other parent removes the second Paul DUPONT, which leaves one box
    // to examine.
    TFicheIdentificationResponsable fiche(Monde, tape, PaulMadame);
    ASSERT_EQ(fiche.Boites().size(), 1u);
    const TBoiteInfosResponsable& b = *fiche.Boites().front();
    EXPECT_EQ(b.RadioBouton->Caption(), QStringLiteral("Paul DUPONT"));
    EXPECT_EQ(b.LabelAdresse1->text(), QStringLiteral("1 rue A"));
    EXPECT_TRUE(b.LabelAdresse1->isVisibleTo(&fiche));
    // The parent was stored with a single address line, so the second label has to stay hidden.
    // isVisibleTo answers for the label within the dialog, which is never shown in this test.
    EXPECT_FALSE(b.LabelAdresse2->isVisibleTo(&fiche));
    EXPECT_EQ(b.LabelEleve1->text(), QStringLiteral("   -DUPONT Léa"));
    EXPECT_EQ(b.LabelEleve2->text(), QStringLiteral("   -DUPONT Tom"));
    EXPECT_TRUE(b.LabelEleve3->isVisibleTo(&fiche));
    // Three rows on the left (name, address, town), four on the right.
    EXPECT_EQ(b.height(), 4 * 20 + 4);
    EXPECT_FALSE(fiche.AvecBarreVerticale());
    // "Nouveau parent" is ticked from the start, so validating without touching anything answers
    // 0.
    EXPECT_TRUE(fiche.RdNouveauResponsable->Checked());
}

TEST_F(IdentificationParent, QuatreCandidatsFontDefiler)
{
    // With Anne and the two Paul from SetUp, these make the five boxes expected below.
    for (const char* prenom : {"Zoé", "Yves"})
        Monde.Parent(QStringLiteral("DUPONT"), QString::fromUtf8(prenom));
    TypeResponsable tape;
    tape.Nom = QStringLiteral("Dupont");
    TFicheIdentificationResponsable quatre(Monde, tape, 0);
    ASSERT_EQ(quatre.Boites().size(), 5u);
    EXPECT_TRUE(quatre.AvecBarreVerticale());
    EXPECT_EQ(quatre.ScrollBoxInfos->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Typing the first names brings the same table down to the two Paul, too few for a scroll bar.
    tape.Prenoms = QStringLiteral("Paul");
    TFicheIdentificationResponsable deux(Monde, tape, 0);
    ASSERT_EQ(deux.Boites().size(), 2u);
    EXPECT_FALSE(deux.AvecBarreVerticale());
    // Boxes are narrower when the scroll bar takes part of the width.
    EXPECT_LT(quatre.Boites().front()->width(), deux.Boites().front()->width());
}

// Without typed first names the boxes follow the index: Anne at 0, PaulDupont at 1, PaulMadame at
// 2. Ticking box 1 must therefore answer PaulDupont.
TEST_F(IdentificationParent, CocherValiderAnnuler)
{
    TypeResponsable tape;
    tape.Nom = QStringLiteral("DUPONT");
    struct Cas
    {
        const char* Nom;
        bool CocherPaul;
        bool Valider;
        bool PaulAttendu;
    };
    // The last case ticks a parent and then cancels: the tick stays on the box, but the answer is
    // still 0.
    for (const Cas c : {Cas{"coché puis validé", true, true, true}, Cas{"nouveau parent", false, true, false},
                        Cas{"coché puis annulé", true, false, false}}) {
        TFicheIdentificationResponsable fiche(Monde, tape, 0);
        // The clicks are queued before Executer because that call returns only once the dialog is
        // closed; they run when its event loop starts.
        QTimer::singleShot(0, &fiche, [&] {
            if (c.CocherPaul) {
                test::CocherCase(*fiche.Boites()[1]->RadioBouton, true);
            }
            if (c.Valider) {
                test::CliquerBouton(*fiche.BtnValider);
            } else {
                test::CliquerBouton(*fiche.BtnAnnuler);
            }
        });
        const uint32_t choisi = fiche.Executer();
        EXPECT_EQ(choisi, c.PaulAttendu ? PaulDupont : 0u) << c.Nom;
        if (c.CocherPaul) {
            // Ticking one box unticks "Nouveau parent" and the others.
            EXPECT_FALSE(fiche.RdNouveauResponsable->Checked()) << c.Nom;
            // The dialog object outlives Executer, so its boxes can still be read after it has
            // closed.
            EXPECT_FALSE(fiche.Boites()[0]->RadioBouton->Checked()) << c.Nom;
        }
    }
}

} // namespace
} // namespace orv
