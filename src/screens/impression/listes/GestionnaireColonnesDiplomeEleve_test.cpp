// The columns the print of the students of promotions offers, over the program's column
// catalogue: the entry and exit dates only while the students display shows the whole year.

#include "screens/impression/listes/GestionnaireColonnesDiplomeEleve.h"

#include "business/relations/AccesUtilisateur.h"
#include "core/objet/IPtr.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/listes/TrisImpression.h"
#include "screens/impression/listes/IFicheAffEleves.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using A = TypeAttributColonne;

// Stands in for the students display: the rule under test reads only GetTousLesEtudiants, which
// the public flag drives; the selection and the date are fixed fillers.
class TFicheAffElevesEssai : public IFicheAffEleves
{
public:
    bool TousLesEtudiants = true;
    std::vector<uint32_t> GetEtudiantsSelectionnes() const override { return {}; }
    bool GetTousLesEtudiants() const override { return TousLesEtudiants; }
    TDateTime GetDateChoisie() const override { return TDateTime(46000.0); }
};

class GestionnaireColonnesDiplomeEleve : public ::testing::Test
{
protected:
    // The catalogue must be filled before a manager is made, since Autorisee looks the columns up
    // in it by name.
    GestionnaireColonnesDiplomeEleve() { Catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false); }

    // Whether the manager made over that display lets the column be printed.
    bool Autorisee(const IFicheAffEleves* AFiche, const char* ANom)
    {
        // The rules need neither the selection control nor the list, so both are null here.
        auto g = CreerPartage<TGestionnaireColonnesDiplomeEleve>(Catalogue, Tris, nullptr, nullptr, AFiche);
        // The answer is read back from the catalogue, not from the manager, so Initialiser has to
        // run before the lookup.
        g->Initialiser();
        TypeInfosColonne infos;
        uint32_t numero = 0;
        EXPECT_TRUE(TInfosColonneImp::GetByNom(Catalogue, TypeEnumereListe::ListeImpressionEleve, QString::fromUtf8(ANom),
                                               infos, numero))
            << ANom;
        return infos.Attributs.Contient(A::ColAutorise);
    }

    TCatalogueColonnes Catalogue;
    TTrisImpression Tris;
    TFicheAffElevesEssai Fiche;
};

TEST_F(GestionnaireColonnesDiplomeEleve, DatesDEntreeEtDeSortieSeulementSurLAnnee)
{
    // Each row gives a column and the expected answer in three situations: no display, display on
    // every student, display at a date.
    struct TCas
    {
        const char* Colonne;
        bool SansAffichage, SurLAnnee, ALaDate;
    } cas[] = {
        {"ColEleveDateEntree", true, true, false},
        {"ColEleveDateSortie", true, true, false},
        {"ColEleveNom", true, true, true},
        {"ColEleveGroupes", true, true, true},
        {"ColElevePresents", false, false, false},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Colonne);
        EXPECT_EQ(Autorisee(nullptr, c.Colonne), c.SansAffichage);
        // The catalogue is shared by all the calls, so each new manager must also restore a
        // permission: ColEleveDateEntree ends its row refused at a date, then the next row expects
        // ColEleveDateSortie allowed again.
        Fiche.TousLesEtudiants = true;
        EXPECT_EQ(Autorisee(&Fiche, c.Colonne), c.SurLAnnee);
        Fiche.TousLesEtudiants = false;
        EXPECT_EQ(Autorisee(&Fiche, c.Colonne), c.ALaDate);
    }
}

} // namespace
} // namespace orv
