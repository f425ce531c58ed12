#pragma once
// The scoped guard of current-article cursors: it saves the position of each cursor it is given
// and puts every one back when it goes out of scope, on every path (a return, an exception, a
// callback that stopped a walk). An operation that must leave a cursor where it found something
// says so with Conserver, which forgets that cursor's saved position instead of restoring it.
//
//   TGardeCurseur garde{base->XiRessource()->_Courant(), base->XiRelationCours()->_Courant()};
//   base->XiRessource()->_Courant()->Acceder(n);   // moved for the time of the scope
//
// Cursors are restored in the reverse order of their saving.
// Threads: the user-interface thread only.

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace orv {

class TGestionCourant_;

class TGardeCurseur
{
public:
    TGardeCurseur(std::initializer_list<TGestionCourant_*> ACurseurs);
    explicit TGardeCurseur(TGestionCourant_* ACurseur) : TGardeCurseur({ACurseur}) {}
    ~TGardeCurseur();
    TGardeCurseur(const TGardeCurseur&) = delete;
    TGardeCurseur& operator=(const TGardeCurseur&) = delete;

    // The cursor stays where the operation left it: its saved position is dropped, without
    // moving it, when the guard ends.
    void Conserver(TGestionCourant_* ACurseur);

private:
    struct TypeCurseurGarde
    {
        TGestionCourant_* Curseur = nullptr;
        bool Conserve = false;
        int32_t Resultat = 0; // the cursor's result when the guard took it
    };
    std::vector<TypeCurseurGarde> FCurseurs;
};

} // namespace orv
