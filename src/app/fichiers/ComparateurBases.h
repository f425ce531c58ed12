#pragma once
// What the program needs of the comparison of two in-memory bases, table by table, until the
// diagnostic tools that show it are there: the two bases, the fields never compared and the
// fields shown to name an article. A product's comparator overrides the two lists; the maker of
// a comparator runs Initialiser once the object is made, so that the overrides apply.
//
//   Possede<TComparateurBases> c = TInstanciateurComparateurBasesOV().Instancier(base1, base2);
//   c->ChampsNonCompares();   // "Ident", "EstExtrait", "EstExtraite", "Ordre"

#include "platform/rtl/Possede.h"

#include <QStringList>

#include <memory>

namespace orv {

class TBaseXi;

class TComparateurBases
{
public:
    TComparateurBases(TBaseXi* ABaseXi1, TBaseXi* ABaseXi2) : FBaseXi1(ABaseXi1), FBaseXi2(ABaseXi2) {}
    virtual ~TComparateurBases() = default;
    TComparateurBases(const TComparateurBases&) = delete;
    TComparateurBases& operator=(const TComparateurBases&) = delete;

    // Fills the two lists through the virtual operations.
    void Initialiser();

    TBaseXi* BaseXi1() const { return FBaseXi1; }
    TBaseXi* BaseXi2() const { return FBaseXi2; }
    const QStringList& ChampsNonCompares() const { return FChampsNonCompares; }
    const QStringList& ChampsAffiches() const { return FChampsAffiches; }

protected:
    // The identifier, the extraction marks and the order differ between two copies of one base.
    virtual void RemplirChampsNonCompares(QStringList& AChamps);
    virtual void RemplirChampsAffiches(QStringList& AChamps);

private:
    TBaseXi* FBaseXi1;
    TBaseXi* FBaseXi2;
    QStringList FChampsNonCompares;
    QStringList FChampsAffiches;
};

// What the comparison form is handed: a maker of the comparator of the product.
struct IInstanciateurComparateurBases
{
    virtual ~IInstanciateurComparateurBases() = default;
    [[nodiscard]] virtual Possede<TComparateurBases> Instancier(TBaseXi* ABaseXi1, TBaseXi* ABaseXi2) = 0;
};

} // namespace orv
