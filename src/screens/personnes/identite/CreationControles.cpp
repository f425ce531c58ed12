#include "screens/personnes/identite/CreationControles.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <utility>

namespace orv {

TSXbsSkinButton* CreerBoutonValiderIdentite(QWidget* AParent, const char* ANom, std::function<void()> AClic)
{
    auto* b = CreerControleIdentite<TSXbsSkinButton>(AParent, ANom);
    b->SetCaption(TxtOuDefaut(u"SupConstValider", QStringLiteral("Valider")));
    b->SetDefault(true);
    b->OnClick = std::move(AClic);
    return b;
}

TSXbsSkinButton* CreerBoutonAnnulerIdentite(QWidget* AParent, const char* ANom, std::function<void()> AClic)
{
    auto* b = CreerControleIdentite<TSXbsSkinButton>(AParent, ANom);
    b->SetCaption(TxtOuDefaut(u"SupConstAnnuler", QStringLiteral("Annuler")));
    b->SetCancel(true);
    b->OnClick = std::move(AClic);
    return b;
}

} // namespace orv
