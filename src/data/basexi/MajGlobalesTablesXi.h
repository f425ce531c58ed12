#pragma once
// Program-wide variables that point to the tables (or to the in-memory base) of open bases, kept
// up to date when bases open and close. A derived class declares its variables in
// AjouterGlobalesAGerer:
//
//   TXiCours* GXiCours[8];          // one entry per base rank
//   TBaseXiOV* GBaseXiOV = nullptr; // the base of rank 0 only
//   void AjouterGlobalesAGerer() override
//   {
//       AjouterObjetXi<TXiCours>(GXiCours);
//       AjouterBaseXi(0, GBaseXiOV);
//   }
//
// MettreAJourGlobales(rank, base) gives every variable its table of that base (none when the
// base is none); a rank beyond an array is left alone.
//
// Threads: the variables are plain pointers, set and read on the user-interface thread, which
// opens and frees the bases.

#include "core/objet/MetaClasse.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/xi/XiClientServeur.h"

#include <QList>

#include <cstdint>
#include <functional>
#include <span>

namespace orv {

class TBaseXi;

struct IMajGlobalesTablesXi : virtual IInterface
{
    ORV_INTERFACE("{3FF40487-431B-4C97-AF72-A1BD617A031E}")
    virtual void MettreAJourGlobales(uint32_t ARangBase, TBaseXi* ABaseXi) = 0;
};

class TMajGlobalesTablesXi : public TObjetInterfacable, public virtual IMajGlobalesTablesXi
{
public:
    TMajGlobalesTablesXi() = default;
    ORV_INTERFACES(TObjetInterfacable, IMajGlobalesTablesXi)

    // Infos: -1 a table pointer per base rank, -2 a base pointer per base rank, n >= 0 a base
    // pointer for base n only.
    struct TypeGlobaleXi
    {
        int32_t Infos;
        TClasse ClasseXi;
        std::function<void(uint32_t ARang, TBaseXi* ABase)> Affecter;
    };

    // Runs AjouterGlobalesAGerer once the object is built.
    void AfterConstruction() override;
    void MettreAJourGlobales(uint32_t ARangBase, TBaseXi* ABaseXi) override;

    template <class T>
    void AjouterObjetXi(std::span<T*> AVariables)
    {
        const TClasse classe = MetaClasseDe<T>();
        FListeTypeGlobaleXi.append(TypeGlobaleXi{-1, classe, [AVariables, classe](uint32_t r, TBaseXi* b) {
                                                     if (r < AVariables.size())
                                                         AVariables[r] = static_cast<T*>(TableDe(b, classe));
                                                 }});
    }
    template <class B>
    void AjouterBaseXi(uint32_t ARangBase, B*& AVariable)
    {
        B** v = &AVariable;
        FListeTypeGlobaleXi.append(TypeGlobaleXi{int32_t(ARangBase), nullptr, [v](uint32_t, TBaseXi* b) {
                                                     *v = dynamic_cast<B*>(b);
                                                 }});
    }
    template <class B>
    void AjouterBaseXi(std::span<B*> AVariables)
    {
        FListeTypeGlobaleXi.append(TypeGlobaleXi{-2, nullptr, [AVariables](uint32_t r, TBaseXi* b) {
                                                     if (r < AVariables.size())
                                                         AVariables[r] = dynamic_cast<B*>(b);
                                                 }});
    }

    const QList<TypeGlobaleXi>& Globales() const { return FListeTypeGlobaleXi; }

protected:
    virtual void AjouterGlobalesAGerer() = 0;

private:
    static TXiClientServeur_* TableDe(TBaseXi* ABase, TClasse AClasse);

    QList<TypeGlobaleXi> FListeTypeGlobaleXi;
};

} // namespace orv
