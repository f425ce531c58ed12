// Rooms, groups of rooms and teachers read from a fixture base into an XML test base and written back
// into an empty base through the services: the new base holds the same rooms in the same
// group and the same teacher, and reading it again gives the same document.

#include "selftest/basexml/ConteneurGroupeSalleOV.h"
#include "selftest/basexml/ConteneurProfOV.h"
#include "selftest/basexml/ConteneurSalleOV.h"

#include "business/testing/BaseEssaiRelations.h"
#include "data/basexi/ListeNetBases.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/ressources/Ressource.h"
#include "domain/testing/ReferentielEssai.h"
#include "selftest/basexml/CorrespondanceBaseXML.h"
#include "selftest/basexml/DocumentBaseXML.h"
#include "selftest/basexml/GenresConteneurs.h"
#include "services/base/ServiceOV.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/testing/BaseOVEssai.h"
#include "users/base/DroitsFonctionnels.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace orv {
namespace {

// Answers a rights request with the complete mask, so that the services given this source work for
// a user who has all rights.
class TDroitsCompletsEssai : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override
    {
        return ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
    }
};

// Each call gives a fresh correspondence for rooms, groups of rooms and teachers, without links.
// The tests take a separate one for each step, so that what a step knows comes from the document
// or base it read and not from an earlier step.
std::unique_ptr<TCorrespondanceBaseXML> CorrespondanceRessources()
{
    TGenerateursConteneurs g;
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurSalleOV>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurGroupeSalleOV>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurProfOV>()));
    return std::make_unique<TCorrespondanceBaseXML>(std::move(g), TLiensRessources{});
}

// The result is bytes, so two documents can be compared whole, attribute order and layout
// included.
QByteArray Document(TCorrespondanceBaseXML& AC)
{
    QDomDocument d = CreerDocumentBaseXML(QStringLiteral("InfoOV"));
    QDomElement racine = d.documentElement();
    AC.EcrireXML(racine);
    return EcrireDocumentBaseXML(d);
}

// An empty base at rank 0, the open base, with the real resource services (the room checks read
// the open base, as when a test base is made into a new base file); the fixture's base at rank 1:
// a group "Labo" of three rooms Labo 1 to 3 and a room 101 without group.
class ConteneursRessourcesOV : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The base at rank 0 gets its transactions and services before the source is filled: the
        // containers' writing finds the services through the base's own list, here the fixture's.
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        CreerServicesRessources(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(CreerPartage<TDroitsCompletsEssai>()));
        TSetupBaseXi::SetListeProxies(F.Base, &Liste);

        (void)DonnerListeNetBases().GetNetBase(1, F.Instanciateur.get());
        Source.Base = F.Instanciateur->Base(1);
        // A fatal failure here keeps the test body from running, so the tests use Source.Base
        // without checking it.
        ASSERT_NE(Source.Base, nullptr);
        for (int32_t i = 0; i < Source.Base->NombreTables(); ++i)
            test::NumeroterIdents(*Source.Base->Table(i));
        // The room given a count of 3 becomes the group; the three rooms linked to it make the
        // count and the links agree.
        Labo = Source.Salle(QStringLiteral("Labo"), 3);
        for (const char* nom : {"Labo 1", "Labo 2", "Labo 3"}) {
            Salles.push_back(Source.Salle(QString::fromLatin1(nom)));
            (void)Source.Relier(Labo, Salles.back());
        }
        Salles.push_back(Source.Salle(QStringLiteral("101")));
    }
    void TearDown() override
    {
        DonnerListeNetBases().FreeNetBase(1);
        // The base holds a plain pointer to the list, so it is detached before the list is
        // emptied.
        TSetupBaseXi::SetListeProxies(F.Base, nullptr);
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }

    // The rooms of the base that are not groups, in number order.
    static std::vector<uint32_t> SallesSeules(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumeros)
    {
        // Groups of rooms are resources of the same kind as rooms, hence the second test. The
        // order of the numbers received is kept, and the round trip indexes the result by it.
        std::vector<uint32_t> r;
        for (uint32_t n : ANumeros) {
            TypeRessource res;
            if (ABase.XiRessource()->TryGet(n, res) && res.Genre == TypeGenreRessource::Salle
                && !TRequetesSalles::EstUnGroupeDeSalles(res))
                r.push_back(n);
        }
        return r;
    }

    // Declared first and so destroyed last, after the transactions and the service list that were
    // attached to its base.
    test::TBaseEssaiVide F;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    test::TRemplissageBaseEssai Source;
    uint32_t Labo = 0;
    // Positions 0 to 2 are Labo 1 to 3 and position 3 is room 101.
    std::vector<uint32_t> Salles;
};

// Goes from base to document, from document to the empty base, then from that base to a second
// document, and requires both documents to be equal.
TEST_F(ConteneursRessourcesOV, LesSallesEtLeurGroupeFontLAllerRetourParUneBaseVide)
{
    TBaseXiOV& source = *Source.Base;
    TypeRessource labo1;
    ASSERT_TRUE(source.XiRessource()->TryGet(Salles[0], labo1));
    // A code and a head-count other than the defaults, so that their attributes are written and
    // their way through the base can be seen.
    labo1.Code = QStringLiteral("L1");
    labo1.EffectifSaisi = 18;
    source.XiRessource()->ModifierCS(Salles[0], labo1);

    auto lue = CorrespondanceRessources();
    // Only the rooms are asked for; the group in the document comes from the rooms that belong to
    // it.
    lue->AjouterElements(1, GenresBaseXML::Salle(), Salles);
    const QByteArray document = Document(*lue);
    EXPECT_TRUE(document.contains("<GroupeSalle"));
    EXPECT_TRUE(document.contains("nbocc=\"3\""));
    EXPECT_TRUE(document.contains("code=\"L1\""));

    QDomDocument d;
    ASSERT_TRUE(bool(d.setContent(document)));
    auto relue = CorrespondanceRessources();
    relue->LireXML(d.documentElement());
    TBaseXiOV& vide = *F.Base;
    // The base may hold resources before the write, so the new ones are found by difference.
    const std::vector<uint32_t> avant = vide.XiRessource()->NumerosArticles();
    EXPECT_TRUE(relue->EcrireBase(0, QString()).empty());

    std::vector<uint32_t> nouveaux;
    for (uint32_t n : vide.XiRessource()->NumerosArticles())
        if (std::find(avant.begin(), avant.end(), n) == avant.end())
            nouveaux.push_back(n);
    const std::vector<uint32_t> salles = SallesSeules(vide, nouveaux);
    // Three rooms of the group and room 101; the group itself was filtered out. Index 0 being Labo
    // 1 relies on creation following the document's order.
    ASSERT_EQ(salles.size(), 4u);
    TypeRessource l1;
    ASSERT_TRUE(vide.XiRessource()->TryGet(salles[0], l1));
    EXPECT_EQ(l1.Nom, QStringLiteral("Labo 1"));
    EXPECT_EQ(l1.Code, QStringLiteral("L1"));
    EXPECT_EQ(l1.EffectifSaisi, 18u);
    const uint32_t groupe = vide.RequetesSalles()->NumeroGroupeDeSalles(salles[0]);
    ASSERT_NE(groupe, 0u);
    EXPECT_EQ(vide.RequetesSalles()->ListeSallesDuGroupeDeSalles(groupe).Count(), 3);
    EXPECT_EQ(vide.RequetesSalles()->NumeroGroupeDeSalles(salles[3]), 0u);

    auto depuisVide = CorrespondanceRessources();
    depuisVide->AjouterElements(0, GenresBaseXML::Salle(), salles);
    // Equality does not depend on the base numbers, because the document carries abstract ids.
    EXPECT_EQ(Document(*depuisVide), document);
    // The new base read back through what the document wrote compares with the document.
    auto comparee = CorrespondanceRessources();
    for (const TypeErreurAbs& e : comparee->ComparerCorrespondance(*relue, 0))
        ADD_FAILURE() << e.Genre.toStdString() << " " << e.Numero << " " << e.Erreur.toStdString();
}

// The same path for a teacher, changed first so that first name, code and both maxima have values
// to carry.
TEST_F(ConteneursRessourcesOV, UnProfesseurEtSesMaximaFontLAllerRetour)
{
    TBaseXiOV& source = *Source.Base;
    const uint32_t prof = Source.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    TypeRessource r;
    ASSERT_TRUE(source.XiRessource()->TryGet(prof, r));
    r.Prenom = QStringLiteral("Anne");
    r.Code = QStringLiteral("DUR");
    r.MaxHeuresJour = 6;
    r.MaxHeuresHebdo = 18;
    source.XiRessource()->ModifierCS(prof, r);

    auto lue = CorrespondanceRessources();
    lue->AjouterElements(1, GenresBaseXML::Professeur(), {prof});
    const QByteArray document = Document(*lue);
    QDomDocument d;
    ASSERT_TRUE(bool(d.setContent(document)));
    auto relue = CorrespondanceRessources();
    relue->LireXML(d.documentElement());
    TBaseXiOV& vide = *F.Base;
    const std::vector<uint32_t> avant = vide.XiRessource()->NumerosArticles();
    EXPECT_TRUE(relue->EcrireBase(0, QString()).empty());
    std::vector<uint32_t> nouveaux;
    for (uint32_t n : vide.XiRessource()->NumerosArticles())
        if (std::find(avant.begin(), avant.end(), n) == avant.end())
            nouveaux.push_back(n);
    // One new number shows that setting the maxima changes the created teacher and adds no record.
    ASSERT_EQ(nouveaux.size(), 1u);
    TypeRessource ecrit;
    ASSERT_TRUE(vide.XiRessource()->TryGet(nouveaux[0], ecrit));
    EXPECT_EQ(ecrit.Genre, TypeGenreRessource::Professeur);
    EXPECT_EQ(ecrit.Nom, QStringLiteral("Durand"));
    EXPECT_EQ(ecrit.Prenom, QStringLiteral("Anne"));
    EXPECT_EQ(ecrit.Code, QStringLiteral("DUR"));
    // Both maxima are above 0, so both setters of the writing are exercised.
    EXPECT_EQ(ecrit.MaxHeuresJour, 6u);
    EXPECT_EQ(ecrit.MaxHeuresHebdo, 18u);

    auto depuisVide = CorrespondanceRessources();
    depuisVide->AjouterElements(0, GenresBaseXML::Professeur(), nouveaux);
    EXPECT_EQ(Document(*depuisVide), document);
}

} // namespace
} // namespace orv
