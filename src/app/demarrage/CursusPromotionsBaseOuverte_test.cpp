// "Affecter un cursus" on a base the program opened: the base's first class with a calendar is
// selected in the class list, the dialog of the cursus of promotions opens on it, the cursus is
// picked for the whole year in the real pick list, "Valider" is pressed, and the base then has
// the class follow that cursus for the year.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/ItemSelecEnVueEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/ContenuEssai.h"
#include "controls/selection/SXSelec.h"
#include "controls/testing/ClicsEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/ressources/Ressource.h"
#include "screens/listes/classes/AffichageChoixCursus.h"
#include "screens/listes/classes/FicheChoixCursusDePromo.h"
#include "screens/listes/classes/InfoColonneOVChoixCursusDePromo.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Two chained polls answer two windows, one opened from the other. The test callback chooses a
// class and a cursus, sets the current list and its selection, arms the first poll and sends the
// menu command. The first poll waits for the dialog, arms the second, then double-clicks the cell
// that opens the pick list; the second picks the cursus and validates. Once the command has
// returned, the base is asked which cursus the class follows. The list kind and the selection are
// shared program state, so the callback clears them before it ends.
template <class T>
T* FenetreVisibleCursusPromo()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<T*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// Once the dialog shows: the year's cursus is picked in the pick list, then "Valider".
struct TAffectationCursusEssai
{
    // Number of the cursus to pick, set by the test before Programmer is called; 0 means none
    // chosen yet.
    uint32_t Cursus = 0;
    bool DialogueVu = false;
    bool ChoixVu = false;
    QObject Garde;

    // Same retry scheme as Programmer: 5 ms a shot, one try less at each miss, and ChoixVu left
    // false when the tries run out.
    void RepondreChoix(int32_t AEssais = 400)
    {
        QTimer::singleShot(5, &Garde, [this, AEssais] {
            TSXSelec* boite = FenetreVisibleCursusPromo<TSXSelec>();
            // A visible selection box is not enough: its content must be the cursus one, otherwise
            // the look counts as a miss and is tried again.
            auto* contenu = boite ? dynamic_cast<TContenuSelecCursus*>(boite->Contenu()) : nullptr;
            if (!contenu) {
                if (AEssais > 0)
                    RepondreChoix(AEssais - 1);
                return;
            }
            ChoixVu = true;
            for (uint32_t l = 1; l <= contenu->TableAffichage().NombreLignes(); ++l)
                if (contenu->TableAffichage().GetNoCursusDeLigne(l) == Cursus)
                    test::CliquerItemEnVue(boite, int32_t(l) - 1);
            test::CliquerBouton(*boite->BoutonValider());
        });
    }
    void Programmer(int32_t AEssais = 400)
    {
        QTimer::singleShot(5, &Garde, [this, AEssais] {
            TFicheChoixCursusDePromo* fiche = FenetreVisibleCursusPromo<TFicheChoixCursusDePromo>();
            if (!fiche) {
                if (AEssais > 0)
                    Programmer(AEssais - 1);
                return;
            }
            DialogueVu = true;
            // Armed before the double click, because the pick list opens during that click and has
            // to be answered from a timer.
            RepondreChoix();
            // The first line's cursus cell double-clicked opens the pick list.
            TOzMStringList& lignes = *fiche->LstChoixCursus()->Liste();
            // The displayed position counts from 1 while the cell click takes a column from 0: a
            // cursus column shown second has position 2 and is clicked as column 1.
            const int32_t colonneCursus =
                lignes.PositionAfficheeColonne(lignes.NumeroColonneParNom(QString::fromLatin1(NomColCursus))) - 1;
            test::DoubleCliquerCellule(*fiche->LstChoixCursus(), colonneCursus, 1);
            // Comes after the double click, so the dialog is validated with the picked cursus in
            // its line.
            test::CliquerBouton(*fiche->BtnValider());
        });
    }
};

} // namespace

TEST(CursusPromotionsBaseOuverte, AffecterUnCursusLeDonnePourLAnneeALaClasse)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    uint32_t classe = 0, calendrier = 0, suivi = 0;
    TAffectationCursusEssai affectation;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        TFicheMenus* menus = app ? app->FicheMenus() : nullptr;
        ASSERT_NE(menus, nullptr);
        for (const uint32_t n : ABase.XiRessource()->NumerosArticles()) {
            TypeRessource r;
            // The calendar is required because the final question to the base is asked for this
            // class on this very calendar.
            if (ABase.XiRessource()->TryGet(n, r) && r.Genre == TypeGenreRessource::Classe && !r.Nom.isEmpty()
                && r.NumeroCalendrier != 0) {
                classe = n;
                calendrier = r.NumeroCalendrier;
                break;
            }
        }
        ASSERT_NE(classe, 0u) << "the reference base has a class with a calendar";
        // The base's cursus, or one of the test's own when it has none.
        for (const uint32_t n : ABase.XiCursus()->NumerosArticles())
            if (affectation.Cursus == 0 && !ABase.XiCursus()->Get(n).Libelle.isEmpty())
                affectation.Cursus = n;
        // Still 0 only when no cursus of the base has a name. The one made here is committed
        // before the command, so the pick list can offer it.
        if (affectation.Cursus == 0) {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeCursus c;
            ABase.XiCursus()->InitialiserArticle(c);
            c.Libelle = QStringLiteral("Licence des promotions");
            c.Code = QStringLiteral("LICPROMO");
            affectation.Cursus = ABase.XiCursus()->CreerCS(c);
            t->Commit();
        }
        ASSERT_NE(affectation.Cursus, 0u);

        // The command works on the current list's selection, so both are set before it is sent.
        DefinirGenreListeCourant(TypeGenreListe::GL_Classe);
        auto& selection = InfosListes()[size_t(TypeGenreListe::GL_Classe)].Selection;
        selection.Vider();
        // The selection does not take the class's number but that of its relation row, which the
        // helper finds from the class.
        selection.Ajouter(test::RelationDeRessourceEssai(ABase, classe));
        // Has to precede the command, which shows the dialog the poll is waiting for.
        affectation.Programmer();
        QAction item;
        menus->Executer(TypeCommandeMenu::CmdAffecterCursusClick, &item);
        suivi = ABase.XiRessourceCursus()->NumeroCursusDeLaRessourceSurLaPeriodeDuCalendrier(classe, calendrier, 0);
        // Leaves the shared state empty for what runs next. The last ASSERT of the callback stands
        // before the state is touched, so no early return can skip this clearing.
        selection.Vider();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(affectation.DialogueVu);
    EXPECT_TRUE(affectation.ChoixVu);
    // Reads the outcome in the base and not on the screen: a pick that was clicked but not
    // recorded fails here.
    EXPECT_EQ(suivi, affectation.Cursus) << messages;
    for (const QString& m : programme.Messages)
        EXPECT_FALSE(m.contains(QStringLiteral("pas encore disponible"))) << m.toStdString();
}
