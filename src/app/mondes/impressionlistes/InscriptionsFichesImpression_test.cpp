/*
 * Checks how long a registration lasts and when the usual makers give a dialog. The first test
 * looks at the registry while an inscriptions object lives, then after its scope closes. The
 * second runs both maker templates through a world found or not, ready or not, the world being
 * reduced to its readiness flag.
 */
#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"

#include "printing/dialogues/SXSkinFormImpression.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

struct TMondeEssai
{
    bool Pret = false;
    bool Disponible() const { return Pret; }
};

// A print dialog that keeps the world it was made over.
class TFicheEssai : public TSXSkinFormImpression
{
public:
    TFicheEssai(TMondeEssai& AMonde, QWidget* AProprietaire) : TSXSkinFormImpression(AProprietaire), Monde(AMonde) {}
    TMondeEssai& Monde;
};

constexpr char ClasseListe[] = "TFicheEssaiListe";
constexpr char ClasseSuivi[] = "TFicheEssaiSuivi";

TEST(InscriptionsFichesImpression, LesFichesSontRetireesALaFinDeLImpression)
{
    // Stands outside the inner block because the inscriptions' destructor calls back into the
    // registry, and the last checks read it afterwards.
    TRegistreFichesImpression registre;
    {
        TInscriptionsFichesImpression inscriptions(registre, ClasseListe, [](QWidget*) { return nullptr; });
        inscriptions.Inscrire(ClasseSuivi, [](QWidget*) { return nullptr; });
        EXPECT_TRUE(registre.EstEnregistree(QString::fromLatin1(ClasseListe)));
        EXPECT_TRUE(registre.EstEnregistree(QString::fromLatin1(ClasseSuivi)));
    }
    EXPECT_FALSE(registre.EstEnregistree(QString::fromLatin1(ClasseListe)));
    EXPECT_FALSE(registre.EstEnregistree(QString::fromLatin1(ClasseSuivi)));
}

// The maker makes the dialog over the world it finds only when that world is ready.
TEST(InscriptionsFichesImpression, LaFicheNEstFaiteQueSurUnMondePret)
{
    struct TCas
    {
        const char* Nom;
        bool AvecMonde;
        bool Pret;
    };
    const TCas cas[] = {
        {"entre deux bases", false, false},
        {"monde pas pret", true, false},
        {"monde pret", true, true},
        {"monde pret que la recherche ne trouve pas", false, true},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TMondeEssai monde;
        monde.Pret = c.Pret;
        TMondeEssai* trouve = c.AvecMonde ? &monde : nullptr;
        TRegistreFichesImpression registre;
        // ClasseListe goes through a lookup that may answer null, while ClasseSuivi is bound
        // straight to the world, so AvecMonde has no effect on it.
        TInscriptionsFichesImpression inscriptions(registre, ClasseListe, FabriqueFicheTrouvee<TFicheEssai>([&trouve] { return trouve; }));
        inscriptions.Inscrire(ClasseSuivi, FabriqueFiche<TFicheEssai>(monde));
        for (const char* classe : {ClasseListe, ClasseSuivi}) {
            SCOPED_TRACE(classe);
            // The comparison is between addresses, which works because the loop walks the same two
            // arrays. The last case (false, true) gives false for ClasseListe and true for
            // ClasseSuivi.
            const bool attendue = c.Pret && (c.AvecMonde || classe == ClasseSuivi);
            Possede<TSXSkinFormImpression> fiche = registre.Creer(QString::fromLatin1(classe), nullptr);
            ASSERT_EQ(fiche != nullptr, attendue);
            if (fiche) {
                auto* essai = dynamic_cast<TFicheEssai*>(fiche.get());
                ASSERT_NE(essai, nullptr);
                // Equal addresses show that the dialog refers to this very world and not to a
                // copy.
                EXPECT_EQ(&essai->Monde, &monde);
            }
        }
    }
}

} // namespace
} // namespace orv
