#pragma once
// TModelesSMSRelayes<TBase>: a world whose interface carries the SMS templates' services
// (IModelesSMS, through TBase) and answers them by handing every call to the templates of another
// world (the template displays' world of the open base), so that the templates have one owner.
//
//   class TMondeSMSProgramme : public TModelesSMSRelayes<THoteEcranProgramme<IMondeSMS>> {...};
//
// Threads: the user-interface thread only.

#include "screens/messagerie/modeles/ModelesSMS.h"

#include <utility>

namespace orv {

template <class TBase>
class TModelesSMSRelayes : public TBase
{
public:
    std::vector<std::pair<uint32_t, TypeSMSType>> ModelesSMS() override { return FModelesRelayes.ModelesSMS(); }
    bool SMSTypeExiste(uint32_t ANumero) override { return FModelesRelayes.SMSTypeExiste(ANumero); }
    TypeSMSType SMSType(uint32_t ANumero) override { return FModelesRelayes.SMSType(ANumero); }
    bool AbsenceRefereSMSType(uint32_t ANumero) override { return FModelesRelayes.AbsenceRefereSMSType(ANumero); }
    TStatutOu<uint32_t> CreerSMSType(TypeGenreIndividuMessage AGenre, TypeCategorieMessage ACategorie, const QString& ALibelle,
                                     const TypeOptionsVisibiliteMessage& AOptions) override
    {
        return FModelesRelayes.CreerSMSType(AGenre, ACategorie, ALibelle, AOptions);
    }
    TStatut ModifierLibelleSMSType(uint32_t ANumero, const QString& ALibelle) override
    {
        return FModelesRelayes.ModifierLibelleSMSType(ANumero, ALibelle);
    }
    TStatut ModifierTexteSMSType(uint32_t ANumero, const QString& ATexte) override
    {
        return FModelesRelayes.ModifierTexteSMSType(ANumero, ATexte);
    }
    TStatut ModifierProposeParDefautSMSType(uint32_t ANumero, bool AParDefaut) override
    {
        return FModelesRelayes.ModifierProposeParDefautSMSType(ANumero, AParDefaut);
    }
    TStatut ModifierProposeParDefautSMSTypes(const std::vector<uint32_t>& ANumeros, bool AParDefaut) override
    {
        return FModelesRelayes.ModifierProposeParDefautSMSTypes(ANumeros, AParDefaut);
    }
    TStatut SupprimerSMSType(uint32_t ANumero) override { return FModelesRelayes.SupprimerSMSType(ANumero); }
    int32_t FiltreSMSTypes() override { return FModelesRelayes.FiltreSMSTypes(); }
    void DefinirFiltreSMSTypes(int32_t ALigne) override { FModelesRelayes.DefinirFiltreSMSTypes(ALigne); }
    std::optional<size_t> ChoisirGenreSMS(const QStringList& AChoix) override { return FModelesRelayes.ChoisirGenreSMS(AChoix); }
    void DefinirListeSMS(TFicheListeSMS* AListe) override { FModelesRelayes.DefinirListeSMS(AListe); }
    TFicheListeSMS* ListeSMS() override { return FModelesRelayes.ListeSMS(); }

protected:
    // AModeles outlives this object; AArguments make TBase.
    template <class... TArguments>
    explicit TModelesSMSRelayes(IModelesSMS& AModeles, TArguments&&... AArguments)
        : TBase(std::forward<TArguments>(AArguments)...), FModelesRelayes(AModeles)
    {
    }

private:
    IModelesSMS& FModelesRelayes;
};

} // namespace orv
