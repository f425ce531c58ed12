// The course creation from a cursus on a base the program opened: a promotion given a cursus
// of 20 hours of a 2-hour course type through the services, the dialog opened for it by the
// program's subject-contribution screen, "Créer" pressed: the course made is loaded into the
// course sheet, and the base read back after its save: the courses of the promotion are there
// with their type and cursus.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/ClicsEssai.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "screens/cursus/apports/EcrAffApportMatiere.h"
#include "users/parametres/InfosListes.h"

#include "data/acces/ServicesCursus.h"
#include "data/base/NetBaseTrans.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/GenreApport.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Exception.h"
#include "screens/cursus/creation/EcrLstCreationCoursDuCursus.h"
#include "screens/cursus/creation/LignesCreationCoursDuCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <QApplication>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace orv;

namespace {

// Once the dialog shows, counts its course lines and presses "Créer".
struct TCreationEssai
{
    // Stays false when the dialog never showed, so the test can tell a missing dialog from one
    // without course lines.
    bool Vu = false;
    int LignesDeCours = 0;
    // Holds the value of the last course line read; it speaks for the whole dialog only when
    // LignesDeCours is 1, which the test checks too.
    int32_t NbSeance = 0;
    // Context object of the timers: when this struct is destroyed, a pending shot is dropped
    // instead of running on a dead this.
    QObject Garde;

    // Looks for the dialog every 5 ms, rearming itself with one try fewer each time: 400 means a
    // first look and up to 400 more, about two seconds. Call it before the click that opens the
    // dialog, so that the timer can fire from an event loop which that click enters.
    void Programmer(int32_t AEssais = 400)
    {
        QTimer::singleShot(5, &Garde, [this, AEssais] {
            TFicheListeCreationCoursDuCursus* fiche = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TFicheListeCreationCoursDuCursus*>(w); f && f->isVisible())
                    fiche = f;
            if (fiche == nullptr) {
                if (AEssais > 0)
                    Programmer(AEssais - 1);
                // Out of tries: nothing is pressed and the fields keep their initial values, which
                // the expectations then report.
                return;
            }
            Vu = true;
            for (int32_t i = 0; i < fiche->Lignes().Liste().NbElement(); ++i)
                if (const TAffichageCreationCoursDuCursus* l = fiche->Lignes().Liste().AccederAuIemeElement(i);
                    l->EstLigneDeCours()) {
                    ++LignesDeCours;
                    NbSeance = l->NbSeance;
                }
            // Pressed last, after the lines are read, since the click may close the dialog and
            // take its lines away.
            test::CliquerBouton(*fiche->BtnValider());
        });
    }
};

// Tallies over the courses of one subject. The last two count subsets of Nombre, so a course with
// the wrong type or without the cursus shows as a lower number.
struct TCoursDuCursus
{
    int Nombre = 0;
    int AvecType = 0;
    int AvecCursus = 0;
};

// Used on the live base and again on the reread copy, so both are judged alike. Courses that can't
// be read or have another subject are skipped.
TCoursDuCursus CoursDeLaMatiere(TBaseXiOV& ABase, uint32_t AMatiere, uint32_t AType, uint32_t ACursus)
{
    TCoursDuCursus r;
    for (uint32_t c : ABase.XiCours()->NumerosArticles()) {
        TypeCours cours;
        if (!ABase.XiCours()->TryGet(c, cours) || cours.NumeroMatiere != AMatiere)
            continue;
        ++r.Nombre;
        r.AvecType += cours.NumeroTypologie == AType ? 1 : 0;
        // The service answers for a whole set of courses; passing a set of one turns it into a
        // question about this course alone.
        r.AvecCursus += ABase.XiRelationCoursCursus()->LeCursusEstDansTousLesCours(ACursus, {c}) ? 1 : 0;
    }
    return r;
}

} // namespace

TEST(CreationCoursCursusBaseOuverte, CreerFaitLesCoursDuCursusRelusApresLaSauvegarde)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    const QString copie = programme.Dossier.filePath(QStringLiteral("relue.orv"));
    // Declared outside the callback because the second run looks up the reread base by these same
    // numbers.
    uint32_t matiere = 0, type = 0, cursus = 0;
    TCoursDuCursus apres;
    std::vector<uint32_t> crees;
    std::set<uint32_t> dansLaFiche;
    TCreationEssai creation;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        uint32_t promo = 0;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeMatiere m;
            ABase.XiMatiere()->InitialiserArticle(m);
            m.Libelle = QStringLiteral("Matière du cursus créé");
            matiere = ABase.XiMatiere()->CreerCS(m);
            TypeTypologieCours ty;
            ABase.XiTypologieCours()->InitialiserArticle(ty);
            ty.Nom = QStringLiteral("Deux heures");
            // A duration is counted in places, not hours: with 4 places per hour, for example, two
            // hours make 8. The assertion on PlacesParHeureValides below covers this conversion.
            ty.Duree = int32_t(ABase.ParametresTemps()->PlacesParHeure() * 2);
            type = ABase.XiTypologieCours()->CreerCS(ty);
            TypeRessource r;
            ABase.XiRessource()->InitialiserRessource(r, TypeGenreRessource::Classe);
            r.Nom = QStringLiteral("Promotion du cursus");
            r.NombreSalles = 1;
            promo = ABase.XiRessource()->CreerCS(r);
            // Its row in the classes list, which the list's selection names.
            TypeRelationRessources rangee;
            // Both sides of the relation name the promotion itself: the row stands for the class
            // alone, not for a link between two resources.
            rangee.GenreRessource1 = rangee.GenreRessource2 = TypeGenreRessource::Classe;
            rangee.NumeroRessource1 = rangee.NumeroRessource2 = promo;
            rangee.NomRessource1 = rangee.NomRessource2 = r.Nom;
            rangee.EstExtrait = rangee.EstVisualisable = true;
            (void)ABase.XiRelationRessources()->CreerCS(rangee);
            t->Commit();
        }
        // A failed ASSERT here leaves only the callback; the test body goes on after Executer and
        // its own checks still run.
        ASSERT_TRUE(matiere && type && promo);
        // The link names the promotion's own calendar; period 0 is the whole year.
        const uint32_t calendrier = ABase.XiRessource()->Get(promo).NumeroCalendrier;
        ASSERT_TRUE(ABase.ParametresTemps()->PlacesParHeureValides());

        // The cursus, its subject of 20 hours and the promotion following it, through the services.
        const auto* proxies = ANet.ProxiesServicesLocaux();
        const IPtr<IServiceCursus> sCursus = DonnerServiceCursus(proxies);
        const IPtr<IServiceMatiereCursus> sMatieres = DonnerServiceMatiereCursus(proxies);
        const IPtr<IServiceRessourceCursus> sSuivis = DonnerServiceRessourceCursus(proxies);
        ASSERT_TRUE(sCursus && sMatieres && sSuivis);
        // Turns an Exception into a failure naming the call, without stopping the callback. Later
        // calls depend on numbers filled by earlier ones, so the assertion after them stops the
        // test if one is still zero.
        const auto appel = [](const char* ANom, const std::function<void()>& AAppel) {
            try {
                AAppel();
            } catch (const Exception& e) {
                ADD_FAILURE() << ANom << " : " << e.Message().toStdString();
            }
        };
        appel("Creer", [&] { sCursus->Creer(QStringLiteral("Cursus des cours créés"), QStringLiteral("CCC"), cursus); });
        uint32_t matiereCursus = 0, apport = 0, lien = 0;
        appel("CreerPourLElementDuGenre", [&] {
            sMatieres->CreerPourLElementDuGenre(matiere, TypeGenreApport::ApportCursus, cursus,
                                               TypeNatureApport::NA_Obligatoire, 0, 0, matiereCursus);
        });
        // The 20 hours split into courses of the two-hour type give 20 / 2 = 10 sessions, the
        // NbSeance expected at the end.
        appel("ModifierQuotite", [&] { sMatieres->ModifierQuotite(matiereCursus, type, 2000, apport); });
        appel("AffecterUnCursusALaRessource", [&] { sSuivis->AffecterUnCursusALaRessource(promo, cursus, calendrier, 0, lien); });
        appel("PersonnaliserLeCursus", [&] { sSuivis->PersonnaliserLeCursus(lien, matiereCursus, type, true); });
        ASSERT_TRUE(cursus && matiereCursus && lien);

        // The program's subject-contribution screen, the promotion selected in the classes list:
        // its button opens the dialog; the courses made are loaded into the course sheet.
        auto& selection = InfosListes()[size_t(TypeGenreListe::GL_Classe)].Selection;
        // This selection is shared by the whole program, so it is emptied first to leave the
        // promotion alone in it, and emptied again once the screen is done.
        selection.Vider();
        selection.Ajouter(test::RelationDeRessourceEssai(ABase, promo));
        auto parent = FairePossede<QWidget>();
        parent->resize(1000, 700);
        QPointer<TFicheAffichageApportMatiere> ecran = dynamic_cast<TFicheAffichageApportMatiere*>(
            TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(TFicheAffichageApportMatiere::NomClasse), parent.get()));
        ASSERT_NE(ecran.data(), nullptr);
        ecran->AfficherDansParent(parent.get());
        parent->show();
        // A click gives the button the focus first: its window is the active one, as on screen.
        parent->activateWindow();
        (void)QTest::qWaitForWindowActive(parent.get());
        ecran->resize(900, 500);
        ecran->Actualiser();
        // Snapshot taken just before the click: the created courses are those whose numbers are
        // missing from it.
        const std::vector<uint32_t> avant = ABase.XiCours()->NumerosArticles();
        creation.Programmer();
        test::CliquerBouton(*ecran->BtnCreationCours());
        for (uint32_t c : ABase.XiCours()->NumerosArticles())
            if (std::find(avant.begin(), avant.end(), c) == avant.end())
                crees.push_back(c);
        // Copied out for the checks made after the run. Without operations or a sheet the set
        // stays empty, and the check on it fails rather than crashes.
        if (const TContexteOperationsCoursProgramme* operations = programme.Operations())
            if (const TypeFicheCours* fiche = operations->FicheCours())
                dansLaFiche = fiche->Cours;
        // The subject was made by this test, so no course of the reference base can enter the
        // count.
        apres = CoursDeLaMatiere(ABase, matiere, type, cursus);
        ecran->Retirer();
        // Takes the screen over for deletion. Declared after parent, it is destroyed before it, so
        // the parent never deletes the same widget a second time.
        Possede<QWidget> fin(ecran.data());
        selection.Vider();
        // Copied inside the callback, while the base is still open, so the copy holds what was
        // already written at that moment.
        ASSERT_TRUE(QFile::copy(programme.Base, copie));
    });
    // Joined before the second run, so these failure texts carry the first run's messages only.
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(creation.Vu) << messages;
    EXPECT_EQ(creation.LignesDeCours, 1);
    EXPECT_EQ(creation.NbSeance, 10);
    EXPECT_EQ(apres.Nombre, 1) << messages;
    EXPECT_EQ(apres.AvecType, 1);
    EXPECT_EQ(apres.AvecCursus, 1);
    // Fatal, unlike its neighbours, because front() on an empty vector is undefined.
    ASSERT_EQ(crees.size(), 1u) << messages;
    EXPECT_TRUE(dansLaFiche.contains(crees.front())) << "the created course is loaded into the course sheet";

    // The file as it stood after the creation: reading it replays the commands.
    QFile::setPermissions(copie, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    TCoursDuCursus relus;
    // If the copy doesn't open and the callback isn't run, relus stays at zero and the three
    // counts below fail as well.
    EXPECT_EQ(programme.Executer(copie, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        relus = CoursDeLaMatiere(ABase, matiere, type, cursus);
    }), 0);
    EXPECT_EQ(relus.Nombre, 1);
    EXPECT_EQ(relus.AvecType, 1);
    EXPECT_EQ(relus.AvecCursus, 1);
}
