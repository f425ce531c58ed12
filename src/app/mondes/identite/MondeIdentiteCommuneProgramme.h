#pragma once
// TMondeIdentiteCommuneProgramme<TInterface>: what the identity screens of students and of
// parents answer as the teachers' identity world does (TMondeIdentiteProfesseurProgramme): the
// application's mode, the provinces, the end of a typed input, the reference lists' texts and
// pickers, the mail merge and the SMS sending. TMondeIdentiteEleveProgramme
// and TMondeParentsProgramme add their people's data.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "app/mondes/identite/MondeIdentiteProfesseurProgramme.h"

namespace orv {

template <class TInterface>
class TMondeIdentiteCommuneProgramme : public THoteEcranProgramme<TInterface>
{
public:
    // ABase outlives the world; AParametres (may be null) give the user's display weeks.
    TMondeIdentiteCommuneProgramme(TBaseXiOV& ABase, TParametresUtilisateur* AParametres)
        : THoteEcranProgramme<TInterface>(ABase), FCommun(ABase, AParametres)
    {
    }

    bool ApplicationClient() override { return FCommun.ApplicationClient(); }
    bool AvecProvinces() override { return FCommun.AvecProvinces(); }
    bool TerminerSaisieDynamique() override { return FCommun.TerminerSaisieDynamique(); }
    QString TexteCivilite(uint32_t ANumero) override { return FCommun.TexteCivilite(ANumero); }
    QString LibelleLieu(uint32_t ANumero) override { return FCommun.LibelleLieu(ANumero); }
    QString NomPays(uint32_t ANumero) override { return FCommun.NomPays(ANumero); }
    QString Nationalite(uint32_t ANumero) override { return FCommun.Nationalite(ANumero); }
    QString NomProvince(uint32_t ANumero) override { return FCommun.NomProvince(ANumero); }
    QString IndicatifSMSDefaut() override { return FCommun.IndicatifSMSDefaut(); }
    uint32_t CiviliteVide() override { return FCommun.CiviliteVide(); }
    TListeReferences Liste(TypeListeReference AListe) override { return FCommun.Liste(AListe); }
    uint32_t EditerListe(TypeListeEditable AListe) override { return FCommun.EditerListe(AListe); }
    void Publipostage(TypePublipostageIdentite AGenre) override { FCommun.Publipostage(AGenre); }
    bool EnvoiSMSDisponible() override { return FCommun.EnvoiSMSDisponible(); }

protected:
    TMondeIdentiteProfesseurProgramme FCommun;
};

} // namespace orv
