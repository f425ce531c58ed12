#pragma once
// TFamillesEcrans: the families of screens of the program in the order they are opened. When a
// base has opened each is handed it in that order (Ouvrir), so a family may read the world of
// one before it; before the base closes they close in the reverse order (Fermer), and when the
// list goes they are freed in the reverse order too. A family that fails to open or close is
// told (ASignaler, with its name and the reason) and the others still open or close.
//
//   TFamillesEcrans familles(signaler);
//   auto& salles = familles.Ajouter(CreerEcransListeSalles(registre));
//   familles.Ouvrir(base, [&] { return ParametresDe(base); });
//   familles.Fermer();
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/FamilleEcrans.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <functional>
#include <vector>

namespace orv {

class TFamillesEcrans
{
public:
    using TSignalement = std::function<void(const QString& AFamille, const QString& ARaison)>;

    explicit TFamillesEcrans(TSignalement ASignaler = {});
    ~TFamillesEcrans();
    TFamillesEcrans(const TFamillesEcrans&) = delete;
    TFamillesEcrans& operator=(const TFamillesEcrans&) = delete;

    // Adds AFamille after the others (opened after them, closed before them) and answers it.
    template <class TFamille>
    TFamille& Ajouter(Possede<TFamille> AFamille)
    {
        TFamille& famille = *AFamille;
        AjouterFamille(Possede<TFamilleEcrans>(std::move(AFamille)));
        return famille;
    }

    // Every family opened over ABase, in order; open already over it, nothing is done.
    void Ouvrir(TBaseXiOV& ABase, const TSourceParametres& AParametres);
    // Every family closed, in the reverse order; nothing when no base is open.
    void Fermer();
    // The families freed, in the reverse order (closed first when a base is open).
    void Vider();

    TBaseXiOV* Base() const { return FBase; }
    size_t Nombre() const { return FFamilles.size(); }

private:
    void AjouterFamille(Possede<TFamilleEcrans> AFamille);
    void Signaler(const TFamilleEcrans& AFamille, const QString& ARaison) const;

    TSignalement FSignaler;
    std::vector<Possede<TFamilleEcrans>> FFamilles;
    TBaseXiOV* FBase = nullptr;
};

} // namespace orv
