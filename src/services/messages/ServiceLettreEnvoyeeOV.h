#pragma once
// TServiceLettreEnvoyeeOV: the archive of the letters sent. Each letter keeps its document as an
// external file of kind 3 beside the base; deleting a letter deletes the file too, unless the
// deletion mode was switched off (the file then stays on the disk, only its row goes). A person
// who disappears is cleared from the letters sent to or about him; the names stay.
//
//   IPtr<IServiceLettreEnvoyeeOV> s = liste->DonnerInterface<IServiceLettreEnvoyeeOV>();
//   bool avant = false;
//   s->ChangeModeSuppressionFichierExterne(false, avant);   // keep the files
//   s->SupprimerToutesAvant(date, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
// Threads: the user-interface thread, one call at a time.

#include "platform/rtl/Possede.h"
#include "services/messages/ServiceMessagesBase.h"
#include "services/messages/ServicesServeurMessages.h"
#include "services/ressources/ServicesVoisins.h"

namespace orv {

struct TypeLettreEnvoyee;

class TServiceLettreEnvoyeeOV : public TServiceMessagesBase,
                                public virtual IServiceLettreEnvoyeeOV,
                                public virtual IServiceLettreEnvoyeeServeur
{
public:
    using TServiceMessagesBase::TServiceMessagesBase;
    ORV_INTERFACES(TServiceMessagesBase, IServiceLettreEnvoyeeOV, IServiceLettreEnvoyeeServeur)

    void Creer(const QString& ANomFichier, TFluxSerialisable* AStream, TypeGenreIndividuMessage AGenreDestinataire,
               const QString& ANomDestinataire, uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreCible,
               const QString& ANomCible, const QString& ANomClasseCible, uint32_t ANumeroCible,
               TypeCategorieMessage ACategorie, double ADateEnvoi, const QString& ALibelleLettreType,
               uint32_t ANumeroLettreType, uint32_t& ANumeroCree) override;
    void GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenre, uint32_t ANumero) override;
    void ModifierLettreType(uint32_t ANumeroLettreEnvoyee, uint32_t ANumeroLettreType) override;
    IPtr<IResultat> ModifierLettreTypeTableau(const TNumeros& ATableauLettresEnvoyees, uint32_t ANumeroLettreType,
                                              TypeOptionOperationTableau AOption) override;
    void ModifierDateEnvoi(uint32_t ANumeroLettreEnvoyee, double ADateEnvoi) override;
    void ChangeModeSuppressionFichierExterne(bool AOn, bool& AOnPrecedent) override;
    IPtr<IResultat> SupprimerToutesAvant(double ADateLimite, TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroLettreEnvoyee) override;
    IPtr<IResultat> SupprimerTableau(const TNumeros& ATableauLettresEnvoyees, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

    void RecupererStreamFichier(uint32_t ANumeroLettreEnvoyee,
                                Possede<TFluxSerialisable>& AStreamFichier) override;

protected:
    void DefinirProxies() override;

private:
    void Ecrire(uint32_t ANumero, const std::function<void(TypeLettreEnvoyee&)>& AChanger);

    bool FModeSuppressionFichierExterne = true;
};

} // namespace orv
