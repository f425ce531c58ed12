// Reducing a failing XML test base, over a container kind of the test's own whose write is
// refused for the leaves named "refus…": the reduced document still fails and is smaller, a
// document that writes without a refusal gives nothing, and the trials of a selection keep the
// last document known to fail.

#include "selftest/regressionsxml/RoutinesBaseXML.h"

#include "selftest/basexml/AttributsXML.h"
#include "selftest/basexml/Conteneur.h"
#include "selftest/basexml/GenerateurCorrespondance.h"
#include "selftest/basexml/InfoBaseXML.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace orv {
namespace {

// The element name that Document writes literally in its text and the one the correspondence looks
// for through NomNoeudXML must stay the same word, or the leaves would not be read.
const QString KFeuilleReduction = QStringLiteral("Feuille");

// Whether a write is refused depends on the leaf's name alone, so the outcome of a document can be
// told from its text and no real base is needed.
class TFeuilleReduction : public TConteneur
{
public:
    using TConteneur::TConteneur;
    static QString NomNoeudXML() { return KFeuilleReduction; }
    static bool EstRessourceCorrecte(uint32_t, uint32_t, uint32_t) { return true; }
    uint32_t EcritureBase(uint32_t, uint32_t, const QString&) override
    {
        // This exception is what ReduireEchecXML looks for with HasException after the writing. A
        // leaf named "refus" raises it; "a", or a leaf with no name, returns its own number as if
        // it had been written.
        if (FNom.startsWith(QLatin1String("refus")))
            throw EConteneurBase::CreerParRessource(QStringLiteral("refusée"), KFeuilleReduction, FNum, {});
        return FNum;
    }
    uint32_t LectureEcritureXML(bool AMode, QDomElement& ANode) override
    {
        // The id goes through a local that starts at FNum: writing gives out the leaf's number,
        // while an id read from the document is dropped and FNum stays as it was.
        uint32_t id = FNum;
        (void)LireEcrireAttributCardinal(AMode, QStringLiteral("id"), ANode, true, 0, id);
        (void)LireEcrireAttributChaine(AMode, QStringLiteral("nom"), ANode, false, QString(), FNom);
        return FNum;
    }
    QString FNom;
};

class TInfoReduction : public TInfoBaseXML
{
public:
    // The counter belongs to the generator, since each reduction makes a new information object
    // and destroys it at its end; the generator must outlive them.
    explicit TInfoReduction(int& ACreations) : FCreations(ACreations) {}
    void LireXML(const QDomElement&) override {}
    void LireBase(uint32_t) override {}
    void EcrireXML(QDomElement&) override {}
    bool CreerBase(uint32_t, const QString&) override
    {
        ++FCreations;
        // Answering false here would make ReduireEchecXML return true at once, with no leaf
        // written and an empty output.
        return true;
    }

private:
    int& FCreations;
};

class TGenerateurReduction : public TGenerateurCorrespondance
{
public:
    TGenerateurReduction() : TGenerateurCorrespondance(0) {}
    QString GType() const override { return KFeuilleReduction; }
    EnsembleCardinal Res() const override { return {}; }
    std::unique_ptr<TCorrespondanceBaseXML> GenererParGui(const QString&) override { return Feuilles(); }
    std::unique_ptr<TCorrespondanceBaseXML> GenererLectureNormale() override { return Feuilles(); }
    std::unique_ptr<TCorrespondanceBaseXML> GenererEcritureNormale() override { return Feuilles(); }
    std::unique_ptr<TCorrespondanceBaseXML> GenererXMLAnonyme() override { return Feuilles(); }
    std::unique_ptr<TInfoBaseXML> GenererInfoBase() override { return std::make_unique<TInfoReduction>(Creations); }
    bool FermerBase() override
    {
        ++Fermetures;
        return true;
    }
    bool OuvrirBase(const QString&) override { return false; }
    EnsembleCardinal ListeRessources(const QString&) override { return {}; }
    QString GetExt() override { return QStringLiteral(".orv"); }
    // Must match the root that Document writes: LireEntree raises EConvertError on another root.
    QString GetNoeudRacine() override { return QStringLiteral("InfoOV"); }
    QString GetFiltre() override { return QString(); }

    // Both counters add up over every reduction run with the same generator, so a test that checks
    // them starts with a new one.
    int Creations = 0;
    int Fermetures = 0;

private:
    static std::unique_ptr<TCorrespondanceBaseXML> Feuilles()
    {
        TGenerateursConteneurs g;
        g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TFeuilleReduction>()));
        return std::make_unique<TCorrespondanceBaseXML>(std::move(g), TLiensRessources{});
    }
};

// Ids count from 1 in the order of the names: {"a", "refus"} gives Feuille 1 "a" and Feuille 2
// "refus". The names go in without escaping, so they must hold no quote, "<" or "&".
QByteArray Document(const QStringList& ANoms)
{
    QByteArray d = "<InfoOV><InfoBase/>";
    int id = 1;
    for (const QString& n : ANoms)
        d += QStringLiteral("<Feuille id=\"%1\" nom=\"%2\"/>").arg(id++).arg(n).toUtf8();
    return d + "</InfoOV>";
}

// ReduireEchecXML: its answer and what it wrote.
std::pair<bool, QByteArray> Reduire(const QByteArray& AEntree, TGenerateurCorrespondance& AGenerateur)
{
    // QBuffer works on an array it can modify and does not own, hence a copy that lives as long as
    // the buffer.
    QByteArray e = AEntree;
    QBuffer entree(&e);
    entree.open(QIODevice::ReadOnly);
    QByteArray s;
    QBuffer sortie(&s);
    sortie.open(QIODevice::WriteOnly);
    const bool r = ReduireEchecXML(entree, QStringLiteral("reduction.orv"), sortie, false, AGenerateur);
    return {r, s};
}

// One refused leaf stands among five, so the reduced document must hold fewer than five and still
// have "refus". Reducing the result again proves that it fails by itself.
TEST(ReductionEchecXML, LeDocumentReduitEchoueEncoreEtEstPlusPetit)
{
    TGenerateurReduction g;
    const QByteArray entree = Document({"a", "b", "refus", "c", "d"});
    const auto [echoue, reduit] = Reduire(entree, g);
    ASSERT_TRUE(echoue);
    EXPECT_TRUE(reduit.contains("nom=\"refus\"")) << reduit.toStdString();
    EXPECT_LT(reduit.count("<Feuille "), entree.count("<Feuille ")) << reduit.toStdString();
    EXPECT_TRUE(Reduire(reduit, g).first);
}

// With no exception recorded, ReduireEchecXML returns before it saves, so not even an empty root
// reaches the output.
TEST(ReductionEchecXML, SansRefusRienNEstEcrit)
{
    TGenerateurReduction g;
    const auto [echoue, reduit] = Reduire(Document({"a", "b"}), g);
    EXPECT_FALSE(echoue);
    EXPECT_TRUE(reduit.isEmpty());
}

TEST(ReductionEchecXML, LaSelectionGardeLeDernierDocumentQuiEchoue)
{
    struct TCas
    {
        const char* Nom;
        QStringList Feuilles;
        bool Reduit;
    };
    // Without a refusal each of the 12 trials goes back to the input, which comes out byte for
    // byte because the kept bytes are never written again from a parsed tree.
    const TCas cas[] = {{"sans refus: l'entrée telle quelle", {"a", "b", "c"}, false},
                        {"avec refus: un document qui échoue encore", {"a", "refus", "b", "c"}, true}};
    for (const TCas& c : cas) {
        TGenerateurReduction g;
        QByteArray e = Document(c.Feuilles);
        QBuffer entree(&e);
        entree.open(QIODevice::ReadOnly);
        QByteArray s;
        QBuffer sortie(&s);
        sortie.open(QIODevice::WriteOnly);
        EXPECT_TRUE(SelectionnerDepuisErreur(entree, QStringLiteral("selection.orv"), sortie, g, 12)) << c.Nom;
        EXPECT_EQ(g.Fermetures, 12) << c.Nom;
        if (c.Reduit) {
            EXPECT_TRUE(s.contains("nom=\"refus\"")) << c.Nom;
            EXPECT_TRUE(Reduire(s, g).first) << c.Nom;
        } else {
            EXPECT_EQ(s.toStdString(), e.toStdString()) << c.Nom;
            // Twelve creations show that the base is made anew at each trial, even after trials
            // that did not fail.
            EXPECT_EQ(g.Creations, 12) << c.Nom;
        }
    }
}

} // namespace
} // namespace orv
