// The publication settings tree: nodes unique among their siblings, typed getters, paths of
// names and indexes that end at a missing node or a node with a value, the settings of the site.

#include "domain/publication/PublicationSurInternet.h"

#include "data/xi/ExceptionsXi.h"
#include "data/xi/PersistanceBidonPourIdentsAuto.h"
#include "domain/publication/HttpChaine.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

using NumerosNoeuds = std::vector<uint32_t>;
using E = TypeHttpEspace;
using O = TypeHttpOngletInternet;
using R = TypeHttpRessourceInternet;
using V = TypeHttpVariable;

// GoogleTest builds a new fixture for each test, so each one starts from its own empty tree. Two
// identities run through the helpers: a node's number, which CreerCS returns and Get takes, and
// its ident, which children store in IdentPere and the path lookups return. Passing one for the
// other compiles, since both are uint32_t.
class ArbrePublication : public ::testing::Test
{
protected:
    // Runs before the test creates a node, because the refusals of an unknown parent and of
    // deleting a node with children rest on the reference that CompleterReferencement declares.
    void SetUp() override
    {
        // Noeud never sets Ident itself, yet Ident() reads it back right after a creation and
        // other nodes are hung from it.
        FArbre.SetPersistance(CreerPartage<TPersistanceBidonPourIdentsAuto>(&FArbre));
        FArbre.InitialiserReferencement();
        FArbre.CompleterReferencement();
    }

    // The node's number; its ident is what children name.
    uint32_t Noeud(uint32_t APere, const QString& ANom, uint32_t AIndice, V AType = V::TypeHttpCategorie,
                   const QString& AValeur = QString(), const QString& ADefaut = QString(), bool APublie = false)
    {
        TypePublicationSurInternet n;
        // Comes before the assignments, so that whatever it puts into the article cannot overwrite
        // the fields chosen here.
        FArbre.InitialiserArticle(n);
        n.IdentPere = APere;
        n.Nom = ANom;
        n.Indice = AIndice;
        n.TypeVariable = AType;
        n.Valeur = AValeur;
        n.ValeurParDefaut = ADefaut;
        n.Publie = APublie;
        // A refused node makes this throw, and the exception passes through Categorie and Valeur
        // to the EXPECT_THROW of the caller.
        return FArbre.CreerCS(n);
    }
    // Creates the node, then exchanges its number for its ident, so that the result can serve
    // directly as APere of the next call and be compared with what GetCategorie and IdentDuChemin
    // return.
    uint32_t Categorie(uint32_t APere, const QString& ANom, uint32_t AIndice, bool APublie = false)
    {
        return Ident(Noeud(APere, ANom, AIndice, V::TypeHttpCategorie, QString(), QString(), APublie));
    }
    // A setting at index 0, unpublished and with no default text. It returns the node's number,
    // unlike Categorie; tests that need a default value or another index call Noeud.
    uint32_t Valeur(uint32_t APere, const QString& ANom, V AType, const QString& AValeur)
    {
        return Noeud(APere, ANom, 0, AType, AValeur);
    }
    // Goes from number to ident; IdentEnNumero of the table goes the other way.
    uint32_t Ident(uint32_t ANumero) { return FArbre.Get(ANumero).Ident; }

    // A teachers' node with its authorisations in the space (the timetable space: under the
    // teachers' tab).
    uint32_t Autorisations(E AEspace, bool ACreer, bool ASupprimer, bool AModifier, bool AReserver)
    {
        // The space is looked up first because a second node with the same parent, name and index
        // would be refused. The four settings have fixed names and index 0, so this helper can
        // serve a given space only once per test.
        uint32_t noeud = FArbre.GetCategorie(0, QStringLiteral("Espace"), uint32_t(AEspace));
        if (noeud == 0)
            noeud = Categorie(0, QStringLiteral("Espace"), uint32_t(AEspace));
        // From here on the node is the tab, so both the settings and the returned ident belong to
        // it and no longer to the space.
        if (AEspace == E::HttpEspace_OZM)
            noeud = Categorie(noeud, QStringLiteral("Onglet"), uint32_t(O::OngletInternetEnseignants));
        // Writes the flags in the text form that THttpChaine gives Booleans; other tests store
        // forms such as "1" and "TRUE" by hand.
        const auto b = [](bool v) { return THttpChaine::BooleanToString(v); };
        Valeur(noeud, QStringLiteral("AutoriserCreationCours"), V::TypeHttpBoolean, b(ACreer));
        Valeur(noeud, QStringLiteral("AutoriserSuppressionCours"), V::TypeHttpBoolean, b(ASupprimer));
        Valeur(noeud, QStringLiteral("AutoriserModificationCours"), V::TypeHttpBoolean, b(AModifier));
        Valeur(noeud, QStringLiteral("AutoriserReservationSalle"), V::TypeHttpBoolean, b(AReserver));
        return noeud;
    }

    TXiPublicationSurInternet FArbre;
};

} // namespace

// The key is parent, name and index together: changing the index or the parent makes room for a
// node of the same name, changing only the case of the name does not.
TEST_F(ArbrePublication, NoeudsUniquesParmiLeursFreres)
{
    const uint32_t espace = Categorie(0, QStringLiteral("Espace"), 0);
    Categorie(0, QStringLiteral("Espace"), 1);
    Categorie(espace, QStringLiteral("Espace"), 0);  // the same name and index under another parent
    EXPECT_THROW(Categorie(0, QStringLiteral("Espace"), 0), EExceptionCreationImpossible);
    EXPECT_THROW(Categorie(0, QStringLiteral("ESPACE"), 0), EExceptionCreationImpossible) << "names without case";
    EXPECT_THROW(Categorie(999, QStringLiteral("Orphelin"), 0), EExceptionReferencementInvalide)
        << "the parent is an ident of this table";
    // Categorie gave an ident while DetruireCS takes a number. The deletion is refused because of
    // the child created under this node above.
    const uint32_t parent = FArbre.IdentEnNumero(espace);
    EXPECT_THROW(FArbre.DetruireCS(parent), EExceptionReferencementArticleSurSuppression) << "a node with children";

    // The lookup returns a number, not an ident, and finding it also shows that the refused
    // deletion left the node in place.
    EXPECT_EQ(FArbre.NumeroArticleDIdentPereNomEtIndice(0, QStringLiteral("Espace"), 0), parent);
    EXPECT_EQ(FArbre.NumeroArticleDIdentPereNomEtIndice(0, QStringLiteral("Espace"), 7), 0u);
}

// Reads one small category through each typed getter, first with the kind the node has, then with
// another kind, then with names that do not exist.
TEST_F(ArbrePublication, LectureTypee)
{
    const uint32_t reglages = Categorie(0, QStringLiteral("Reglages"), 0, true);
    // The value and the default differ, 3 against 1, so a getter that returned the wrong one of
    // the two would be noticed.
    const uint32_t theme = Noeud(reglages, QStringLiteral("Theme"), 0, V::TypeHttpCardinal, QStringLiteral("3"),
                                 QStringLiteral("1"));
    Valeur(reglages, QStringLiteral("Couleur"), V::TypeHttpColor, QStringLiteral("#0000FF"));
    Valeur(reglages, QStringLiteral("Actif"), V::TypeHttpBoolean, QStringLiteral("true"));
    // Holds the same text as "Actif" under another kind, so only the kind can explain why
    // GetBoolean refuses it below.
    Valeur(reglages, QStringLiteral("Texte"), V::TypeHttpString, QStringLiteral("true"));

    EXPECT_EQ(FArbre.GetNumero(reglages, QStringLiteral("Theme"), 0), theme);
    EXPECT_EQ(FArbre.GetNumero(reglages, QString(), 0), FArbre.IdentEnNumero(reglages)) << "the node itself";
    // The root is no node: no article has the ident 0, so the form that designates the node itself
    // finds nothing here.
    EXPECT_EQ(FArbre.GetNumero(0, QString(), 0), 0u);
    EXPECT_EQ(FArbre.GetCategorie(0, QStringLiteral("Reglages"), 0), reglages);
    EXPECT_TRUE(FArbre.GetPublie(0, QStringLiteral("Reglages"), 0));
    // Reaches the same node as the line above, this time by its own ident with an empty name and
    // index 0.
    EXPECT_TRUE(FArbre.GetPublie(reglages, QString(), 0));

    EXPECT_EQ(FArbre.GetValeur(V::TypeHttpCardinal, reglages, QStringLiteral("Theme"), 0), QStringLiteral("3"));
    EXPECT_EQ(FArbre.GetValeurParDefaut(V::TypeHttpCardinal, reglages, QStringLiteral("Theme"), 0), QStringLiteral("1"));
    EXPECT_EQ(FArbre.GetCardinal(reglages, QStringLiteral("Theme"), 0), 3u);
    // The text is in the order red, green, blue, while a TColor keeps red in its low byte:
    // "#0000FF", pure blue, becomes 0xFF0000.
    EXPECT_EQ(FArbre.GetColor(reglages, QStringLiteral("Couleur"), 0), 0xFF0000);
    EXPECT_TRUE(FArbre.GetBoolean(reglages, QStringLiteral("Actif"), 0));

    // Another kind than the node's: nothing, although the node has a value.
    EXPECT_TRUE(FArbre.GetValeur(V::TypeHttpString, reglages, QStringLiteral("Theme"), 0).isEmpty());
    // The default text goes through the same check of kind as the value: "1" is stored, but under
    // a cardinal.
    EXPECT_TRUE(FArbre.GetValeurParDefaut(V::TypeHttpBoolean, reglages, QStringLiteral("Theme"), 0).isEmpty());
    EXPECT_FALSE(FArbre.GetBoolean(reglages, QStringLiteral("Texte"), 0)) << "a string is no Boolean";
    EXPECT_EQ(FArbre.GetCardinal(reglages, QStringLiteral("Couleur"), 0), 0u);
    // A node with a value is neither a category nor published.
    EXPECT_EQ(FArbre.GetCategorie(reglages, QStringLiteral("Theme"), 0), 0u);
    EXPECT_FALSE(FArbre.GetPublie(reglages, QStringLiteral("Theme"), 0));
    // Missing nodes.
    EXPECT_EQ(FArbre.GetCardinal(reglages, QStringLiteral("Absent"), 0), 0u);
    // A colour has its own answer for a missing node, CouleurHttpParDefaut, where the cardinal
    // above falls back to 0.
    EXPECT_EQ(FArbre.GetColor(reglages, QStringLiteral("Absent"), 0), CouleurHttpParDefaut);
    EXPECT_FALSE(FArbre.GetBoolean(reglages, QStringLiteral("Absent"), 0));
}

// The node exists and has the right kind; only its text cannot be read as a colour. The reader
// gets the same default as for a missing node and no exception.
TEST_F(ArbrePublication, CouleurAbimeeLueParDefaut)
{
    const uint32_t reglages = Categorie(0, QStringLiteral("Reglages"), 0);
    Valeur(reglages, QStringLiteral("Couleur"), V::TypeHttpColor, QStringLiteral("#bleu!"));
    EXPECT_EQ(FArbre.GetColor(reglages, QStringLiteral("Couleur"), 0), CouleurHttpParDefaut)
        << "a damaged stored colour does not stop its readers";
}

// Creation order, number order and name order are all made to differ: the children are created as
// Z, A, M, their numbers give M, Z, A and their names A, M, Z.
TEST_F(ArbrePublication, EnfantsDansLOrdreDeCreation)
{
    const uint32_t pere = Categorie(0, QStringLiteral("Pere"), 0);
    // Takes a number before the children do and gives it back later. It stands at the root, so it
    // is never a child of "Pere".
    const uint32_t libere = Noeud(0, QStringLiteral("Provisoire"), 0);
    const uint32_t z = Noeud(pere, QStringLiteral("Z"), 0);
    const uint32_t a = Noeud(pere, QStringLiteral("A"), 1);
    FArbre.DetruireCS(libere);
    const uint32_t m = Noeud(pere, QStringLiteral("M"), 0);
    // The test proves something only if this holds: were M's number the highest, sorting by number
    // would also give Z, A, M. Hence an ASSERT, which stops here.
    ASSERT_LT(m, z) << "the freed number is taken again";
    // A grandchild, which must stay out of the list below: only direct children are returned.
    Noeud(Ident(a), QStringLiteral("PetitEnfant"), 0);
    // Neither by name nor by number.
    EXPECT_EQ(FArbre.NumerosArticlesDePereNumero(FArbre.IdentEnNumero(pere)), (NumerosNoeuds{z, a, m}));
    // An existing node without children gives an empty list, just as an unknown number does.
    EXPECT_EQ(FArbre.NumerosArticlesDePereNumero(m), NumerosNoeuds{});
    EXPECT_TRUE(FArbre.NumerosArticlesDePereNumero(999).empty()) << "a node that does not exist";
    // The argument is a number, and 0 is not taken for the root: "Pere" stands at the root and is
    // still not listed.
    EXPECT_TRUE(FArbre.NumerosArticlesDePereNumero(0).empty());
}

// A failed step yields 0, which is also the parent ident of root-level nodes. A path that went on
// with that 0 would search the root again, so the tree holds a decoy there to reveal it.
TEST_F(ArbrePublication, CheminsEtNoeudsValeurs)
{
    // Teachers' space with its own settings; a student space that is a value, not a category.
    const uint32_t enseignants = Categorie(0, QStringLiteral("Espace"), uint32_t(E::HttpEspace_Enseignants), true);
    Noeud(0, QStringLiteral("Espace"), uint32_t(E::HttpEspace_Etudiants), V::TypeHttpString, QStringLiteral("x"));
    // A root-level tab that a failed path must not reach.
    const uint32_t ongletRacine = Categorie(0, QStringLiteral("Onglet"), uint32_t(O::OngletInternetCompte));
    // This text would come back for the students' space if the path restarted from the root.
    Valeur(ongletRacine, QStringLiteral("Libelle"), V::TypeHttpString, QStringLiteral("piège"));
    const uint32_t compte = Categorie(enseignants, QStringLiteral("Onglet"), uint32_t(O::OngletInternetCompte));
    Noeud(compte, QStringLiteral("Libelle"), 0, V::TypeHttpString, QStringLiteral("Mon compte"),
          QStringLiteral("Compte"));
    // A sub-tab is an "Onglet" under another "Onglet": the same name one level deeper, indexed by
    // the same enumeration.
    const uint32_t sousOnglet = Categorie(compte, QStringLiteral("Onglet"), uint32_t(O::OngletInternetSaisieAbsence));
    Noeud(sousOnglet, QStringLiteral("Libelle"), 0, V::TypeHttpString, QStringLiteral("Absences"),
          QStringLiteral("Saisie"));

    // The indexes are the ordinals of the enumerations: HttpEspace_Enseignants is 0 and
    // OngletInternetCompte is 1.
    EXPECT_EQ(FArbre.IdentDuChemin({{QStringLiteral("Espace"), 0}, {QStringLiteral("Onglet"), 1}}), compte);
    EXPECT_EQ(FArbre.GetLibelleOnglet(E::HttpEspace_Enseignants, O::OngletInternetCompte, false),
              QStringLiteral("Mon compte"));
    // The last argument chooses between the two texts of the same "Libelle" node: true reads the
    // default.
    EXPECT_EQ(FArbre.GetLibelleOnglet(E::HttpEspace_Enseignants, O::OngletInternetCompte, true), QStringLiteral("Compte"));
    EXPECT_EQ(FArbre.GetLibelleSousOnglet(E::HttpEspace_Enseignants, O::OngletInternetCompte,
                                          O::OngletInternetSaisieAbsence, false),
              QStringLiteral("Absences"));
    EXPECT_EQ(FArbre.GetLibelleSousOnglet(E::HttpEspace_Enseignants, O::OngletInternetCompte,
                                          O::OngletInternetSaisieAbsence, true),
              QStringLiteral("Saisie"));
    // The students' space is a value node: the path ends there, never at the root-level tab.
    EXPECT_EQ(FArbre.GetCategorie(0, QStringLiteral("Espace"), uint32_t(E::HttpEspace_Etudiants)), 0u);
    EXPECT_TRUE(FArbre.GetLibelleOnglet(E::HttpEspace_Etudiants, O::OngletInternetCompte, false).isEmpty());
    // Step one meets the value node of the students (index 1) and gives 0. Looking for "Onglet" 1
    // under 0 would then find the decoy, so the result must be 0 at once.
    EXPECT_EQ(FArbre.IdentDuChemin({{QStringLiteral("Espace"), 1}, {QStringLiteral("Onglet"), 1}}), 0u);
    EXPECT_TRUE(FArbre.GetLibelleOnglet(E::HttpEspace_Invites, O::OngletInternetCompte, false).isEmpty())
        << "a space that does not exist";
    EXPECT_TRUE(FArbre.EstEspacePublie(E::HttpEspace_Enseignants));
    // The node is there but holds a value, whereas the home space checked next has no node at all;
    // both count as unpublished.
    EXPECT_FALSE(FArbre.EstEspacePublie(E::HttpEspace_Etudiants));
    EXPECT_FALSE(FArbre.EstEspacePublie(E::HttpEspace_Accueil));
}

// Covers the lookups that turn enumeration values into nodes: spaces, tabs of the timetable space,
// access entries of the home page, and the parts of a course by resource and display.
TEST_F(ArbrePublication, NoeudsDesEspacesEtDesRessources)
{
    const uint32_t invites = Categorie(0, QStringLiteral("Espace"), uint32_t(E::HttpEspace_Invites));
    Valeur(invites, QStringLiteral("Theme"), V::TypeHttpCardinal, QStringLiteral("4"));
    const uint32_t ozm = Categorie(0, QStringLiteral("Espace"), uint32_t(E::HttpEspace_OZM));
    const uint32_t salles = Categorie(ozm, QStringLiteral("Onglet"), uint32_t(O::OngletInternetSalles));
    const uint32_t profs = Categorie(ozm, QStringLiteral("Onglet"), uint32_t(O::OngletInternetEnseignants));
    // Set under the room tab only, so the teachers' tab next to it can show what an existing node
    // without the setting gives.
    Valeur(salles, QStringLiteral("Theme"), V::TypeHttpCardinal, QStringLiteral("2"));
    Valeur(salles, QStringLiteral("CouleurPersonnalisee"), V::TypeHttpColor, QStringLiteral("#FF0000"));
    Valeur(salles, QStringLiteral("NumeroGenreRecherche"), V::TypeHttpCardinal, QStringLiteral("5"));

    // Outside the timetable space the resource kind does not matter.
    for (R r : {R::RessourceInternetEnseignants, R::RessourceInternetSalles, R::RessourceInternetOption}) {
        EXPECT_EQ(FArbre.GetIdentNoeud(E::HttpEspace_Invites, r), invites);
        EXPECT_EQ(FArbre.GetTheme(E::HttpEspace_Invites, r), 4u);
    }
    EXPECT_EQ(FArbre.GetIdentNoeud(E::HttpEspace_OZM, R::RessourceInternetSalles), salles);
    // Tutorial groups have no tab of their own: OngletDeRessourceInternet sends this kind through
    // its default case to the teachers' tab.
    EXPECT_EQ(FArbre.GetIdentNoeud(E::HttpEspace_OZM, R::RessourceInternetTD), profs);
    EXPECT_EQ(FArbre.GetIdentNoeud(E::HttpEspace_OZM, R::RessourceInternetDiplomes), 0u) << "no diploma tab here";
    EXPECT_EQ(FArbre.GetIdentNoeud(E::HttpEspace_Accueil, R::RessourceInternetSalles), 0u);
    EXPECT_EQ(FArbre.GetTheme(E::HttpEspace_OZM, R::RessourceInternetSalles), 2u);
    // Stored as "#FF0000", pure red, which sits in the low byte of a TColor.
    EXPECT_EQ(FArbre.GetCouleurPersonnalisee(E::HttpEspace_OZM, R::RessourceInternetSalles), 0x0000FF);
    EXPECT_EQ(FArbre.GetGenreRecherche(E::HttpEspace_OZM, R::RessourceInternetSalles), 5u);
    // The teachers' tab exists but has no "Theme", and 0 comes back; the line after gets the same
    // 0 because the space itself is missing.
    EXPECT_EQ(FArbre.GetTheme(E::HttpEspace_OZM, R::RessourceInternetEnseignants), 0u);
    EXPECT_EQ(FArbre.GetTheme(E::HttpEspace_Accueil, R::RessourceInternetSalles), 0u);

    const uint32_t accueil = Categorie(0, QStringLiteral("PageAccueil"), 0);
    // Indexed by the ordinal of the space it leads to, here 6 for HttpMobile_Etudiants; no
    // "Espace" node of that index is needed.
    const uint32_t acces = Categorie(accueil, QStringLiteral("AccesEspace"), uint32_t(E::HttpMobile_Etudiants));
    EXPECT_EQ(FArbre.GetCategorieAccesEspace(E::HttpMobile_Etudiants), acces);
    EXPECT_EQ(FArbre.GetCategorieAccesEspace(E::HttpEspace_OZM), 0u);

    // Builds the path Ressource 2, Affichage 0, Genre 3 for the room shown in the students' grid,
    // each index being the ordinal of its enumeration value.
    const uint32_t ressource = Categorie(0, QStringLiteral("Ressource"), uint32_t(R::RessourceInternetEtudiants));
    const uint32_t grille = Categorie(ressource, QStringLiteral("Affichage"),
                                      uint32_t(GenreTypeAffichageInternet::AffichageInternetGrille));
    const uint32_t salle = Categorie(grille, QStringLiteral("Genre"), uint32_t(TypeHttpContenuCours::HttpContenuCours_Salle),
                                     true);
    // A sibling left unpublished, to show that the flag is read on the node itself and not on the
    // categories they share.
    const uint32_t memo = Categorie(grille, QStringLiteral("Genre"), uint32_t(TypeHttpContenuCours::HttpContenuCours_Memo));
    EXPECT_EQ(FArbre.GetIdentNoeudRessource(R::RessourceInternetEtudiants), ressource);
    EXPECT_EQ(FArbre.GetIdentNoeudRessource(R::RessourceInternetSalles), 0u);
    EXPECT_EQ(FArbre.GetIdentRessourceCours(R::RessourceInternetEtudiants,
                                            GenreTypeAffichageInternet::AffichageInternetGrille,
                                            TypeHttpContenuCours::HttpContenuCours_Salle),
              salle);
    // Only the grid was created, so the path ends at the "Affichage" step for the list.
    EXPECT_EQ(FArbre.GetIdentRessourceCours(R::RessourceInternetEtudiants,
                                            GenreTypeAffichageInternet::AffichageInternetListe,
                                            TypeHttpContenuCours::HttpContenuCours_Salle),
              0u);
    EXPECT_TRUE(FArbre.GetRessourceCoursPublie(salle));
    EXPECT_FALSE(FArbre.GetRessourceCoursPublie(memo));
    // 0 is what a failed path returns, so the result of GetIdentRessourceCours can be passed on
    // without a test and reads as unpublished.
    EXPECT_FALSE(FArbre.GetRessourceCoursPublie(0));
}

// The four rights alternate between true and false, so a getter that read its neighbour's setting
// would give the wrong answer.
TEST_F(ArbrePublication, AutorisationsDesEnseignants)
{
    const uint32_t noeud = Autorisations(E::HttpEspace_Enseignants, true, false, true, false);
    const uint32_t reservation = Categorie(noeud, QStringLiteral("ReservationDeSalle"), 0);
    // This setting lies one category deeper than the others, under "ReservationDeSalle". The text
    // "1" must read as true, and so must "TRUE" below.
    Valeur(reservation, QStringLiteral("AutoriserSaisieInvalide"), V::TypeHttpBoolean, QStringLiteral("1"));
    Valeur(noeud, QStringLiteral("PublierAide"), V::TypeHttpBoolean, QStringLiteral("TRUE"));

    EXPECT_TRUE(FArbre.GetAutorisationCreationCours(E::HttpEspace_Enseignants));
    EXPECT_FALSE(FArbre.GetAutorisationSuppressionCours(E::HttpEspace_Enseignants));
    EXPECT_TRUE(FArbre.GetAutorisationModificationCours(E::HttpEspace_Enseignants));
    EXPECT_FALSE(FArbre.GetAutorisationReservationSalle(E::HttpEspace_Enseignants));
    EXPECT_TRUE(FArbre.GetAutorisationContexteSaisieInvalide(E::HttpEspace_Enseignants));
    EXPECT_TRUE(FArbre.GetPublierAide(E::HttpEspace_Enseignants));
    // A space without settings allows nothing.
    EXPECT_FALSE(FArbre.GetAutorisationCreationCours(E::HttpEspace_Etudiants));
    // Here two steps are missing, the space and its "ReservationDeSalle" category, and the answer
    // is still a plain false.
    EXPECT_FALSE(FArbre.GetAutorisationContexteSaisieInvalide(E::HttpEspace_Etudiants));
    EXPECT_FALSE(FArbre.GetPublierAide(E::HttpEspace_Etudiants));

    // In the timetable space, the settings are those of the teachers' tab.
    Autorisations(E::HttpEspace_OZM, false, true, false, true);
    // The flags are the reverse of those of the teachers' space, so reading them from the wrong
    // space would show.
    EXPECT_FALSE(FArbre.GetAutorisationCreationCours(E::HttpEspace_OZM));
    EXPECT_TRUE(FArbre.GetAutorisationSuppressionCours(E::HttpEspace_OZM));
    EXPECT_TRUE(FArbre.GetAutorisationReservationSalle(E::HttpEspace_OZM));
}

// Edition needs several conditions at once: a tab that allows it, a grid or planning display and
// at least one right on courses, plus one's own timetable on the teachers' tab or the booking
// right on the room tab.
TEST_F(ArbrePublication, EditionDesCours)
{
    // A single right, here modification, is enough to open edition; the missing booking right
    // closes only the room tab.
    Autorisations(E::HttpEspace_Enseignants, false, false, true, false);  // modify only, no booking
    Autorisations(E::HttpEspace_OZM, true, false, false, true);           // create and book rooms
    // Booking alone gives no right on courses, so even the room tab stays closed in this space.
    Autorisations(E::HttpEspace_Invites, false, false, false, true);      // nothing on courses

    const auto grille = GenreTypeAffichageOZM::AffichageInternetOZM_EnGrille;
    const auto planning = GenreTypeAffichageOZM::AffichageInternetOZM_EnPlanning;
    const auto liste = GenreTypeAffichageOZM::AffichageInternetOZM_EnListe;
    // Ressource is the timetable being looked at; the rows give it a number only on the teachers'
    // tab, where it is compared with the user's.
    struct Cas { E Espace; O Onglet; GenreTypeAffichageOZM Affichage; uint32_t Ressource; bool Attendu; };
    const Cas cas[] = {
        {E::HttpEspace_Enseignants, O::OngletInternetMesDonnees, grille, 0, true},
        {E::HttpEspace_Enseignants, O::OngletInternetDiplomes, planning, 0, true},
        {E::HttpEspace_Enseignants, O::OngletInternetEnseignants, grille, 7, true},   // one's own timetable
        {E::HttpEspace_Enseignants, O::OngletInternetEnseignants, grille, 8, false},  // a colleague's
        {E::HttpEspace_Enseignants, O::OngletInternetSalles, grille, 0, false},       // no room booking
        {E::HttpEspace_OZM, O::OngletInternetSalles, grille, 0, true},
        {E::HttpEspace_Enseignants, O::OngletInternetMesDonnees, liste, 0, false},
        {E::HttpEspace_Enseignants, O::OngletInternetMesDonnees,
         GenreTypeAffichageOZM::AffichageInternetOZM_EnListeDeroulante, 0, false},
        {E::HttpEspace_Enseignants, O::OngletInternetEtudiants, grille, 0, false},
        {E::HttpEspace_Enseignants, O::OngletInternetCompte, grille, 0, false},
        {E::HttpEspace_Invites, O::OngletInternetMesDonnees, grille, 0, false},  // no course right at all
        {E::HttpEspace_Invites, O::OngletInternetSalles, grille, 0, false},
        {E::HttpEspace_Accueil, O::OngletInternetMesDonnees, grille, 0, false},  // no settings
    };
    // The user is number 7 in every row, so resource 7 is one's own timetable and 8 a colleague's.
    // EXPECT lets the remaining rows run after a failure, and the message gives the ordinals that
    // identify the row.
    for (const Cas& c : cas)
        EXPECT_EQ(FArbre.GetAutorisationEditionCours(c.Espace, c.Onglet, c.Affichage, 7, c.Ressource), c.Attendu)
            << int(c.Espace) << " " << int(c.Onglet) << " " << int(c.Affichage) << " " << c.Ressource;
}
