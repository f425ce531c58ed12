// The course-list columns on a base the program opened: the course list takes its columns from
// the base's column catalogue, so a course column the user moved, widened and hid, saved with
// the base, comes back so in the course list at the next opening.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "app/mondes/cours/ColonnesListeCoursProgramme.h"
#include "presentation/colonnes/ListeColonnesCatalogue.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"

#include <gtest/gtest.h>

#include <map>

using namespace orv;

namespace {

// A course list control with a few course columns.
class TControleCoursEssai : public IListeColonnesCatalogue
{
public:
    // What the list was last told about one column. The starting values (width 0, position -1,
    // hidden) differ from those the test expects for the class column, so position 1, width 222
    // and shown can only come from the applied settings.
    struct Colonne
    {
        int32_t Largeur = 0, Position = -1;
        bool Affichee = false;
    };
    TControleCoursEssai()
    {
        // Only these five names exist at first; AColonne answers false for any other name.
        for (const char* nom : {"ColCoursMatiere", "ColCoursProf", "ColCoursClasse", "ColCoursSalle", "ColCoursJourHeure"})
            Colonnes[QString::fromLatin1(nom)] = {};
    }
    void DefinirVisible(bool) override {}
    bool AColonne(const QString& ANom) const override { return Colonnes.count(ANom) != 0; }
    int32_t PositionOrdreColonneParNom(const QString& ANom) const override
    {
        // An unknown name gives -1, and the test comes first because at() throws on a missing key.
        return AColonne(ANom) ? Colonnes.at(ANom).Position : -1;
    }
    // operator[] adds a missing name, so after a setter call on an unknown column AColonne would
    // answer true for it.
    void ModifierLargeurColonneParNom(const QString& ANom, int32_t ALargeur) override { Colonnes[ANom].Largeur = ALargeur; }
    void DeplacerColonneParNom(const QString& ANom, int32_t APosition) override { Colonnes[ANom].Position = APosition; }
    void AutoriserColonneParNom(const QString&, bool) override {}
    void AfficherColonneParNom(const QString& ANom, bool AValeur) override { Colonnes[ANom].Affichee = AValeur; }
    void RendreColonneEditableParNom(const QString&, bool) override {}
    bool ColonneAfficheeParNom(const QString& ANom) const override { return AColonne(ANom) && Colonnes.at(ANom).Affichee; }
    void DefinirColonneTri(const QString&) override {}

    std::map<QString, Colonne> Colonnes;
};

// Taille holds one width per resolution class. The width is written under this index and both
// apply calls pass the same class; with another one, the 222 stored below would not be the width
// looked up.
constexpr TypeGenreResolution Classe = TypeGenreResolution::Taille1024X768;

} // namespace

// Two runs on the same base path: the first changes the catalogue and saves, the second reopens
// the base and applies the columns to a fresh control.
TEST(ColonnesListeCoursBaseOuverte, ColonneDeplaceeRetrouveeDansLaListeDeCours)
{
    // Between bases: nothing applied, nothing visible.
    {
        TControleCoursEssai controle;
        EXPECT_FALSE(
            AppliquerColonnesListeCoursProgramme(nullptr, controle, TypeEnumereListe::ListeAffichageCours, Classe, false));
        EXPECT_TRUE(ColonnesCoursVisiblesProgramme(nullptr, TypeEnumereListe::ListeAffichageCours).EstVide());
    }

    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());

    // Set inside the run and checked after it: an ASSERT that fails in the lambda leaves only the
    // lambda, so this stays false.
    bool enregistree = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV&) {
        auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(&ANet);
        // The catalogue is reached through the user-side base type; a failed cast gives null here
        // and stops the run at the assertion.
        TCatalogueColonnes* catalogue = net ? CatalogueColonnes(*net) : nullptr;
        ASSERT_NE(catalogue, nullptr);
        // The user moves the class column to the front, widens it and hides the rooms.
        catalogue->Table().ModifierRangColonne(TypeEnumereListe::ListeAffichageCours, QStringLiteral("ColCoursClasse"), 1);
        // The search places Courant() on the class column, so it must succeed before the width and
        // attribute are changed there; EnregistrerCourant then stores that record.
        ASSERT_TRUE(catalogue->ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageCours,
                                                          QStringLiteral("ColCoursClasse")));
        catalogue->Courant().Taille[size_t(Classe)] = 222;
        catalogue->Courant().Attributs.Inclure(TypeAttributColonne::ColVisible);
        ASSERT_TRUE(catalogue->EnregistrerCourant());
        // The final false takes ColVisible away from the room column, leaving its other attributes
        // out of the call.
        catalogue->ModifierAttributsColonne(TypeEnumereListe::ListeAffichageCours, QStringLiteral("ColCoursSalle"),
                                            {TypeAttributColonne::ColVisible}, false);
        // Saving has to come last in this run, since the second run sees only what the base kept.
        enregistree = CreerGestionnaireFichier(QString(), NetBaseCourante())->EnregistrerLaBaseCourante();
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(enregistree);

    // Declared outside the lambda, like the two results below, so that the checks can read them
    // once the run has ended.
    TControleCoursEssai controle;
    bool appliquee = false;
    TypeEnsembleColonnesCours visibles;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        appliquee =
            AppliquerColonnesListeCoursProgramme(&ABase, controle, TypeEnumereListe::ListeAffichageCours, Classe, false);
        visibles = ColonnesCoursVisiblesProgramme(&ABase, TypeEnumereListe::ListeAffichageCours);
    });
    ASSERT_TRUE(programme.BaseOuverte);
    ASSERT_TRUE(appliquee);
    // Rank 1 given to the catalogue is expected as position 1 in the control, with no shift
    // between the two.
    const TControleCoursEssai::Colonne& classe = controle.Colonnes[QStringLiteral("ColCoursClasse")];
    EXPECT_EQ(classe.Position, 1);
    EXPECT_EQ(classe.Largeur, 222);
    EXPECT_TRUE(classe.Affichee);
    EXPECT_FALSE(controle.Colonnes[QStringLiteral("ColCoursSalle")].Affichee);
    // This set is computed from the base without the control, so it checks the saved visibility by
    // a second path.
    EXPECT_TRUE(visibles.Contient(TypeColonneCours::ColCoursClasse));
    EXPECT_FALSE(visibles.Contient(TypeColonneCours::ColCoursSalle));
    // The teacher cannot be hidden from the course list: it stays shown.
    EXPECT_TRUE(visibles.Contient(TypeColonneCours::ColCoursProf));
}
