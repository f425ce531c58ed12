/*
 * Connects the list of bases, the news manager and the application's change event to the start and
 * end of the application. The factories have to be installed before the outermost Initialize,
 * which calls them once. When the change event fires, the handler finds the manager in the
 * registry, asks the virtual TypeUtilisateursInfosDynamiques for targets and forwards them if
 * there are some. Finalize must run before the object is destroyed, as the event holds a handler
 * bound to it.
 */
#include "data/utilisateurs/ApplicationOVBase.h"

#include "runtime/application/ChangementApplication.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/InformationApplication.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/Messages.h"
#include "platform/rtl/Exception.h"

#include <utility>

namespace orv {

namespace {

TApplicationOVBase::TFabriqueMajGlobalesTablesXi& FabriqueMajGlobalesTablesXi()
{
    // Built on first call, so installing a factory does not depend on the order of static
    // initialisation; the reference lets the setter and Initialize share one slot.
    static TApplicationOVBase::TFabriqueMajGlobalesTablesXi fabrique;
    return fabrique;
}

TParameterlessEvent NotificationInfosDynamiques(TApplicationOVBase* AApplication)
{
    // Add and Remove both build the handler here, so that they name the same method and object and
    // the removal finds its match.
    return TParameterlessEvent::De<&TApplicationOVBase::NotifierChangmentUtilisateurInfosDynamiques>(AApplication);
}

} // namespace

TApplicationOVBase::TApplicationOVBase() = default;

TApplicationOVBase::~TApplicationOVBase() = default;

void TApplicationOVBase::DefinirFabriqueMajGlobalesTablesXi(TFabriqueMajGlobalesTablesXi AFabrique)
{
    FabriqueMajGlobalesTablesXi() = std::move(AFabrique);
}

TApplicationOVBase* TApplicationOVBase::GetApplicationOVBase()
{
    auto* a = dynamic_cast<TApplicationOVBase*>(DonnerApplicationSarvex());
    // dynamic_cast also gives null for a null pointer, so an absent application throws just like
    // one of another class.
    if (!a)
        throw EInvalidCast(utilisateurs::MsgTranstypageApplicationIncorrect);
    return a;
}

TApplicationOVBase* DonnerApplicationOVBase()
{
    return TApplicationOVBase::GetApplicationOVBase();
}

void TApplicationOVBase::Initialize()
{
    TApplicationOV::Initialize();
    // The registrations are made by the outermost initialisation only.
    if (FCompteurInitialisations != 1)
        return;
    // The first pair of parentheses fetches the slot, the second calls the factory stored in it.
    if (FabriqueMajGlobalesTablesXi())
        DonnerListeNetBases().DefinirMajGlobalesTablesXi(FabriqueMajGlobalesTablesXi()());
    // With no factory, or a factory that returns null, nothing is registered and the later lookups
    // simply find no manager.
    if (FabriqueInfosDynamiques().CreerGestion)
        if (IPtr<IGestionInfosDynamiques> gestion = FabriqueInfosDynamiques().CreerGestion())
            TSingletonDictionnaireExtensions::AjouterExtension(IGestionInfosDynamiques::IID, IPtr<IInterface>(gestion.get()));
    DonnerEvenementChangementApplication().Add(NotificationInfosDynamiques(this));
}

void TApplicationOVBase::LancerApplication()
{
    TApplicationOV::LancerApplication();
    IPtr<IGestionInfosDynamiques> gestion = DonnerExtension<IGestionInfosDynamiques>();
    if (gestion && FabriqueInfosDynamiques().LireStatut)
        gestion->SetStatut(FabriqueInfosDynamiques().LireStatut());
}

void TApplicationOVBase::Finalize()
{
    // Tested before the parent's call, whereas Initialize tests after it: with two nested
    // initialisations, the first Finalize sees 2 and keeps the registrations, the second sees 1
    // and removes them.
    if (FCompteurInitialisations == 1) {
        DonnerListeNetBases().DefinirMajGlobalesTablesXi({});
        DonnerEvenementChangementApplication().Remove(NotificationInfosDynamiques(this));
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionInfosDynamiques::IID);
    }
    TApplicationOV::Finalize();
}

void TApplicationOVBase::TypeUtilisateursInfosDynamiques(TypeEnsCibleInfosDyn& ATypeUsers, TypeLoginCrypte& ALogin)
{
    // Both outputs are overwritten, so values left by the caller never show through.
    ATypeUsers = 0;
    ALogin.Affecter(QString());
}

void TApplicationOVBase::InitDemandeInfosDynamiques(TypeDemandeInfosDynamiques& ADemande)
{
    IPtr<IInformationApplication> info = DonnerInformationApplication();
    // Without the information extension the names are empty and the version is a default one; the
    // fields of a reused request are still overwritten.
    ADemande.Produit = info ? info->GetIDNomProduit() : QString();
    ADemande.PaysDistribution = QStringLiteral("FR");
    ADemande.IDLangue = QStringLiteral("FR");
    ADemande.Composant = info ? info->GetIDNomComposant() : QString();
    ADemande.Vs = false;
    ADemande.Version = info ? info->GetVersion() : TypeVersion{};
}

void TApplicationOVBase::NotifierChangmentUtilisateurInfosDynamiques()
{
    IPtr<IGestionInfosDynamiques> gestion = DonnerExtension<IGestionInfosDynamiques>();
    // Status 0 means inactive; leaving here spares the user and profile lookups an override may
    // do.
    if (!gestion || gestion->GetStatut() == 0)
        return;
    TypeEnsCibleInfosDyn cibles = 0;
    TypeLoginCrypte login;
    TypeUtilisateursInfosDynamiques(cibles, login);
    if (cibles != 0)
        gestion->NotifierChangementUtilisateur(cibles, login);
}

} // namespace orv
