// Spell checking over the real Hunspell dictionaries of Debian: the misspelt words of a French
// sentence with a merge tag, the dictionary of each language, the live underlining of a document,
// a missing dictionary, and the program's one module.

#include "mail/orthographe/ModuleCorrecteurOrthographique.h"
#include "mail/orthographe/SurligneurOrthographe.h"
#include "mail/orthographe/VerificationOrthographe.h"
#include "mail/rubriques/BaliseIgnore.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace orv {
namespace {

using L = TypeLangueCorrecteurOrthographique;

QStringList Mots(const QString& ATexte, const QList<TMotFautif>& AFautes)
{
    QStringList r;
    for (const TMotFautif& f : AFautes)
        r << ATexte.mid(f.Debut, f.Longueur);
    return r;
}

class Orthographe : public ::testing::Test
{
protected:
    void SetUp() override { TSingletonCorrecteurOrthographique::FinaliserClasse(); }
    void TearDown() override { TSingletonCorrecteurOrthographique::FinaliserClasse(); }
};

TEST_F(Orthographe, UnePhraseFrancaiseAvecUneBaliseNeSignaleQueSaFaute)
{
    TModuleCorrecteurOrthographique module;
    ASSERT_TRUE(module.Disponible()) << module.CheminDictionnaire().toStdString();
    const QString texte = QStringLiteral("Madame, l'école vous informe que «PrenomEleve» était absant aujourd’hui.");
    const TBaliseIgnore ignore({QStringLiteral("«PrenomEleve»")});
    EXPECT_EQ(Mots(texte, module.MotsFautifs(texte, &ignore)), QStringList{QStringLiteral("absant")});
    // Without the catalogue's list the tag's name is a word like another.
    EXPECT_EQ(Mots(texte, module.MotsFautifs(texte, nullptr)),
              (QStringList{QStringLiteral("PrenomEleve"), QStringLiteral("absant")}));
    // A tag the catalogue does not know is checked.
    const QString inconnue = QStringLiteral("«Inconnnue» est là");
    EXPECT_EQ(Mots(inconnue, module.MotsFautifs(inconnue, &ignore)), QStringList{QStringLiteral("Inconnnue")});
    EXPECT_TRUE(module.Suggestions(QStringLiteral("absant")).contains(QStringLiteral("absent")));
}

TEST_F(Orthographe, ChaqueLangueASonDictionnaireEtSonCode)
{
    struct Cas
    {
        L Langue;
        const char* Code;
        const char* Fichier;
        const char16_t* Mot; // correct in that language, not in French
    };
    const Cas cas[] = {
        {L::LCO_IT, "IT", "it_IT", u"buongiorno"},
        {L::LCO_NL, "NL", "nl_NL", u"goedemorgen"},
        {L::LCO_DE, "DE", "de_DE", u"Schüler"},
    };
    TModuleCorrecteurOrthographique module;
    EXPECT_EQ(module.Langue(), L::LCO_FR);
    EXPECT_EQ(module.CodeLangue(), QStringLiteral("FR"));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Code);
        const QString mot = QString::fromUtf16(c.Mot);
        module.SetLangue(L::LCO_FR);
        EXPECT_FALSE(module.EstCorrect(mot));
        module.SetLangue(c.Langue);
        EXPECT_EQ(module.CodeLangue(), QString::fromLatin1(c.Code));
        EXPECT_TRUE(module.CheminDictionnaire().endsWith(QString::fromLatin1(c.Fichier)));
        ASSERT_TRUE(module.Disponible());
        EXPECT_TRUE(module.EstCorrect(mot));
        EXPECT_FALSE(module.EstCorrect(QStringLiteral("aujourd'hui")));
    }
    module.SetLangue(L(9));
    EXPECT_EQ(module.Langue(), L::LCO_FR);
    EXPECT_TRUE(module.EstCorrect(QStringLiteral("aujourd'hui")));
}

TEST_F(Orthographe, LeSurligneurSouligneLesFautesEtRienQuandIlEstArrete)
{
    TModuleCorrecteurOrthographique module;
    QTextDocument document;
    document.setPlainText(QStringLiteral("Bonjour «Nom»,\nvotre enfent est absent."));
    TSurligneurOrthographe surligneur(&document, module);
    surligneur.SetBalisesIgnorees(FairePossede<TBaliseIgnore>(QStringList{QStringLiteral("«Nom»")}));
    const auto soulignes = [&](int ABloc) {
        QStringList r;
        const QTextBlock b = document.findBlockByNumber(ABloc);
        for (const QTextLayout::FormatRange& f : b.layout()->formats())
            if (f.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                r << b.text().mid(f.start, f.length);
        return r;
    };
    EXPECT_EQ(soulignes(0), QStringList());
    EXPECT_EQ(soulignes(1), QStringList{QStringLiteral("enfent")});
    // The underline is drawn, not stored: the text keeps its own format.
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Bonjour «Nom»,\nvotre enfent est absent."));
    surligneur.SetActif(false);
    EXPECT_EQ(soulignes(1), QStringList());
}

// The interactive check: each misspelt word selected in turn, replaced by a suggestion, ignored
// once, or ignored everywhere; the known tag never stops it.
TEST_F(Orthographe, LaVerificationParcourtLesFautesEtLesCorrige)
{
    TModuleCorrecteurOrthographique module;
    QTextDocument document;
    document.setPlainText(QStringLiteral("Une erreurr ici.\n«Nom» absant, absant et enfent."));
    const TBaliseIgnore ignore({QStringLiteral("«Nom»")});
    TVerificationOrthographe v(document, module, &ignore);
    ASSERT_TRUE(v.Suivante());
    EXPECT_EQ(v.Mot(), QStringLiteral("erreurr"));
    ASSERT_TRUE(v.Suggestions().contains(QStringLiteral("erreur")));
    v.Remplacer(QStringLiteral("erreur"));
    ASSERT_TRUE(v.Suivante());
    EXPECT_EQ(v.Mot(), QStringLiteral("absant"));
    v.IgnorerTout();
    ASSERT_TRUE(v.Suivante());
    EXPECT_EQ(v.Mot(), QStringLiteral("enfent")) << "the second 'absant' is ignored with the first";
    v.Ignorer();
    EXPECT_FALSE(v.Suivante());
    EXPECT_FALSE(v.Curseur().hasSelection());
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Une erreur ici.\n«Nom» absant, absant et enfent."));
}

TEST_F(Orthographe, SansDictionnaireRienNEstSignale)
{
    TDictionnairesCorrecteur d;
    d.Chemins[0] = QStringLiteral("/nulle/part/fr_FR");
    TModuleCorrecteurOrthographique module(d);
    EXPECT_FALSE(module.Disponible());
    EXPECT_TRUE(module.EstCorrect(QStringLiteral("absant")));
    EXPECT_TRUE(module.MotsFautifs(QStringLiteral("absant xqzw"), nullptr).isEmpty());
    EXPECT_TRUE(module.Suggestions(QStringLiteral("absant")).isEmpty());
    module.SetDictionnaires(TDictionnairesCorrecteur{});
    EXPECT_TRUE(module.Disponible());
    EXPECT_FALSE(module.EstCorrect(QStringLiteral("absant")));
}

TEST_F(Orthographe, LeModuleDuProgrammeCommenceEnFrancaisEtSuitLaLangueChoisie)
{
    TModuleCorrecteurOrthographique& m = DonnerCorrecteurOrthographique();
    EXPECT_EQ(&m, &TSingletonCorrecteurOrthographique::GetModuleCorrecteurOrthographique());
    EXPECT_EQ(m.Langue(), L::LCO_FR);
    ChoisirLangueCorrecteur(L::LCO_IT);
    EXPECT_EQ(DonnerCorrecteurOrthographique().Langue(), L::LCO_IT);
    // Dutch and German are only set by an explicit choice; a new module is French again.
    TSingletonCorrecteurOrthographique::FinaliserClasse();
    EXPECT_EQ(DonnerCorrecteurOrthographique().Langue(), L::LCO_FR);
}

} // namespace
} // namespace orv
