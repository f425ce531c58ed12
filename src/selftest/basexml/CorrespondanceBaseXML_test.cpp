// The correspondence over a toy world of two kinds: "Noeud" articles (a name, a reference to a
// "Feuille", a father of the same kind) and "Feuille" articles (a name, with a label part that
// records its own writing). Toy bases are numbered like open bases; the containers reach them
// through the fixture's table.

#include "selftest/basexml/CorrespondanceBaseXML.h"

#include "platform/rtl/Random.h"
#include "selftest/basexml/AttributsXML.h"
#include "selftest/basexml/DocumentBaseXML.h"
#include "selftest/basexml/Messages.h"

#include <QDomDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace orv {
namespace {

// Runs TCorrespondanceBaseXML against bases held in memory, through containers of two toy kinds.
// The containers find a base by its number in a global table that the fixture sets for each test,
// and their writes leave lines in the base's journal, so a test can check the stored articles and
// the order of the writes. Creer assembles generators, parts and a witness link, while Lire and
// Ecrire go from text to XML elements and back. Article numbers are one-based positions in a
// base's vectors, and 0 in a reference means none.
struct TArticleJouet
{
    QString Nom;
    // Base number of the leaf referred to, 0 for none.
    uint32_t Ref = 0;
    // Base number of the father node, 0 for a node at the top.
    uint32_t Pere = 0;
};

struct TBaseJouet
{
    std::vector<TArticleJouet> Noeuds;
    std::vector<TArticleJouet> Feuilles;
    QStringList Journal; // the writes, in order
};

// Points at the current fixture's table between SetUp and TearDown and is null otherwise, so
// containers can reach a base only while a test runs.
std::map<uint32_t, TBaseJouet>* GBases = nullptr;

// The map's operator[] creates an empty base on first use, which is why tests can write to base 7
// or 3 without preparing it.
TBaseJouet& Base(uint32_t AIBase)
{
    return (*GBases)[AIBase];
}

const QString KNoeud = QStringLiteral("Noeud");
const QString KFeuille = QStringLiteral("Feuille");

// The leaf's name steers its write: "zero" stores nothing and gives 0, "refus…" throws, "avert…"
// reports an error and is still stored. A test thus chooses an outcome from its XML text alone.
class TConteneurFeuille : public TConteneur
{
public:
    using TConteneur::TConteneur;
    static QString NomNoeudXML() { return KFeuille; }
    // A leaf named "cache…" is not to be handled.
    static bool EstRessourceCorrecte(uint32_t AIBase, uint32_t ANumero, uint32_t)
    {
        const auto& f = Base(AIBase).Feuilles;
        // The bound comes before the index: with two leaves, number 3 is refused without looking
        // at position 2.
        return ANumero <= f.size() && !f[ANumero - 1].Nom.startsWith(QLatin1String("cache"));
    }
    void LectureBase(uint32_t AIBase, uint32_t ANumero) override { FNom = Base(AIBase).Feuilles[ANumero - 1].Nom; }
    uint32_t EcritureBase(uint32_t AIBase, uint32_t, const QString&) override
    {
        TBaseJouet& b = Base(AIBase);
        // Logged before the outcome is known, so a leaf that gives 0 or throws still leaves its
        // line in the journal.
        b.Journal << QStringLiteral("Feuille %1").arg(FNom);
        if (FNom == QLatin1String("zero"))
            return 0;
        // The exception names the following number as its set: leaf 2 raises with {3}, which a
        // test below checks.
        if (FNom.startsWith(QLatin1String("refus")))
            throw EConteneurBase::CreerParRessource(QStringLiteral("refusée"), KFeuille, FNum, {FNum + 1});
        if (FNom.startsWith(QLatin1String("avert")))
            FCorrespondant->AjouterErreur(KFeuille, FNum, QStringLiteral("averti"));
        // The size after the push is the one-based number of the new leaf: the first one stored
        // returns 1.
        b.Feuilles.push_back({FNom});
        return static_cast<uint32_t>(b.Feuilles.size());
    }
    uint32_t LectureEcritureXML(bool AMode, QDomElement& ANode) override
    {
        // The id goes through a local copy. When writing, it carries the abstract number; when
        // reading, the document's id is dropped and FNum keeps the number the correspondence works
        // with.
        uint32_t id = FNum;
        (void)LireEcrireAttributCardinal(AMode, QStringLiteral("id"), ANode, true, 0, id);
        (void)LireEcrireAttributChaine(AMode, QStringLiteral("nom"), ANode, false, QString(), FNom);
        return FNum;
    }
    bool CompareInfo(const TConteneur& AConteneur) override
    {
        // The base class's comparison must pass first; the cast then relies on the other container
        // being of the same class.
        return TConteneur::CompareInfo(AConteneur) && static_cast<const TConteneurFeuille&>(AConteneur).FNom == FNom;
    }
    QString FNom;
};

// The label part of a leaf: written after it, with its base number.
class TConteneurEtiquette : public TConteneur
{
public:
    using TConteneur::TConteneur;
    uint32_t EcritureBase(uint32_t AIBase, uint32_t AResult, const QString&) override
    {
        // A part receives the number its main container's write returned, not a father as the main
        // container does. It passes it on unchanged, so the result of the whole write stays the
        // leaf's number.
        Base(AIBase).Journal << QStringLiteral("Etiquette %1").arg(AResult);
        return AResult;
    }
    uint32_t LectureEcritureXML(bool, QDomElement&) override { return FNum; }
};

// The diagnostic part of a node: one child element.
class TConteneurDiagnosticJouet : public TConteneur
{
public:
    using TConteneur::TConteneur;
    uint32_t LectureEcritureXML(bool AMode, QDomElement& ANode) override
    {
        QDomElement d;
        (void)LireEcrireNoeud(AMode, true, QStringLiteral("Diagnostic"), d, ANode);
        return FNum;
    }
};

// A node exercises what a leaf does not: a reference to another kind, sons of its own kind and a
// set of numbers to name in an exception. Base numbers and document ids are turned into abstract
// numbers on reading and back into base numbers on writing.
class TConteneurNoeud : public TConteneur
{
public:
    using TConteneur::TConteneur;
    static QString NomNoeudXML() { return KNoeud; }
    void LectureBase(uint32_t AIBase, uint32_t ANumero) override
    {
        const TArticleJouet a = Base(AIBase).Noeuds[ANumero - 1];
        FNom = a.Nom;
        // Converting the reference also brings the leaf into the correspondence: reading one node
        // is enough for its leaf to be read too.
        FRef = NumeroEquivalentBase(KFeuille, a.Ref, 0);
        const auto noeuds = Base(AIBase).Noeuds;
        // Sons are not stored in the father, so they are found by scanning the whole base. With p,
        // s (son of p) and autre, reading node 1 matches at i = 1 and declares base number 2.
        for (uint32_t i = 0; i < noeuds.size(); ++i)
            if (noeuds[i].Pere == ANumero)
                (void)FCorrespondant->FilsRessource(KNoeud, FNum, i + 1);
    }
    uint32_t EcritureBase(uint32_t AIBase, uint32_t AResult, const QString&) override
    {
        // Thrown before the leaf is asked for and before the journal line, so a refused node
        // leaves no trace in the base.
        if (FNom.startsWith(QLatin1String("refus")))
            throw EConteneurBase::CreerParRessource(QStringLiteral("refusé"), KNoeud, FNum, FAutres);
        // AResult is the father's abstract number.
        const uint32_t pere = AResult ? NumeroEcritDansBase(KNoeud, AResult, 0) : 0;
        // Asking for the leaf's base number writes the leaf if that has not been done yet, so its
        // journal lines come before the node's. A leaf whose write gave 0 leaves the reference at
        // 0.
        const uint32_t ref = NumeroEcritDansBase(KFeuille, FRef, 0);
        TBaseJouet& b = Base(AIBase);
        b.Journal << QStringLiteral("Noeud %1").arg(FNom);
        b.Noeuds.push_back({FNom, ref, pere});
        return static_cast<uint32_t>(b.Noeuds.size());
    }
    uint32_t LectureEcritureXML(bool AMode, QDomElement& ANode) override
    {
        uint32_t id = FNum;
        (void)LireEcrireAttributCardinal(AMode, QStringLiteral("id"), ANode, true, 0, id);
        (void)LireEcrireAttributChaine(AMode, QStringLiteral("nom"), ANode, false, QString(), FNom);
        // On writing, the attribute holds the abstract number as it is. On reading it holds a
        // document id: with leaves of ids 10 and 20, ref 20 must become abstract number 2, hence
        // the conversion below.
        uint32_t ref = FRef;
        (void)LireEcrireAttributCardinal(AMode, QStringLiteral("ref"), ANode, false, 0, ref);
        if (!AMode)
            FRef = NumeroEquivalentXML(KFeuille, ref);
        // Unlike ref, this set is not converted on reading: the document gives abstract numbers
        // directly.
        EnsembleCardinal autres = FAutres;
        (void)LireEcrireAttributEnsemble(AMode, QStringLiteral("autres"), ANode, autres);
        FAutres = autres;
        return FNum;
    }
    bool CompareInfo(const TConteneur& AConteneur) override
    {
        return TConteneur::CompareInfo(AConteneur) && static_cast<const TConteneurNoeud&>(AConteneur).FNom == FNom;
    }
    QString FNom;
    uint32_t FRef = 0;
    // Abstract numbers of the nodes a refusal names in its exception.
    EnsembleCardinal FAutres;
};

// A link that only shows where links write.
class TLienTemoin : public TLienRessource
{
public:
    // Counts the reads, so that a test can tell whether adding elements reached the links at all.
    void LireBase(TCorrespondance*, uint32_t) override { ++Lectures; }
    void EcrireBase(TCorrespondance*, uint32_t) override {}
    void LireXML(TCorrespondance*, QDomElement&) override {}
    void EcrireXML(TCorrespondance*, QDomElement& ANode, bool ADesorg) override
    {
        // The element has to be created by the document it is appended to. Its desorg attribute
        // shows which flag the correspondence passed, and its place shows that links come after
        // the resources.
        QDomElement e = ANode.ownerDocument().createElement(QStringLiteral("Lien"));
        e.setAttribute(QStringLiteral("desorg"), ADesorg ? 1 : 0);
        ANode.appendChild(e);
    }
    void SupprimerInfo(TCorrespondance*, uint32_t) override {}
    int Lectures = 0;
};

// ALien, when given, receives a plain pointer to the witness link. The correspondence owns the
// link, so the pointer is good only as long as the correspondence lives.
std::unique_ptr<TCorrespondanceBaseXML> Creer(bool AAvecDiagnostic = true, TLienTemoin** ALien = nullptr)
{
    TGenerateursConteneurs g;
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurNoeud>()));
    // g.back() must still be the node generator here, so the part is added before the leaf
    // generator is pushed.
    if (AAvecDiagnostic)
        g.back()->AjouteConteneur(ClasseConteneur<TConteneurDiagnosticJouet>());
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurFeuille>()));
    g.back()->AjouteConteneur(ClasseConteneur<TConteneurEtiquette>());
    TLiensRessources liens;
    auto lien = std::make_unique<TLienTemoin>();
    // Taken before the move below, after which lien no longer holds the link.
    if (ALien)
        *ALien = lien.get();
    liens.push_back(std::move(lien));
    return std::make_unique<TCorrespondanceBaseXML>(std::move(g), std::move(liens));
}

class Correspondance : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GBases = &FBases;
        // One test sets the seed to get a known shuffle; saving it here and putting it back in
        // TearDown keeps that from changing the random sequence of the tests that follow.
        FGraine = RandSeed();
    }
    void TearDown() override
    {
        GBases = nullptr;
        SetRandSeed(FGraine);
    }
    // The document of ATexte (the root's content).
    QDomElement Lire(const QString& ATexte)
    {
        // The returned element belongs to the member document, which the next call fills anew.
        EXPECT_TRUE(FDocument.setContent(QStringLiteral("<InfoOV>") + ATexte + QStringLiteral("</InfoOV>")));
        return FDocument.documentElement();
    }
    // What a correspondence writes, as compact text of the root's content.
    static QString Ecrire(const std::function<void(QDomElement&)>& AEcrire)
    {
        QDomDocument doc;
        QDomElement racine = doc.createElement(QStringLiteral("InfoOV"));
        doc.appendChild(racine);
        AEcrire(racine);
        // Goes through the real document writer, whose fixed attribute order makes comparing plain
        // text possible.
        QString t = QString::fromUtf8(EcrireDocumentBaseXML(doc));
        // Drops the XML declaration and each line break with the indentation after it. The root's
        // tags go next, including the short form written when it has no content, so writing
        // nothing gives an empty string.
        t.remove(QRegularExpression(QStringLiteral("<\\?xml[^>]*>|\\n *")));
        t.remove(QStringLiteral("<InfoOV>"));
        t.remove(QStringLiteral("</InfoOV>"));
        t.remove(QStringLiteral("<InfoOV/>"));
        return t;
    }

    // Starts empty in each test, because the test framework builds a new fixture object for each
    // one.
    std::map<uint32_t, TBaseJouet> FBases;
    QDomDocument FDocument;

private:
    int32_t FGraine = 0;
};

TEST_F(Correspondance, DesNoeudsSansNomDeTypeNeCreentRien)
{
    auto c = Creer();
    // Neither tag is a kind of this toy correspondence: both are passed over without an error, and
    // the link is still written.
    c->LireXML(Lire(QStringLiteral("<Autre id=\"1\"/><Matiere id=\"2\"/>")));
    EXPECT_EQ(c->NombreConteneurs(KNoeud), 0u);
    EXPECT_EQ(c->NombreConteneurs(KFeuille), 0u);
    EXPECT_EQ(Ecrire([&](QDomElement& r) { c->EcrireXML(r); }), QStringLiteral("<Lien desorg=\"0\"/>"));
}

TEST_F(Correspondance, DeuxNiveauxDeviennentPereEtFilsUnTroisiemeNon)
{
    auto c = Creer();
    c->LireXML(Lire(QStringLiteral("<Noeud id=\"1\" nom=\"p\"><Noeud id=\"2\" nom=\"f\"><Noeud id=\"3\" nom=\"pf\"/>"
                                   "</Noeud></Noeud>")));
    ASSERT_EQ(c->NombreConteneurs(KNoeud), 3u);
    EXPECT_TRUE(c->ListeFils(KNoeud, 1).EgalValeurs({2}));
    EXPECT_TRUE(c->ListeFils(KNoeud, 2).EstVide());
    // Number 4 does not exist; asking for its sons gives an empty list, not an error.
    EXPECT_TRUE(c->ListeFils(KNoeud, 4).EstVide());
    // The third level got a container, never read.
    EXPECT_EQ(static_cast<TConteneurNoeud*>(c->GetConteneur(KNoeud, 3))->FNom, QString());
    // Node 3 comes out at the top level, since no father was recorded for it, and without a name
    // attribute, since its name stayed empty and that is the attribute's default.
    EXPECT_EQ(Ecrire([&](QDomElement& r) { c->EcrireXML(r); }),
              QStringLiteral("<Noeud id=\"1\" nom=\"p\"><Diagnostic/><Noeud id=\"2\" nom=\"f\"><Diagnostic/></Noeud>"
                             "</Noeud><Noeud id=\"3\"><Diagnostic/></Noeud><Lien desorg=\"0\"/>"));
}

// Two resources of one kind under one id, at one level or father and son, are refused: the
// references to that id went to the later one, and the document written named a resource it did
// not hold. One id in two kinds is no double.
TEST_F(Correspondance, UnIdentifiantEnDoubleDansUnGenreEstRefuse)
{
    for (const char* texte : {"<Noeud id=\"1\" nom=\"a\"/><Noeud id=\"1\" nom=\"b\"/>",
                              "<Noeud id=\"1\" nom=\"p\"><Noeud id=\"1\" nom=\"f\"/></Noeud>"}) {
        // A new correspondence for each text, so that the second case does not meet the containers
        // of the first.
        auto c = Creer();
        try {
            c->LireXML(Lire(QString::fromUtf8(texte)));
            // Reached only when the read did not throw, which is the failure here.
            ADD_FAILURE() << texte << " was read";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Élément \"Noeud\" : l'identifiant 1 figure deux fois dans le document"));
        }
    }
    auto c = Creer();
    c->LireXML(Lire(QStringLiteral("<Noeud id=\"1\" nom=\"a\"/><Feuille id=\"1\" nom=\"b\"/>")));
    EXPECT_EQ(c->NombreConteneurs(KNoeud), 1u);
    EXPECT_EQ(c->NombreConteneurs(KFeuille), 1u);
}

TEST_F(Correspondance, UneRessourceEstEcriteALaPremiereDemandeEtUneSeuleFois)
{
    auto c = Creer();
    // Leaf ids are out of step with the numbers on purpose: id 10 becomes abstract leaf 1 and id
    // 20 abstract leaf 2, but the first node asks for id 20, so that leaf is stored first.
    c->LireXML(Lire(QStringLiteral("<Noeud id=\"1\" nom=\"a\" ref=\"20\"/><Noeud id=\"2\" nom=\"b\" ref=\"20\"/>"
                                   "<Noeud id=\"3\" nom=\"z\" ref=\"10\"/><Noeud id=\"4\" nom=\"y\" ref=\"10\"/>"
                                   "<Feuille id=\"10\" nom=\"zero\"/><Feuille id=\"20\" nom=\"f\"/>")));
    const TDynErreurAbs erreurs = c->EcrireBase(7, QString());
    EXPECT_TRUE(erreurs.empty());
    EXPECT_FALSE(c->HasException());
    const TBaseJouet& b = FBases[7];
    // The nodes come first; each leaf is written on the first node's demand, once; the leaf
    // whose write gave 0 is not asked again and its label is not written.
    EXPECT_EQ(b.Journal, (QStringList{QStringLiteral("Feuille f"), QStringLiteral("Etiquette 1"), QStringLiteral("Noeud a"),
                                      QStringLiteral("Noeud b"), QStringLiteral("Feuille zero"), QStringLiteral("Noeud z"),
                                      QStringLiteral("Noeud y")}));
    ASSERT_EQ(b.Noeuds.size(), 4u);
    // Abstract leaf 2 was the first one stored, so its base number is 1.
    EXPECT_EQ(b.Noeuds[0].Ref, 1u);
    EXPECT_EQ(b.Noeuds[2].Ref, 0u);
    EXPECT_EQ(b.Noeuds[3].Ref, 0u);
    // The question is asked with the abstract number: leaf 1 is "zero", whose write gave 0.
    EXPECT_EQ(c->NumeroEcritDansBaseRessource(KFeuille, 1, 0), 0u);
    EXPECT_TRUE(c->EstDejaUtiliseParConteneur(KFeuille, 1));
    // A single leaf was stored, so base number 1 is taken and 2 is not.
    EXPECT_FALSE(c->EstDejaUtiliseParConteneur(KFeuille, 2));
}

TEST_F(Correspondance, LaDeuxiemeRessourceQuiLeveArreteLEcriture)
{
    auto c = Creer();
    c->LireXML(Lire(QStringLiteral("<Feuille id=\"1\" nom=\"avert\"/><Feuille id=\"2\" nom=\"refus\"/>"
                                   "<Feuille id=\"3\" nom=\"c\"/>")));
    const TDynErreurAbs erreurs = c->EcrireBase(3, QString());
    // Leaf 1 only reports an error and the writing goes on; leaf 2 throws, the correspondence
    // keeps the exception instead of letting it out, and leaf 3 is never stored.
    ASSERT_TRUE(c->HasException());
    EXPECT_EQ(c->GetException().FType, KFeuille);
    EXPECT_EQ(c->GetException().FNum, 2u);
    EXPECT_TRUE(c->GetException().FEns.EgalValeurs({3}));
    ASSERT_EQ(erreurs.size(), 1u);
    EXPECT_EQ(erreurs[0].Genre, KFeuille);
    EXPECT_EQ(erreurs[0].Numero, 1u);
    EXPECT_EQ(erreurs[0].Erreur, QStringLiteral("averti"));
    // What was stored before the exception stays in the base; nothing is rolled back.
    ASSERT_EQ(FBases[3].Feuilles.size(), 1u);
    EXPECT_EQ(FBases[3].Feuilles[0].Nom, QStringLiteral("avert"));
}

TEST_F(Correspondance, LEchecSEcritDansLOrdreOuMelange)
{
    // Abstract numbers follow the first pass: the son (id 7) of node 5 is number 6, the node of
    // id 6 number 7. Node 3 raises naming nodes 5 and 7; node 5 references leaf 2.
    const QString document = QStringLiteral(
        "<Noeud id=\"1\" nom=\"a\" ref=\"1\"/><Noeud id=\"2\" nom=\"b\"/>"
        "<Noeud id=\"3\" nom=\"refus\" autres=\"5,7\"/><Noeud id=\"4\" nom=\"d\"/>"
        "<Noeud id=\"5\" nom=\"e\" ref=\"2\"><Noeud id=\"7\" nom=\"g\"/></Noeud><Noeud id=\"6\" nom=\"f\"/>"
        "<Noeud id=\"8\" nom=\"h\"/><Feuille id=\"1\" nom=\"u\"/><Feuille id=\"2\" nom=\"v\"/>");
    auto c = Creer();
    c->LireXML(Lire(document));
    EXPECT_TRUE(c->IsSelected(KNoeud, 8));
    EXPECT_FALSE(c->IsSelected(KNoeud, 9));
    // 0 is kept in the subset along with the selected numbers.
    EXPECT_TRUE(c->GetSubEns(KNoeud, {0, 1, 8}).EgalValeurs({0, 1, 8}));
    (void)c->EcrireBase(1, QString());
    ASSERT_TRUE(c->HasException());
    // Reduces the written text to tags and ids, with the sons after a '>': node 5 holding node 6
    // gives "Noeud5>6". The text has several top elements, so it is wrapped in a root before it is
    // parsed.
    auto ids = [](const QString& AEcrit) {
        QDomDocument d;
        d.setContent(QStringLiteral("<r>") + AEcrit + QStringLiteral("</r>"));
        QStringList r;
        for (QDomElement e = d.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            QString t = e.tagName() + e.attribute(QStringLiteral("id"));
            for (QDomElement f = e.firstChildElement(KNoeud); !f.isNull(); f = f.nextSiblingElement(KNoeud))
                t += QLatin1Char('>') + f.attribute(QStringLiteral("id"));
            r << t;
        }
        return r.join(QLatin1Char(' '));
    };
    const QString enOrdre = ids(Ecrire([&](QDomElement& r) { c->EcrireEchecXML(r, false); }));
    // The failure document holds the refused node 3, the nodes 5 and 7 it named, son 6 inside its
    // father, and leaf 2 that node 5 refers to. Leaf 1 is left out, as only node 1 uses it. The
    // ids are abstract numbers: Noeud7 had id 6 in the source.
    EXPECT_EQ(enOrdre, QStringLiteral("Noeud3 Noeud5>6 Noeud7 Feuille2 Lien"));
    // Every resource counts as selected again.
    EXPECT_TRUE(c->IsSelected(KNoeud, 1));

    // The seed is set twice: here to work out the expected order, and again below so that
    // EcrireEchecXML draws the same permutation. The forecast holds only if that call's first draw
    // is a permutation of all 8 nodes.
    SetRandSeed(4321);
    const TCardinalDynArray ordre = Permutation(8, false);
    QStringList attendu;
    // The permutation holds indexes from 0, hence i + 1. Node 6 has no entry of its own because it
    // is written inside node 5, and the unselected nodes are passed over.
    for (uint32_t i : ordre) {
        if (i + 1 == 3 || i + 1 == 7)
            attendu << QStringLiteral("Noeud%1").arg(i + 1);
        else if (i + 1 == 5)
            attendu << QStringLiteral("Noeud5>6");
    }
    attendu << QStringLiteral("Feuille2") << QStringLiteral("Lien");
    SetRandSeed(4321);
    const QString melange = ids(Ecrire([&](QDomElement& r) { c->EcrireEchecXML(r, true); }));
    EXPECT_EQ(melange, attendu.join(QLatin1Char(' ')));
    EXPECT_NE(melange, enOrdre) << "seed 4321 happens to keep the order: pick another";
}

TEST_F(Correspondance, UneBaseLueSEcritPuisSeCompareSansErreur)
{
    TBaseJouet& source = FBases[1];
    source.Feuilles = {{QStringLiteral("f1")}, {QStringLiteral("f2")}};
    // The fields are name, leaf and father: p refers to leaf 2, s is the son of p and refers to
    // leaf 1, autre is tied to neither node.
    source.Noeuds = {{QStringLiteral("p"), 2, 0}, {QStringLiteral("s"), 1, 1}, {QStringLiteral("autre"), 1, 0}};
    TLienTemoin* lien = nullptr;
    auto lue = Creer(true, &lien);
    // An empty set sets the action but reads no link.
    lue->AjouterElements(1, KNoeud, {});
    EXPECT_EQ(lue->Action(), TypeAction::LectureBase);
    EXPECT_EQ(lien->Lectures, 0);
    lue->AjouterElements(1, KNoeud, {1});
    EXPECT_EQ(lien->Lectures, 1);
    // Reading node 1 alone brings in its son s and, through the two references, both leaves.
    // Nothing leads to autre, so two nodes are counted and not three.
    EXPECT_EQ(lue->NombreConteneurs(KNoeud), 2u);
    EXPECT_EQ(lue->NombreConteneurs(KFeuille), 2u);
    EXPECT_TRUE(lue->ListeFils(KNoeud, 1).EgalValeurs({2}));
    EXPECT_EQ(lue->GetKeys(KFeuille), (TCardinalDynArray{1, 2}));

    // Through a document into a new base, then read back and compared.
    const QString texte = Ecrire([&](QDomElement& r) { lue->EcrireXML(r); });
    auto relue = Creer();
    relue->LireXML(Lire(texte));
    EXPECT_TRUE(relue->EcrireBase(2, QString()).empty());
    EXPECT_EQ(FBases[2].Noeuds.size(), 2u);
    // The father was stored first as number 1, and the son refers to that new number.
    EXPECT_EQ(FBases[2].Noeuds[1].Pere, 1u);
    auto comparee = Creer();
    // The comparison reads base 2 again into an empty correspondence and sets it against the one
    // that wrote it; no error means nothing was lost on the way.
    EXPECT_TRUE(comparee->ComparerCorrespondance(*relue, 2).empty());
    EXPECT_EQ(comparee->Action(), TypeAction::Comparaison);
}

TEST_F(Correspondance, LaComparaisonDitCeQuiManque)
{
    // Leaf 2 writes nothing, leaf 3 cannot be read back: two containers against four.
    auto ecrite = Creer();
    ecrite->LireXML(Lire(QStringLiteral("<Feuille id=\"1\" nom=\"a\"/><Feuille id=\"2\" nom=\"zero\"/>"
                                        "<Feuille id=\"3\" nom=\"cache\"/><Feuille id=\"4\" nom=\"d\"/>"
                                        "<Noeud id=\"1\" nom=\"n\"/>")));
    // Leaves 1, 3 and 4 are stored as base numbers 1, 2 and 3. "zero" is not stored and "cache" is
    // refused on reading, which leaves two leaves to compare with four.
    ASSERT_TRUE(ecrite->EcrireBase(5, QString()).empty());
    // Read back without the diagnostic part: the node's diagnostic has vanished.
    auto comparee = Creer(false);
    const TDynErreurAbs erreurs = comparee->ComparerCorrespondance(*ecrite, 5);
    QStringList lignes;
    for (const TypeErreurAbs& e : erreurs)
        lignes << QStringLiteral("%1 %2 %3 %4").arg(e.Genre).arg(e.Numero).arg(e.NumeroEcrit).arg(e.Erreur);
    // Each line gives kind, abstract number, base number and message. "Feuille 2 0" was never
    // stored, while "Feuille 3 2" was stored as number 2 but not read back. The difference in
    // count belongs to no single leaf and carries 0 0.
    EXPECT_EQ(lignes, (QStringList{QStringLiteral("Noeud 1 1 Objet manquant"),
                                   QStringLiteral("Feuille 0 0 Nombre de conteneur différents"),
                                   QStringLiteral("Feuille 2 0 Objet manquant"), QStringLiteral("Feuille 3 2 Objet manquant")}));
}

TEST_F(Correspondance, UnCycleDeReferencesNEcritPasSansFin)
{
    // A leaf's label part asks for the leaf itself while it is being written.
    class TEtiquetteCyclique : public TConteneurEtiquette
    {
    public:
        using TConteneurEtiquette::TConteneurEtiquette;
        uint32_t EcritureBase(uint32_t AIBase, uint32_t AResult, const QString& APrefix) override
        {
            // The leaf's own write has returned 1 by now, but its parts are still being written:
            // the answer must be 0, without starting the write again.
            EXPECT_EQ(NumeroEcritDansBase(KFeuille, FNum, 0), 0u);
            return TConteneurEtiquette::EcritureBase(AIBase, AResult, APrefix);
        }
    };
    TGenerateursConteneurs g;
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurFeuille>()));
    g.back()->AjouteConteneur(ClasseConteneur<TEtiquetteCyclique>());
    TCorrespondanceBaseXML c(std::move(g), {});
    c.LireXML(Lire(QStringLiteral("<Feuille id=\"1\" nom=\"a\"/>")));
    (void)c.EcrireBase(4, QString());
    // Once the parts are done, the leaf's base number is known as usual.
    EXPECT_EQ(c.NumeroEcritDansBaseRessource(KFeuille, 1, 0), 1u);
}

} // namespace
} // namespace orv
