#pragma once
// Rebuilds of a display table that never nest. A long fill processes pending events while it
// walks the business table (its progress box polls them), and one of those events may ask the
// same table to rebuild again (a second Initialiser, a MettreAJourLignes): run at once, it
// would walk rows being rebuilt. A request made while a rebuild runs is recorded instead and
// runs once the current one ends, in the order the requests came.
//
//   void TAffichageListe::Initialiser(bool A) { FReconstruction.Executer([this, A] { Remplir(A); }); }

#include <deque>
#include <functional>
#include <utility>

namespace orv {

class TReconstructionDifferee
{
public:
    using TReconstruction = std::function<void()>;

    // Runs the rebuild now, or records it when one is running. A rebuild that raises drops the
    // requests recorded during it (the table is to be rebuilt from scratch anyway) and passes
    // the failure on.
    void Executer(TReconstruction AReconstruction)
    {
        if (FEnCours) {
            FDemandes.push_back(std::move(AReconstruction));
            return;
        }
        FEnCours = true;
        try {
            AReconstruction();
            while (!FDemandes.empty()) {
                TReconstruction suivante = std::move(FDemandes.front());
                FDemandes.pop_front();
                suivante();
            }
        } catch (...) {
            FDemandes.clear();
            FEnCours = false;
            throw;
        }
        FEnCours = false;
    }

    bool EnCours() const { return FEnCours; }
    int DemandesEnAttente() const { return static_cast<int>(FDemandes.size()); }

private:
    bool FEnCours = false;
    std::deque<TReconstruction> FDemandes;
};

} // namespace orv
