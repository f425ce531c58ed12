// The journal of sent SMS over the SMS templates.

#include "domain/messages/SMSEnvoye.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/messages/SMSType.h"
#include "domain/testing/ReferentielEssai.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;
using CM = TypeCategorieMessage;
using V = std::vector<uint32_t>;

// Two bare tables without a database base around them. GoogleTest builds a new fixture object for
// each test, so row numbers and the PN counter start afresh and tests may rely on "PN1" being
// their first message.
class SMSEnvoyes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The list type is spelled out because the two pointers have different classes, from which
        // no common element type could be deduced.
        for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{&FTypes, &FEnvoyes}) {
            test::NumeroterIdents(*t);
            t->InitialiserReferencement();
        }
    }

    uint32_t Modele(const char* ALibelle)
    {
        // Recipient kind and category keep their default 0. Both unique keys of the template table
        // contain the label, so two calls in one test need different labels.
        TypeSMSType s;
        s.Libelle = QString::fromUtf8(ALibelle);
        return FTypes.CreerCS(s);
    }
    // A message to a recipient of the kind at the date; its gateway identifier is numbered.
    uint32_t Envoi(G AGenre, uint32_t ADestinataire, double ADate, int32_t ACodeStatut = 0, uint32_t AModele = 0)
    {
        TypeSMSEnvoye s;
        // The counter advances before the creation, so a refused message still uses up its number
        // and the next call cannot collide with it.
        s.PNSMID = QStringLiteral("PN%1").arg(++FCompteur);
        s._GenreDestinataire = EnumEnEntierStocke(AGenre);
        s.NumeroDestinataire = ADestinataire;
        s.DateEnvoi = ADate;
        s.CodeStatut = ACodeStatut;
        s.NumeroSMSType = AModele;
        return FEnvoyes.CreerCS(s);
    }

    // Declared before FEnvoyes, which receives its address: members are built in this order and
    // destroyed in reverse, so the template table outlives the table that refers to it.
    TXiSMSTypeOV FTypes;
    TXiSMSEnvoyeOV FEnvoyes{&FTypes};
    int FCompteur = 0;
};

TEST_F(SMSEnvoyes, IdentifiantDePasserelleUnique)
{
    const uint32_t a = Envoi(G::GIM_Parent, 1, 46000);
    EXPECT_EQ(FEnvoyes.NumeroArticleDePNSMID(QStringLiteral("PN1")), a);
    EXPECT_EQ(FEnvoyes.NumeroArticleDePNSMID(QStringLiteral("PN2")), 0u);

    TypeSMSEnvoye s;
    s.PNSMID = QStringLiteral("PN1");
    // Only the identifier matches the first row; the other fields are at their defaults, and the
    // creation is still refused.
    EXPECT_THROW(FEnvoyes.CreerCS(s), EExceptionCreationImpossible);
    // An empty identifier is a value like another: once only.
    s.PNSMID.clear();
    const uint32_t vide = FEnvoyes.CreerCS(s);
    EXPECT_EQ(FEnvoyes.NumeroArticleDePNSMID(QString()), vide);
    EXPECT_THROW(FEnvoyes.CreerCS(s), EExceptionCreationImpossible);
    // The refused creations left nothing behind: the two rows are PN1 and the one with the empty
    // identifier.
    EXPECT_EQ(FEnvoyes.NombreArticles(), 2u);
}

TEST_F(SMSEnvoyes, ParGenreEtEntreDeuxDates)
{
    // Created out of date order, so that article order and date order differ.
    const uint32_t midi = Envoi(G::GIM_Enseignant, 1, 46000.5);
    const uint32_t lendemain = Envoi(G::GIM_Enseignant, 2, 46001);
    const uint32_t matin = Envoi(G::GIM_Enseignant, 1, 46000.25);
    const uint32_t etudiant = Envoi(G::GIM_Etudiant, 1, 46000.5);
    const uint32_t veille = Envoi(G::GIM_Parent, 3, 45999);

    // Both bounds are inclusive and the rows come back in date order. From 46000 to 46001 the
    // teachers' messages are 46000.25, 46000.5 and 46001, although they were created as numbers 3,
    // 1 and 2. Reversed bounds give an empty list, not an exception.
    const struct
    {
        G Genre;
        double Debut;
        double Fin;
        V Attendu;
    } cas[] = {
        {G::GIM_Enseignant, 46000, 46001, {matin, midi, lendemain}},
        {G::GIM_Enseignant, 46000.5, 46000.5, {midi}}, // the same instant as both bounds
        {G::GIM_Enseignant, 46000.3, 46000.9, {midi}},
        {G::GIM_Enseignant, 46001, 46000, {}},
        {G::GIM_Etudiant, 0, 50000, {etudiant}},
        {G::GIM_Parent, 46000, 46001, {}},
        {G::GIM_Parent, 45999, 45999, {veille}},
    };
    // The streamed kind and bounds tell which row of the table failed, since every case shares
    // this one expectation.
    for (const auto& c : cas)
        EXPECT_EQ(FEnvoyes.NumerosArticlesGenreDestinataireEntreDeuxDates(c.Genre, c.Debut, c.Fin), c.Attendu)
            << int(c.Genre) << " " << c.Debut << " " << c.Fin;

    EXPECT_EQ(FEnvoyes.NumerosArticlesGenreDestinataire(G::GIM_Enseignant), (V{matin, midi, lendemain}));
    // Searching by person returns the rows in number order, so midi (46000.5) precedes matin
    // (46000.25), unlike the search by kind just above.
    EXPECT_EQ(FEnvoyes.NumerosArticlesDestinataireNumeroEtGenre(1, G::GIM_Enseignant), (V{midi, matin}));
    EXPECT_EQ(FEnvoyes.NumerosArticlesDestinataireNumeroEtGenre(1, G::GIM_Etudiant), (V{etudiant}));
    // Person 3 has a message only under the parent kind, so the number alone must not match.
    EXPECT_TRUE(FEnvoyes.NumerosArticlesDestinataireNumeroEtGenre(3, G::GIM_Enseignant).empty());
    // A kind outside the enumeration is refused before any search.
    EXPECT_THROW((void)FEnvoyes.NumerosArticlesGenreDestinataire(static_cast<G>(7)), ERangeError);
}

TEST_F(SMSEnvoyes, CiblesEtGenresStockes)
{
    TypeSMSEnvoye s;
    s.PNSMID = QStringLiteral("A");
    // Both messages concern student 7, but the first goes to parent 9 and the second to the
    // student, which keeps the target and recipient searches distinguishable.
    s._GenreCible = EnumEnEntierStocke(G::GIM_Etudiant);
    s.NumeroCible = 7;
    s._GenreDestinataire = EnumEnEntierStocke(G::GIM_Parent);
    s.NumeroDestinataire = 9; // no parent table: persons are not referenced
    const uint32_t aParent = FEnvoyes.CreerCS(s);
    // The record is reused for the second row, so its identifier has to change or the unique key
    // would refuse it.
    s.PNSMID = QStringLiteral("B");
    s._GenreDestinataire = EnumEnEntierStocke(G::GIM_Etudiant);
    s.NumeroDestinataire = 7;
    const uint32_t aEtudiant = FEnvoyes.CreerCS(s);

    EXPECT_EQ(FEnvoyes.NumerosArticlesCibleNumeroEtGenre(7, G::GIM_Etudiant), (V{aParent, aEtudiant}));
    // Number 7 is a target only as a student; the same number asked for as a parent finds nothing.
    EXPECT_TRUE(FEnvoyes.NumerosArticlesCibleNumeroEtGenre(7, G::GIM_Parent).empty());
    EXPECT_EQ(FEnvoyes.GenreDestinataire(FEnvoyes.Get(aParent)), G::GIM_Parent);
    EXPECT_EQ(FEnvoyes.GenreCible(FEnvoyes.Get(aParent)), G::GIM_Etudiant);

    // The stored integers are read by their low byte.
    s._GenreDestinataire = 0x102;
    // 0x7F01 has low byte 1, a student, and 0x102 has low byte 2, a parent. The record is not
    // stored again: the accessors decode whatever article they are given.
    s._GenreCible = 0x7F01;
    EXPECT_EQ(FEnvoyes.GenreDestinataire(s), G::GIM_Parent);
    EXPECT_EQ(FEnvoyes.GenreCible(s), G::GIM_Etudiant);
    TypeSMSType t;
    // 0x202 reads as category 2 and 0x300 as kind 0, the teacher.
    t._Categorie = 0x202;
    t._GenreDestinataire = 0x300;
    EXPECT_EQ(FTypes.Categorie(t), CM::CM_Absence);
    EXPECT_EQ(FTypes.GenreDestinataire(t), G::GIM_Enseignant);
}

TEST_F(SMSEnvoyes, NonRecusEtModeles)
{
    Envoi(G::GIM_Parent, 1, 46000);
    Envoi(G::GIM_Parent, 2, 46000);
    // Status 0, the default of Envoi, counts as received; below, both a negative and a positive
    // status count as not received.
    EXPECT_TRUE(FEnvoyes.NumerosArticlesNonRecus().empty());
    const uint32_t refuse = Envoi(G::GIM_Parent, 3, 45000, -1);
    const uint32_t enAttente = Envoi(G::GIM_Etudiant, 4, 47000, 3);
    EXPECT_EQ(FEnvoyes.NumerosArticlesNonRecus(), (V{refuse, enAttente}));

    const uint32_t rappel = Modele("Rappel");
    const uint32_t libre = Modele("Libre");
    const uint32_t avecModele = Envoi(G::GIM_Parent, 5, 46000, 0, rappel);
    EXPECT_EQ(FEnvoyes.NumerosArticlesDeSMSTypeNumero(rappel), (V{avecModele}));
    EXPECT_TRUE(FEnvoyes.NumerosArticlesDeSMSTypeNumero(libre).empty());
    // Template 99 does not exist, so the message is refused. The earlier messages passed with 0,
    // which stands for no template.
    EXPECT_THROW(Envoi(G::GIM_Parent, 5, 46000, 0, 99), EExceptionReferencementInvalide);

    // A template still named by a sent SMS stays; one without a template keeps its label copy.
    EXPECT_THROW(FTypes.DetruireCS(rappel), EExceptionReferencementArticleSurSuppression);
    // No message names this template, so its deletion goes through.
    FTypes.DetruireCS(libre);
    TypeSMSEnvoye s;
    s.PNSMID = QStringLiteral("sans modèle");
    // The label is plain text held by the message itself; it needs no template of that name, and
    // the template number stays 0.
    s.LibelleSMSType = QStringLiteral("Ancien modèle");
    const uint32_t sansModele = FEnvoyes.CreerCS(s);
    EXPECT_EQ(FEnvoyes.Get(sansModele).LibelleSMSType, QStringLiteral("Ancien modèle"));
}

TEST_F(SMSEnvoyes, ModelesParGenreEtCategorie)
{
    auto modele = [&](const char* ALibelle, G AGenre, CM ACategorie, bool AParDefaut) {
        TypeSMSType s;
        s.Libelle = QString::fromUtf8(ALibelle);
        s._GenreDestinataire = EnumEnEntierStocke(AGenre);
        s._Categorie = EnumEnEntierStocke(ACategorie);
        s.ProposeParDefaut = AParDefaut;
        return FTypes.CreerCS(s);
    };
    // "Zut" is created before "Absence" so that label order, {a, z}, differs from number order.
    const uint32_t z = modele("Zut", G::GIM_Parent, CM::CM_Absence, false);
    const uint32_t a = modele("Absence", G::GIM_Parent, CM::CM_Absence, false);
    // The only template offered by default belongs to students; it must not make the parents'
    // question below answer true.
    modele("Autre", G::GIM_Etudiant, CM::CM_Absence, true);
    EXPECT_EQ(FTypes.NumerosArticlesGenreDestinataireEtCategorie(G::GIM_Parent, CM::CM_Absence), (V{a, z}));
    // Kind 2 is the parent and category 2 the absence as stored, so the integer form must give the
    // same list as the enumeration form.
    EXPECT_EQ(FTypes.NumerosArticlesDeGenreDestinataireEtCategorie(2, 2), (V{a, z}));
    EXPECT_FALSE(FTypes.AvecUnArticleProposeParDefautGenreDestinataireEtCategorie(G::GIM_Parent, CM::CM_Absence));
    EXPECT_TRUE(FTypes.AvecUnArticleProposeParDefautGenreDestinataireEtCategorie(G::GIM_Etudiant, CM::CM_Absence));
    EXPECT_TRUE(FTypes.AvecUnArticleProposeParDefautDeGenreDestinataireEtCategorie(1, 2));
    EXPECT_THROW((void)FTypes.NumerosArticlesGenreDestinataireEtCategorie(G::GIM_Parent, static_cast<CM>(3)),
                 ERangeError);
}

} // namespace
} // namespace orv
