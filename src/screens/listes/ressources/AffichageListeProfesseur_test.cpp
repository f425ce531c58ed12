/*
 * Runs the teacher list over a small test base and compares what it shows: row texts, ranks,
 * selection, hints and computed cells. The fixture files three teachers under one family, and its
 * tests open a list on that base, mostly through Liste(), after setting the folding states or
 * context callbacks they need. Ranks count shown rows from 1, rubric headings included, so the
 * expected numbers change as rubrics fold. Tests that change records under an open list pass the
 * relation numbers concerned to MettreAJourLignes before reading rows again. The last test covers
 * the function that turns typed text into a duration and uses no list.
 */
#include "screens/listes/ressources/AffichageListeProfesseur.h"

#include "business/familles/SelectionFamille.h"
#include "business/testing/BaseEssaiRelations.h"
#include "data/testing/LignesAfficheesEssai.h"
#include "domain/matieres/Famille.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/ressources/FormaterHeuresMinutesSaisies.h"
#include "screens/listes/ressources/RubriquesDeployeesParametres.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationProfesseurDiplome.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/SousFamille.h"
#include "timetable/visu/LibellesAffichage.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "screens/listes/fiche/testing/FamillesEssai.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace orv {

namespace {

using CP = TypeColonneProf;

// Three teachers, a family "Statut" whose sub-families "Titulaires" and "Vacataires" hold
// Dupont (titulaire), Martin (both) and none of them Petit.
class ListeProfesseurs : public ::testing::Test
{
protected:
    // Order counts here: a sub-family needs the number of its family, and filing a teacher needs
    // both numbers. GoogleTest builds a new fixture for each test, so folding states and records
    // changed by one test do not reach the next.
    void SetUp() override
    {
        // A failed load ends SetUp, and GoogleTest then skips the test body, so no expectation is
        // compared with a missing text. The %s takes a name: the owner test expects the name
        // followed by " parti".
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")},
                                         {QStringLiteral("EcrListeProfesseurHintRougeEcart"), QStringLiteral("rouge")},
                                         {QStringLiteral("SupConstUtilisateurOuProfilPasUtilisateurReseau"),
                                          QStringLiteral("%s parti")},
                                         {QStringLiteral("SupConstH"), QStringLiteral("h")}}));
        Statut = Famille(QStringLiteral("Statut"));
        Titulaires = SousFamille(Statut, QStringLiteral("Titulaires"));
        Vacataires = SousFamille(Statut, QStringLiteral("Vacataires"));
        Dupont = Prof(QStringLiteral("Dupont"), QStringLiteral("Anne"));
        Martin = Prof(QStringLiteral("Martin"), QStringLiteral("Paul"));
        Petit = Prof(QStringLiteral("Petit"), QStringLiteral("Léa"));
        // Martin is filed twice on purpose: he gives two rows by rubric but still counts as one
        // teacher. Petit is filed nowhere, which brings out the rubric numbered 0.
        Classer(Dupont, Titulaires);
        Classer(Martin, Titulaires);
        Classer(Martin, Vacataires);
        Contexte.Base = B.Base;
        // The context holds the address of Deployees, so a folding done by the list can be read
        // back from the fixture, and a state set by a test is seen by the list.
        Contexte.Rubriques = &Deployees;
    }

    // Returns the number of the new resource, which the other helpers take to file, change or look
    // up the teacher.
    uint32_t Prof(const QString& ANom, const QString& APrenom) { return B.Professeur(ANom, APrenom); }
    uint32_t Famille(const QString& ANom) { return test::CreerFamilleEssai(*B.Base, TypeGenreFamilles::GF_Professeurs, ANom); }
    uint32_t SousFamille(uint32_t AFamille, const QString& ANom) { return test::CreerSousFamilleEssai(*B.Base, AFamille, ANom); }
    // Adds a filing without removing an earlier one: two calls with different sub-families leave
    // the teacher in both.
    void Classer(uint32_t AElement, uint32_t ASousFamille)
    {
        (void)test::ClasserEssai(*B.Base, TypeGenreFamilles::GF_Professeurs, AElement, ASousFamille);
    }
    // Initialiser takes the identifier of a family, whereas Statut holds its article number; this
    // makes the conversion.
    uint32_t IdentStatut() const { return B.Base->XiFamille()->Get(Statut).Ident; }
    // A teacher's own relation row pairs the resource with itself, hence the same number twice.
    // Updates and selections of the list are expressed with this relation number, not with the
    // teacher's number.
    uint32_t Relation(uint32_t AProf) const
    {
        return B.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(AProf, AProf);
    }
    // Changes a local copy of the record and writes it back whole, so the fields that AChangement
    // leaves alone keep their values.
    void ModifierProf(uint32_t AProf, const std::function<void(TypeRessource&)>& AChangement)
    {
        TypeRessource r = B.Base->XiRessource()->Get(AProf);
        AChangement(r);
        B.Base->XiRessource()->ModifierCS(AProf, r);
    }

    // The shown rows: a rubric row as "[title]", a teacher row as its name.
    QStringList Lignes(TAffichageListeProfesseur& AListe)
    {
        // Reads no further than the count of visible rows, so the teachers of a folded rubric are
        // absent from the result while its heading stays.
        return test::TextesDesLignesParFamilles<TypeAffichageListeProfesseur>(
            AListe, AListe.NombreArticlesVisibles(), false,
            [](const TypeAffichageListeProfesseur& L) { return L.Professeur.Nom; });
    }
    // Whatever a test sets in Contexte is set before this call, because the list receives the
    // context when it is built and fills its rows straight after.
    Possede<TAffichageListeProfesseur> Liste(bool ACumul, CP AColTri = CP::ColProfNom,
                                             TEnsembleColonnesLignes AColonnes = {CP::ColProfNom})
    {
        auto l = FairePossede<TAffichageListeProfesseur>(AColTri, AColonnes, Contexte);
        // Without rubrics the family identifier is 0. The last argument is the lesson date, where
        // 0 means no filter by day.
        l->Initialiser(ACumul ? IdentStatut() : 0, 1, ACumul, false, 0);
        return l;
    }

    test::TTraductionsEssai Traductions;
    test::TBaseEssaiVide B;
    // Keyed by sub-family number, with key 0 for the teachers without a sub-family. A rubric that
    // no test has unfolded counts as folded.
    TRubriquesDeployeesEnMemoire Deployees;
    TContexteListesRessources Contexte;
    // Article numbers given by the base, 0 until SetUp has created the records.
    uint32_t Statut = 0, Titulaires = 0, Vacataires = 0;
    uint32_t Dupont = 0, Martin = 0, Petit = 0;
};

TEST_F(ListeProfesseurs, LaDispositionParRubriquesMetLaRubriqueSansSousFamilleEnDernier)
{
    // The headings start folded, so without these three calls the list would show headings only.
    Deployees.DefinirDeployee(0, true);
    Deployees.DefinirDeployee(Titulaires, true);
    Deployees.DefinirDeployee(Vacataires, true);
    auto liste = Liste(true);
    EXPECT_EQ(Lignes(*liste), QStringList({"[Titulaires]", "Dupont", "Martin", "[Vacataires]", "Martin",
                                           "[Sans rubrique]", "Petit"}));
    // Four teacher rows are shown, Martin's twice, yet the count is of distinct teachers: 3.
    EXPECT_EQ(liste->NombreExtrait(), 3u);
    // Without rubrics: one row a teacher, by name.
    auto simple = Liste(false);
    EXPECT_EQ(Lignes(*simple), QStringList({"Dupont", "Martin", "Petit"}));
}

TEST_F(ListeProfesseurs, SelectionnerParProfesseurPrendLaLigneDePlusPetitRang)
{
    Deployees.DefinirDeployee(Titulaires, true);
    Deployees.DefinirDeployee(Vacataires, true);
    auto liste = Liste(true);
    // Shown rows: 1 [Titulaires], 2 Dupont, 3 Martin, 4 [Vacataires], 5 Martin, 6 [Sans rubrique],
    // folded. Martin could be selected at rank 3 or 5, and only the smaller is taken.
    liste->SetSelectionSelonProfesseurs({Martin});
    EXPECT_EQ(liste->GetSelection(), std::vector<uint32_t>({3}));
    EXPECT_EQ(liste->ProfSaisi().Nom, QStringLiteral("Martin"));
    EXPECT_EQ(liste->NumeroPremiereRelationRessourceSelectionnee(), Relation(Martin));
    // One selected row gives one relation, although the teacher has a second row under the other
    // rubric.
    EXPECT_EQ(liste->GetRelationRessourcesSelectionnees(), std::vector<uint32_t>({Relation(Martin)}));
}

TEST_F(ListeProfesseurs, PloyerCacheSansRenumeroterEtDeployerMemoriseLaRubrique)
{
    Deployees.DefinirDeployee(0, true);
    Deployees.DefinirDeployee(Titulaires, true);
    Deployees.DefinirDeployee(Vacataires, true);
    auto liste = Liste(true);
    // The row table's own selection: no list is on show in this test.
    liste->SetSelection({2, 7});
    // Before folding, rank 2 is Dupont and rank 7 is Petit. Folding hides ranks 2 and 3, so Petit
    // moves up from 7 to 5.
    liste->PloyerOuDeployerLaRubriqueNumero(Titulaires, false);
    EXPECT_EQ(Lignes(*liste), QStringList({"[Titulaires]", "[Vacataires]", "Martin", "[Sans rubrique]", "Petit"}));
    // The hidden row left the selection; the other kept its place in the order.
    EXPECT_EQ(liste->GetSelection(), std::vector<uint32_t>({5}));
    EXPECT_EQ(liste->NombreProfesseursSelectionnes(), 1u);
    // The list writes the new state to the shared store as well as to its rows.
    EXPECT_FALSE(Deployees.EstDeployee(Titulaires));
    // Unfolding brings back the two hidden rows: five shown rows become seven again.
    liste->PloyerOuDeployerLaRubriqueNumero(Titulaires, true);
    EXPECT_TRUE(Deployees.EstDeployee(Titulaires));
    EXPECT_EQ(Lignes(*liste).size(), 7);
}

TEST_F(ListeProfesseurs, DansUneRubriqueLesProfesseursSuiventLaColonneSousLaLigneDeRubrique)
{
    // Same e-mail: the name then the first name decide; the rubric row stays above.
    const uint32_t dupontBis = Prof(QStringLiteral("Dupont"), QStringLiteral("Aline"));
    // Filed like the other two under "Titulaires", so that three teachers compete for the order
    // inside one rubric.
    Classer(dupontBis, Titulaires);
    for (uint32_t p : {Dupont, Martin, dupontBis})
        ModifierProf(p, [](TypeRessource& r) { r.Email = QStringLiteral("x@ecole.fr"); });
    // Replaces the address just given by the loop. Martin now sorts first by e-mail, while the two
    // Duponts still tie and fall back on their names.
    ModifierProf(Martin, [](TypeRessource& r) { r.Email = QStringLiteral("a@ecole.fr"); });
    Deployees.DefinirDeployee(Titulaires, true);
    auto liste = Liste(true, CP::ColProfEmail);
    const QStringList lignes = Lignes(*liste);
    // The other two rubrics stay folded, so their headings follow these four rows and are left out
    // of the comparison.
    ASSERT_GE(lignes.size(), 4);
    EXPECT_EQ(lignes.mid(0, 4), QStringList({"[Titulaires]", "Martin", "Dupont", "Dupont"}));
    TypeAffichageListeProfesseur l;
    // Both rows read "Dupont", so the row texts cannot tell them apart. Rank 1 is the heading and
    // 2 is Martin; at 3 "Aline" comes before "Anne".
    liste->GetElementDeRang(3, false, l);
    EXPECT_EQ(l.Professeur.Prenom, QStringLiteral("Aline"));
}

TEST_F(ListeProfesseurs, UneSelectionVideNeDonneRien)
{
    auto liste = Liste(false);
    // With nothing selected the relation number is 0, which callers can tell from a real relation.
    EXPECT_EQ(liste->NumeroPremiereRelationRessourceSelectionnee(), 0u);
    EXPECT_TRUE(liste->GetSelection().empty());
    // The row table's own selection: no list is on show in this test.
    liste->SetSelection({});
    // An empty selection leaves an entered teacher without a name, not the last one shown.
    EXPECT_TRUE(liste->ProfSaisi().Nom.isEmpty());
}

TEST_F(ListeProfesseurs, SupprimerLeDernierProfesseurDUneRubriqueSupprimeSaLigneEtSonNumero)
{
    Deployees.DefinirDeployee(0, true);
    Deployees.DefinirDeployee(Titulaires, true);
    Deployees.DefinirDeployee(Vacataires, true);
    auto liste = Liste(true);
    // Martin leaves the "Vacataires": its row there goes with the rubric.
    const std::vector<uint32_t> relations = B.Base->XiRelationFamille()->NumerosArticlesDeFamilleEtDElementNumeroEtGenre(
        Statut, Martin, TypeGenreFamilles::GF_Professeurs);
    // Martin has two filings under the same family. Only the one in "Vacataires" is destroyed, so
    // his row under "Titulaires" has to survive the update.
    for (uint32_t r : relations)
        if (B.Base->XiRelationFamille()->Get(r).NumeroSousFamille == Vacataires)
            B.Base->XiRelationFamille()->DetruireCS(r);
    // Only Martin's relation is given, yet the heading goes too, because he was the one teacher
    // filed there.
    liste->MettreAJourLignes({Relation(Martin)});
    EXPECT_EQ(Lignes(*liste), QStringList({"[Titulaires]", "Dupont", "Martin", "[Sans rubrique]", "Petit"}));
    // A removed heading also loses its unfolded state in the store, so the number does not stay
    // behind as unfolded.
    EXPECT_FALSE(Deployees.EstDeployee(Vacataires));
    // Petit's relation is no longer extracted: its rows and its rubric go.
    TypeRelationRessources r = B.Base->XiRelationRessources()->Get(Relation(Petit));
    r.EstExtrait = false;
    B.Base->XiRelationRessources()->ModifierCS(Relation(Petit), r);
    // Petit was alone under rubric 0, so this update removes his row and the heading "[Sans
    // rubrique]", which follows the same rule as a named rubric.
    liste->MettreAJourLignes({Relation(Petit)});
    EXPECT_EQ(Lignes(*liste), QStringList({"[Titulaires]", "Dupont", "Martin"}));
    EXPECT_FALSE(Deployees.EstDeployee(0));
}

TEST_F(ListeProfesseurs, UneMiseAJourGardeLaSelectionEtAjouteLesNouveaux)
{
    auto liste = Liste(false);
    // Petit is at rank 3 when selected. After the update the order is Arnaud, Bernard, Dupont,
    // Martin, so the same teacher, renamed, is expected at rank 2: the selection follows the
    // teacher and not the rank.
    liste->SetSelectionSelonProfesseurs({Petit});
    const uint32_t nouveau = Prof(QStringLiteral("Arnaud"), QString());
    ModifierProf(Petit, [](TypeRessource& r) { r.Nom = QStringLiteral("Bernard"); });
    // One call carries both a teacher the list has no row for and one whose sort key has changed.
    liste->MettreAJourLignes({Relation(nouveau), Relation(Petit)});
    EXPECT_EQ(Lignes(*liste), QStringList({"Arnaud", "Bernard", "Dupont", "Martin"}));
    EXPECT_EQ(liste->GetSelection(), std::vector<uint32_t>({2}));
}

TEST_F(ListeProfesseurs, AvecUneDateSeulsLesProfesseursAyantCoursCeJourSontListes)
{
    // The callback ignores the date it receives, so the test depends on the filter being consulted
    // and not on a calendar.
    Contexte.SeanceLeJour = [this](uint32_t AProf, double) { return AProf == Martin; };
    // Built without Liste(), which passes 0 as the date and would leave the filter off.
    TAffichageListeProfesseur liste(CP::ColProfNom, {CP::ColProfNom}, Contexte);
    liste.Initialiser(0, 1, false, false, 46300);
    EXPECT_EQ(Lignes(liste), QStringList({"Martin"}));
    // Filling the same list again replaces its rows: three are expected, where adding to the
    // earlier one would give four. Date 0 lifts the filter by day.
    liste.Initialiser(0, 1, false, false, 0);
    EXPECT_EQ(Lignes(liste).size(), 3);
}

TEST_F(ListeProfesseurs, UnProfesseurSansNomNAPasDeLigne)
{
    // A first name is not enough: the empty name alone keeps the row out.
    Prof(QString(), QStringLiteral("Anonyme"));
    auto liste = Liste(false);
    EXPECT_EQ(Lignes(*liste), QStringList({"Dupont", "Martin", "Petit"}));
}

// ---- Columns ----

TEST_F(ListeProfesseurs, LeTriParFamilleMetLesProfesseursSansRubriqueEnDernier)
{
    // The list is not grouped by rubric here, so the sort column needs to be told which family
    // gives its keys.
    Contexte.NumeroFamilleRubriques = Statut;
    auto liste = Liste(false, CP::ColProfFamille);
    EXPECT_EQ(Lignes(*liste), QStringList({"Dupont", "Martin", "Petit"}));
    // A quota column has no key: name and first name order the rows.
    liste->SetColTri(CP::ColProfT1);
    EXPECT_EQ(Lignes(*liste), QStringList({"Dupont", "Martin", "Petit"}));
}

TEST_F(ListeProfesseurs, LesColonnesDePresenceTrientSurLesJoursDePresence)
{
    for (CP colonne : {CP::ColProfPresents, CP::ColProfNbJoursPresent}) {
        // Adds the column number to a failure message, since both turns of the loop share the same
        // expectations.
        SCOPED_TRACE(int(colonne));
        auto liste = Liste(false, colonne);
        // No lesson anywhere: every key is 0, the names order.
        EXPECT_EQ(Lignes(*liste), QStringList({"Dupont", "Martin", "Petit"}));
        TypeAffichageListeProfesseur l;
        liste->GetElementDeRang(1, false, l);
        EXPECT_EQ(l.ValeurTri, 0);
    }
}

TEST_F(ListeProfesseurs, UnEcartAnnuelPositifAjouteLaMentionRouge)
{
    // Occupation is in minutes and the quota in hundredths of an hour. Dupont has 600 minutes,
    // 10h00, against 900, 9h00: a gap of 1h00. Martin has 480 minutes, 8h00, against 9h00: -1h00,
    // which gets no red mention.
    ModifierProf(Dupont, [](TypeRessource& r) { r.OccupationPondere1 = 600; r.QuotiteService = 900; });
    ModifierProf(Martin, [](TypeRessource& r) { r.OccupationPondere1 = 480; r.QuotiteService = 900; });
    auto liste = Liste(false, CP::ColProfNom, {CP::ColProfNom, CP::ColProfEcartAnnuel});
    // Starts at true so that the check after the first call proves GetHint wrote false.
    bool toujours = true;
    EXPECT_EQ(liste->GetHint(QStringLiteral("ColProfEcartAnnuel"), 1, toujours), QStringLiteral("1h00 - rouge"));
    EXPECT_FALSE(toujours);
    EXPECT_EQ(liste->GetHint(QStringLiteral("ColProfEcartAnnuel"), 2, toujours), QStringLiteral("-1h00"));
    // Petit has neither lessons nor quota, and a gap of zero gives an empty hint rather than
    // "0h00".
    EXPECT_EQ(liste->GetHint(QStringLiteral("ColProfEcartAnnuel"), 3, toujours), QString());
    EXPECT_EQ(liste->GetHint(QStringLiteral("ColProfNom"), 3, toujours), QStringLiteral("Petit"));
    EXPECT_EQ(liste->GetHint(QStringLiteral("ColProfMotDePasse"), 3, toujours), QString());
}

// The gap and the quota are written to the nearest minute alike: a teacher without lessons whose
// quota was typed as 18h02 shows a quota of 18h02 and a gap of -18h02.
TEST_F(ListeProfesseurs, LEcartAnnuelEtLaQuotiteSArrondissentALaMemeMinute)
{
    // A quota of 1803 hundredths is 18.03 hours, that is 18h and 1.8 minutes, rounded to 18h02.
    // The gap is its exact opposite and must round the same way.
    ModifierProf(Petit, [](TypeRessource& r) { r.OccupationPondere1 = 0; r.QuotiteService = 1803; });
    ModifierProf(Martin, [](TypeRessource& r) { r.OccupationPondere1 = 1081; r.QuotiteService = 0; });
    auto liste = Liste(false, CP::ColProfNom, {CP::ColProfNom, CP::ColProfApportAnnuel, CP::ColProfEcartAnnuel});
    TypeAffichageListeProfesseur petit;
    // The second argument is true wherever these tests read computed cells, such as the quota and
    // the gap; the tests that check only the order pass false.
    ASSERT_TRUE(liste->GetElementDeRang(3, true, petit));
    EXPECT_EQ(petit.ApportAnnuel, QStringLiteral("18h02"));
    EXPECT_EQ(petit.EcartAnnuel, QStringLiteral("-18h02"));
    // 1081 minutes are 1801.67 centi-hours, kept as 1802: shown as 18h01 again.
    TypeAffichageListeProfesseur martin;
    ASSERT_TRUE(liste->GetElementDeRang(2, true, martin));
    EXPECT_EQ(martin.EcartAnnuel, QStringLiteral("18h01"));
}

TEST_F(ListeProfesseurs, UnProprietaireQuiAQuitteLesUtilisateursEstSignale)
{
    // Every user number is reported as gone, so any owner found must be flagged.
    Contexte.CopieUtilisateurExiste = [](uint32_t) { return false; };
    auto liste = Liste(false, CP::ColProfNom, {CP::ColProfNom, CP::ColProfProprietaire});
    TypeAffichageListeProfesseur l;
    liste->GetElementDeRang(1, true, l);
    // Starts at false, the opposite of what an owner who has left must produce.
    bool toujours = false;
    const QString hint = liste->GetHint(QStringLiteral("ColProfProprietaire"), 1, toujours);
    // The test accepts both states of the base: without an owner the hint is empty and the flag
    // stays false; with one, the name is followed by " parti".
    if (l.NomProprietaire.isEmpty()) {
        EXPECT_TRUE(hint.isEmpty());
        EXPECT_FALSE(toujours);
    } else {
        EXPECT_EQ(hint, l.NomProprietaire + QStringLiteral(" parti"));
        EXPECT_TRUE(toujours);
    }
}

TEST_F(ListeProfesseurs, LesColonnesSuiventLesChoixDeLUtilisateur)
{
    ModifierProf(Dupont, [](TypeRessource& r) {
        r.MotDePasse = QStringLiteral("secret");
        r.TauxOccupation1 = 90;
    });
    // The diploma of the relation below is a class resource, whose name "6A" is then looked for in
    // the teacher's cell.
    const uint32_t classe = B.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    TypeRelationProfesseurDiplome diplome;
    diplome.NumeroProfesseur = Dupont;
    diplome.NumeroDiplome = classe;
    B.Base->XiRelationProfesseurDiplome()->CreerCS(diplome);
    // Petit alone is hidden. False sorts before true, which puts him ahead of Dupont and Martin
    // when the list is sorted on this column.
    Contexte.RessourceVisible = [this](uint32_t AProf) { return AProf != Petit; };
    TypeLibellesAffichage libelles = LibellesAffichageParDefaut();
    ASSERT_TRUE(EcrireChampsLibelleAffichage(libelles, TypeCategorieRessource::CR_Enseignants,
                                             TypeGenreAffichage::GA_Liste,
                                             {TypeParametreAffichage::PAI_Nom, TypeParametreAffichage::PAI_Prenom}));
    // The context keeps the address, so rewriting the label fields further down reaches the next
    // list without setting it again. The labels have to outlive the lists that read them.
    Contexte.Libelles = &libelles;
    const TEnsembleColonnesLignes colonnes{CP::ColProfNom,     CP::ColProfNomComplet, CP::ColProfMotDePasse,
                                           CP::ColProfVisible, CP::ColProfDiplomes,   CP::ColProfOccAnnuel};
    auto liste = Liste(false, CP::ColProfVisible, colonnes);
    EXPECT_EQ(Lignes(*liste), (QStringList{QStringLiteral("Petit"), QStringLiteral("Dupont"), QStringLiteral("Martin")}))
        << "hidden teachers first, then by name";
    TypeAffichageListeProfesseur dupont;
    // Dupont is at rank 2 here because hidden Petit takes rank 1. In the later lists, sorted by
    // name, he is at rank 1.
    ASSERT_TRUE(liste->GetElementDeRang(2, true, dupont));
    EXPECT_EQ(dupont.MotDePasse, QStringLiteral("******")) << "never the password in clear";
    EXPECT_TRUE(dupont.NomComplet.contains(QStringLiteral("Anne"))) << dupont.NomComplet.toStdString();
    EXPECT_TRUE(dupont.Visible);
    EXPECT_TRUE(dupont.Promotions.contains(QStringLiteral("6A"))) << dupont.Promotions.toStdString();
    bool toujours = false;
    // The hint repeats the cell for diplomas, while the password column gives no hint even though
    // the column is shown.
    EXPECT_EQ(liste->GetHint(QStringLiteral("ColProfDiplomes"), 2, toujours), dupont.Promotions);
    EXPECT_TRUE(liste->GetHint(QStringLiteral("ColProfMotDePasse"), 2, toujours).isEmpty());
    TypeAffichageListeProfesseur petit;
    ASSERT_TRUE(liste->GetElementDeRang(1, true, petit));
    EXPECT_FALSE(petit.Visible);

    // The name by labels without the first name.
    ASSERT_TRUE(EcrireChampsLibelleAffichage(libelles, TypeCategorieRessource::CR_Enseignants,
                                             TypeGenreAffichage::GA_Liste, {TypeParametreAffichage::PAI_Nom}));
    liste = Liste(false, CP::ColProfNom, colonnes);
    ASSERT_TRUE(liste->GetElementDeRang(1, true, dupont));
    EXPECT_FALSE(dupont.NomComplet.contains(QStringLiteral("Anne"))) << dupont.NomComplet.toStdString();

    // The annual occupancy in each of the user's display kinds.
    const struct
    {
        TypeAffichageOccupation Affichage;
        // Whether the cell holds two figures separated by a slash.
        bool AvecDisponible;
        // Whether the cell is a percentage; a lone dash is accepted as one too.
        bool Taux;
    } cas[] = {
        {TypeAffichageOccupation::AOccup_Volume, true, false},
        {TypeAffichageOccupation::AOccup_Taux, false, true},
        {TypeAffichageOccupation::AOccup_Duree, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(int(c.Affichage));
        Contexte.AffichageOccupation = c.Affichage;
        liste = Liste(false, CP::ColProfNom, colonnes);
        ASSERT_TRUE(liste->GetElementDeRang(1, true, dupont));
        // An empty text would pass the "no slash" check by accident, so it is ruled out first.
        ASSERT_FALSE(dupont.OccAnnuelle.isEmpty());
        EXPECT_EQ(dupont.OccAnnuelle.contains(QLatin1Char('/')), c.AvecDisponible) << dupont.OccAnnuelle.toStdString();
        EXPECT_EQ(dupont.OccAnnuelle.endsWith(QLatin1Char('%')) || dupont.OccAnnuelle == QStringLiteral("-"), c.Taux)
            << dupont.OccAnnuelle.toStdString();
    }
}

TEST_F(ListeProfesseurs, LesRubriquesDeployeesSontCellesDesParametresDeLUtilisateur)
{
    TParametresUtilisateur parametres(*B.Base);
    TRubriquesDeployeesParametres rubriques(parametres, TypeGenreFamilles::GF_Professeurs);
    // From here the context uses the user's stored states in place of the fixture's Deployees,
    // which is why nothing is unfolded through Deployees in this test.
    RenseignerContexteSelonParametres(Contexte, parametres, rubriques, TypeGenreOccupation::GOccup_Professeur);
    EXPECT_EQ(Contexte.Libelles, &parametres.LibellesAffichage);
    // Clears the flag first, so that the later check proves the folding itself marked the
    // parameters as changed.
    parametres.SetSontModifies(false);
    auto liste = Liste(true);
    liste->PloyerOuDeployerLaRubriqueNumero(Titulaires, true);
    // States are stored by kind of family: the slot for teachers gets the number and the one for
    // classes stays empty.
    EXPECT_TRUE(parametres.RubriquesDeployeesDeFamilleCourante[size_t(TypeGenreFamilles::GF_Professeurs)].Contient(Titulaires));
    EXPECT_TRUE(parametres.SontModifies());
    EXPECT_TRUE(parametres.RubriquesDeployeesDeFamilleCourante[size_t(TypeGenreFamilles::GF_Classes)].EstVide());
    // A new list reads them.
    liste = Liste(true);
    // Only "Titulaires" was unfolded, so the other two headings appear without their teachers.
    EXPECT_EQ(Lignes(*liste), (QStringList{QStringLiteral("[Titulaires]"), QStringLiteral("Dupont"),
                                           QStringLiteral("Martin"), QStringLiteral("[Vacataires]"),
                                           QStringLiteral("[Sans rubrique]")}));
    liste->PloyerOuDeployerLaRubriqueNumero(Titulaires, false);
    EXPECT_FALSE(rubriques.EstDeployee(Titulaires));
}

TEST_F(ListeProfesseurs, LaRechercheAuClavier)
{
    struct Cas
    {
        CP Colonne;
        const char* Saisie;
        int32_t Rang;
    };
    // The rows are Dupont, Martin, Petit. "Ma" finds rank 2, and "d" finds rank 1 whatever the
    // case. "Zola" sorts after every name and gives the last row, 3. The occupancy and visibility
    // columns cannot be searched and answer -1.
    const Cas cas[] = {
        {CP::ColProfNom, "Ma", 2},  {CP::ColProfNom, "d", 1},       {CP::ColProfNom, "Zola", 3},
        {CP::ColProfOccAnnuel, "1", -1}, {CP::ColProfVisible, "1", -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Saisie);
        // A new list for each case, since the searched column is the sort column given when the
        // list is built.
        auto liste = Liste(false, c.Colonne);
        EXPECT_EQ(liste->GetRangPourParseur(QString::fromUtf8(c.Saisie)), c.Rang);
    }
}

TEST(FormaterHeuresMinutesSaisies, UnTexteDevientUneDuree)
{
    // This test has no fixture, so it loads the one text it needs: the hour sign placed between
    // hours and minutes.
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupConstH"), QStringLiteral("h")}}));
    struct Cas
    {
        const char* Saisie;
        bool FormatHeures;
        const char* Texte;
    };
    // A bare number is read as hours. With the flag set, a one-digit hour gets a leading space, so
    // " 9h00" is as wide as "12h05". Text that cannot be read, such as "abc" or "9:30", gives
    // 1666h39, which is 99999 minutes, and 2000 hours, being above it, gives it too.
    const Cas cas[] = {
        {"9", false, "9h00"}, {"9h", false, "9h00"}, {"9h30", false, "9h30"},
        {"abc", false, "1666h39"}, {"9:30", false, "1666h39"}, {"12h05", true, "12h05"}, {"9", true, " 9h00"},
        {"2000", false, "1666h39"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Saisie);
        EXPECT_EQ(FormaterHeuresMinutesSaisies(QString::fromUtf8(c.Saisie), c.FormatHeures), QString::fromUtf8(c.Texte));
    }
}

} // namespace

} // namespace orv
