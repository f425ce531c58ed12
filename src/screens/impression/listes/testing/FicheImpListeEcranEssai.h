#pragma once
// For the tests of the list print dialogs opened over the real list on screen of their kind (the
// world's Ecran): the dialog's fixture with the lists' infos, where the list on screen files its
// selection, emptied before and after each test, the list screen closed after it, the test's
// texts loaded and its printed columns set in the world's catalogue.
//
//   struct FicheImpSalleListeEssai : test::TFicheImpListeEcranEssai<TFicheImpSalleListe, TMondeImpressionSallesEssai>
//   {
//       FicheImpSalleListeEssai()
//           : TFicheImpListeEcranEssai({QStringLiteral("SALLES"), QStringLiteral("LISTE")}, QStringLiteral("ImpSalleListe"),
//                                      {{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")}},
//                                      [](TCatalogueColonnes& ACatalogue) { ColonnesSalleImprimees(ACatalogue, {...}); })
//       {
//       }
//   };

#include "presentation/colonnes/CatalogueColonnes.h"
#include "screens/impression/listes/testing/FicheImpListeEssai.h"
#include "users/parametres/InfosListes.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace orv::test {

template <class TFiche, class TMonde>
struct TFicheImpListeEcranEssai : TFicheImpListeEssai<TFiche, TMonde>
{
    using TBase = TFicheImpListeEssai<TFiche, TMonde>;

    TFicheImpListeEcranEssai(QStringList AIdentifiants, QString ACle, QHash<QString, QString> ATextes,
                             std::function<void(TCatalogueColonnes&)> AColonnes)
        : TBase(std::move(AIdentifiants), std::move(ACle)), TextesEssai(std::move(ATextes)), ColonnesEssai(std::move(AColonnes))
    {
    }

    void SetUp() override
    {
        // The list on screen files its selection in the lists' infos.
        ReinitialiserInfosListes();
        TBase::SetUp();
        this->Traductions.Charger(TextesEssai);
        ColonnesEssai(this->Monde.Catalogue);
    }
    void TearDown() override
    {
        TBase::TearDown();
        this->Monde.Ecran.reset();
        ReinitialiserInfosListes();
    }

    const QHash<QString, QString> TextesEssai;
    const std::function<void(TCatalogueColonnes&)> ColonnesEssai;
};

} // namespace orv::test
