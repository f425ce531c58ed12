/*
 * Makes the two closing buttons of an identity box through one shared helper, which names the
 * button, captions it and attaches the click. Each public function then adds the role that sets
 * its button apart, default or cancel.
 */
#include "screens/personnes/identite/CreationControles.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <utility>

namespace orv {

namespace {

// Sets no role, so a button made here directly would be neither default nor cancel.
TSXbsSkinButton* CreerBoutonIdentite(QWidget* AParent, const char* ANom, const QString& ALibelle,
                                     std::function<void()> AClic)
{
    auto* b = ControleNomme<TSXbsSkinButton>(AParent, ANom);
    b->SetCaption(ALibelle);
    b->OnClick = std::move(AClic);
    return b;
}

} // namespace

TSXbsSkinButton* CreerBoutonValiderIdentite(QWidget* AParent, const char* ANom, std::function<void()> AClic)
{
    auto* b = CreerBoutonIdentite(AParent, ANom, TxtOuDefaut(u"SupConstValider", QStringLiteral("Valider")),
                                  std::move(AClic));
    b->SetDefault(true);
    return b;
}

TSXbsSkinButton* CreerBoutonAnnulerIdentite(QWidget* AParent, const char* ANom, std::function<void()> AClic)
{
    auto* b = CreerBoutonIdentite(AParent, ANom, TxtOuDefaut(u"SupConstAnnuler", QStringLiteral("Annuler")),
                                  std::move(AClic));
    b->SetCancel(true);
    return b;
}

} // namespace orv
