#pragma once
// The persistence of a table that has no stored form in the base's version: it only numbers
// idents. A creation gives the record the table's next ident and creates it in memory (the
// counter goes back when the creation is refused); modification and deletion are the table's.
// Its data name is the table's class name followed by "_tmp".

#include "core/objet/ObjetInterfacable.h"
#include "data/xi/XiClientServeur.h"

namespace orv {

class TPersistanceBidonPourIdentsAuto : public TObjetInterfacable, public virtual IPersistanceXi
{
public:
    // Counted: the table holds it through its persistence link.
    explicit TPersistanceBidonPourIdentsAuto(TXiClientServeur_* AXi) : FXi(AXi) {}
    ORV_INTERFACES(TObjetInterfacable, IPersistanceXi)

    uint32_t Creer(void* AContenu) override;
    void Modifier(uint32_t ANumero, void* AContenu) override;
    void Detruire(uint32_t ANumero) override;
    QString NomDonnee() override;

private:
    TXiClientServeur_* FXi;
};

} // namespace orv
