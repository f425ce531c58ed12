// The diagnostics of a course in an XML test base: written (an empty "Diagnostic" too) and read
// back entry for entry, and compared with the diagnostics of another base, naming the kind and
// the places that differ.

#include "selftest/basexml/ConteneurDiagnostic.h"

#include "selftest/basexml/CorrespondanceBaseXML.h"
#include "selftest/basexml/DocumentBaseXML.h"
#include "selftest/basexml/LienRessource.h"
#include "solver/diagnostic/Symptomes.h"

#include <QDomDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace orv {
namespace {

// Both transfers number their resources alike.
class TCorrespondanceIdentique : public TCorrespondanceBaseXML
{
public:
    // Built with no container generators and no resource links: the tests hand it straight to the
    // containers and read back the errors recorded in it.
    TCorrespondanceIdentique() : TCorrespondanceBaseXML(TGenerateursConteneurs{}, TLiensRessources{}) {}
    // Returning the number unchanged makes "ref" 2 stand for the same resource in both containers,
    // so the cases below differ by their diagnostics alone.
    uint32_t NumeroEquivalentComparaisonRessource(const QString&, uint32_t ANumero) override { return ANumero; }
};

// A diagnostic entry stores its symptom as a plain number, the value of the enumerator.
uint32_t Position(TypeSymptome ACause)
{
    return static_cast<uint32_t>(ACause);
}

// Writes the container under the usual InfoOV and Cours elements, then strips these, so the
// expected texts hold nothing but the "Diagnostic" element.
QString Ecrire(TConteneurDiagnostic& AConteneur)
{
    QDomDocument d = CreerDocumentBaseXML(QStringLiteral("InfoOV"));
    QDomElement cours = d.createElement(QStringLiteral("Cours"));
    d.documentElement().appendChild(cours);
    (void)AConteneur.LectureEcritureXML(true, cours);
    QString t = QString::fromUtf8(EcrireDocumentBaseXML(d));
    // Removes the XML declaration, each line break with the indentation after it, and the wrapping
    // tags. Spaces inside tags and values stay, as no line break precedes them.
    t.remove(QRegularExpression(QStringLiteral("<\\?xml[^>]*>|\\n *|</?InfoOV>|</?Cours>")));
    return t;
}

// ASSERT_TRUE requires a function returning void. On text that does not parse it leaves Lire
// alone: the container is untouched and the calling test goes on.
void Lire(TConteneurDiagnostic& AConteneur, const QString& ATexte)
{
    QDomDocument d;
    ASSERT_TRUE(d.setContent(QStringLiteral("<Cours>") + ATexte + QStringLiteral("</Cours>")));
    QDomElement cours = d.documentElement();
    (void)AConteneur.LectureEcritureXML(false, cours);
}

TEST(ConteneurDiagnostic, SansDiagnosticLElementEstVide)
{
    TCorrespondanceIdentique c;
    TConteneurDiagnostic vide(1, &c);
    EXPECT_EQ(Ecrire(vide), QStringLiteral("<Diagnostic/>"));
}

TEST(ConteneurDiagnostic, LesDiagnosticsSeRelisentTelsQuels)
{
    TCorrespondanceIdentique c;
    TConteneurDiagnostic d(1, &c);
    // The position in the list of sets becomes the first number of "places": set 0 is empty and is
    // not written, set 1 holds 0 and 1, which gives "(1; 0..1)".
    d.FEchecCours.push_back({{{}, {0, 1}}, Position(TypeSymptome::DHorsGrille)});
    d.FEchecCours.push_back({{{3}}, Position(TypeSymptome::DSitesInterdiction)});
    d.FEchecCours.push_back({{{}, {}, {2}}, Position(TypeSymptome::DMaxHeureHebdoMatiere)});
    // A resource entry carries the resource's number and kind, then its own list of diagnostics
    // built like the course's.
    d.FEchecRessource.push_back({2, QStringLiteral("Salle"), {{{{4}}, Position(TypeSymptome::DOccupe)}}});
    const QString texte = Ecrire(d);
    // The resource's diagnostics are expected before the course's, although they were added last.
    // Two symptoms carry an extra attribute ("sites", "moment") besides their places.
    EXPECT_EQ(texte, QStringLiteral("<Diagnostic><Salle ref=\"2\"><Occupe places=\"(0; 4)\"/></Salle>"
                                    "<HorsGrille places=\"(1; 0..1)\"/>"
                                    "<SitesIncompatibles places=\"(0; 3)\" sites=\"interdiction\"/>"
                                    "<MaximumHoraireMatiere moment=\"semaine\" places=\"(2; 2)\"/></Diagnostic>"));
    TConteneurDiagnostic relu(1, &c);
    Lire(relu, texte);
    ASSERT_EQ(relu.FEchecCours.size(), 3u);
    // Checks that the element name and its extra attribute together lead back to the exact
    // symptom.
    EXPECT_EQ(relu.FEchecCours[1].Diagnostic, Position(TypeSymptome::DSitesInterdiction));
    EXPECT_EQ(relu.FEchecCours[2].Diagnostic, Position(TypeSymptome::DMaxHeureHebdoMatiere));
    // Writing the reread container again also covers what the checks above leave out: the places
    // and the room's entry.
    EXPECT_EQ(Ecrire(relu), texte);
    EXPECT_TRUE(relu.CompareInfo(d));
    EXPECT_TRUE(c.Erreurs().empty());
}

// (own diagnostics, the other base's, records expected).
TEST(ConteneurDiagnostic, LaComparaisonNommeLeGenreEtLesPlaces)
{
    struct Cas
    {
        const char* Propre;
        const char* Autre;
        QStringList Erreurs;
    };
    // Each difference yields two records, the detail first and a summary after it. In a divergence
    // the own places stand left of "<>" and the other base's right. The summary depends on where
    // the difference lies: "Diagnostic cours erreur" for the course's own list, another text for a
    // resource's. In the last case the unknown element leaves no trace, so nothing is recorded.
    const std::vector<Cas> cas{
        {"<Diagnostic><Occupe places=\"(0; 1..2)\"/></Diagnostic>", "<Diagnostic><Occupe places=\"(0; 1)\"/></Diagnostic>",
         {QStringLiteral("Diagnostic divergent: Occupe (0; 1..2)<>(0; 1)"), QStringLiteral("Diagnostic cours erreur")}},
        {"<Diagnostic><Occupe places=\"(0; 1)\"/></Diagnostic>", "<Diagnostic><HorsGrille places=\"(0; 1)\"/></Diagnostic>",
         {QStringLiteral("Diagnostic manquant: Occupe"), QStringLiteral("Diagnostic cours erreur")}},
        {"<Diagnostic><Occupe places=\"(0; 1)\"/></Diagnostic>", "<Diagnostic/>",
         {QStringLiteral("Diagnostic: nombre différents de diagnostic ressource"), QStringLiteral("Diagnostic cours erreur")}},
        {"<Diagnostic><Salle ref=\"2\"><Occupe places=\"(0; 1)\"/></Salle></Diagnostic>", "<Diagnostic/>",
         {QStringLiteral("Diagnostic : nombres différents"), QStringLiteral("Diagnostic manquant")}},
        {"<Diagnostic><Salle ref=\"2\"><Occupe places=\"(0; 1)\"/></Salle></Diagnostic>",
         "<Diagnostic><Salle ref=\"2\"><Occupe places=\"(1; 1)\"/></Salle></Diagnostic>",
         {QStringLiteral("Diagnostic divergent: Occupe (0; 1)<>(1; 1)"), QStringLiteral("Diagnostic divergent")}},
        {"<Diagnostic><Salle ref=\"2\"/><Inconnu/></Diagnostic>", "<Diagnostic><Salle ref=\"2\"/></Diagnostic>", {}},
    };
    for (const Cas& k : cas) {
        // Errors pile up in the correspondence, so each case needs a new one, shared by the two
        // containers compared.
        TCorrespondanceIdentique c;
        TConteneurDiagnostic propre(1, &c), autre(1, &c);
        Lire(propre, QString::fromUtf8(k.Propre));
        Lire(autre, QString::fromUtf8(k.Autre));
        // The result is true in every case, differing or not: differences show in the recorded
        // errors alone.
        EXPECT_TRUE(propre.CompareInfo(autre)) << k.Propre;
        QStringList erreurs;
        for (const TypeErreurAbs& e : c.Erreurs()) {
            // Errors are recorded against the owning course, number 1, even when the difference
            // lies in a room's diagnostics.
            EXPECT_EQ(e.Genre, QStringLiteral("Cours"));
            EXPECT_EQ(e.Numero, 1u);
            erreurs << e.Erreur;
        }
        EXPECT_EQ(erreurs, k.Erreurs) << k.Propre;
    }
}

} // namespace
} // namespace orv
