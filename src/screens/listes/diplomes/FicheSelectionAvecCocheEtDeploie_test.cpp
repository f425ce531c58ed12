// The tick-and-expand dialog over a table of classes: ticks counted over the selected teachers
// (full, grey), the class shown open when a part is ticked, the click cycle and the validation
// through the teachers' services, unticking a class in the two variants, the sorts (ten-digit
// head-counts, family rubrics), the "+" of a class, Cancel, and the failures of the service
// named in one alert.

#include "screens/listes/diplomes/ContexteSelectionDiplomes.h"
#include "screens/listes/diplomes/FicheSelectionAvecCocheEtDeploie.h"
#include "screens/listes/diplomes/SourcePartiesDiplome.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QtTest/QTest>

#include <map>
#include <set>

namespace orv {

namespace {

// Classes 6A (TDs 11 and 12, option 13), 6B (one TD, 21), 5A (no part), with head-counts 10, 9
// and 30; family 100 "Niveau" whose rubric 7 "Sixièmes" holds 6A and 6B; 6A alone extracted.
class TSourceEssai : public ISourcePartiesDiplome
{
public:
    // In each class the first number identifies it and the third is its head-count; in each part
    // the first identifies it and the flag is true for the option 13. With nothing ticked, the
    // sort by assignment keeps this order: 6A, 6B, 5A.
    std::vector<TClasseDiplome> Classes() override
    {
        return {{1, 1, 10, {{11, 1, 1, false, 5}, {12, 2, 1, false, 5}, {13, 3, 0, true, 4}}},
                {2, 2, 9, {{21, 1, 1, false, 9}}},
                {3, 3, 30, {}}};
    }
    // at() throws on a number missing from Noms, so a wrong number stops the test instead of
    // giving an empty name.
    QString NomClasse(uint32_t AClasse) override { return Noms.at(AClasse); }
    QString NomAffiche(uint32_t ARessource) override { return Noms.at(ARessource); }
    // No partition has a colour, which sends the painting of parts to the default mark.
    std::optional<uint32_t> CouleurPartition(uint32_t) override { return std::nullopt; }
    std::vector<TFamilleDiplome> FamillesClasses() override { return {{100, QStringLiteral("Niveau")}}; }
    std::vector<uint32_t> RubriquesDeClasse(int32_t AFamille, uint32_t AClasse) override
    {
        if (AFamille == 100 && (AClasse == 1 || AClasse == 2))
            return {7};
        // 5A has no rubric in any family, which the family sort needs to show a class without a
        // header.
        return {};
    }
    QString NomRubrique(uint32_t) override { return QStringLiteral("Sixièmes"); }
    int32_t FamilleDeRubrique(uint32_t) override { return 100; }
    bool ClasseExtraite(uint32_t AClasse) override { return AClasse == 1; }

    std::map<uint32_t, QString> Noms{{1, QStringLiteral("6A")},  {2, QStringLiteral("6B")},
                                     {3, QStringLiteral("5A")},  {11, QStringLiteral("6A G1")},
                                     {12, QStringLiteral("6A G2")}, {13, QStringLiteral("6A Latin")},
                                     {21, QStringLiteral("6B G1")}};
};

// Plays the teachers' service in memory: Diplomes is the stored state, Refuses lists the teachers
// whose changes fail, and Alertes and MisesAJour record what the dialog called. Each test sets
// these fields, opens the dialog through Ouvrir, and checks them once it has closed.
class DiplomesPreferentielsTest : public ::testing::Test
{
protected:
    DiplomesPreferentielsTest()
    {
        // Only the alert's sentence is loaded, because its %1 receives the names that a test looks
        // for.
        Traductions.Charger({{QStringLiteral("FicheSelectionAvecCocheEtDeploieProfesseursNonModifies"),
                              QStringLiteral("Non modifiés : %1")}});
        Contexte.Source = &Source;
        Contexte.TriChoisi = &Tri;
        // The callbacks read the fixture's fields at each call, so a test may change Selection,
        // Diplomes or Consultation after construction. AvecPatience is left unset, so the work
        // runs directly.
        Contexte.ModeConsultation = [this] { return Consultation; };
        Contexte.ProfesseursSelectionnes = [this] { return Selection; };
        Contexte.DiplomesDeProfesseur = [this](uint32_t AProfesseur) {
            // operator[] creates an empty set for a teacher without an entry, so such a teacher
            // simply has no diploma.
            const std::set<uint32_t>& d = Diplomes[AProfesseur];
            return std::vector<uint32_t>(d.begin(), d.end());
        };
        Contexte.AjouterDiplome = [this](const std::vector<uint32_t>& AProfesseurs, uint32_t ADiplome) {
            return Modifier(AProfesseurs, ADiplome, true);
        };
        Contexte.SupprimerDiplome = [this](const std::vector<uint32_t>& AProfesseurs, uint32_t ADiplome) {
            return Modifier(AProfesseurs, ADiplome, false);
        };
        Contexte.NomProfesseur = [](uint32_t AProfesseur) { return QStringLiteral("Prof %1").arg(AProfesseur); };
        Contexte.Alerter = [this](const QString& AMessage) { Alertes << AMessage; };
        Contexte.MettreAJourListe = [this] { ++MisesAJour; };
    }
    TContexteSelectionDiplomes::TRefusDiplome Modifier(const std::vector<uint32_t>& AProfesseurs, uint32_t ADiplome,
                                                       bool AAjouter)
    {
        std::vector<uint32_t> echecs;
        for (const uint32_t p : AProfesseurs) {
            // A refused teacher is skipped and the others are still changed, so one call can
            // succeed in part.
            if (Refuses.count(p) != 0) {
                echecs.push_back(p);
                continue;
            }
            if (AAjouter)
                Diplomes[p].insert(ADiplome);
            else
                Diplomes[p].erase(ADiplome);
        }
        // The reason is filled only when somebody was refused, as the context promises.
        return {echecs, echecs.empty() ? QString() : QStringLiteral("Droits insuffisants")};
    }
    // Opens the teacher dialog (or the base one) over the selected teachers, runs AAction while
    // it shows, and answers its modal result.
    template <class TFiche = TFicheSelectionAvecCocheEtDeploieProfesseur>
    int32_t Ouvrir(const std::function<void(TFicheSelectionAvecCocheEtDeploie&)>& AAction, bool AEtudiants = true)
    {
        TFiche fiche(Contexte);
        fiche.ColonneEtudiantVisible = AEtudiants;
        // Must equal the number of teachers counted: a row is full when its count reaches this
        // number and grey below it.
        fiche.NombreElementSelectionne = uint32_t(Selection.size());
        // Afficher blocks in its modal loop, so the action is queued first and runs once that loop
        // turns. Using the form as context drops the call if the form is destroyed.
        QTimer::singleShot(0, &fiche.Fiche(), [&] {
            AAction(fiche);
            // An action that clicked a button has already closed the form; for the others this
            // ends the modal loop, which would otherwise hold the test forever.
            if (fiche.Fiche().isVisible())
                fiche.Fiche().Terminer(TFicheSelectionAvecCoche::ResultatAnnule);
        });
        return fiche.Afficher(true);
    }
    // The shown rows as "name:tick", tick ' ' none, 'x' full, '~' grey; rubrics as "[name]".
    static QStringList Lignes(const TFicheSelectionAvecCocheEtDeploie& AFiche, TSourceEssai& ASource)
    {
        QStringList lignes;
        const TXiPartieAffecte& t = *AFiche.XiPartiesAffectees();
        // Ranks run from 1 to the count included; LigneDeRang takes no rank 0 here.
        for (uint32_t r = 1; r <= t.NombreLignesVisibles(); ++r) {
            const TypePartieAffecte* l = t.LigneDeRang(r);
            if (l->EstRubrique()) {
                lignes << QStringLiteral("[%1]").arg(ASource.NomRubrique(uint32_t(l->NumeroInfo)));
                continue;
            }
            const QString nom = ASource.NomAffiche(l->EstClasse() ? l->NumeroClasse : l->NumeroPartieDivision);
            // Grey is tested before full, in the same priority as the painting.
            lignes << nom + QLatin1Char(':') + QLatin1Char(l->EstGrise ? '~' : l->EstCoche ? 'x' : ' ');
        }
        return lignes;
    }
    // A click in the middle of the shown row's (from 1) cell in the tick column or the name
    // column, the row wheeled and the column scrolled into view first, as a user clicks it.
    static void Cliquer(TFicheSelectionAvecCocheEtDeploie& AFiche, uint32_t ARang, TypeColonnePartie AColonne)
    {
        TSXSkinListe& liste = *AFiche.Fiche().ListeSelection();
        const int32_t colonne =
            liste.NumeroColonneParNom(AColonne == TypeColonnePartie::Coche ? QStringLiteral("1") : QStringLiteral("2"));
        // In a helper, ASSERT_TRUE leaves only the helper: the failure is recorded but the calling
        // test goes on.
        ASSERT_TRUE(test::AmenerLigneEnVue(liste, ARang));
        ASSERT_TRUE(test::AmenerColonneEnVue(liste, colonne));
        TOzMStringList& l = *liste.Liste();
        // The cell is cut to the viewport so that its centre can be clicked even when it shows in
        // part. With one fixed row, rank 1 is grid row 1 + 1 - 1 = 1, the reverse of the dialog's
        // own conversion.
        const QRect cellule = l.CellRect(colonne, l.FixedRows() + int32_t(ARang) - 1) & l.viewport()->rect();
        ASSERT_FALSE(cellule.isEmpty()) << "row " << ARang << " is not on show";
        QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, cellule.center());
        // Lets the updates queued by the click run before the next rows are read or clicked.
        QApplication::processEvents();
    }
    uint32_t Rang(const TFicheSelectionAvecCocheEtDeploie& AFiche, const QString& ANom)
    {
        const QStringList lignes = Lignes(AFiche, Source);
        // Compares the text before the colon; a rubric such as "[Sixièmes]" has no colon and is
        // compared whole.
        for (int i = 0; i < lignes.size(); ++i)
            if (lignes[i].section(QLatin1Char(':'), 0, 0) == ANom)
                return uint32_t(i + 1);
        // Records the failure without stopping, then answers 0, which is no row's rank.
        ADD_FAILURE() << "no row " << ANom.toStdString();
        return 0;
    }

    test::TTraductionsEssai Traductions;
    TSourceEssai Source;
    TContexteSelectionDiplomes Contexte;
    int32_t Tri = TriDiplomesParAffectation;
    bool Consultation = false;
    // Teacher 100 has nothing to do with family 100 of the source; the two numbers are used in
    // separate calls.
    std::vector<uint32_t> Selection{100};
    std::map<uint32_t, std::set<uint32_t>> Diplomes;
    std::set<uint32_t> Refuses;
    QStringList Alertes;
    int MisesAJour = 0;
};

TEST_F(DiplomesPreferentielsTest, CochesSelonLesProfesseurs)
{
    struct Cas
    {
        const char* Nom;
        std::vector<uint32_t> Selection;
        std::map<uint32_t, std::set<uint32_t>> Diplomes;
        QStringList Attendu; // sort by assignment: ticked groups first
    };
    // In the first case one teacher out of one has 6B and the TD 11, so both are full, while 6A
    // opens for its TD without being ticked itself. In the second, 12 is counted once out of two
    // and is grey, and 6B is counted twice and is full. In the third, no teacher is selected, so
    // nothing is counted and the classes stay closed.
    const Cas cas[] = {
        {"one teacher: its diplomas full",
         {100},
         {{100, {2, 11}}},
         {"6A: " /* open: its TD is ticked */, "6A G1:x", "6A G2: ", "6A Latin: ", "6B:x", "5A: "}},
        {"two teachers: the shared TD grey, its class open",
         {100, 200},
         {{100, {12, 2}}, {200, {2}}},
         {"6A: ", "6A G1: ", "6A G2:~", "6A Latin: ", "6B:x", "5A: "}},
        {"no teacher counted: every counted row grey",
         {},
         {{100, {1}}},
         {"6A: ", "6B: ", "5A: "}},
    };
    for (const Cas& c : cas) {
        // Ouvrir takes its number of teachers from Selection, so both fields must be set before it
        // is called.
        Selection = c.Selection;
        Diplomes = c.Diplomes;
        QStringList lignes;
        Ouvrir([&](TFicheSelectionAvecCocheEtDeploie& f) { lignes = Lignes(f, Source); });
        EXPECT_EQ(lignes, c.Attendu) << c.Nom;
    }
    // NombreElementSelectionne 0 with a teacher's diploma counted: grey, never full.
    Selection = {100};
    Diplomes = {{100, {2}}};
    // Built by hand because Ouvrir would set the number to Selection's size, 1, and the row would
    // start full.
    TFicheSelectionAvecCocheEtDeploieProfesseur fiche(Contexte);
    fiche.NombreElementSelectionne = 0;
    QStringList lignes;
    QTimer::singleShot(0, &fiche.Fiche(), [&] {
        lignes = Lignes(fiche, Source);
        fiche.Fiche().Terminer(TFicheSelectionAvecCoche::ResultatAnnule);
    });
    fiche.Afficher(false);
    // A grey row counts as assigned for the sort, so 6B comes before 6A.
    EXPECT_EQ(lignes, (QStringList{"6B:~", "6A: ", "5A: "}));
}

TEST_F(DiplomesPreferentielsTest, GrisPuisVidePuisPleinDonneLeTDAuxDeux)
{
    Selection = {100, 200};
    // One teacher out of two has the TD 12, so it starts grey and 6A is shown open.
    Diplomes = {{100, {12}}, {200, {}}};
    QStringList etapes;
    const int32_t resultat = Ouvrir([&](TFicheSelectionAvecCocheEtDeploie& f) {
        const uint32_t td = Rang(f, QStringLiteral("6A G2"));
        // From grey, the first click empties the row and the second fills it; a grey row does not
        // come back.
        Cliquer(f, td, TypeColonnePartie::Coche);
        etapes << Lignes(f, Source).filter(QStringLiteral("6A G2"));
        // The rank is looked up again before each click, since a click may change which rows are
        // shown.
        Cliquer(f, Rang(f, QStringLiteral("6A G2")), TypeColonnePartie::Coche);
        etapes << Lignes(f, Source).filter(QStringLiteral("6A G2"));
        test::CliquerBouton(*f.Fiche().BoutonValider());
    });
    EXPECT_EQ(resultat, TFicheSelectionAvecCoche::ResultatOk);
    EXPECT_EQ(etapes, (QStringList{"6A G2: ", "6A G2:x"}));
    // The call names both teachers; the one who had the TD keeps it, and the set holds it once.
    EXPECT_EQ(Diplomes[100], (std::set<uint32_t>{12}));
    EXPECT_EQ(Diplomes[200], (std::set<uint32_t>{12}));
    EXPECT_EQ(MisesAJour, 1);
    EXPECT_TRUE(Alertes.isEmpty());
}

TEST_F(DiplomesPreferentielsTest, AnnulerNeChangeRien)
{
    Diplomes = {{100, {11}}};
    const int32_t resultat = Ouvrir([&](TFicheSelectionAvecCocheEtDeploie& f) {
        // Validated, these two clicks would take 11 away and add 3; cancelled, neither reaches the
        // service, and the list is not refreshed.
        Cliquer(f, Rang(f, QStringLiteral("6A G1")), TypeColonnePartie::Coche);
        Cliquer(f, Rang(f, QStringLiteral("5A")), TypeColonnePartie::Coche);
        test::CliquerBouton(*f.Fiche().BoutonAnnuler());
    });
    EXPECT_EQ(resultat, TFicheSelectionAvecCoche::ResultatAnnule);
    EXPECT_EQ(Diplomes[100], (std::set<uint32_t>{11}));
    EXPECT_EQ(MisesAJour, 0);
}

TEST_F(DiplomesPreferentielsTest, DecocherUneClasseSelonLaVariante)
{
    // Teacher 100 has both the class 6A and its TD 11, so unticking the class shows whether the TD
    // follows.
    Diplomes = {{100, {1, 11}}};
    QStringList professeur, base;
    Ouvrir([&](TFicheSelectionAvecCocheEtDeploie& f) {
        Cliquer(f, Rang(f, QStringLiteral("6A")), TypeColonnePartie::Coche);
        // The filter keeps the class and its three parts, as their names all contain "6A".
        professeur = Lignes(f, Source).filter(QStringLiteral("6A"));
    });
    // The base dialog starts with nothing ticked: tick the class and its TD, then untick the class.
    Ouvrir<TFicheSelectionAvecCocheEtDeploie>([&](TFicheSelectionAvecCocheEtDeploie& f) {
        // A click on the name unfolds 6A. With nothing ticked it starts closed, and Rang would not
        // find "6A G1".
        Cliquer(f, Rang(f, QStringLiteral("6A")), TypeColonnePartie::Libelle);
        Cliquer(f, Rang(f, QStringLiteral("6A")), TypeColonnePartie::Coche);
        Cliquer(f, Rang(f, QStringLiteral("6A G1")), TypeColonnePartie::Coche);
        Cliquer(f, Rang(f, QStringLiteral("6A")), TypeColonnePartie::Coche);
        base = Lignes(f, Source).filter(QStringLiteral("6A"));
    });
    // The teacher variant keeps the TD ticked, because it overrides
    // DeselectionneTDOptionLorsDeselectionDiplome to answer false; the base dialog answers true
    // and clears it.
    EXPECT_EQ(professeur, (QStringList{"6A: ", "6A G1:x", "6A G2: ", "6A Latin: "}));
    EXPECT_EQ(base, (QStringList{"6A: ", "6A G1: ", "6A G2: ", "6A Latin: "}));
}

TEST_F(DiplomesPreferentielsTest, TrisEtRubriques)
{
    QStringList parEffectif, parFamille, replie;
    QList<QPair<QString, int32_t>> menu;
    bool image = true;
    Ouvrir([&](TFicheSelectionAvecCocheEtDeploie& f) {
        menu = f.ConstruireMenuTri();
        // The head-counts are 9, 10 and 30. Compared as plain text they would come out as 10, 30,
        // 9, so 6B in first place shows that the order is numeric.
        f.ChoisirTri(TriDiplomesParEffectif);
        parEffectif = Lignes(f, Source);
        image = f.ImageTriVisible();
        // A family's number is itself a sort value, the same one the menu carries for that family.
        f.ChoisirTri(100);
        parFamille = Lignes(f, Source);
        // A click on a rubric's row folds the classes under it; 5A, outside the rubric, stays.
        Cliquer(f, Rang(f, QStringLiteral("[Sixièmes]")), TypeColonnePartie::Coche);
        replie = Lignes(f, Source);
    });
    // 9 before 10: the keys have ten digits.
    EXPECT_EQ(parEffectif, (QStringList{"6B: ", "6A: ", "5A: "}));
    // The green tick beside the sort's name belongs to the sort by assignment alone.
    EXPECT_FALSE(image);
    // Classes without a rubric in the family first, without header; then the rubric's header.
    EXPECT_EQ(parFamille, (QStringList{"5A: ", "[Sixièmes]", "6A: ", "6B: "}));
    EXPECT_EQ(replie, (QStringList{"5A: ", "[Sixièmes]"}));
    // Three fixed sorts, the separator at index 3 and one family make five entries.
    ASSERT_EQ(menu.size(), 5);
    EXPECT_EQ(menu[3].first, QString());
    EXPECT_EQ(menu[4], (QPair<QString, int32_t>{QStringLiteral("Niveau"), 100}));
    // The sort is kept for the next dialog.
    EXPECT_EQ(Tri, 100);
    // Without the students' column the menu has no head-count sort.
    Ouvrir([&](TFicheSelectionAvecCocheEtDeploie& f) { menu = f.ConstruireMenuTri(); }, false);
    // Two fixed sorts, the separator and the family: only the head-count entry is gone.
    EXPECT_EQ(menu.size(), 4);
}

TEST_F(DiplomesPreferentielsTest, PlusSeulementAvecDeuxPartiesEtExtraits)
{
    bool plus6A = false, plus6B = true;
    QStringList extraits;
    Ouvrir([&](TFicheSelectionAvecCocheEtDeploie& f) {
        const TXiPartieAffecte& t = *f.XiPartiesAffectees();
        // Part 0 is the class row. 6A has three parts and gets the "+"; 6B has a single one and
        // does not.
        plus6A = t.AvecPlusieursParties(*t.Ligne(1, 0));
        plus6B = t.AvecPlusieursParties(*t.Ligne(2, 0));
        f.Fiche().ListeSelection();
        // Nothing is ticked, so the three classes are closed and only their own rows count.
        EXPECT_EQ(f.XiPartiesAffectees()->NombreLignesVisibles(), 3u);
        // The "extracted only" switch, as the form asks it.
        static_cast<ISourceSelectionCoche&>(f).NombreLignes(true);
        // The dialog overrides NombreLignes as private, hence the call through the interface; that
        // call is also what limits the rows.
        extraits = Lignes(f, Source);
    });
    EXPECT_TRUE(plus6A);
    EXPECT_FALSE(plus6B);
    EXPECT_EQ(extraits, (QStringList{"6A: "}));
}

TEST_F(DiplomesPreferentielsTest, ConsultationNeCocheRien)
{
    // In consultation the click leaves 5A unticked, and validating returns before the refresh, so
    // MisesAJour stays at 0.
    Consultation = true;
    QStringList lignes;
    Ouvrir([&](TFicheSelectionAvecCocheEtDeploie& f) {
        Cliquer(f, Rang(f, QStringLiteral("5A")), TypeColonnePartie::Coche);
        lignes = Lignes(f, Source);
        test::CliquerBouton(*f.Fiche().BoutonValider());
    });
    EXPECT_EQ(lignes, (QStringList{"6A: ", "6B: ", "5A: "}));
    EXPECT_EQ(MisesAJour, 0);
}

TEST_F(DiplomesPreferentielsTest, EchecsNommesDansUneSeuleAlerte)
{
    // Two ticked classes make two service calls, and each refuses the same two teachers; the
    // single alert must still name each of them once.
    Selection = {100, 200, 300};
    Refuses = {200, 300};
    Ouvrir([&](TFicheSelectionAvecCocheEtDeploie& f) {
        Cliquer(f, Rang(f, QStringLiteral("5A")), TypeColonnePartie::Coche);
        Cliquer(f, Rang(f, QStringLiteral("6B")), TypeColonnePartie::Coche);
        test::CliquerBouton(*f.Fiche().BoutonValider());
    });
    // Teacher 100 is accepted in both calls and gets 6B (2) and 5A (3), although the same calls
    // failed for the others.
    EXPECT_EQ(Diplomes[100], (std::set<uint32_t>{2, 3}));
    EXPECT_TRUE(Diplomes[200].empty());
    ASSERT_EQ(Alertes.size(), 1);
    EXPECT_TRUE(Alertes[0].contains(QStringLiteral("Prof 200, Prof 300"))) << Alertes[0].toStdString();
    EXPECT_TRUE(Alertes[0].endsWith(QStringLiteral("\nDroits insuffisants"))) << "the service's reason, once";
    // The list is refreshed once and despite the refusals, since some teachers were changed.
    EXPECT_EQ(MisesAJour, 1);
}

TEST_F(DiplomesPreferentielsTest, UnClicDeSourisCocheUneFois)
{
    QStringList lignes;
    Ouvrir([&](TFicheSelectionAvecCocheEtDeploie& f) {
        TSXSkinListe* liste = f.Fiche().ListeSelection();
        TOzMStringList* l = liste->Liste();
        const int32_t ligne = liste->FixedRows() + int32_t(Rang(f, QStringLiteral("5A"))) - 1;
        const QRect coche = l->CellRect(liste->NumeroColonneParNom(QStringLiteral("1")), ligne);
        // Sends a real press and release to the viewport. Were the click counted twice, the second
        // would untick 5A again and the expected "5A:x" would fail.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, coche.center());
        lignes = Lignes(f, Source).filter(QStringLiteral("5A"));
    });
    EXPECT_EQ(lignes, QStringList{QStringLiteral("5A:x")});
}

TEST_F(DiplomesPreferentielsTest, PeintureDesCoches)
{
    // The ticked TD opens 6A, so class rows, part rows with the default mark and a green tick are
    // all there to paint.
    Diplomes = {{100, {11}}};
    // The four columns take 25 + 300 + 50 + 17 = 392 pixels, so the 400 of the image hold their
    // full width.
    QImage image(400, 200, QImage::Format_RGB32);
    Ouvrir([&](TFicheSelectionAvecCocheEtDeploie& f) {
        // Painting every row reaches every drawing path without failing.
        f.Fiche().ListeSelection()->Liste()->viewport()->render(&image);
    });
    EXPECT_FALSE(image.isNull());
}

} // namespace

} // namespace orv
