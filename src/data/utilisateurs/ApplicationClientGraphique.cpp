/*
 * Ties what the screens supply to the life cycle of the client's application and answers which
 * news targets the connected user belongs to. Services are looked up in the extension registry at
 * the moment of use, and a missing one skips its step. Initialize prepares the menu and the
 * graphical object manager, LancerApplication registers the display engines, and Finalize takes it
 * all down before the parent's own end. The targets are asked for by the parent's user-change
 * notification, through the virtual method overridden here.
 */
#include "data/utilisateurs/ApplicationClientGraphique.h"

#include "core/objet/DictionnaireExtensions.h"
#include "data/utilisateurs/BaseUtilisateurs.h"
#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "data/utilisateurs/GestionUtilisateurConnecte.h"
#include "data/utilisateurs/Messages.h"
#include "data/utilisateurs/ServicesClient.h"

namespace orv {

TApplicationClientGraphique::TApplicationClientGraphique() = default;

TApplicationClientGraphique::~TApplicationClientGraphique() = default;

void TApplicationClientGraphique::Initialize()
{
    TApplicationOVBase::Initialize();
    if (IPtr<IFabriqueMoteursAffichage> fabrique = DonnerExtension<IFabriqueMoteursAffichage>())
        fabrique->CreerMenuContextuel();
    if (IPtr<IFabriqueGestionObjetGraphiqueBaseCharge> fabrique = DonnerExtension<IFabriqueGestionObjetGraphiqueBaseCharge>())
        FGestionObjetGraphiqueBaseCharge = fabrique->CreerGestionObjetGraphiqueBaseCharge();
}

void TApplicationClientGraphique::LancerApplication()
{
    TApplicationOVBase::LancerApplication();
    // Engines go in after the parent's launch; RetirerMoteursAffichage, called by Finalize, is the
    // counterpart.
    EnregistrerMoteursAffichage();
}

void TApplicationClientGraphique::Finalize()
{
    if (IPtr<IRubriquesCourrier> rubriques = DonnerExtension<IRubriquesCourrier>())
        rubriques->Finaliser();
    // The factory is looked up again rather than kept, so it must still be registered here for the
    // menu to be freed.
    if (IPtr<IFabriqueMoteursAffichage> fabrique = DonnerExtension<IFabriqueMoteursAffichage>())
        fabrique->LibererMenuContextuel();
    FGestionObjetGraphiqueBaseCharge = nullptr;
    RetirerMoteursAffichage();
    // The parent's end comes last, once everything built on top of it has been released.
    TApplicationOVBase::Finalize();
}

void TApplicationClientGraphique::EnregistrerMoteursAffichage()
{
    IPtr<IFabriqueMoteursAffichage> fabrique = DonnerExtension<IFabriqueMoteursAffichage>();
    if (!fabrique)
        return;
    // A null engine is not registered, so a factory may supply some of the three and leave the
    // others out.
    if (IPtr<IMoteurAffichage> m = fabrique->CreerMoteurAffichage())
        TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichage::IID, IPtr<IInterface>(m.get()));
    if (IPtr<IMoteurAffichageParametre> m = fabrique->CreerMoteurAffichageParametre())
        TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichageParametre::IID, IPtr<IInterface>(m.get()));
    if (IPtr<IMoteurAffichageParametresPref> m = fabrique->CreerMoteurAffichageParametresPref())
        TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichageParametresPref::IID, IPtr<IInterface>(m.get()));
}

void TApplicationClientGraphique::RetirerMoteursAffichage()
{
    TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichage::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichageParametre::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichageParametresPref::IID);
}

void TApplicationClientGraphique::TypeUtilisateursInfosDynamiques(TypeEnsCibleInfosDyn& ATypeUsers,
                                                                  TypeLoginCrypte& ALogin)
{
    // The parent sets no target and an empty login, so the early returns below leave exactly that
    // answer.
    TApplicationOVBase::TypeUtilisateursInfosDynamiques(ATypeUsers, ALogin);
    if (ATypeUsers != 0)
        return;
    IPtr<IProfilServeurCourant> profil = DonnerExtension<IProfilServeurCourant>();
    // A missing profile service counts as profile 0, which means no current profile.
    const uint32_t noProfil = profil ? profil->NoProfilServeurCourant() : 0;
    if (noProfil == 0)
        return;
    IPtr<IGestionUtilisateurConnecte> utilisateur = DonnerExtension<IGestionUtilisateurConnecte>();
    // Set before the user is examined: with a profile but no connected-user service, the answer is
    // everybody with an empty login.
    ATypeUsers = CibleInfosDyn(TypeCibleInfosDyn::CID_Tous);
    if (!utilisateur)
        return;
    // The branches exclude each other, so the first match wins: a super user who also administers
    // the profile gets everybody plus CID_ZIR, without CID_Administrateur.
    if (utilisateur->EstSuperUtilisateur()) {
        ATypeUsers |= CibleInfosDyn(TypeCibleInfosDyn::CID_ZIR);
    } else if (utilisateur->EstAdministrateurDuProfil(noProfil)) {
        ATypeUsers |= CibleInfosDyn(TypeCibleInfosDyn::CID_Administrateur);
    } else if (IPtr<IGestionBaseUtilisateurs> gestion = DonnerExtension<IGestionBaseUtilisateurs>()) {
        TBaseXiUtilisateurs* base = gestion->GetBaseXiUTI();
        const uint32_t numero = utilisateur->GetNumero();
        // Without an open user base or with user number 0 the level is not read, and the target
        // stays everybody.
        if (base && numero && base->NiveauAutorisation(numero, noProfil) == 3)
            ATypeUsers |= CibleInfosDyn(TypeCibleInfosDyn::CID_Consultant);
    }
    ALogin = utilisateur->GetLogin();
}

TStatut LancerAvecDroitsAdministrateur(const QString&, const QString&, uint32_t)
{
    // The arguments are ignored and nothing is started; the caller must handle the failure.
    return TStatut::Echec(utilisateurs::MsgDroitsEleveesIndisponibles);
}

} // namespace orv
