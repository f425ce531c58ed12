#pragma once
// TMondeDetailCursusModulesProgramme<TInterface>: what the program's worlds of the cursus detail
// and of the module detail answer alike over the open base: the shared context of the user's
// settings, the rights over cursus (the modules follow them), the user's choice of used course
// types only, the detail's column settings and their dialog, the subject-in-cursus service of
// the base, the in-place inputs of credits and durations, the subject's duration and credits
// boxes, and what the boxes of modules and subjects read and ask. TMondeDetailCursusProgramme and
// TMondeDetailModuleProgramme add their list's selection and rows, their removal and their
// choices. The members are in MondeDetailCursusModulesProgrammeCorps.h, instantiated by each
// kind's world source file.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "screens/cursus/choix/ChoixElementsDuCursus.h"
#include "screens/cursus/detail/MondeDetailCursusModules.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;
class TProprietes;
struct IParametresUtilisateurClient;
struct IServiceCursus;
enum class TypeGenreListe : uint8_t;

template <class TInterface>
class TMondeDetailCursusModulesProgramme : public THoteEcranProgramme<TInterface>
{
public:
    // ABase, AParametres and AReglagesColonnes (the detail's column settings, among the user's
    // settings) outlive this object. AFiltre: whether a cursus passes the user's data filtering in
    // the shared context (empty: every one passes).
    TMondeDetailCursusModulesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                       TProprietes& AReglagesColonnes, std::function<bool(uint32_t)> AFiltre);
    ~TMondeDetailCursusModulesProgramme() override;

    const TContexteCursus& Cursus() override { return *FContexte; }
    bool DroitModificationCursus() override;
    bool AfficherUniquementTypesUtilises() override;
    void DefinirAfficherUniquementTypesUtilises(bool AValeur) override;
    TProprietes* ReglagesColonnes() override { return &FReglagesColonnes; }
    bool ChoisirColonnes(TColonnes& AColonnes, bool& ALargeursParDefaut) override;
    IServiceMatiereCursus* ServiceMatiereCursus() override;
    bool SaisirECTS(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                    double& AValeur) override;
    bool SaisirDuree(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                     int32_t& AMinutes) override;
    bool SaisirDureeMatiere(uint32_t& ATypologie, uint32_t& ADuree) override;
    bool SaisirECTSMatiere(double& AECTS) override;

protected:
    // The published selection of the list of that kind, ascending.
    static std::vector<uint32_t> SelectionListe(TypeGenreListe AGenre);
    // The count text of the list of that kind for that many selected items ("2 cursus").
    static QString TexteNombreListe(TypeGenreListe AGenre, int32_t ANombre);
    // What the boxes of modules and subjects read and ask over the open base.
    TContexteChoixCursus ContexteChoix();
    // The list of that kind updates the rows of these items (its screen class TFiche).
    template <class TFiche>
    static void MettreAJourLignesListe(TypeGenreListe AGenre, const std::vector<uint32_t>& AElements);

    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;

private:
    TProprietes& FReglagesColonnes;
    Possede<IParametresUtilisateurClient> FClient;
    Possede<TContexteCursus> FContexte;
    // The service reached for the last call (the base's list of services keeps it alive).
    IPtr<IServiceMatiereCursus> FService;
    IPtr<IServiceCursus> FServiceCursus;
};

} // namespace orv
