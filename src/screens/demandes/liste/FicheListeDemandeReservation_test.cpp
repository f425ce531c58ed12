// The booking-request list screen, its columns and its filter dialog, offscreen on the real list
// control, over the small request base of the queries with a recording world: who may delete,
// the state boxes, the counter, the sort column falling back, requests deleted elsewhere, the
// narrow title, the state cell's processing and how the cells are drawn.

#include "business/relations/AccesUtilisateur.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/CanevasEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "controls/testing/SkinEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/demandes/lignes/AffichageListeDemandeReservation.h"
#include "screens/demandes/lignes/TextesListeDemandesEssai.h"
#include "screens/demandes/liste/FicheListeDemandeReservation.h"
#include "screens/demandes/liste/FicheParametresListeDemandeReservation.h"
#include "screens/demandes/liste/InfoColonneOVDemandeReservation.h"
#include "screens/demandes/liste/MondeListeDemandes.h"
#include "screens/testing/CelluleDessineeEssai.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/testing/RequetesDemandesReservationEssai.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>

#include <memory>

namespace orv {
namespace {

using Col = TypeColonneDemandeReservation;
using E = TypeEtatDemandeReservation;
using test::Semaines;

// Set of the four request states. It is the starting value of both Etats and FiltreEtats in the
// recording world, so a test begins with no request filtered out by its state.
TypeEnsembleEtatDemandeReservation EtatsTous()
{
    TypeEnsembleEtatDemandeReservation e;
    for (E etat : {E::tdrDemandeAttente, E::tdrDemandeAnnulee, E::tdrDemandeValidee, E::tdrDemandeRefusee})
        e.Inclure(etat);
    return e;
}

// World that stands behind the screen in these tests. Each Definir method writes the field its
// getter reads, so a test presets a value before the screen is built and afterwards reads what the
// screen stored. Questions get answers prepared in fields and leave a line in Journal; validation,
// refusal and deletion really change the request base in T.
class TMondeListeDemandesEssai : public test::THoteEcranEssai<IMondeListeDemandes>
{
public:
    explicit TMondeListeDemandesEssai(test::TDemandesEssai& AT) : T(AT)
    {
        // Every column but value 0 starts visible, so a test that needs a hidden one excludes it
        // before calling Creer.
        for (int32_t c = 1; c < NombreColonnesDemandeReservation; ++c)
            Visibles.Inclure(Col(c));
    }
    TBaseListeDemandes BaseTable() override
    {
        // The lambda reads Etats each time it is called, so a state set stored by
        // DefinirEtatsAffiches counts at the next query. It captures this, which means the world
        // must outlive the table that holds the function.
        return {&T.Demandes, &T.Requetes, T.C.R.Copies.get(), [this] { return Etats; }};
    }
    ITextesListeDemandes& Textes() override { return TextesEssai; }
    bool EstAdministrateurDuProfil() override { return Administrateur; }
    uint32_t CopieUtilisateurConnecte() override { return T.Demandeur; }
    TypeEnsembleEtatDemandeReservation EtatsAffiches() override { return Etats; }
    void DefinirEtatsAffiches(TypeEnsembleEtatDemandeReservation AEtats) override { Etats = AEtats; }
    TypeAffichageDestinataireDemandeReservation AffichageDestinataire() override { return AffDest; }
    void DefinirAffichageDestinataire(TypeAffichageDestinataireDemandeReservation AValeur) override { AffDest = AValeur; }
    Col ColonneTri() override { return Tri; }
    void DefinirColonneTri(Col AColonne) override { Tri = AColonne; }
    Col ColonneTriImpression() override { return TriImpression; }
    void DefinirColonneTriImpression(Col AColonne) override { TriImpression = AColonne; }
    bool AvecColonneSite() override { return Sites; }
    TEnsembleColonnesLignes ColonnesVisibles() override { return Visibles; }
    // Every column a readable width, as a catalogue gives it.
    void AppliquerColonnes(TSXSkinListe& AListe) override
    {
        // The n > 0 test skips a column the list was built without, such as ColSiteDR when Sites
        // is false.
        for (int32_t c = 1; c < NombreColonnesDemandeReservation; ++c)
            if (const int32_t n = AListe.NumeroColonneParNom(NomColonneDemande(Col(c))); n > 0)
                AListe.ModifierLargeurColonne(n, 80);
    }
    void EnregistrerColonnes(TSXSkinListe&) override {}
    void EnregistrerLargeurColonne(TSXSkinListe& AListe, int32_t ANumero) override
    {
        // The width is read back from the list and not passed in, so the entry proves what the
        // list held at that moment, for example "ColEnseignantDR=133". An unknown column number
        // gives an empty name instead of a null access.
        const TInfoColonne* colonne = AListe.Liste()->Colonne(ANumero);
        Largeurs << QStringLiteral("%1=%2").arg(colonne ? colonne->Nom : QString()).arg(AListe.LargeurColonne(ANumero));
    }
    // Counted against Restaurations: equal totals show that each save was followed by its restore.
    void SauverArticlesCourants() override { ++Sauvegardes; }
    void RestaurerArticlesCourants() override { ++Restaurations; }
    void PersonnaliserColonnes(TSXSkinListe&) override {}
    void ChargerFicheCours(const std::vector<uint32_t>& ACours) override { Fiche = ACours; }
    void MontrerFicheCours() override {}
    void MasquerFicheCours() override {}
    void Alerte(const QString& AMessage) override { Journal << QStringLiteral("Alerte:") + AMessage; }
    // Two separate answers: AValider says whether to validate or refuse, the return value says
    // whether to go on. AValider is written even when the answer is No, so the caller must test
    // the result first.
    bool ConfirmerTraitement(bool& AValider) override
    {
        Journal << QStringLiteral("Question");
        AValider = Valider;
        return Oui;
    }
    // Answers at once with the preset filter, without opening a dialog. Both parameters are
    // overwritten, and there is no result to tell a cancelled dialog from an accepted one.
    void EditerFiltre(TypeEnsembleEtatDemandeReservation& AEtats,
                      TypeAffichageDestinataireDemandeReservation& AAffDest) override
    {
        AEtats = FiltreEtats;
        AAffDest = FiltreAffDest;
    }
    void ValiderDemandes(const std::vector<uint32_t>& ADemandes) override { Changer(ADemandes, E::tdrDemandeValidee); }
    void RefuserDemandes(const std::vector<uint32_t>& ADemandes) override { Changer(ADemandes, E::tdrDemandeRefusee); }
    // Logs the number of requests once, then destroys them one by one in the base.
    bool SupprimerDemandes(const std::vector<uint32_t>& ADemandes) override
    {
        Journal << QStringLiteral("Supprimer:%1").arg(ADemandes.size());
        for (uint32_t d : ADemandes)
            T.Demandes.DetruireCS(d);
        return true;
    }
    void ChoisirDestinataires(const std::vector<uint32_t>& ADemandes) override
    {
        Journal << QStringLiteral("Destinataires:%1").arg(ADemandes.size());
    }

    // Shared by validation and refusal. It reads a copy of each request, changes its state and
    // writes it back, since changing the copy alone would leave the base as it was. The journal
    // gets one entry per request with the state's integer value, so validating one request logs
    // "Etat:2".
    void Changer(const std::vector<uint32_t>& ADemandes, E AEtat)
    {
        for (uint32_t n : ADemandes) {
            Journal << QStringLiteral("Etat:%1").arg(int(AEtat));
            TypeDemandeReservation d = T.Demandes.Get(n);
            d.EtatDemande = AEtat;
            T.Demandes.ModifierCS(n, d);
        }
    }

    // Held by reference: the request base belongs to the fixture and is shared with the test,
    // which therefore sees the changes made through the world.
    test::TDemandesEssai& T;
    test::TTextesListeDemandesEssai TextesEssai;
    // Defaults describe an administrator who answers "validate" and "yes" with the site column
    // shown; a test changes just the answer it is about.
    bool Administrateur = true, Valider = true, Oui = true, Sites = true;
    TypeEnsembleEtatDemandeReservation Etats = EtatsTous(), FiltreEtats = EtatsTous();
    TypeAffichageDestinataireDemandeReservation AffDest = TypeAffichageDestinataireDemandeReservation::add_Toutes,
                                                FiltreAffDest = TypeAffichageDestinataireDemandeReservation::add_Toutes;
    Col Tri = Col::ColDateDR, TriImpression = Col::ColDateDR;
    TEnsembleColonnesLignes Visibles;
    // Courses last loaded into the course sheet; each load replaces the previous list.
    std::vector<uint32_t> Fiche;
    int Sauvegardes = 0, Restaurations = 0;
    QStringList Journal, Largeurs;
};

// Fixture owning the request base, the world and at most one screen at a time. The list selections
// reached through InfosListes() outlive a test, so they are reset before and after each one;
// otherwise a selection left by one test would show up in the next.
class ListeDemandesEcran : public ::testing::Test
{
protected:
    ListeDemandesEcran() { ReinitialiserInfosListes(); }
    ~ListeDemandesEcran() override
    {
        // The screen refers to M, and M to T, so it is destroyed here, in the destructor's body,
        // before those members go. Ecran may be null when a test built no screen or its screen is
        // already gone.
        Possede<QWidget> fin(Ecran.data());
        fin.reset();
        ReinitialiserInfosListes();
    }
    void SetUp() override
    {
        // Loaded before the test body builds a screen. The first text is compared word for word by
        // the test on vanished requests.
        ASSERT_TRUE(Traductions.Charger({{"SupConstArticleNExistePlus", "L'article n'existe plus."},
                                         {"EcrListeDemandeReservationValidee", "Validées"},
                                         {"EcrListeDemandeReservationAnnulee", "Annulées"},
                                         {"EcrListeDemandeReservationEnAttente", "En attente"},
                                         {"EcrListeDemandeReservationEnAttenteRefusee", "Refusées"}}));
    }
    // Adds a request to the base and returns its number. Without a course, the course number is 0.
    // A screen already built does not show the new request until its list is refreshed.
    uint32_t Demande(E AEtat = E::tdrDemandeAttente, bool AAvecCours = true)
    {
        return T.Demande(AAvecCours ? T.Cours(Semaines(1, 4)) : 0, Semaines(1, 4), AEtat);
    }
    // Builds the screen as its host would: construction, size, list initialisation, then layout.
    // Settings of M that the list reads while initialising must be in place before this call. The
    // fixture keeps ownership, so the caller must not delete the result.
    TFicheListeDemandeReservation* Creer(int32_t ALargeur = 1200)
    {
        // The previous screen goes first, so that a test can call Creer in a loop without two
        // screens sharing the same InfosListes selection.
        Possede<QWidget> ancien(Ecran.data());
        ancien.reset();
        TFicheListeDemandeReservation* e = TImplFrameAffichage::Construire<TFicheListeDemandeReservation>(nullptr, M);
        Ecran = e;
        e->resize(ALargeur, 500);
        e->InitialiserListe();
        // RetaillerAffichage takes its rectangle by non-const reference, hence a named variable.
        QRect r(0, 0, ALargeur, 500);
        e->RetaillerAffichage(nullptr, r);
        return e;
    }
    TAffichageListeDemandeReservation& Table() { return *Ecran->TableAffichage(); }
    TOzMStringList& Grille() { return *Ecran->Liste()->Liste(); }
    // Grid row of a request under the current sort. Ranks count from 1 and grid rows from 0, hence
    // the minus 1: with two fixed rows, rank 1 is row 2. The rank comes from the table, so a
    // request destroyed in the base keeps its row until the list is refreshed.
    int32_t Ligne(uint32_t ADemande) { return int32_t(Table().RangDuNumero(ADemande)) + Grille().FixedRows() - 1; }
    std::vector<uint32_t> SelectionPartagee()
    {
        // Reads the selection as the other frames do, from the shared entry and not from the
        // screen, which proves that it was published.
        return InfosListes()[size_t(TypeGenreListe::GL_DemandeReservation)].Selection.CopierVersTableau();
    }
    // The requests' rows clicked in the screen on show, the first alone and the others with Ctrl,
    // as a user selects them.
    void Selectionner(const std::vector<uint32_t>& ADemandes)
    {
        // The clicks are real mouse events on the list, so the screen has to be visible first.
        Ecran->show();
        test::CliquerLignesDesNumeros(*Ecran->Liste(), Table(), ADemandes);
    }
    // What the column draws in the request's cell, on a recording canvas.
    test::TCanevasEnregistre& Dessiner(Col AGenre, uint32_t ADemande, TListOzMDrawState AEtat = 0)
    {
        // The column must exist in the list: Colonne returns null for one that was not built, and
        // it is dereferenced here.
        return Cellule.Dessiner(*Ecran->Colonne(AGenre), 0, Ligne(ADemande), QRect(0, 0, 120, 19), AEtat);
    }

    test::TTraductionsEssai Traductions;
    test::TDemandesEssai T;
    // Declared after T, which it refers to, so it is built after it and destroyed before it.
    TMondeListeDemandesEssai M{T};
    QPointer<TFicheListeDemandeReservation> Ecran;
    test::TCelluleDessineeEssai Cellule;
};

// Deleting needs both the administrator role and an access other than consultation, while the
// editable processing columns depend on the access alone. The recipient row separates the two
// rules: no deletion, yet editable cells.
TEST_F(ListeDemandesEcran, OnlyTheProfileAdministratorDeletesOutsideConsultation)
{
    struct Cas
    {
        const char* Nom;
        TypeAcces Acces;
        bool Administrateur;
        bool Supprime;
        bool EtatEditable;
    };
    const Cas cas[] = {
        {"administrator", TypeAcces::Modification, true, true, true},
        {"recipient", TypeAcces::Modification, false, false, true},
        {"administrator in consultation", TypeAcces::Consultation, true, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Access and role are set before Creer because the options, handlers and editable flags
        // checked below are settled while the list is being built.
        M.AccesSession = c.Acces;
        M.Administrateur = c.Administrateur;
        Creer();
        // The option and both handlers must agree, or the list would offer a deletion that nothing
        // carries out, or the reverse.
        EXPECT_EQ((Grille().OzMOptions() & AvecSuppression) != 0, c.Supprime);
        EXPECT_EQ(bool(Ecran->Liste()->SurSuppression), c.Supprime);
        EXPECT_EQ(bool(Ecran->Liste()->SurAccederInfoFantome), c.Supprime);
        for (Col col : {Col::ColDestinataireDR, Col::ColEtatDR, Col::ColDateTraitement, Col::ColTraiterPar})
            EXPECT_EQ(Ecran->Colonne(col)->Editable, c.EtatEditable);
        EXPECT_FALSE(Ecran->Colonne(Col::ColDateDR)->Editable);
    }
}

TEST_F(ListeDemandesEcran, StateBoxesFilterAndTheCounterCountsTheFilteredRequests)
{
    Creer();
    EXPECT_EQ(Ecran->Liste()->LibelleExtraction().Caption(), QStringLiteral("0 / 0"));

    const uint32_t a = Demande(), b = Demande(E::tdrDemandeValidee), cachee = Demande();
    // A request left out of the extraction is not shown but still counts in the total: a and b are
    // displayed out of three, so the caption reads "2 / 3".
    TypeDemandeReservation d = T.Demandes.Get(cachee);
    d.EstExtrait = false;
    T.Demandes.ModifierCS(cachee, d);
    // The three requests were created after the screen, so a refresh is needed to bring them into
    // the list.
    Ecran->ActualiserListeDemandes(true);
    EXPECT_EQ(Ecran->Liste()->LibelleExtraction().Caption(), QStringLiteral("2 / 3"));
    EXPECT_TRUE(Ecran->CaseEtat(E::tdrDemandeValidee)->Checked());

    Ecran->show();
    Selectionner({a, b});
    ASSERT_EQ(SelectionPartagee(), (std::vector<uint32_t>{a, b}));
    // Every ticked box clicked off: nothing to show, and an empty set stored.
    for (E etat : {E::tdrDemandeValidee, E::tdrDemandeAnnulee, E::tdrDemandeAttente, E::tdrDemandeRefusee}) {
        // A click toggles the box, so one that is already off must be left alone or it would be
        // ticked again.
        if (Ecran->CaseEtat(etat)->Checked())
            test::CliquerCase(*Ecran->CaseEtat(etat));
        EXPECT_FALSE(Ecran->CaseEtat(etat)->Checked());
    }
    EXPECT_EQ(M.Etats, TypeEnsembleEtatDemandeReservation());
    EXPECT_EQ(Table().NombreArticlesVisibles(), 0u);
    // Rows that leave the list must leave the published selection too; otherwise other frames
    // would go on acting on requests no longer displayed.
    EXPECT_TRUE(SelectionPartagee().empty());
    // The total obeys the state filter as well: three requests still exist, but with no state
    // ticked it drops from 3 to 0.
    EXPECT_EQ(Ecran->Liste()->LibelleExtraction().Caption(), QStringLiteral("0 / 0"));

    test::CliquerCase(*Ecran->CaseEtat(E::tdrDemandeValidee));
    EXPECT_TRUE(Ecran->CaseEtat(E::tdrDemandeValidee)->Checked());
    // Only b is validated, so ticking this one box brings back b and neither of the pending
    // requests.
    EXPECT_EQ(Table().GetListeDemandeReservation(), std::vector<uint32_t>{b});
}

TEST_F(ListeDemandesEcran, TheSiteColumnOnlyWhenSitesAreShown)
{
    for (bool sites : {true, false}) {
        M.Sites = sites;
        Creer();
        EXPECT_EQ(Ecran->Colonne(Col::ColSiteDR) != nullptr, sites);
        EXPECT_NE(Ecran->Colonne(Col::ColSalleDR), nullptr);
    }
}

TEST_F(ListeDemandesEcran, AHiddenSortColumnFallsBackToTheRequester)
{
    // Screen and print sorts use two different hidden columns, so each has to fall back by itself.
    M.Tri = Col::ColMotifTransfert;
    M.TriImpression = Col::ColCapaciteDR;
    M.Visibles.Exclure(Col::ColMotifTransfert);
    M.Visibles.Exclure(Col::ColCapaciteDR);
    Creer();
    // The fallback is written back to the world, not just applied to the table, so the stored
    // preference no longer names a hidden column.
    EXPECT_EQ(M.Tri, Col::ColEnseignantDR);
    EXPECT_EQ(M.TriImpression, Col::ColEnseignantDR);
    EXPECT_EQ(Table().ColTri(), Col::ColEnseignantDR);
    // The list's own first sort key must match the table's column, since SurTrierColonnes later
    // takes the column from the list.
    EXPECT_EQ(Ecran->Liste()->NomColonneTri(1), QStringLiteral("ColEnseignantDR"));
}

TEST_F(ListeDemandesEcran, AResizedColumnIsStoredAndPaintingKeepsTheCurrentArticles)
{
    (void)Demande();
    (void)Demande(E::tdrDemandeValidee);
    Creer();
    // The user drags a column's edge: the list tells its number, the world stores that width.
    const int32_t numero = Ecran->Liste()->NumeroColonneParNom(QStringLiteral("ColEnseignantDR"));
    ASSERT_GT(numero, 0);
    Ecran->Liste()->ModifierLargeurColonne(numero, 133);
    ASSERT_TRUE(Ecran->Liste()->SurTailleColonneChangee);
    Ecran->Liste()->SurTailleColonneChangee(Ecran->Liste(), numero);
    // Exactly one entry: the widths of 80 applied while the screen was being built were not
    // recorded as changes made by the user.
    EXPECT_EQ(M.Largeurs, QStringList{QStringLiteral("ColEnseignantDR=133")});

    // Painting the rows moves the tables' cursors: every save is paired with its restore.
    Ecran->show();
    (void)Ecran->Liste()->Liste()->viewport()->grab();
    // Needed beside the equality below, which would also hold at 0 and 0 if painting never saved
    // anything.
    EXPECT_GT(M.Sauvegardes, 0);
    EXPECT_EQ(M.Sauvegardes, M.Restaurations);
}

TEST_F(ListeDemandesEcran, ARequestDeletedElsewhereIsToldOnceForOneAndRefreshedForSeveral)
{
    const uint32_t a = Demande(), b = Demande(), c = Demande();
    Creer();
    Selectionner({a});
    // Destroyed in the base behind the screen's back: the table still holds the row, and
    // SurMouseUp is what finds out.
    T.Demandes.DetruireCS(a);
    Ecran->SurMouseUp();
    EXPECT_EQ(M.Journal, QStringList{QStringLiteral("Alerte:L'article n'existe plus.")});
    EXPECT_EQ(Table().GetListeDemandeReservation(), (std::vector<uint32_t>{b, c}));

    M.Journal.clear();
    Selectionner({b, c});
    T.Demandes.DetruireCS(b);
    Ecran->SurMouseUp();
    // With b gone and c still there, the list is refreshed without a message; the alert is kept
    // for a single selected request that has vanished.
    EXPECT_TRUE(M.Journal.isEmpty());
    EXPECT_EQ(Table().GetListeDemandeReservation(), std::vector<uint32_t>{c});

    // Selecting the cell of a vanished request is refused with the message.
    T.Demandes.DetruireCS(c);
    // The table has not been refreshed since c was destroyed, so Ligne still finds its row. The
    // false result refuses the selection.
    EXPECT_FALSE(Ecran->SurRequeteSelection(Ligne(c)));
    EXPECT_EQ(M.Journal, QStringList{QStringLiteral("Alerte:L'article n'existe plus.")});
}

// The same screen is laid out at 1200 and then at 400 pixels, so the boxes must be hidden by the
// layout itself and not when they are created.
TEST_F(ListeDemandesEcran, ANarrowDisplayHidesTheStateBoxes)
{
    Creer(1200);
    EXPECT_FALSE(Ecran->CaseEtat(E::tdrDemandeRefusee)->isHidden());
    QRect etroit(0, 0, 400, 500);
    Ecran->RetaillerAffichage(nullptr, etroit);
    for (E etat : {E::tdrDemandeValidee, E::tdrDemandeAnnulee, E::tdrDemandeAttente, E::tdrDemandeRefusee})
        EXPECT_TRUE(Ecran->CaseEtat(etat)->isHidden());
}

TEST_F(ListeDemandesEcran, TheStateBoxesStayWhiteOnTheTitleOnceSkinned)
{
    TSXbsSkinData skin;
    ASSERT_TRUE(test::ChargerSkinEssai(skin));
    Creer();
    for (E etat : {E::tdrDemandeValidee, E::tdrDemandeAnnulee, E::tdrDemandeAttente, E::tdrDemandeRefusee}) {
        TSXSkinCheckBox* c = Ecran->CaseEtat(etat);
        // Applying a skin could replace the box's own colours; the transparency and the white text
        // must survive it.
        c->SXSkinInformations().SetSXSkinData(&skin);
        EXPECT_TRUE(c->Transparent());
        EXPECT_EQ(c->CouleurPolice(), 0x00FFFFFF);
    }
}

TEST_F(ListeDemandesEcran, SortingStoresTheColumnAndSelectionLoadsTheCourses)
{
    const uint32_t a = Demande(), b = Demande();
    // Names run against the order of creation: sorted by requester, Abel (b) comes before Zola
    // (a), so an unsorted list would fail the check on rank 1.
    M.TextesEssai.Noms = {{a, QStringLiteral("Zola")}, {b, QStringLiteral("Abel")}};
    Creer();
    // Does what a click on the title would leave behind: the list holds the new key, then
    // SurTrierColonnes reads it, stores it in the world and sorts the table.
    Ecran->Liste()->DefinirColonneTri(1, QStringLiteral("ColEnseignantDR"));
    Ecran->SurTrierColonnes();
    EXPECT_EQ(M.Tri, Col::ColEnseignantDR);
    EXPECT_EQ(Table().NumeroDuRang(1), b);

    Selectionner({a});
    EXPECT_EQ(M.Fiche, std::vector<uint32_t>{T.Demandes.Get(a).NumeroCours});
    // With a single request selected, the shared entry also names it as the selected element.
    EXPECT_EQ(InfosListes()[size_t(TypeGenreListe::GL_DemandeReservation)].NoElementSelectionne, a);
}

TEST_F(ListeDemandesEcran, TheStateCellValidatesOrRefusesAfterTheQuestion)
{
    const uint32_t a = Demande(), b = Demande(), c = Demande();
    // Request c is left out on purpose: it is pending like the others, but this user may not
    // process it.
    M.TextesEssai.Modifiables = {a, b};
    Creer();

    // Refuse, then No: nothing is sent, the request stays pending.
    M.Valider = false;
    M.Oui = false;
    Ecran->Colonne(Col::ColEtatDR)->EditerEtatDemandeReservation(Ligne(a));
    EXPECT_EQ(M.Journal, QStringList{QStringLiteral("Question")});
    EXPECT_EQ(T.Demandes.Get(a).EtatDemande, E::tdrDemandeAttente);

    // Validate, then Yes: the request is validated and its row shows it.
    M.Journal.clear();
    M.Valider = true;
    M.Oui = true;
    Ecran->Colonne(Col::ColEtatDR)->EditerEtatDemandeReservation(Ligne(b));
    EXPECT_EQ(M.Journal, (QStringList{QStringLiteral("Question"), QStringLiteral("Etat:2")}));
    TypeAffichageListeDemandeReservation ligne;
    // Read from the table and not from the base, which proves that the row was refreshed after the
    // change.
    ASSERT_TRUE(Table().GetIndexTri(Table().RangDuNumero(b), ligne));
    EXPECT_EQ(ligne.DemandeReservation.EtatDemande, E::tdrDemandeValidee);
    // b is still listed in Modifiables, so it is the processed state that makes its row
    // non-modifiable.
    EXPECT_FALSE(ligne.EstModifiable);

    // A request the user may not process: no question, nothing at all.
    M.Journal.clear();
    Ecran->Colonne(Col::ColEtatDR)->EditerEtatDemandeReservation(Ligne(c));
    Ecran->Colonne(Col::ColDestinataireDR)->EditerDestinataireDemandeReservation(Ligne(c));
    EXPECT_TRUE(M.Journal.isEmpty());
    // The recipient cell of one he may process opens the chooser for it.
    Ecran->Colonne(Col::ColDestinataireDR)->EditerDestinataireDemandeReservation(Ligne(a));
    EXPECT_EQ(M.Journal, QStringList{QStringLiteral("Destinataires:1")});

    // In consultation neither cell acts.
    M.Journal.clear();
    // The screen is not rebuilt here, so the cells must check the access when they are used, not
    // just when the columns are created.
    M.AccesSession = TypeAcces::Consultation;
    Ecran->Colonne(Col::ColEtatDR)->EditerEtatDemandeReservation(Ligne(a));
    Ecran->Colonne(Col::ColDestinataireDR)->EditerDestinataireDemandeReservation(Ligne(a));
    EXPECT_TRUE(M.Journal.isEmpty());
}

TEST_F(ListeDemandesEcran, CellsShowTheStateInRedWithoutCourseAndTheFirstLineOfAComment)
{
    const uint32_t sansCours = Demande(E::tdrDemandeAttente, false);
    const uint32_t commentee = Demande();
    TypeDemandeReservation d = T.Demandes.Get(commentee);
    d.CommentaireDemandeur = QStringLiteral("Vidéoprojecteur\r\nau rez-de-chaussée");
    T.Demandes.ModifierCS(commentee, d);
    Creer();

    // The last text drawn is the state. It takes the special colour when the request is both
    // pending and without a course; the next two checks each remove one of these conditions.
    EXPECT_EQ(Dessiner(Col::ColEtatDR, sansCours).Textes.back().Couleur, CouleurEtatSansCours);
    EXPECT_NE(Dessiner(Col::ColEtatDR, commentee).Textes.back().Couleur, CouleurEtatSansCours);
    // Once processed, the state of a request without course is drawn as any other.
    d = T.Demandes.Get(sansCours);
    d.EtatDemande = E::tdrDemandeRefusee;
    T.Demandes.ModifierCS(sansCours, d);
    // The table draws from its own copy of the request, so the changed row must be reloaded before
    // it is drawn again. False leaves the selection unpublished.
    Ecran->MettreAJourLignesDe({sansCours}, false);
    EXPECT_NE(Dessiner(Col::ColEtatDR, sansCours).Textes.back().Couleur, CouleurEtatSansCours);

    const auto& texte = Dessiner(Col::ColCommentaireDemandeur, commentee).Textes.back();
    // The text is cut at the line break, so the second line of the comment never reaches the cell.
    EXPECT_EQ(texte.Texte, QStringLiteral("Vidéoprojecteur"));
    EXPECT_TRUE(texte.Police.underline());
}

TEST_F(ListeDemandesEcran, InConsultationNoCellIsGrey)
{
    const uint32_t a = Demande();
    for (TypeAcces acces : {TypeAcces::Modification, TypeAcces::Consultation}) {
        M.AccesSession = acces;
        Creer();
        // Grey is whatever colour this list uses for non-editable cells, read from the list so
        // that the test does not depend on its value.
        const int32_t gris = Ecran->Liste()->CouleurNonEditable();
        bool grise = false;
        for (Col col : {Col::ColDateDR, Col::ColEtatDR, Col::ColEnseignantDR})
            for (const auto& r : Dessiner(col, a).Remplissages)
                grise = grise || r.Couleur == gris;
        // In modification one grey fill among the three columns is enough to pass; in consultation
        // a single one fails the test.
        EXPECT_EQ(grise, acces != TypeAcces::Consultation);
    }
}

TEST_F(ListeDemandesEcran, TheFilterDialogKeepsWhatItsBoxesSay)
{
    TypeEnsembleEtatDemandeReservation attente;
    attente.Inclure(E::tdrDemandeAttente);
    // Starting from pending alone, the clicks below tick "validated" and untick "pending", so the
    // expected set holds just the validated state and shows that both directions are taken into
    // account.
    TFicheParametresListeDemandeReservation fiche(attente, TypeAffichageDestinataireDemandeReservation::add_Toutes);
    EXPECT_TRUE(fiche.CaseEtat(E::tdrDemandeAttente)->Checked());
    EXPECT_FALSE(fiche.CaseEtat(E::tdrDemandeValidee)->Checked());
    EXPECT_FALSE(fiche.CaseUniquementLesMiennes()->Checked());
    fiche.show();
    test::CliquerCase(*fiche.CaseEtat(E::tdrDemandeValidee));
    test::CliquerCase(*fiche.CaseEtat(E::tdrDemandeAttente));
    test::CliquerCase(*fiche.CaseUniquementLesMiennes());
    TypeEnsembleEtatDemandeReservation attendu;
    attendu.Inclure(E::tdrDemandeValidee);
    EXPECT_EQ(fiche.Etats(), attendu);
    EXPECT_EQ(fiche.AffichageDestinataire(), TypeAffichageDestinataireDemandeReservation::add_MonGroupeEtMoi);

    // The screen stores what the dialog answered and filters on it.
    const uint32_t validee = Demande(E::tdrDemandeValidee);
    (void)Demande();
    Creer();
    // The world's EditerFiltre hands this set back when the button is clicked; the dialog built
    // above plays no part in it.
    M.FiltreEtats = attendu;
    // The configuration button of the screen's title, the screen on show.
    Ecran->show();
    // Lets the events raised by showing the screen run, so that the title's button is in place
    // before it is clicked.
    QApplication::processEvents();
    TSXFlatBoutonImage* configurer = Ecran->PanelTitre()->ControleBouton(EnumBoutonTitre::Configuration);
    ASSERT_NE(configurer, nullptr);
    test::CliquerBouton(*configurer);
    EXPECT_EQ(M.Etats, attendu);
    EXPECT_EQ(Table().GetListeDemandeReservation(), std::vector<uint32_t>{validee});
}

// How the list looks: the group headings over the titles, a pending request without course with
// its state in red, a comment's first line underlined, a processed request, the selected line.
TEST_F(ListeDemandesEcran, ImageDeLaListe)
{
    ASSERT_TRUE(Traductions.Charger({{"EcrListeDemandeReservation_RS_CaracteristiquesDemande", "Caractéristiques de la demande"},
                                     {"EcrListeDemandeReservation_RS_TraitementDemande", "Traitement de la demande"},
                                     {"EcrListeDemandeReservation_RS_CoursAssocie", "Cours associé"},
                                     {"SupConstDemandeReservation", "Demandes de réservation"}}));
    const uint32_t sansCours = Demande(E::tdrDemandeAttente, false);
    const uint32_t commentee = Demande();
    const uint32_t validee = Demande(E::tdrDemandeValidee);
    TypeDemandeReservation d = T.Demandes.Get(commentee);
    d.CommentaireDemandeur = QStringLiteral("Vidéoprojecteur\r\nau rez-de-chaussée");
    d.Effectif = 24;
    T.Demandes.ModifierCS(commentee, d);
    M.TextesEssai.Noms = {{sansCours, QStringLiteral("Curie")}, {commentee, QStringLiteral("Pasteur")},
                          {validee, QStringLiteral("Lavoisier")}};
    // The validated request is left out, so the picture holds rows the user may process beside one
    // he may not.
    M.TextesEssai.Modifiables = {sansCours, commentee};
    Creer(1200);
    Ecran->show();
    Selectionner({commentee});
    // Only the grid's viewport is captured, so the screen's title and its state boxes are not
    // compared. The width of 1200, the names and the selected row all shape the picture: changing
    // one of them calls for a new reference image.
    EXPECT_TRUE(test::ComparerAvecReference(Ecran->Liste()->Liste()->viewport()->grab().toImage(),
                                            test::DossierReferencesEssai(), QStringLiteral("liste_demandes_reservation")));
}

} // namespace
} // namespace orv
