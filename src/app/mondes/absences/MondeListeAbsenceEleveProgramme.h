#pragma once
// TMondeListeAbsenceEleveProgramme: the students' absence list's world over the open base: the
// rows' world of the student lists, the session access and the user's rights, his display weeks
// and their change (followed on the user's settings), the base's time grid, his settings of the
// list (its cumulation and family are the host's), the column catalogue of the users file, the course sheet, and the absence service of the
// base for justifying and deleting.
//
//   TMondeListeAbsenceEleveProgramme monde(*base, parametres, lignes, masquerFicheCours);
//
// Letters and SMS of absences go through the absence mail merge: the templates are chosen in the
// messaging screens' choice box and a run opens the medium's mail-merge dialog, both reached
// through the dialogs the family hands in (TDialoguesMessagesProgramme); a dialog the program does
// not offer yet is told unavailable and changes nothing.
// Threads: the user-interface thread only.

#include "app/mondes/hote/SuiviDomaineAffichage.h"
#include "app/mondes/absences/DialoguesMessagesProgramme.h"
#include "app/mondes/hote/HoteEcranProgramme.h"
#include "screens/absences/MondeListeAbsenceEleve.h"

#include <QStringList>

#include <functional>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;
class TPublisher;

class TMondeListeAbsenceEleveProgramme : public THoteEcranProgramme<IMondeListeAbsenceEleve>
{
public:
    // The base, the settings and the rows' world outlive this object.
    TMondeListeAbsenceEleveProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                     IMondeListesEtudiants& ALignes, std::function<void()> AMasquerFicheCours,
                                     TDialoguesMessagesProgramme ADialogues = {});
    ~TMondeListeAbsenceEleveProgramme() override;
    TMondeListeAbsenceEleveProgramme(const TMondeListeAbsenceEleveProgramme&) = delete;
    TMondeListeAbsenceEleveProgramme& operator=(const TMondeListeAbsenceEleveProgramme&) = delete;

    IMondeListesEtudiants& Lignes() override { return FLignes; }
    bool Consultation() override;
    bool Droit(TypeDroitAbsences ADroit) override;
    bool EnvoiSMSDisponible() override;
    TypeDomaine DomaineAffichage() override;
    const TParametresTemps& Grille() override;
    TParametresSemaineEtPlace* ContextePositions() override;
    void DefinirSurChangementPeriode(std::function<void()> AGestionnaire) override;
    void MasquerFicheCours() override;
    TypeDatesPeriodeAbsences& DatesChoisies() override { return FDates; }
    std::vector<std::pair<uint32_t, QString>> FamillesEleves() override;
    TypeColonneAbsenceEleve ColonneTri() override;
    void DefinirColonneTri(TypeColonneAbsenceEleve AColonne) override;
    bool AvecCoursPresenceObligatoire() override;
    int32_t ClasseResolution() override;
    TEnsembleColonnesLignes ColonnesVisibles() override;
    void AppliquerColonnes(TSXSkinListe& AListe) override;
    void EnregistrerColonnes(TSXSkinListe& AListe) override;
    void PersonnaliserColonnes(TSXSkinListe& AListe) override;
    TStatut ModifierReglement(uint32_t AAbsence, bool AReglee) override;
    TStatut ModifierReglementTableau(const std::vector<uint32_t>& AAbsences, bool AReglee) override;
    std::vector<TypeRefusAbsence> SupprimerAbsences(const std::vector<uint32_t>& AAbsences) override;
    bool ChoisirModeles(const std::vector<uint32_t>& AAbsences, TypeMediaMessage AMedia) override;
    bool EnvoyerMessages(const std::vector<uint32_t>& AAbsences, TypeMediaMessage AMedia) override;
    bool VerifierImprimante() override;
    void Publiposter(TypeMediaMessage AMedia, const std::vector<uint32_t>& ASelection,
                     const std::vector<uint32_t>& ATous) override;

private:

    TBaseXiOV& FBase;
    // The period's changes refill the list through the handler its screen sets.
    TSuiviDomaineAffichage FSuiviPeriode{FBase};
    TParametresUtilisateur& FParametres;
    IMondeListesEtudiants& FLignes;
    std::function<void()> FMasquerFicheCours;
    TypeDatesPeriodeAbsences FDates;
    TDialoguesMessagesAbsencesProgramme FDialogues;
};

// What a deletion over an array answered, as the absences kept and why: the absences of
// AAbsences that still exist (AExiste), each with the reason the account gives for it (its
// failures and their results in order), else AParDefaut.
struct IResultat;
std::vector<TypeRefusAbsence> RefusDeSuppression(IResultat* AResultat, const std::vector<uint32_t>& AAbsences,
                                                 const std::function<bool(uint32_t)>& AExiste,
                                                 const QString& AParDefaut);

} // namespace orv
