// Drops on the timetable grids of the program over a copy of the reference base: a teacher, a
// room and a requested-room line of the course sheet dragged out of the sheet with the mouse and
// released over a grid. On the grid of the tab that shows the resource's kind the grid shows it;
// on the first grid of another tab's display the program goes to the same display of the
// resource's tab with the resource's row selected. No question is asked, the sheet's course
// keeps its resources and a copy of the base saved afterwards is the one saved before. The
// Delete key on the same teacher line still removes the teacher from the course.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "app/testing/CoursProgrammeEssai.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransOperationsCoursProgramme.h"
#include "business/rubriques/Rubrique.h"
#include "business/services/EnveloppesRessources.h"
#include "controls/listes/OzMStringList.h"
#include "controls/selection/SXMListe.h"
#include "controls/selection/SXMultiListes.h"
#include "data/base/NetBaseTrans.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "domain/cours/RelationCours.h"
#include "domain/reservations/DemandeReservation.h"
#include "operations/fiche/FicheCours.h"
#include "screens/cours/fiche/CommandesFicheCours.h"
#include "screens/cours/fiche/EcrFicheCours.h"
#include "screens/cours/fiche/GestionFicheCours.h"
#include "screens/listes/groupes/EcrListeGroupe.h"
#include "screens/listes/personnes/AffichageListeRegroupement.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "screens/planning/cadres/FrameGrille.h"
#include "screens/planning/emploidutemps/FicheAffichageGrilleOZM.h"
#include "screens/planning/emploidutemps/FrameEnsembleGrilleSelecteur.h"
#include "screens/planning/grille/SXGrilleCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationDemandeReservationSalleInitiale.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "values/testing/DomaineEssai.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The frames declare no meta-object of their own, so the search is by dynamic type.
template <typename T>
T* VisibleSousFenetre(QWidget* AFenetre)
{
    if (!AFenetre)
        return nullptr;
    for (QWidget* w : AFenetre->findChildren<QWidget*>())
        if (auto* t = dynamic_cast<T*>(w); t && w->isVisible())
            return t;
    return nullptr;
}

void Tourner()
{
    for (int passe = 0; passe < 3; ++passe) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// The row ALigne (data rows from 1) of the list scrolled into view, pressed, dragged past the drag threshold and
// released over the screen point ACible, as a planner drags a line out of a list.
void GlisserLigneVers(TOzMCustomAbstractList& AListe, int32_t ALigne, const QPoint& ACible)
{
    QWidget* vue = AListe.viewport();
    AListe.SetTopRow(AListe.FixedRows() + ALigne - 1);
    const QPoint depart = AListe.CellRect(AListe.FixedCols(), AListe.FixedRows() + ALigne - 1).center();
    QTest::mousePress(vue, Qt::LeftButton, Qt::NoModifier, depart);
    QTest::mouseMove(vue, depart + QPoint(30, 30));
    QCursor::setPos(ACible);
    QTest::mouseRelease(vue, Qt::LeftButton, Qt::NoModifier, vue->mapFromGlobal(ACible));
    Tourner();
}

QByteArray CopieDeLaBase(TNetBaseTrans& ANet, const QString& AFichier)
{
    const IPtr<IErreur> erreur = ANet.EnregistrerUneCopieSous(AFichier, false);
    QFile f(AFichier);
    return !erreur && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The test's own teacher, rooms and course: the teacher teaches it in room S1, and a request
// of the course asks for room S2.
struct TCoursEssai
{
    uint32_t Prof = 0, Salle = 0, SalleDemandee = 0, Cours = 0, Demande = 0;
};

TCoursEssai CreerCoursEssai(TNetBaseTrans& ANet, TBaseXiOV& ABase)
{
    TCoursEssai r;
    r.Prof = CreerProfesseurViaService(ABase, QStringLiteral("DEPOT"), QStringLiteral("Depot"), QStringLiteral("Essai"), 0).Valeur();
    r.Salle = CreerSalleViaService(ABase, QStringLiteral("DEPS1"), QStringLiteral("Salle depot 1"), 20).Valeur();
    r.SalleDemandee = CreerSalleViaService(ABase, QStringLiteral("DEPS2"), QStringLiteral("Salle depot 2"), 20).Valeur();
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    r.Cours = test::CreerCoursPoseEssai(ABase, r.Prof, test::Intervalle(10, 12), std::nullopt, true);
    TypeRelationCours salle;
    ABase.XiRelationCours()->InitialiserArticle(salle);
    salle.NumeroCours = r.Cours;
    salle.NumeroRessource = r.Salle;
    salle.Genre = TypeGenreRessource::Salle;
    salle.DomaineRelation = test::Intervalle(10, 12);
    (void)ABase.XiRelationCours()->CreerCS(salle);
    TypeDemandeReservation d;
    ABase.XiDemandeReservation()->InitialiserArticle(d);
    d.GenreDemandeur = TypeDemandeurDemandeReservation::ddrProfesseur;
    d.NumeroDemandeur = r.Prof;
    d.NumeroCours = r.Cours;
    d.DomaineDemande = test::Intervalle(10, 12);
    r.Demande = ABase.XiDemandeReservation()->CreerCS(d);
    TypeRelationDemandeReservationSalleInitiale initiale;
    initiale.NumeroDemandeReservation = r.Demande;
    initiale.NumeroRessource = r.SalleDemandee;
    (void)ABase.XiRelationDemandeReservationSalleInitiale()->CreerCS(initiale);
    t->Commit();
    return r;
}

QString Adresse(const char* AOnglet)
{
    return QStringLiteral("PLANNINGS.%1.GRILLEOZMNG").arg(QLatin1String(AOnglet));
}

QString AdresseCourante()
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    if (!moteur)
        return {};
    return moteur->DonnerIDAffichageCourant(0) + QLatin1Char('.') + moteur->DonnerIDAffichageCourant(1)
           + QLatin1Char('.') + moteur->DonnerIDAffichageCourant(2);
}

} // namespace

TEST(DepotSurGrilleBaseOuverte, UneLigneDeLaFicheLacheeSurUneGrilleLaMontreSansRienRetirer)
{
    struct Cas
    {
        const char* Nom;
        int32_t Liste;         // the sheet's list of the line
        const char* Onglet;    // the tab shown when the line is dropped on its first grid
        const char* Attendu;   // the tab shown afterwards
        TypeGenreListe Genre;  // the list that selects the resource
    };
    const Cas cas[] = {
        {"enseignant, grille de son onglet", 2, "PROFESSEURS", "PROFESSEURS", TypeGenreListe::GL_Professeur},
        {"enseignant, autre onglet", 2, "SALLES", "PROFESSEURS", TypeGenreListe::GL_Professeur},
        {"salle, grille de son onglet", TCommandesFicheCours::ListeSalles, "SALLES", "SALLES", TypeGenreListe::GL_Salle},
        {"salle, autre onglet", TCommandesFicheCours::ListeSalles, "PROFESSEURS", "SALLES", TypeGenreListe::GL_Salle},
        {"salle demandee, grille de son onglet", TCommandesFicheCours::ListeDemandes, "SALLES", "SALLES",
         TypeGenreListe::GL_Salle},
        {"salle demandee, autre onglet", TCommandesFicheCours::ListeDemandes, "PROFESSEURS", "SALLES",
         TypeGenreListe::GL_Salle},
    };
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool vu = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        QWidget* fenetre = app->EcranPrincipal();
        ASSERT_NE(fenetre, nullptr);
        TContexteOperationsCoursProgramme* operations = programme.Operations();
        ASSERT_NE(operations, nullptr);
        const TCoursEssai essai = CreerCoursEssai(ANet, ABase);
        ASSERT_NE(essai.Demande, 0u);
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        parametres->SetDomaineAffichage(test::Intervalle(10, 12));
        const QByteArray avant = CopieDeLaBase(ANet, programme.Dossier.filePath(QStringLiteral("avant.orv")));
        ASSERT_FALSE(avant.isEmpty());
        const size_t relations = ABase.XiRelationCours()->NumerosArticlesDeCoursNumero(essai.Cours).size();

        for (const Cas& c : cas) {
            SCOPED_TRACE(c.Nom);
            operations->Ecrans().RendreAffichageCourant(QStringLiteral("PLANNINGS"), QLatin1String(c.Onglet),
                                                        QStringLiteral("GRILLEOZMNG"));
            Tourner();
            // The sheet holds the test's course, as after choosing it in the course list.
            TypeFicheCours* fiche = operations->FicheCours();
            ASSERT_NE(fiche, nullptr);
            fiche->Reinitialiser(parametres->DomaineAffichage());
            fiche->AjouterLesCours({essai.Cours});
            TGestionFicheCours* gestion = operations->Ecrans().FicheCours();
            ASSERT_NE(gestion, nullptr);
            gestion->AfficherFicheCours(false);
            Tourner();
            TFicheCours* feuille = gestion->Fenetre();
            ASSERT_NE(feuille, nullptr);
            auto* affichage = VisibleSousFenetre<TFicheAffichageGrilleOZM>(fenetre);
            ASSERT_NE(affichage, nullptr);
            TFrameGrille* frame = affichage->EnsembleFrameGrille()->Frame(0);
            ASSERT_NE(frame->Grille(), nullptr);
            const QPoint cible = frame->Grille()->mapToGlobal(frame->Grille()->rect().center());
            ASSERT_EQ(FrameGrilleSousPoint(cible), frame) << "the grid lies under the drop point";

            // The line of the resource in its list, dragged out of the sheet onto the grid.
            const uint32_t numero = c.Liste == 2 ? essai.Prof
                                    : c.Liste == TCommandesFicheCours::ListeSalles ? essai.Salle
                                                                                    : essai.Demande;
            const TypeGenreRubrique genre = TypeGenreRubrique(c.Liste - 1);
            const TRubrique* ligne = fiche->ChercherTRubrique(numero, genre);
            ASSERT_NE(ligne, nullptr);
            TOzMStringList* liste = feuille->MultiListes()->Liste(c.Liste)->Liste();
            programme.Messages.clear();
            GlisserLigneVers(*liste, int32_t(fiche->NumeroDeLaRubriqueDansLeGenre(ligne)) - 1, cible);

            const uint32_t montree = c.Liste == TCommandesFicheCours::ListeDemandes ? essai.SalleDemandee : numero;
            EXPECT_EQ(AdresseCourante(), Adresse(c.Attendu));
            auto* apres = VisibleSousFenetre<TFicheAffichageGrilleOZM>(fenetre);
            ASSERT_NE(apres, nullptr);
            const std::vector<TypeRessourceEx> ressources = apres->EnsembleFrameGrille()->Frame(0)->GetRessources();
            ASSERT_EQ(ressources.size(), 1u);
            EXPECT_EQ(ressources.front().Numero, montree) << "the grid shows the line's resource";
            const TypeInfosListe& entree = SelectionsDesListes()[size_t(c.Genre)];
            EXPECT_EQ(entree.NoElementSelectionne, montree);
            EXPECT_TRUE(entree.Selection.Contient(test::RelationProfesseurEssai(ABase, montree)))
                << "the resource's row is selected in its list";
            EXPECT_TRUE(programme.Messages.isEmpty()) << programme.Messages.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(ABase.XiRelationCours()->NumerosArticlesDeCoursNumero(essai.Cours).size(), relations);
        }
        EXPECT_EQ(CopieDeLaBase(ANet, programme.Dossier.filePath(QStringLiteral("apres.orv"))), avant)
            << "the base is the one saved before the drops";

        // The keyboard still removes the line.
        TGestionFicheCours* gestion = operations->Ecrans().FicheCours();
        TypeFicheCours* fiche = operations->FicheCours();
        fiche->Reinitialiser(parametres->DomaineAffichage());
        fiche->AjouterLesCours({essai.Cours});
        gestion->AfficherFicheCours(false);
        Tourner();
        const TRubrique* ligne = fiche->ChercherTRubrique(essai.Prof, TypeGenreRubrique::RubProfesseur);
        ASSERT_NE(ligne, nullptr);
        TSXMListe* lignes = gestion->Fenetre()->MultiListes()->Liste(2);
        // The teacher's line clicked, which gives its list the focus, then Delete.
        test::CliquerLigne(*lignes, uint32_t(fiche->NumeroDeLaRubriqueDansLeGenre(ligne) - 1));
        TOzMStringList* liste = lignes->Liste();
        ASSERT_TRUE(liste->hasFocus());
        QTest::keyClick(liste, Qt::Key_Delete);
        Tourner();
        EXPECT_TRUE(ABase.XiRelationCours()->NumerosArticlesDeCoursEtRessource(essai.Cours, essai.Prof).empty())
            << "Delete removes the teacher from the course";
        vu = true;
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(vu);
}

// A row of the group list or of the teacher list dragged onto the first or the second grid of
// its display: the grid shows the resource, the list asks nothing and deletes nothing, and the
// base saved afterwards is the one saved before.
TEST(DepotSurGrilleBaseOuverte, UneLigneDeListeLacheeSurUneGrilleLaMontreSansQuestion)
{
    struct Cas
    {
        const char* Nom;
        const char* Onglet;
        int32_t Grille; // the frame the row is dropped on
    };
    const Cas cas[] = {
        {"groupe, premiere grille", "GROUPES", 0},
        {"groupe, seconde grille", "GROUPES", 1},
        {"enseignant, premiere grille", "PROFESSEURS", 0},
        {"enseignant, seconde grille", "PROFESSEURS", 1},
    };
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool vu = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        QWidget* fenetre = app->EcranPrincipal();
        TContexteOperationsCoursProgramme* operations = programme.Operations();
        ASSERT_NE(operations, nullptr);
        const TCoursEssai essai = CreerCoursEssai(ANet, ABase);
        const uint32_t groupe = CreerGroupe(ABase, QStringLiteral("DEPG"), QStringLiteral("Groupe depot"), 12).Valeur();
        ASSERT_NE(groupe, 0u);
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        parametres->SetDomaineAffichage(test::Intervalle(10, 12));
        const QByteArray avant = CopieDeLaBase(ANet, programme.Dossier.filePath(QStringLiteral("avant.orv")));
        ASSERT_FALSE(avant.isEmpty());

        for (const Cas& c : cas) {
            SCOPED_TRACE(c.Nom);
            const bool groupes = QLatin1String(c.Onglet) == QLatin1String("GROUPES");
            const uint32_t ressource = groupes ? groupe : essai.Prof;
            operations->Ecrans().RendreAffichageCourant(QStringLiteral("PLANNINGS"), QLatin1String(c.Onglet),
                                                        QStringLiteral("GRILLEOZMNG"));
            Tourner();
            auto* affichage = VisibleSousFenetre<TFicheAffichageGrilleOZM>(fenetre);
            ASSERT_NE(affichage, nullptr);
            affichage->EnsembleFrameGrille()->SetNombreGrille(2);
            Tourner();
            TFrameGrille* frame = affichage->EnsembleFrameGrille()->Frame(c.Grille);
            ASSERT_NE(frame, nullptr);
            ASSERT_NE(frame->Grille(), nullptr);
            const QPoint cible = frame->Grille()->mapToGlobal(frame->Grille()->rect().center());
            ASSERT_EQ(FrameGrilleSousPoint(cible), frame);

            // The resource's row in its list.
            TSXSkinListe* liste = nullptr;
            uint32_t rang = 0, nombre = 0;
            const auto chercher = [&](auto& ATable) {
                nombre = ATable.NombreArticlesVisibles();
                for (uint32_t r = 1; r <= nombre && rang == 0; ++r)
                    if (ATable.NumeroDuRang(r) == ressource)
                        rang = r;
            };
            if (groupes) {
                auto* ecran = VisibleSousFenetre<TFicheListeGroupe>(fenetre);
                ASSERT_NE(ecran, nullptr);
                liste = ecran->Liste();
                chercher(*ecran->TableAffichage());
            } else {
                auto* ecran = VisibleSousFenetre<TFicheListeProfesseur>(fenetre);
                ASSERT_NE(ecran, nullptr);
                liste = ecran->Liste();
                chercher(*ecran->TableAffichage());
            }
            ASSERT_NE(rang, 0u) << "the row is listed";
            programme.Messages.clear();
            GlisserLigneVers(*liste->Liste(), int32_t(rang), cible);

            EXPECT_EQ(AdresseCourante(), Adresse(c.Onglet));
            const std::vector<TypeRessourceEx> ressources = frame->GetRessources();
            ASSERT_EQ(ressources.size(), 1u);
            EXPECT_EQ(ressources.front().Numero, ressource) << "the grid shows the row's resource";
            EXPECT_TRUE(programme.Messages.isEmpty()) << programme.Messages.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(ABase.XiRessource()->Existe(ressource)) << "nothing is deleted";
        }
        EXPECT_EQ(CopieDeLaBase(ANet, programme.Dossier.filePath(QStringLiteral("apres.orv"))), avant)
            << "the base is the one saved before the drops";
        vu = true;
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(vu);
}
