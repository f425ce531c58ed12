#pragma once
// TNotifiableOV_ClientsGraphiques: keeps the graphical client's display data in step with the
// open base. It follows 16 tables and 3 parameters of the in-memory base (18 subscriptions: the
// two translation parameters share a handler) and, inside the publication of each change, tells
// the client's layers (IActionsClientsGraphiques) what to bring up to date.
//
// The graphical client's base object of rank 0 owns it: it withdraws the subscriptions before
// each reading, so that replaying a file never runs the handlers of the previous base, and
// subscribes again once a base of the program's version was read or a read base converted. The
// subscriptions are withdrawn when the notifiable is freed.
//
//   TNotifiableOV_ClientsGraphiques n(*base, actions, [&] { return netBase->GetEtatsBase(); });
//   n.GererAbonnements(true);
//
// Threads: the thread of the base; handlers run before the change that caused them returns.

#include "data/base/NetBase.h"

#include <QStringList>

#include <functional>

namespace orv {

class TBaseXiOV;
class TPublisher;
struct IActionsClientsGraphiques;

class TNotifiableOV_ClientsGraphiques
{
public:
    // AEtats: the states of the base object (loaded, being read). AEnSimulation: whether the base
    // is in simulation; none: the in-memory base's own answer.
    TNotifiableOV_ClientsGraphiques(TBaseXiOV& ABase, IActionsClientsGraphiques& AActions,
                                    std::function<TypeEtatsBase()> AEtats,
                                    std::function<bool()> AEnSimulation = {});
    ~TNotifiableOV_ClientsGraphiques();
    TNotifiableOV_ClientsGraphiques(const TNotifiableOV_ClientsGraphiques&) = delete;
    TNotifiableOV_ClientsGraphiques& operator=(const TNotifiableOV_ClientsGraphiques&) = delete;

    // Subscribes (true) or withdraws (false) the 18 subscriptions; twice the same leaves one.
    void GererAbonnements(bool AAbonner);
    bool EstAbonne() const { return FAbonne; }

    // The handlers, with the publisher's shape.
    void OnChangeActivationCFA(TPublisher* ASender, const QStringList& AEvenement, void* AArg);
    void OnChangeModificationTraduction(TPublisher* ASender, const QStringList& AEvenement, void* AArg);
    void OnChangeCours(TPublisher* ASender, const QStringList& AEvenement, void* AArg);
    void OnChangeDisponibiliteRessource(TPublisher* ASender, const QStringList& AEvenement, void* AArg);
    void OnChangeJourFerie(TPublisher* ASender, const QStringList& AEvenement, void* AArg);
    void OnChangeRelationCours(TPublisher* ASender, const QStringList& AEvenement, void* AArg);
    void OnChangeRelationFamille(TPublisher* ASender, const QStringList& AEvenement, void* AArg);
    void OnChangeRelationRessources(TPublisher* ASender, const QStringList& AEvenement, void* AArg);
    void OnChangeRessource(TPublisher* ASender, const QStringList& AEvenement, void* AArg);
    void OnChangeCursus(TPublisher* ASender, const QStringList& AEvenement, void* AArg);
    void OnChangeEleve(TPublisher* ASender, const QStringList& AEvenement, void* AArg);
    void OnChangeMatiere(TPublisher* ASender, const QStringList& AEvenement, void* AArg);
    void OnChangeModule(TPublisher* ASender, const QStringList& AEvenement, void* AArg);
    void OnChangeModeleCours(TPublisher* ASender, const QStringList& AEvenement, void* AArg);
    void OnChangeRelationParenteCours(TPublisher* ASender, const QStringList& AEvenement, void* AArg);
    void OnChangeCalendrier(TPublisher* ASender, const QStringList& AEvenement, void* AArg);
    void OnChangeFamille(TPublisher* ASender, const QStringList& AEvenement, void* AArg);

private:
    // Loaded and not being read: the moment derived data may be recomputed.
    bool BaseDisponible() const;
    bool EnSimulation() const;
    void MarquerAvecMere(uint32_t ARessource);
    void GererVisibilite(const QStringList& AEvenement, int AGenre);

    TBaseXiOV& FBase;
    IActionsClientsGraphiques& FActions;
    std::function<TypeEtatsBase()> FEtats;
    std::function<bool()> FEnSimulation;
    bool FAbonne = false;
};

} // namespace orv
