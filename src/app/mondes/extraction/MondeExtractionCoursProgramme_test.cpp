// The extraction dialog over a base built here: its lists come from the base, and what the user
// ticks or chooses in them extracts the courses the criterion names.

#include "app/mondes/extraction/MondeExtractionCoursProgramme.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/ClicsEssai.h"
#include "data/xi/IndexXi.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/RegroupementCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "rules/extraction/CriteresExtractionCours.h"
#include "rules/extraction/EcransExtractionEssai.h"
#include "rules/extraction/ExtractionCoursCriteres.h"
#include "rules/extraction/ModeExtraction.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "screens/planning/jourshoraires/ExtractionCoursSelonCriteres.h"
#include "screens/planning/jourshoraires/FicheExtractionCours.h"
#include "screens/planning/jourshoraires/TempsJoursHoraires.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <set>

namespace orv {
namespace {

using P = TypeParenteCours;
using E = TypeEtatCours;

// Runs the extraction by criteria over the test base, as the program does over the open one.
struct TExtractionSurBaseEssai : IExtractionCoursSelonCriteres
{
    // The harness is built once over ABase; calls to the extraction through this object share its
    // context.
    explicit TExtractionSurBaseEssai(TBaseXiOV& ABase) : Essai(ABase) {}
    void ExtraireCoursSelonCriteres(const TEtatExtraction& AEtat, TCriteresExtractionCours& ACriteres) override
    {
        // AEtat goes into the harness before the run, since the run itself is handed only
        // Essai.Contexte and the criteria; without this copy the state set in the dialog would not
        // be used at all.
        Essai.Etat = AEtat;
        TExtractionCoursCriteres(Essai.Contexte, ACriteres).ExtraireCoursSelonCriteres();
    }
    test::TExtractionEssai<test::TParametresUtilisateurEssai> Essai;
};

// Three courses that differ by each criterion of the lists:
//   Un:    Maths, Durand and 6A, TP, grouping A, 2 places, the first weighting, owned by dupont, Licence;
//   Deux:  Latin, Martin and 6A, TD, no grouping, 3 places, the heavier weighting, owned by durif,
//          Licence and Master;
//   Trois: Maths, Durand and Martin, TD, grouping B, 2 places, the first weighting, no owner, no family.
class ExtractionCoursProgramme : public testing::Test
{
protected:
    // Builds the base from the bottom up: resources, subjects, typologies, groupings, weightings,
    // copies and families come first because the courses created at the end refer to them by
    // number.
    void SetUp() override
    {
        TBaseXiOV& b = *F.Base;
        const uint32_t durand = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
        const uint32_t martin = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
        const uint32_t classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        const uint32_t maths = F.Matiere(QStringLiteral("Maths"));
        const uint32_t latin = F.Matiere(QStringLiteral("Latin"));
        const uint32_t tp = Article<TypeTypologieCours>(b.XiTypologieCours(), [](auto& t) { t.Nom = QStringLiteral("TP"); });
        const uint32_t td = Article<TypeTypologieCours>(b.XiTypologieCours(), [](auto& t) { t.Nom = QStringLiteral("TD"); });
        const uint32_t a = Article<TypeRegroupementCours>(b.XiRegroupementCours(), [](auto& g) { g.Nom = QStringLiteral("A"); });
        const uint32_t gb = Article<TypeRegroupementCours>(b.XiRegroupementCours(), [](auto& g) { g.Nom = QStringLiteral("B"); });
        // The base is expected to hold at least one weighting already: front() on an empty list is
        // undefined.
        const uint32_t premiere = b.XiPonderation()->NumerosArticles().front();
        // The value is large so that this weighting comes last among those the world lists; the
        // test of the criteria takes the last entry and checks that it is this one.
        Lourde = Article<TypePonderation>(b.XiPonderation(), [](auto& p) { p.Valeur = 999999; });
        const uint32_t dupont = Article<TypeCopieUtilisateur>(b.XiCopieUtilisateur(), [](auto& u) { u.Nom = QStringLiteral("dupont"); });
        const uint32_t durif = Article<TypeCopieUtilisateur>(b.XiCopieUtilisateur(), [](auto& u) { u.Nom = QStringLiteral("durif"); });
        // The family is marked for courses: the relations made in Cours carry the same kind, and
        // the dialog's tree must offer its sub-families.
        const uint32_t famille = Article<TypeFamille>(b.XiFamille(), [](auto& f) {
            f.Nom = QStringLiteral("Niveaux");
            f.Genres = TypeGenresFamilles({TypeGenreFamilles::GF_Cours});
        });
        // The lambda reads the family's number, so the family has to be created before its
        // sub-families.
        const uint32_t licence = Article<TypeSousFamille>(b.XiSousFamille(), [&](auto& s) {
            s.NumeroFamille = famille;
            s.Nom = QStringLiteral("Licence");
        });
        const uint32_t master = Article<TypeSousFamille>(b.XiSousFamille(), [&](auto& s) {
            s.NumeroFamille = famille;
            s.Nom = QStringLiteral("Master");
        });
        // The values overlap, so a criterion that is ignored or read from the wrong field gives
        // another set: TP names Un alone, TD names Deux and Trois, Licence names Un and Deux, 2
        // places names Un and Trois. A 0 means no grouping for Deux and no owner for Trois.
        Un = Cours(maths, tp, a, 2, premiere, dupont, {durand, classe}, {licence});
        Deux = Cours(latin, td, 0, 3, Lourde, durif, {martin, classe}, {licence, master});
        Trois = Cours(maths, td, gb, 2, premiere, 0, {durand, martin}, {});
    }

    // Creates one record of any table and returns its number. T appears in no parameter, so calls
    // must name it, while the table and the modifier are deduced.
    template <class T, class X, class M> uint32_t Article(X* ATable, M AModifier)
    {
        T a;
        ATable->InitialiserArticle(a);
        // The modifier runs after the initialisation, so the fields it sets are the ones stored
        // and the others keep their initial values.
        AModifier(a);
        return ATable->CreerCS(a);
    }

    // Places a simple course, rewrites its fields, then links it to its resources and
    // sub-families; the course comes first because the relations refer to it by its number n.
    uint32_t Cours(uint32_t AMatiere, uint32_t ATypologie, uint32_t ARegroupement, uint32_t ADuree,
                   uint32_t APonderation, uint32_t AProprietaire, std::initializer_list<uint32_t> ARessources,
                   std::initializer_list<uint32_t> ASousFamilles)
    {
        const uint32_t n = F.Cours(P::CoursSimple, E::Pose, 2, ADuree, DomainePlein);
        // c is a copy: the changes below reach the table only through ModifierArticle.
        TypeCours c = F.Base->XiCours()->Get(n);
        c.NumeroMatiere = AMatiere;
        c.NumeroTypologie = ATypologie;
        c.NumeroRegroupement = ARegroupement;
        c.NumeroPonderation = APonderation;
        c.Proprietaire = AProprietaire;
        // The course starts unmarked, so a mark read by Extraits comes from an extraction and not
        // from the creation.
        c.EstExtrait = false;
        F.Base->XiCours()->ModifierArticle(n, c);
        for (uint32_t r : ARessources)
            F.RelationCours(n, r, DomainePlein);
        // A course may have several sub-families, one relation for each: Deux gets two rows, Trois
        // none.
        for (uint32_t s : ASousFamilles) {
            TypeRelationFamille r;
            r.NumeroElement = n;
            r.GenreFamille = TypeGenreFamilles::GF_Cours;
            r.NumeroSousFamille = s;
            // The family is read back from the sub-family, so the two numbers of the relation
            // cannot disagree.
            r.NumeroFamille = F.Base->XiSousFamille()->Get(s).NumeroFamille;
            F.Base->XiRelationFamille()->CreerCS(r);
        }
        return n;
    }

    // Reads the marks in the base itself, not what the dialog shows. A set is returned so that the
    // comparison with the expected courses does not depend on their order.
    std::set<uint32_t> Extraits() const
    {
        std::set<uint32_t> r;
        for (uint32_t n : {Un, Deux, Trois})
            if (F.Base->XiCours()->Get(n).EstExtrait)
                r.insert(n);
        return r;
    }

    // Google Test builds a new fixture for each test, so the marks left in this base by one test
    // do not reach the other.
    test::TBaseEssaiVide F;
    uint32_t Un = 0, Deux = 0, Trois = 0, Lourde = 0;
};

// The row of a list or a tree ticked as a user does: clicked (the tab holding it brought up first),
// then its box toggled by the space bar.
void CocherLigneVue(QAbstractItemView& AVue, const QModelIndex& ALigne)
{
    // The page has to come up first: a view on a hidden tab is not visible, and the clicks below
    // need it on show.
    test::MontrerPagesDe(AVue);
    // A failed ASSERT leaves this helper only; the caller goes on, and its own check of the box
    // then reports the row as not ticked.
    ASSERT_TRUE(AVue.isVisible()) << test::NomEtCache(AVue);
    // Scrolling comes before the rectangle is taken, as a row out of sight has its rectangle
    // outside the viewport.
    AVue.scrollTo(ALigne);
    // The rectangle is cut to the viewport so that its centre can be clicked: a row 500 pixels
    // wide in a viewport of 200 has its centre near 250, out of reach, but near 100 once cut.
    const QRect rect = AVue.visualRect(ALigne) & AVue.viewport()->rect();
    ASSERT_FALSE(rect.isEmpty()) << AVue.objectName().toStdString() << ": the row is not on show";
    // The click makes the row current, which is what the space bar acts on; without it the key
    // would toggle another row or none.
    QTest::mouseClick(AVue.viewport(), Qt::LeftButton, {}, rect.center());
    QTest::keyClick(&AVue, Qt::Key_Space);
}

// The row of a list whose text is ATexte, ticked.
void Cocher(TFicheExtractionCours& AFiche, const char* AListe, const QString& ATexte)
{
    // The cast is unchecked: AListe must name a QListWidget of the dialog.
    auto& liste = static_cast<QListWidget&>(AFiche.Controle(AListe));
    const QList<QListWidgetItem*> lignes = liste.findItems(ATexte, Qt::MatchExactly);
    // Exactly one row must match, which guards front() against an empty list and refuses an
    // ambiguous text.
    ASSERT_EQ(lignes.size(), 1) << AListe << ' ' << ATexte.toStdString();
    CocherLigneVue(liste, liste.indexFromItem(lignes.front()));
    // The space bar toggles, so ticking the same row twice in one case would untick it and fail
    // here.
    EXPECT_EQ(lignes.front()->checkState(), Qt::Checked) << AListe << ' ' << ATexte.toStdString();
}

// The program's world whose selection dialog answers the resource of the kind named Nom.
struct TMondeChoixEssai : TMondeExtractionCoursProgramme
{
    using TMondeExtractionCoursProgramme::TMondeExtractionCoursProgramme;
    // Opens no dialog: it filters the base's own list of the kind by name, so the numbers returned
    // are real ones. A name not in the list gives an empty choice, and then nothing is added.
    std::vector<uint32_t> ChoisirRessources(TypeGenreRubrique AGenre, QWidget*) const override
    {
        std::vector<uint32_t> r;
        for (const TElementExtraction& e : Ressources(AGenre))
            if (e.Libelle == Nom)
                r.push_back(e.Numero);
        return r;
    }
    // Mutable because the world is const for the dialog and for Ajouter, yet the answer changes
    // from one addition to the next.
    mutable QString Nom;
};

// The resource named ANom added to a resource list by a click on its heading.
void Ajouter(TFicheExtractionCours& AFiche, const TMondeChoixEssai& AMonde, const char* ATitre, const QString& ANom)
{
    // The name is set before the click, since the click is what asks the world for its choice.
    AMonde.Nom = ANom;
    test::CliquerBouton(AFiche.Controle(ATitre));
    // The list is named as its heading without "Titre".
    const auto& liste = static_cast<const QListWidget&>(AFiche.Controle(ATitre + 5));
    // With "TitreListeMatieres" the list looked at is "ListeMatieres". The name must be there
    // exactly once, so a choice that adds nothing or adds twice is caught here and not only in the
    // extracted courses.
    EXPECT_EQ(liste.findItems(ANom, Qt::MatchExactly).size(), 1) << ATitre << ' ' << ANom.toStdString();
}

// Selects an entry of a combo box by its text; ACombo must name a QComboBox, as the cast is
// unchecked.
void Choisir(TFicheExtractionCours& AFiche, const char* ACombo, const QString& ATexte)
{
    auto& combo = static_cast<QComboBox&>(AFiche.Controle(ACombo));
    const int i = combo.findText(ATexte);
    // findText gives -1 for an unknown text. Row 0 is refused too: the entries looked for here
    // stand below the first row.
    ASSERT_GT(i, 0) << ACombo << ' ' << ATexte.toStdString();
    test::ChoisirDansLaListe(combo, i);
}

void CocherSousFamille(TFicheExtractionCours& AFiche, const QString& ANom)
{
    auto& arbre = static_cast<QTreeWidget&>(AFiche.Controle("ChoixRubriquesTreeControl"));
    // The search has to be recursive: without that flag only the top-level rows are compared, and
    // a sub-family sits below its family.
    const QList<QTreeWidgetItem*> lignes = arbre.findItems(ANom, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(lignes.size(), 1) << ANom.toStdString();
    CocherLigneVue(arbre, arbre.indexFromItem(lignes.front()));
    EXPECT_EQ(lignes.front()->checkState(0), Qt::Checked) << ANom.toStdString();
}

void Radio(TFicheExtractionCours& AFiche, const char* ANom)
{
    test::CliquerCase(AFiche.Controle(ANom));
}

// Each case opens a new dialog, makes its choice through the controls, presses the extraction
// button and compares the courses marked in the base with the expected ones.
TEST_F(ExtractionCoursProgramme, ChaqueCritereDesListesExtraitSesCours)
{
    // Declared before the cases because their lambdas hold it by reference. With no users base,
    // dupont is offered as an owner without having to exist there.
    const TMondeChoixEssai monde(*F.Base, nullptr);
    // The label is taken from the world, so the test does not depend on how a weighting is written
    // out.
    const QString lourde = monde.Ponderations().back().Libelle;
    // Checks that the last entry is the weighting made in SetUp; otherwise the weighting case
    // would choose another one and its result would mean nothing.
    ASSERT_EQ(monde.Ponderations().back().Numero, Lourde);
    const struct
    {
        // Shown when the case fails, the only sign of which one it was.
        const char* Nom;
        std::function<void(TFicheExtractionCours&)> Choix;
        std::set<uint32_t> Attendus;
    } cas[] = {
        {"aucun critère", [](TFicheExtractionCours&) {}, {Un, Deux, Trois}},
        {"typologie", [](TFicheExtractionCours& f) { Cocher(f, "ListeTypologie", QStringLiteral("TP")); }, {Un}},
        {"typologies", [](TFicheExtractionCours& f) {
             // Ticks in one list add up: TP brings Un, TD brings Deux and Trois, hence the three
             // courses.
             Cocher(f, "ListeTypologie", QStringLiteral("TP"));
             Cocher(f, "ListeTypologie", QStringLiteral("TD"));
         }, {Un, Deux, Trois}},
        {"sans regroupement", [](TFicheExtractionCours& f) { Cocher(f, "ListeRegroupementCours", QStringLiteral("aucun")); }, {Deux}},
        {"regroupement B", [](TFicheExtractionCours& f) { Cocher(f, "ListeRegroupementCours", QStringLiteral("B")); }, {Trois}},
        {"durée", [](TFicheExtractionCours& f) {
             // Chosen by row, not by text: row 3 must give the course of 3 places, Deux.
             test::ChoisirDansLaListe(static_cast<QComboBox&>(f.Controle("ComboBoxDuree")), 3);
         }, {Deux}},
        {"pondération", [&](TFicheExtractionCours& f) { Choisir(f, "ComboBoxPonderation", lourde); }, {Deux}},
        {"propriétaire", [](TFicheExtractionCours& f) { Choisir(f, "ComboBoxProprietaire", QStringLiteral("dupont")); }, {Un}},
        {"une sous-famille", [](TFicheExtractionCours& f) { CocherSousFamille(f, QStringLiteral("Master")); }, {Deux}},
        {"au moins une sous-famille", [](TFicheExtractionCours& f) {
             // No radio button is clicked, so this also fixes the mode a new dialog starts in:
             // Licence names Un and Deux, Master names Deux, and the union is expected.
             CocherSousFamille(f, QStringLiteral("Licence"));
             CocherSousFamille(f, QStringLiteral("Master"));
         }, {Un, Deux}},
        {"toutes les sous-familles", [](TFicheExtractionCours& f) {
             // Same ticks as the case before, but the radio button asks for both sub-families at
             // once: Un has only Licence and drops out.
             CocherSousFamille(f, QStringLiteral("Licence"));
             CocherSousFamille(f, QStringLiteral("Master"));
             Radio(f, "rbToutesLesRubriques");
         }, {Deux}},
        {"une matière", [&](TFicheExtractionCours& f) { Ajouter(f, monde, "TitreListeMatieres", QStringLiteral("Latin")); }, {Deux}},
        {"un enseignant", [&](TFicheExtractionCours& f) { Ajouter(f, monde, "TitreListeEnseignants", QStringLiteral("Martin")); }, {Deux, Trois}},
        {"au moins un des enseignants", [&](TFicheExtractionCours& f) {
             // Durand teaches Un and Trois, Martin Deux and Trois; at least one of them gives the
             // three courses.
             Ajouter(f, monde, "TitreListeEnseignants", QStringLiteral("Durand"));
             Ajouter(f, monde, "TitreListeEnseignants", QStringLiteral("Martin"));
             Radio(f, "BtnRadioAuMoinsUneRessource");
         }, {Un, Deux, Trois}},
        {"tous les enseignants", [&](TFicheExtractionCours& f) {
             // The same two teachers, both required: only Trois has Durand and Martin together.
             Ajouter(f, monde, "TitreListeEnseignants", QStringLiteral("Durand"));
             Ajouter(f, monde, "TitreListeEnseignants", QStringLiteral("Martin"));
             Radio(f, "BtnRadioToutesLesRessources");
         }, {Trois}},
        {"un enseignant et une classe", [&](TFicheExtractionCours& f) {
             // The requirement holds across the lists as well: Martin is on Deux and Trois, 6A on
             // Un and Deux, and only Deux has both.
             Ajouter(f, monde, "TitreListeEnseignants", QStringLiteral("Martin"));
             Ajouter(f, monde, "TitreListeClasses", QStringLiteral("6A"));
             Radio(f, "BtnRadioToutesLesRessources");
         }, {Deux}},
    };
    // The base is shared by the cases and its marks are not reset here. The first case leaves the
    // three courses marked and the next expects Un alone, so an extraction must also clear the
    // marks of the courses it does not keep.
    for (const auto& k : cas) {
        TExtractionSurBaseEssai extraction(*F.Base);
        // New criteria and state for each case, so no choice carries over to the next. Both are
        // declared before the dialog, which therefore is destroyed first.
        TCriteresExtractionCours criteres;
        TEtatExtraction etat;
        TContexteFicheExtractionCours contexte{TempsJoursHorairesDeBase(*F.Base), criteres, etat, &extraction,
                                               DomainePlein, {}, {}, {}, &monde};
        TFicheExtractionCours fiche(contexte);
        fiche.show();
        // The simulated clicks need a window really on screen. A failure here ends the whole test,
        // not just the case, as the ASSERT stands in the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
        k.Choix(fiche);
        QTest::mouseClick(&fiche.Bouton("BtnExtraire"), Qt::LeftButton);
        EXPECT_EQ(Extraits(), k.Attendus) << k.Nom;
    }
}

TEST_F(ExtractionCoursProgramme, LesListesViennentDeLaBase)
{
    const TMondeExtractionCoursProgramme monde(*F.Base, nullptr);
    // Keeps the order of the list, so the comparisons below check the sorting too: Maths is
    // created before Latin but must come after it.
    const auto libelles = [](const std::vector<TElementExtraction>& AListe) {
        QStringList r;
        for (const TElementExtraction& e : AListe)
            r << e.Libelle;
        return r;
    };
    // Names in order; the blank subject and the empty resources every base keeps stay out.
    EXPECT_EQ(libelles(monde.Ressources(TypeGenreRubrique::RubMatiere)), (QStringList{"Latin", "Maths"}));
    EXPECT_EQ(libelles(monde.Ressources(TypeGenreRubrique::RubProfesseur)), (QStringList{"Durand", "Martin"}));
    EXPECT_EQ(libelles(monde.Ressources(TypeGenreRubrique::RubClasse)), (QStringList{"6A"}));
    // SetUp creates no room, so the list must be empty.
    EXPECT_TRUE(monde.Ressources(TypeGenreRubrique::RubSalle).empty());
    EXPECT_EQ(libelles(monde.Regroupements()), (QStringList{"A", "B"}));
    // Only the presence of TP is checked, so typologies other than the two made in SetUp do not
    // fail the test.
    EXPECT_TRUE(libelles(monde.Typologies()).contains(QStringLiteral("TP")));
    // An ASSERT, because the next line reads the first family and would be out of range on an
    // empty list.
    ASSERT_EQ(monde.Familles().size(), 1u);
    EXPECT_EQ(libelles(monde.Familles()[0].SousFamilles), (QStringList{"Licence", "Master"}));
    // Without a users base every copy may own and be given access.
    QStringList copies;
    for (const TCopieExtraction& c : monde.CopiesUtilisateurs())
        if (c.PourAcces)
            copies << c.Nom;
    EXPECT_TRUE(copies.contains(QStringLiteral("dupont")));
    EXPECT_TRUE(copies.contains(QStringLiteral("durif")));
}

} // namespace
} // namespace orv
