// The list-column catalogue on a base the program opened: each opened base carries the section
// of the user's settings file that holds it, and a column moved and widened there, written when
// the base is saved, is found so at the next opening.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"

#include <gtest/gtest.h>

#include <optional>

using namespace orv;

namespace {

// Gives the column catalogue attached to an open base, or null when the base is not a
// TSupNetBaseUtilisateur, so callers test the pointer before using it.
TCatalogueColonnes* CatalogueDeLaBase(TNetBaseTrans& ANet)
{
    auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(&ANet);
    return net ? CatalogueColonnes(*net) : nullptr;
}

// Finds the column by name, then returns a copy of the entry the search left current. The copy
// lets the caller keep the values after the run that opened the base has ended. Empty when there
// is no catalogue or no such column.
std::optional<TypeInfosColonne> ColonneSiteDesSalles(TNetBaseTrans& ANet)
{
    TCatalogueColonnes* catalogue = CatalogueDeLaBase(ANet);
    if (!catalogue
        || !catalogue->ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageSalle, QStringLiteral("ColSalleSite")))
        return std::nullopt;
    return catalogue->Courant();
}

} // namespace

TEST(CatalogueColonnesBaseOuverte, ColonneDeplaceeEtElargieRelueALOuvertureSuivante)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());

    // Stays false if an assertion fails in the lambda below, since ASSERT leaves only the lambda
    // and the test goes on.
    bool enregistree = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV&) {
        TCatalogueColonnes* catalogue = CatalogueDeLaBase(ANet);
        ASSERT_NE(catalogue, nullptr) << "aucun catalogue des colonnes sur la base ouverte";
        ASSERT_TRUE(catalogue->ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageSalle,
                                                          QStringLiteral("ColSalleSite")));
        // Courant() is the entry just found, so these edits need the search above to have
        // succeeded.
        catalogue->Courant().Rang = 30;
        catalogue->Courant().Taille[size_t(TypeGenreResolution::Taille1024X768)] = 211;
        catalogue->Courant().Attributs.Inclure(TypeAttributColonne::ColVisible);
        // The edited entry is recorded in the catalogue before the base is saved; the second run
        // reads what that save wrote.
        ASSERT_TRUE(catalogue->EnregistrerCourant());
        enregistree = CreerGestionnaireFichier(QString(), NetBaseCourante())->EnregistrerLaBaseCourante();
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(enregistree);

    std::optional<TypeInfosColonne> relue;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV&) { relue = ColonneSiteDesSalles(ANet); });
    ASSERT_TRUE(programme.BaseOuverte);
    // Stops here when the column was not found, as the lines below dereference the optional.
    ASSERT_TRUE(relue.has_value());
    EXPECT_EQ(relue->Rang, 30u);
    EXPECT_EQ(relue->Taille[size_t(TypeGenreResolution::Taille1024X768)], 211u);
    EXPECT_TRUE(relue->Attributs.Contient(TypeAttributColonne::ColVisible));
}
