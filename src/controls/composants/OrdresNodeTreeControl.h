#pragma once
// TOrdresNodeTreeControl: the shared order of sibling nodes of the tree of choices: a list of
// element numbers, the first one first. The caller makes it, fills it and reads it back (the
// print order); the tree moves elements in it.
//
//   TOrdresNodeTreeControl ordres(3);
//   ordres.SetElement(0, 10); ordres.SetElement(1, 20); ordres.SetElement(2, 30);
//   ordres.Inserer(30, 10, true);   // 30, 10, 20

#include <QList>

#include <cstdint>

namespace orv {

class TOrdresNodeTreeControl
{
public:
    // ALength entries, all -1.
    explicit TOrdresNodeTreeControl(int ALength = 0);

    int NombreElements() const { return int(FListe.size()); }
    const QList<int32_t>& Items() const { return FListe; }
    void Vider();
    void Copie(const TOrdresNodeTreeControl& AOrdres);
    int32_t GetElement(int AIndice) const { return FListe.at(AIndice); }
    void SetElement(int AIndice, int32_t AValeur) { FListe[AIndice] = AValeur; }
    // The first position of the element, -1 when absent.
    int IndiceDe(int32_t AElement) const { return int(FListe.indexOf(AElement)); }
    bool IndiceValide(int AIndice) const { return AIndice >= 0 && AIndice < NombreElements(); }
    // Moves AEltOrigine just before (AAvantCible) or just after AEltCible; false when either is
    // absent, when they are the same or when the origin is already there.
    bool Inserer(int32_t AEltOrigine, int32_t AEltCible, bool AAvantCible);

private:
    QList<int32_t> FListe;
};

} // namespace orv
