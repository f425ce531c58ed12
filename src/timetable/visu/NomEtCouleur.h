#pragma once
// A name with the colour it is shown in, and the list of them the booking-request texts fill.

#include "data/sql/Couleur.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orv {

struct TypeNomEtCouleur
{
    QString Nom;
    TColor Couleur = 0;
};

class TListeNomEtCouleur
{
public:
    void Ajouter(const TypeNomEtCouleur& AElement) { FItems.push_back(AElement); }
    void Vider() { FItems.clear(); }
    int Nombre() const { return int(FItems.size()); }
    // A negative index counts from the end; ERangeError outside the list.
    const TypeNomEtCouleur& GetElement(int AIndex) const;
    // The names, in order, into the cleared list.
    void ExtraireNoms(QStringList& ANoms) const;

    std::vector<TypeNomEtCouleur>::const_iterator begin() const { return FItems.begin(); }
    std::vector<TypeNomEtCouleur>::const_iterator end() const { return FItems.end(); }

private:
    std::vector<TypeNomEtCouleur> FItems;
};

} // namespace orv
