#pragma once
// For the tests of this folder: a content over a list of texts whose initial check states,
// incompatibilities and validation answer are set by the test, and a helper that runs an
// action on a box once its loop waits.

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/ContenuSelec.h"
#include "controls/selection/SXSelec.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <set>
#include <utility>

namespace orv::test {

class TContenuEssai : public TContenuSelec
{
public:
    explicit TContenuEssai(QStringList ATextes) : Textes(std::move(ATextes)) {}

    QStringList Textes;
    std::set<int32_t> Coches;                          // initially checked
    std::set<std::pair<int32_t, int32_t>> Incompatibles; // unordered pairs, smaller first
    bool ReponseValidation = true;
    int NombreValidations = 0;
    TTableauEntiers PlusValide, MoinsValide;
    int32_t DernierTri = -1;

    bool ValiderSelection(TSXSelec*, const TTableauEntiers& APlus, const TTableauEntiers& AMoins) override
    {
        ++NombreValidations;
        PlusValide = APlus;
        MoinsValide = AMoins;
        return ReponseValidation;
    }
    bool RecalculerChoix(TSXSelec*, TTableauEntiers& APlus, TTableauEntiers& AMoins, int32_t& ANbChoix,
                         bool AConserver) override
    {
        ANbChoix = int32_t(Textes.size());
        if (!AConserver) {
            APlus.clear();
            AMoins.clear();
        }
        return ANbChoix == 0;
    }
    TypeEtatCoche GetCheckInitiale(TSXSelec*, int32_t ARow) override
    {
        return Coches.count(ARow) ? TypeEtatCoche::cEtatCoche : TypeEtatCoche::cEtatDecoche;
    }
    bool EstCompatibleAvec(TSXSelec*, int32_t A, int32_t B) override
    {
        return !Incompatibles.count({std::min(A, B), std::max(A, B)});
    }
    QString GetTexte(TSXSelec*, int32_t, int32_t ARow, bool, QFont&, int32_t&, QRect&, uint32_t&, int32_t) override
    {
        return ARow >= 0 && ARow < Textes.size() ? Textes[ARow] : QStringLiteral("Titre");
    }
    int32_t OnChangeTri(TSXSelec*, int32_t ANo) override
    {
        DernierTri = ANo;
        return 0;
    }
};

// Runs the action on the box once its loop waits; a box still open 5 seconds later is
// cancelled so that no test waits for ever.
inline void Pendant(TSXSelec* ABoite, std::function<void(TSXSelec*)> AAction)
{
    QTimer::singleShot(0, ABoite, [ABoite, AAction] {
        AAction(ABoite);
    });
    QTimer::singleShot(5000, ABoite, [ABoite] {
        ADD_FAILURE() << "the box was never closed";
        ABoite->Annuler();
    });
}

// Runs a modal box on a content; the action runs while the box waits and must end it.
inline int32_t Lancer(TSXSelec& ABoite, TContenuSelec& AContenu, TOptionsSelec AOptions,
                      std::function<void(TSXSelec*)> AAction)
{
    Pendant(&ABoite, std::move(AAction));
    return ABoite.ExecuterSaisie(&AContenu, AOptions.Avec(TypeOptionSelec::cSelecModale));
}

// A click on an item row of the box's list, in that list column (0: the first).
inline void CliquerItem(TSXSelec* ABoite, int32_t AItem, int32_t AColonne = 0)
{
    TOzMStringList* liste = ABoite->ListeChoix()->Liste();
    const QRect rect = liste->CellRect(AColonne, AItem + liste->FixedRows());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

} // namespace orv::test
