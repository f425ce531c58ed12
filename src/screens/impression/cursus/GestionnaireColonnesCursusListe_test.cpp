// The columns the printed list of the cursus offers, over the program's column catalogue: the
// placeholder column only with the apprenticeship centre, the label always printed.

#include "screens/impression/cursus/GestionnaireColonnesCursusListe.h"

#include "business/relations/AccesUtilisateur.h"
#include "core/objet/IPtr.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/listes/TrisImpression.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using A = TypeAttributColonne;

class GestionnaireColonnesCursusListe : public ::testing::Test
{
protected:
    GestionnaireColonnesCursusListe() { Catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false); }

    struct TEtat
    {
        bool Autorisee = false;
        // The columns panel lets the column be taken off the printed ones.
        bool Retirable = false;
    };

    // What a manager over that configuration makes of the column once it has filled the catalogue.
    TEtat Etat(bool AActivationCFA, const char* ANom)
    {
        auto g = CreerPartage<TGestionnaireColonnesCursusListe>(Catalogue, Tris, nullptr, nullptr, AActivationCFA);
        g->Initialiser();
        TypeInfosColonne infos;
        uint32_t numero = 0;
        EXPECT_TRUE(TInfosColonneImp::GetByNom(Catalogue, TypeEnumereListe::ListeImpressionCursus, QString::fromUtf8(ANom),
                                               infos, numero))
            << ANom;
        return {infos.Attributs.Contient(A::ColAutorise), g->SelectionColonnesSurRequetePassage(numero)};
    }

    TCatalogueColonnes Catalogue;
    TTrisImpression Tris;
};

TEST_F(GestionnaireColonnesCursusListe, PlaceholderOnlyWithTheApprenticeshipCentreAndLabelAlwaysPrinted)
{
    struct TCas
    {
        const char* Colonne;
        bool SansCFA, AvecCFA, Obligatoire;
    } cas[] = {
        {"ColCursusBidon", false, true, false},
        {"ColCursusLibelle", true, true, true},
        {"ColCursusCode", true, true, false},
        {"ColCursusPromotions", true, true, false},
        {"ColCursusVisible", true, true, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Colonne);
        EXPECT_EQ(Etat(false, c.Colonne).Autorisee, c.SansCFA);
        const TEtat avec = Etat(true, c.Colonne);
        EXPECT_EQ(avec.Autorisee, c.AvecCFA);
        EXPECT_EQ(avec.Retirable, !c.Obligatoire);
    }
}

} // namespace
} // namespace orv
