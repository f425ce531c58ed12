// The list-column dialog on real widgets over a default catalogue: fixed columns red and kept,
// entries not allowed left out, the services display's restrictions, the family boxes, the sort
// reset, the default widths, and "Fermer" against "Annuler".

#include "screens/parametres/colonnes/FicheEditionDesListes.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/formes/SXPanelTitre.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/SXSkinTransfert.h"
#include "controls/testing/ClicsEssai.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "screens/parametres/colonnes/testing/ListeColonnesFactice.h"
#include "timetable/testing/GlobalesEssai.h"
#include "users/parametres/ParametresUtilisateurAffichageTri.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace orv {
namespace {

using A = TypeAttributColonne;
using L = TypeEnumereListe;
using F = TypeFamilleServiceProf;
using Noms = std::vector<QString>;

// Drives the real dialog over a catalogue, a list double and sort settings that the fixture owns,
// with the screen's callbacks replaced by lambdas that store a value or count calls. The dialog
// keeps its own context from construction, so a test changes Contexte first, then calls Ouvrir or
// OuvrirAffichee, then clicks and compares the windows with the catalogue, the list and the
// counters. Contexte describes the room list unless a test changes it.
class FicheEditionDesListesEssai : public ::testing::Test
{
protected:
    FicheEditionDesListesEssai()
    {
        // OptionsDebug gives access to state shared by the whole process, so it is put back to its
        // defaults here and again in the destructor; otherwise one test's options would reach the
        // next.
        OptionsDebug() = TypeOptionsDebug();
        Catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        // The list double receives the room columns in rank order. Tests that switch
        // Contexte.Genre to another kind keep this same list.
        for (uint32_t n : Catalogue.NumerosParRang(L::ListeAffichageSalle))
            Liste.Ajouter(Catalogue.Table().Get(n).NomColonne);
        Contexte.Catalogue = &Catalogue;
        Contexte.Genre = L::ListeAffichageSalle;
        Contexte.Liste = &Liste;
        Contexte.Tri = &Tri;
        Contexte.FamilleServiceProf = [this] { return Famille; };
        Contexte.DefinirFamilleServiceProf = [this](F AFamille) { Famille = AFamille; };
        Contexte.MettreAJourColonnes = [this] { ++MisesAJour; };
        // Works out the permissions again with the arguments the catalogue was built with, so the
        // call does not change the access level under test.
        Contexte.RetirerColonnesNonProposees = [this] {
            Catalogue.InitialiserAutorisationsCatalogue(TypeAcces::Modification, false);
        };
        Contexte.RafraichirServices = [this] { ++RafraichissementsServices; };
    }
    ~FicheEditionDesListesEssai() override { OptionsDebug() = TypeOptionsDebug(); }

    // Fills the windows by calling Remplir directly, because Executer would block until the dialog
    // is closed. The reference returned is good only until Fiche is reset or assigned again.
    TFicheEditionDesListes& Ouvrir()
    {
        Fiche = FairePossede<TFicheEditionDesListes>(Contexte);
        Fiche->Remplir();
        return *Fiche;
    }
    // The dialog opened and on show at its own size, as the program shows it, for the clicks.
    TFicheEditionDesListes& OuvrirAffichee()
    {
        Ouvrir().show();
        // Lets the pending show and layout events run, so that rows and buttons have their real
        // geometry before a click is aimed at them.
        QApplication::processEvents();
        return *Fiche;
    }
    TSXSkinListe* Destination() const { return Fiche->OzMSelectionColonnes->FenetreDestination(); }
    TSXSkinListe* Origine() const { return Fiche->OzMSelectionColonnes->FenetreOrigine(); }
    // Gives the row counted from 1, as ElementDeLigne expects, and 0 when the name is absent: the
    // second name of a window gives 1 + 1 = 2. A result above 0 therefore means that the window
    // shows the column.
    int32_t LigneDe(bool AOrigine, const QString& ANom) const
    {
        const Noms noms = AOrigine ? Fiche->NomsOrigine() : Fiche->NomsDestination();
        const auto it = std::find(noms.begin(), noms.end(), ANom);
        return it == noms.end() ? 0 : int32_t(it - noms.begin()) + 1;
    }
    // The row clicked in that list, on show.
    void Selectionner(TSXSkinListe* AListe, int32_t ALigne) { test::CliquerLigne(*AListe, uint32_t(ALigne)); }
    // Moves the catalogue's cursor to the entry and returns a copy, so a caller has to ask again
    // after a change. A failed search is recorded as a test failure, but the function still
    // returns the current entry.
    TypeInfosColonne Entree(L AListe, const char* ANom)
    {
        EXPECT_TRUE(Catalogue.ChercherInfosColonneParNom(AListe, QLatin1String(ANom))) << ANom;
        return Catalogue.Courant();
    }
    bool Visible(const char* ANom) { return Entree(L::ListeAffichageSalle, ANom).Attributs.Contient(A::ColVisible); }

    test::TGlobalesBaseOVEssai Globales;
    TCatalogueColonnes Catalogue;
    test::TListeColonnesFactice Liste;
    TParametresUtilisateurAffichageTri Tri;
    F Famille = F::SansFamille;
    int MisesAJour = 0;
    int RafraichissementsServices = 0;
    TContexteEditionDesListes Contexte;
    // Declared last so that it is destroyed first: its destructor may still have to roll back the
    // transaction, which needs the catalogue, the list and the settings above.
    Possede<TFicheEditionDesListes> Fiche;
};

TEST_F(FicheEditionDesListesEssai, ColonneFixeEnRougeEtGardeeAffichee)
{
    TFicheEditionDesListes& fiche = OuvrirAffichee();
    const int32_t ligne = LigneDe(false, QStringLiteral("ColSalleNom"));
    ASSERT_GT(ligne, 0);
    Selectionner(Destination(), ligne);
    EXPECT_FALSE(fiche.OzMSelectionColonnes->BtnEnlever()->isEnabled());
    // Past the disabled button, as no user can: the fixed column stays all the same.
    fiche.OzMSelectionColonnes->PasserSelectionVersOrigine();
    EXPECT_GT(LigneDe(false, QStringLiteral("ColSalleNom")), 0) << "une colonne fixe ne quitte pas les affichées";
    EXPECT_TRUE(Visible("ColSalleNom"));

    // Only the fixed column's title is written in red (the dialog shown at its own size).
    fiche.show();
    QApplication::processEvents();
    // The fixed column's row is still selected from the click above; the selection is removed so
    // that its highlight plays no part in the pixels counted.
    Destination()->DeselectionnerLignes();
    const QImage image = Destination()->grab().toImage();
    int rouges = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Adds 1 for a clearly red pixel. Pure red (255, 0, 0) counts, while white (255, 255,
            // 255) fails on green and blue, and black fails on red.
            rouges += c.red() > 180 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_GT(rouges, 0);
}

TEST_F(FicheEditionDesListesEssai, EntreeNonAutoriseeDansAucuneFenetre)
{
    // The permissions are withdrawn before the dialog opens, since Remplir reads them from the
    // catalogue when it fills the windows.
    Catalogue.ModifierAttributsColonne(L::ListeAffichageSalle, QStringLiteral("ColSalleEff"), {A::ColAutorise}, false);
    Catalogue.ModifierAttributsColonne(L::ListeAffichageSalle, QStringLiteral("ColSalleSite"), {A::ColAutorise}, false);
    TFicheEditionDesListes& fiche = Ouvrir();
    for (const char* nom : {"ColSalleEff", "ColSalleSite"}) {
        EXPECT_EQ(LigneDe(false, QLatin1String(nom)), 0) << nom;
        EXPECT_EQ(LigneDe(true, QLatin1String(nom)), 0) << nom;
    }
    // An allowed but hidden column is on the left, which proves that the zeros above do not come
    // from an empty window.
    EXPECT_GT(LigneDe(true, QStringLiteral("ColSalleNomComplet")), 0);
    EXPECT_TRUE(fiche.LargeursParDefaut->isEnabled());
    // The dialog is not shown in this test, so isVisible would be false whatever the panel's
    // state; isVisibleTo tells whether the panel would appear along with the dialog.
    EXPECT_FALSE(fiche.PanelBouton->isVisibleTo(&fiche));
}

TEST_F(FicheEditionDesListesEssai, ServicesLargeursEtMonteeSousLesFixesDesactivees)
{
    Contexte.AffichageServicesActif = true;
    Contexte.GenreService = TypeGenreService::ServiceProf;
    Contexte.Genre = L::ListeAffichageServiceProf;
    TFicheEditionDesListes& fiche = OuvrirAffichee();
    EXPECT_FALSE(fiche.LargeursParDefaut->isEnabled());
    EXPECT_TRUE(fiche.PanelBouton->isVisibleTo(&fiche));
    const Noms affichees = fiche.NomsDestination();
    EXPECT_EQ(std::count(affichees.begin(), affichees.end(), QStringLiteral("ColBidonSP")), 0) << "la colonne factice n'est pas offerte";
    // The first movable column under the fixed ones.
    auto mobile = [&](int32_t ALigne) { return fiche.PassageAutorise(fiche.ElementDeLigne(false, ALigne)); };
    // Looks for the first movable row directly below a fixed one, starting at 2 because each row
    // is compared with the one above. With rows 1 to 3 fixed and row 4 movable it gives 4; without
    // such a boundary it stays 0 and the assertion stops the test.
    int32_t premiere = 0;
    for (int32_t l = 2; l <= int32_t(affichees.size()) && premiere == 0; ++l)
        if (mobile(l) && !mobile(l - 1))
            premiere = l;
    ASSERT_GT(premiere, 1) << "des colonnes fixes viennent d'abord";
    Selectionner(Destination(), premiere);
    EXPECT_FALSE(fiche.AutoriserBoutonHaut());
    EXPECT_TRUE(fiche.AutoriserBoutonBas());
    EXPECT_FALSE(fiche.OzMSelectionColonnes->BtnUp()->isEnabled());
    // One row lower, the neighbour above is movable, so the move up is allowed again: what blocks
    // it is the fixed column above, not the services display as such.
    Selectionner(Destination(), premiere + 1);
    EXPECT_TRUE(fiche.AutoriserBoutonHaut());
    Selectionner(Destination(), premiere - 1);
    EXPECT_FALSE(fiche.AutoriserBoutonBas()) << "une colonne fixe ne descend pas";
}

TEST_F(FicheEditionDesListesEssai, CasesFamillesExclusivesEtBasculantes)
{
    Contexte.AffichageServicesActif = true;
    Contexte.GenreService = TypeGenreService::ServiceProf;
    Contexte.Genre = L::ListeAffichageServiceProf;
    Famille = F::AvecFamilleMatiere;
    TFicheEditionDesListes& fiche = OuvrirAffichee();
    EXPECT_TRUE(fiche.CheckBoxMatiere->Checked());
    // Each click starts from the state left by the one before, so the order matters. From the
    // subject families, box 2 switches straight to the diploma families, and box 2 again leaves
    // none; box 1 then does the same for the subject families.
    const struct
    {
        int Tag;
        F Attendue;
    } clics[] = {{2, F::AvecFamilleClasse}, {2, F::SansFamille}, {1, F::AvecFamilleMatiere}, {1, F::SansFamille}};
    for (const auto& c : clics) {
        test::CliquerCase(c.Tag == 1 ? *fiche.CheckBoxMatiere : *fiche.CheckBoxClasse);
        EXPECT_EQ(Famille, c.Attendue) << c.Tag;
        EXPECT_EQ(fiche.CheckBoxMatiere->Checked(), c.Attendue == F::AvecFamilleMatiere);
        EXPECT_EQ(fiche.CheckBoxClasse->Checked(), c.Attendue == F::AvecFamilleClasse);
    }
    // One refresh for each of the four clicks, read before the cancel so that only the clicks are
    // counted.
    EXPECT_EQ(RafraichissementsServices, 4);
    test::CliquerBouton(*fiche.BtnAnnuler);
    // The last click left SansFamille, so the subject families can only be back because the cancel
    // restored the opening choice.
    EXPECT_EQ(Famille, F::AvecFamilleMatiere) << "Annuler remet le choix de l'ouverture";
}

TEST_F(FicheEditionDesListesEssai, ColonneDeTriMasqueeRemetLeTriParDefautQueLAnnulationRend)
{
    for (const bool annuler : {false, true}) {
        SCOPED_TRACE(annuler ? "Annuler" : "Fermer");
        // The "Fermer" pass leaves the column hidden for good, so each pass starts from a
        // catalogue built afresh.
        Catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        Tri = TParametresUtilisateurAffichageTri();
        // The sort is set in both places that hold it, the user's settings and the list itself,
        // because the dialog has to reset and restore the two together.
        Tri.ChampsListeSalle = uint8_t(TypeColonneSalle::ColSalleEff);
        Liste.Tri = QStringLiteral("ColSalleEff");
        TFicheEditionDesListes& fiche = OuvrirAffichee();
        const int32_t ligne = LigneDe(false, QStringLiteral("ColSalleEff"));
        ASSERT_GT(ligne, 0);
        test::CliquerLigne(*Destination(), uint32_t(ligne));
        test::CliquerBouton(*fiche.OzMSelectionColonnes->BtnEnlever());
        EXPECT_FALSE(Visible("ColSalleEff"));
        EXPECT_FALSE(Liste.ColonneAfficheeParNom(QStringLiteral("ColSalleEff")));
        EXPECT_EQ(Tri.ChampsListeSalle, colonnestri::ColSalleNom);
        EXPECT_EQ(Liste.Tri, QStringLiteral("ColSalleNom"));

        // The column comes back on cancel, and so does the sort that was on it.
        test::CliquerBouton(annuler ? *fiche.BtnAnnuler : *fiche.BtnFermer);
        EXPECT_EQ(Visible("ColSalleEff"), annuler);
        EXPECT_EQ(Tri.ChampsListeSalle, annuler ? uint8_t(TypeColonneSalle::ColSalleEff) : colonnestri::ColSalleNom);
        EXPECT_EQ(Liste.Tri, annuler ? QStringLiteral("ColSalleEff") : QStringLiteral("ColSalleNom"));
        // The settings stay marked as modified only when the change is kept; a cancelled dialog
        // leaves nothing marked.
        EXPECT_EQ(Tri.FSontModifies, !annuler);
        // Ends this dialog before the next pass rebuilds the catalogue and replaces the settings
        // it works on.
        Fiche.reset();
    }
}

TEST_F(FicheEditionDesListesEssai, LargeursParDefautDuCatalogue)
{
    ASSERT_TRUE(Catalogue.ChercherInfosColonneParNom(L::ListeAffichageSalle, QStringLiteral("ColSalleEff")));
    Catalogue.Courant().Taille.fill(999);
    // Courant is only the working entry; without this call the widths of 999 would not be stored,
    // and the button would have nothing to correct.
    ASSERT_TRUE(Catalogue.EnregistrerCourant());
    test::CliquerBouton(*OuvrirAffichee().LargeursParDefaut);
    const TypeInfosColonne e = Entree(L::ListeAffichageSalle, "ColSalleEff");
    EXPECT_EQ(e.Taille, (TypeTableauTaille{28, 32, 32, 40, 40, 40, 40, 200}));
    // The list follows at once: its column takes 40, one of the default widths above, without
    // waiting for "Fermer".
    EXPECT_EQ(Liste.Colonnes[QStringLiteral("ColSalleEff")].Largeur, 40);
}

TEST_F(FicheEditionDesListesEssai, FermerGardeAnnulerRemetTout)
{
    for (const bool annuler : {false, true}) {
        SCOPED_TRACE(annuler ? "Annuler" : "Fermer");
        Catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        MisesAJour = 0;
        TFicheEditionDesListes& fiche = OuvrirAffichee();
        const Noms avant = fiche.NomsDestination();
        // ColSalleEff hidden, the last shown column moved up once.
        test::CliquerLigne(*Destination(), uint32_t(LigneDe(false, QStringLiteral("ColSalleEff"))));
        test::CliquerBouton(*fiche.OzMSelectionColonnes->BtnEnlever());
        const Noms apresMasque = fiche.NomsDestination();
        // Rows count from 1, so the size of the list is also the number of its last row.
        test::CliquerLigne(*Destination(), uint32_t(apresMasque.size()));
        test::CliquerBouton(*fiche.OzMSelectionColonnes->BtnUp());
        Noms attendu = apresMasque;
        // One move up exchanges the last two names: A, B, C becomes A, C, B.
        std::swap(attendu[attendu.size() - 1], attendu[attendu.size() - 2]);
        EXPECT_EQ(fiche.NomsDestination(), attendu);
        // Hiding the column did not ask for this update; only the move did, hence 1 after both
        // actions.
        EXPECT_EQ(MisesAJour, 1) << "la liste reprend ses colonnes après la montée";
        test::CliquerBouton(annuler ? *fiche.BtnAnnuler : *fiche.BtnFermer);
        EXPECT_TRUE(fiche.Termine());
        Fiche.reset();

        // Read the catalogue again through a new dialog.
        const Noms relues = Ouvrir().NomsDestination();
        EXPECT_EQ(relues, annuler ? avant : attendu);
        EXPECT_EQ(Visible("ColSalleEff"), annuler);
        // "Annuler" makes the list take its columns once more, 1 + 1 = 2, while "Fermer" adds
        // nothing because the list is already up to date.
        EXPECT_EQ(MisesAJour, annuler ? 2 : 1);
        Fiche.reset();
    }
}

TEST_F(FicheEditionDesListesEssai, CasePartitionsSurLaListeDesPromotionsSeulement)
{
    bool partitions = false;
    int rafraichissements = 0;
    Contexte.Genre = L::ListeAffichageClasse;
    Contexte.PartitionDansListe = [&] { return partitions; };
    Contexte.DefinirPartitionDansListe = [&](bool A) { partitions = A; };
    Contexte.RafraichirListeClasses = [&] { ++rafraichissements; };
    // The list kind is already the promotion list here, yet the panel stays hidden:
    // ListeClassesCourante decides, not Genre.
    EXPECT_FALSE(Ouvrir().PanelListePromotions->isVisibleTo(Fiche.get())) << "pas sur une autre liste";
    Contexte.ListeClassesCourante = true;
    // A new dialog is needed, because the one already open received its context before the flag
    // was set.
    TFicheEditionDesListes& fiche = Ouvrir();
    EXPECT_TRUE(fiche.PanelListePromotions->isVisibleTo(&fiche));
    EXPECT_FALSE(fiche.CBAfficherPartitionDsListePromo->Checked());
    fiche.show();
    QApplication::processEvents();
    test::CocherCase(*fiche.CBAfficherPartitionDsListePromo, true);
    EXPECT_TRUE(partitions);
    EXPECT_EQ(rafraichissements, 1);
    test::CliquerBouton(*fiche.BtnAnnuler);
    // The box writes through its own callback, outside the catalogue transaction, so the rollback
    // does not touch it.
    EXPECT_TRUE(partitions) << "Annuler ne remet pas ce choix";
}

TEST_F(FicheEditionDesListesEssai, OuvertureModaleFermeeParLaCroixAnnule)
{
    // Queued before the modal call, which does not return until the dialog closes; the timer fires
    // inside the dialog's own event loop and does the clicking from there.
    QTimer::singleShot(0, [this] {
        // OuvrirPersonnalisationDesListes creates its own dialog and Fiche stays empty, so the
        // dialog is looked for among the visible top-level windows.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* fiche = dynamic_cast<TFicheEditionDesListes*>(w); fiche && fiche->isVisible()) {
                test::CliquerBouton(*fiche->OzMSelectionColonnes->BtnAucun());
                EXPECT_FALSE(Visible("ColSalleEff"));
                test::CliquerBouton(*fiche->Titre()->ControleBouton(EnumBoutonTitre::Fermer));
                return;
            }
        ADD_FAILURE() << "pas de dialogue affiché";
    });
    OuvrirPersonnalisationDesListes(Contexte);
    EXPECT_TRUE(Visible("ColSalleEff")) << "la croix vaut Annuler";
    EXPECT_TRUE(Visible("ColSalleNom"));
}

} // namespace
} // namespace orv
