// The student selection list under the promotion or group list, offscreen on the real list
// control and page control, over the student lists' test world and the relations beside.

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/mobilier/SXbsSkinPageControlPopup.h"
#include "controls/mobilier/SXbsSkinTabSheet.h"
#include "data/testing/LignesAfficheesEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/eleves/FicheListeElevesSelection.h"
#include "screens/listes/eleves/FicheListeEtudiants.h"
#include "screens/listes/eleves/InfoColonneOVListeEtudiant.h"
#include "screens/listes/eleves/testing/MondeElevesDePromotionsEssai.h"
#include "screens/listes/etudiants/AffichageListeEtudiant.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <functional>
#include <memory>
#include <utility>

namespace orv {
namespace {

using CE = TypeColonneEleve;

// The tests select these numbers in the list above and use the same numbers as keys of Membres and
// Groupes; one test goes through M.Relations instead.
constexpr uint32_t PromoA = 10, PromoB = 20, GroupeLangues = 30;

// The world that runs a step of the test while the list reads its sort settings.
class MondeSelectionAvecCrochet : public test::TMondeElevesDePromotionsEssai
{
public:
    // The list reads its sort columns while it makes its columns, so a step placed here runs in
    // the middle of that work.
    TypeColonneEleve ColonneTri(int32_t ANiveau) override
    {
        // The step is taken out of the member before it runs. A sort setting read again by the
        // step itself finds nothing and goes straight to the base, so the step runs once and
        // cannot call itself.
        if (auto crochet = std::exchange(PendantLectureTri, nullptr))
            crochet();
        return TMondeElevesDePromotionsEssai::ColonneTri(ANiveau);
    }
    // Empty by default, which leaves the world as the base has it. A test sets it just before the
    // call it wants to interrupt.
    std::function<void()> PendantLectureTri;
};

// The student list's world over another list's column catalogue.
class MondeListeSurCatalogue : public test::TMondeFicheListeEtudiantsEssai
{
public:
    // The catalogue is kept by reference and belongs to another world, which must outlive this
    // one.
    explicit MondeListeSurCatalogue(TCatalogueColonnes& ACatalogue) : FCatalogue(ACatalogue) {}
    TCatalogueColonnes* Catalogue() override { return &FCatalogue; }

private:
    TCatalogueColonnes& FCatalogue;
};

// Holds the world, the screen and the reference a display would hold. A test first sets the world
// and the selection of the list above, then calls Creer.
class ListeElevesSelectionEcran : public ::testing::Test
{
protected:
    ListeElevesSelectionEcran()
    {
        // The list entries and the current kind are shared by the whole process, so they are reset
        // before and after each test; otherwise a selection left by one test would choose the
        // students of the next.
        ReinitialiserInfosListes();
        EXPECT_TRUE(Traductions.Charger({{QStringLiteral("SupConstListeEtudiants"), QStringLiteral("Liste des étudiants")},
                                         {QStringLiteral("EcrListeClasseRefermerListe"), QStringLiteral("Refermer")},
                                         {QStringLiteral("EcrListeClasseDeployerListe"), QStringLiteral("Déployer")}}));
        // Four students, added in the order of their names. Roux is put in no promotion, so he
        // must not appear in a row but still counts in the total of the base.
        Dupont = M.L.AjouterEleve(QStringLiteral("Dupont"), QStringLiteral("Léa"));
        Martin = M.L.AjouterEleve(QStringLiteral("Martin"), QStringLiteral("Paul"), false);
        Petit = M.L.AjouterEleve(QStringLiteral("Petit"), QStringLiteral("Zoé"));
        Roux = M.L.AjouterEleve(QStringLiteral("Roux"), QStringLiteral("Jean"));
        M.L.Membres[{PromoA, Dupont}] = {0.0, 0.0};
        M.L.Membres[{PromoA, Martin}] = {0.0, 0.0};
        M.L.Membres[{PromoB, Petit}] = {0.0, 0.0};
        // Dupont is in both promotions.
        M.L.Membres[{PromoB, Dupont}] = {0.0, 0.0};
        // The group has no members of its own, only PromoB as a component, so its students can
        // only be found through that promotion.
        M.L.Groupes[GroupeLangues] = {PromoB};
        // By default the world shows the timetable display, one of the conditions for the list to
        // be active. Tests of the inactive list change it before Creer.
        M.Affichage = QStringLiteral("GRILLEOZMNG");
        DefinirGenreListeCourant(TypeGenreListe::GL_Classe);
    }
    ~ListeElevesSelectionEcran() override
    {
        // The interface reference goes first, then the screen, then the shared entries. This is
        // done by hand because the members would otherwise be destroyed after the body, when the
        // entries have already been reset.
        Garde = nullptr;
        Ecran.reset();
        ReinitialiserInfosListes();
    }

    // Plays the list above: its kind becomes the current one and the numbers go into that kind's
    // entry. A screen already made shows the change only after ActualiserListe.
    void SelectionnerACote(TypeGenreListe AGenre, const std::vector<uint32_t>& ARelations)
    {
        DefinirGenreListeCourant(AGenre);
        SelectionsDesListes()[size_t(AGenre)].Selection.AffecterValeurs(ARelations);
    }
    TFicheListeElevesSelection* Creer()
    {
        // Tests with several cases call Creer in a loop, so the screen of the previous case is let
        // go here, the reference before the object, before a new one is built over the same world.
        Garde = nullptr;
        Ecran.reset();
        Ecran.reset(TImplFrameAffichage::Construire<TFicheListeElevesSelection>(nullptr, M));
        // The display holds the list while it shows it.
        Garde = IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(Ecran.get()));
        // The list gets its size and is shown before its columns are made, and the rows come last
        // because they need the table and the columns.
        QRect r(0, 0, 700, 400);
        Ecran->RetaillerAffichage(nullptr, r);
        Ecran->show();
        Ecran->InitialiserListe();
        Ecran->ActualiserListe();
        return Ecran.get();
    }
    TAffichageListeEtudiant& Table() { return *Ecran->TableAffichage(); }
    QStringList Lignes()
    {
        // One text per visible row: the family name of a student, or the rubric in brackets. A
        // student under two rubrics gives two texts.
        return test::TextesDesLignesParFamilles<TypeAffichageListeEtudiant>(
            Table(), Table().NombreArticlesVisibles(), true,
            [](const TypeAffichageListeEtudiant& L) { return L.Affiche().Etudiant.Nom; });
    }
    // Rows are counted from 1. With "Dupont", "Martin", the index of Martin is 1 and his row 2. An
    // absent name gives -1 + 1 = 0, which is no row, and a repeated name gives its first row.
    uint32_t RangDe(const QString& ANom) { return uint32_t(Lignes().indexOf(ANom) + 1); }
    TypeInfosListe& EntreeEleves() { return SelectionsDesListes()[size_t(TypeGenreListe::GL_Eleve)]; }
    // Goes through mouse clicks, as a user would, so the list's own events store the selection. An
    // empty vector clears it.
    void Selectionner(const std::vector<uint32_t>& ARangs)
    {
        Ecran->show();
        if (ARangs.empty()) // each selected row Ctrl-clicked out
            for (const uint32_t r : test::LignesSelectionnees(*Ecran->Liste()))
                test::CtrlCliquerLigne(*Ecran->Liste(), r);
        else
            test::CliquerLignes(*Ecran->Liste(), ARangs);
    }
    bool ListeActiveDansLEntree()
    {
        // Both sides are brought to IInterface, the screen by way of IAffichageListeOV. The screen
        // implements more than one interface, and the address depends on which one it is converted
        // through.
        return static_cast<IInterface*>(EntreeEleves().FInfosListe.get())
               == static_cast<IInterface*>(static_cast<IAffichageListeOV*>(Ecran.get()));
    }

    test::TTraductionsEssai Traductions;
    // Declared before Ecran so that it is destroyed after it: the screen works on this world by
    // reference.
    MondeSelectionAvecCrochet M;
    uint32_t Dupont = 0, Martin = 0, Petit = 0, Roux = 0;
    Possede<TFicheListeElevesSelection> Ecran;
    IPtr<IAffichageListeOV> Garde;
};

// ---- rows

TEST_F(ListeElevesSelectionEcran, LesEtudiantsSuiventLaSelectionDeLaListeDuDessus)
{
    struct Cas
    {
        const char* Nom;
        TypeGenreListe Genre;
        std::vector<uint32_t> Relations;
        QStringList Attendus;
    };
    // The list above starts with nothing selected, which must give no row rather than the whole
    // base.
    const std::vector<Cas> cas{
        {"rien de sélectionné", TypeGenreListe::GL_Classe, {}, {}},
        {"une promotion", TypeGenreListe::GL_Classe, {PromoA}, {"Dupont", "Martin"}},
        // Dupont is in both: once.
        {"deux promotions", TypeGenreListe::GL_Classe, {PromoA, PromoB}, {"Dupont", "Martin", "Petit"}},
        {"un groupe par ses composantes", TypeGenreListe::GL_Groupe, {GroupeLangues}, {"Dupont", "Petit"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The selection is in place before the screen is made, since Creer fills the rows from it.
        SelectionnerACote(c.Genre, c.Relations);
        Creer();
        EXPECT_EQ(Lignes(), c.Attendus);
    }
}

TEST_F(ListeElevesSelectionEcran, LesRelationsDuDessusDeviennentLeursRessources)
{
    // The entry holds a relation, 501, and the world turns it into PromoB. Its members are Petit
    // and Dupont, shown in the order of their names.
    M.Relations[501] = PromoB;
    SelectionnerACote(TypeGenreListe::GL_Classe, {501});
    Creer();
    EXPECT_EQ(Lignes(), (QStringList{"Dupont", "Petit"}));
    // Outside the display weeks nobody is there.
    M.Domaine = TypeDomaine();
    // The weeks are read when the rows are built, so the new domain shows only after this refresh.
    Ecran->ActualiserListe();
    EXPECT_TRUE(Lignes().isEmpty());
}

TEST_F(ListeElevesSelectionEcran, LeLibelleCompteLesEtudiantsDistinctsSansLesRubriques)
{
    // The rows are grouped under family 77 and a student may stand under several of its rubrics.
    // Both rubrics are unfolded, since the students of a folded one would not be among the visible
    // rows.
    M.Familles = {{77, QStringLiteral("Régime")}};
    M.IdentFamille = 77;
    M.ParCumul = true;
    M.L.SousFamilles[901] = QStringLiteral("Internes");
    M.L.SousFamilles[902] = QStringLiteral("Sportifs");
    M.L.Deployees = {901, 902};
    // Dupont stands under both rubrics.
    M.L.Eleves[Dupont].SousFamilles = {901, 902};
    M.L.Eleves[Martin].SousFamilles = {901};
    SelectionnerACote(TypeGenreListe::GL_Classe, {PromoA});
    Creer();
    // Five rows, of which two are headings and two are the same student: counting rows would give
    // 5 and counting student rows 3, where the label must say 2.
    ASSERT_EQ(Lignes(), (QStringList{"[Internes]", "Dupont", "Martin", "[Sportifs]", "Dupont"}));
    // The event that writes the label is run by hand, so the test does not depend on a repaint.
    Ecran->Liste()->SurAfficherInfos(Ecran->Liste());
    // Two distinct students of the four in the base.
    EXPECT_EQ(Ecran->Liste()->LibelleExtraction().Caption(), QStringLiteral("2 / 4"));
}

// ---- selection

TEST_F(ListeElevesSelectionEcran, UneRubriqueAvecDesEtudiantsNeGardeQueLesEtudiantsEtLePremierDevientCourant)
{
    M.Familles = {{77, QStringLiteral("Régime")}};
    M.IdentFamille = 77;
    M.ParCumul = true;
    M.L.SousFamilles[901] = QStringLiteral("Internes");
    M.L.Deployees.insert(901);
    M.L.Eleves[Martin].SousFamilles = {901};
    M.L.Eleves[Dupont].SousFamilles = {901};
    SelectionnerACote(TypeGenreListe::GL_Classe, {PromoA});
    Creer();
    ASSERT_EQ(Lignes(), (QStringList{"[Internes]", "Dupont", "Martin"}));
    // The counter is read just before the step under test, because making the screen may already
    // have refreshed the frame.
    const int rafraichissements = M.RafraichissementsCadre;
    // In code: the list refuses a click on the heading, so no click selects it with a student.
    Ecran->Liste()->DeselectionnerLignes();
    // Row 1 is the heading [Internes] and row 3 is Martin. Dupont, in row 2, is under the same
    // heading but not selected, so he must not be stored.
    for (const uint32_t r : {1u, 3u})
        Ecran->Liste()->AjouterSelection(r);
    // Selecting in code is followed by the list's own event, which drops the heading and stores
    // the rest.
    Ecran->ListeSurSelection();
    EXPECT_EQ(EntreeEleves().Selection.CopierVersTableau(), std::vector<uint32_t>{Martin});
    EXPECT_EQ(EntreeEleves().NoElementSelectionne, Martin);
    // The heading must leave the selection of the control too, not just the stored one.
    EXPECT_EQ(Ecran->Liste()->NombreLignesSelectionnees(), 1);
    // The frame follows the picked student.
    EXPECT_GT(M.RafraichissementsCadre, rafraichissements);
    // The row after the fixed ones is the heading, and the list refuses it when asked whether it
    // may be selected.
    EXPECT_FALSE(Ecran->ListeSurRequeteSelection(Ecran->Liste()->FixedRows()));
    // With no student left, the entry is emptied and its current number goes back to 0, which
    // stands for none.
    Selectionner({});
    EXPECT_TRUE(EntreeEleves().Selection.EstVide());
    EXPECT_EQ(EntreeEleves().NoElementSelectionne, 0u);
}

TEST_F(ListeElevesSelectionEcran, ReplierStockeLeReglageDesactiveEtDeplierResselectionne)
{
    SelectionnerACote(TypeGenreListe::GL_Classe, {PromoA, PromoB});
    Creer();
    ASSERT_TRUE(Ecran->EstActive());
    ASSERT_TRUE(ListeActiveDansLEntree());
    EXPECT_EQ(Ecran->PanelElevesSelection()->parentWidget(), static_cast<QWidget*>(Ecran->TabEleve()));
    // Petit is picked before folding so that the entry holds something to select again on
    // unfolding.
    Selectionner({RangDe(QStringLiteral("Petit"))});
    const int retaillages = M.Retaillages;
    const int rafraichissements = M.RafraichissementsCadre;

    // Does what the unfold button of the page does, so the whole path runs: the setting is stored,
    // the list goes inactive and the entry lets it go.
    Ecran->Pages()->BasculerDeploiement();
    EXPECT_FALSE(M.Deployee);
    EXPECT_FALSE(Ecran->EstActive());
    EXPECT_FALSE(ListeActiveDansLEntree());
    // When folded, the panel leaves the page for the screen itself and stays hidden there;
    // unfolding puts it back.
    EXPECT_EQ(Ecran->PanelElevesSelection()->parentWidget(), static_cast<QWidget*>(Ecran.get()));
    EXPECT_TRUE(Ecran->PanelElevesSelection()->isHidden());
    // The list above takes the room back and the timetable shows the promotion again.
    EXPECT_GT(M.Retaillages, retaillages);
    EXPECT_GT(M.RafraichissementsCadre, rafraichissements);

    // Meanwhile the selection is lost from the table, not from the entry.
    Table().SetSelectionSelonEtudiants({});
    // The table has no selection any more, so Petit can only come back from the entry.
    Ecran->Pages()->BasculerDeploiement();
    EXPECT_TRUE(M.Deployee);
    EXPECT_TRUE(Ecran->EstActive());
    EXPECT_TRUE(ListeActiveDansLEntree());
    // The list made again inside the hidden panel shows with it.
    EXPECT_TRUE(Ecran->Liste()->isVisibleTo(Ecran->TabEleve()));
    // The table and the control keep separate selections, so both are checked.
    EXPECT_EQ(Table().GetEtudiantsSelectionnes(), std::vector<uint32_t>{Petit});
    EXPECT_EQ(Ecran->Liste()->NombreLignesSelectionnees(), 1);
}

TEST_F(ListeElevesSelectionEcran, ReplieeDansLAffichageLaListeResteJusquaCeQuIlLaRetire)
{
    // The display shows the list as its secondary list and keeps no reference to it.
    M.Deployee = false;
    // The list starts folded, so no entry refers to it when the display shows it.
    SelectionnerACote(TypeGenreListe::GL_Classe, {PromoA});
    QWidget panneau;
    // The pointer becomes null when the widget is destroyed, which is how this test sees whether
    // the list was freed. No Possede holds it here, as in the display.
    QPointer<TFicheListeElevesSelection> liste(TImplFrameAffichage::Construire<TFicheListeElevesSelection>(&panneau, M));
    liste->AfficherDansParent(&panneau);
    EXPECT_FALSE(liste->EstActive());
    // Unfolding puts the list in its entry and folding takes it out again. The loss of the entry's
    // reference is the moment when the list would be freed if it did not hold itself.
    liste->Pages()->BasculerDeploiement();
    liste->Pages()->BasculerDeploiement();
    // Qt destroys a widget given to deleteLater only when such events are handled. Without this
    // call the next check would pass even if the list were condemned.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(liste.isNull()) << "la liste repliée a été libérée sous l'affichage";
    // Taken out of the display, it goes as the other lists do.
    const IInterface* propre = static_cast<IAffichageListeOV*>(liste.data());
    // Leaving the display ends the list's hold on itself. The address taken just before serves
    // only for the comparison that follows.
    liste->Retirer();
    EXPECT_NE(static_cast<const IInterface*>(EntreeEleves().FInfosListe.get()), propre);
    // The destruction asked for by the removal happens here, and the pointer then becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(liste.isNull());
}

TEST_F(ListeElevesSelectionEcran, HorsDeLEmploiDuTempsOuSansGestionParEtudiantsLaListeResteInactive)
{
    struct Cas
    {
        const char* Nom;
        QString Affichage;
        bool ParEleves;
        bool Active;
    };
    // One condition is changed at a time from the first case, so each inactive case has a single
    // cause.
    const std::vector<Cas> cas{
        {"emploi du temps géré par étudiants", QStringLiteral("GRILLEOZMNG"), true, true},
        {"autre affichage", QStringLiteral("PLANNINGHEBDONG"), true, false},
        {"base sans étudiants", QStringLiteral("GRILLEOZMNG"), false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        M.Affichage = c.Affichage;
        M.ParEleves = c.ParEleves;
        // Unfolded in each case, so that only the display and the base can make the list inactive.
        M.Deployee = true;
        SelectionnerACote(TypeGenreListe::GL_Classe, {PromoA});
        Creer();
        EXPECT_EQ(Ecran->EstActive(), c.Active);
        // Being active and being the list of the GL_Eleve entry go together: an inactive list must
        // not be found there.
        EXPECT_EQ(ListeActiveDansLEntree(), c.Active);
        // Whatever the display, the page shows the user's unfolding.
        EXPECT_TRUE(Ecran->Pages()->Deployee());
    }
}

TEST_F(ListeElevesSelectionEcran, LInterfaceDeLaGrilleRepondActiveEtSelection)
{
    SelectionnerACote(TypeGenreListe::GL_Classe, {PromoA});
    Creer();
    Selectionner({RangDe(QStringLiteral("Martin"))});
    // Asks the object for the second interface starting from the first, as a caller that knows
    // only the displayed list would.
    IPtr<IFicheAffichageLstSelectionEtudiants> selection =
        Supports<IFicheAffichageLstSelectionEtudiants>(static_cast<IAffichageListeOV*>(Ecran.get()));
    ASSERT_TRUE(selection);
    EXPECT_TRUE(selection->EstActive());
    EXPECT_EQ(selection->GetSelection().CopierVersTableau(), std::vector<uint32_t>{Martin});
    // The reference goes before the fixture destroys the screen.
    selection = nullptr;
}

// ---- columns and sorting

TEST_F(ListeElevesSelectionEcran, LesColonnesSontCellesDeLaListeDesEtudiantsSansSaisie)
{
    SelectionnerACote(TypeGenreListe::GL_Classe, {PromoA});
    Creer();
    TOzMStringList& grille = *Ecran->Liste()->Liste();
    EXPECT_EQ(grille.FixedRows(), 1);
    // None of the three editing options may be set, which rules out the creation row as well as
    // editing and deletion.
    EXPECT_EQ(grille.OzMOptions() & (AvecCreation | AvecSuppression | AvecModification), 0);
    QStringList noms;
    // Displayed positions that have no student column behind them give null and are skipped.
    for (int32_t c = 0; c < grille.ColCount(); ++c)
        if (auto* colonne = Ecran->ColonneAffichee(c)) {
            noms << colonne->Nom;
            EXPECT_FALSE(colonne->Editable) << colonne->Nom.toStdString();
        }
    EXPECT_TRUE(noms.contains(NomColonneEleve(CE::ColEleveClasse)));
    // These columns must not be made at all; being hidden would not be enough, as the names are
    // gathered from the list itself.
    for (CE absente : {CE::ColEleveBidon, CE::ColElevePresents, CE::ColEleveDateEntree, CE::ColEleveDateSortie})
        EXPECT_FALSE(noms.contains(NomColonneEleve(absente))) << NomColonneEleve(absente).toStdString();
}

TEST_F(ListeElevesSelectionEcran, UneLargeurChangeeIciSeVoitDansLaListeDesEtudiantsEtInversement)
{
    SelectionnerACote(TypeGenreListe::GL_Classe, {PromoA});
    Creer();
    TSXSkinListe& selection = *Ecran->Liste();
    // Looked up by name because the position depends on the columns' settings. A number below 1
    // would mean the column is missing and the rest of the test meaningless.
    const int32_t email = selection.NumeroColonneParNom(NomColonneEleve(CE::ColEleveEmail));
    ASSERT_GE(email, 1);
    // A width set in code is followed by the event a user's resize would raise, which is what
    // stores it in the settings.
    selection.ModifierLargeurColonne(email, 211);
    Ecran->ListeSurTailleColonneChangee(email);

    // The student list reads the same settings.
    MondeListeSurCatalogue autre(M.Catalogue_);
    // A second list over the same catalogue but a world of its own, so the width of 211 can only
    // reach it through the shared settings.
    Possede<TFicheListeEtudiants> liste(TImplFrameAffichage::Construire<TFicheListeEtudiants>(nullptr, autre));
    liste->InitialiserListe();
    EXPECT_EQ(liste->Liste()->LargeurColonne(liste->Liste()->NumeroColonneParNom(NomColonneEleve(CE::ColEleveEmail))), 211);
    const int32_t emailListe = liste->Liste()->NumeroColonneParNom(NomColonneEleve(CE::ColEleveEmail));
    // The other way round: 133 is stored from the student list and must be read back by the
    // selection list.
    liste->Liste()->ModifierLargeurColonne(emailListe, 133);
    liste->ListeSurTailleColonneChangee(emailListe);
    // The destructor of the student list still writes its choice to its world, so it goes while
    // that world exists.
    liste.reset();

    Ecran->MettreAJourColonnes();
    // The column number is looked up again, since applying the settings may move the columns.
    EXPECT_EQ(selection.LargeurColonne(selection.NumeroColonneParNom(NomColonneEleve(CE::ColEleveEmail))), 133);
}

TEST_F(ListeElevesSelectionEcran, UnTriPendantLaCreationDesColonnesNeMemorisePasLaSelection)
{
    SelectionnerACote(TypeGenreListe::GL_Classe, {PromoA});
    Creer();
    Selectionner({RangDe(QStringLiteral("Martin"))});
    // Taken after the click, which refreshes the frame itself.
    const int avant = M.RafraichissementsCadre;
    bool trie = false;
    // A sort reported while the columns are made again.
    M.PendantLectureTri = [&] {
        // Shows that the step really ran. Without it, the test would pass for a list that no
        // longer reads its sort while making its columns.
        trie = true;
        Ecran->ListeSurTrierColonnes(2);
    };
    // Makes the columns again, which reads the sort settings and so sets off the step above.
    Ecran->InitialiserListe();
    ASSERT_TRUE(trie);
    // The sort reported in the middle must not store the selection: the frame would be refreshed
    // from a list that is half made.
    EXPECT_EQ(M.RafraichissementsCadre, avant);
    // The user's sort stores it.
    Ecran->ListeSurTrierColonnes(2);
    // The same call outside the making of the columns does store the selection and refresh the
    // frame, so it is the moment that counts and not the argument.
    EXPECT_GT(M.RafraichissementsCadre, avant);
    EXPECT_EQ(EntreeEleves().Selection.CopierVersTableau(), std::vector<uint32_t>{Martin});
}

} // namespace
} // namespace orv
