// The absences a deletion over an array kept, read from the service's account: each with its
// own reason, the others deleted; what the account does not explain takes the general reason.

#include "app/mondes/absences/MondeListeAbsenceEleveProgramme.h"

#include "core/serialisation/Resultat.h"
#include "platform/rtl/Exception.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace orv {

namespace {

// The account of a deletion where the articles of ARefus raised with their text.
IPtr<IResultat> CompteSuppression(const std::vector<uint32_t>& AAbsences, const std::map<uint32_t, QString>& ARefus)
{
    const auto collecteur = CreerPartage<TResultatOperationTableau>();
    IPtr<IEditionResultatOperationTableau> e = Supports<IEditionResultatOperationTableau>(
        static_cast<IInterface*>(static_cast<TResultat*>(collecteur.get())));
    for (uint32_t a : AAbsences) {
        if (const auto it = ARefus.find(a); it != ARefus.end()) {
            Exception x(it->second);
            (void)e->TraiterException(x, a, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        } else
            e->AjouterSucces(a);
    }
    IPtr<IResultat> r;
    e->DonnerResultat(r, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    return r;
}

} // namespace

TEST(RefusSuppressionAbsences, ChaqueAbsenceGardeeAvecSaRaison)
{
    struct Cas
    {
        const char* Nom;
        std::map<uint32_t, QString> Refus;
        // Absences still in the base after the call.
        std::set<uint32_t> Restantes;
        bool AvecCompte;
        std::vector<std::pair<uint32_t, QString>> Attendus;
    };
    const QString defaut = QStringLiteral("défaut");
    const Cas cas[] = {
        {"all deleted", {}, {}, true, {}},
        {"one refused among three", {{2, QStringLiteral("Semaine 3 verrouillée")}}, {2}, true,
         {{2, QStringLiteral("Semaine 3 verrouillée")}}},
        {"two refused, each its reason",
         {{1, QStringLiteral("A")}, {3, QStringLiteral("C")}}, {1, 3}, true,
         {{1, QStringLiteral("A")}, {3, QStringLiteral("C")}}},
        {"no account but an absence left", {}, {3}, false, {{3, defaut}}},
        {"an absence left the account does not name", {{1, QStringLiteral("A")}}, {1, 2}, true,
         {{1, QStringLiteral("A")}, {2, QStringLiteral("A")}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const std::vector<uint32_t> absences{1, 2, 3};
        const IPtr<IResultat> compte = c.AvecCompte ? CompteSuppression(absences, c.Refus) : IPtr<IResultat>();
        const std::vector<TypeRefusAbsence> refus = RefusDeSuppression(
            compte.get(), absences, [&c](uint32_t a) { return c.Restantes.count(a) != 0; }, defaut);
        ASSERT_EQ(refus.size(), c.Attendus.size());
        for (size_t i = 0; i < refus.size(); ++i) {
            EXPECT_EQ(refus[i].Absence, c.Attendus[i].first);
            EXPECT_EQ(refus[i].Raison, c.Attendus[i].second);
        }
    }
}

} // namespace orv
