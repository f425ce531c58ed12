#pragma once
// TMondeScolariteEleveProgramme: what the schooling screens of a student ask, answered over the
// open base: his memberships of promotions, TD groups and options with their texts after the
// user's labels and sort of diplomas, the school year, the student service's changes through the
// student wrappers (a change of several dates reads the base again to name the relations left
// unchanged; a refusal keeps the service's reason), the in-place and window date
// inputs, the admission methods and their pick list, the schooling dialog, the dialog of the
// promotions at a date and the question (yes at once when the connected user chose not to
// confirm, his settings read when first asked); the host's part (access, refresh, beep, alert)
// is THoteEcranProgramme's. The selection and the names are the students' identity world's.
//
//   TMondeScolariteEleveProgramme monde(*base, identite);
//   TFicheAffichageInfosEleveScolaEdition(monde).Executer();
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/scolarite/MondeScolariteEleve.h"

#include <memory>

namespace orv {

class TBaseXiOV;
struct IMondeIdentiteEleve;
struct IParametresUtilisateurClient;

class TMondeScolariteEleveProgramme : public THoteEcranProgramme<IMondeScolariteEleve>
{
public:
    // ABase and AIdentite outlive the world.
    TMondeScolariteEleveProgramme(TBaseXiOV& ABase, IMondeIdentiteEleve& AIdentite);
    ~TMondeScolariteEleveProgramme() override;

    std::vector<uint32_t> RelationsDEleve(uint32_t AEleve) override;
    bool LireRelation(uint32_t ARelation, TypeAppartenanceEleve& AAppartenance) override;
    TDateTime PremiereDate() override;
    TDateTime DerniereDate() override;
    TypeChampTriAppartenance TriPromotions() override;
    TypeChampTriAppartenance TriParties() override;

    bool TerminerSaisieDynamique() override;
    TDateTime Aujourdhui() override;
    TStatut ModifierDateEntree(uint32_t ARelation, TDateTime ADate) override;
    TStatut ModifierDateSortie(uint32_t ARelation, TDateTime ADate) override;
    TStatut ModifierDatesEntree(const std::vector<uint32_t>& ARelations, TDateTime ADate) override;
    TStatut ModifierDatesSortie(const std::vector<uint32_t>& ARelations, TDateTime ADate) override;
    std::vector<uint32_t> DatesInchangees(const std::vector<uint32_t>& ARelations, TDateTime ADate,
                                          bool AEntree) override;
    TStatut SupprimerRelations(const std::vector<uint32_t>& ARelations) override;
    bool SaisirDateCellule(TOzMStringList* AListe, int32_t ACol, int32_t ARow, TDateTime ADateMax,
                           TypeToucheDeValidation& ATouche, TDateTime& ADate) override;
    bool SaisirDate(const QString& ATitre, const QString& ALibelle, TDateTime& ADate) override;
    // Yes at once when the connected user chose not to confirm.
    bool Confirmer(const QString& ATexte) override;

    bool DroitModification() override;
    std::vector<uint32_t> ElevesSelectionnes() override;
    QString NomEleve(uint32_t AEleve) override;
    bool LireScolarite(uint32_t AEleve, TypeScolariteEleve& AScolarite) override;
    QString TextePromotions(uint32_t AEleve) override;
    QString TexteTDs(uint32_t AEleve) override;
    QString TexteOptions(uint32_t AEleve) override;
    std::vector<TypeEntreeModaliteAdmission> ModalitesAdmission() override;
    uint32_t EditerModalitesAdmission() override;
    TStatut ModifierRedoublantTableau(const std::vector<uint32_t>& AEleves, bool ARedoublant) override;
    TStatut ModifierModaliteAdmissionTableau(const std::vector<uint32_t>& AEleves, uint32_t AModalite) override;
    TStatut ModifierCursus(uint32_t AEleve, const QString& ACursus) override;
    TStatut ModifierRedoublant(uint32_t AEleve, bool ARedoublant) override;
    TStatut ModifierModaliteAdmission(uint32_t AEleve, uint32_t AModalite) override;
    void EditerScolarite() override;
    void EditerPromotions(uint32_t AEleve) override;
    void ActualiserListePrimaire() override;

private:
    IParametresUtilisateurClient* Parametres();
    // The reason of a refusal the service did not give.
    QString RaisonParDefaut(uint32_t AEleve);
    // The change's outcome; a refusal without the service's reason takes the world's (RaisonParDefaut).
    TStatut Raison(const TStatut& AStatut, uint32_t AEleve);

    TBaseXiOV& FBase;
    IMondeIdentiteEleve& FIdentite;
    Possede<IParametresUtilisateurClient> FParametres;
};

} // namespace orv
