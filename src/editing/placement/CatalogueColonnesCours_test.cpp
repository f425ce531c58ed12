/*
 * Runs the course-list column code against a real catalogue and a fake list control that records
 * what it is told. The fixture builds the catalogue, wraps both sides in the adapters, and
 * Appliquer carries the entries from the catalogue to the control. Tests then compare the
 * control's record with the catalogue. Since searches move the catalogue's current entry, the
 * order of lookups matters in several of them.
 */
#include "editing/placement/CatalogueColonnesCours.h"

#include "business/relations/AccesUtilisateur.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ListeColonnesCatalogue.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/testing/GlobalesEssai.h"
#include "users/parametres/ParametresUtilisateurAffichageTri.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace orv {
namespace {

using CC = TypeColonneCours;
using AC = TypeAttributColonne;
using LC = TypeEnumereListe;

// Reads the same name table as the code under test, so expected names follow it. The index is not
// checked: pass real column values only.
QString NomCours(CC AColonne)
{
    return QString::fromLatin1(TColonnesCours::Noms[size_t(AColonne)]);
}

// A list control with its columns by name, noting what the catalogue makes of them.
class TControleListeCours : public IListeColonnesCatalogue
{
public:
    // The defaults are values a synchronisation is expected to replace: position -1 is also the
    // answer for an unknown column, and the three states start false so that a true one must have
    // been set.
    struct Colonne
    {
        int32_t Largeur = 0;
        int32_t Position = -1;
        bool Autorisee = false, Affichee = false, Editable = false;
    };

    explicit TControleListeCours(std::initializer_list<CC> AColonnes)
    {
        // Only the columns given here exist for AColonne; any other course column counts as
        // missing from the list, which the tests use for the room.
        for (CC c : AColonnes)
            Colonnes[NomCours(c)] = {};
    }
    void DefinirVisible(bool AVisible) override { Visible = AVisible; }
    bool AColonne(const QString& ANom) const override { return Colonnes.count(ANom) != 0; }
    int32_t PositionOrdreColonneParNom(const QString& ANom) const override
    {
        return AColonne(ANom) ? Colonnes.at(ANom).Position : -1;
    }
    // The setters index the map directly, so naming an unknown column would add it and make
    // AColonne true from then on. The synchronisation asks AColonne first, which keeps the set of
    // columns fixed.
    void ModifierLargeurColonneParNom(const QString& ANom, int32_t ALargeur) override { Colonnes[ANom].Largeur = ALargeur; }
    void DeplacerColonneParNom(const QString& ANom, int32_t APosition) override { Colonnes[ANom].Position = APosition; }
    void AutoriserColonneParNom(const QString& ANom, bool AValeur) override { Colonnes[ANom].Autorisee = AValeur; }
    void AfficherColonneParNom(const QString& ANom, bool AValeur) override { Colonnes[ANom].Affichee = AValeur; }
    void RendreColonneEditableParNom(const QString& ANom, bool AValeur) override { Colonnes[ANom].Editable = AValeur; }
    bool ColonneAfficheeParNom(const QString& ANom) const override { return AColonne(ANom) && Colonnes.at(ANom).Affichee; }
    void DefinirColonneTri(const QString& ANom) override { Tri = ANom; }

    std::map<QString, Colonne> Colonnes;
    QString Tri;
    bool Visible = true;
};

// Each test gets a fresh catalogue, control and sort parameters. The debug options outlive the
// fixture, so they are reset both before the catalogue is built and on destruction, leaving no
// setting behind for the next test.
class CatalogueColonnesCoursEssai : public ::testing::Test
{
protected:
    CatalogueColonnesCoursEssai()
    {
        OptionsDebug() = TypeOptionsDebug();
        Catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    }
    ~CatalogueColonnesCoursEssai() override { OptionsDebug() = TypeOptionsDebug(); }

    // Answers a copy, but leaves the catalogue positioned on the entry found. A failed search is
    // reported without stopping the test, and the result is then whatever entry is current.
    TypeInfosColonne Entree(LC AListe, CC AColonne)
    {
        EXPECT_TRUE(Catalogue.ChercherInfosColonneParNom(AListe, NomCours(AColonne)));
        return Catalogue.Courant();
    }
    // Goes through the same entry point as the screens. The resolution chosen here selects which
    // element of Taille becomes the width, so tests must read or set the 1280X1024 one.
    void Appliquer(bool ADroitEnseignants = true)
    {
        TContexteColonnesCours contexte;
        contexte.Catalogue = &Cours;
        contexte.Liste = &ListeCours;
        contexte.Tri = &Tri;
        contexte.ReparationTri = &Reparation;
        contexte.DroitEnseignantsConsult = ADroitEnseignants;
        contexte.Resolution = TypeGenreResolution::Taille1280X1024;
        AppliquerColonnesListeCours(contexte, LC::ListeAffichageCours, false);
    }

    // Declaration order matters: the adapters keep references, so the catalogue and the control
    // are declared before them, built first and destroyed last.
    test::TGlobalesBaseOVEssai Globales;
    TCatalogueColonnes Catalogue;
    TCatalogueColonnesCours Cours{Catalogue};
    TControleListeCours Controle{CC::ColCoursMatiere, CC::ColCoursProf, CC::ColCoursClasse, CC::ColCoursDuree,
                                 CC::ColCoursJourHeure, CC::ColCoursMemo};
    TListeColonnesCoursCatalogue ListeCours{Controle};
    TParametresUtilisateurAffichageTri Tri;
    // Repair flags can only add up to 0, 2, 4 or 6, so 0xFF shows whether the result was written
    // at all.
    uint8_t Reparation = 0xFF;
};

TEST_F(CatalogueColonnesCoursEssai, LaListeDeCoursMontreLesColonnesDuCatalogue)
{
    Appliquer();
    EXPECT_TRUE(Controle.Visible);
    for (const auto& [nom, colonne] : Controle.Colonnes) {
        SCOPED_TRACE(qPrintable(nom));
        // Stops the test if the entry is missing, since the comparisons below would otherwise read
        // the entry of the previous column.
        ASSERT_TRUE(Catalogue.ChercherInfosColonneParNom(LC::ListeAffichageCours, nom));
        const TypeInfosColonne& e = Catalogue.Courant();
        EXPECT_EQ(colonne.Largeur, int32_t(e.Taille[size_t(TypeGenreResolution::Taille1280X1024)]));
        EXPECT_EQ(colonne.Position, int32_t(e.Rang));
        EXPECT_TRUE(colonne.Autorisee);
        EXPECT_EQ(colonne.Affichee, e.Attributs.Contient(AC::ColVisible));
        EXPECT_EQ(colonne.Editable, e.Attributs.Contient(AC::ColEditable));
        EXPECT_TRUE(e.Attributs.Contient(AC::ColAutorise));
    }
    // A course column the control lacks stops being offered.
    EXPECT_FALSE(Entree(LC::ListeAffichageCours, CC::ColCoursSalle).Attributs.Contient(AC::ColAutorise));
    // The stored sort columns are shown: nothing repaired, the control sorts on the first.
    EXPECT_EQ(Reparation, 0);
    // Tri is untouched here, so this is the default first sort column, which the control must have
    // for the repair to leave it alone.
    EXPECT_EQ(Controle.Tri, NomCours(CC::ColCoursJourHeure));

    // The entries come in rank order, as the list shows them.
    const std::vector<TypeInfosColonne> entrees = Cours.Entrees(LC::ListeAffichageCours);
    ASSERT_FALSE(entrees.empty());
    // The strict comparison tolerates equal ranks; it fails only when a rank is lower than the one
    // before it.
    EXPECT_TRUE(std::is_sorted(entrees.begin(), entrees.end(),
                               [](const TypeInfosColonne& A, const TypeInfosColonne& B) { return A.Rang < B.Rang; }));
}

TEST_F(CatalogueColonnesCoursEssai, LesEntreesPortentLesTitresDuCatalogue)
{
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupColonEtiquetteRaccourci"), QStringLiteral("Étiq.")},
                                     {QStringLiteral("SupColonEtiquette"), QStringLiteral("Étiquette")}}));
    // The fixture built the catalogue before these translations were loaded, so the titles have to
    // be set again to pick them up.
    Catalogue.InitialiserTitresColonnes();
    const std::vector<TypeInfosColonne> entrees = Cours.Entrees(LC::ListeAffichageCours);
    const auto it = std::find_if(entrees.begin(), entrees.end(), [](const TypeInfosColonne& E) {
        return E.NomColonne == NomCours(CC::ColCoursRegroupement);
    });
    ASSERT_NE(it, entrees.end());
    EXPECT_EQ(it->LibelleCourt, QStringLiteral("Étiq."));
    EXPECT_EQ(it->LibelleLong, QStringLiteral("Étiquette"));
}

TEST_F(CatalogueColonnesCoursEssai, ColonneDeplaceeEtElargieParLUtilisateur)
{
    // The user's stored arrangement: the memo moved to the front, widened and hidden.
    Catalogue.Table().ModifierRangColonne(LC::ListeAffichageCours, NomCours(CC::ColCoursMemo), 1);
    // Looked up after the rank change, so that the entry stored below carries the new rank along
    // with the width and the hidden state.
    ASSERT_TRUE(Catalogue.ChercherInfosColonneParNom(LC::ListeAffichageCours, NomCours(CC::ColCoursMemo)));
    Catalogue.Courant().Taille[size_t(TypeGenreResolution::Taille1280X1024)] = 233;
    Catalogue.Courant().Attributs.Exclure(AC::ColVisible);
    ASSERT_TRUE(Catalogue.EnregistrerCourant());

    Appliquer();
    const TControleListeCours::Colonne& memo = Controle.Colonnes[NomCours(CC::ColCoursMemo)];
    EXPECT_EQ(memo.Position, 1);
    EXPECT_EQ(memo.Largeur, 233);
    EXPECT_FALSE(memo.Affichee);
    EXPECT_FALSE(Cours.EstVisible(LC::ListeAffichageCours, NomCours(CC::ColCoursMemo)));
    // The same hidden state read through the set of visible columns, which asks EstVisible for
    // each course column.
    EXPECT_FALSE(ColonnesCoursVisibles(Cours, LC::ListeAffichageCours).Contient(CC::ColCoursMemo));
    // No two columns of the control at the same position.
    std::map<int32_t, int> positions;
    // A position starts at 0 when first met, so two columns sharing one would count 2.
    for (const auto& [nom, colonne] : Controle.Colonnes)
        ++positions[colonne.Position];
    for (const auto& [position, nombre] : positions)
        EXPECT_EQ(nombre, 1) << position;
}

TEST_F(CatalogueColonnesCoursEssai, EcrireGardeLaPositionDeLAppelant)
{
    ASSERT_TRUE(Catalogue.ChercherInfosColonneParNom(LC::ListeAffichageSalle, QStringLiteral("ColSalleNom")));
    TypeInfosColonne memo = Entree(LC::ListeAffichageCours, CC::ColCoursMemo);
    // Entree has just moved the catalogue to the memo; going back to the room column gives Ecrire
    // a position to preserve that differs from the entry it writes.
    ASSERT_TRUE(Catalogue.ChercherInfosColonneParNom(LC::ListeAffichageSalle, QStringLiteral("ColSalleNom")));
    memo.Taille[0] = 77;
    Cours.Ecrire(memo);
    // Checked before the next line, whose Entree call moves the position again.
    EXPECT_EQ(Catalogue.Courant().NomColonne, QStringLiteral("ColSalleNom"));
    EXPECT_EQ(Entree(LC::ListeAffichageCours, CC::ColCoursMemo).Taille[0], 77u);

    // An entry the catalogue lacks is not created.
    const uint32_t avant = Catalogue.NombreEntrees();
    TypeInfosColonne inconnue = memo;
    // Same list kind, unknown name: the search fails, so nothing is written and the count stays
    // the same.
    inconnue.NomColonne = QStringLiteral("ColCoursInconnue");
    Cours.Ecrire(inconnue);
    EXPECT_EQ(Catalogue.NombreEntrees(), avant);
}

TEST_F(CatalogueColonnesCoursEssai, SansDroitSurLesEnseignantsNiColonneDeTriAbsente)
{
    // The control was built without the room column, so this stored choice cannot be shown and
    // must be repaired.
    Tri.ChampsListeCours1 = uint8_t(CC::ColCoursSalle);
    Appliquer(false);
    // The teacher column is no longer offered, on screen and in print.
    EXPECT_FALSE(Entree(LC::ListeAffichageCours, CC::ColCoursProf).Attributs.Contient(AC::ColAutorise));
    EXPECT_FALSE(Entree(LC::ListeImpressionCours, CC::ColCoursProf).Attributs.Contient(AC::ColAutorise));
    // The room is not in the list: the first sort column becomes the subject.
    EXPECT_EQ(Reparation, ReparationTriCours1);
    // The subject is chosen because the second sort column is not already the subject. The flags
    // equal 2 exactly, so that second column was found in the list and kept.
    EXPECT_EQ(Tri.ChampsListeCours1, uint8_t(CC::ColCoursMatiere));
    EXPECT_EQ(Controle.Tri, NomCours(CC::ColCoursMatiere));
}

} // namespace
} // namespace orv
