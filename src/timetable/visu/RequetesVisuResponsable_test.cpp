/*
 * Checks the texts of parents and the names that messages show for parents, students and teachers.
 * The fixture joins two sets of test tables, one with parents, students and their links, the other
 * with resources, and adds the enrolment table that connects students to classes. Tests create
 * articles through the helpers, keep the returned numbers and ask the request objects for text.
 * The last test builds its own request object for messages on the same tables.
 */
#include "timetable/visu/RequetesVisuMessage.h"
#include "timetable/visu/RequetesVisuResponsable.h"

#include "domain/testing/RessourcesEssai.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/testing/ResponsablesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// The member order matters: Sejours and Visu take addresses from P and R, and Visu also takes that
// of Sejours, so each must be declared after what it refers to.
struct VisuResponsableEssai
{
    TTablesResponsablesEssai P;
    TTablesRessourcesEssai R;
    TXiRelationRessourceEleve Sejours{P.E.Eleves.get(), R.Ressources.get()};
    TRequetesVisuResponsable Visu{&P.Responsables, &P.E.Civilites, P.E.Lieux.get(), &P.E.Pays,
                                  R.Ressources.get(), P.E.Eleves.get(), &P.Liens, &Sejours};

    VisuResponsableEssai()
    {
        // Sejours is created by this fixture itself, so it is prepared here, before a test can
        // call Inscrire.
        NumeroterIdents(Sejours);
        Sejours.InitialiserReferencement();
    }
    // Enrols a student in a class. The fields are set after InitialiserArticle so that its initial
    // values cannot replace them.
    void Inscrire(uint32_t AEleve, uint32_t AClasse)
    {
        TypeRelationRessourceEleve s;
        Sejours.InitialiserArticle(s);
        s.GenreRessource = TypeGenreRessource::Classe;
        s.NumeroRessource = AClasse;
        s.NumeroEleve = AEleve;
        Sejours.CreerCS(s);
    }
    uint32_t Civilite(const QString& ANom)
    {
        TypeCivilite c;
        c.Nom = ANom;
        return P.E.Civilites.CreerCS(c);
    }
};

} // namespace

TEST(VisuResponsable, ListeDesEtudiantsParNom)
{
    VisuResponsableEssai T;
    const uint32_t parent = T.P.Responsable(QStringLiteral("Durand"), QStringLiteral("Anne"));
    const uint32_t zoe = T.P.E.Eleve(QStringLiteral("Durand"), QStringLiteral("Zoé"));
    const uint32_t bob = T.P.E.Eleve(QStringLiteral("Arnaud"), QStringLiteral("Bob"));
    // The students are linked in the opposite order to the expected one, so the list can be right
    // only if it is sorted by name.
    T.P.Lien(zoe, parent, 1);
    T.P.Lien(bob, parent, 1);
    EXPECT_EQ(T.Visu.ListeEtudiants(parent, false), QStringLiteral("Bob Arnaud, Zoé Durand"));

    const uint32_t sixA = T.R.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    // The blanks around the class name are deliberate: the list must show "Latin" without them.
    const uint32_t latin = T.R.Ressource(TypeGenreRessource::Classe, QStringLiteral(" Latin "));
    T.Inscrire(zoe, latin);
    T.Inscrire(zoe, sixA);
    // Bob has no class and gets neither parentheses nor extra blanks. For Zoé, 6A comes first
    // although Latin was enrolled first, so the order is not that of creation.
    EXPECT_EQ(T.Visu.ListeEtudiants(parent, true), QStringLiteral("Bob Arnaud, Zoé Durand  (6A, Latin)"));
    EXPECT_EQ(T.Visu.ListeEtudiants(999, true), QString());
}

TEST(VisuResponsable, NomEtAdresse)
{
    VisuResponsableEssai T;
    const uint32_t mme = T.Civilite(QStringLiteral("Mme"));
    // Two first names separate the modes: the full one keeps "Anne Marie", the initial one gives
    // only "A.".
    const uint32_t parent = T.P.Responsable(QStringLiteral("Durand"), QStringLiteral("Anne Marie"),
                                            QStringLiteral("3 place Bellecour"), mme);
    const IRequetesVisuIndividuMessage& individu = T.Visu;
    EXPECT_EQ(individu.StrNomEtPrenom(parent, TypeModeNomEtPrenom::MNP_Civ_Nom_Prenoms),
              QStringLiteral("Mme Durand Anne Marie"));
    EXPECT_EQ(individu.StrNomEtPrenom(parent, TypeModeNomEtPrenom::MNP_Nom_IPrenom), QStringLiteral("Durand A."));
    EXPECT_EQ(individu.StrCivilite(parent), QStringLiteral("Mme"));
    EXPECT_EQ(individu.StrAdresse1(parent), QStringLiteral("3 place Bellecour"));
    EXPECT_EQ(individu.StrDepartement(parent), QString());
    EXPECT_EQ(individu.StrNomEtPrenom(999, TypeModeNomEtPrenom::MNP_Nom), QString());
    EXPECT_EQ(individu.StrAdresse1(999), QString());
}

TEST(VisuMessage, NomsDesPersonnesEtCategories)
{
    VisuResponsableEssai T;
    TRequetesVisuMessage visu(T.P.E.LettresTypes.get(), nullptr, &T.P.E.SMSTypes, T.R.Ressources.get(),
                              T.P.E.Eleves.get(), &T.P.Responsables, &T.P.E.Civilites);
    const uint32_t m = T.Civilite(QStringLiteral("M."));
    const uint32_t sansPrenom = T.P.Responsable(QStringLiteral("Martin"), QString(), QString(), m);
    const uint32_t eleve = T.P.E.Eleve(QStringLiteral("Petit"), QStringLiteral("Léa"));
    // In this set of tables the third argument is the first name, as the expected "Curie Marie"
    // shows.
    const uint32_t prof = T.R.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Curie"), QStringLiteral("Marie"));
    using GIM = TypeGenreIndividuMessage;
    struct Cas
    {
        uint32_t Numero;
        GIM Genre;
        bool Prenom, Civilite;
        const char* Attendu;
    };
    // The flags ask for the first name and the civility. A parent without a first name leaves no
    // trailing blank, and a student shows no civility even when it is requested. The last row
    // passes an existing student's number with a genre made by a cast: the genre decides where to
    // look, so the text is empty.
    const Cas cas[] = {
        {sansPrenom, GIM::GIM_Parent, true, false, "Martin"},
        {sansPrenom, GIM::GIM_Parent, true, true, "M. Martin"},
        {eleve, GIM::GIM_Etudiant, true, true, "Petit Léa"},
        {eleve, GIM::GIM_Etudiant, false, false, "Petit"},
        {prof, GIM::GIM_Enseignant, true, false, "Curie Marie"},
        {999, GIM::GIM_Enseignant, true, true, ""},
        {eleve, GIM(7), true, true, ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(visu.NomIndividuNumeroEtGenre(c.Numero, c.Genre, c.Prenom, c.Civilite), QString::fromUtf8(c.Attendu));
    // This variant leaves the civility out: the parent has "M.", yet only "Martin" is expected.
    EXPECT_EQ(visu.NomPrenomIndividuNumeroEtGenre(sansPrenom, GIM::GIM_Parent), QStringLiteral("Martin"));
    // Without the flags the call gives the bare name, so both pieces must be asked for explicitly.
    EXPECT_EQ(visu.NomIndividuNumeroEtGenre(prof, GIM::GIM_Enseignant), QStringLiteral("Curie"));

    EXPECT_EQ(visu.CategorieSMSTypeNumero(999), QString());
    EXPECT_EQ(visu.CategorieLettreTypeNumero(999), QString());
    EXPECT_EQ(TexteCategorieMessage(TypeCategorieMessage::CM_Absence), QStringLiteral("Absence"));
    // A category value made by a cast gives an empty text, like the unknown numbers above.
    EXPECT_EQ(TexteCategorieMessage(TypeCategorieMessage(9)), QString());
}
