// The default tree of the publication settings, as data: each helper below appends nodes at the
// current depth; Ouvrir enters a category, Fermer leaves it.

#include "storage/publication/GestionnaireArticlesInitiauxPublicationSurInternet.h"

#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/ModulesProcessus.h"
#include "runtime/traduction/ResourceString.h"
#include "storage/publication/RessourcesPublication.h"

namespace orv {

namespace {

// Node values are kept as text whatever their type, so booleans need one fixed spelling.
const QString VraiHttp = QStringLiteral("true");
const QString FauxHttp = QStringLiteral("false");

QString Cle(const char16_t* ACle)
{
    return Txt_(QStringView(ACle));
}

// Builds the tree as a flat list. A node has no link to its parent: its level and its place in the
// list give its position, a child being one level deeper and coming after its category. Nodes must
// therefore be added in reading order, parent first.
class TConstructeurArbrePublication
{
public:
    std::vector<TypeDeclarationPublication> Noeuds;

    // The defaults describe a plain leaf: published, index 0 and not marked to be kept. The index
    // tells apart categories of the same name, such as the several "Espace" nodes.
    void Ajouter(TypeHttpVariable AType, const QString& ANom, const QString& AValeur, bool APublie = true,
                 uint32_t AIndice = 0, bool AConserver = false)
    {
        // The values are matched to the struct by position, so this order must follow the members
        // of TypeDeclarationPublication.
        Noeuds.push_back({FNiveau, AType, ANom, AIndice, AValeur, APublie, AConserver});
    }
    void Ouvrir(const QString& ANom, uint32_t AIndice, bool APublie = true)
    {
        // The category itself is added at the current level before the level rises. For "Divers"
        // at level 0, its NomEtablissement then lands at level 1.
        Ajouter(TypeHttpVariable::TypeHttpCategorie, ANom, QString(), APublie, AIndice);
        ++FNiveau;
    }
    // Adds no node. Each Ouvrir needs its Fermer: if one is forgotten, all later nodes sit one
    // level too deep and become children of the wrong category.
    void Fermer() { --FNiveau; }

    void Booleen(const QString& ANom, bool AValeur, bool APublie = true)
    {
        Ajouter(TypeHttpVariable::TypeHttpBoolean, ANom, AValeur ? VraiHttp : FauxHttp, APublie);
    }
    void Cardinal(const QString& ANom, uint32_t AValeur, bool APublie = true, bool AConserver = false)
    {
        // The index is passed as 0 simply to reach AConserver, the parameter after it.
        Ajouter(TypeHttpVariable::TypeHttpCardinal, ANom, QString::number(AValeur), APublie, 0, AConserver);
    }
    void Chaine(const QString& ANom, const QString& AValeur, bool APublie = true)
    {
        Ajouter(TypeHttpVariable::TypeHttpString, ANom, AValeur, APublie);
    }
    void Couleur(const QString& ANom, const char* AValeur)
    {
        Ajouter(TypeHttpVariable::TypeHttpColor, ANom, QString::fromLatin1(AValeur));
    }
    // Weeks 1 to 52.
    void Annee(const QString& ANom, bool APublie = true)
    {
        // One character for each week, all "1": the whole year is selected.
        Ajouter(TypeHttpVariable::TypeHttpDomaine, ANom, QString(52, QLatin1Char('1')), APublie);
    }
    // A tab: its category, its position, its number and its label (none when null).
    void OuvrirOnglet(uint32_t ANumero, uint32_t APosition, const QString& ALibelle, bool APublie = true)
    {
        // The tab number serves twice, as the index of the category and as its "Numero" child. The
        // category is left open so that the caller can add settings or inner tabs, and the caller
        // must close it.
        Ouvrir(QStringLiteral("Onglet"), ANumero, APublie);
        Cardinal(QStringLiteral("Position"), APosition);
        Cardinal(QStringLiteral("Numero"), ANumero);
        // Tests for null and not for empty: a label that is empty but not null still gets its
        // node.
        if (!ALibelle.isNull())
            Chaine(QStringLiteral("Libelle"), ALibelle);
    }
    void Onglet(uint32_t ANumero, uint32_t APosition, const QString& ALibelle, bool APublie = true)
    {
        // A closed tab with nothing but its position, number and label; it cannot receive inner
        // tabs.
        OuvrirOnglet(ANumero, APosition, ALibelle, APublie);
        Fermer();
    }
    // A tab whose entries may be edited.
    void OngletSaisie(uint32_t ANumero, uint32_t APosition, const QString& ALibelle, bool APublie = true)
    {
        OuvrirOnglet(ANumero, APosition, ALibelle, APublie);
        // Must come before Fermer, otherwise AvecSaisie would belong to the enclosing tab.
        Booleen(QStringLiteral("AvecSaisie"), true);
        Fermer();
    }
    // A genre of a display: its position, its number, the display mode {2} and the flag Autre.
    void Genre(uint32_t AGenre, uint32_t APosition, bool APublie, bool AModeDeux, bool AAutre)
    {
        // The genre is both the index and the value of NumeroGenre, while APosition alone gives
        // the display order; the two are independent.
        Ouvrir(QStringLiteral("Genre"), AGenre, APublie);
        Cardinal(QStringLiteral("Position"), APosition);
        Cardinal(QStringLiteral("NumeroGenre"), AGenre);
        // The set is written as 80 characters, "01" followed by 78 zeros: the second character is
        // the one set, for mode 2.
        if (AModeDeux)
            Ajouter(TypeHttpVariable::TypeHttpEnsemble, QStringLiteral("ModeAffichage"),
                    QStringLiteral("01") + QString(78, QLatin1Char('0')));
        if (AAutre)
            Booleen(QStringLiteral("Autre"), true);
        Fermer();
    }

private:
    // Depth of the next node. It starts at 0 and is back at 0 after each top-level category when
    // the calls are balanced.
    int32_t FNiveau = 0;
};

// The tab of the other teachers, of diplomas, students and rooms, with the password of a space.
void OngletsAvecMotDePasse(TConstructeurArbrePublication& A, bool AInvites)
{
    const QString recap = LoadResString(PublicationInitiale_RS_ONGLET_DEBUTDESCOURS);
    const QString liste = LoadResString(PublicationInitiale_RS_ONGLET_LISTEINTERVENANTS);
    const QString edt = Cle(u"SupHttp.Onglet.EmploiDuTemps");
    // Adds the password settings to the tab just opened: protection off and an empty password,
    // itself not published. It has to be called before any inner tab is opened.
    auto motDePasse = [&A]() {
        A.Booleen(QStringLiteral("AvecMotDePasse"), false);
        A.Chaine(QStringLiteral("MotDePasse"), QString(), false);
    };

    // The outer tab and its first inner tab carry the same number, 2; their levels tell them
    // apart. Positions start again from 0 inside each outer tab.
    A.OuvrirOnglet(2, 0, Cle(u"EcrParametreInternetPublicationOngletAutresEnseignants"), false);
    motDePasse();
    A.Onglet(2, 0, edt, false);
    A.OuvrirOnglet(11, 1, recap, false);
    // The sole difference between the two spaces that use this function; tab 11 is opened by hand
    // here so that the flag can go inside it.
    if (AInvites)
        A.Booleen(QStringLiteral("ActifEditable"), false, false);
    A.Fermer();
    A.Fermer();

    // Published along with its first two inner tabs. Publication is stated for each node
    // separately, so changing the outer tab does not change the inner ones.
    A.OuvrirOnglet(3, 1, Cle(u"EcrParametreInternetPublicationOngletDiplomes"));
    motDePasse();
    A.Onglet(3, 0, edt);
    A.Onglet(11, 1, recap);
    A.Onglet(17, 2, liste, false);
    A.Fermer();

    A.OuvrirOnglet(4, 2, Cle(u"EcrParametreInternetPublicationOngletEtudiants"), false);
    motDePasse();
    A.Onglet(4, 0, edt, false);
    A.Onglet(11, 1, recap, false);
    A.Fermer();

    // Fourth and last outer tab; with 2, 3 and 4 it makes up the NombreOnglets of 4 that both
    // callers declare.
    A.OuvrirOnglet(5, 3, Cle(u"EcrParametreInternetPublicationOngletSalles"));
    motDePasse();
    A.Onglet(5, 0, edt);
    A.Fermer();
}

// Adds the settings of one resource, for i from 0 to 3. The four share most nodes; the tests on i
// add or change the rest.
void Ressource(TConstructeurArbrePublication& A, uint32_t i)
{
    A.Ouvrir(QStringLiteral("Ressource"), i);
    // The search by name has index 1 but position 0, so it comes before the search by code, which
    // has index 0 and position 1.
    A.Ouvrir(QStringLiteral("Recherche"), 1);
    A.Cardinal(QStringLiteral("Position"), 0);
    A.Cardinal(QStringLiteral("NumeroGenreRecherche"), 1);
    A.Chaine(QStringLiteral("IntituleRecherche"), LoadResString(PublicationInitiale_RS_IntituleRechercheParNom));
    A.Fermer();
    // Resource 2 has no search by code and is left with the search by name alone.
    if (i != 2) {
        A.Ouvrir(QStringLiteral("Recherche"), 0);
        A.Cardinal(QStringLiteral("Position"), 1);
        A.Cardinal(QStringLiteral("NumeroGenreRecherche"), 0);
        A.Chaine(QStringLiteral("IntituleRecherche"), LoadResString(PublicationInitiale_RS_IntituleRechercheParCode));
        A.Fermer();
    }
    // Resource 1 gets a third search, by long label, declared but not published.
    if (i == 1) {
        A.Ouvrir(QStringLiteral("Recherche"), 2, false);
        A.Cardinal(QStringLiteral("Position"), 2);
        A.Cardinal(QStringLiteral("NumeroGenreRecherche"), 2);
        A.Chaine(QStringLiteral("IntituleRecherche"),
                 LoadResString(PublicationInitiale_RS_IntituleRechercheParLibelleLong));
        A.Fermer();
    }
    // Resources 1 and 2 have a secondary search. The result is used again below for
    // AvecChoixRechercheSecondaire, which is written for all four, so the category and the flag
    // agree.
    const bool secondaire = i == 1 || i == 2;
    if (secondaire) {
        A.Ouvrir(QStringLiteral("RechercheSecondaire"), 1);
        A.Cardinal(QStringLiteral("Position"), 0);
        A.Cardinal(QStringLiteral("NumeroGenreRecherche"), 1);
        A.Fermer();
        A.Booleen(QStringLiteral("AfficherPartition"), true, false);
    }
    A.Booleen(QStringLiteral("AvecChoixRechercheSecondaire"), secondaire, false);
    A.Booleen(QStringLiteral("SaisieNomDansListe"), false);
    A.Booleen(QStringLiteral("AfficherDomainePresence"), true);
    A.Booleen(QStringLiteral("NePasAfficherSequences"), false);
    A.Booleen(QStringLiteral("DebutJournee"), true);
    A.Booleen(QStringLiteral("FinJournee"), true);
    A.Booleen(QStringLiteral("NePasAfficherDemiJournee"), false);
    // True for resource 3 alone, and not published; the actual display of the long label stays off
    // for all four.
    A.Booleen(QStringLiteral("AvecLibelleLongSurBandeau"), i == 3, false);
    A.Booleen(QStringLiteral("AfficherLibelleLongSurBandeau"), false, false);
    // This setting and the next follow the same test, so resource 2 neither offers nor shows
    // unavailability zones.
    A.Booleen(QStringLiteral("AvecZonesIndisponibilites"), i != 2, false);
    A.Booleen(QStringLiteral("AfficherZonesIndisponibilites"), i != 2);
    A.Booleen(QStringLiteral("AvecChoixPeriodeCalendrier"), false);
    if (i != 2) {
        A.Booleen(QStringLiteral("ActiverPeriodeConsultation"), false);
        // The dot is part of the name: these are single nodes at the same level as
        // PeriodeConsultation below, not children of it.
        A.Cardinal(QStringLiteral("PeriodeConsultation.Semaines"), 4, false);
        A.Cardinal(QStringLiteral("PeriodeConsultation.Semaines2"), 4, false);
        A.Cardinal(QStringLiteral("PeriodeConsultation.Genre"), 0, false);
        // Resource 2 never reaches this line, so the flag is true for 1 and false for 0 and 3.
        A.Booleen(QStringLiteral("PeriodeConsultation.Ressource"), i == 1, false);
        A.Annee(QStringLiteral("PeriodeConsultation"), false);
    }
    A.Cardinal(QStringLiteral("GenreCouleurCours"), 0, false);
    A.Booleen(QStringLiteral("AvecExportICAL"), false);

    // The genre that carries the flag Autre in every display, and the one of the last two.
    const uint32_t autre = i == 0 ? 1 : (i == 1 ? 2 : 99);
    // 99 is a value no genre below has (they go from 0 to 11), so it means that no genre gets the
    // flag. Resource 0 flags genre 1, resource 1 flags genre 2, resource 2 flags none, and
    // resource 3 flags genre 3 through this second variable.
    const uint32_t autreEmploiDuTemps = i == 3 ? 3 : 99;
    // The last argument says whether autreEmploiDuTemps applies. For resource 3, genre 3 has no
    // Autre in display 0, where it is false, and has it in displays 2 and 3.
    auto genre = [&](uint32_t g, uint32_t p, bool publie, bool mode, bool grilles) {
        A.Genre(g, p, publie, mode, g == autre || (grilles && g == autreEmploiDuTemps));
    };

    // Positions here run from 1 to 10, in the order of the calls and not of the genre numbers:
    // genre 8 comes first, but unpublished.
    A.Ouvrir(QStringLiteral("Affichage"), 0);
    A.Cardinal(QStringLiteral("NumeroAffichage"), 0);
    // Written by hand, not counted from the genre calls; adding or removing one does not update
    // it. The same holds for the two other displays.
    A.Cardinal(QStringLiteral("NombreGenresEditable"), 10, false);
    A.Cardinal(QStringLiteral("PositionGenreEditable"), 0, false);
    genre(8, 1, false, false, false);
    genre(0, 2, true, true, false);
    genre(1, 3, true, true, false);
    genre(2, 4, true, true, false);
    genre(3, 5, true, true, false);
    genre(10, 6, false, false, false);
    genre(4, 7, false, false, false);
    genre(5, 8, false, false, false);
    genre(6, 9, false, false, false);
    genre(7, 10, false, false, false);
    A.Fermer();

    A.Ouvrir(QStringLiteral("Affichage"), 2);
    A.Cardinal(QStringLiteral("NumeroAffichage"), 2);
    A.Booleen(QStringLiteral("AfficherCoursNonPlace"), true);
    A.Booleen(QStringLiteral("AfficherEnseignantCivilite"), true, false);
    A.Booleen(QStringLiteral("AfficherSalleLibelleLong"), true, false);
    // One less for resource 3 than for the others, here as in display 3, where it is 8 instead of
    // 9.
    A.Cardinal(QStringLiteral("NombreGenresEditable"), i == 3 ? 9 : 10, false);
    A.Cardinal(QStringLiteral("PositionGenreEditable"), 1, false);
    // Genre 9 appears in this display alone. Unlike in display 0, genres 4 to 7 are published
    // here.
    genre(9, 1, true, false, true);
    genre(0, 2, true, true, true);
    genre(1, 3, true, true, true);
    genre(2, 4, true, true, true);
    genre(3, 5, true, true, true);
    genre(10, 6, false, false, true);
    genre(4, 7, true, false, true);
    genre(5, 8, true, false, true);
    genre(6, 9, true, false, true);
    genre(7, 10, true, false, true);
    genre(11, 11, false, false, true);
    A.Fermer();

    // Positions start at genre 0 and skip genre 6 altogether, so genre 7 follows genre 10 at
    // position 8.
    A.Ouvrir(QStringLiteral("Affichage"), 3);
    A.Cardinal(QStringLiteral("NumeroAffichage"), 3);
    A.Cardinal(QStringLiteral("NombreGenresEditable"), i == 3 ? 8 : 9, false);
    A.Cardinal(QStringLiteral("PositionGenreEditable"), 0, false);
    genre(0, 1, true, true, true);
    genre(1, 2, true, true, true);
    genre(2, 3, true, true, true);
    genre(3, 4, true, true, true);
    genre(4, 5, false, false, true);
    genre(5, 6, false, false, true);
    genre(10, 7, false, false, true);
    genre(7, 8, false, false, true);
    genre(11, 9, false, false, true);
    A.Fermer();

    // Closes the Ressource category opened at the top; the displays before it have each closed
    // themselves.
    A.Fermer();
}

} // namespace

void DeclarerResourceStringsPublication()
{
    // Passes the addresses of the string resources, so they must stay valid after the call. Every
    // resource the tree loads with LoadResString is in this list; a new one has to be added here
    // as well.
    TModulesProcessus::DeclarerResourceStrings(
        {&PublicationInitiale_RC_NomEspaceAdministratif, &PublicationInitiale_RS_ONGLET_DEBUTDESCOURS,
         &PublicationInitiale_RS_ONGLET_HISTORIQUEDEMANDESALLES, &PublicationInitiale_RS_ONGLET_INFOSPERSO,
         &PublicationInitiale_RS_ONGLET_LISTEINTERVENANTS, &PublicationInitiale_RC_ONGLET_LISTEETUDIANTS,
         &PublicationInitiale_RS_ONGLET_MESDONNEES, &PublicationInitiale_RS_ONGLET_SCOLARITE,
         &PublicationInitiale_RS_ONGLET_COMPTE, &PublicationInitiale_RS_IntituleRechercheParNom,
         &PublicationInitiale_RS_IntituleRechercheParCode, &PublicationInitiale_RS_IntituleRechercheParLibelleLong});
}

// Builds the whole default tree in one pass and answers it as a flat list. Top-level categories
// come in a fixed order: general settings, home page, spaces, general planning, staff, four
// resources and six general tabs. Just two values depend on the caller: the establishment name and
// the password length.
std::vector<TypeDeclarationPublication> ArbrePublicationInitial(const QString& ANomEtablissement,
                                                                const TypeVersion& AVersionLue)
{
    TConstructeurArbrePublication A;
    const QString vide(QLatin1String(""));
    // Labels used by several spaces are loaded once here, so the same tab reads the same
    // everywhere.
    const QString edt = Cle(u"SupHttp.Onglet.EmploiDuTemps");
    const QString recap = LoadResString(PublicationInitiale_RS_ONGLET_DEBUTDESCOURS);
    const QString liste = LoadResString(PublicationInitiale_RS_ONGLET_LISTEINTERVENANTS);
    const QString infosPerso = LoadResString(PublicationInitiale_RS_ONGLET_INFOSPERSO);
    const QString espaceAdministratif = LoadResString(PublicationInitiale_RC_NomEspaceAdministratif);
    const QString autresEnseignants = Cle(u"EcrParametreInternetPublicationOngletAutresEnseignants");
    const QString diplomes = Cle(u"EcrParametreInternetPublicationOngletDiplomes");
    const QString etudiants = Cle(u"EcrParametreInternetPublicationOngletEtudiants");
    const QString salles = Cle(u"EcrParametreInternetPublicationOngletSalles");
    const QString releve = Cle(u"SupHttp.Onglet.ReleveAbsences");

    A.Ouvrir(QStringLiteral("Divers"), 0);
    A.Chaine(QStringLiteral("NomEtablissement"), ANomEtablissement);
    A.Fermer();

    A.Ouvrir(QStringLiteral("PageAccueil"), 0);
    A.Chaine(QStringLiteral("TexteIntroductif"), Cle(u"EcrParametreInternetPublicationTexteIntroductif"));
    // Both ways of sizing the header are written, 150 fixed and 10 percent; this flag selects the
    // fixed one.
    A.Booleen(QStringLiteral("AvecEnteteHauteurFixe"), true);
    A.Cardinal(QStringLiteral("EnteteHauteurFixe"), 150);
    A.Cardinal(QStringLiteral("EnteteHauteurPourcentage"), 10);
    A.Couleur(QStringLiteral("Entete.CouleurFond"), "#990000");
    A.Couleur(QStringLiteral("Corps.CouleurFond"), "#FFFFFF");
    A.Couleur(QStringLiteral("NomEtablissementCouleurTexte"), "#FFFFFF");
    A.Cardinal(QStringLiteral("NomEtablissementTailleTexte"), 26);
    A.Chaine(QStringLiteral("AdresseLogoEtablissement"), QStringLiteral("http://"));
    // The position is stated apart from the genre: genre 7 comes second on the home page. It is
    // unpublished here, in line with its own space further down.
    const struct
    {
        uint32_t Genre;
        QString Nom;
        uint32_t Position;
        bool Publie;
    } acces[] = {{0, Cle(u"SupHttp.Espace.Enseignant"), 1, true},
                 {7, espaceAdministratif, 2, false},
                 {1, Cle(u"SupHttp.Espace.Etudiant"), 3, true},
                 {2, Cle(u"SupHttp.Espace.Invite"), 4, true}};
    for (const auto& a : acces) {
        // The space's genre serves as index, so the four AccesEspace categories stay distinct.
        A.Ouvrir(QStringLiteral("AccesEspace"), a.Genre, a.Publie);
        A.Chaine(QStringLiteral("NomEspace"), a.Nom);
        A.Cardinal(QStringLiteral("NumeroGenreEspace"), a.Genre);
        A.Cardinal(QStringLiteral("Position"), a.Position);
        A.Chaine(QStringLiteral("TexteInformatif"), vide);
        A.Fermer();
    }
    A.Fermer();

    // The teachers' space.
    A.Ouvrir(QStringLiteral("Espace"), 0);
    A.Booleen(QStringLiteral("PublierAide"), true, false);
    A.Cardinal(QStringLiteral("Theme"), 7);
    A.Couleur(QStringLiteral("CouleurPersonnalisee"), "#98D9A5");
    A.Cardinal(QStringLiteral("NumeroGenreEspace"), 0);
    A.Cardinal(QStringLiteral("NumeroGenreRessource"), 0);
    A.Booleen(QStringLiteral("AvecRecherche"), true);
    A.Booleen(QStringLiteral("AfficherOnglets"), true);
    A.Booleen(QStringLiteral("AvecIdentification"), true);
    // 0 when the version read is below 6.0.99, otherwise 8: a base from 5.0 gets 0, one from 8.0.4
    // gets 8. It is the one node of the tree with AConserver set.
    A.Cardinal(QStringLiteral("LongueurMotDePasse"), AVersionLue.EstInferieureANumeros(6, 0, 99, 0, 3) ? 0 : 8, true,
               true);
    A.Cardinal(QStringLiteral("NumeroGenreRecherche"), 1);
    A.Booleen(QStringLiteral("SaisieNomDansListe"), false);
    A.Booleen(QStringLiteral("EnteteRappelNom"), true);
    A.Chaine(QStringLiteral("EnteteNom"), Cle(u"SupHttp.Espace.Enseignant"));
    // Counts the outer tabs 0, 2, 3, 4 and 5, the unpublished one included; keep it in step when
    // adding a tab to this space.
    A.Cardinal(QStringLiteral("NombreOnglets"), 5);
    A.Booleen(QStringLiteral("LimiterSaisieAbsences"), true);
    A.Cardinal(QStringLiteral("NbrJoursLimitesSaisieAbsences"), 3);
    A.Annee(QStringLiteral("PeriodeConsultationIndispos"));
    A.Booleen(QStringLiteral("AvecDelaiMinSaisieIndispos"), false);
    A.Cardinal(QStringLiteral("DelaiMinSaisieIndispos"), 2);
    A.Booleen(QStringLiteral("AutoriserCreationCours"), false);
    A.Booleen(QStringLiteral("AutoriserSuppressionCours"), false);
    A.Booleen(QStringLiteral("AutoriserModificationCours"), false);
    A.Booleen(QStringLiteral("AutoriserReservationSalle"), false);
    // Written in full although AutoriserReservationSalle is false just above, so the detailed
    // defaults exist if it is turned on.
    A.Ouvrir(QStringLiteral("ReservationDeSalle"), 0);
    A.Booleen(QStringLiteral("AutoriserSaisieMonoSemaine"), true);
    A.Booleen(QStringLiteral("AutoriserSaisieMultiSemaine"), false);
    A.Booleen(QStringLiteral("AutoriserSaisieSurPeriode"), false);
    A.Booleen(QStringLiteral("AutoriserSaisieInvalide"), false);
    A.Booleen(QStringLiteral("AutoriserJourFerieInvalide"), true);
    A.Booleen(QStringLiteral("AutoriserCommentaire"), true);
    A.Fermer();
    // Inner tab numbers follow no order (0, 11, 10, 6, 9, 19, 1); their positions 0 to 6 decide
    // where they appear. Both must be unique within the tab for the entries to stay distinct.
    A.OuvrirOnglet(0, 0, Cle(u"SupHttp.Onglet.MesDonnees"));
    A.OngletSaisie(0, 0, edt);
    A.Onglet(11, 1, recap);
    A.OngletSaisie(10, 2, Cle(u"SupHttp.Onglet.Programme"), false);
    A.OngletSaisie(6, 3, Cle(u"SupHttp.Onglet.Indisponibilite"), false);
    A.OngletSaisie(9, 4, LoadResString(PublicationInitiale_RS_ONGLET_HISTORIQUEDEMANDESALLES), false);
    A.OngletSaisie(19, 5, infosPerso);
    A.Onglet(1, 6, Cle(u"SupHttp.Onglet.Compte"));
    A.Fermer();
    // Unpublished with its inner tabs, each of which says so itself. It keeps position 1, so the
    // following tabs need no renumbering if it is published.
    A.OuvrirOnglet(2, 1, autresEnseignants, false);
    A.OngletSaisie(2, 0, edt, false);
    A.Onglet(11, 1, recap, false);
    A.Fermer();
    A.OuvrirOnglet(3, 2, diplomes);
    // These two flags must be set while tab 3 is open and before its inner tabs, each of which
    // closes itself again.
    A.Booleen(QStringLiteral("FiltreEditable"), true, false);
    A.Booleen(QStringLiteral("AvecFiltre"), false, false);
    A.OngletSaisie(3, 0, edt);
    A.Onglet(11, 1, recap);
    A.Onglet(17, 2, liste, false);
    A.Fermer();
    A.OuvrirOnglet(4, 3, etudiants);
    A.Booleen(QStringLiteral("FiltreEditable"), true, false);
    A.Booleen(QStringLiteral("AvecFiltre"), false, false);
    A.Onglet(16, 0, LoadResString(PublicationInitiale_RC_ONGLET_LISTEETUDIANTS));
    A.OngletSaisie(13, 1, Cle(u"SupHttp.Onglet.SaisieAbsence"), false);
    A.Onglet(14, 2, releve, false);
    A.Onglet(4, 3, edt, false);
    A.Onglet(11, 4, recap, false);
    A.Fermer();
    A.OuvrirOnglet(5, 4, salles);
    A.OngletSaisie(5, 0, edt);
    A.Onglet(12, 1, Cle(u"SupHttp.Onglet.SallesLibres"), false);
    A.Fermer();
    A.Fermer();

    // A reduced space: no theme or identification, and its two tabs sit directly under it with
    // positions from 1, without an enclosing tab.
    A.Ouvrir(QStringLiteral("Espace"), 5);
    A.Cardinal(QStringLiteral("NumeroGenreEspace"), 5);
    A.Cardinal(QStringLiteral("NumeroGenreRessource"), 0);
    A.Onglet(2, 1, edt);
    A.Onglet(11, 2, recap);
    A.Fermer();

    // The students' space.
    A.Ouvrir(QStringLiteral("Espace"), 1);
    A.Cardinal(QStringLiteral("Theme"), 11);
    A.Couleur(QStringLiteral("CouleurPersonnalisee"), "#C8AE71");
    A.Cardinal(QStringLiteral("NumeroGenreEspace"), 1);
    A.Cardinal(QStringLiteral("NumeroGenreRessource"), 2);
    A.Booleen(QStringLiteral("AvecRecherche"), true);
    A.Booleen(QStringLiteral("AfficherOnglets"), true);
    // No identification by default here, unlike the teachers' and the administrative spaces.
    A.Booleen(QStringLiteral("AvecIdentification"), false);
    A.Cardinal(QStringLiteral("NumeroGenreRecherche"), 3);
    A.Booleen(QStringLiteral("SaisieNomDansListe"), false);
    A.Booleen(QStringLiteral("EnteteRappelNom"), true);
    A.Chaine(QStringLiteral("EnteteNom"), Cle(u"SupHttp.Espace.Etudiant"));
    A.Cardinal(QStringLiteral("NombreOnglets"), 4);
    A.OuvrirOnglet(0, 0, LoadResString(PublicationInitiale_RS_ONGLET_MESDONNEES));
    A.Onglet(0, 0, edt);
    A.Onglet(11, 1, recap);
    A.Onglet(14, 2, releve, false);
    A.Onglet(17, 3, liste, false);
    // Opened by hand because AvecSaisie must be written as false: OngletSaisie would write true,
    // and Onglet would leave the node out.
    A.OuvrirOnglet(20, 4, LoadResString(PublicationInitiale_RS_ONGLET_SCOLARITE));
    A.Booleen(QStringLiteral("AvecSaisie"), false);
    A.Fermer();
    A.OngletSaisie(19, 5, infosPerso);
    A.Onglet(1, 6, LoadResString(PublicationInitiale_RS_ONGLET_COMPTE));
    A.Fermer();
    // Students come before diplomas here, the reverse of the teachers' space; the position
    // argument gives the order, not the tab number.
    A.OuvrirOnglet(4, 1, etudiants);
    A.Onglet(4, 0, edt);
    A.Onglet(11, 1, recap);
    A.Onglet(14, 2, releve, false);
    A.Onglet(17, 3, liste, false);
    A.Fermer();
    A.OuvrirOnglet(3, 2, diplomes);
    A.Onglet(3, 0, edt);
    A.Onglet(11, 1, recap);
    A.Onglet(17, 2, liste, false);
    A.Fermer();
    A.OuvrirOnglet(2, 3, autresEnseignants, false);
    A.Onglet(2, 0, edt, false);
    A.Onglet(11, 1, recap, false);
    A.Fermer();
    A.OuvrirOnglet(5, 4, salles, false);
    A.Onglet(5, 0, edt, false);
    A.Fermer();
    A.Fermer();

    // The counterpart of space 5 for resource 2, with the same reduced form.
    A.Ouvrir(QStringLiteral("Espace"), 6);
    A.Cardinal(QStringLiteral("NumeroGenreEspace"), 6);
    A.Cardinal(QStringLiteral("NumeroGenreRessource"), 2);
    A.Onglet(4, 1, etudiants);
    A.Onglet(11, 2, recap);
    A.Fermer();

    // The guests' space.
    A.Ouvrir(QStringLiteral("Espace"), 2);
    A.Cardinal(QStringLiteral("Theme"), 6);
    A.Couleur(QStringLiteral("CouleurPersonnalisee"), "#919DF2");
    A.Cardinal(QStringLiteral("NumeroGenreEspace"), 2);
    A.Booleen(QStringLiteral("AvecRecherche"), true);
    A.Booleen(QStringLiteral("AfficherOnglets"), true);
    A.Booleen(QStringLiteral("AvecIdentification"), false);
    A.Booleen(QStringLiteral("EnteteRappelNom"), true);
    A.Chaine(QStringLiteral("EnteteNom"), Cle(u"SupHttp.Espace.Invite"));
    A.Cardinal(QStringLiteral("NombreOnglets"), 4);
    // True adds ActifEditable to the summary tab of the other teachers. The function closes what
    // it opens, so the Fermer below ends the space.
    OngletsAvecMotDePasse(A, true);
    A.Fermer();

    // The administrative space.
    A.Ouvrir(QStringLiteral("Espace"), 7, false);
    A.Cardinal(QStringLiteral("Theme"), 3);
    A.Couleur(QStringLiteral("CouleurPersonnalisee"), "#D9968D");
    A.Cardinal(QStringLiteral("NumeroGenreEspace"), 7);
    A.Booleen(QStringLiteral("AvecRecherche"), true);
    A.Booleen(QStringLiteral("AfficherOnglets"), true);
    A.Booleen(QStringLiteral("AvecIdentification"), true);
    A.Cardinal(QStringLiteral("NumeroGenreRecherche"), 3);
    A.Booleen(QStringLiteral("SaisieNomDansListe"), false);
    A.Booleen(QStringLiteral("EnteteRappelNom"), true);
    A.Chaine(QStringLiteral("EnteteNom"), espaceAdministratif);
    A.Cardinal(QStringLiteral("NombreOnglets"), 4);
    // The same four tabs as for guests, without ActifEditable. They keep their own published flags
    // although the space around them is unpublished.
    OngletsAvecMotDePasse(A, false);
    A.Fermer();

    A.Ouvrir(QStringLiteral("Espace"), 4);
    A.Cardinal(QStringLiteral("NumeroGenreEspace"), 4);
    // Tabs 2 to 5 take positions 0 to 3. The null label makes OuvrirOnglet leave out "Libelle", so
    // these tabs carry just a theme and a colour beside their position and number.
    for (uint32_t onglet = 2; onglet <= 5; ++onglet) {
        A.OuvrirOnglet(onglet, onglet - 2, QString());
        A.Cardinal(QStringLiteral("Theme"), 12);
        A.Couleur(QStringLiteral("CouleurPersonnalisee"), "#B8CC8C");
        A.Fermer();
    }
    A.Fermer();

    // Uses the same PeriodeConsultation names as the resources; being under another category keeps
    // them separate.
    A.Ouvrir(QStringLiteral("PlanningGeneral"), 0);
    A.Booleen(QStringLiteral("ConserverNumerosCalendaires"), true);
    A.Cardinal(QStringLiteral("PeriodeConsultation.Genre"), 0, false);
    A.Cardinal(QStringLiteral("PeriodeConsultation.Semaines"), 4, false);
    A.Cardinal(QStringLiteral("PeriodeConsultation.Semaines2"), 4, false);
    A.Booleen(QStringLiteral("PeriodeConsultation.Ressource"), false, false);
    A.Annee(QStringLiteral("PeriodeConsultation"), false);
    A.Fermer();

    A.Ouvrir(QStringLiteral("Personnel"), 0);
    A.Booleen(QStringLiteral("AvecExportICAL"), true);
    A.Fermer();

    // Each call adds one complete top-level Ressource category, whose index is i.
    for (uint32_t i = 0; i <= 3; ++i)
        Ressource(A, i);

    // The place in the array is the tab index. Tabs 0 and 1 have no search and resource 0 as a
    // filler; tabs 2 to 5 search resources 0 to 3, so tab 4 searches resource 2.
    const struct
    {
        bool Recherche;
        uint32_t Genre;
    } generaux[] = {{false, 0}, {false, 0}, {true, 0}, {true, 1}, {true, 2}, {true, 3}};
    // The bound must match the number of rows in the table above.
    for (uint32_t i = 0; i < 6; ++i) {
        A.Ouvrir(QStringLiteral("OngletGeneral"), i);
        A.Booleen(QStringLiteral("AvecRecherche"), generaux[i].Recherche);
        A.Cardinal(QStringLiteral("NumeroGenreRessource"), generaux[i].Genre);
        A.Fermer();
    }
    // The move is needed: Noeuds is a member of a local object, not a local variable itself, so a
    // plain return would copy all the nodes.
    return std::move(A.Noeuds);
}

} // namespace orv
