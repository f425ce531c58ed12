// The free-room search screen on a base the program opened: the program started on a copy of
// the reference base with a guest connected, rooms, a room family and courses made in a committed
// transaction, the course list current with the course selected and on the main course sheet.
// The display the frame registry makes is the screen over the program's world: its search finds a
// new room free, ticking it enables "Placer", and placing moves the course to the chosen place in
// that room, in the base; a ticked sub-family of the base keeps the search to its rooms; the
// search sheet of a parent course leaves out the weeks of its locked child; booking from the room
// list makes the booking subject when the base has none.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "app/testing/SallesLibresProgrammeEssai.h"

#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/fiche/ContexteFicheProgramme.h"
#include "operations/fiche/FicheCours.h"
#include "rules/ressources/ClientsMatieres.h"
#include "runtime/patience/SXCustomPatienceSkinnable.h"
#include "screens/planning/libres/FicRechercheSallesLibres.h"
#include "screens/planning/libres/GrilleSallesLibres.h"
#include "screens/planning/libres/ListeSallesLibres.h"
#include "screens/planning/libres/ResultatSallesLibres.h"
#include "app/mondes/salleslibres/MondeRechercheSallesLibresProgramme.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationParenteCours.h"
#include "timetable/tables/SousFamille.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "values/testing/DomaineEssai.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

// Checks the free-room search by preparing data in a committed transaction, working the screen or
// its world inside the program's callback, and comparing the collected results after the program
// returns. Two tests share one scenario of two rooms, a sub-family and a course; the others build
// their own data. Weeks are compared as bit masks through the two small helpers here. The course
// sheet, the lock settings and the current list kind are shared with the program, so the tests
// that change them put them back or empty them before their callback ends.
bool Inclut(const TypeDomaine& A, const TypeDomaine& B)
{
    // Looks for weeks of B that A lacks. Weeks 1 to 10 include weeks 6 to 10 because no bit is
    // left over; an empty B is included in any A.
    return (B.Masquee() & ~A.Masquee()) == 0;
}

bool Disjoints(const TypeDomaine& A, const TypeDomaine& B)
{
    // An empty domain shares no bit with another, so it counts as disjoint from everything, itself
    // included.
    return (A.Masquee() & B.Masquee()) == 0;
}

// Record numbers handed from the scenario to the tests, which use them to recognise rows and to
// read the base again.
struct TScenarioSallesLibres
{
    uint32_t Salle = 0;
    uint32_t Cours = 0;
    // A second room, alone in a sub-family of a room family made for the test.
    uint32_t SalleLabo = 0;
    uint32_t SousFamille = 0;
};

// Opens no transaction itself: each caller has one open and commits it after the room is made. The
// number returned identifies the room in later lookups.
uint32_t CreerSalleLibre(TBaseXiOV& ABase, const QString& ANom)
{
    TypeRessource r;
    // The defaults for a room are set first, so that the values assigned below stand.
    ABase.XiRessource()->InitialiserRessource(r, TypeGenreRessource::Salle);
    r.Nom = ANom;
    r.NombreSalles = 1;
    r.EffectifSaisi = 30;
    return ABase.XiRessource()->CreerCS(r);
}

// The records are made in the order of their links: the family gives the number the sub-family
// needs, and both numbers go into the membership record. The first room is left out of the family,
// which makes it the counter-example when the search is restricted.
TScenarioSallesLibres CreerScenarioSallesLibres(TNetBaseTrans& ANet, TBaseXiOV& ABase)
{
    TScenarioSallesLibres s;
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    s.Salle = CreerSalleLibre(ABase, QStringLiteral("Salle libre essai"));
    s.SalleLabo = CreerSalleLibre(ABase, QStringLiteral("Salle labo essai"));
    TypeFamille f;
    ABase.XiFamille()->InitialiserArticle(f);
    f.Nom = QStringLiteral("Équipement essai");
    f.Genres = {TypeGenreFamilles::GF_Salles};
    const uint32_t famille = ABase.XiFamille()->CreerCS(f);
    TypeSousFamille sf;
    sf.NumeroFamille = famille;
    sf.Nom = QStringLiteral("Labo essai");
    s.SousFamille = ABase.XiSousFamille()->CreerCS(sf);
    TypeRelationFamille appartenance;
    // The membership names the room, the family and the sub-family together; its kind matches the
    // one allowed in the family's Genres above.
    appartenance.NumeroElement = s.SalleLabo;
    appartenance.GenreFamille = TypeGenreFamilles::GF_Salles;
    appartenance.NumeroFamille = famille;
    appartenance.NumeroSousFamille = s.SousFamille;
    (void)ABase.XiRelationFamille()->CreerCS(appartenance);
    // The first test expects this course to hold its room in weeks 1 to 10 once placed.
    s.Cours = test::CreerCoursDixSemainesEssai(ABase, 2);
    t->Commit();
    return s;
}

} // namespace

TEST(RechercheSallesLibresBaseOuverte, LeCoursSePlaceDansLaSalleCochee)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool ecran = false, placerActif = false, salleTrouvee = false;
    // The chosen and final places start at different values, 5000 and 0, so a run that stops early
    // cannot pass the equality check.
    uint32_t placeChoisie = 5000, placeApres = 0, placesParJour = 0;
    TypeDomaine semainesSalle;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const TScenarioSallesLibres s = CreerScenarioSallesLibres(ANet, ABase);
        placesParJour = ABase.ParametresTemps()->PlacesParJour();
        TContexteOperationsCoursProgramme* operations = programme.Operations();
        ASSERT_NE(operations, nullptr);
        ASSERT_NE(operations->FicheCours(), nullptr);
        // The sheet is emptied before the course is added, so placing acts on this course and not
        // on one left from an earlier display.
        operations->FicheCours()->Reinitialiser(DomainePlein);
        operations->FicheCours()->AjouterLesCours({s.Cours});
        // Declared before the search screen, hence destroyed after it: the course list stays in
        // place for as long as the screen exists.
        test::TListesCoursEssai listes(s.Cours);

        test::TRechercheSallesLibresEssai recherche;
        // Recorded before the ASSERT, which would leave the callback, so the check after the run
        // can still report a missing screen.
        ecran = recherche.Ecran != nullptr;
        ASSERT_NE(recherche.Ecran, nullptr);
        auto* placer = recherche.Ecran->findChild<QPushButton*>(QStringLiteral("PlacerCreerLeCours"));
        ASSERT_NE(placer, nullptr);
        // The first place of Tuesday onwards where the new room is free.
        const std::optional<int32_t> ligne = test::ChoisirSalleLibreEssai(*recherche.Ecran, s.Salle);
        salleTrouvee = ligne.has_value();
        if (ligne)
            placeChoisie = placesParJour + uint32_t(*ligne);
        placerActif = placer->isEnabled();
        if (placerActif)
            QTest::mouseClick(placer, Qt::LeftButton);
        // Read back from the base after the click, so the check covers what was stored and not
        // what the screen displays.
        placeApres = ABase.XiCours()->Get(s.Cours).Place;
        semainesSalle = ABase.XiRelationCours()->GetDomaineDeCoursEtRessource(s.Cours, s.Salle);
        // The widget that holds the screen goes before the sheet is emptied, so the screen does
        // not remain over a sheet that has lost its course.
        recherche.Parent.reset();
        operations->FicheCours()->Reinitialiser(DomainePlein);
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ecran);
    EXPECT_TRUE(salleTrouvee);
    EXPECT_TRUE(placerActif) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(placeApres, placeChoisie);
    // The room must be attached for the course's whole period; a placement covering a single week
    // would fail here.
    EXPECT_EQ(semainesSalle, test::Intervalle(1, 10));
}

// The base's room families reach the screen's tree; ticking the sub-family keeps the search to
// the rooms that belong to it.
TEST(RechercheSallesLibresBaseOuverte, LaSousFamilleCocheeRestreintLesSalles)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool sousFamilleOfferte = false, laboTrouve = false, autreTrouvee = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const TScenarioSallesLibres s = CreerScenarioSallesLibres(ANet, ABase);
        TContexteOperationsCoursProgramme* operations = programme.Operations();
        ASSERT_TRUE(operations && operations->FicheCours());
        operations->FicheCours()->Reinitialiser(DomainePlein);
        operations->FicheCours()->AjouterLesCours({s.Cours});
        test::TListesCoursEssai listes(s.Cours);

        test::TRechercheSallesLibresEssai recherche;
        TFicRechercheSallesLibres* fiche = recherche.Ecran;
        ASSERT_NE(fiche, nullptr);
        auto* arbre = fiche->findChild<QTreeWidget*>(QStringLiteral("ChoixRubriquesTreeControl"));
        ASSERT_NE(arbre, nullptr);
        // Rows without a parent are skipped because families and sub-families are numbered in
        // separate tables, so a family could carry the same number as the sub-family sought.
        for (QTreeWidgetItemIterator it(arbre); *it; ++it)
            if ((*it)->parent() && (*it)->data(0, Qt::UserRole).toUInt() == s.SousFamille) {
                (*it)->setCheckState(0, Qt::Checked);
                sousFamilleOfferte = true;
            }
        auto* rechercher = fiche->findChild<QPushButton*>(QStringLiteral("Rechercher"));
        ASSERT_NE(rechercher, nullptr);
        // Launched after the box is ticked, so that the search takes the restriction into account.
        test::CliquerBouton(*rechercher);
        auto* grille = fiche->findChild<TGrilleSallesLibres*>(QStringLiteral("GrilleSalles"));
        ASSERT_NE(grille, nullptr);
        // Walks down column 1, the second day, and passes over cells that count no free room. It
        // stops after the first cell whose list contains the laboratory room.
        for (int32_t ligne = 0; ligne < grille->NombreLignes() && !laboTrouve; ++ligne) {
            if (grille->Cellule(1, uint32_t(ligne)).Nombre == 0)
                continue;
            // The click selects the cell, and the result list read below is the one for that cell.
            // Its ranks start at 1.
            QTest::mouseClick(grille, Qt::LeftButton, {}, grille->RectangleCellule(1, uint32_t(ligne)).center());
            for (uint32_t rang = 1; rang <= fiche->Resultat().NombreLignes(); ++rang) {
                TResultatSallesLibres::TLigne l;
                if (!fiche->Resultat().Ligne(rang, l))
                    continue;
                // Both flags accumulate over the opened cells. The inner loop has no early exit,
                // so the cell where the laboratory room appears is still read to its end for the
                // other room.
                laboTrouve = laboTrouve || l.Affichee.Numero == s.SalleLabo;
                autreTrouvee = autreTrouvee || l.Affichee.Numero == s.Salle;
            }
        }
        recherche.Parent.reset();
        operations->FicheCours()->Reinitialiser(DomainePlein);
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(sousFamilleOfferte);
    EXPECT_TRUE(laboTrouve);
    // Both rooms were created with the same values apart from their names, so membership of the
    // ticked sub-family is what separates them.
    EXPECT_FALSE(autreTrouvee);
}

// A parent course whose first child is imposed, imposed courses locked for a single selection:
// the search sheet keeps the weeks of the other child only, and those weeks alone stay editable.
TEST(RechercheSallesLibresBaseOuverte, LaFicheDeRechercheLaisseLesFilsVerrouilles)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    TypeDomaine semaines, editables, affichage;
    int32_t sessions = -1;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        // Makes one course and returns its number. Place and duration are the same for all three
        // courses, so they differ by parentage, state and weeks alone.
        auto creer = [&](TypeParenteCours AParente, TypeEtatCours AEtat, const TypeDomaine& ASemaines) {
            TypeCours c;
            ABase.XiCours()->InitialiserArticle(c);
            c.ParenteCours = AParente;
            c.Etat = AEtat;
            c.Place = 6;
            c.Duree = 1;
            c.DomaineCours = c.DomainePotentiel = ASemaines;
            // Derived from the weeks given, so the two cannot disagree: weeks 6 to 10 give 5.
            c.NombreSemaines = ASemaines.NombreSemaines();
            c.EstVisualisable = c.DansDomaine = true;
            return ABase.XiCours()->CreerCS(c);
        };
        // The parent spans weeks 1 to 10 and the children split them without overlap: 1 to 5 for
        // the imposed one, 6 to 10 for the placed one. Any week in the result can thus be traced
        // to one child.
        const uint32_t pere = creer(TypeParenteCours::CoursPere, TypeEtatCours::Pose, test::Intervalle(1, 10));
        const uint32_t impose = creer(TypeParenteCours::CoursFils, TypeEtatCours::Impose, test::Intervalle(1, 5));
        const uint32_t pose = creer(TypeParenteCours::CoursFils, TypeEtatCours::Pose, test::Intervalle(6, 10));
        for (const uint32_t fils : {impose, pose}) {
            TypeRelationParenteCours parente{0, pere, fils};
            (void)ABase.XiRelationParenteCours()->CreerCS(parente);
        }
        t->Commit();
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        // Kept to be put back after the search, since the next call replaces the locked states in
        // the user's settings.
        const TypeEnsembleEtatCours avant = parametres->EtatsOuLeVerrouillageEstActif(true);
        parametres->SetEtatsOuLeVerrouillageEstActifEnMono({TypeEtatCours::Impose});
        affichage = parametres->DomaineAffichage();
        TContexteOperationsCoursProgramme* operations = programme.Operations();
        ASSERT_TRUE(operations && operations->FicheCours() && programme.Fiche());
        operations->FicheCours()->Reinitialiser(DomainePlein);
        // The parent alone is put on the sheet; the children are linked to it through the relation
        // records made above.
        operations->FicheCours()->AjouterLesCours({pere});
        {
            // The world is built directly, without a screen. It is given the base and the course
            // operations, and the block ends its life before the settings are restored and the
            // sheet is emptied.
            TMondeRechercheSallesLibresProgramme monde(
                TSourcesMondeSallesLibres{ABase, *operations, programme.Fiche()->EcransListes()});
            const TFicheRechercheSalles f =
                monde.PreparerFiche(TypeRechercheSalle::tr_RechercheSallePourCours, DomainePlein, 1);
            semaines = f.DomaineFiche;
            editables = f.MasqueEditable;
            sessions = monde.FicheRecherche().NombreDeSessionsFiche;
        }
        parametres->SetEtatsOuLeVerrouillageEstActifEnMono(avant);
        operations->FicheCours()->Reinitialiser(DomainePlein);
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    // A precondition of the checks that follow: if the displayed weeks did not cover 1 to 10,
    // weeks could be absent from the sheet for a reason other than the lock.
    ASSERT_TRUE(Inclut(affichage, test::Intervalle(1, 10)));
    EXPECT_EQ(semaines, test::Intervalle(6, 10));
    // The editable mask is tested by disjunction and inclusion, not equality, so weeks after 10 do
    // not affect the result.
    EXPECT_TRUE(Disjoints(editables, test::Intervalle(1, 5)));
    EXPECT_TRUE(Inclut(editables, test::Intervalle(6, 10)));
    // One session for each week left: 10 weeks of the parent less the 5 of the locked child.
    EXPECT_EQ(sessions, 5);
}

// Booking a room from the room list in a base that has no booking subject: the search runs
// behind a waiting box that is gone once it ends, and "Créer" makes the subject and a course of
// that subject in the ticked room.
TEST(RechercheSallesLibresBaseOuverte, UneReservationCreeLaMatiereManquanteEtLeCours)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    // The waiting-box flag starts true and the subject count below starts at 1, both failing
    // values, so a callback that stops early does not pass for a clean result.
    bool ecran = false, reservation = false, salleTrouvee = false, creerActif = false, patienceApres = true;
    uint32_t matieresAvant = 1, matiereCreee = 0;
    TypeDomaine semainesSalle;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        // The label comes from the same function the program offers for it, so the search for the
        // subject does not depend on a text copied into the test.
        const QString nom = LibelleReservationSalles();
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        // The reference base's booking subject, if any, goes by another name.
        for (auto it = ABase.XiMatiere()->Numeros(); it.Suivant();) {
            TypeMatiere m = ABase.XiMatiere()->Get(it.Courant());
            if (m.Libelle != nom)
                continue;
            // Renaming keeps the subject's number, so courses that refer to it remain linked, yet
            // a search by label no longer finds it.
            m.Libelle = QStringLiteral("Ancienne réservation essai");
            ABase.XiMatiere()->ModifierArticle(it.Courant(), m);
        }
        const uint32_t salle = CreerSalleLibre(ABase, QStringLiteral("Salle à réserver essai"));
        t->Commit();
        // Counts again after the commit. The result must be 0, otherwise a subject found at the
        // end could be one that was there before the booking.
        matieresAvant = 0;
        for (auto it = ABase.XiMatiere()->Numeros(); it.Suivant();)
            matieresAvant += ABase.XiMatiere()->Get(it.Courant()).Libelle == nom ? 1 : 0;

        // Set before the screen is made, because the list in use decides its mode: from the room
        // list it is expected to open for booking and not for placing a course.
        DefinirGenreListeCourant(TypeGenreListe::GL_Salle);
        {
            // The inner block destroys the screen before the base is read again and the list kind
            // is reset.
            test::TRechercheSallesLibresEssai recherche;
            ecran = recherche.Ecran != nullptr;
            if (recherche.Ecran) {
                reservation = recherche.Ecran->Mode() == TypeRechercheSalle::tr_ReservationSalle;
                // The room scope outlives the screen: every room, whatever ran before.
                if (auto* toutes = recherche.Ecran->findChild<QRadioButton*>(QStringLiteral("ToutesLesSalles")))
                    test::CocherCase(*toutes, true);
                salleTrouvee = test::ChoisirSalleLibreEssai(*recherche.Ecran, salle).has_value();
                // Cleared just before the scan, so that true means a visible waiting box was
                // found. A box that still exists but is hidden does not count.
                patienceApres = false;
                for (QWidget* w : QApplication::topLevelWidgets())
                    patienceApres = patienceApres || (w->isVisible() && dynamic_cast<TSXCustomPatienceSkinnable*>(w) != nullptr);
                auto* creer = recherche.Ecran->findChild<QPushButton*>(QStringLiteral("PlacerCreerLeCours"));
                // The button may be missing, so the pointer is tested first; the click below
                // depends on both conditions.
                creerActif = creer && creer->isEnabled();
                if (creerActif)
                    QTest::mouseClick(creer, Qt::LeftButton);
            }
        }
        // Finds the subject by label, since the screen does not hand its number to the test. With
        // no match the number stays 0, and the courses are not searched.
        for (auto it = ABase.XiMatiere()->Numeros(); it.Suivant();)
            if (ABase.XiMatiere()->Get(it.Courant()).Libelle == nom)
                matiereCreee = it.Courant();
        if (matiereCreee != 0)
            for (const uint32_t c : ABase.XiCours()->NumerosArticlesDeMatiereNumero(matiereCreee))
                semainesSalle = TypeDomaine(semainesSalle.Masquee()
                                            | ABase.XiRelationCours()->GetDomaineDeCoursEtRessource(c, salle).Masquee());
        // The list kind is process-wide and would otherwise carry over to the next test in the
        // same run.
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(ecran);
    EXPECT_TRUE(reservation);
    EXPECT_EQ(matieresAvant, 0u);
    EXPECT_TRUE(salleTrouvee);
    EXPECT_FALSE(patienceApres);
    EXPECT_TRUE(creerActif) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_NE(matiereCreee, 0u);
    EXPECT_FALSE(semainesSalle.EstVide());
}
