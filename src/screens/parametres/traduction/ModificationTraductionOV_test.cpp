// The establishment's words written into the interface texts: one table of texts and expected
// results in replace and completion mode (whole words only, the case carried over, a text that
// is a key, tags removed), then the dictionary rewritten from a language module loaded afresh:
// applied twice without stacking brackets, stripped of every tag without customisation, nothing
// done when the module cannot be loaded, and the keys of the four words captured from the module.

#include "screens/parametres/traduction/ModificationTraductionOV.h"

#include "runtime/testing/TraductionsEssai.h"
#include "screens/parametres/traduction/LibellesPersonnalisables.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using namespace TModificationTraductionOV;

// The tag is part of the key, as in the texts of the module.
const QString ClefEnseignant = QStringLiteral("$R§enseignant");
const QString ClefEnseignants = QStringLiteral("$R§enseignants");

// Maps both numbers of the word, since the singular key does not match inside the plural: the "s"
// that follows it is no separator.
TPersonnalisationsLibelles Professeurs(bool ARemplacement)
{
    TPersonnalisationsLibelles p;
    p.Traductions = {{ClefEnseignant, QStringLiteral("professeur")}, {ClefEnseignants, QStringLiteral("professeurs")}};
    p.AvecRemplacement = ARemplacement;
    return p;
}

// Runs the whole chain for one text, tag removal included, in both modes. The expected words show
// the case rule: a tagged lower-case word counts as mixed case because of the "R" in its tag, so
// it yields "Professeur", not "professeur".
TEST(ModificationTraductionOV, UnTexteSelonLeModeEtLaCasse)
{
    struct Cas
    {
        const char* Texte;
        const char* Remplace;
        const char* Complete;
    };
    // In the row with "$r§" the key still matches, as the search ignores case, and the all-lower
    // occurrence gives "[professeur]". Completion keeps the occurrence as written, and its "$r§"
    // survives because the tag is removed only in its exact case. In the rows with a glued "x" no
    // replacement takes place, yet the tag goes.
    const Cas cas[] = {
        {"Créer un $R§enseignant", "Créer un [Professeur]", "Créer un enseignant [professeur]"},
        {"$R§enseignant", "Professeur", "Professeur"},
        {"  $R§enseignant ", "  Professeur ", "  Professeur "},
        {"Voir $R§ENSEIGNANT", "Voir [PROFESSEUR]", "Voir ENSEIGNANT [PROFESSEUR]"},
        {"voir $r§enseignant", "voir [professeur]", "voir $r§enseignant [professeur]"},
        {"Les $R§enseignants présents", "Les [Professeurs] présents", "Les enseignants [professeurs] présents"},
        {"$R§enseignant, $R§enseignants.", "[Professeur], [Professeurs].", "enseignant [professeur], enseignants [professeurs]."},
        {"(l'$R§enseignant)", "(l'[Professeur])", "(l'enseignant [professeur])"},
        {"x$R§enseignant", "xenseignant", "xenseignant"},
        {"$R§enseignantx", "enseignantx", "enseignantx"},
        // Glued to the previous occurrence, the second one starts what is left of the text.
        {"$R§enseignant$R§enseignant", "enseignant[Professeur]", "enseignantenseignant [professeur]"},
        {"Aucun mot à changer", "Aucun mot à changer", "Aucun mot à changer"},
        {"Une $R§matière", "Une matière", "Une matière"},
        {"", "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Texte);
        // Each mode starts from its own copy, since the text is rewritten in place.
        QString remplace = QString::fromUtf8(c.Texte);
        AppliquerPersonnalisations(Professeurs(true), remplace);
        EXPECT_EQ(remplace, QString::fromUtf8(c.Remplace));
        QString complete = QString::fromUtf8(c.Texte);
        AppliquerPersonnalisations(Professeurs(false), complete);
        EXPECT_EQ(complete, QString::fromUtf8(c.Complete));
    }
}

// Calls the steps directly, without the tag removal that ends AppliquerPersonnalisations, so the
// expected texts still show their tags.
TEST(ModificationTraductionOV, LesEtapesUneAUne)
{
    struct Cas
    {
        const char* Clef;
        const char* Texte;
        bool Remplacement;
        const char* Resultat;
    };
    const Cas cas[] = {
        // Before the tags go: completion keeps the key, the singular key leaves the plural alone.
        {"$R§enseignant", "Créer un $R§enseignant", false, "Créer un $R§enseignant [professeur]"},
        {"$R§enseignant", "Des $R§enseignants", true, "Des $R§enseignants"},
        {"$R§enseignant", "x$R§enseignant", true, "x$R§enseignant"},
        // A key without its tag never matches the tagged word: the section sign is no separator.
        {"enseignant", "Créer un $R§enseignant", true, "Créer un $R§enseignant"},
        {"enseignant", "Un enseignant", true, "Un [professeur]"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Texte);
        QString texte = QString::fromUtf8(c.Texte);
        // The key varies from row to row but the custom word stays the same, so a difference comes
        // from the matching or the mode.
        AppliquerTraductionAuTexte(QString::fromUtf8(c.Clef), QStringLiteral("professeur"), c.Remplacement, texte);
        EXPECT_EQ(texte, QString::fromUtf8(c.Resultat));
    }
    struct CasCasse
    {
        const char* Occurrence;
        const char* Remplacement;
        const char* Resultat;
    };
    // The bracket counts as leading only at position 0 or 1: " [pro]" raises the "p", while "ab
    // [pro]" has it at 3 and raises the "a". The last two rows show that an all-upper or all-lower
    // occurrence overrides the case of the custom word.
    for (const CasCasse& c : {CasCasse{"Mot", "[professeur]", "[Professeur]"}, CasCasse{"Mot", "professeur", "Professeur"},
                              CasCasse{"Mot", " [pro]", " [Pro]"}, CasCasse{"Mot", "ab [pro]", "Ab [pro]"},
                              CasCasse{"MOT", "[pro]", "[PRO]"}, CasCasse{"mot", "[PRO]", "[pro]"}})
        EXPECT_EQ(AdapterCasse(QString::fromUtf8(c.Occurrence), QString::fromUtf8(c.Remplacement)),
                  QString::fromUtf8(c.Resultat))
            << c.Occurrence << " " << c.Remplacement;
    // The full list of separators, blank included.
    for (QChar s : QStringLiteral(" !\"'(),.:;?"))
        EXPECT_TRUE(EstSeparateur(s)) << int(s.unicode());
    // The no-break space and the typographic apostrophe are not separators, so a key beside one of
    // them is not a whole word on that side. Hyphen, slash and brackets behave likewise.
    for (QChar s : QStringLiteral("a-_§$[]/\u00A0\u2019"))
        EXPECT_FALSE(EstSeparateur(s)) << int(s.unicode());
    // Two adjacent tags both go, and "$r§" stays because the match is exact.
    QString tags = QStringLiteral("$R§a $r§b $R§$R§c");
    EnleverTags(tags);
    EXPECT_EQ(tags, QStringLiteral("a $r§b c"));
}

// Gives each test a small dictionary and a context whose callbacks count or record what
// AppliquerModificationTraduction asks for. The members are read when a callback runs, so a test
// may change the customisations or the failure flag between two calls.
class DictionnairePersonnalise : public ::testing::Test
{
protected:
    bool ChargerModule()
    {
        ++Chargements;
        // Two texts hold a tagged word, the singular and the plural; "Salles" holds none and has
        // to come through unchanged. The last entry gives the teacher's resource string another
        // word than the built-in one, for the test of the captured keys.
        return Traductions.Charger({{QStringLiteral("EcrMenusFicheEnseignant"), QStringLiteral("Fiche $R§enseignant")},
                                    {QStringLiteral("EcrMenusImportASCIIAuto"),
                                     QStringLiteral("Import automatique des $R§enseignants")},
                                    {QStringLiteral("EcrTitreSalles"), QStringLiteral("Salles")},
                                    {QStringLiteral("LibellesPersonnalisables_RS_Enseignant"),
                                     QStringLiteral("$R§intervenant")}});
    }
    TContexteModificationTraduction Contexte()
    {
        TContexteModificationTraduction c;
        // The flag is tested first, so a simulated failure neither touches the dictionary nor
        // counts as a load.
        c.ChargerModule = [this] { return !EchecChargement && ChargerModule(); };
        c.Personnalisations = [this] { return Personnalisations; };
        c.RafraichirInterface = [this] { ++Rafraichissements; };
        c.Libelles = &Libelles;
        // Runs the work at once, as AppliquerModificationTraduction needs: it returns the result
        // that the work has set.
        c.AvecAttente = [this](const QString& ALegende, const std::function<void()>& ATravail) {
            Legendes << ALegende;
            ATravail();
        };
        return c;
    }

    test::TTraductionsEssai Traductions;
    TPersonnalisationsLibelles Personnalisations = Professeurs(true);
    TLibellesPersonnalisables Libelles;
    int Chargements = 0, Rafraichissements = 0;
    bool EchecChargement = false;
    QStringList Legendes;
};

// The module is loaded again at each application, so the second one starts from "Fiche
// $R§enseignant" and gives the same text as the first.
TEST_F(DictionnairePersonnalise, AppliqueDeuxFoisSansEmpilerLesCrochets)
{
    ASSERT_TRUE(AppliquerModificationTraduction(Contexte()));
    EXPECT_EQ(Txt_(u"EcrMenusFicheEnseignant"), QStringLiteral("Fiche [Professeur]"));
    ASSERT_TRUE(AppliquerModificationTraduction(Contexte()));
    EXPECT_EQ(Txt_(u"EcrMenusFicheEnseignant"), QStringLiteral("Fiche [Professeur]"));
    EXPECT_EQ(Txt_(u"EcrMenusImportASCIIAuto"), QStringLiteral("Import automatique des [Professeurs]"));
    EXPECT_EQ(Txt_(u"EcrTitreSalles"), QStringLiteral("Salles"));
    // One load, one refresh and one waiting box for each application.
    EXPECT_EQ(Chargements, 2);
    EXPECT_EQ(Rafraichissements, 2);
    EXPECT_EQ(Legendes.size(), 2);

    // Completion, then a key removed: the default word comes back.
    Personnalisations.AvecRemplacement = false;
    // Going from replacement to completion works only from reloaded texts: "Fiche [Professeur]" no
    // longer holds the key.
    ASSERT_TRUE(AppliquerModificationTraduction(Contexte()));
    EXPECT_EQ(Txt_(u"EcrMenusFicheEnseignant"), QStringLiteral("Fiche enseignant [professeur]"));
    // Only the singular loses its customisation; the plural has its own key and keeps its custom
    // word.
    Personnalisations.Traductions.erase(ClefEnseignant);
    ASSERT_TRUE(AppliquerModificationTraduction(Contexte()));
    EXPECT_EQ(Txt_(u"EcrMenusFicheEnseignant"), QStringLiteral("Fiche enseignant"));
    EXPECT_EQ(Txt_(u"EcrMenusImportASCIIAuto"), QStringLiteral("Import automatique des enseignants [professeurs]"));
}

// With no customisation the pass over the dictionary still strips the tags, so none reaches the
// interface.
TEST_F(DictionnairePersonnalise, SansPersonnalisationLesTagsDisparaissent)
{
    Personnalisations = TPersonnalisationsLibelles{};
    ASSERT_TRUE(AppliquerModificationTraduction(Contexte()));
    EXPECT_EQ(Txt_(u"EcrMenusFicheEnseignant"), QStringLiteral("Fiche enseignant"));
    EXPECT_EQ(Txt_(u"EcrMenusImportASCIIAuto"), QStringLiteral("Import automatique des enseignants"));

    // Loads directly, outside AppliquerModificationTraduction, to get the tagged texts back before
    // EnleverTousLesTags is tried alone.
    ASSERT_TRUE(ChargerModule());
    EXPECT_EQ(Txt_(u"EcrMenusFicheEnseignant"), QStringLiteral("Fiche $R§enseignant"));
    EnleverTousLesTags(Contexte());
    EXPECT_EQ(Txt_(u"EcrMenusFicheEnseignant"), QStringLiteral("Fiche enseignant"));
    EXPECT_EQ(Txt_(u"EcrTitreSalles"), QStringLiteral("Salles"));
}

// The dictionary is first filled by a direct load, so that it holds tagged texts that a wrongly
// continued application would alter.
TEST_F(DictionnairePersonnalise, UnModuleQuiNeSeChargePasNeChangeRien)
{
    ASSERT_TRUE(ChargerModule());
    EchecChargement = true;
    EXPECT_FALSE(AppliquerModificationTraduction(Contexte()));
    // The tag still present shows that not even the tag removal ran.
    EXPECT_EQ(Txt_(u"EcrMenusFicheEnseignant"), QStringLiteral("Fiche $R§enseignant"));
    EXPECT_EQ(Rafraichissements, 0);
    // The load itself runs inside the box, so the caption is recorded before the failure is known.
    EXPECT_EQ(Legendes.size(), 1) << "the waiting box is shown and hidden all the same";
    // Nothing at all to run with.
    EXPECT_FALSE(AppliquerModificationTraduction(TContexteModificationTraduction{}));
}

TEST_F(DictionnairePersonnalise, LesClefsDesMotsViennentDuModuleFraisementCharge)
{
    // Before any load: the built-in keys.
    EXPECT_EQ(Libelles.DonnerClefLibelle(2, false), ClefEnseignant);
    // Row 1 plural is index 1 and row 4 plural index 7, the last entry.
    EXPECT_EQ(Libelles.DonnerClefLibelle(1, true), QStringLiteral("$R§matières"));
    EXPECT_EQ(Libelles.DonnerClefLibelle(4, true), QStringLiteral("$R§regroupements"));
    EXPECT_EQ(Libelles.DonnerMotParDefaut(3, false), QStringLiteral("promotion"));
    // Rows 0 and 5 lie just outside the range on either side.
    EXPECT_TRUE(Libelles.DonnerClefLibelle(0, false).isEmpty());
    EXPECT_TRUE(Libelles.DonnerClefLibelle(5, true).isEmpty());

    // The module names the teacher otherwise; the key is its tagged text, even once the
    // dictionary has been customised (where the text became the custom word).
    TLibellesPersonnalisables::DeclarerResourceStrings();
    // The customisation is keyed by the module's own word, no longer by the built-in
    // "$R§enseignant".
    Personnalisations.Traductions = {{QStringLiteral("$R§intervenant"), QStringLiteral("formateur")}};
    ASSERT_TRUE(AppliquerModificationTraduction(Contexte()));
    // The rewriting has since turned this dictionary text, equal to its key, into the custom word;
    // the key is right only because Capturer ran before it.
    EXPECT_EQ(Libelles.DonnerClefLibelle(2, false), QStringLiteral("$R§intervenant"));
    EXPECT_EQ(Libelles.DonnerMotParDefaut(2, false), QStringLiteral("intervenant"));
    // The test module gives no plural for this word, so the built-in text remains its key.
    EXPECT_EQ(Libelles.DonnerClefLibelle(2, true), ClefEnseignants);
}

} // namespace
} // namespace orv
