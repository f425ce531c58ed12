// The free-room screen, offscreen, over a world in memory whose search returns prepared tables:
// the criteria, the refusals, the place grid's counts and colours, the room list's ticking rules
// and the placing in both modes.
#include "screens/planning/libres/FicRechercheSallesLibres.h"
#include "screens/planning/libres/GrilleSallesLibres.h"
#include "screens/planning/libres/ListeSallesLibres.h"
#include "screens/planning/libres/MondeRechercheSallesLibresEssai.h"
#include "screens/planning/libres/ResultatSallesLibres.h"

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/testing/CasesItemsEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "display/arbre/CadreProvisoire.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "values/temps/MethodesCalendrier.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace orv {
namespace {

using Etat = TypeEtatDemandeReservation;
using Monde = test::TMondeRechercheSallesLibresEssai;

// Makes the display record of a room for the prepared tables. The capacity is the same for every
// room, so no test here can tell rooms apart by it; the group can be given here or set afterwards
// on the world's table.
TSalleAffichee Affichee(uint32_t ANumero, const char* ANom, uint32_t AGroupe = 0)
{
    TSalleAffichee a;
    a.Numero = ANumero;
    a.Nom = QString::fromLatin1(ANom);
    a.Groupe = AGroupe;
    a.Capacite = 20;
    return a;
}

// Each test first sets up FMonde, then calls Ouvrir, because the frame fixes its mode when it is
// created. The checks read both sides: the controls of the frame, and what the world recorded
// (Recherches, Placements, Montres).
class SallesLibresEcran : public ::testing::Test
{
protected:
    // Rooms 101 (rank 1) and 102 (rank 2) free at places 0 and 1 over weeks 1 to 10; room 103
    // (rank 3) free at place 0 over weeks 1 to 5 only.
    void SetUp() override
    {
        // Both bounds are included: the interval 1 to 10 is ten weeks. Each entry below gives the
        // room's rank, its display record, then its free weeks keyed by start place. A place
        // without an entry has no free week for that room.
        const TypeDomaine semaines(TypeDomaine::BitsIntervalle(1, 10));
        FMonde.SallesEssai = {
            {1, Affichee(101, "A101"), {{0, semaines}, {1, semaines}}},
            {2, Affichee(102, "B102"), {{0, semaines}, {1, semaines}}},
            {3, Affichee(103, "C103"), {{0, TypeDomaine(TypeDomaine::BitsIntervalle(1, 5))}}},
        };
    }

    // Builds the frame over the world as it stands now and runs a first refresh. A test that opens
    // several frames in turn resets FParent between them; FFiche then points to a deleted frame
    // until the next call.
    void Ouvrir()
    {
        FParent = FairePossede<QWidget>();
        FParent->resize(1000, 700);
        FFiche = TImplFrameAffichage::Construire<TFicRechercheSallesLibres>(FParent.get(), FMonde);
        // The parent must be shown, since isVisible is true in Qt only when all the ancestors of a
        // widget are shown too. Without it every visibility check would read false.
        FParent->show();
        FFiche->AfficherDansParent(FParent.get());
        FFiche->setGeometry(0, 0, 1000, 700);
        FFiche->Actualiser();
    }
    // Looks through all the descendants for a control with this object name and of class W or
    // derived from it, so Controle<QWidget> finds a control whatever its real class. A failed
    // lookup is reported with the name but does not stop the test.
    template <class W>
    W* Controle(const char* ANom) const
    {
        W* w = FFiche->findChild<W*>(QString::fromLatin1(ANom));
        EXPECT_NE(w, nullptr) << ANom;
        return w;
    }
    QPushButton* Bouton(const char* ANom) const { return Controle<QPushButton>(ANom); }
    TGrilleSallesLibres* Grille() const { return Controle<TGrilleSallesLibres>("GrilleSalles"); }
    TListeSallesLibres* Liste() const { return Controle<TListeSallesLibres>("RechercheListeSalles"); }
    // A real click rather than a direct call: a disabled button ignores it, so a test that
    // searches also depends on the button being enabled at that moment.
    void Rechercher() { QTest::mouseClick(Bouton("Rechercher"), Qt::LeftButton); }
    // Columns and rows count from 0. In column 0 the row is the place number: a click on (0, 1) is
    // later recorded as a placing at place 1.
    void CliquerCellule(uint32_t AColonne, uint32_t ALigne)
    {
        QTest::mouseClick(Grille(), Qt::LeftButton, {}, Grille()->RectangleCellule(AColonne, ALigne).center());
    }
    // Clicks in the tick column, 5 pixels from the left edge, at mid-height of the row. Ranks
    // count from 1 and follow the order shown, so the same rank may mean another room once the
    // sort has moved the rows. The assertion ends this helper, not the calling test.
    void Cocher(uint32_t ARang)
    {
        const QRect r = Liste()->RectangleLigne(ARang);
        ASSERT_TRUE(r.isValid()) << ARang;
        QTest::mouseClick(Liste(), Qt::LeftButton, {}, QPoint(5, r.center().y()));
    }
    // Reads the name from the result rather than from the drawn list. A rank without a row gives
    // an empty name, so a comparison fails cleanly instead of reading an unset row.
    QString NomLigne(uint32_t ARang)
    {
        TResultatSallesLibres::TLigne l;
        return FFiche->Resultat().Ligne(ARang, l) ? l.Affichee.Nom : QString();
    }
    // Samples the background near the bottom left corner, inside the cell's edge and away from its
    // centre. With a cell whose left is 0 and bottom is 19, the pixel read is (3, 17).
    QColor Pixel(uint32_t AColonne, uint32_t ALigne)
    {
        const QRect r = Grille()->RectangleCellule(AColonne, ALigne);
        return Grille()->grab().toImage().pixelColor(r.left() + 3, r.bottom() - 2);
    }

    // The world is declared before the parent, so it is destroyed after it. The frame dies with
    // its parent and writes a setting back to its world on the way out; the reverse order would
    // have it write to a destroyed world.
    Monde FMonde;
    Possede<QWidget> FParent;
    TFicRechercheSallesLibres* FFiche = nullptr;
};

// ---- criteria

TEST_F(SallesLibresEcran, SansFamillesNiSitesLesCriteresSeCachentEtLaRechercheNeLesRecoitPas)
{
    Ouvrir();
    for (const char* nom : {"LabelFamilles", "ChoixRubriquesTreeControl", "rbAuMoinsUne", "rbToutesLesRubriques",
                            "LabelSite", "CBSite"})
        EXPECT_FALSE(Controle<QWidget>(nom)->isVisible()) << nom;
    Rechercher();
    ASSERT_EQ(FMonde.Recherches.size(), 1u);
    EXPECT_TRUE(FMonde.Recherches[0].SousFamilles.empty());
    // Site 0 stands for no restriction to a site. Hidden criteria must reach the search as neutral
    // values, not as whatever their controls happen to hold.
    EXPECT_EQ(FMonde.Recherches[0].Site, 0u);
    EXPECT_EQ(FMonde.Recherches[0].Mode, TypeRechercheSalle::tr_RechercheSallePourCours);
}

TEST_F(SallesLibresEcran, FamillesEtSitesPassentALaRecherche)
{
    FMonde.Familles = {{QStringLiteral("Équipement"), {{41, QStringLiteral("Vidéo")}, {42, QStringLiteral("Paillasse")}}}};
    FMonde.SitesBase = {{7, QStringLiteral("Nord")}, {9, QStringLiteral("Sud")}};
    // The rank counts the entry for all sites as 0, so rank 2 is the second site of the base,
    // number 9. The same value is expected as the index in the box, and 9, not 2, in the search.
    FMonde.RangSite = 2;
    Ouvrir();
    auto* arbre = Controle<QTreeWidget>("ChoixRubriquesTreeControl");
    EXPECT_TRUE(arbre->isVisible());
    EXPECT_TRUE(Controle<QComboBox>("CBSite")->isVisible());
    EXPECT_EQ(Controle<QComboBox>("CBSite")->currentIndex(), 2);
    // Row 0 at the top is the family and row 1 beneath it is its second entry, number 42. The
    // search must receive the number of the ticked entry, not that of the family or the row.
    test::CocherItem(*arbre, arbre->model()->index(1, 0, arbre->model()->index(0, 0)));
    test::CliquerCase(*Controle<QRadioButton>("rbAuMoinsUne"));
    Rechercher();
    ASSERT_EQ(FMonde.Recherches.size(), 1u);
    EXPECT_EQ(FMonde.Recherches[0].SousFamilles, std::vector<uint32_t>{42});
    EXPECT_FALSE(FMonde.Recherches[0].ToutesRubriques);
    EXPECT_EQ(FMonde.Recherches[0].Site, 9u);
}

// The course's week editor, booking mode: the weeks whose days are all public holidays marked
// and left out of the weeks unless the user places courses on holidays, calendar weeks as the
// user shows them, week numbers on one digit from the base's first date; each week cell of the
// editor and of the cumulative row hints the date of the week's first day.
TEST_F(SallesLibresEcran, LEditeurDesSemainesMarqueLesFeriesEtDateLesSemaines)
{
    struct Cas
    {
        const char* Nom;
        bool SurJourFerie, Calendaires;
    };
    // The two cases flip both settings together. The first leaves holidays out and shows calendar
    // weeks; the second allows courses on holidays and numbers the weeks from the base's first
    // date.
    const Cas cas[] = {{"feries exclus", false, true}, {"placement sur jours feries", true, false}};
    const TypeDomaine feriees(TypeDomaine::BitsIntervalle(3, 4));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        FMonde.Genre = TypeGenreListe::GL_Salle;
        FMonde.Feriees = feriees;
        FMonde.SurJourFerie = c.SurJourFerie;
        FMonde.Calendaires = c.Calendaires;
        Ouvrir();
        auto* e = Controle<TSXSkinCustomDomaine>("DomaineCours");
        ASSERT_NE(e, nullptr);
        // The holiday weeks are removed by masking their bits. If the world's weeks were 1 to 10,
        // taking out weeks 3 and 4 would leave 1, 2 and 5 to 10.
        const TypeDomaine attendues = c.SurJourFerie ? FMonde.Semaines
                                                     : TypeDomaine(FMonde.Semaines.Masquee() & ~feriees.Masquee());
        EXPECT_EQ(e->Domaine(), attendues);
        EXPECT_EQ(e->DomaineFerie(), c.SurJourFerie ? DomaineVide : feriees);
        EXPECT_EQ(e->FerieGrasBarre(), !c.SurJourFerie);
        if (!c.SurJourFerie) {
            EXPECT_EQ(e->CouleurPoliceFerie(), 0xFFFFFF) << "white marks";
            EXPECT_EQ(e->TraitementCouleurPoliceFerie(), TTraitementCouleur::Tc_Correspondante);
        }
        EXPECT_EQ(e->SemainesCalendaires(), c.Calendaires);
        EXPECT_TRUE(e->Sur1Chiffre());
        // The weeks offered by the editor are all those of the year's domain less the locked ones.
        // Holiday weeks stay in this mask, so the user can still pick them by hand.
        EXPECT_EQ(e->MaskDomaine(), TypeDomaine(DomainePlein.Masquee() & ~FMonde.Verrouillees.Masquee()));
        const TDateTime premiere = FMonde.TempsJoursHoraires().PremiereDate;
        ASSERT_TRUE(e->SurAccederInfoFantome);
        // Week 1 starts on the first date itself, so week N is N - 1 weeks later: week 3 adds 2
        // weeks, and week 5 of the cumulative row below adds 4.
        EXPECT_EQ(e->SurAccederInfoFantome(*e, 3), TMethodesCalendrier::PlusXSemainesEnChaine(premiere, 2));
        const QPoint cumul = Liste()->RectangleSemaine(Liste()->RectangleCumul(), 5).center();
        EXPECT_EQ(Liste()->HintEn(cumul), TMethodesCalendrier::PlusXSemainesEnChaine(premiere, 4));
        EXPECT_TRUE(Liste()->HintEn(QPoint(1, 1)).isEmpty()) << "no hint over the titles";
        // Closes this case's frame before the next one changes the world, since the frame takes
        // its settings from the world when it opens.
        FParent.reset();
    }
}

// With a preferred site, the other sites are red in the list and in the closed box.
TEST_F(SallesLibresEcran, LesSitesNonPreferesSontEnRouge)
{
    FMonde.SitesBase = {{7, QStringLiteral("Nord")}, {9, QStringLiteral("Sud")}};
    FMonde.RangSite = 2;
    Ouvrir();
    auto* sites = Controle<QComboBox>("CBSite");
    // Reads the colour each item carries in the list. The closed box does not take it from there:
    // its text colour is in the palette, which has to follow the chosen item and is checked
    // separately.
    const auto couleur = [sites](int AItem) { return sites->itemData(AItem, Qt::ForegroundRole).value<QBrush>().color(); };
    EXPECT_EQ(couleur(0), QColor(Qt::black)) << "every site";
    EXPECT_EQ(couleur(1), QColor(Qt::red));
    EXPECT_EQ(couleur(2), QColor(Qt::black)) << "the preferred site";
    EXPECT_EQ(sites->palette().color(QPalette::Text), QColor(Qt::black));
    test::ChoisirDansLaListe(*sites, 1);
    EXPECT_EQ(sites->palette().color(QPalette::Text), QColor(Qt::red));
}

// Enter in the capacity box moves on to the room families.
TEST_F(SallesLibresEcran, EntreeDansLaCapaciteVaAuxFamilles)
{
    FMonde.Familles = {{QStringLiteral("Équipement"), {{41, QStringLiteral("Vidéo")}}}};
    Ouvrir();
    // Qt reports a focus widget only inside the active window, so the window is activated before
    // the focus is set. Otherwise the final check would find no focus widget at all.
    FParent->activateWindow();
    QApplication::setActiveWindow(FParent.get());
    auto* effectif = Controle<QWidget>("Effectif");
    effectif->setFocus();
    QTest::keyClick(effectif, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Controle<QWidget>("ChoixRubriquesTreeControl"));
}

TEST_F(SallesLibresEcran, UneDureeReserveePlusLongueQueLeJourRevientAUneHeure)
{
    FMonde.Genre = TypeGenreListe::GL_Salle;
    // A duration longer than the day cannot be offered by the box. The frame replaces it by one
    // hour's worth of places and writes that back to the world, so the world, the box and the
    // result agree.
    FMonde.Duree = 30;
    Ouvrir();
    EXPECT_EQ(FFiche->Mode(), TypeRechercheSalle::tr_ReservationSalle);
    EXPECT_EQ(FMonde.Duree, FMonde.ParHeure);
    // The item at index i stands for i + 1 places, as a duration of 0 is not offered. If an hour
    // held 2 places, the selected index would be 1.
    EXPECT_EQ(Controle<QComboBox>("SaisieDuree")->currentIndex(), int32_t(FMonde.ParHeure) - 1);
    EXPECT_EQ(FFiche->Resultat().Duree, FMonde.ParHeure);
    EXPECT_EQ(Bouton("PlacerCreerLeCours")->text(), QStringLiteral("Créer le cours"));
}

TEST_F(SallesLibresEcran, UnCritereChangeApresUneRechercheVideLeResultat)
{
    Ouvrir();
    Rechercher();
    // A search that found rooms disables its own button, as repeating it with the same criteria
    // would change nothing. Changing a criterion is what enables it again.
    ASSERT_FALSE(Bouton("Rechercher")->isEnabled());
    ASSERT_TRUE(Grille()->isEnabled());
    CliquerCellule(0, 0);
    EXPECT_EQ(Liste()->NombreLignes(), 3u);
    // Changing a criterion makes the result stale, so everything drawn from it goes at once: the
    // grid's use, the rows, the chosen place and the count. A course can therefore not be placed
    // from rooms found under other criteria.
    test::CliquerCase(*Controle<QCheckBox>("LibresAuMoinsUneSemaine"));
    EXPECT_TRUE(Bouton("Rechercher")->isEnabled());
    EXPECT_FALSE(Grille()->isEnabled());
    EXPECT_EQ(Liste()->NombreLignes(), 0u);
    EXPECT_FALSE(FFiche->Resultat().PlaceEstChoisie());
    EXPECT_EQ(Controle<QLabel>("RechercheListeSalles5Extraits")->text(), QStringLiteral("0"));
}

TEST_F(SallesLibresEcran, LesRadiosDeRubriquesNeVidentQuUnResultatMontre)
{
    FMonde.Familles = {{QStringLiteral("Équipement"), {{41, QStringLiteral("Vidéo")}}}};
    Ouvrir();
    // The world's count of initialisations tells whether the result was reset. It must not move
    // while no result is shown, and must rise once a search has been made. The second check
    // accepts more than one reset, as the number is not part of the rule.
    const int32_t avant = FMonde.Initialisations;
    test::CliquerCase(*Controle<QRadioButton>("rbAuMoinsUne"));
    EXPECT_EQ(FMonde.Initialisations, avant);
    Rechercher();
    const int32_t apres = FMonde.Initialisations;
    test::CliquerCase(*Controle<QRadioButton>("rbToutesLesRubriques"));
    EXPECT_GT(FMonde.Initialisations, apres);
    EXPECT_TRUE(Bouton("Rechercher")->isEnabled());
}

// ---- refusals

TEST_F(SallesLibresEcran, ToutesLesSemainesVerrouilleesRefusentLaRecherche)
{
    FMonde.Verrouillees = DomainePlein;
    // The recorder is in place before the screen opens, so finding exactly one message also proves
    // that opening the screen raised none.
    test::TEnregistreurMessages messages;
    Ouvrir();
    Rechercher();
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].Titre, QStringLiteral("Recherche impossible!"));
    EXPECT_EQ(messages.Messages[0].Message,
              QStringLiteral("La période de recherche doit contenir au moins une semaine hors période clôturée."));
    // The refusal comes before the world is asked, and the search button stays enabled so that the
    // user can correct the period and try again.
    EXPECT_TRUE(FMonde.Recherches.empty());
    EXPECT_FALSE(Grille()->isEnabled());
    EXPECT_TRUE(Bouton("Rechercher")->isEnabled());
}

TEST_F(SallesLibresEcran, UneSelectionSansRechercheMontreSaRaison)
{
    struct TCas
    {
        TypeGenreListe Genre;
        uint32_t Selectionnes;
        std::optional<TDemandeSelectionnee> Demande;
        TEtatFicheCoursSalles Fiche;
        const char* Raison;
    };
    // The defaults describe a request that has a course and that the user may change. Each case
    // then departs from them in one respect, so the reason shown can come from that alone.
    const auto demande = [](Etat AEtat, uint32_t ACours = 5, bool AModifiable = true) {
        TDemandeSelectionnee d;
        d.Etat = AEtat;
        d.NumeroCours = ACours;
        d.ModifiableParUtilisateur = AModifiable;
        return std::optional<TDemandeSelectionnee>(d);
    };
    const TEtatFicheCoursSalles un{1, 0, 0, false};
    const TCas cas[] = {
        {TypeGenreListe::GL_Cours, 0, {}, un, "Sélectionnez un cours pour rechercher une salle libre."},
        {TypeGenreListe::GL_DemandeReservation, 1, demande(Etat::tdrDemandeAnnulee), un,
         "Cette demande de réservation est annulée."},
        {TypeGenreListe::GL_DemandeReservation, 1, demande(Etat::tdrDemandeValidee), un,
         "Cette demande de réservation est validée."},
        {TypeGenreListe::GL_DemandeReservation, 1, demande(Etat::tdrDemandeRefusee), un,
         "Cette demande de réservation est refusée."},
        {TypeGenreListe::GL_DemandeReservation, 1, demande(Etat::tdrDemandeAttente, 0), un,
         "Cette demande de réservation en attente n'a pas de cours."},
        {TypeGenreListe::GL_DemandeReservation, 1, demande(Etat::tdrDemandeAttente, 5, false), un,
         "Vous n'êtes pas destinataire de cette demande de réservation."},
        {TypeGenreListe::GL_Cours, 2, {}, un, "La recherche de salle libre se fait pour un seul cours."},
        {TypeGenreListe::GL_Cours, 1, {}, {1, 1, 1, false},
         "La recherche de salle libre est impossible pour un cours superposable."},
        {TypeGenreListe::GL_Cours, 1, {}, {1, 0, 0, true}, "Vous n'avez pas accès aux salles des cours protégés."},
    };
    // The right is withheld in every case, but the earlier ones have other reasons to refuse. It
    // decides the last one, whose course sheet is marked as protected.
    FMonde.DroitProteges = false;
    for (const TCas& c : cas) {
        // All four values are written on every turn, including the empty request, so nothing from
        // the previous case can influence the reason shown.
        FMonde.Genre = c.Genre;
        FMonde.Selectionnes = c.Selectionnes;
        FMonde.Demande = c.Demande;
        FMonde.Fiche = c.Fiche;
        Ouvrir();
        auto* raison = Controle<QLabel>("LabelMessageAucuneSelection");
        EXPECT_TRUE(raison->isVisible()) << c.Raison;
        EXPECT_EQ(raison->text(), QString::fromUtf8(c.Raison));
        EXPECT_FALSE(Controle<QWidget>("PanelSalleLibre")->isEnabled()) << c.Raison;
        FParent.reset();
    }
    EXPECT_TRUE(FMonde.Recherches.empty());
}

TEST_F(SallesLibresEcran, UneRechercheSansSalleLaisseRechercherActif)
{
    // The search does run, unlike a refused one, but an empty outcome counts as no result: the
    // button stays enabled, whereas a search that finds rooms disables it.
    FMonde.SallesEssai.clear();
    Ouvrir();
    Rechercher();
    EXPECT_EQ(FMonde.Recherches.size(), 1u);
    EXPECT_TRUE(Bouton("Rechercher")->isEnabled());
}

TEST_F(SallesLibresEcran, UnPlacementRefuseGardeLEcranEtAttendUneNouvelleCoche)
{
    FMonde.AccepterPlacement = false;
    Ouvrir();
    Rechercher();
    CliquerCellule(0, 0);
    Cocher(1);
    ASSERT_TRUE(Bouton("PlacerCreerLeCours")->isEnabled());
    QTest::mouseClick(Bouton("PlacerCreerLeCours"), Qt::LeftButton);
    // The world was asked once and refused. Nothing is shown elsewhere, the list keeps its three
    // rows, and the button stays disabled until another tick changes the choice, so the same
    // refused placing cannot simply be clicked again.
    EXPECT_EQ(FMonde.Placements.size(), 1u);
    EXPECT_TRUE(FMonde.Montres.empty());
    EXPECT_FALSE(Bouton("PlacerCreerLeCours")->isEnabled());
    EXPECT_EQ(Liste()->NombreLignes(), 3u);
    Cocher(2);
    EXPECT_TRUE(Bouton("PlacerCreerLeCours")->isEnabled());
}

// ---- the place grid

TEST_F(SallesLibresEcran, UnePlaceQuiDepasseLeJourNeSeChoisitPas)
{
    // A course of 3 places starting at place 6 needs places 6, 7 and 8, which run past the end of
    // the world's day.
    FMonde.FicheCours.Duree = 3;
    // Room 101 is made free there over all weeks, so the cell does have a room to count. The
    // refusal to choose it then comes from the length of the day, not from a lack of rooms.
    FMonde.SallesEssai[0].Places[6] = DomainePlein;
    Ouvrir();
    Rechercher();
    CliquerCellule(0, 6);
    EXPECT_FALSE(FFiche->Resultat().PlaceEstChoisie());
    EXPECT_EQ(Controle<QLabel>("RechercheListeSalles5Extraits")->text(), QStringLiteral("0"));
    EXPECT_EQ(Liste()->NombreLignes(), 0u);
    // Its count is shown on white, not in a block.
    EXPECT_EQ(Pixel(0, 6), FMonde.ParJour ? QColor(255, 255, 255) : QColor());
}

TEST_F(SallesLibresEcran, UnePlaceIncompleteSeMontreEntreParenthesesEtEnJaune)
{
    // Rooms free over part of the weeks are now accepted. Place 0 keeps room 103 alone, with 5
    // weeks out of 10, hence "(1)"; place 1 keeps rooms 101 and 102, free over all ten, hence "2".
    FMonde.AuMoinsUneSemaine = true;
    // Place 0 has room 103 with weeks 1 to 5 only; keep it alone there.
    FMonde.SallesEssai[0].Places.erase(0);
    FMonde.SallesEssai[1].Places.erase(0);
    Ouvrir();
    Rechercher();
    EXPECT_EQ(FFiche->Resultat().Cellule(0, 0, FFiche->Mode(), true).Texte(), QStringLiteral("(1)"));
    EXPECT_EQ(FFiche->Resultat().Cellule(0, 1, FFiche->Mode(), true).Texte(), QStringLiteral("2"));
    CliquerCellule(0, 0);
    EXPECT_EQ(Pixel(0, 0), QColor(255, 255, 0));
    // Choosing the second cell must also repaint the first one: a complete place is red when
    // chosen, an incomplete one yellow, and the cell left behind goes back to white.
    CliquerCellule(0, 1);
    EXPECT_EQ(Pixel(0, 1), QColor(255, 0, 0));
    EXPECT_EQ(Pixel(0, 0), QColor(255, 255, 255));
}

// ---- the room list

TEST_F(SallesLibresEcran, UnGroupeDeSallesLimiteLesCoches)
{
    // The three rooms share group 9, from which at most 2 may be taken. The limit belongs to the
    // group, so it is set alike on each of its rooms.
    for (auto& s : FMonde.SallesEssai) {
        s.Affichee.Groupe = 9;
        s.MaxSallesLibres = 2;
    }
    Ouvrir();
    Rechercher();
    CliquerCellule(0, 0);
    Cocher(1);
    Cocher(2);
    TResultatSallesLibres::TLigne l;
    ASSERT_TRUE(FFiche->Resultat().Ligne(3, l));
    // With 101 and 102 ticked the group is used up, so 103 can no longer be ticked and the click
    // on it has no effect. Unticking 102 brings the group down to 1 of 2, and 103 becomes
    // available again.
    EXPECT_FALSE(l.Salle.Permutable);
    Cocher(3);
    EXPECT_EQ(FMonde.SallesCochees(), (std::vector<uint32_t>{101, 102}));
    Cocher(2);
    ASSERT_TRUE(FFiche->Resultat().Ligne(3, l));
    EXPECT_TRUE(l.Salle.Permutable);
    Cocher(3);
    EXPECT_EQ(FMonde.SallesCochees(), (std::vector<uint32_t>{101, 103}));
    EXPECT_EQ(Controle<QLabel>("RechercheListeSalles5Selection")->text(), QStringLiteral("2"));
}

TEST_F(SallesLibresEcran, UneSalleProtegeePourLUtilisateurNeSeCochePas)
{
    // The room stays in the list, but a click on its tick box is ignored. With no room ticked
    // there are no weeks to place, so the button stays disabled as well.
    FMonde.SallesEssai[0].Affichee.Protegee = true;
    FMonde.SallesEssai[0].Affichee.ProtegeePourUtilisateur = true;
    Ouvrir();
    Rechercher();
    CliquerCellule(0, 0);
    Cocher(1);
    EXPECT_TRUE(FMonde.SallesCochees().empty());
    EXPECT_FALSE(Bouton("PlacerCreerLeCours")->isEnabled());
}

TEST_F(SallesLibresEcran, LeTriParCocheRemonteLaSalleCochee)
{
    FMonde.Tri = TypeChampsDuTriSallesLibres::TriSelectSL;
    Ouvrir();
    Rechercher();
    CliquerCellule(0, 0);
    EXPECT_EQ(NomLigne(1), QStringLiteral("A101"));
    // The tick moves C103 from row 3 to row 1 and pushes A101 down to row 2. The list is sorted
    // again on each tick, so a rank noted before a click may no longer fit after it.
    Cocher(3);
    EXPECT_EQ(NomLigne(1), QStringLiteral("C103"));
    EXPECT_EQ(NomLigne(2), QStringLiteral("A101"));
}

TEST_F(SallesLibresEcran, LaConsultationCocheSansPermettreDePlacer)
{
    // The first turn is view-only with the right to modify, the second is neither view-only nor
    // allowed to modify. Each condition alone must therefore bar the placing, while ticking still
    // works in both.
    for (const bool visualisation : {true, false}) {
        FMonde.VisualisationSeule = visualisation;
        FMonde.Modification = visualisation;
        Ouvrir();
        Rechercher();
        CliquerCellule(0, 0);
        Cocher(1);
        EXPECT_EQ(FMonde.SallesCochees(), std::vector<uint32_t>{101});
        EXPECT_FALSE(Bouton("PlacerCreerLeCours")->isEnabled());
        FParent.reset();
    }
}

TEST_F(SallesLibresEcran, LeCumulDesSallesCocheesPermetDePlacer)
{
    Ouvrir();
    Rechercher();
    CliquerCellule(0, 0);
    EXPECT_FALSE(Bouton("PlacerCreerLeCours")->isEnabled());
    Cocher(3);
    // The world holds the weeks gathered from the ticked rooms: with 103 alone, weeks 1 to 5. The
    // button follows this set, so unticking the room empties it and disables the button.
    EXPECT_EQ(FMonde.Choisies, TypeDomaine(TypeDomaine::BitsIntervalle(1, 5)));
    EXPECT_TRUE(Bouton("PlacerCreerLeCours")->isEnabled());
    Cocher(3);
    EXPECT_FALSE(Bouton("PlacerCreerLeCours")->isEnabled());
}

TEST_F(SallesLibresEcran, LEditeurDeLaLigneRestreintLesSemainesPrisesDansLaSalle)
{
    Ouvrir();
    Rechercher();
    CliquerCellule(0, 0);
    // The same rectangle serves before and after the tick, which relies on the row keeping its
    // place when it is ticked.
    const QRect ligne = Liste()->RectangleLigne(3);
    // Unticked: no editor.
    QTest::mouseClick(Liste(), Qt::LeftButton, {}, QPoint(Liste()->GaucheSemaines() + 40, ligne.center().y()));
    // Both states are accepted, as the editor may not exist yet or may exist and be hidden. What
    // matters is that an unticked row offers no weeks to edit.
    EXPECT_TRUE(Liste()->Editeur() == nullptr || !Liste()->Editeur()->isVisible());
    Cocher(3);
    QTest::mouseClick(Liste(), Qt::LeftButton, {}, QPoint(Liste()->GaucheSemaines() + 40, ligne.center().y()));
    TSXSkinCustomDomaine* editeur = Liste()->Editeur();
    ASSERT_NE(editeur, nullptr);
    EXPECT_TRUE(editeur->isVisible());
    EXPECT_EQ(Liste()->RangEdite(), 3u);
    EXPECT_EQ(editeur->Domaine(), TypeDomaine(TypeDomaine::BitsIntervalle(1, 5)));
    // Weeks outside the room's free weeks are never taken.
    editeur->SetDomaine(TypeDomaine(TypeDomaine::BitsIntervalle(2, 8)));
    // The handler is called by hand to stand for the end of a user's edit. The frame intersects
    // the weeks entered with the room's free weeks: 2 to 8 within 1 to 5 gives 2 to 5.
    editeur->SurPostModificationDomaine(*editeur);
    EXPECT_EQ(FMonde.Choisies, TypeDomaine(TypeDomaine::BitsIntervalle(2, 5)));
    EXPECT_TRUE(Bouton("PlacerCreerLeCours")->isEnabled());
    // Room 103 is still ticked but takes no week. The button depends on the weeks gathered and not
    // on the number of ticks, so it goes disabled.
    editeur->SetDomaine(DomaineVide);
    editeur->SurPostModificationDomaine(*editeur);
    EXPECT_FALSE(Bouton("PlacerCreerLeCours")->isEnabled());
    // Choosing another place hides it.
    CliquerCellule(0, 1);
    EXPECT_FALSE(editeur->isVisible());
}

// ---- placing

TEST_F(SallesLibresEcran, LeCoursSePlaceDansLesDeuxSallesCochees)
{
    Ouvrir();
    Rechercher();
    // Place 1 is free for rooms 101 and 102 but not for 103, so ranks 1 and 2 are the whole list
    // here.
    CliquerCellule(0, 1);
    Cocher(1);
    Cocher(2);
    QTest::mouseClick(Bouton("PlacerCreerLeCours"), Qt::LeftButton);
    ASSERT_EQ(FMonde.Placements.size(), 1u);
    EXPECT_EQ(FMonde.Placements[0].Mode, TypeRechercheSalle::tr_RechercheSallePourCours);
    EXPECT_EQ(FMonde.Placements[0].Place, 1u);
    EXPECT_EQ(FMonde.Placements[0].Salles, (std::vector<uint32_t>{101, 102}));
    ASSERT_EQ(FMonde.Montres.size(), 1u);
    EXPECT_EQ(FMonde.Montres[0].first, TypeGenreListe::GL_Cours);
}

TEST_F(SallesLibresEcran, LeCoursDUneDemandeEstPlaceDansLaSalleChoisie)
{
    FMonde.Genre = TypeGenreListe::GL_DemandeReservation;
    TDemandeSelectionnee d;
    // Only the course number is set; the other values keep their defaults, which must pass the
    // refusals. The check that no reason is shown confirms this before the search starts.
    d.NumeroCours = 12;
    FMonde.Demande = d;
    Ouvrir();
    ASSERT_FALSE(Controle<QLabel>("LabelMessageAucuneSelection")->isVisible());
    Rechercher();
    CliquerCellule(0, 1);
    Cocher(2);
    QTest::mouseClick(Bouton("PlacerCreerLeCours"), Qt::LeftButton);
    ASSERT_EQ(FMonde.Placements.size(), 1u);
    EXPECT_EQ(FMonde.Placements[0].Salles, std::vector<uint32_t>{102});
    ASSERT_EQ(FMonde.Montres.size(), 1u);
    // After the placing the world is asked to show the request list's genre together with the
    // number of the room taken, 102, not its rank.
    EXPECT_EQ(FMonde.Montres[0], std::make_pair(TypeGenreListe::GL_DemandeReservation, 102u));
}

TEST_F(SallesLibresEcran, UneReservationCreeLeCoursAvecSonModele)
{
    FMonde.Genre = TypeGenreListe::GL_Salle;
    // The model carries its number, its name and its duration. The duration of 6 replaces the
    // world's own as soon as the screen opens, and the model's number 4 goes along with the
    // placing.
    FMonde.Modeles = {{4, QStringLiteral("Examen"), 6}};
    FMonde.ModeleCourant = 4;
    Ouvrir();
    EXPECT_EQ(FFiche->Resultat().Duree, 6u);
    Rechercher();
    ASSERT_EQ(FMonde.Recherches.size(), 1u);
    EXPECT_EQ(FMonde.Recherches[0].Mode, TypeRechercheSalle::tr_ReservationSalle);
    CliquerCellule(0, 0);
    Cocher(1);
    QTest::mouseClick(Bouton("PlacerCreerLeCours"), Qt::LeftButton);
    ASSERT_EQ(FMonde.Placements.size(), 1u);
    EXPECT_EQ(FMonde.Placements[0].Mode, TypeRechercheSalle::tr_ReservationSalle);
    EXPECT_EQ(FMonde.Placements[0].Modele, 4u);
    EXPECT_EQ(FMonde.Montres.at(0).first, TypeGenreListe::GL_Salle);
}

TEST_F(SallesLibresEcran, LeRegistreOuvreLEcranSousSonNom)
{
    TRegistreClassesCadres registre;
    TFicRechercheSallesLibres::Enregistrer(registre, [this] { return &FMonde; });
    QWidget proprietaire;
    QWidget* cadre = registre.Creer(QStringLiteral("TFicRechercheSallesLibres"), &proprietaire);
    EXPECT_NE(dynamic_cast<TFicRechercheSallesLibres*>(cadre), nullptr);
    EXPECT_EQ(proprietaire.findChild<TFicRechercheSallesLibres*>(QStringLiteral("TFicRechercheSallesLibres")), cadre);
    // Deletes the frame here, ahead of its owner. A deleted widget leaves its parent's list of
    // children, so the owner does not delete it a second time.
    Possede<QWidget>(cadre).reset();
}

// Two frames over two worlds in one process: each keeps its own mode, searches and placings in
// its own world, and the one that goes writes its setting back to its own world only.
TEST_F(SallesLibresEcran, DeuxEcransSurDeuxMondesNeSeTouchentPas)
{
    // The second world is declared before the second parent, so it outlives the frame built over
    // it. SetUp fills FMonde alone, which is why the rooms are copied across.
    Monde autre;
    autre.SallesEssai = FMonde.SallesEssai;
    autre.Genre = TypeGenreListe::GL_Salle;
    // The two worlds start with opposite values, so a setting read from or written to the wrong
    // one would show.
    autre.AuMoinsUneSemaine = false;
    FMonde.AuMoinsUneSemaine = true;
    Ouvrir();
    QWidget parentAutre;
    parentAutre.resize(1000, 700);
    auto* second = TImplFrameAffichage::Construire<TFicRechercheSallesLibres>(&parentAutre, autre);
    parentAutre.show();
    second->AfficherDansParent(&parentAutre);
    second->setGeometry(0, 0, 1000, 700);
    second->Actualiser();
    EXPECT_EQ(FFiche->Mode(), TypeRechercheSalle::tr_RechercheSallePourCours);
    EXPECT_EQ(second->Mode(), TypeRechercheSalle::tr_ReservationSalle);

    Rechercher();
    ASSERT_EQ(FMonde.Recherches.size(), 1u);
    EXPECT_TRUE(autre.Recherches.empty());
    EXPECT_EQ(FMonde.Recherches[0].Mode, TypeRechercheSalle::tr_RechercheSallePourCours);

    // The second frame goes: its world takes its setting back, the first one's is untouched.
    autre.AuMoinsUneSemaine = true;
    // The second world now holds true while the box is left unticked. The false found after the
    // frame is deleted can then only have been written by the frame, and the first world must
    // still hold true.
    test::CocherCase(*second->findChild<QCheckBox*>(QStringLiteral("LibresAuMoinsUneSemaine")), false);
    Possede<QWidget>(second).reset();
    EXPECT_FALSE(autre.AuMoinsUneSemaine);
    EXPECT_TRUE(FMonde.AuMoinsUneSemaine);
    EXPECT_TRUE(autre.Recherches.empty());
    EXPECT_EQ(FFiche->Mode(), TypeRechercheSalle::tr_RechercheSallePourCours);
}

TEST(SallesLibresRegistre, SansMondeLAffichageMontreLeCadreProvisoire)
{
    TRegistreClassesCadres registre;
    // The cast gives the lambda the world's pointer type as its return type; a bare nullptr would
    // make it return nullptr_t.
    TFicRechercheSallesLibres::Enregistrer(registre, [] { return static_cast<IMondeRechercheSallesLibres*>(nullptr); });
    QWidget proprietaire;
    QWidget* cadre = registre.Creer(QStringLiteral("TFicRechercheSallesLibres"), &proprietaire);
    auto* provisoire = dynamic_cast<TCadreProvisoire*>(cadre);
    ASSERT_NE(provisoire, nullptr);
    // The placeholder keeps the name of the class that could not be opened. It belongs to the
    // owner, which deletes it, so the test does not.
    EXPECT_EQ(provisoire->Classe(), QStringLiteral("TFicRechercheSallesLibres"));
    EXPECT_EQ(cadre->parent(), &proprietaire);
}

// The sort byte of the user's settings: 0 is the settings' empty column and sorts by name.
TEST(SallesLibresRegistre, LeTriStockeSeLitSelonSaValeur)
{
    using T = TypeChampsDuTriSallesLibres;
    // Covers each stored value from 0 to 5, then 6, the first one past the known columns, and 255,
    // the largest a byte can hold. Unknown values fall back to the name, so a damaged setting
    // still gives a usable order.
    const std::pair<uint8_t, T> cas[] = {{0, T::TriNomSL},      {1, T::TriDomaineSL}, {2, T::TriNomSL},
                                         {3, T::TriAccesSL},    {4, T::TriCapaciteSL}, {5, T::TriSelectSL},
                                         {6, T::TriNomSL},      {255, T::TriNomSL}};
    // The byte is printed as an int because a uint8_t would go to the stream as a character and
    // make the failure message unreadable.
    for (const auto& [octet, tri] : cas)
        EXPECT_EQ(ChampTriSallesLibresDeReglage(octet), tri) << int(octet);
}

} // namespace
} // namespace orv
