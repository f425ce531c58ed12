#pragma once
// TMondeIdentiteEleveProgramme: what the student identity view and its dialog ask, answered over
// the open base: the students list's selection by name, first name and birth date, the records
// and what they point to, the user's right to change students, the student changes through the
// student wrappers with the reason of a refusal (an identity or a national number another student
// has, missing rights), the array operations of the shared group and the pick lists; the host's
// part (access, refresh, beep, boxes) is THoteEcranProgramme's. The answers both kinds of persons
// share are the teachers' world's.
//
//   TMondeIdentiteEleveProgramme monde(*base);
//   TFicheAffichageInfosEleveIdentEdition(monde).Executer();
//
// Threads: the user-interface thread only.

#include "app/mondes/identite/MondeIdentiteCommuneProgramme.h"

namespace orv {

class TMondeIdentiteEleveProgramme : public TMondeIdentiteCommuneProgramme<IMondeIdentiteEleve>
{
public:
    // ABase outlives the world; AParametres (may be null) give the user's display weeks.
    explicit TMondeIdentiteEleveProgramme(TBaseXiOV& ABase, TParametresUtilisateur* AParametres = nullptr);

    void MettreAJourLignesSelection() override;

    bool DroitModification() override;
    std::vector<uint32_t> ElevesSelectionnes() override;
    QString NomEleve(uint32_t ANumero) override;
    bool EstMajeur(uint32_t ANumero) override;
    TStatut ModifierReceptionSMS(uint32_t ANumero, bool AValeur) override;
    TStatut ModifierDestinataireEnvoiInfo(uint32_t ANumero, bool AValeur) override;
    TStatut ModifierSexeTableau(const std::vector<uint32_t>& AEleves, bool AFeminin) override;
    TStatut ModifierLieuTableau(const std::vector<uint32_t>& AEleves, uint32_t ALieu) override;
    TStatut ModifierPaysTableau(const std::vector<uint32_t>& AEleves, uint32_t APays) override;
    TStatut ModifierDestinataireEnvoiInfoTableau(const std::vector<uint32_t>& AEleves, bool AValeur) override;
    TStatut ModifierReceptionSMSTableau(const std::vector<uint32_t>& AEleves, bool AValeur) override;
    void ActualiserListePrimaire() override;
    void EditerIdentite() override;
    // The lists' e-mail command, handed in by start-up; without it the request does nothing.
    void EnvoyerEmail() override { FCommun.EnvoyerEmail(); }
    void DefinirEnvoiEmail(std::function<void()> AEnvoyer) { FCommun.DefinirEnvoiEmail(std::move(AEnvoyer)); }

    bool LireEleve(uint32_t ANumero, TypeEleve& AEleve) override;
    TReponseChampIdentite ModifierChamp(uint32_t ANumero, TypeChampIdentiteEleve AChamp, const TypeEleve& ACopie) override;

private:
    TBaseXiOV& FBase;
};

} // namespace orv
