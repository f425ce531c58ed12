// The course container of the XML test bases through a correspondence read from a document: what
// a document carries to the next one, the whole-year resource written first, the site and
// alternation that read back as 0, the texts of placement and variability, and the records of a
// comparison with a counterpart.

#include "selftest/basexml/ConteneurClasse.h"
#include "selftest/basexml/ConteneurCoursOV.h"
#include "selftest/basexml/ConteneurProf.h"
#include "selftest/basexml/ConteneurSalle.h"
#include "selftest/basexml/CorrespondanceBaseXML.h"
#include "selftest/basexml/DocumentBaseXML.h"
#include "selftest/basexml/GenresConteneurs.h"
#include "selftest/basexml/LienRessource.h"

#include <QDomDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace orv {
namespace {

std::unique_ptr<TCorrespondanceBaseXML> CorrespondanceCours()
{
    TGenerateursConteneurs g;
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurClasse>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurProf>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurSalle>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurCoursOV>()));
    return std::make_unique<TCorrespondanceBaseXML>(std::move(g), TLiensRessources{});
}

class ConteneurCours : public ::testing::Test
{
protected:
    std::unique_ptr<TCorrespondanceBaseXML> Lire(const QString& ATexte)
    {
        QDomDocument d;
        EXPECT_TRUE(bool(d.setContent(QStringLiteral("<InfoOV>") + ATexte + QStringLiteral("</InfoOV>")))) << ATexte.toStdString();
        std::unique_ptr<TCorrespondanceBaseXML> c = CorrespondanceCours();
        c->LireXML(d.documentElement());
        return c;
    }
    // The course elements a correspondence writes, as compact text.
    static QString EcrireCours(TCorrespondanceBaseXML& AC)
    {
        QDomDocument doc;
        QDomElement racine = doc.createElement(QStringLiteral("InfoOV"));
        doc.appendChild(racine);
        AC.EcrireXML(racine);
        QString t = QString::fromUtf8(EcrireDocumentBaseXML(doc));
        t.remove(QRegularExpression(QStringLiteral("<\\?xml[^>]*>|\\n *")));
        const qsizetype debut = t.indexOf(QStringLiteral("<Cours "));
        return debut < 0 ? QString() : t.mid(debut).remove(QStringLiteral("</InfoOV>"));
    }
    static TConteneurCours* Cours(TCorrespondanceBaseXML& AC, uint32_t ANumero = 1)
    {
        return dynamic_cast<TConteneurCours*>(AC.GetConteneur(GenresBaseXML::Cours(), ANumero));
    }
};

const char* const KRessources = "<Professeur id=\"7\" nom=\"Durand\"/><Classe id=\"4\" nom=\"2A\"/><Salle id=\"9\" nom=\"B1\"/>";

TEST_F(ConteneurCours, UnDocumentPorteSesAttributsAuDocumentSuivant)
{
    // Every attribute a base never gives, the weeks and the resources with theirs: written back
    // as read, the document's ids now the abstract numbers.
    const QString cours = QStringLiteral(
        "<Cours id=\"5\" avecinterclasse=\"true\" calendrier=\"3\" domaine=\"[1..30]\" domainecours=\"[1..12]\" duree=\"2\" "
        "effectif=\"24\" matiere=\"0\" memo=\"Salle info\" nombresemaines=\"10\" place=\"14\" placement=\"place\" "
        "variabilite=\"mobile\" volatile=\"true\" semaines=\"Q1\" choixsemaines=\"Q1\">"
        "<Classe domaine=\"[1..12]\" ref=\"4\"/><Professeur ref=\"7\"/><Salle ref=\"9\"/></Cours>");
    std::unique_ptr<TCorrespondanceBaseXML> c = Lire(QString::fromUtf8(KRessources) + cours);
    TConteneurCours* k = Cours(*c);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->FTypePlacement, TypePlacementAbs::Abs_Place);
    EXPECT_EQ(k->FTypeVariabilite, TypeVariabiliteAbs::Abs_Mobile);
    ASSERT_EQ(k->FTabRess.size(), 3u);
    EXPECT_EQ(k->FTabRess[0].Genre, GenresBaseXML::Classe());
    EXPECT_EQ(k->FTabRess[0].Numero, 1u);
    // The teacher, the first resource on the whole year, is written first; the others follow in
    // their order.
    EXPECT_EQ(EcrireCours(*c).toStdString(),
              "<Cours id=\"1\" avecinterclasse=\"true\" calendrier=\"3\" choixsemaines=\"Q1\" domaine=\"[1..30]\" "
                             "domainecours=\"[1..12]\" duree=\"2\" effectif=\"24\" matiere=\"0\" memo=\"Salle info\" "
                             "nombresemaines=\"10\" place=\"14\" placement=\"place\" semaines=\"Q1\" variabilite=\"mobile\" "
                             "volatile=\"true\"><Professeur ref=\"1\"/><Classe domaine=\"[1..12]\" ref=\"1\"/><Salle ref=\"1\"/>"
                             "</Cours>");
}

TEST_F(ConteneurCours, LesValeursParDefautEtCeQueRienNeSert)
{
    struct Cas
    {
        const char* Nom;
        const char* Lu;
        const char* Ecrit;
    };
    const std::vector<Cas> cas{
        // No "domaine": the whole year; "domainecours" defaults to it, "nombresemaines" to its
        // count, "ponderation2" to "ponderation", "semaines" to "AB".
        {"défauts", "<Cours id=\"1\" duree=\"1\"/>", "<Cours id=\"1\" duree=\"1\" matiere=\"0\"/>"},
        {"semaines AB", "<Cours id=\"1\" duree=\"1\" semaines=\"AB\" domaine=\"[1..10]\"/>",
         "<Cours id=\"1\" domaine=\"[1..10]\" duree=\"1\" matiere=\"0\"/>"},
        // No container serves the sites nor the alternations: they read back as 0, on the course
        // and on its resources; an unknown text reads as the first value.
        {"site et alternance", "<Cours id=\"1\" duree=\"1\" site=\"2\" alternance=\"3\"><Professeur ref=\"7\" alternance=\"4\"/></Cours>",
         "<Cours id=\"1\" duree=\"1\" matiere=\"0\"><Professeur ref=\"1\"/></Cours>"},
        {"textes inconnus", "<Cours id=\"1\" duree=\"1\" placement=\"posé\" variabilite=\"souple\"/>",
         "<Cours id=\"1\" duree=\"1\" matiere=\"0\"/>"},
        // Several resources on the whole year: only the first one added moves to the front.
        {"premier élément",
         "<Cours id=\"1\" duree=\"1\"><Classe ref=\"4\" domaine=\"[2]\"/><Salle ref=\"9\"/><Professeur ref=\"7\"/></Cours>",
         "<Cours id=\"1\" duree=\"1\" matiere=\"0\"><Salle ref=\"1\"/><Classe domaine=\"[2]\" ref=\"1\"/><Professeur ref=\"1\"/></Cours>"},
        // A resource of a kind no container serves keeps its place as 0.
        {"partie de division", "<Cours id=\"1\" duree=\"1\"><PartieDivision ref=\"3\"/></Cours>",
         "<Cours id=\"1\" duree=\"1\" matiere=\"0\"><PartieDivision ref=\"0\"/></Cours>"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        std::unique_ptr<TCorrespondanceBaseXML> c = Lire(QString::fromUtf8(KRessources) + QString::fromUtf8(k.Lu));
        EXPECT_EQ(EcrireCours(*c).toStdString(), k.Ecrit);
    }
}

TEST_F(ConteneurCours, LaComparaisonNommeCeQuiDiffere)
{
    struct Cas
    {
        const char* Nom;
        const char* Propre;
        const char* Autre;
        bool NonEvaluable;
        QStringList Erreurs;
    };
    const std::vector<Cas> cas{
        {"identiques", "<Cours id=\"1\" duree=\"2\" place=\"3\"/>", "<Cours id=\"1\" duree=\"2\" place=\"3\"/>", false, {}},
        {"champs",
         "<Cours id=\"1\" duree=\"2\" place=\"3\" calendrier=\"1\" domaine=\"[1..26]\"/>",
         "<Cours id=\"1\" duree=\"1\" place=\"4\" calendrier=\"2\"/>",
         false,
         {QStringLiteral("Duree"), QStringLiteral("Domaine"), QStringLiteral("NumeroCalendrier"), QStringLiteral("PlaceFils")}},
        // A non-evaluable course compares its subject, weeks, calendar, alternation and
        // resources only.
        {"non évaluable",
         "<Cours id=\"1\" duree=\"2\" place=\"3\" calendrier=\"1\" domaine=\"[1..26]\"/>",
         "<Cours id=\"1\" duree=\"1\" place=\"4\" calendrier=\"2\"/>",
         true,
         {QStringLiteral("Domaine"), QStringLiteral("NumeroCalendrier")}},
        // Nothing translates the counterpart's resources outside a comparison of transfers: the
        // own one is missing there. A counterpart without resources records nothing.
        {"ressource manquante", "<Cours id=\"1\" duree=\"1\"><Professeur ref=\"7\"/></Cours>",
         "<Cours id=\"1\" duree=\"1\"><Professeur ref=\"7\"/></Cours>", false, {QStringLiteral("Ressource manquante")}},
        {"autre sans ressource", "<Cours id=\"1\" duree=\"1\"><Professeur ref=\"7\"/></Cours>", "<Cours id=\"1\" duree=\"1\"/>",
         false, {}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        std::unique_ptr<TCorrespondanceBaseXML> propre = Lire(QString::fromUtf8(KRessources) + QString::fromUtf8(k.Propre));
        std::unique_ptr<TCorrespondanceBaseXML> autre = Lire(QString::fromUtf8(KRessources) + QString::fromUtf8(k.Autre));
        TConteneurCours* a = Cours(*propre);
        TConteneurCours* b = Cours(*autre);
        ASSERT_TRUE(a && b);
        a->FNonEvaluable = k.NonEvaluable;
        EXPECT_TRUE(a->CompareInfo(*b));
        QStringList erreurs;
        for (const TypeErreurAbs& e : propre->Erreurs()) {
            EXPECT_EQ(e.Genre, GenresBaseXML::Cours());
            EXPECT_EQ(e.Numero, 1u);
            erreurs << e.Erreur;
        }
        EXPECT_EQ(erreurs, k.Erreurs);
    }
}

} // namespace
} // namespace orv
