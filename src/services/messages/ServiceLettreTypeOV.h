#pragma once
// TServiceLettreTypeOV: the letter templates of the base. A template's document is an external
// file of kind 2 beside the base, created, replaced, renamed and deleted through the external-file
// service with the template's row; the row remembers whether the file was there when last read
// (FichierPresent). Deleting a template first takes it from the templates that follow it, from
// the sent letters and from the absences that name it.
//
//   IPtr<IServiceLettreTypeOV> s = DonnerServiceLettreTypeOV(base->ListeProxies());
//   s->Creer("absence.rtf", &flux, TypeOrigineCreationLettreType::OCLT_Utilisateur, "Absence", ...);
//   s->ModifierNomFichier(n, "relance.rtf");     // label "relance"
// Threads: the user-interface thread, one call at a time.
//
// The data services of the timetable base:
// **The letter, mail and SMS services** (`services/messages`): one class per service over
// `TServiceMessagesBase` (the transactional service base with the base's tables and the
// external-file service taken from the list at each call); only this application's services exist,
// so the shared and application layers are one class each, the reference clean-up a virtual step of
// the deletion. Letter documents go through the external-file service (kinds 2 and 3), which
// confines their paths and stages their previous content until the base is saved; the shipped copy
// of a template is looked for by its bare file name in the folder of shipped letters only. They
// check no functional right (the tables' own protections stand). `RecupererStreamFichier` of the
// two server interfaces is served locally; the special authorisations of remote calls are not
// bound, since this edition makes none. The template interfaces of `storage/messages` carry their
// own GUIDs, so a new stored base creates its four letter templates and its SMS example through
// these services.

#include "platform/rtl/Possede.h"
#include "services/messages/ServiceMessagesBase.h"
#include "services/messages/ServicesServeurMessages.h"
#include "storage/messages/ServicesMessages.h"

namespace orv {

struct TypeLettreType;

class TServiceLettreTypeOV : public TServiceMessagesBase,
                             public virtual IServiceLettreTypeOV,
                             public virtual IServiceLettreTypeServeur
{
public:
    using TServiceMessagesBase::TServiceMessagesBase;
    ORV_INTERFACES(TServiceMessagesBase, IServiceLettreTypeOV, IServiceLettreTypeServeur)

    void Creer(const QString& ANomFichier, TFluxSerialisable* AStream, TypeOrigineCreationLettreType AOrigine,
               const QString& ALibelle, TypeCategorieMessage ACategorie, double ADateCreation,
               TypeGenreIndividuMessage AGenreDestinataire, TypeGenreIndividuMessage AGenreCible,
               const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) override;
    void ModifierNomFichier(uint32_t ANumeroLettreType, const QString& ANomFichier) override;
    void ModifierStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable* AStream,
                               bool AFichierPhysiqueSeulement) override;
    void ModifierEnregistrementStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable* AStream) override;
    void ModifierLibelle(uint32_t ANumeroLettreType, const QString& ALibelle) override;
    void ModifierIdentLettreTypeSuivante(uint32_t ANumeroLettreType, uint32_t AIdent) override;
    void ModifierDelaiLettreTypeSuivante(uint32_t ANumeroLettreType, uint32_t ADelai) override;
    void ModifierProposeeParDefaut(uint32_t ANumeroLettreType, bool AProposeeParDefaut) override;
    IPtr<IResultat> ModifierProposeeParDefautTableau(const TNumeros& ATableauLettresTypes, bool AProposeeParDefaut,
                                                     TypeOptionOperationTableau AOption) override;
    void ModifierFichierPresent(uint32_t ANumeroLettreType, bool AFichierPresent) override;
    void RestaurerLettreOriginale(uint32_t ANumeroLettreType) override;
    void Supprimer(uint32_t ANumeroLettreType) override;
    IPtr<IResultat> SupprimerTableau(const TNumeros& ATableauLettresTypes, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;
    void ModifierCategorie(uint32_t ANumeroLettreType, TypeCategorieMessage ACategorie) override;

    void RecupererStreamFichier(uint32_t ANumeroLettreType, Possede<TFluxSerialisable>& AStreamFichier) override;

protected:
    void DefinirProxies() override;
    // Takes the template from the templates that follow it, the sent letters and the absences.
    virtual void NettoyerReferences(uint32_t ANumeroLettreType);

private:
    void Ecrire(uint32_t ANumero, bool AVerifierModifiable, const std::function<void(TypeLettreType&)>& AChanger);
    void MarquerPresent(uint32_t ANumero);
};

} // namespace orv
