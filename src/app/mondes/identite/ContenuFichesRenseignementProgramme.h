#pragma once
// TContenuFichesRenseignementProgramme: what the information sheets read, answered over the open
// base: the student and teacher records with the texts of what they point to (civility, places,
// countries, nationality, province in the Italian distribution), a student's promotions, TD
// groups (with their partition) and options by promotion, schooling values and guardians in the
// base's order (kinship, profession, situation, the absence letters they receive), and the
// memberships the history and the assignments are built from (made by the world handed in).
// A civility, birth place, nationality or admission method is printed when the record names one.
//
//   TContenuFichesRenseignementProgramme contenu(base, fabrique);
//   imprimable.Init(...) over contenu;
//
// Threads: the user-interface thread only.

#include "app/mondes/identite/FabriqueAppartenancesEleve.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/listes/ContenuFichesRenseignement.h"

namespace orv {

class TBaseXiOV;
class TMondeIdentiteEleveProgramme;
class TMondeIdentiteProfesseurProgramme;
struct IMondeIdentiteEleve;
struct TypeAdresse;

class TContenuFichesRenseignementProgramme : public IContenuFichesRenseignement
{
public:
    // ABase outlives the content.
    TContenuFichesRenseignementProgramme(TBaseXiOV& ABase, const TFabriqueAppartenancesEleve& AFabrique);
    ~TContenuFichesRenseignementProgramme() override;

    bool LireEleve(uint32_t ANumero, TFicheEleveImp& AEleve) override;
    bool LireEnseignant(uint32_t ANumero, TFicheEnseignantImp& AEnseignant) override;
    IMondeAppartenancesEleve& Appartenances() override;
    TDateTime Aujourdhui() override;

private:
    TAdresseFiche Adresse(const TypeAdresse& AAdresse);
    void LireParties(uint32_t ANumero, TFicheEleveImp& AEleve);
    void LireResponsables(uint32_t ANumero, TFicheEleveImp& AEleve);

    TBaseXiOV& FBase;
    Possede<TMondeIdentiteEleveProgramme> FEleves;
    Possede<TMondeIdentiteProfesseurProgramme> FProfesseurs;
    Possede<IMondeAppartenancesEleve> FAppartenances;
};

} // namespace orv
