// The lunch-break writers answer the reason of every failure: a missing service, the service's
// own refusal text, a standard exception's text, and their own sentence when the refusal says
// nothing; a write the service takes is a success.

#include "screens/planning/parametres/EcrituresDemiPension.h"

#include "platform/rtl/Exception.h"
#include "screens/planning/parametres/testing/ParametresEtablissementEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace orv {
namespace {

// The start's write raises what the case says, else is taken.
class TServiceDebutEssai : public test::TServiceDemiPensionEssai
{
public:
    using TServiceDemiPensionEssai::TServiceDemiPensionEssai;
    void ModifierDebut(uint32_t A) override
    {
        if (Lever)
            Lever();
        TServiceDemiPensionEssai::ModifierDebut(A);
    }
    std::function<void()> Lever;
};

TEST(EcrituresDemiPension, ChaqueEchecRepondSaRaison)
{
    struct Cas
    {
        const char* Nom;
        bool SansService;
        std::function<void()> Lever;
        QString Raison;
    };
    const QString refusee = QStringLiteral("La modification a été refusée.");
    const Cas cas[] = {
        {"sans service", true, {}, QStringLiteral("Le service de la pause déjeuner n'est pas disponible.")},
        {"refus du service", false, [] { throw Exception(QStringLiteral("Refusé par le serveur")); },
         QStringLiteral("Refusé par le serveur")},
        {"refus sans texte", false, [] { throw Exception(); }, refusee},
        {"exception standard", false, [] { throw std::runtime_error("hors limites"); }, QStringLiteral("hors limites")},
        {"autre exception", false, [] { throw 42; }, refusee},
    };
    for (const Cas& c : cas) {
        TParametresDemiPension bloc;
        const IPtr<TServiceDebutEssai> service = CreerPartage<TServiceDebutEssai>(bloc);
        service->Lever = c.Lever;
        const TStatut s = ModifierDemiPensionDebut(c.SansService ? nullptr : service.get(), 9);
        EXPECT_FALSE(s) << c.Nom;
        EXPECT_EQ(s.Message(), c.Raison) << c.Nom;
        EXPECT_NE(bloc.Debut(), 9u) << c.Nom;
    }
    TParametresDemiPension bloc;
    const IPtr<TServiceDebutEssai> service = CreerPartage<TServiceDebutEssai>(bloc);
    const TStatut s = ModifierDemiPensionDebut(service.get(), 9);
    EXPECT_TRUE(s) << s.Message().toStdString();
    EXPECT_EQ(bloc.Debut(), 9u);
}

} // namespace
} // namespace orv
