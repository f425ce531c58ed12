/*
 * Builds a widget whose margin-free layout holds a single client area, and looks up its title,
 * separator settings and permission to close when they are needed instead of storing them.
 */
#include "app/demarrage/EcranPrincipalRiredivod.h"

#include "app/fichiers/FermetureBase.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/InformationApplication.h"
#include "display/composition/CompositionAffichage.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace orv {

TEcranPrincipalRiredivod::TEcranPrincipalRiredivod(QWidget* AParent)
    : QWidget(AParent), FComposition(std::make_unique<TCompositionAffichage>()), FZoneClient(new QWidget(this))
{
    setObjectName(QStringLiteral("EcranPrincipal"));
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(FZoneClient);
    // The separator positions belong to the connected user's settings of the open base; none
    // while nobody is connected or no base is open.
    FComposition->SetPositionsSeparateur([]() -> TProprietes* {
        // Looked up at each call, so a change of settings object is followed; the pointer returned
        // points inside that object.
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        return parametres ? &parametres->ListeSplits : nullptr;
    });
    ActualiserTitre();
}

// Defined here because unique_ptr needs the complete TCompositionAffichage to delete it, and the
// header only forward-declares it.
TEcranPrincipalRiredivod::~TEcranPrincipalRiredivod() = default;

void TEcranPrincipalRiredivod::ActualiserTitre()
{
    // With no information registered, the previous title stays.
    if (IPtr<IInformationApplicationOV> info = DonnerExtension<IInformationApplicationOV>())
        setWindowTitle(info->StrTitreApplicationOV());
}

void TEcranPrincipalRiredivod::closeEvent(QCloseEvent* AEvenement)
{
    if (!FermerBaseAvecConfirmation(true)) {
        AEvenement->ignore();
        return;
    }
    AEvenement->accept();
    // Optional: calling an empty std::function would throw.
    if (SurFermetureAcceptee)
        SurFermetureAcceptee();
}

} // namespace orv
