// The resource containers of the XML test bases through a correspondence read from a document:
// defaults left unwritten, references translated from the document's ids to abstract numbers
// (the linked options and tutorial groups among them), the anonymised teacher, and the records
// of a comparison with a counterpart.

#include "selftest/basexml/ConteneurClasse.h"
#include "selftest/basexml/ConteneurGroupeOptionTD.h"
#include "selftest/basexml/ConteneurGroupeSalle.h"
#include "selftest/basexml/ConteneurMatiere.h"
#include "selftest/basexml/ConteneurPartition.h"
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

// The option and tutorial-group containers share one class; this subclass adds the element name
// the generator is to work with. The tests still cast to the shared class to read the links.
class TConteneurOptionEssai : public TConteneurGroupeOptionTD
{
public:
    using TConteneurGroupeOptionTD::TConteneurGroupeOptionTD;
    static QString NomNoeudXML() { return GenresBaseXML::Option(); }
};

// The same class under the tutorial group's element name, which makes it a kind with its own
// numbering beside the options.
class TConteneurTDEssai : public TConteneurGroupeOptionTD
{
public:
    using TConteneurGroupeOptionTD::TConteneurGroupeOptionTD;
    static QString NomNoeudXML() { return GenresBaseXML::TD(); }
};

// Registers the eight kinds that the documents below use. The expected texts list their elements
// in this same order, so moving a generator would call for checking them. No links are handed
// over: the references come from attributes of the elements.
std::unique_ptr<TCorrespondanceBaseXML> CreerCorrespondance(bool ARot13 = false)
{
    TGenerateursConteneurs g;
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurClasse>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurPartition>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurOptionEssai>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurTDEssai>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurMatiere>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurProf>()));
    // The parameter goes to the last generator added, so this must stay directly after the
    // teacher's.
    if (ARot13)
        g.back()->AjouterParametre(QStringLiteral("ROT13"), QStringLiteral("1"));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurGroupeSalle>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurSalle>()));
    return std::make_unique<TCorrespondanceBaseXML>(std::move(g), TLiensRessources{});
}

class ConteneursRessources : public ::testing::Test
{
protected:
    // Wraps a fragment in a root element and gives that root back. A fragment that does not parse
    // is reported with EXPECT, since ASSERT needs a function returning void. Each call replaces
    // the document's content.
    QDomElement Lire(const QString& ATexte)
    {
        EXPECT_TRUE(FDocument.setContent(QStringLiteral("<InfoOV>") + ATexte + QStringLiteral("</InfoOV>")));
        return FDocument.documentElement();
    }
    // What a correspondence writes, as compact text of the root's content.
    static QString Ecrire(TCorrespondanceBaseXML& AC)
    {
        QDomDocument doc;
        QDomElement racine = doc.createElement(QStringLiteral("InfoOV"));
        doc.appendChild(racine);
        AC.EcrireXML(racine);
        QString t = QString::fromUtf8(EcrireDocumentBaseXML(doc));
        // Drops the XML declaration, then each line break with the spaces that indent the next
        // line, so that the remaining elements stand side by side as in the expected strings.
        t.remove(QRegularExpression(QStringLiteral("<\\?xml[^>]*>|\\n *")));
        t.remove(QStringLiteral("<InfoOV>"));
        t.remove(QStringLiteral("</InfoOV>"));
        return t;
    }
    QDomDocument FDocument;
};

TEST_F(ConteneursRessources, UnDocumentSeRelitEtSeReecritTelQuel)
{
    // Already in abstract numbering (ids 1, 2…) and in the writer's order ("id", then the other
    // attributes by name): written back as it stands, defaults omitted.
    const QString document = QStringLiteral(
        "<Classe id=\"1\" calendrier=\"2\" code=\"3A\" effectif=\"25\" maxheuresjour=\"6\" nom=\"3A\"/>"
        "<Partition id=\"1\" classe=\"1\" nom=\"Langues\"/>"
        "<Option id=\"1\" lientd=\"1..2\" nom=\"Latin\" partition=\"1\"/>"
        "<TD id=\"1\" lientd=\"2\" nom=\"Anglais\" partition=\"1\"/>"
        "<TD id=\"2\" nom=\"Espagnol\" partition=\"1\"/>"
        "<Matiere id=\"1\" couleur=\"255\" libelle=\"Mathématiques\" matiereincomp=\"1\" maxheures=\"4\" nom=\"MATHS\"/>"
        "<Professeur id=\"1\" maxheureshedbo=\"18\" nom=\"Dupont\" prenom=\"Jeanne\"/>"
        "<GroupeSalle id=\"1\" nbocc=\"2\" nom=\"Labos\" site=\"1\"/>"
        "<Salle id=\"1\" gref=\"1\" nom=\"B12\" occ=\"true\"/>"
        "<Salle id=\"2\" effectif=\"30\" nom=\"B13\"/>");
    // The option names tutorial groups 1 and 2 as the range "1..2" before their elements appear,
    // so the read also has to cope with references to elements further on.
    std::unique_ptr<TCorrespondanceBaseXML> c = CreerCorrespondance();
    c->LireXML(Lire(document));
    EXPECT_EQ(Ecrire(*c).toStdString(), document.toStdString());
}

TEST_F(ConteneursRessources, LesReferencesSontTraduitesDesIdsDuDocument)
{
    // A reduced document keeps the ids of the full one; every reference follows its resource.
    std::unique_ptr<TCorrespondanceBaseXML> c = CreerCorrespondance();
    // Each kind is numbered from 1 in document order: tutorial groups 31 and 32 become 1 and 2,
    // subjects 5 and 8 become 1 and 2, and class 7, partition 9, option 40, group of rooms 12 and
    // room 3 each become 1. Containers are then fetched by these numbers and not by the ids.
    c->LireXML(Lire(QStringLiteral("<Classe id=\"7\" nom=\"3A\"/>"
                                   "<Partition id=\"9\" nom=\"Langues\" classe=\"7\"/>"
                                   "<Option id=\"40\" nom=\"Latin\" partition=\"9\" lientd=\"31,33\"/>"
                                   "<TD id=\"31\" nom=\"Anglais\" partition=\"9\" lienopt=\"40\"/>"
                                   "<TD id=\"32\" nom=\"Espagnol\" partition=\"9\"/>"
                                   "<Matiere id=\"5\" nom=\"A\" matiereincomp=\"5,8\" couleur=\"1\" discipline=\"4\"/>"
                                   "<Matiere id=\"8\" nom=\"B\" couleur=\"2\"/>"
                                   "<GroupeSalle id=\"12\" nom=\"Labos\"/>"
                                   "<Salle id=\"3\" nom=\"B12\" gref=\"12\"/>")));
    auto* partition = dynamic_cast<TConteneurPartition*>(c->GetConteneur(GenresBaseXML::Partition(), 1));
    ASSERT_NE(partition, nullptr);
    EXPECT_EQ(partition->FNumeroClasse, 1u);
    auto* option = dynamic_cast<TConteneurGroupeOptionTD*>(c->GetConteneur(GenresBaseXML::Option(), 1));
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->FPartition, 1u);
    // TD 33 is not in the document: left out.
    EXPECT_TRUE(option->FRelTd.EgalValeurs({1}));
    auto* td = dynamic_cast<TConteneurGroupeOptionTD*>(c->GetConteneur(GenresBaseXML::TD(), 1));
    ASSERT_NE(td, nullptr);
    // The link is held from both ends: option 40 names group 31 and group 31 names option 40, and
    // each end is translated through the other's kind.
    EXPECT_TRUE(td->FRelOpt.EgalValeurs({1}));
    auto* matiere = dynamic_cast<TConteneurMatiere*>(c->GetConteneur(GenresBaseXML::Matiere(), 1));
    ASSERT_NE(matiere, nullptr);
    // Subject 5 names itself and the later subject 8, so "5,8" gives 1 and 2, written below as the
    // range "1..2".
    EXPECT_TRUE(matiere->FMatiereIncomp.EgalValeurs({1, 2}));
    // The document says 4, but a discipline is not resolved to any container and reads as 0; the
    // expected text therefore has no such attribute.
    EXPECT_EQ(matiere->FNumeroDiscipline, 0u);
    auto* salle = dynamic_cast<TConteneurSalle*>(c->GetConteneur(GenresBaseXML::Salle(), 1));
    ASSERT_NE(salle, nullptr);
    EXPECT_EQ(salle->FGroupe, 1u);
    // The new ids and translated references are written, the dropped reference 33 is gone, and the
    // attributes come out in the writer's order although some were given in another.
    EXPECT_EQ(Ecrire(*c).toStdString(), std::string("<Classe id=\"1\" nom=\"3A\"/>"
                                                    "<Partition id=\"1\" classe=\"1\" nom=\"Langues\"/>"
                                                    "<Option id=\"1\" lientd=\"1\" nom=\"Latin\" partition=\"1\"/>"
                                                    "<TD id=\"1\" lienopt=\"1\" nom=\"Anglais\" partition=\"1\"/>"
                                                    "<TD id=\"2\" nom=\"Espagnol\" partition=\"1\"/>"
                                                    "<Matiere id=\"1\" couleur=\"1\" matiereincomp=\"1..2\" nom=\"A\"/>"
                                                    "<Matiere id=\"2\" couleur=\"2\" nom=\"B\"/>"
                                                    "<GroupeSalle id=\"1\" nom=\"Labos\"/>"
                                                    "<Salle id=\"1\" gref=\"1\" nom=\"B12\"/>"));
}

TEST_F(ConteneursRessources, LesNomsParDefautEtLesValeursAbsentes)
{
    std::unique_ptr<TCorrespondanceBaseXML> c = CreerCorrespondance();
    // The subject carries a colour, as its reading fails without one; the other elements have
    // nothing but an id.
    c->LireXML(Lire(QStringLiteral("<Classe id=\"4\"/><Matiere id=\"2\" couleur=\"0\"/><Professeur id=\"6\"/>"
                                   "<Salle id=\"3\"/><GroupeSalle id=\"5\"/>")));
    auto* classe = dynamic_cast<TConteneurClasse*>(c->GetConteneur(GenresBaseXML::Classe(), 1));
    auto* matiere = dynamic_cast<TConteneurMatiere*>(c->GetConteneur(GenresBaseXML::Matiere(), 1));
    auto* prof = dynamic_cast<TConteneurProf*>(c->GetConteneur(GenresBaseXML::Professeur(), 1));
    auto* salle = dynamic_cast<TConteneurSalle*>(c->GetConteneur(GenresBaseXML::Salle(), 1));
    auto* groupe = dynamic_cast<TConteneurGroupeSalle*>(c->GetConteneur(GenresBaseXML::GroupeSalle(), 1));
    ASSERT_TRUE(classe && matiere && prof && salle && groupe);
    // A missing name is built from the document's id and not from the abstract number: class 4 is
    // number 1 but is named "Classe 4". Rooms and groups of rooms both use the prefix "Partition".
    EXPECT_EQ(classe->FNom, QStringLiteral("Classe 4"));
    EXPECT_EQ(matiere->FNom, QStringLiteral("Matiere 2"));
    EXPECT_EQ(prof->FNom, QStringLiteral("Prof 6"));
    EXPECT_EQ(salle->FNom, QStringLiteral("Partition 3"));
    EXPECT_EQ(groupe->FNom, QStringLiteral("Partition 5"));
    // No group and no site: neither is written.
    EXPECT_EQ(salle->FGroupe, 0u);
    EXPECT_EQ(salle->FSite, -1);
    EXPECT_EQ(groupe->FSite, -1);
}

TEST_F(ConteneursRessources, UneCouleurAbsenteArreteLaLecture)
{
    std::unique_ptr<TCorrespondanceBaseXML> c = CreerCorrespondance();
    EXPECT_THROW(c->LireXML(Lire(QStringLiteral("<Matiere id=\"1\" nom=\"A\"/>"))), Exception);
}

// ROT13 moves a letter 13 places in an alphabet of 26, so D gives Q and Q gives D. Both writes
// must use the same correspondence: the first leaves the changed names in the container, and the
// second starts from them.
TEST_F(ConteneursRessources, UnProfAnonymiseDeuxFoisRedevientClair)
{
    std::unique_ptr<TCorrespondanceBaseXML> c = CreerCorrespondance(true);
    c->LireXML(Lire(QStringLiteral("<Professeur id=\"1\" nom=\"Dupont\" prenom=\"Jeanne\"/>")));
    EXPECT_EQ(Ecrire(*c).toStdString(), std::string("<Professeur id=\"1\" nom=\"Qhcbag\" prenom=\"Wrnaar\"/>"));
    EXPECT_EQ(Ecrire(*c).toStdString(), std::string("<Professeur id=\"1\" nom=\"Dupont\" prenom=\"Jeanne\"/>"));
}

// Each kind compared with a counterpart that differs: (document of this side, of the other
// side, kind, records expected, comparison result).
struct CasComparaison
{
    const char* Propre;
    const char* Autre;
    QString Genre;
    // In the order of recording, since the lists are compared element by element.
    QStringList Erreurs;
    // The returned value does not tell whether differences were found: a class or room that
    // differs still gives true, while the two groups of rooms here give false.
    bool Resultat;
};

TEST_F(ConteneursRessources, LaComparaisonNommeCeQuiDiffere)
{
    // In the messages the counterpart's value stands before the own one: 3B comes before 3A for an
    // own name 3A. The second case shows that a head-count of 3 against none leaves no record for
    // a class. The room case gives the flag as "1", which reads as true.
    const std::vector<CasComparaison> cas{
        {"<Classe id=\"1\" nom=\"3A\" calendrier=\"2\"/>", "<Classe id=\"1\" nom=\"3B\"/>", GenresBaseXML::Classe(),
         {QStringLiteral("Erreur Nom : 3B <> 3A"), QStringLiteral("Erreur NumeroCalendrier : 0 <> 2")}, true},
        {"<Classe id=\"1\" nom=\"3A\" effectif=\"3\"/>", "<Classe id=\"1\" nom=\"3A\"/>", GenresBaseXML::Classe(), {}, true},
        {"<Matiere id=\"1\" nom=\"M\" libelle=\"Maths\" couleur=\"1\"/>",
         "<Matiere id=\"1\" nom=\"N\" libelle=\"Math\" couleur=\"2\"/>", GenresBaseXML::Matiere(),
         {QStringLiteral("Erreur Libelle : Math <> Maths"), QStringLiteral("Erreur Nom : N <> M")}, true},
        {"<Professeur id=\"1\" nom=\"Dupont\" prenom=\"Jeanne\"/>", "<Professeur id=\"1\" nom=\"Dupond\" prenom=\"Jean\"/>",
         GenresBaseXML::Professeur(), {QStringLiteral("Erreur Nom : Dupond <> Dupont"), QStringLiteral("Erreur Prenom : Jean <> Jeanne")},
         true},
        {"<Salle id=\"1\" nom=\"B12\" occ=\"1\" site=\"2\"/>", "<Salle id=\"1\" nom=\"B12\"/>", GenresBaseXML::Salle(),
         {QStringLiteral("occurence"), QStringLiteral("site")}, true},
        {"<GroupeSalle id=\"1\" nom=\"L\" nbocc=\"2\"/>", "<GroupeSalle id=\"1\" nom=\"L\" nbocc=\"3\"/>",
         GenresBaseXML::GroupeSalle(), {QStringLiteral("occurence")}, false},
        {"<GroupeSalle id=\"1\" nom=\"L\" site=\"1\"/>", "<GroupeSalle id=\"1\" nom=\"L\"/>", GenresBaseXML::GroupeSalle(),
         {QStringLiteral("site")}, false},
    };
    for (const CasComparaison& k : cas) {
        // A new pair for each case keeps the records of one case out of the next.
        std::unique_ptr<TCorrespondanceBaseXML> propre = CreerCorrespondance();
        std::unique_ptr<TCorrespondanceBaseXML> autre = CreerCorrespondance();
        propre->LireXML(Lire(QString::fromUtf8(k.Propre)));
        autre->LireXML(Lire(QString::fromUtf8(k.Autre)));
        TConteneur* a = propre->GetConteneur(k.Genre, 1);
        TConteneur* b = autre->GetConteneur(k.Genre, 1);
        ASSERT_TRUE(a && b) << k.Propre;
        EXPECT_EQ(a->CompareInfo(*b), k.Resultat) << k.Propre;
        QStringList erreurs;
        // The records gather on the correspondence of the container that was asked, here propre;
        // the counterpart's is not looked at.
        for (const TypeErreurAbs& e : propre->Erreurs()) {
            EXPECT_EQ(e.Genre, k.Genre) << k.Propre;
            erreurs << e.Erreur;
        }
        EXPECT_EQ(erreurs, k.Erreurs) << k.Propre;
    }
}

TEST_F(ConteneursRessources, UnConteneurDUneAutreClasseNeSeComparePas)
{
    std::unique_ptr<TCorrespondanceBaseXML> c = CreerCorrespondance();
    c->LireXML(Lire(QStringLiteral("<Classe id=\"1\"/><Salle id=\"1\"/>")));
    TConteneur* classe = c->GetConteneur(GenresBaseXML::Classe(), 1);
    TConteneur* salle = c->GetConteneur(GenresBaseXML::Salle(), 1);
    ASSERT_TRUE(classe && salle);
    // Both elements have number 1, so the class alone decides; the refusal is tested from either
    // side.
    EXPECT_FALSE(classe->CompareInfo(*salle));
    EXPECT_FALSE(salle->CompareInfo(*classe));
    // A refusal happens before any field is compared, so it leaves no record.
    EXPECT_TRUE(c->Erreurs().empty());
}

} // namespace
} // namespace orv
