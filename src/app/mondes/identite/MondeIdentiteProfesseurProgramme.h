#pragma once
// TMondeIdentiteProfesseurProgramme: what the teacher identity view and its dialog ask, answered
// over the open base: the teachers list's selection, the records and what they point to, the
// user's right to change teachers, the teacher changes through the resource wrappers (the name
// through the resource service, which notes a refusal for lack of rights) and the reference
// lists; the host's part (access, refresh, beep, boxes) is THoteEcranProgramme's.
//
//   TMondeIdentiteProfesseurProgramme monde(*base);
//   TFicheAffichageInfosProfIdentEdition(monde).Executer();
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "app/mondes/identite/FabriqueAppartenancesEleve.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/identite/MondeIdentitePersonnes.h"

#include <functional>
#include <utility>

namespace orv {

class TBaseXiOV;
class TMondeImpressionEmploiProgramme;
class TParametresUtilisateur;
class TMondeImpressionFichesRenseignementProgramme;

class TMondeIdentiteProfesseurProgramme : public THoteEcranProgramme<IMondeIdentiteProfesseur>
{
public:
    // ABase and AParametres (the user's display weeks, which the SMS command's availability may
    // count over; none: no weeks) outlive the world.
    explicit TMondeIdentiteProfesseurProgramme(TBaseXiOV& ABase, TParametresUtilisateur* AParametres = nullptr);
    ~TMondeIdentiteProfesseurProgramme() override;

    // The information sheets' print world over the same base, made when first asked and freed
    // with this world, before the base closes.
    TMondeImpressionFichesRenseignementProgramme&
    ImpressionFiches(const TFabriqueAppartenancesEleve& AFabrique,
                     const std::function<TMondeImpressionEmploiProgramme*()>& AEmploi);

    bool ApplicationClient() override;
    bool AvecProvinces() override;
    bool TerminerSaisieDynamique() override;
    QString TexteCivilite(uint32_t ANumero) override;
    QString LibelleLieu(uint32_t ANumero) override;
    QString NomPays(uint32_t ANumero) override;
    QString Nationalite(uint32_t ANumero) override;
    QString NomProvince(uint32_t ANumero) override;
    QString IndicatifSMSDefaut() override;
    uint32_t CiviliteVide() override;
    TListeReferences Liste(TypeListeReference AListe) override;
    uint32_t EditerListe(TypeListeEditable AListe) override;
    void MettreAJourLignesSelection() override;
    void Publipostage(TypePublipostageIdentite AGenre) override;

    bool DroitModification() override;
    bool EnvoiSMSDisponible() override;
    std::vector<uint32_t> ProfesseursSelectionnes() override;
    QString NomProfesseur(uint32_t ANumero) override;
    TStatut ModifierReceptionSMS(uint32_t ANumero, bool AValeur) override;
    TStatut ModifierReceptionEMAIL(uint32_t ANumero, bool AValeur) override;
    TStatut ModifierReceptionSMSTableau(const std::vector<uint32_t>& AProfesseurs, bool AValeur) override;
    void EditerIdentite() override;
    // The lists' e-mail command, handed in by start-up; without it the request does nothing.
    void EnvoyerEmail() override
    {
        if (FEnvoyerEmail)
            FEnvoyerEmail();
    }
    void DefinirEnvoiEmail(std::function<void()> AEnvoyer) { FEnvoyerEmail = std::move(AEnvoyer); }

    bool LireProfesseur(uint32_t ANumero, TypeRessource& AProfesseur) override;
    TReponseChampIdentite ModifierChamp(uint32_t ANumero, TypeChampIdentiteProfesseur AChamp,
                                        const TypeRessource& ACopie) override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur* FParametres;
    Possede<TMondeImpressionFichesRenseignementProgramme> FImpressionFiches;
    std::function<void()> FEnvoyerEmail;
};

} // namespace orv
