// The small utilities the merge fields read: web-publication parameters over a base without
// them, the establishment's name and national number, and the person texts of each kind.

#include "mail/publipostage/EtablissementMessage.h"
#include "mail/publipostage/HttpParametres.h"
#include "mail/publipostage/VisuMessage.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/etablissements/Etablissement.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "domain/publication/PublicationSurInternet.h"
#include "domain/referentiel/Civilite.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;

// Reads the parameters first from a base without nodes, then after creating "Espace" and two
// children under it. The writing checks come last because they rely on those nodes and their
// kinds.
TEST(UtilitairesMessages, ParametresDePublicationAbsentsOuVides)
{
    test::TBaseEssaiVide f;
    // Built before any node exists and kept to the end: the values it later returns show that each
    // read goes to the base.
    THttpParametres p(*f.Base);
    EXPECT_EQ(p.GetLongueurMotDePasseProfesseur(), 0u) << "no \"Espace\" node";
    EXPECT_EQ(p.DonnerNumeroGenreRecherche(), 0u);
    EXPECT_FALSE(p.AutoriserJourFerieInvalide());
    // The setter does not create a missing node; it reports a failure.
    EXPECT_FALSE(p.SetLongueurMotDePasseProfesseur(8));

    TypePublicationSurInternet n;
    f.Base->XiPublicationSurInternet()->InitialiserArticle(n);
    n.Nom = QStringLiteral("Espace");
    TXiPublicationSurInternet* t = f.Base->XiPublicationSurInternet();
    // Children point to their parent by Ident, not by the article number that CreerCS returns,
    // hence the second read.
    const uint32_t espace = t->Get(t->CreerCS(n)).Ident;
    // Clears what the root node left in n before it is filled again as a child.
    f.Base->XiPublicationSurInternet()->InitialiserArticle(n);
    n.IdentPere = espace;
    n.Nom = QStringLiteral("NumeroGenreRecherche");
    n.TypeVariable = TypeHttpVariable::TypeHttpCardinal;
    n.Valeur = QStringLiteral("3");
    f.Base->XiPublicationSurInternet()->CreerCS(n);
    // n still carries the parent and the cardinal kind of the previous node; a new name and value
    // are enough.
    n.Nom = QStringLiteral("LongueurMotDePasse");
    n.Valeur = QStringLiteral("8");
    f.Base->XiPublicationSurInternet()->CreerCS(n);
    // The first 0 is the parent of a root node, and the result is an Ident, ready to serve as the
    // parent in the writes below.
    EXPECT_EQ(p.TrouverNoeudHttp(0, QStringLiteral("Espace"), 0), espace);
    EXPECT_EQ(p.DonnerNumeroGenreRecherche(), 3u);
    EXPECT_EQ(p.GetLongueurMotDePasseProfesseur(), 8u);

    // Starts at true so that the false read afterwards must come from the call.
    bool ecrit = true;
    EXPECT_TRUE(p.EcrireValeurHttp(QStringLiteral("8"), TypeHttpVariable::TypeHttpCardinal, espace, 0,
                                   QStringLiteral("LongueurMotDePasse"), &ecrit));
    EXPECT_FALSE(ecrit) << "the value already stored: nothing sent to the service";
    // Writing the value already stored counts as a success, even with nothing to send.
    EXPECT_TRUE(p.SetLongueurMotDePasseProfesseur(8));
    const TStatut vide = p.EcrireValeurHttp(QString(), TypeHttpVariable::TypeHttpCardinal, espace, 0,
                                            QStringLiteral("LongueurMotDePasse"), &ecrit);
    // The status converts to false on failure.
    EXPECT_FALSE(vide) << "an empty text in a cardinal node";
    EXPECT_FALSE(ecrit);
    // The kind passed must match the node's: a string is refused on a cardinal node. The last
    // argument can be left out.
    EXPECT_FALSE(p.EcrireValeurHttp(QStringLiteral("x"), TypeHttpVariable::TypeHttpString, espace, 0,
                                    QStringLiteral("LongueurMotDePasse")))
        << "a node of another kind";
}

// Checks that the principal establishment is found through the number held by its table, and that
// a missing establishment or name gives a defined text.
TEST(UtilitairesMessages, EtablissementPrincipalEtNumeroNational)
{
    test::TBaseEssaiVide f;
    TXiEtablissement* t = f.Base->XiEtablissement();
    // Neither 0 nor 4242 names an establishment in this base, and both give an empty number.
    EXPECT_EQ(TEtablissement::StrNumeroRNE(*f.Base, 0), QString());
    EXPECT_EQ(TEtablissement::StrNumeroRNE(*f.Base, 4242), QString());
    TypeGenreEtablissement g;
    f.Base->XiGenreEtablissement()->InitialiserArticle(g);
    g.Libelle = QStringLiteral("Lycée");
    TypeEtablissement e;
    t->InitialiserArticle(e);
    // The kind is created first because the establishment stores its number.
    e.NumeroGenreEtablissement = f.Base->XiGenreEtablissement()->CreerCS(g);
    e.Nom = QString();
    e.NumeroRNE = QStringLiteral("0691234A");
    const uint32_t n = t->CreerCS(e);
    // Creating an establishment is not relied on to make it the principal one; the test sets the
    // number itself.
    t->FNumeroEtablissementPrincipal = n;
    EXPECT_EQ(TEtablissement::StrNomEtablissementPrincipal(*f.Base), TXiEtablissement::NomEtablissementParDefaut())
        << "a principal without a name";
    EXPECT_EQ(TEtablissement::StrNumeroRNE(*f.Base, n), QStringLiteral("0691234A"));
    // Works on a copy of the whole article, so the national number and the kind are written back
    // unchanged along with the new name.
    TypeEtablissement avecNom = t->Get(n);
    avecNom.Nom = QStringLiteral("Lycée Ampère");
    t->ModifierCS(n, avecNom);
    EXPECT_EQ(TEtablissement::StrNomEtablissementPrincipal(*f.Base), QStringLiteral("Lycée Ampère"));
}

// Reads two parents through the accessor, one with a first name and one without, and checks that
// each pair of flags gives the same text as the mode it stands for.
TEST(UtilitairesMessages, TextesDesPersonnesParGenre)
{
    test::TBaseEssaiVide f;
    TypeCivilite c;
    f.Base->XiCivilite()->InitialiserArticle(c);
    c.Nom = QStringLiteral("Mme");
    // The civility comes first because the parent keeps its number, not its text.
    const uint32_t mme = f.Base->XiCivilite()->CreerCS(c);
    TypeResponsable r;
    f.Base->XiResponsable()->InitialiserArticle(r);
    r.Nom = QStringLiteral("Durand");
    r.Prenoms = QStringLiteral("Claire");
    r.NumeroCivilite = mme;
    r.Adresse.Adresse1 = QStringLiteral("3 rue Haute");
    const uint32_t p = f.Base->XiResponsable()->CreerCS(r);
    // r is reused, so the second parent has the same civility and address; the names alone differ.
    r.Nom = QStringLiteral("Roux");
    r.Prenoms = QString();
    const uint32_t sansPrenom = f.Base->XiResponsable()->CreerCS(r);

    // A value outside the three kinds gives an empty owner, not an accessor that would fail later.
    EXPECT_FALSE(TVisuMessage::DonnerVisuMessage(*f.Base, static_cast<G>(7)));
    const Possede<TVisuMessage> v = TVisuMessage::DonnerVisuMessage(*f.Base, G::GIM_Parent);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->CiviliteIndividuNumero(p), QStringLiteral("Mme"));
    EXPECT_EQ(v->Adresse1IndividuNumero(p), QStringLiteral("3 rue Haute"));
    // The flags are first name, then civility: false and true ask for the civility and the last
    // name.
    EXPECT_EQ(v->NomIndividuNumero(p, false, true), v->NomEtPrenomIndividuNumero(p, TypeModeNomEtPrenom::MNP_Civ_Nom));
    EXPECT_EQ(v->NomIndividuNumero(p, true, true),
              v->NomEtPrenomIndividuNumero(p, TypeModeNomEtPrenom::MNP_Civ_Nom_Prenom));
    EXPECT_EQ(v->NomIndividuNumero(p, true, false), v->NomPrenomIndividuNumero(p));
    EXPECT_EQ(v->NomIndividuNumero(p, false, false), QStringLiteral("Durand"));
    EXPECT_EQ(v->PrenomIndividuNumero(sansPrenom), QString());
    EXPECT_EQ(v->NomIndividuNumero(999), QString());
    EXPECT_TRUE(TVisuMessage::DonnerVisuMessage(*f.Base, G::GIM_Enseignant));
    EXPECT_TRUE(TVisuMessage::DonnerVisuMessage(*f.Base, G::GIM_Etudiant));
}

} // namespace
} // namespace orv
