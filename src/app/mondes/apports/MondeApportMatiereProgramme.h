#pragma once
// TMondeApportMatiereProgramme: the subject-contribution screen's world over the open base: the
// classes list's published selection, the connected user's settings, rights and session access,
// the base's resource-cursus service, the program's boxes and waiting box, the dialog of the
// cursus of promotions, the column choice, the course creation from a cursus and the screen's
// settings form. Its family (CreerEcransApportMatiere) makes it when a base has opened and frees it before the
// base closes.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "screens/cursus/apports/MondeApportMatiere.h"

#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;
struct IParametresUtilisateurClient;

class TFicheSelection;

class TMondeApportMatiereProgramme : public THoteEcranProgramme<IMondeApportMatiere>
{
public:
    // The base, settings and dialog outlive this object. ASelectionCoursCrees is handed the courses a
    // creation from a cursus made, when the planner asked for them to be selected (none: they are
    // not selected).
    TMondeApportMatiereProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TFicheSelection& ASelection,
                                 std::function<void(const std::vector<uint32_t>&)> ASelectionCoursCrees = {});
    ~TMondeApportMatiereProgramme() override;

    // The connected user's settings (the print of the cursus of promotions reads them).
    TParametresUtilisateur& Parametres() const { return FParametres; }

    const TContexteCursus& Cursus() override { return *FContexte; }
    std::vector<uint32_t> RessourcesSelectionnees() override;
    QString NomRessource(uint32_t ARessource) override;
    QString TexteNombreRessources(const std::vector<uint32_t>& ARessources) override;
    bool DroitModificationCursus() override;
    bool DroitCreationCours() override;
    IServiceRessourceCursus* ServiceRessourceCursus() override;
    TProprietes& DispositionColonnes() override;
    bool AfficherModules() override;
    void DefinirAfficherModules(bool AValeur) override;
    uint32_t ChoixCumul() override;
    void DefinirChoixCumul(uint32_t AValeur) override;
    bool QuestionOuiNon(const QString& AMessage) override;
    void RetaillerAffichageCourant() override;
    void ExecuterAvecAttente(const std::function<void()>& ATravail) override;
    void AffecterCursus(const std::vector<uint32_t>& ARessources, uint32_t ANumeroCalendrier) override;
    bool ChoisirColonnes(TColonnes& AColonnes, bool& ALargeursParDefaut) override;
    void CreerCoursDuCursus(uint32_t ARessource, const QString& ATitre) override;
    void AfficherParametres() override;

private:
    TBaseXiOV& FBase;
    TFicheSelection& FFicheSelection;
    std::function<void(const std::vector<uint32_t>&)> FSelectionCoursCrees;
    TParametresUtilisateur& FParametres;
    Possede<IParametresUtilisateurClient> FClient;
    Possede<TContexteCursus> FContexte;
    // The service reached for the last call (the base's list of services keeps it alive).
    IPtr<IServiceRessourceCursus> FService;
};

} // namespace orv
