/*
 * Builds the boxes and buttons shared by the occupancy settings dialogs, with fixed pixel sizes. A
 * box gets its place from its rank as it is made, while the two buttons are made without a
 * position: PlacerBoutonsValidationOccupation must follow, and again when the client width
 * changes. The returned pointers own nothing, since the parent widgets do.
 */
#include "screens/occupation/ecran/ControlesParametresOccupation.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"

#include <utility>

namespace orv {

namespace {

constexpr int KLargeurGroupeCases = 424;
constexpr int KBordCases = 5;
constexpr int KHautTitreGroupeCases = 20;
constexpr int KPasCases = 22;
constexpr int KHauteurCases = 20;
constexpr int KLargeurBoutonValidation = 75;
constexpr int KHauteurBoutonValidation = 25;

TSXbsSkinButton* CreerBoutonValidation(QWidget* AClient, const QString& ANom, const QString& ALibelle, int AModalResult,
                             std::function<void()> AClic)
{
    auto* b = FairePossede<TSXbsSkinButton>(AClient).release(); // owned by the client area
    b->setObjectName(ANom);
    b->SetCaption(ALibelle);
    b->SetModalResult(AModalResult);
    b->OnClick = std::move(AClic);
    return b;
}

} // namespace

TSXSkinCheckBox* CreerCaseOccupation(QWidget* AGroupe, const char* ANom, const QString& ALibelle, int ARang,
                                     bool AValeur)
{
    auto* c = ControleNomme<TSXSkinCheckBox>(AGroupe, ANom); // owned by the group
    // Rank 2 sits at 20 + 2 * 22 = 64; boxes 20 high on a step of 22 leave 2 pixels between rows.
    // The width is 424 - 30 = 394.
    c->setGeometry(2 * KBordCases, KHautTitreGroupeCases + ARang * KPasCases, KLargeurGroupeCases - 6 * KBordCases,
                   KHauteurCases);
    c->SetCaption(ALibelle);
    c->InitialiserChecked(AValeur);
    return c;
}

TBoutonsValidationOccupation CreerBoutonsValidationOccupation(QWidget* AClient, std::function<void()> AValider,
                                                              std::function<void()> AAnnuler)
{
    TBoutonsValidationOccupation b;
    b.Valider = CreerBoutonValidation(AClient, QStringLiteral("BtnValider"), Txt_(u"SupConstValider"), 1, std::move(AValider));
    b.Annuler = CreerBoutonValidation(AClient, QStringLiteral("BtnAnnuler"), Txt_(u"SupConstAnnuler"), 2, std::move(AAnnuler));
    return b;
}

void PlacerBoutonsValidationOccupation(const TBoutonsValidationOccupation& ABoutons, int ALargeurClient, int AHaut)
{
    // Cancel must be placed first because Validate reads its x back: a client 400 wide puts Cancel
    // at 317 and Validate at 317 - 4 - 75 = 238.
    ABoutons.Annuler->setGeometry(ALargeurClient - 8 - KLargeurBoutonValidation, AHaut, KLargeurBoutonValidation,
                                  KHauteurBoutonValidation);
    ABoutons.Valider->setGeometry(ABoutons.Annuler->x() - 4 - KLargeurBoutonValidation, AHaut,
                                  KLargeurBoutonValidation, KHauteurBoutonValidation);
}

} // namespace orv
