// The course sheet told by a grid model: marking and unmarking blocks, deselecting everything
// (the real window hides), a dragged block not on the sheet loaded alone, the drop weeks (one
// week, the best ones, all of them when none is best), the markers of a one-course drag (an
// unavailable teacher with a wish shows the unavailability only; two courses show none) and a
// grid destroyed while it is the last sender.

#include "screens/cours/fiche/AbonneDiagnosticFicheCours.h"

#include "business/rubriques/Rubrique.h"
#include "business/testing/BaseEssaiRelations.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/testing/GrilleModeleEssai.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "grid/cours/ContexteGrilleCours.h"
#include "grid/standard/ContextesGrilleStd.h"
#include "operations/fiche/CacheEvaluation.h"
#include "operations/fiche/ContexteFicheCoursEssai.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/fiche/EcrFicheCours.h"
#include "screens/cours/fiche/SynchronisationRessourcesFiche.h"
#include "screens/cours/testing/ContexteGrilleCoursEssai.h"
#include "solver/diagnostic/Diagnostics.h"
#include "solver/valeurs/ValPlaces.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orv {
namespace {

using B = test::TBaseEssaiVide;

// Joins the subscriber to a real sheet model and a real window, while the remaining callbacks are
// replaced by counters and captured values. Tests call the subscriber's methods directly, so a
// grid's own mouse handling is not needed.
class AbonneDiagnosticFicheCours : public ::testing::Test
{
protected:
    AbonneDiagnosticFicheCours()
    {
        Contexte.Selection = B::Semaines(1, 10);
        Principale.setGeometry(0, 0, 1000, 800);
        Fenetre = FairePossede<TFicheCours>(&Principale);
        Fenetre->ZoneEcran = [] { return QRect(0, 0, 1280, 1024); };
        // DomaineAffichage is left empty, so the subscriber works with DomainePlein.
        // SynchroniserRessourcesCourantes is empty too, until a test installs it.
        TContexteDiagnosticFicheCours c;
        c.Fiche = [this] { return &Modele; };
        c.Diagnostics = [this] { return &Diagnostics; };
        c.DefinirSemainesTraitement = [this](const TypeDomaine& A) { SemainesTraitement = A; };
        c.SelectionnerCours = [this](TypeFicheCours&) { ++Selections; };
        c.SynchroniserCalendrier = [this](TypeFicheCours&) { ++Calendriers; };
        // Goes to the real window, so that the tests can check its visibility and not just that
        // the callback ran.
        c.Afficher = [this](bool AMasquerSiVide) { Fenetre->Afficher(Modele, AMasquerSiVide, QRect()); };
        c.Redessiner = [this] { ++Redessins; };
        Abonne = FairePossede<TAbonneDiagnosticFicheCours>(std::move(c));
        // Takes the place of a real evaluation: the best weeks of the current place are whatever
        // the test put in Meilleures. Both are read through this at the time of the call, so they
        // must be set before the drag is notified.
        Modele.CacheEvaluation().SetEvaluateur([this](uint32_t ACours, const TypeDomaine&, uint32_t, const TypeDomaine&,
                                                      TValPlaces& AValPlaces, TypeEvaluationCours& AResultat) {
            AResultat.NumeroCours = ACours;
            AValPlaces.SetMeilleurDomaine(Contexte.Place, 1, Meilleures, DomaineVide);
        });
    }

    // A course of the grid with one block per slice given, each with the mark.
    TInfoCours* CoursGrille(uint32_t ANumero, std::initializer_list<int32_t> ATranches,
                            TypeMarqueBloc AMarque = TypeMarqueBloc::cBlocSelectionne)
    {
        auto info = FairePossede<test::TInfoCoursEssai>(ANumero, test::PositionEssai(0, 0, 1, {1}));
        // Each slice gets its own block, in the order given, so {1, 2} makes a course with two
        // blocks that can be marked separately.
        for (int32_t t : ATranches)
            info->InstancierInfoBloc(t)->Marquer(AMarque);
        // Ownership passes to Commune; the pointer returned must not be used once that grid is
        // destroyed.
        return Commune->EnregistrerInfoCours(std::move(info));
    }

    // Plays one step of a drag. The marker, the place and the weeks are set before the
    // notification because ApresDiagnostic reads all three while it runs. The default state asks
    // for a new evaluation; cEnDiagInchange skips it.
    void Glisser(TInfoCours* ACours, uint32_t APlace, const TypeDomaine& ASemaines,
                 TypeEnDiagnostic AEtat = TypeEnDiagnostic::cEnDiagModifie)
    {
        Commune->SetMarqueurDeplacement(
            FairePossede<TMarqueur>(ACours, std::vector<int32_t>{}, std::vector<int32_t>{}, true));
        Contexte.Place = APlace;
        Contexte.Semaines = ASemaines;
        EXPECT_TRUE(Abonne->ApresDiagnostic(Commune.get(), AEtat, &Contexte));
    }

    // Fills the model without going through the subscriber: no callback runs and the drag state
    // stays as it was.
    void Charger(std::initializer_list<uint32_t> ACours)
    {
        Modele.Reinitialiser(DomainePlein);
        Modele.AjouterLesCours(std::vector<uint32_t>(ACours));
    }

    // The first article that links the course to the resource, or 0 when there is none.
    uint32_t Relation(uint32_t ACours, uint32_t ARessource) const
    {
        const std::vector<uint32_t> r = F.Base->XiRelationCours()->NumerosArticlesDeCoursEtRessource(ACours, ARessource);
        return r.empty() ? 0 : r.front();
    }

    // The order of the members matters: the model and the diagnosis are built on F.Base and
    // ContexteFiche, which must therefore be constructed before them and destroyed after them.
    test::TBaseEssaiRelations F;
    test::TContexteFicheCoursEssai ContexteFiche;
    TypeFicheCours Modele{*F.Base, ContexteFiche};
    TDiagnostics Diagnostics{*F.Base, 120};
    QWidget Principale;
    // Declared after Principale, so it is destroyed before the widget it was given as parent.
    Possede<TFicheCours> Fenetre;
    Possede<TInfoCommuneGrille> Commune = FairePossede<TInfoCommuneGrille>();
    test::TContexteGrilleCoursEssai Contexte;
    Possede<TAbonneDiagnosticFicheCours> Abonne;
    TypeDomaine SemainesTraitement, Meilleures;
    int32_t Selections = 0, Calendriers = 0, Redessins = 0;
};

TEST_F(AbonneDiagnosticFicheCours, MarquerDemarquerEtToutDeselectionner)
{
    // Maths has two blocks and French one, so that taking one mark from each later gives different
    // results.
    TInfoCours* maths = CoursGrille(F.MathsA, {1, 2});
    TInfoCours* francais = CoursGrille(F.FrancaisB, {1});
    // Both maths blocks are passed, so the course number arrives twice; the sheet must hold it
    // once.
    Abonne->ApresSelectionOuMarque(Commune.get(), maths->Blocs(), &Contexte, TypeMarqueBloc::cBlocSelectionne);
    EXPECT_EQ(Modele.Cours, (std::set<uint32_t>{F.MathsA}));
    EXPECT_EQ(SemainesTraitement, Contexte.Selection) << "the processing weeks follow the grid's selection";
    EXPECT_EQ(Calendriers, 1) << "one course: the panel's calendar follows";
    EXPECT_TRUE(Fenetre->isVisible());

    Abonne->ApresSelectionOuMarque(Commune.get(), francais->Blocs(), &Contexte, TypeMarqueBloc::cBlocSelectionne);
    EXPECT_EQ(Modele.Cours, (std::set<uint32_t>{F.MathsA, F.FrancaisB})) << "a second block adds its course";
    // The sheet now has two courses, so the calendar callback was not called again.
    EXPECT_EQ(Calendriers, 1);

    // One block of each course loses its mark: French has no marked block left, maths has one.
    maths->Blocs()[0]->Marquer(TypeMarqueBloc::cBlocNormal);
    francais->Blocs()[0]->Marquer(TypeMarqueBloc::cBlocNormal);
    // The marks were changed on the grid just before, as the subscriber asks the grid which
    // courses are still marked. Maths is kept by its block on slice 2.
    Abonne->ApresSelectionOuMarque(Commune.get(), {maths->Blocs()[0], francais->Blocs()[0]}, &Contexte,
                                   TypeMarqueBloc::cBlocNormal);
    EXPECT_EQ(Modele.Cours, (std::set<uint32_t>{F.MathsA})) << "only the courses no longer marked leave";
    // One call for each of the three notifications, whether courses were added or removed.
    EXPECT_EQ(Selections, 3);

    // The list of blocks may be empty: a complete deselection does not look at it.
    Abonne->ApresDeselectionComplete(Commune.get(), {}, &Contexte);
    EXPECT_TRUE(Modele.Cours.empty());
    EXPECT_TRUE(SemainesTraitement.EstVide());
    EXPECT_FALSE(Fenetre->isVisible()) << "deselecting everything hides the sheet";
}

TEST_F(AbonneDiagnosticFicheCours, LesListesSuiventLeCoursMarque)
{
    // The teachers list shows Petit, who does not teach maths: marking the maths block switches it
    // to Durand, then marking French as well keeps Durand (the sheet still concerns him).
    TTableInfosListes listes;
    TypeInfosListe& profs = listes[size_t(TypeGenreListe::GL_Professeur)];
    profs.NoElementSelectionne = F.Petit;
    // Installed through Contexte() because the subscriber took its own copy of the context at
    // construction. The table is a local captured by reference, so no marking may be notified
    // after this test's body ends.
    Abonne->Contexte().SynchroniserRessourcesCourantes = [&listes](TypeFicheCours& AFiche) {
        SynchroniserRessourcesCourantesAvecFiche(AFiche, {}, listes, TypeGenreListe::GL_Cours);
    };
    TInfoCours* maths = CoursGrille(F.MathsA, {1});
    TInfoCours* francais = CoursGrille(F.FrancaisB, {1});
    Abonne->ApresSelectionOuMarque(Commune.get(), maths->Blocs(), &Contexte, TypeMarqueBloc::cBlocSelectionne);
    EXPECT_EQ(profs.NoElementSelectionne, F.Durand);
    Abonne->ApresSelectionOuMarque(Commune.get(), francais->Blocs(), &Contexte, TypeMarqueBloc::cBlocSelectionne);
    EXPECT_EQ(profs.NoElementSelectionne, F.Durand);
    // Durand hidden from the user: the list goes to the first visible teacher, Martin.
    ContexteFiche.RessourcesMasquees = {F.Durand};
    // French is already on the sheet, so the courses do not change; the callbacks run all the
    // same, and that is what moves the list away from Durand.
    Abonne->ApresSelectionOuMarque(Commune.get(), francais->Blocs(), &Contexte, TypeMarqueBloc::cBlocSelectionne);
    EXPECT_EQ(profs.NoElementSelectionne, F.Martin);
}

TEST_F(AbonneDiagnosticFicheCours, BlocHorsFicheChargeSeulEtMontreLaFiche)
{
    // Neither course is maths, so the drag below has to replace the whole content of the sheet.
    Charger({F.FrancaisB, F.LatinCours});
    TInfoCours* maths = CoursGrille(F.MathsA, {1});
    Glisser(maths, 5, B::SemainesDe({4}));
    EXPECT_EQ(Modele.Cours, (std::set<uint32_t>{F.MathsA}));
    EXPECT_TRUE(Fenetre->isVisible());
    EXPECT_TRUE(Abonne->EstEnDiagDrag());
    // A reload shows the sheet instead of repainting it, so the repaint counter has not moved.
    EXPECT_EQ(Redessins, 0);

    // The same course again: the sheet is only repainted.
    Glisser(maths, 6, B::SemainesDe({4}), TypeEnDiagnostic::cEnDiagInchange);
    // Maths is on the sheet since the first drag, which leads to the repaint branch and not to a
    // second load.
    EXPECT_EQ(Redessins, 1);
    // The place follows the block even when the diagnosis is announced as unchanged; only the
    // evaluation is skipped.
    EXPECT_EQ(Abonne->EtatDrag().Place, 6u);

    // The end of the diagnosis clears the drag.
    EXPECT_TRUE(Abonne->ApresDiagnostic(Commune.get(), TypeEnDiagnostic::cPasEnDiag, &Contexte));
    // Maths is still the one course on the sheet, so the answer comes from the cleared drag state
    // and not from the number of courses.
    EXPECT_FALSE(Abonne->EstEnDiagDrag());
    EXPECT_EQ(Abonne->DernierEmetteur(), nullptr);
}

TEST_F(AbonneDiagnosticFicheCours, SemainesDuDepot)
{
    struct TCas
    {
        const char* Nom;
        TypeDomaine Position, Meilleures, Attendu;
        bool UneSemaine;
    };
    // Row one keeps week 4 although week 5 is best, since a single week is never narrowed. Row two
    // cuts 1 to 6 by {2, 3, 9} and leaves {2, 3}. Row three has nothing in common with {9} and
    // falls back on 1 to 6.
    const TCas cas[] = {
        {"one week, whatever is best", B::SemainesDe({4}), B::SemainesDe({5}), B::SemainesDe({4}), true},
        {"several weeks: the best ones", B::Semaines(1, 6), B::SemainesDe({2, 3, 9}), B::SemainesDe({2, 3}), false},
        {"none is best: all of them", B::Semaines(1, 6), B::SemainesDe({9}), B::Semaines(1, 6), false},
    };
    TInfoCours* maths = CoursGrille(F.MathsA, {1});
    Charger({F.MathsA});
    for (const TCas& c : cas) {
        // Set before the drag: the evaluator reads it during the notification, and each pass
        // evaluates again because the default state is a modified diagnosis.
        Meilleures = c.Meilleures;
        Glisser(maths, 5, c.Position);
        EXPECT_EQ(Abonne->EtatDrag().Domaine, c.Attendu) << c.Nom;
        EXPECT_EQ(Abonne->EtatDrag().RemplacementSemaine, c.UneSemaine) << c.Nom;
    }
}

TEST_F(AbonneDiagnosticFicheCours, MarqueursDUnGlissement)
{
    TInfoCours* maths = CoursGrille(F.MathsA, {1});
    Charger({F.MathsA});
    const uint32_t place = 5;
    // The diagnosis is filled by hand. The fixture's evaluator does not write to it, so these
    // entries survive the drags that follow.
    Diagnostics.Initialiser(false);
    const uint32_t relation = Relation(F.MathsA, F.Durand);
    Diagnostics.Ajouter(place, B::Semaines(1, 10), TypeDiagnostic::DIndispoRessource,
                        TypeGenreDiagnostic::DiagnoPourRessource, F.Durand, relation);
    Diagnostics.Ajouter(place, B::Semaines(1, 10), TypeDiagnostic::DVoeuRessource,
                        TypeGenreDiagnostic::DiagnoPourRessource, F.Durand, relation);
    // Week 4 lies within the weeks 1 to 10 of both entries, so both apply to this drop.
    Glisser(maths, place, B::SemainesDe({4}));
    TRubrique* durand = Modele.ChercherTRubrique(F.Durand, TypeGenreRubrique::RubProfesseur);
    ASSERT_NE(durand, nullptr);
    const std::vector<TMarqueurLigneFiche> m =
        CalculerMarqueursRubrique(Modele, &Diagnostics, Abonne->EtatDrag(), *durand);
    ASSERT_EQ(m.size(), 1u) << "an unavailability hides the wish";
    EXPECT_EQ(m.front().Image, QStringLiteral("DiagFicheCoursIndispo"));
    EXPECT_TRUE(m.front().Hint.contains(durand->LibelleRubrique)) << m.front().Hint.toStdString();

    // The teacher is taken on the dropped week: his line turns red.
    Diagnostics.Ajouter(place, B::Semaines(1, 10), TypeDiagnostic::DOccupe, TypeGenreDiagnostic::DiagnoPourRessource,
                        F.Durand, relation);
    // No new drag is needed after adding the entry: the colour is worked out from the diagnosis at
    // the time of the call.
    EXPECT_EQ(CouleurLigneDrag(Modele, Diagnostics, Abonne->EtatDrag(), *durand, DomainePlein, DomainePlein),
              TypeCouleurLigneDrag::Rouge);

    // Weeks outside the drop: nothing.
    Glisser(maths, place, B::SemainesDe({20}));
    EXPECT_TRUE(CalculerMarqueursRubrique(Modele, &Diagnostics, Abonne->EtatDrag(), *durand).empty());
    EXPECT_EQ(CouleurLigneDrag(Modele, Diagnostics, Abonne->EtatDrag(), *durand, DomainePlein, DomainePlein),
              TypeCouleurLigneDrag::Normale);
    // Only the last argument differs from the call above, which shows that an empty set of session
    // weeks is enough to change the colour.
    EXPECT_EQ(CouleurLigneDrag(Modele, Diagnostics, Abonne->EtatDrag(), *durand, DomainePlein, DomaineVide),
              TypeCouleurLigneDrag::Argent)
        << "no session week to drop on";

    // Two courses on the sheet: no drag marker, only the count of courses.
    Charger({F.MathsA, F.LanguesCours});
    Contexte.Semaines = B::SemainesDe({4});
    // Looked up again because reloading the sheet may have rebuilt its lines, leaving the earlier
    // pointer stale.
    durand = Modele.ChercherTRubrique(F.Durand, TypeGenreRubrique::RubProfesseur);
    ASSERT_NE(durand, nullptr);
    // The drag state itself has not been cleared; having two courses is what makes the answer
    // false.
    EXPECT_FALSE(Abonne->EstEnDiagDrag());
    const std::vector<TMarqueurLigneFiche> deux =
        CalculerMarqueursRubrique(Modele, &Diagnostics, Abonne->EtatDrag(), *durand);
    // The single marker is a text without an image: the number of courses tied to the teacher.
    ASSERT_EQ(deux.size(), 1u);
    EXPECT_TRUE(deux.front().Image.isEmpty());
    EXPECT_EQ(deux.front().Texte, QString::number(durand->NombreCoursAssocies));
}

// The hint of a line's label during a drag: what takes the resource on the drop weeks, a class's
// line in its own words; nothing on weeks outside the drop, on the subject line or outside a drag.
TEST_F(AbonneDiagnosticFicheCours, HintsDesLignesPendantUnGlissement)
{
    using D = TypeDiagnostic;
    struct Cas
    {
        const char* Nom;
        std::vector<D> Causes;
        TypeGenreRubrique Genre;
        const char16_t* Cle; // empty: no hint
    };
    // The rows also fix the precedence: a lock is named rather than the plain occupation found
    // with it, and a lock together with a protection has its own text. A soft lock shares the text
    // of a lock. An unavailability does not occupy the resource, so it gives no hint.
    const Cas cas[] = {
        {"occupe", {D::DOccupe}, TypeGenreRubrique::RubProfesseur, u"EcrFicheCoursHintOccupationRessource"},
        {"occupe, classe", {D::DOccupe}, TypeGenreRubrique::RubClasse,
         u"EcrFicheCoursHintOccupationRessourceDiplomeTDOption"},
        {"verrouille", {D::DOccupe, D::DOccupeVerrouille}, TypeGenreRubrique::RubProfesseur,
         u"EcrFicheCoursHintRessourceVerrouilleeRougeInfo"},
        {"verrouille souple, classe", {D::DOccupeVerrouilleSouple}, TypeGenreRubrique::RubClasse,
         u"EcrFicheCoursHintRessourceVerrouilleeRougeInfoDiplomeTDOpt"},
        {"protege", {D::DOccupeProtege}, TypeGenreRubrique::RubProfesseur, u"EcrFicheCoursHintRessourceProtegeeRougeInfo"},
        {"verrouille et protege", {D::DOccupeVerrouille, D::DOccupeProtege}, TypeGenreRubrique::RubProfesseur,
         u"EcrFicheCoursHintRessourceVerrouilleeProtegeeRougeInfo"},
        {"verrouille et protege, classe", {D::DOccupeVerrouille, D::DOccupeProtege}, TypeGenreRubrique::RubClasse,
         u"EcrFicheCoursHintRessourceVerrouilleeProtegeeRougeInfoDiplomeTDOption"},
        {"indisponible", {D::DIndispoRessource}, TypeGenreRubrique::RubProfesseur, u""},
    };
    TInfoCours* maths = CoursGrille(F.MathsA, {1});
    Charger({F.MathsA});
    const uint32_t place = 5;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Emptied for each row, otherwise the causes of earlier rows would add up and change the
        // expected text.
        Diagnostics.Initialiser(false);
        // The resource must match the kind of line, as both the diagnosis entry and the search for
        // the line use it.
        const uint32_t ressource = c.Genre == TypeGenreRubrique::RubClasse ? F.Classe6A : F.Durand;
        for (D cause : c.Causes)
            Diagnostics.Ajouter(place, B::Semaines(1, 10), cause, TypeGenreDiagnostic::DiagnoPourRessource, ressource,
                                Relation(F.MathsA, ressource));
        Glisser(maths, place, B::SemainesDe({4}));
        const TRubrique* ligne = Modele.ChercherTRubrique(ressource, c.Genre);
        ASSERT_NE(ligne, nullptr);
        QString attendu;
        if (c.Cle[0] != 0) {
            attendu = Txt_(c.Cle);
            // The text carries a %s placeholder, filled here with the line's label to obtain what
            // the user would read.
            attendu.replace(QStringLiteral("%s"), ligne->LibelleRubrique);
        }
        EXPECT_EQ(HintLigneFiche(Modele, &Diagnostics, Abonne->EtatDrag(), *ligne), attendu);
        // The diagnosis is unchanged; moving the drop to week 20 is enough to silence the hint.
        Glisser(maths, place, B::SemainesDe({20}));
        EXPECT_TRUE(HintLigneFiche(Modele, &Diagnostics, Abonne->EtatDrag(), *ligne).isEmpty()) << "outside the drop";
        // Also leaves the next row to start without a drag under way.
        EXPECT_TRUE(Abonne->ApresDiagnostic(Commune.get(), TypeEnDiagnostic::cPasEnDiag, &Contexte));
        EXPECT_TRUE(HintLigneFiche(Modele, &Diagnostics, Abonne->EtatDrag(), *ligne).isEmpty()) << "after the drag";
    }
    const TRubrique* matiere = Modele.TRubriqueNumeroDansLeGenre(2, TypeGenreRubrique::RubMatiere);
    ASSERT_NE(matiere, nullptr);
    // The loop ended with the drag cleared, so a new one is started before the subject line is
    // asked.
    Glisser(maths, place, B::SemainesDe({4}));
    EXPECT_TRUE(HintLigneFiche(Modele, &Diagnostics, Abonne->EtatDrag(), *matiere).isEmpty());
}

TEST_F(AbonneDiagnosticFicheCours, GrilleDetruiteNestPlusLEmetteur)
{
    Charger({F.MathsA});
    // Subscribed for real here, so that the grid's own destruction sends the notice instead of the
    // test calling it.
    Commune->Abonner({IPtr<IInterface>(Abonne.get())});
    TInfoCours* maths = CoursGrille(F.MathsA, {1});
    Glisser(maths, 5, B::SemainesDe({4}));
    EXPECT_EQ(Abonne->DernierEmetteur(), Commune.get());
    EXPECT_EQ(Abonne->DernierContexte(), &Contexte);

    // The maths pointer goes with the grid and must not be used from here on.
    Commune.reset();
    EXPECT_EQ(Abonne->DernierEmetteur(), nullptr) << "a destroyed grid is never called again";
    EXPECT_EQ(Abonne->DernierContexte(), nullptr);

    // Another grid's destruction leaves the last sender alone.
    Commune = FairePossede<TInfoCommuneGrille>();
    // The course has to be registered again, as the first one belonged to the destroyed grid.
    TInfoCours* encore = CoursGrille(F.MathsA, {1});
    Glisser(encore, 5, B::SemainesDe({4}));
    TInfoCommuneGrille autre;
    // Called by hand with the address of a grid that never sent a diagnosis; it differs from the
    // last sender, so nothing is forgotten.
    Abonne->AvantDestructionGrille(&autre);
    EXPECT_EQ(Abonne->DernierEmetteur(), Commune.get());
}

} // namespace
} // namespace orv
