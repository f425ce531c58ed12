// The subject contributions on a base the program opened: the program started on a copy of the
// reference base with the guest connected. A class of the base follows a cursus of the test
// (two subjects, hours of one course type, both taken) and is selected in the classes list's
// published selection. The frame the registry makes under "TFicheAffichageApportMatiere" shows
// that cursus and its subjects; its course-creation button opens the course creation dialog on
// that class; a check unticked in a cell reaches the base through the resource-cursus service.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/PersonnalisationCursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "screens/cursus/apports/AffichageCursusDePromo.h"
#include "screens/cursus/apports/EcrAffApportMatiere.h"
#include "screens/cursus/creation/EcrLstCreationCoursDuCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "controls/testing/ClicsEssai.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

// The course creation dialog once it shows: its resource noted, then cancelled.
struct TCreationCoursVueEssai
{
    bool Vue = false;
    QObject Garde;

    void Programmer(int32_t AEssais = 400)
    {
        QTimer::singleShot(5, &Garde, [this, AEssais] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TFicheListeCreationCoursDuCursus*>(w); f && f->isVisible()) {
                    Vue = true;
                    test::CliquerBouton(*f->BtnAnnuler());
                    return;
                }
            if (AEssais > 0)
                Programmer(AEssais - 1);
            else if (QWidget* modale = QApplication::activeModalWidget())
                modale->hide();
        });
    }
};

} // namespace

TEST(ApportsMatiereBaseOuverte, LeCursusDUnePromotionSesCochesEtLaCreationDesCours)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool ecran = false, cursusMontre = false, boutonActif = false, decoche = false;
    TCreationCoursVueEssai creation;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        uint32_t classe = 0;
        for (const uint32_t n : ABase.XiRessource()->NumerosArticles()) {
            TypeRessource r;
            if (ABase.XiRessource()->TryGet(n, r) && r.Genre == TypeGenreRessource::Classe && !r.Nom.isEmpty()) {
                classe = n;
                break;
            }
        }
        std::vector<uint32_t> matieres;
        for (const uint32_t m : ABase.XiMatiere()->FIndexParLibelleEtCodeMatiere->NumerosArticles())
            if (m != ABase.XiMatiere()->FNumeroArticleVide && matieres.size() < 2)
                matieres.push_back(m);
        const std::vector<uint32_t> types = ABase.XiTypologieCours()->NumerosArticlesSaufTypologieAucun();
        ASSERT_NE(classe, 0u);
        ASSERT_EQ(matieres.size(), 2u);
        ASSERT_FALSE(types.empty());

        // The class follows a cursus of the test for the whole year and takes both subjects' hours.
        uint32_t lien = 0, apport = 0;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeCursus c;
            ABase.XiCursus()->InitialiserArticle(c);
            c.Libelle = QStringLiteral("Cursus des apports");
            c.Code = QStringLiteral("CAPP");
            const uint32_t cursus = ABase.XiCursus()->CreerCS(c);
            TypeRessourceCursus l;
            ABase.XiRessourceCursus()->InitialiserArticle(l);
            l.NumeroRessource = classe;
            l.NumeroCursus = cursus;
            l.NumeroCalendrier = ABase.XiRessource()->Get(classe).NumeroCalendrier;
            lien = ABase.XiRessourceCursus()->CreerCS(l);
            for (const uint32_t m : matieres) {
                TypeMatiereCursus e;
                ABase.XiMatiereCursus()->InitialiserArticle(e);
                e.NumeroMatiere = m;
                e.GenreApport = TypeGenreApport::ApportCursus;
                e.NumeroElement = cursus;
                const uint32_t entree = ABase.XiMatiereCursus()->CreerCS(e);
                TypeApportCursus a;
                ABase.XiApportCursus()->InitialiserArticle(a);
                a.NumeroMatiereCursus = entree;
                a.NumeroType = types.front();
                a.QuotiteMatiere = 2000;
                const uint32_t n = ABase.XiApportCursus()->CreerCS(a);
                apport = apport == 0 ? n : apport;
                TypePersonnalisationCursus p;
                ABase.XiPersonnalisationCursus()->InitialiserArticle(p);
                p.NoRessourceCursus = lien;
                p.NoApportCursus = n;
                (void)ABase.XiPersonnalisationCursus()->CreerCS(p);
            }
            t->Commit();
        }
        auto& selection = InfosListes()[size_t(TypeGenreListe::GL_Classe)].Selection;
        selection.Vider();
        selection.Ajouter(test::RelationDeRessourceEssai(ABase, classe));

        auto parent = FairePossede<QWidget>();
        parent->resize(1000, 700);
        QPointer<TFicheAffichageApportMatiere> fiche = dynamic_cast<TFicheAffichageApportMatiere*>(
            TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(TFicheAffichageApportMatiere::NomClasse), parent.get()));
        ecran = fiche != nullptr;
        if (!fiche) {
            selection.Vider();
            return;
        }
        fiche->AfficherDansParent(parent.get());
        parent->show();
        fiche->resize(900, 500);
        fiche->Actualiser();
        const TAffichageCursusDePromo& table = fiche->Table();
        // The class may follow other cursus of the base: the test's own shows its heading and
        // its two subjects.
        int32_t entetes = 0, lignesDuCursus = 0;
        for (int32_t l = 1; l <= table.NombreArticlesVisibles(); ++l) {
            const TypeAffichageCursusDePromo* L = table.GetElementDeLigne(l);
            if (L->EstLigneCumulCursusPeriode && L->CursusEtPeriode.contains(QStringLiteral("Cursus des apports")))
                ++entetes;
            else if (L->EstLigneMatiere() && L->NumerosRessourceCursus == std::vector<uint32_t>{lien})
                ++lignesDuCursus;
        }
        cursusMontre = entetes == 1 && lignesDuCursus == 2;

        // The course creation opens on the class.
        boutonActif = fiche->BtnCreationCours()->isEnabled();
        creation.Programmer();
        test::CliquerBouton(*fiche->BtnCreationCours());

        // The check of the first contribution's cell, clicked: the class no longer takes it.
        int32_t ligne = 0;
        for (int32_t l = 1; l <= table.NombreArticlesVisibles(); ++l)
            if (const TypeAffichageCursusDePromo* L = table.GetElementDeLigne(l); L->ApportDeType(types.front())
                                                                                  && L->ApportDeType(types.front())->NumeroApportCursus == apport)
                ligne = l;
        TOzMStringList& grille = *fiche->ListeApportMatiere()->Liste();
        const QString nom = QString::number(ABase.XiTypologieCours()->Get(types.front()).Ident);
        const int32_t col = grille.PositionAfficheeColonne(grille.NumeroColonneParNom(nom)) - 1;
        if (ligne > 0 && col >= 0) {
            const int32_t row = grille.FixedRows() + ligne - 1;
            const QRect cellule = grille.CellRect(col, row);
            fiche->PositionSouris = [cellule] { return QPoint(cellule.left() + 5, cellule.center().y()); };
            bool valide = false;
            fiche->AppliquerEdition(col, row, valide);
            decoche = valide && ABase.XiPersonnalisationCursus()->NumeroArticleDeRessourceCursusEtApportCursus(lien, apport) == 0;
        }
        fiche->Retirer();
        Possede<QWidget> fin(fiche.data());
        selection.Vider();
    });
    ASSERT_TRUE(programme.BaseOuverte);
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    EXPECT_TRUE(ecran);
    EXPECT_TRUE(cursusMontre) << messages;
    EXPECT_TRUE(boutonActif);
    EXPECT_TRUE(creation.Vue) << messages;
    EXPECT_TRUE(decoche) << messages;
}
