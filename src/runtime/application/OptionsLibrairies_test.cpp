/*
 * Checks how a failed assertion passes from ORV_ASSERT through the current handler and ends in an
 * exception, in silence or in a box, depending on the asm_int_3 option. The fixture resets the
 * shared state around each of its tests and installs the library's handler, while a scripted
 * message box plays the developer's clicks and records what was shown. Other tests call the
 * debugging box directly, with and without a debugger reported, or check the unattended answers
 * and the start values.
 */
#include "runtime/application/OptionsLibrairies.h"

#include "runtime/application/BoiteDebogage.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include <deque>

namespace orv {
namespace {

// A debugging box answered from a script of button identifiers; every box shown is recorded.
class BoiteScriptee
{
public:
    BoiteScriptee()
    {
        // The lambda keeps this object's address, so the object must stay where it was built until
        // the destructor puts the previous procedure back.
        FPrecedente = DefinirProcBoiteMessage([this](const QString& c, const QString& t, uint32_t f, const TypeNomsBoutons& n) {
            Boites << c;
            Textes << t;
            // Overwritten at each box: after several boxes only the last one's button names
            // remain.
            Noms = n;
            Flags << f;
            // An exhausted script answers No, which the debugging box takes as "Continuer", so an
            // unscripted box returns to the test.
            if (Reponses.empty())
                return IDNO;
            const int32_t r = Reponses.front();
            Reponses.pop_front();
            return r;
        });
    }
    ~BoiteScriptee() { DefinirProcBoiteMessage(FPrecedente); }
    std::deque<int32_t> Reponses;
    QStringList Boites, Textes;
    QList<uint32_t> Flags;
    TypeNomsBoutons Noms;

private:
    TProcBoiteMessage FPrecedente;
};

class Assertions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Reset before installing: the install keeps the replaced handler only when none is kept
        // yet, so a leftover one would change the starting point.
        ReinitialiserOptionsLibrairies();
        DefinirDetectionDebogueur({});
        InstallerGestionnaireAssertions();
    }
    void TearDown() override
    {
        ReinitialiserOptionsLibrairies();
        DefinirDetectionDebogueur({});
    }
};

// Two functions give two expansions of the macro, hence two static markers: calling AssertionA
// twice fails at the same site, AssertionB at another.
void AssertionA() { ORV_ASSERT(false, QStringLiteral("index négatif")); }
void AssertionB() { ORV_ASSERT(false, QString()); }

TEST_F(Assertions, EnModeStandardLAssertionLeveCommeSansGestionnaire)
{
    // The library's handler is in place, but the option still has its start value cAssertStd, so
    // the failure raises as under the standard handler.
    try {
        AssertionA();
        FAIL() << "no exception";
    } catch (const EAssertionFailed& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("index négatif (")));
        EXPECT_TRUE(e.Message().contains(QStringLiteral("OptionsLibrairies_test.cpp, ligne")));
    }
    ORV_ASSERT(true, QStringLiteral("jamais"));
}

TEST_F(Assertions, SansDebogueurLePointDArretNeFaitRien)
{
    DefinirDetectionDebogueur([] { return false; });
    OptionsLibrairies().assertions.asm_int_3 = TypeOptionAssert::cAssertAsmInt3;
    BoiteScriptee boite;
    EXPECT_NO_THROW(AssertionA());
    EXPECT_TRUE(boite.Boites.isEmpty());
}

TEST_F(Assertions, UneAssertionIgnoreeNeRevientPlusLesAutresOui)
{
    DefinirDetectionDebogueur([] { return false; });
    OptionsLibrairies().assertions.asm_int_3 = TypeOptionAssert::cAssertDialogue;
    BoiteScriptee boite;
    // "Tjs ignorer", then "No" to the confirmation (back to the box), then "Tjs ignorer", "Yes".
    boite.Reponses = {IDCANCEL, IDNO, IDCANCEL, IDYES};
    // One failure shows four boxes: assertion (Cancel), confirmation (No), assertion again
    // (Cancel), confirmation (Yes). Only the final Yes silences the site.
    AssertionA();
    EXPECT_EQ(boite.Boites.size(), 4);
    EXPECT_EQ(boite.Boites[0], QStringLiteral("Assertion non valide : index négatif"));
    EXPECT_TRUE(boite.Textes[0].startsWith(QStringLiteral("OptionsLibrairies_test.cpp (ligne ")));
    EXPECT_TRUE(boite.Textes[0].endsWith(QStringLiteral(")\n\nindex négatif")));
    EXPECT_EQ(boite.Boites[1], QStringLiteral("Confirmation"));
    EXPECT_TRUE(boite.Textes[1].startsWith(QStringLiteral("Etes vous certains de vouloir désactiver cette assertion ?")));
    EXPECT_TRUE(boite.Textes[1].endsWith(QStringLiteral("(Cliquez sur \"Non\" pour revenir à l'écran précédent)")));
    EXPECT_EQ(boite.Flags[0] & MB_MASQUE_BOUTONS, MB_YESNOCANCEL);
    EXPECT_EQ(boite.Flags[1] & MB_MASQUE_BOUTONS, MB_YESNO);

    AssertionA();
    // Still four: the second failure has the same marker address, so it is dropped without a box.
    EXPECT_EQ(boite.Boites.size(), 4);

    AssertionB(); // another site: shown, and "Continuer" (No) returns
    ASSERT_EQ(boite.Boites.size(), 5);
    // Without a message the title falls back to the file and line, and the text says that there is
    // none.
    EXPECT_TRUE(boite.Boites[4].startsWith(QStringLiteral("Assertion non valide : OptionsLibrairies_test.cpp (ligne ")));
    EXPECT_TRUE(boite.Textes[4].endsWith(QStringLiteral("(Aucun message)")));
    EXPECT_EQ(boite.Noms[IDYES], QStringLiteral("Arrêter (INT3)"));
    EXPECT_EQ(boite.Noms[IDNO], QStringLiteral("Continuer"));
    EXPECT_EQ(boite.Noms[IDCANCEL], QStringLiteral("Tjs ignorer"));
}

TEST_F(Assertions, ArreterSansDebogueurExpliqueEtRedemande)
{
    DefinirDetectionDebogueur([] { return false; });
    BoiteScriptee boite;
    // Yes asks to stop, which is impossible without a debugger; OK closes the explanation, the
    // first box returns, and No ends it with ADB_Continuer.
    boite.Reponses = {IDYES, IDOK, IDNO};
    EXPECT_EQ(DemanderActionDebogage("Titre", "Texte", "Confirmer ?"), ADB_Continuer);
    ASSERT_EQ(boite.Boites, (QStringList{"Titre", "Opération impossible", "Titre"}));
    EXPECT_TRUE(boite.Textes[1].startsWith(QStringLiteral("Aucun débugger n'a été détecté.")));
    EXPECT_TRUE(boite.Textes[1].endsWith(QStringLiteral(" (%1)").arg(QCoreApplication::applicationPid())));
    EXPECT_EQ(NiveauBoitesDebogage(), 0);

    DefinirDetectionDebogueur([] { return true; });
    boite.Reponses = {IDYES};
    EXPECT_EQ(DemanderActionDebogage("Titre", "Texte", "Confirmer ?"), ADB_Arreter);
}

void AutreGestionnaire(const QString&, const char*, int32_t, const void*)
{
    throw EAbort(QStringLiteral("autre"));
}

TEST_F(Assertions, RetirerLaisseEnPlaceUnGestionnaireInstalleParDessus)
{
    EXPECT_EQ(GestionnaireAssertionsCourant(), &GestionnaireAssertionsLibrairie);
    DefinirGestionnaireAssertions(&AutreGestionnaire);
    // Removal acts only while the library's handler is the current one; here another lies over it,
    // so that one stays and receives the next failure.
    RetirerGestionnaireAssertions();
    EXPECT_EQ(GestionnaireAssertionsCourant(), &AutreGestionnaire);
    EXPECT_THROW(AssertionA(), EAbort);
}

TEST(BoiteDebogage, SansEcranLaBoiteRepondSansBloquer)
{
    // The tests run on the offscreen platform: nobody could answer a real box.
    EXPECT_EQ(BoiteMessage("Titre", "Texte", MB_YESNOCANCEL), IDNO);
    EXPECT_EQ(BoiteMessage("Titre", "Texte", MB_OK), IDOK);
}

TEST(OptionsLibrairies, ValeursAuDemarrageEtDescriptions)
{
    // A fresh record rather than the process-wide one, so values changed elsewhere cannot affect
    // these checks.
    const TypeOptionsLibrairies defaut;
    EXPECT_FALSE(defaut.debug);
    EXPECT_TRUE(defaut.xi.IgnoreCheckCurrent);
    EXPECT_EQ(defaut.assertions.asm_int_3, TypeOptionAssert::cAssertStd);
    EXPECT_EQ(defaut.resultatbase.profondeurpileappels, -1);
    EXPECT_EQ(defaut.reseau.TaillePaquetsFlux, 64u);
    // One description per field: debug 1, trace 1, xi 5, assertions 1, netbase 1, resultatbase 3,
    // serveurhttp 1, reseau 2, which makes 15. A new field changes this count.
    EXPECT_EQ(DescriptionsOptionsLibrairies().size(), 15);
}

} // namespace
} // namespace orv
