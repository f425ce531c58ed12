#pragma once
// TModeleServices: the teaching services of the open base — how many hours each teacher, class,
// room or subject teaches or receives week by week over the period of the services, placed,
// weighted, on public holidays and unplaced, with the teachers' quotas and totals — computed
// from the in-memory tables into one table of rows at four levels (rubric, resource, grouping,
// course). It never changes the base. The extraction actions it replays (Actions) belong to it,
// so they live and die with the services world of the open base that owns the model.
//
//   TContexteServices c{base, parametres, ordre};
//   modele.GenreServiceCourant = TypeGenreService::ServiceProf;
//   if (modele.CalculerServices(c))
//       modele.ParcourirServices([&] { lire(*modele.TableServices()->Courant()); return false; });
//
// The computation runs inside the waiting box (ExecuterAvecProgression), lets window messages
// through between courses and stops when the box is interrupted. While it runs, a second
// computation is refused and freeing the table waits for its end: the messages let through may
// well ask for either.
// Threads: the user-interface thread only.
//
// The teaching services:
// `screens/services/calcul` computes the teaching services without widgets: `TModeleServices` holds
// the table of service rows (`TXiAffService`, one of four kinds chosen by the genre, with its
// display order and the unique order that finds a mother row), the teacher totals, the deployment
// levels and the recorded extraction actions (`TXiActionService`). One model belongs to each open
// base: its family's world (`TMondeServicesDeBase`) owns it and frees it before the base closes,
// so the actions live and die with the base. `CalculerServices` reads the base and
// the user's settings through a `TContexteServices` (hooks for the teachers' consultation right,
// the data filter, the waiting box and the messages let through), runs inside the waiting box and
// polls it between courses. While it runs, a second computation is refused and
// `LibererTableServices` waits for its end: the messages the waiting box lets through may carry a
// refresh. Resources are named in the rows by their position in the lists' order (genre, then name)
// and subjects by their rank by label, both computed at each run; the cell texts
// (`TTextesServices`) map them back and take the display names from a hook.

#include "platform/rtl/Possede.h"
#include "runtime/application/ProceduresAttente.h"
#include "screens/services/calcul/ActionsService.h"
#include "screens/services/calcul/Service.h"
#include "screens/services/calcul/TableServices.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TBaseXiOV;
class TOrdreColonnesServices;
class TParametresUtilisateur;

// What a computation reads besides its model; the hooks left empty take the default.
struct TContexteServices
{
    TBaseXiOV& Base;
    TParametresUtilisateur& Parametres;
    const TOrdreColonnesServices& Ordre;
    // The connected user may consult teachers; empty: yes.
    std::function<bool()> PeutConsulterProfesseurs;
    // The resource passes the user's data filter; empty: every resource.
    std::function<bool(uint32_t ARessource)> RessourceVisible;
    // Runs the work behind a waiting box; empty: ExecuterAvecProgression.
    std::function<void(const TTravailProgression&)> Attente;
    // Lets pending window messages through; empty: QCoreApplication::processEvents.
    std::function<void()> LaisserPasserMessages;
};

class TModeleServices
{
public:
    TModeleServices();
    ~TModeleServices();
    TModeleServices(const TModeleServices&) = delete;
    TModeleServices& operator=(const TModeleServices&) = delete;

    // The genre computed (set by the services screen before a computation).
    TypeGenreService GenreServiceCourant = TypeGenreService::ServiceProf;
    // Per genre, the deepest level shown 0..3.
    std::array<uint32_t, 4> NiveauDeploiementServices{};
    // Course rows of teacher services show their weighting's label instead of the weighted extra.
    bool AfficherLibellesPonderation = false;

    TXiActionService& Actions() { return FActions; }
    const TXiActionService& Actions() const { return FActions; }

    // Rebuilds the table of GenreServiceCourant. False when refused (a computation is running)
    // or interrupted (the rows made so far stay; DernierCalculInterrompu tells).
    bool CalculerServices(const TContexteServices& AContexte);
    bool CalculEnCours() const { return FCalculEnCours; }
    bool DernierCalculInterrompu() const { return FInterrompu; }

    // Frees the table, its totals and positions; while a computation runs, at its end.
    void LibererTableServices();

    // nullptr before the first computation and after LibererTableServices.
    TXiAffService* TableServices() const { return FTable.get(); }
    const TypeTotauxService& Totaux() const { return FTotaux; }
    // The rows with EstExtrait true.
    uint32_t NombreServicesAffiches() const;
    // Positions the table on each row in display order (shown or not) until AMethode answers
    // true, and answers that; the cursor is put back. False without table.
    bool ParcourirServices(const std::function<bool()>& AMethode);
    // Every row gets EstExtrait = (its level ≤ ANiveau), which becomes the deployment level of
    // the current genre.
    void DeployerJusquAuNiveau(uint32_t ANiveau);

    // The resource at a display position and back (0: none), as last computed.
    uint32_t RessourceDePosition(uint32_t APosition) const;
    uint32_t PositionDeRessource(uint32_t ARessource) const;
    // The subject of a sort value and back (0: none).
    uint32_t MatiereDeRang(uint32_t ARang) const;
    uint32_t RangDeMatiere(uint32_t AMatiere) const;
    // Names the positions of the base's resources and subjects (done by every computation).
    void PreparerPositions(TBaseXiOV& ABase);

private:
    class TCalcul;
    friend class TCalcul;

    TXiActionService FActions;
    Possede<TXiAffService> FTable;
    TypeTotauxService FTotaux;
    // Positions and ranks by article number (0: none): article numbers are dense, and the
    // computation asks for them once per relation of every course.
    std::vector<uint32_t> FRessourcesParPosition;  // [0] = 0
    std::vector<uint32_t> FPositionsRessources;
    std::vector<uint32_t> FMatieresParRang;  // [0] = 0
    std::vector<uint32_t> FRangsMatieres;
    bool FCalculEnCours = false;
    bool FInterrompu = false;
    bool FLiberationDemandee = false;
};

} // namespace orv
