// A print registered over a screen's world: every dialog's maker in the registry while the print
// lives and none after it, each dialog's places declared in the catalogue (one entry a display,
// with or without the print kind of its columns, none for a dialog the catalogue names itself),
// and nothing declared without a catalogue.
#include "app/mondes/impressionlistes/ImpressionInscriteCorps.h"

#include "core/objet/ObjetInterfacable.h"
#include "presentation/colonnes/EnumereListe.h"
#include "printing/dialogues/SXSkinFormImpression.h"
#include "printing/listes/DefFormImpression.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The screen's world the print world reads (its presence is all the tests need).
struct TSourceInscriteEssai
{
};

// A print world made as the program makes them: over the screen's world and the catalogue.
class TMondeInscriteEssai
{
public:
    TMondeInscriteEssai(std::function<TSourceInscriteEssai*()> ASource, IPtr<IDefinitionImpressionOV> ACatalogue)
        : Source(std::move(ASource)), Catalogue(std::move(ACatalogue))
    {
    }
    bool Disponible() const { return Source() != nullptr; }

    std::function<TSourceInscriteEssai*()> Source;
    IPtr<IDefinitionImpressionOV> Catalogue;
};

template <int ANumero>
class TFicheInscriteEssai : public TSXSkinFormImpression
{
public:
    TFicheInscriteEssai(TMondeInscriteEssai& AMonde, QWidget* AProprietaire) : TSXSkinFormImpression(AProprietaire), Monde(AMonde) {}
    TMondeInscriteEssai& Monde;
};

using TFicheListeEssai = TFicheInscriteEssai<1>;
using TFicheSuiviEssai = TFicheInscriteEssai<2>;
using TFicheRapportEssai = TFicheInscriteEssai<3>;

constexpr char ClasseListeInscrite[] = "TFicheListeEssai";
constexpr char ClasseSuiviInscrite[] = "TFicheSuiviEssai";
constexpr char ClasseRapportInscrite[] = "TFicheRapportEssai";

using TImpressionEssai =
    TImpressionInscrite<TMondeInscriteEssai, TSourceInscriteEssai, TFicheListeEssai, TFicheSuiviEssai, TFicheRapportEssai>;

} // namespace

template <>
const TImpressionEssai::TPlaces TImpressionEssai::Places{{
    {ClasseListeInscrite, "SALLES", {"LISTE", "COMPOSANTE"}, TypeEnumereListe::ListeImpressionSalle, "ImpEssaiListe"},
    {ClasseSuiviInscrite, "DEMANDE", {"HISTORIQUE"}, std::nullopt, "ImpEssaiSuivi"},
    ClasseSeule(ClasseRapportInscrite),
}};

template class TImpressionInscrite<TMondeInscriteEssai, TSourceInscriteEssai, TFicheListeEssai, TFicheSuiviEssai, TFicheRapportEssai>;

namespace {

class ImpressionInscrite : public ::testing::Test
{
protected:
    bool Inscrite(const char* AClasse) const { return Registre.EstEnregistree(QString::fromLatin1(AClasse)); }

    TRegistreFichesImpression Registre;
    IPtr<TDefinitionImpressionOV> Catalogue = CreerPartage<TDefinitionImpressionOV>();
    TSourceInscriteEssai Source;
};

TEST_F(ImpressionInscrite, ChaqueFicheEstInscriteLeTempsDeLImpressionEtSesPlacesDeclarees)
{
    {
        TImpressionEssai impression(Registre, Catalogue, [this] { return &Source; });
        EXPECT_TRUE(Inscrite(ClasseListeInscrite));
        EXPECT_TRUE(Inscrite(ClasseSuiviInscrite));
        EXPECT_TRUE(Inscrite(ClasseRapportInscrite));
        EXPECT_TRUE(impression.Monde().Disponible());
        EXPECT_EQ(impression.Monde().Catalogue.get(), Catalogue.get());
        // Each class makes its own dialog, over the print's world.
        const Possede<TSXSkinFormImpression> suivi = Registre.Creer(QString::fromLatin1(ClasseSuiviInscrite), nullptr);
        const auto* fiche = dynamic_cast<const TFicheSuiviEssai*>(suivi.get());
        ASSERT_NE(fiche, nullptr);
        EXPECT_EQ(&fiche->Monde, &impression.Monde());
        EXPECT_NE(dynamic_cast<const TFicheRapportEssai*>(Registre.Creer(QString::fromLatin1(ClasseRapportInscrite), nullptr).get()),
                  nullptr);

        struct TCas
        {
            const char* Cle;
            const char* Classe;
            int32_t Liste;
            const char* Proprietes;
        };
        for (const TCas& c : {TCas{"SALLES.LISTE", ClasseListeInscrite, int32_t(TypeEnumereListe::ListeImpressionSalle), "ImpEssaiListe"},
                              TCas{"SALLES.COMPOSANTE", ClasseListeInscrite, int32_t(TypeEnumereListe::ListeImpressionSalle), "ImpEssaiListe"},
                              TCas{"DEMANDE.HISTORIQUE", ClasseSuiviInscrite, -1, "ImpEssaiSuivi"}}) {
            const TDefFormImpression* entree = Catalogue->Entree(QString::fromLatin1(c.Cle));
            ASSERT_NE(entree, nullptr) << c.Cle;
            EXPECT_EQ(entree->ClasseFiche, QString::fromLatin1(c.Classe)) << c.Cle;
            EXPECT_EQ(entree->OrdEnumereListe, c.Liste) << c.Cle;
            EXPECT_EQ(entree->ClePropriete, QString::fromLatin1(c.Proprietes)) << c.Cle;
        }
        // The dialog the catalogue names itself has no entry of its own.
        for (const char* cle : {"SALLES.HISTORIQUE", "DEMANDE.LISTE", ".", ""})
            EXPECT_EQ(Catalogue->Entree(QString::fromLatin1(cle)), nullptr) << cle;
    }
    EXPECT_FALSE(Inscrite(ClasseListeInscrite));
    EXPECT_FALSE(Inscrite(ClasseSuiviInscrite));
    EXPECT_FALSE(Inscrite(ClasseRapportInscrite));
}

TEST_F(ImpressionInscrite, SansCatalogueLesFichesSontInscritesSansRienDeclarer)
{
    TImpressionEssai impression(Registre, nullptr, [] { return static_cast<TSourceInscriteEssai*>(nullptr); });
    EXPECT_TRUE(Inscrite(ClasseListeInscrite));
    EXPECT_TRUE(Inscrite(ClasseRapportInscrite));
    // Between bases the world is not ready: the makers make no dialog.
    EXPECT_FALSE(impression.Monde().Disponible());
    EXPECT_EQ(Registre.Creer(QString::fromLatin1(ClasseListeInscrite), nullptr), nullptr);
}

} // namespace
} // namespace orv
