#include "screens/listes/etudiants/AffichageListeEtudiant.h"

#include "business/familles/SelectionFamille.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/etudiants/MondeListesEtudiantsEssai.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace orv {
namespace {

using Col = TypeColonneEleve;
using VE = std::vector<uint32_t>;
using VS = std::vector<QString>;

// The rows shown, in order: "#<rubric>" for a heading, the student's number otherwise.
VS LignesAffichees(TAffichageListeEtudiant& AListe)
{
    VS r;
    for (uint32_t rang = 1; rang <= AListe.NombreArticlesVisibles(); ++rang) {
        TypeAffichageListeEtudiant l;
        AListe.GetElementDeRang(rang, false, l);
        r.push_back(l.FNiveauCumul == NiveauEnteteRubrique ? QStringLiteral("#%1").arg(l.FNumeroRubrique)
                                                          : QString::number(l.Numero));
    }
    return r;
}

// Six students, classes 6A and 6B, a TD part, an option, a group of the two parts, and the
// student family 77 with two sub-families, Sciences (11) and Arts (12):
//   1 Martin Léa   6A, G1       Sciences
//   2 Bernard Hugo 6A, Latin    Sciences and Arts
//   3 Dupont Zoé   6B           -
//   4 Dupont Anna  6B           Arts
//   5 (no name) Sans 6B         -
//   6 Petit Marc   6A, not extracted, entered 6A after the chosen date
class ListeEtudiantsEssai : public ::testing::Test
{
protected:
    static constexpr uint32_t Classe6A = 101, Classe6B = 102, TDG1 = 103, Latin = 104, Langues = 200;
    static constexpr double DateChoisie = 46000.0;

    ListeEtudiantsEssai()
    {
        Traductions.Charger({{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")},
                             {QStringLiteral("EcrListeEleveHintRougeNomEleve"), QStringLiteral("sans classe")},
                             {QStringLiteral("EcrListeEleveHintRougeItaliqueNomEleve"), QStringLiteral("sans rien")},
                             {QStringLiteral("SupConstUtilisateurOuProfilPasUtilisateurReseau"),
                              QStringLiteral("%s n'est plus utilisateur")}});
        Martin = Ajouter("Martin", "Léa", {Classe6A, TDG1}, {11}, "6A", "Sciences");
        Bernard = Ajouter("Bernard", "Hugo", {Classe6A, Latin}, {11, 12}, "6A", "Arts, Sciences");
        DupontZ = Ajouter("Dupont", "Zoé", {Classe6B}, {}, "6B", "");
        DupontA = Ajouter("Dupont", "Anna", {Classe6B}, {12}, "6B", "Arts");
        SansNom = Ajouter("", "Sans", {Classe6B}, {}, "6B", "");
        Petit = Ajouter("Petit", "Marc", {Classe6A}, {}, "6A", "");
        Monde.Eleves[Petit].Eleve.EstExtrait = false;
        Monde.Membres[{Classe6A, Petit}] = {DateChoisie + 10, 0};
        Monde.Groupes[Langues] = {TDG1, Latin};
        Monde.SousFamilles = {{11, QStringLiteral("Sciences")}, {12, QStringLiteral("Arts")}};
        Monde.Deployees = {0, 11, 12};
    }
    uint32_t Ajouter(const char* ANom, const char* APrenom, std::initializer_list<uint32_t> ARessources,
                     std::vector<uint32_t> ASousFamilles, const char* AClasse, const char* ARubriques)
    {
        const uint32_t e = Monde.AjouterEleve(QString::fromUtf8(ANom), QString::fromUtf8(APrenom));
        for (uint32_t r : ARessources)
            Monde.Membres[{r, e}] = {0, 0};
        Monde.Eleves[e].SousFamilles = std::move(ASousFamilles);
        Monde.Eleves[e].Textes[Col::ColEleveClasse] = QString::fromUtf8(AClasse);
        Monde.Eleves[e].Textes[Col::ColEleveFamille] = QString::fromUtf8(ARubriques);
        return e;
    }
    static VS Lignes(TAffichageListeEtudiant& AListe) { return LignesAffichees(AListe); }
    static VS L(std::initializer_list<const char*> ATextes)
    {
        VS r;
        for (const char* t : ATextes)
            r.push_back(QString::fromUtf8(t));
        return r;
    }
    // The heading of a rubric; false when there is none.
    static bool Entete(TAffichageListeEtudiant& AListe, uint32_t ARubrique, TypeAffichageListeEtudiant& AEntete)
    {
        for (uint32_t n : AListe.NumerosArticles())
            if (AListe.TryGet(n, AEntete) && AEntete.FNiveauCumul == NiveauEnteteRubrique
                && AEntete.FNumeroRubrique == ARubrique)
                return true;
        return false;
    }

    test::TTraductionsEssai Traductions;
    test::TMondeListesEtudiantsEssai Monde;
    uint32_t Martin = 0, Bernard = 0, DupontZ = 0, DupontA = 0, SansNom = 0, Petit = 0;
};

TEST_F(ListeEtudiantsEssai, OrdreSelonLesColonnesDeTri)
{
    const struct
    {
        Col Tri1, Tri2;
        VS Attendu;
    } cas[] = {
        {Col::ColEleveNom, Col::ColElevePrenom, L({"2", "4", "3", "1", "6"})},
        // The password column sorts by last name.
        {Col::ColEleveMotDePasse, Col::ColEleveBidon, L({"2", "4", "3", "1", "6"})},
        {Col::ColElevePrenom, Col::ColEleveBidon, L({"4", "2", "1", "6", "3"})},
        // Without rubric text last, then by name.
        {Col::ColEleveFamille, Col::ColEleveBidon, L({"4", "2", "1", "3", "6"})},
        {Col::ColEleveClasse, Col::ColEleveNom, L({"2", "1", "6", "4", "3"})},
        {Col::ColEleveBidon, Col::ColEleveBidon, L({"2", "4", "3", "1", "6"})},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(NomColonneEleve(c.Tri1).toStdString());
        TAffichageListeEtudiant liste(Monde, c.Tri1, c.Tri2, {}, false);
        liste.Initialiser(0, 0, false, true);
        // A student without a last name gets no plain row.
        EXPECT_EQ(Lignes(liste), c.Attendu);
        EXPECT_EQ(liste.NombreExtraitEtNonExtrait(), 6u);
    }

    // Changing the sort columns numbers the lines again.
    TAffichageListeEtudiant liste(Monde, Col::ColEleveNom, Col::ColElevePrenom, {}, false);
    liste.Initialiser(0, 0, false, false);
    EXPECT_EQ(Lignes(liste), L({"2", "4", "3", "1"}));
    liste.SetColTri1(Col::ColElevePrenom);
    EXPECT_EQ(Lignes(liste), L({"4", "2", "1", "3"}));

    // A namesake of Dupont Zoé comes after her (article order).
    const uint32_t homonyme = Monde.AjouterEleve(QStringLiteral("Dupont"), QStringLiteral("Zoé"));
    liste.SetColTri1(Col::ColEleveNom);
    liste.MettreAJourLignes({homonyme}, false);
    EXPECT_EQ(Lignes(liste), L({"2", "4", "3", "7", "1"}));
    EXPECT_EQ(liste.NumeroDuRang(99), 0u);
    EXPECT_EQ(liste.NumeroDuRang(1), Bernard);
}

// A change of sort onto a column of the record reads each student's record (its value is not
// kept with the row), and back onto the names, whose keys are, keeps the name order.
TEST_F(ListeEtudiantsEssai, ChangerDeTriVersUneColonneDuDossier)
{
    TAffichageListeEtudiant liste(Monde, Col::ColEleveNom, Col::ColElevePrenom, {}, false);
    liste.Initialiser(0, 0, false, false);
    const VS parNom = L({"2", "4", "3", "1"});
    ASSERT_EQ(Lignes(liste), parNom);
    // The addresses run against the names; the numbers of the nation give the name order back.
    const std::pair<uint32_t, const char*> adresses[] = {
        {Bernard, "d@ecole.fr"}, {DupontA, "c@ecole.fr"}, {DupontZ, "b@ecole.fr"}, {Martin, "a@ecole.fr"}};
    for (const auto& [eleve, adresse] : adresses) {
        Monde.Eleves[eleve].Eleve.Email = QString::fromUtf8(adresse);
        Monde.Eleves[eleve].Eleve.NumeroNational = QString::fromUtf8(adresse).toUpper();
    }
    struct Cas
    {
        Col Tri;
        VS Attendu;
    } cas[] = {
        {Col::ColEleveEmail, L({"1", "3", "4", "2"})},
        {Col::ColEleveNom, parNom},
        {Col::ColEleveNoNation, L({"1", "3", "4", "2"})},
        {Col::ColElevePrenom, L({"4", "2", "1", "3"})},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(NomColonneEleve(c.Tri).toStdString());
        // The first row drawn before the change is drawn again after it, whatever the column.
        TypeAffichageListeEtudiant dessinee;
        ASSERT_TRUE(liste.GetElementDeRang(1, true, dessinee));
        ASSERT_TRUE(dessinee.EstCalcule);
        const uint32_t numero = liste.GetArticleDeRang(1)->FNumero;
        liste.SetColTri1(c.Tri);
        EXPECT_EQ(Lignes(liste), c.Attendu);
        TypeAffichageListeEtudiant apres;
        ASSERT_TRUE(liste.TryGet(numero, apres));
        EXPECT_FALSE(apres.EstCalcule);
    }
}

TEST_F(ListeEtudiantsEssai, RubriquesEnteteAvantSesElevesRubriqueZeroEnDernier)
{
    // The heading of the students without rubric is named "Sans rubrique", before "Sciences".
    TAffichageListeEtudiant liste(Monde, Col::ColEleveNom, Col::ColElevePrenom, {}, false);
    liste.Initialiser(77, 1, true, false);
    EXPECT_EQ(Lignes(liste), L({"#12", "2", "4", "#11", "2", "1", "#0", "5", "3"}));
    EXPECT_EQ(liste.NombreArticlesVisibles(), 9u);
    // Bernard is shown twice, counted once; the student without a name is under rubric 0.
    EXPECT_EQ(liste.NombreEtudiantsVisibles(), 5u);
    TypeAffichageListeEtudiant entete;
    ASSERT_TRUE(Entete(liste, 0, entete));
    EXPECT_EQ(entete.Rubriques, QStringLiteral("Sans rubrique"));
    EXPECT_EQ(entete.FNombreFils, 2);
    ASSERT_TRUE(Entete(liste, 12, entete));
    EXPECT_EQ(entete.FNombreFils, 2);

    // Rubric 0 folded in the user's settings: its rows are hidden, still counted.
    Monde.Deployees = {11, 12};
    liste.Initialiser(77, 1, true, false);
    EXPECT_EQ(Lignes(liste), L({"#12", "2", "4", "#11", "2", "1", "#0"}));
    EXPECT_EQ(liste.NombreEtudiantsVisibles(), 5u);
    liste.PloyerOuDeployerLaRubriqueNumero(0, true);
    EXPECT_EQ(Lignes(liste), L({"#12", "2", "4", "#11", "2", "1", "#0", "5", "3"}));
    EXPECT_EQ(Monde.Deployees, (std::set<uint32_t>{0, 11, 12}));
    // Folding drops the hidden rows from the selection.
    // The row table's own selection: no list is on show in this test.
    liste.SetSelection({5, 6});
    liste.PloyerOuDeployerLaRubriqueNumero(11, false);
    EXPECT_EQ(Lignes(liste), L({"#12", "2", "4", "#11", "#0", "5", "3"}));
    EXPECT_EQ(liste.GetEtudiantsSelectionnes(), (VE{}));
    EXPECT_EQ(Monde.Deployees, (std::set<uint32_t>{0, 12}));
    liste.DeployerToutesLesRubriques(false);
    EXPECT_EQ(liste.NombreArticlesVisibles(), 9u);
    EXPECT_EQ(Monde.Deployees, (std::set<uint32_t>{0, 12})) << "not recorded";

    // A family that does not exist: every student under rubric 0.
    liste.Initialiser(999, 1, true, false);
    EXPECT_EQ(Lignes(liste), L({"#0", "5", "2", "4", "3", "1"}));
}

TEST_F(ListeEtudiantsEssai, UnEleveQuiQuitteUneRubrique)
{
    TAffichageListeEtudiant liste(Monde, Col::ColEleveNom, Col::ColElevePrenom, {}, false);
    liste.Initialiser(77, 1, true, false);
    // Martin leaves Sciences: Bernard stays there, its heading counts one row.
    Monde.Eleves[Martin].SousFamilles = {};
    liste.MettreAJourLignes({Martin}, false);
    EXPECT_EQ(Lignes(liste), L({"#12", "2", "4", "#11", "2", "#0", "5", "3", "1"}));
    TypeAffichageListeEtudiant entete;
    ASSERT_TRUE(Entete(liste, 11, entete));
    EXPECT_EQ(entete.FNombreFils, 1);
    ASSERT_TRUE(Entete(liste, 0, entete));
    EXPECT_EQ(entete.FNombreFils, 3);
    // Bernard leaves it too: the heading goes.
    Monde.Eleves[Bernard].SousFamilles = {12};
    liste.MettreAJourLignes({Bernard}, false);
    EXPECT_EQ(Lignes(liste), L({"#12", "2", "4", "#0", "5", "3", "1"}));
    EXPECT_FALSE(Entete(liste, 11, entete));
    // A student no longer visualisable loses every row.
    Monde.Eleves[DupontA].Eleve.EstVisualisable = false;
    liste.MettreAJourLignes({DupontA}, false);
    EXPECT_EQ(Lignes(liste), L({"#12", "2", "#0", "5", "3", "1"}));
    // A renamed sub-family moves its heading.
    Monde.SousFamilles[12] = QStringLiteral("Zoologie");
    Monde.Eleves[Martin].SousFamilles = {12};
    liste.MettreAJourLignes({Martin}, false);
    EXPECT_EQ(Lignes(liste), L({"#12", "2", "1", "#0", "5", "3"}));
    ASSERT_TRUE(Entete(liste, 12, entete));
    EXPECT_EQ(entete.Rubriques, QStringLiteral("Zoologie"));
}

TEST_F(ListeEtudiantsEssai, UnEleveCreeSousUneRubriquePlieeArriveASaPlace)
{
    TAffichageListeEtudiant liste(Monde, Col::ColEleveNom, Col::ColElevePrenom, {}, false);
    liste.Initialiser(77, 1, true, false);
    liste.PloyerOuDeployerLaRubriqueNumero(12, false);
    // While Arts is folded, Aaron joins it and Dupont Anna is renamed.
    const uint32_t aaron = Monde.AjouterEleve(QStringLiteral("Aaron"), QStringLiteral("Jo"));
    Monde.Eleves[aaron].SousFamilles = {12};
    Monde.Eleves[DupontA].Eleve.Nom = QStringLiteral("Abel");
    liste.MettreAJourLignes({aaron, DupontA}, false);
    liste.PloyerOuDeployerLaRubriqueNumero(12, true);
    EXPECT_EQ(Lignes(liste), L({"#12", "7", "4", "2", "#11", "2", "1", "#0", "5", "3"}));
}

TEST_F(ListeEtudiantsEssai, LeModeEditionGardeLesNumerosDeLigne)
{
    TAffichageListeEtudiant liste(Monde, Col::ColEleveNom, Col::ColElevePrenom, {}, false);
    liste.Initialiser(0, 0, false, false);
    liste.SetModeEdition(true);
    Monde.Eleves[Bernard].Eleve.Nom = QStringLiteral("Zola");
    liste.MettreAJourLignes({Bernard}, false);
    EXPECT_EQ(Lignes(liste), L({"2", "4", "3", "1"}));
    liste.SetModeEdition(false);
    EXPECT_EQ(Lignes(liste), L({"2", "4", "3", "1"})) << "until the next update";
    liste.MettreAJourLignes({Bernard}, false);
    EXPECT_EQ(Lignes(liste), L({"4", "3", "1", "2"}));
}

TEST_F(ListeEtudiantsEssai, ElevesDePromotions)
{
    TAffichageListeEtudiant liste(Monde, Col::ColEleveNom, Col::ColElevePrenom, {}, true);
    // At the chosen date Petit has not entered 6A yet; over the whole year he has.
    liste.InitialiserPourEtudiantsDePromo({Classe6A, Classe6B}, false, DateChoisie, 0, 0, false);
    EXPECT_EQ(Lignes(liste), L({"2", "4", "3", "1"}));
    const auto articles = [&] {
        VE r;
        for (uint32_t e : {Martin, Bernard, DupontZ, DupontA})
            r.push_back(liste.ArticlesDuNumero(e).front()->FNumero);
        return r;
    };
    const VE avant = articles();
    // The same promotions in another order keep the rows.
    liste.InitialiserPourEtudiantsDePromo({Classe6B, Classe6A}, false, DateChoisie, 0, 0, false);
    EXPECT_EQ(articles(), avant);
    liste.SetDateChoisie(DateChoisie + 20);
    EXPECT_EQ(Lignes(liste), L({"2", "4", "3", "1", "6"}));
    liste.InitialiserPourEtudiantsDePromo({Classe6A}, true, DateChoisie, 0, 0, false);
    EXPECT_EQ(Lignes(liste), L({"2", "1", "6"}));
    // A group stands for its components.
    liste.InitialiserPourEtudiantsDePromo({Langues}, false, DateChoisie, 0, 0, false);
    EXPECT_EQ(Lignes(liste), L({"2", "1"}));

    TAffichageListeEtudiant surDomaine(Monde, Col::ColEleveNom, Col::ColElevePrenom, {}, true);
    surDomaine.InitialiserPourEtudiantsDePromoDuDomaine({Classe6B}, DomainePlein, 77, 1, true);
    EXPECT_TRUE(surDomaine.SurAffichageEtuDePromoSurDomaine());
    EXPECT_EQ(Lignes(surDomaine), L({"#12", "4", "#0", "5", "3"}));
    EXPECT_EQ(surDomaine.NombreExtraitEtNonExtrait(), 3u);
}

TEST_F(ListeEtudiantsEssai, SelectionRetrouveeApresMiseAJourMemeEnEchec)
{
    TAffichageListeEtudiant liste(Monde, Col::ColEleveClasse, Col::ColEleveNom, {}, false);
    liste.Initialiser(77, 1, true, false);
    // Bernard under Arts and Dupont Zoé under rubric 0.
    // The row table's own selection: no list is on show in this test.
    liste.SetSelection({2, 9});
    EXPECT_EQ(liste.GetEtudiantsSelectionnes(), (VE{Bernard, DupontZ}));
    liste.PloyerOuDeployerLaRubriqueNumero(12, false);
    EXPECT_EQ(liste.GetEtudiantsSelectionnes(), (VE{DupontZ}));

    // A failing update still gives back the selection, the visibility and the numbers.
    liste.SetSelectionSelonEtudiants({DupontZ, Martin});
    EXPECT_EQ(liste.GetEtudiantsSelectionnes(), (VE{Martin, DupontZ}));
    Monde.Eleves[Martin].Eleve.Nom = QStringLiteral("Aaa");
    Monde.AvantTexte = [] { throw std::runtime_error("échec"); };
    EXPECT_THROW(liste.MettreAJourLignes({Martin}, false), std::runtime_error);
    Monde.AvantTexte = nullptr;
    EXPECT_EQ(liste.GetEtudiantsSelectionnes(), (VE{Martin, DupontZ}));
    EXPECT_EQ(Lignes(liste), L({"#12", "#11", "2", "1", "#0", "5", "3"}));

    // The family selection puts back the row of the rubric it names and unfolds it.
    IPtr<ISelectionFamille> familles = CreerSelectionFamille();
    familles->AjouterUnArticleALaRubrique(12, DupontA);
    liste.SetSelectionSelonRelationFamille(familles.get(), {DupontA, Martin}, true);
    EXPECT_EQ(Lignes(liste), L({"#12", "2", "4", "#11", "2", "1", "#0", "5", "3"}));
    EXPECT_EQ(liste.GetSelection(), (VE{3, 6}));
    EXPECT_EQ(liste.NumeroPremierEtudiantSelectionne(), DupontA);
    EXPECT_EQ(liste.NombreEtudiantsSelectionnes(), 2u);
    liste.RenseignerSelectionFamille(*familles);
    EXPECT_EQ(familles->GetArticlesSelectionnesDeRubrique(11).CopierVersTableau(), (VE{Martin}));
}

// ---- Updates of a large list

// 8,000 students with names in a scattered order, 20 sub-families (one student in seven in two),
// rubrics 3 and 7 folded, a few hundred students not extracted.
class ListeEtudiantsNombreux : public ::testing::Test
{
protected:
    static constexpr int32_t Nombre = 8000;

    ListeEtudiantsNombreux()
    {
        Traductions.Charger({{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")}});
        for (uint32_t k = 1; k <= 20; ++k)
            Monde.SousFamilles[k] = QStringLiteral("Rubrique %1").arg(k, 2, 10, QLatin1Char('0'));
        for (int32_t i = 0; i < Nombre; ++i) {
            const int32_t cle = int32_t((uint64_t(i) * 7919u) % uint64_t(Nombre));
            const uint32_t e = Monde.AjouterEleve(QStringLiteral("Nom%1").arg(cle / 3, 6, 10, QLatin1Char('0')),
                                                   QStringLiteral("Prénom%1").arg(i % 97), i % 29 != 5);
            Monde.Eleves[e].SousFamilles = {uint32_t(1 + i % 20)};
            if (i % 7 == 0)
                Monde.Eleves[e].SousFamilles.push_back(uint32_t(1 + (i + 3) % 20));
            if (i % 41 == 0)
                Monde.Eleves[e].SousFamilles.clear(); // under rubric 0
        }
        Monde.Deployees = {0, 1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    }
    // 100 changes: renames and first names that move rows, sub-families left and joined, students
    // no longer extracted and newly extracted, new students.
    std::vector<uint32_t> Modifier()
    {
        std::vector<uint32_t> modifies;
        for (int32_t i = 0; i < 100; ++i) {
            const uint32_t e = uint32_t(1 + (i * 331) % Nombre);
            TypeEleve& eleve = Monde.Eleves[e].Eleve;
            switch (i % 10) {
            case 0: case 1: case 2: case 3:
                eleve.Nom = QStringLiteral("Nom%1-bis").arg((e * 17) % uint32_t(Nombre), 6, 10, QLatin1Char('0'));
                break;
            case 4:
                eleve.Prenom = QStringLiteral("Aaron%1").arg(i);
                break;
            case 5: case 6:
                Monde.Eleves[e].SousFamilles = {uint32_t(1 + (i * 7) % 20), uint32_t(1 + (i * 11) % 20)};
                break;
            case 7:
                eleve.EstExtrait = !eleve.EstExtrait;
                break;
            case 8:
                Monde.Eleves[e].SousFamilles.clear();
                eleve.Nom = QStringLiteral("Zzz%1").arg(i);
                break;
            default:
                // Under a folded rubric (3 or 7) or under an open one.
                modifies.push_back(Monde.AjouterEleve(QStringLiteral("Nouveau%1").arg(i), QStringLiteral("Élève")));
                Monde.Eleves[modifies.back()].SousFamilles = {uint32_t(i % 20 == 9 ? 3 : 7), uint32_t(1 + i % 20)};
                break;
            }
            modifies.push_back(e);
        }
        return modifies;
    }
    // Every row in display order, folded ones included: "#<rubric>/<rows under it>" for a
    // heading, "<student>" or "(<student>)" for a row shown or folded.
    static VS ToutesLesLignes(TAffichageListeEtudiant& AListe)
    {
        VS r;
        for (uint32_t n : AListe.IndexTriSansDeploiement->NumerosArticles()) {
            TypeAffichageListeEtudiant l;
            AListe.TryGet(n, l);
            if (l.FNiveauCumul == NiveauEnteteRubrique)
                r.push_back(QStringLiteral("#%1/%2%3").arg(l.FNumeroRubrique).arg(l.FNombreFils)
                                .arg(l.FRubriqueDeployee ? QString() : QStringLiteral(" plie")));
            else
                r.push_back(l.FVisible ? QString::number(l.Numero) : QStringLiteral("(%1)").arg(l.Numero));
        }
        return r;
    }

    static VS Lignes(TAffichageListeEtudiant& AListe) { return LignesAffichees(AListe); }

    test::TTraductionsEssai Traductions;
    test::TMondeListesEtudiantsEssai Monde;
};

// A refill with other students equals the list made from them: every row going (another class
// chosen) empties the table at once, some staying take the others out one by one; the headings,
// their counts and folded states, the rows under a folded heading and the order come out the same.
TEST_F(ListeEtudiantsNombreux, UnAutreChoixDEtudiantsEgaleLaListeRefaite)
{
    std::vector<uint32_t> pairs, impairs, tiers;
    for (uint32_t e = 1; e <= uint32_t(Nombre); ++e) {
        (e % 2 == 0 ? pairs : impairs).push_back(e);
        if (e % 3 == 0)
            tiers.push_back(e);
    }
    struct Cas
    {
        const char* Nom;
        const std::vector<uint32_t>& Avant;
        const std::vector<uint32_t>& Apres;
    } cas[] = {
        {"tous partent", pairs, impairs},
        {"une partie reste", pairs, tiers},
        {"tous restent", pairs, pairs},
    };
    for (const bool parRubriques : {false, true})
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.Nom) + (parRubriques ? ", par rubriques" : ", a plat"));
            const uint32_t famille = parRubriques ? 77u : 0u;
            TAffichageListeEtudiant liste(Monde, Col::ColEleveNom, Col::ColElevePrenom, {}, false);
            liste.Initialiser(c.Avant, famille, 1, parRubriques);
            liste.Initialiser(c.Apres, famille, 1, parRubriques);
            TAffichageListeEtudiant refaite(Monde, Col::ColEleveNom, Col::ColElevePrenom, {}, false);
            refaite.Initialiser(c.Apres, famille, 1, parRubriques);
            ASSERT_EQ(liste.NombreArticles(), refaite.NombreArticles());
            EXPECT_EQ(ToutesLesLignes(liste), ToutesLesLignes(refaite));
            EXPECT_EQ(Lignes(liste), Lignes(refaite));
        }
}

TEST_F(ListeEtudiantsNombreux, CentLignesMisesAJourEgalentLaListeRefaite)
{
    for (const bool parRubriques : {false, true}) {
        SCOPED_TRACE(parRubriques ? "par rubriques" : "a plat");
        const uint32_t famille = parRubriques ? 77u : 0u;
        TAffichageListeEtudiant liste(Monde, Col::ColEleveNom, Col::ColElevePrenom, {}, false);
        liste.Initialiser(famille, 1, parRubriques, false);
        std::vector<uint32_t> selection;
        for (uint32_t e = 3; e <= uint32_t(Nombre); e += 97)
            selection.push_back(e);
        liste.SetSelectionSelonEtudiants(selection);
        const std::vector<uint32_t> selectionnes = liste.GetEtudiantsSelectionnes();
        ASSERT_GT(selectionnes.size(), 50u);

        const std::vector<uint32_t> modifies = Modifier();
        liste.MettreAJourLignes(modifies, false);

        TAffichageListeEtudiant refaite(Monde, Col::ColEleveNom, Col::ColElevePrenom, {}, false);
        refaite.Initialiser(famille, 1, parRubriques, false);
        refaite.SetSelectionSelonEtudiants(selectionnes);
        ASSERT_EQ(liste.NombreArticles(), refaite.NombreArticles());
        EXPECT_EQ(ToutesLesLignes(liste), ToutesLesLignes(refaite));
        EXPECT_EQ(Lignes(liste), Lignes(refaite));
        EXPECT_EQ(liste.GetEtudiantsSelectionnes(), refaite.GetEtudiantsSelectionnes());
        EXPECT_EQ(liste.GetSelection(), refaite.GetSelection());
        // The type-ahead finds the names where the rebuilt list has them (flat: over the whole
        // list; by rubrics it searches the rubric of the selected row).
        if (!parRubriques) {
            for (const char* debut : {"nom0042", "nom0017", "zzz", "nouveau5"}) {
                EXPECT_EQ(liste.GetRangPourParseur(QString::fromLatin1(debut)),
                          refaite.GetRangPourParseur(QString::fromLatin1(debut)))
                    << debut;
            }
        }
    }
}

// ---- Cells, hints and type-ahead

TEST_F(ListeEtudiantsEssai, BullesDuNom)
{
    const struct
    {
        uint32_t Classes, TDs, Options;
        int32_t Largeur;
        const char* Attendu;
    } cas[] = {
        {1, 0, 0, 200, ""},
        {1, 0, 0, 20, "Dupont"},
        {0, 1, 0, 200, "sans classe"},
        {0, 0, 1, 20, "Dupont - sans classe"},
        {0, 0, 0, 200, "sans rien"},
        {0, 0, 0, 20, "Dupont - sans rien"},
    };
    TAffichageListeEtudiant liste(Monde, Col::ColEleveNom, Col::ColElevePrenom,
                                  {Col::ColEleveNom, Col::ColEleveNaissance}, false);
    liste.Initialiser(0, 0, false, false);
    // Ten pixels a character.
    const auto largeur = [](const QString& ATexte) { return int32_t(ATexte.size() * 10); };
    const uint32_t rang = liste.RangDuNumero(DupontZ);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Attendu);
        Monde.Eleves[DupontZ].Classes = c.Classes;
        Monde.Eleves[DupontZ].TDs = c.TDs;
        Monde.Eleves[DupontZ].Options = c.Options;
        EXPECT_EQ(liste.GetHint(QStringLiteral("ColEleveNom"), rang, largeur, c.Largeur), QString::fromUtf8(c.Attendu));
    }
    // A birth date of 0 gives no hint; a heading or a missing line none either.
    Monde.Eleves[DupontZ].Textes[Col::ColEleveNaissance] = QStringLiteral("01/01/2010");
    EXPECT_TRUE(liste.GetHint(QStringLiteral("ColEleveNaissance"), rang, largeur, 0).isEmpty());
    EXPECT_TRUE(liste.GetHint(QStringLiteral("ColEleveNom"), 99, largeur, 0).isEmpty());
}

TEST_F(ListeEtudiantsEssai, BulleDuProprietaireParti)
{
    Monde.Eleves[Martin].Eleve.Proprietaire = 3;
    Monde.Eleves[Martin].Textes[Col::ColEleveProprietaire] = QStringLiteral("Durand");
    Monde.Eleves[Martin].Textes[Col::ColEleveProfil] = QStringLiteral("Profs");
    TAffichageListeEtudiant liste(Monde, Col::ColEleveNom, Col::ColElevePrenom,
                                  {Col::ColEleveProprietaire, Col::ColEleveProfil}, false);
    liste.Initialiser(0, 0, false, false);
    const auto largeur = [](const QString& ATexte) { return int32_t(ATexte.size()); };
    const uint32_t rang = liste.RangDuNumero(Martin);
    // Gone from the users file: said even though it fits.
    EXPECT_EQ(liste.GetHint(QStringLiteral("ColEleveProprietaire"), rang, largeur, 500),
              QStringLiteral("Durand n'est plus utilisateur"));
    EXPECT_EQ(liste.GetHint(QStringLiteral("ColEleveProfil"), rang, largeur, 500),
              QStringLiteral("Profs n'est plus utilisateur"));
    Monde.CopiesExistantes = {3};
    Monde.GroupesExistants = {3};
    EXPECT_TRUE(liste.GetHint(QStringLiteral("ColEleveProprietaire"), rang, largeur, 500).isEmpty());
    EXPECT_EQ(liste.GetHint(QStringLiteral("ColEleveProfil"), rang, largeur, 3), QStringLiteral("Profs"));
}

TEST_F(ListeEtudiantsEssai, RechercheAuClavier)
{
    Monde.Eleves[Martin].JoursPresence = 4;
    Monde.Eleves[Bernard].JoursPresence = 9;
    const struct
    {
        Col Tri;
        const char* Texte;
        int32_t Rang;
    } cas[] = {
        // Lines: Bernard, Dupont Anna, Dupont Zoé, Martin.
        {Col::ColEleveNom, "dup", 2},
        {Col::ColEleveNom, "m", 4},
        {Col::ColEleveNom, "zz", 4},  // past the last value: the number of lines
        {Col::ColEleveNaissance, "1", -1},
        {Col::ColEleveDateEntree, "1", -1},
        {Col::ColEleveMotDePasse, "d", -1},
        // Days of presence: 0, 0, 4, 9 (Dupont Anna, Dupont Zoé, Martin, Bernard).
        {Col::ColEleveNbJoursPresent, "5", 4},
        {Col::ColEleveNbJoursPresent, "x", 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Texte);
        TAffichageListeEtudiant liste(Monde, c.Tri, Col::ColEleveNom, {}, false);
        liste.Initialiser(0, 0, false, false);
        EXPECT_EQ(liste.GetRangPourParseur(QString::fromUtf8(c.Texte)), c.Rang);
    }

    // In rubric mode the search stays in the rubric of the selected line.
    TAffichageListeEtudiant liste(Monde, Col::ColEleveNom, Col::ColElevePrenom, {}, false);
    liste.Initialiser(77, 1, true, false);
    // The row table's own selection: no list is on show in this test.
    liste.SetSelection({5});  // Bernard under Sciences: lines 5 (Bernard) and 6 (Martin)
    EXPECT_EQ(liste.GetRangPourParseur(QStringLiteral("c")), 6);
    EXPECT_EQ(liste.GetRangPourParseur(QStringLiteral("a")), 5);
    EXPECT_EQ(liste.GetRangPourParseur(QStringLiteral("zz")), 9);
}

TEST_F(ListeEtudiantsEssai, ValeursAfficheesAuPremierDessin)
{
    Monde.Eleves[Martin].Textes[Col::ColEleveTD] = QStringLiteral("G1");
    TAffichageListeEtudiant liste(Monde, Col::ColEleveNom, Col::ColElevePrenom, {Col::ColEleveClasse}, false);
    liste.Initialiser(0, 0, false, false);
    const uint32_t rang = liste.RangDuNumero(Martin);
    TypeAffichageListeEtudiant l;
    ASSERT_TRUE(liste.GetElementDeRang(rang, false, l));
    EXPECT_EQ(l.Dessin, nullptr) << "only the sort values at first";
    EXPECT_TRUE(l.Affiche().Classes.isEmpty());
    ASSERT_TRUE(liste.GetElementDeRang(rang, true, l));
    EXPECT_EQ(l.Affiche().Classes, QStringLiteral("6A"));
    EXPECT_EQ(l.Affiche().Etudiant.Nom, QStringLiteral("Martin"));
    EXPECT_FALSE(l.Affiche().NomComplet.isEmpty());
    EXPECT_TRUE(l.Affiche().TDs.isEmpty());
    // A column shown later reaches the rows already drawn; a copy read before keeps its texts.
    const TypeAffichageListeEtudiant avant = l;
    liste.SetColElevesVisibles({Col::ColEleveClasse, Col::ColEleveTD});
    ASSERT_TRUE(liste.GetElementDeRang(rang, false, l));
    EXPECT_EQ(l.Affiche().TDs, QStringLiteral("G1"));
    EXPECT_TRUE(avant.Affiche().TDs.isEmpty());
    // A student gone keeps its values, with an empty copy once drawn again.
    liste.SetColTri2(Col::ColEleveBidon);
    Monde.Eleves.erase(Martin);
    ASSERT_TRUE(liste.GetElementDeRang(rang, true, l));
    EXPECT_TRUE(l.Affiche().Etudiant.Nom.isEmpty());
    EXPECT_EQ(l.Affiche().Classes, QStringLiteral("6A"));
}

} // namespace
} // namespace orv
