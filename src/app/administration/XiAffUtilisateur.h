#pragma once
// TXiAffUtilisateur: the rows of the users list, one per user of the users file except the
// guest, in login order. A row keeps only the user's ident and his rank in the login index:
// the list reads the user afresh at each paint, so a row whose user is gone draws nothing.
// The table has a cursor (the current row) with a stack of saved positions, which the list
// moves while it paints and which the commands on "the current user" read.
//
//   TXiAffUtilisateur t;
//   t.Reconstruire(*base->FXiUtilisateur);
//   const TypeAffUtilisateur* r = t.Acceder(1);   // the first row, nil past the end

#include <cstdint>
#include <vector>

namespace orv {

class TXiUtilisateur;

struct TypeAffUtilisateur
{
    uint32_t IdentUtil = 0;
    uint32_t Rang = 0;
};

class TXiAffUtilisateur
{
public:
    // Every user but the guest, taken in ident order and kept ordered by rank.
    void Reconstruire(TXiUtilisateur& AUtilisateurs);
    void Vider();

    int32_t NombreArticles() const { return int32_t(FArticles.size()); }
    // The row of that rank (from 1), made current; nil (and no current row) out of range.
    const TypeAffUtilisateur* Acceder(int32_t ARang);
    const TypeAffUtilisateur* Courant() const;
    // The rank of the current row, 0 when none.
    int32_t RangCourant() const { return FCourant; }
    void Sauver();
    void Restaurer();

private:
    std::vector<TypeAffUtilisateur> FArticles;
    int32_t FCourant = 0;
    std::vector<int32_t> FPile;
};

} // namespace orv
