/*
 * Checks the requests on classes, their parts, groups, families and calendars, and on what a
 * teacher teaches, by comparing their results with numbers recorded while a small base is filled.
 * The fixture rebuilds that base before each test, so a test may add or destroy articles without
 * touching the others. Each test completes the base through the helpers, then calls the requests
 * object held by the same base. Expected arrays are compared whole, so the order of the results is
 * checked as well as their content.
 */
#include "timetable/requetes/RequetesClasses.h"

#include "data/xi/ExceptionsXi.h"
#include "timetable/requetes/RequetesProfesseurs.h"
#include "timetable/testing/RequetesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// A class with two TD parts and an option, in a group; a teacher.
class ClassesEtParties : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Classe = b.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        Td1 = b.Ressource(TypeGenreRessource::TD, QStringLiteral("6A-TD1"));
        Td2 = b.Ressource(TypeGenreRessource::TD, QStringLiteral("6A-TD2"));
        Option = b.Ressource(TypeGenreRessource::Option, QStringLiteral("Latin"));
        Groupe = b.Ressource(TypeGenreRessource::Groupe, QStringLiteral("G"));
        Prof = b.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Dupont"));
        // The numbers of these three relations are kept because one request returns relations
        // instead of resources; the links of the group are not compared by number.
        RTd1 = b.Contenir(Classe, Td1);
        RTd2 = b.Contenir(Classe, Td2);
        ROption = b.Contenir(Classe, Option);
        b.Contenir(Groupe, Classe);
        // The option is put in the group directly, besides belonging to the class. The parts Td1
        // and Td2 are not, which lets the tests tell direct membership from membership through the
        // class.
        b.Contenir(Groupe, Option);
        // The two TD share a partition and the option sits alone in another one, so Td1 has
        // exactly one neighbour and the option none.
        PartitionTd = b.Partition(Classe, {Td1, Td2});
        b.Partition(Classe, {Option});
    }
    // Works on a copy of the article: the change is applied to the copy, and the base sees it only
    // once ModifierCS writes it back.
    void ChangerRessource(uint32_t ANumero, const std::function<void(TypeRessource&)>& AChangement)
    {
        TypeRessource r = b.C.R.Ressources->Get(ANumero);
        AChangement(r);
        b.C.R.Ressources->ModifierCS(ANumero, r);
    }
    // The article is initialised before its fields are set, so that the initialisation cannot undo
    // the name or the genre. The genre is the one Ranger uses for its relations.
    uint32_t Famille(const QString& ANom)
    {
        TypeFamille f;
        b.Familles.InitialiserArticle(f);
        f.Nom = ANom;
        f.Genres.Inclure(TypeGenreFamilles::GF_Classes);
        return b.Familles.CreerCS(f);
    }
    uint32_t SousFamille(uint32_t AFamille, const QString& ANom)
    {
        TypeSousFamille s;
        s.NumeroFamille = AFamille;
        s.Nom = ANom;
        return b.SousFamilles.CreerCS(s);
    }
    // Each call adds one relation, so an element may be filed under several sub-families of the
    // same family, as Td2 is below.
    void Ranger(uint32_t AElement, uint32_t AFamille, uint32_t ASousFamille)
    {
        TypeRelationFamille r;
        r.NumeroElement = AElement;
        r.GenreFamille = TypeGenreFamilles::GF_Classes;
        r.NumeroFamille = AFamille;
        r.NumeroSousFamille = ASousFamille;
        b.RelationsFamille.CreerCS(r);
    }

    TBaseRequetesEssai b;
    uint32_t Classe = 0, Td1 = 0, Td2 = 0, Option = 0, Groupe = 0, Prof = 0;
    uint32_t RTd1 = 0, RTd2 = 0, ROption = 0, PartitionTd = 0;
};

} // namespace

TEST_F(ClassesEtParties, PartiesEtGroupesDUneClasse)
{
    const TRequetesClasses& q = *b.RequetesClasses;
    EXPECT_EQ(q.ListeTdsOptionsDeClasseNumero(Classe).CopierVersTableau(), (std::vector<uint32_t>{Td1, Td2, Option}));
    EXPECT_EQ(q.ListeTdsDeClasseNumero(Classe).CopierVersTableau(), (std::vector<uint32_t>{Td1, Td2}));
    EXPECT_EQ(q.ListeRelationsTdsOptionsDeClasseNumero(Classe).CopierVersTableau(),
              (std::vector<uint32_t>{RTd1, RTd2, ROption}));
    // The group does contain the class and the option, yet it has no parts: the request looks for
    // the parts of a class, not for any content.
    EXPECT_TRUE(q.ListeTdsOptionsDeClasseNumero(Groupe).EstVide());
    EXPECT_TRUE(q.ListeTdsOptionsDeClasseNumero(999).EstVide());
    EXPECT_TRUE(q.ListeRelationsTdsOptionsDeClasseNumero(Prof).EstVide());
    // An unknown number is an error here, whereas the list of parts above answers it with an empty
    // list.
    EXPECT_THROW((void)q.ListeRelationsTdsOptionsDeClasseNumero(999), EExceptionArticleInexistant);

    // The part asked about is left out of its own partition's list.
    EXPECT_EQ(q.NumerosTDDeLaMemePartition(Td1), std::vector<uint32_t>{Td2});
    EXPECT_TRUE(q.NumerosTDDeLaMemePartition(Option).empty());
    EXPECT_TRUE(q.IlExisteUneRessourceDeNomEtPartition(QStringLiteral("6A-TD2"), PartitionTd));
    // The name must match in case too.
    EXPECT_FALSE(q.IlExisteUneRessourceDeNomEtPartition(QStringLiteral("6a-td2"), PartitionTd));

    EXPECT_EQ(q.ListeGroupesDeRessourceNumero(Classe), std::vector<uint32_t>{Groupe});
    EXPECT_EQ(q.ListeGroupesDeRessourceNumero(Option), std::vector<uint32_t>{Groupe});
    // Membership does not go down from a class to its parts: Classe is in Groupe, Td1 is not.
    EXPECT_TRUE(q.ListeGroupesDeRessourceNumero(Td1).empty());
    EXPECT_TRUE(q.ListeGroupesDeRessourceNumero(Prof).empty());
    EXPECT_TRUE(q.LaRessourceNumeroEstDansLeGroupeNumero(Option, Groupe));
    EXPECT_FALSE(q.LaRessourceNumeroEstDansLeGroupeNumero(Td1, Groupe));
    EXPECT_FALSE(q.LaRessourceNumeroEstDansLeGroupeNumero(Prof, Groupe));
    // Td1 exists but is no group holding the class, so the answer is false; only a group number
    // without an article throws, as the next check shows.
    EXPECT_FALSE(q.LaRessourceNumeroEstDansLeGroupeNumero(Classe, Td1));
    EXPECT_THROW((void)q.LaRessourceNumeroEstDansLeGroupeNumero(Classe, 999), EExceptionArticleInexistant);

    EXPECT_EQ(q.NumeroMere(Td2), Classe);
    // A class is its own mother, and 0 is the answer for a number that does not exist.
    EXPECT_EQ(q.NumeroMere(Classe), Classe);
    EXPECT_EQ(q.NumeroMere(999), 0u);
}

TEST_F(ClassesEtParties, LeGroupeVideNEstJamaisUnGroupe)
{
    const uint32_t vide = b.Ressource(TypeGenreRessource::Groupe, QString());
    b.C.R.Ressources->SetNumeroArticleVide(TypeGenreRessource::Groupe, vide);
    // The class now has two containing groups, but the one declared as the empty article of its
    // genre must not come out.
    b.Contenir(vide, Classe);
    EXPECT_EQ(b.RequetesClasses->ListeGroupesDeRessourceNumero(Classe), std::vector<uint32_t>{Groupe});
}

TEST_F(ClassesEtParties, PartiesDUneRubrique)
{
    const uint32_t niveaux = Famille(QStringLiteral("Niveaux"));
    const uint32_t langues = Famille(QStringLiteral("Langues"));
    const uint32_t debutants = SousFamille(niveaux, QStringLiteral("Débutants"));
    const uint32_t avances = SousFamille(niveaux, QStringLiteral("Avancés"));
    const uint32_t anglais = SousFamille(langues, QStringLiteral("Anglais"));
    Ranger(Td1, niveaux, debutants);
    Ranger(Td2, niveaux, debutants);
    Ranger(Td2, niveaux, avances);
    Ranger(Option, langues, anglais);
    struct Cas
    {
        uint32_t Famille, Rubrique;
        int32_t Nombre;
    };
    // Rubric 0 counts the parts not filed in the family: only Option for niveaux, Td1 and Td2 for
    // langues. Td2 has two sub-families and counts in both, so niveaux gives 2 + 1 + 1 = 4 for
    // three parts.
    for (const Cas& c : {Cas{niveaux, debutants, 2}, Cas{niveaux, avances, 1}, Cas{niveaux, 0, 1},
                         Cas{langues, anglais, 1}, Cas{langues, 0, 2}}) {
        SCOPED_TRACE(::testing::Message() << "famille " << c.Famille << ", rubrique " << c.Rubrique);
        EXPECT_EQ(b.RequetesClasses->NombreTDOptDeLaClassePourLaRubrique(Classe, c.Famille, c.Rubrique), c.Nombre);
    }
}

TEST_F(ClassesEtParties, MemeCalendrier)
{
    TypeCalendrier c;
    c.Libelle = QStringLiteral("Semestres");
    const uint32_t semestres = b.C.R.Calendriers->CreerCS(c);
    const uint32_t disparue = b.Ressource(TypeGenreRessource::Classe, QStringLiteral("5A"));
    ChangerRessource(disparue, [&](TypeRessource& r) { r.NumeroCalendrier = semestres; });
    const TRequetesClasses& q = *b.RequetesClasses;
    // With no resource there is nothing to disagree, so the answer is true.
    EXPECT_TRUE(q.LesRessourcesOntLeMemeCalendrier({}));
    EXPECT_TRUE(q.LesRessourcesOntLeMemeCalendrier({Classe, Td1}));
    EXPECT_FALSE(q.LesRessourcesOntLeMemeCalendrier({Classe, disparue}));
    b.C.R.Ressources->DetruireCS(disparue);
    // Only one resource of the array still exists.
    EXPECT_TRUE(q.LesRessourcesOntLeMemeCalendrier({disparue, Classe, 998}));
}

TEST_F(ClassesEtParties, CeQuUnProfesseurEnseigne)
{
    const TRequetesProfesseurs& q = *b.RequetesProfesseurs;
    EXPECT_TRUE(q.ListeMatieres(Prof).empty());
    EXPECT_TRUE(q.ListePublics(Prof).empty());
    EXPECT_TRUE(q.ListeRegroupements(Prof).empty());

    const uint32_t maths = b.K.UneMatiere(QStringLiteral("Maths"));
    const uint32_t latin = b.K.UneMatiere(QStringLiteral("Latin"));
    TypeRelationRessourceMatiere rm;
    rm.NumeroRessource = Prof;
    rm.NumeroMatiere = maths;
    b.RelationsRessourceMatiere.CreerCS(rm);
    TypeRelationProfesseurDiplome d;
    d.NumeroProfesseur = Prof;
    // The diploma field receives the number of a TD, which is how Td2 becomes one of the teacher's
    // audiences without any course.
    d.NumeroDiplome = Td2;
    b.RelationsProfesseurDiplome.CreerCS(d);
    // The subject latin reaches the teacher only through this course, maths only through the
    // relation above; the list must bring both sources together.
    const uint32_t cours = b.C.UnCours([&](TypeCours& c) { c.NumeroMatiere = latin; });
    b.Lier(cours, Prof, TBaseRequetesEssai::Semaines(1, 4));
    b.Lier(cours, Option, TBaseRequetesEssai::Semaines(1, 4));
    // A parent course is not one of the teacher's courses.
    const uint32_t pere = b.Cours(TypeParenteCours::CoursPere, TypeEtatCours::APoser, 0, 2,
                                  TBaseRequetesEssai::Semaines(1, 4));
    b.Lier(pere, Prof, TBaseRequetesEssai::Semaines(1, 4));
    // Td1 is tied to the teacher by the parent course alone, so its absence from the audiences
    // below proves that parent courses are skipped.
    b.Lier(pere, Td1, TBaseRequetesEssai::Semaines(1, 4));

    EXPECT_EQ(q.ListeMatieres(Prof), (std::vector<uint32_t>{maths, latin}));
    EXPECT_EQ(q.ListeRessources(Prof, TypeGenreRessource::TD), std::vector<uint32_t>{Td2});
    EXPECT_EQ(q.ListePublics(Prof), (std::vector<uint32_t>{Td2, Option}));
    // Groupe comes out although no course is linked to it: it is found from the audiences, Option
    // being directly in it.
    EXPECT_EQ(q.ListeRegroupements(Prof), std::vector<uint32_t>{Groupe});
}
