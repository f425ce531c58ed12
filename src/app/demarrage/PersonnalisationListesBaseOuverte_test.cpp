// "Personnaliser la liste" on a base the program opened, through the menu form's handler on the
// teachers' tab: a column hidden and the last shown one moved up, then "Fermer": once the base
// is saved and opened again, the user's column settings keep both; with "Annuler" nothing
// changes. The cursus list's key button opens the same dialog on its own list, which then hides
// the column the user took away.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SaisiesListeProgrammeEssai.h"

#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/SXSkinTransfert.h"
#include "controls/testing/ClicsEssai.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/TableItemsMenus.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "screens/cursus/listes/EcrListeCursus.h"
#include "screens/cursus/modules/EcrListeModule.h"
#include "screens/demandes/liste/FicheListeDemandeReservation.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/matieres/ecran/EcrListeMatiere.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"
#include "screens/parametres/colonnes/FicheEditionDesListes.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/InfosListes.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace orv;

namespace {

using Noms = std::vector<QString>;

// The shown columns of the teacher list in rank order, as the catalogue of the open base has them.
Noms ColonnesAfficheesProfesseurs(TNetBaseTrans& ANet)
{
    Noms r;
    auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(&ANet);
    TCatalogueColonnes* catalogue = net ? CatalogueColonnes(*net) : nullptr;
    if (!catalogue)
        return r;
    for (uint32_t n : catalogue->NumerosParRang(TypeEnumereListe::ListeAffichageProf)) {
        const TypeInfosColonne e = catalogue->Table().Get(n);
        if (e.Attributs.Contient(TypeAttributColonne::ColAutorise) && e.Attributs.Contient(TypeAttributColonne::ColVisible))
            r.push_back(e.NomColonne);
    }
    return r;
}

void Selectionner(TSXSkinListe* AListe, int32_t ALigne)
{
    test::CliquerLigne(*AListe, uint32_t(ALigne));
}

} // namespace

TEST(PersonnalisationListesBaseOuverte, FermerGardeAnnulerNeChangeRien)
{
    for (const bool annuler : {false, true}) {
        SCOPED_TRACE(annuler ? "Annuler" : "Fermer");
        test::TProgrammeSurBaseEssai programme(mrYes);
        ASSERT_TRUE(programme.Preparer());
        Noms avant, attendu;
        QString masquee;
        bool dialogue = false, enregistree = false;
        const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV&) {
            auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
            TFicheMenus* menus = app ? app->FicheMenus() : nullptr;
            ASSERT_NE(menus, nullptr);
            if (IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage())
                (void)moteur->PermuterSurAdresse(QStringLiteral("PLANNINGS.PROFESSEURS.LISTE"), false);
            // The tab's display is made by posted calls: the teacher list is in place, and
            // current, before the command opens the dialog over it.
            QCoreApplication::sendPostedEvents();
            ASSERT_EQ(GenreListeCourant(), TypeGenreListe::GL_Professeur);
            avant = ColonnesAfficheesProfesseurs(ANet);
            QTimer::singleShot(0, [&] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    auto* fiche = dynamic_cast<TFicheEditionDesListes*>(w);
                    if (!fiche || !fiche->isVisible())
                        continue;
                    dialogue = true;
                    TSXSkinTransfert& transfert = *fiche->OzMSelectionColonnes;
                    // The first column the user may hide goes to the available ones.
                    const Noms affichees = fiche->NomsDestination();
                    for (int32_t l = 1; l <= int32_t(affichees.size()) && masquee.isEmpty(); ++l)
                        if (fiche->PassageAutorise(fiche->ElementDeLigne(false, l))) {
                            masquee = affichees[size_t(l - 1)];
                            Selectionner(transfert.FenetreDestination(), l);
                            transfert.PasserSelectionVersOrigine();
                        }
                    // The last shown column goes up one place.
                    Selectionner(transfert.FenetreDestination(), transfert.ListeDeDestination.Count());
                    transfert.MonterElement();
                    attendu = fiche->NomsDestination();
                    test::CliquerBouton(*(annuler ? fiche->BtnAnnuler : fiche->BtnFermer));
                    return;
                }
            });
            QAction item;
            menus->Executer(TypeCommandeMenu::CmdPersonnalisationDesListesClick, &item);
            enregistree = CreerGestionnaireFichier(QString(), NetBaseCourante())->EnregistrerLaBaseCourante();
        });
        EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(programme.BaseOuverte);
        ASSERT_TRUE(dialogue) << "le dialogue ne s'est pas ouvert";
        EXPECT_TRUE(enregistree);
        ASSERT_FALSE(masquee.isEmpty());
        ASSERT_GE(attendu.size(), 2u);
        EXPECT_EQ(std::count(attendu.begin(), attendu.end(), masquee), 0);
        for (const QString& m : programme.Messages)
            EXPECT_FALSE(m.contains(QStringLiteral("pas encore disponible"))) << m.toStdString();

        Noms relues;
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV&) {
            relues = ColonnesAfficheesProfesseurs(ANet);
        });
        ASSERT_TRUE(programme.BaseOuverte);
        EXPECT_EQ(relues, annuler ? avant : attendu);
    }
}

namespace {

// A click on the key button of a list frame the program registers, on show at the top of the
// list's right panel, opens the dialog on that list: a column passed to the hidden side and
// "Fermer" leave it hidden in the list.
template <typename TFiche>
void LeBoutonCleOuvreLeDialogue()
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    QString masquee;
    bool dialogue = false, colonneMasquee = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        auto parent = FairePossede<QWidget>();
        parent->resize(1000, 700);
        Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFiche::NomClasse), parent.get()));
        // The lists name the frame until it goes: they forget it first.
        test::TFinListeProgramme fin{cadre, {}};
        auto* liste = dynamic_cast<TFiche*>(cadre.get());
        ASSERT_NE(liste, nullptr);
        liste->AfficherDansParent(parent.get());
        QRect r(0, 0, 1000, 700);
        liste->RetaillerAffichage(nullptr, r);
        liste->ActualiserListe();
        // On show first: the dialog's timer must not run in the wait for the window.
        parent->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(parent.get()));
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* fiche = dynamic_cast<TFicheEditionDesListes*>(w);
                if (!fiche || !fiche->isVisible())
                    continue;
                dialogue = true;
                const Noms affichees = fiche->NomsDestination();
                for (int32_t l = 1; l <= int32_t(affichees.size()) && masquee.isEmpty(); ++l)
                    if (fiche->PassageAutorise(fiche->ElementDeLigne(false, l))) {
                        masquee = affichees[size_t(l - 1)];
                        Selectionner(fiche->OzMSelectionColonnes->FenetreDestination(), l);
                        fiche->OzMSelectionColonnes->PasserSelectionVersOrigine();
                    }
                test::CliquerBouton(*fiche->BtnFermer);
                return;
            }
        });
        // The user clicks the key button at the top of the list's right panel.
        TSXFlatBoutonImage* cle = liste->Liste()->PanelDroite()->Bouton(TBoutonListe::Cle);
        ASSERT_NE(cle, nullptr) << "la liste n'a pas de bouton clé";
        EXPECT_EQ(cle->pos(), QPoint(1, 1));
        EXPECT_EQ(cle->toolTip(), Txt_(u"SupConstPersonnaliserLesColonnesDeLaListe"));
        test::CliquerBouton(*cle);
        colonneMasquee = !masquee.isEmpty() && !liste->Liste()->Liste()->ColonneAfficheeParNom(masquee);
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(dialogue) << "le bouton clé n'a pas ouvert le dialogue";
    ASSERT_FALSE(masquee.isEmpty());
    EXPECT_TRUE(colonneMasquee) << qPrintable(masquee);
}

} // namespace

TEST(PersonnalisationListesBaseOuverte, LeBoutonCleDeLaListeDesCursusOuvreLeDialogue)
{
    LeBoutonCleOuvreLeDialogue<TFicheListeCursus>();
}

TEST(PersonnalisationListesBaseOuverte, LeBoutonCleDeLaListeDesModulesOuvreLeDialogue)
{
    LeBoutonCleOuvreLeDialogue<TFicheListeModules>();
}

TEST(PersonnalisationListesBaseOuverte, LeBoutonCleDeLaListeDesSallesOuvreLeDialogue)
{
    LeBoutonCleOuvreLeDialogue<TFicheListeSalle>();
}

TEST(PersonnalisationListesBaseOuverte, LeBoutonCleDeLaListeDesProfesseursOuvreLeDialogue)
{
    LeBoutonCleOuvreLeDialogue<TFicheListeProfesseur>();
}

TEST(PersonnalisationListesBaseOuverte, LeBoutonCleDeLaListeDesMatieresOuvreLeDialogue)
{
    LeBoutonCleOuvreLeDialogue<TFichelisteMatiere>();
}

TEST(PersonnalisationListesBaseOuverte, LeBoutonCleDeLaListeDesDemandesOuvreLeDialogue)
{
    LeBoutonCleOuvreLeDialogue<TFicheListeDemandeReservation>();
}
