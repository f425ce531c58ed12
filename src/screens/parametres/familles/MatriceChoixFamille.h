#pragma once
// The ticks of the family chooser: for each family of a kind (in the kind's family order) and
// each of its sub-families (in name order), whether every element, some of them or none is
// classified under it; the click that cycles a tick, the horizontal scroll by whole families, and
// the sub-families to give and to keep that validation sends.
//
//   TMatriceChoixFamille m;
//   m.Calculer(familles, elements, [&](uint32_t e, uint32_t s) { return classes.count({e, s}); });
//   m.Cliquer(1, 0);                 // the tick of the first sub-family of the first family
//   const auto vertes = m.SousFamillesVertes();
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct TypeSousFamilleChoix
{
    uint32_t Numero = 0;
    QString Nom;
};

struct TypeFamilleChoix
{
    uint32_t Numero = 0;
    QString Nom;
    std::vector<TypeSousFamilleChoix> SousFamilles;
};

// A tick: none of the elements, some, all.
enum class TypeCocheFamille : uint8_t { Aucune = 0, Grise = 1, Verte = 2 };

class TMatriceChoixFamille
{
public:
    // Whether that element is classified under that sub-family.
    using TEstClasse = std::function<bool(uint32_t AElement, uint32_t ASousFamille)>;

    // Asks AEstClasse once per element and sub-family.
    void Calculer(std::vector<TypeFamilleChoix> AFamilles, const std::vector<uint32_t>& AElements,
                  const TEstClasse& AEstClasse);
    void Vider();

    const std::vector<TypeFamilleChoix>& Familles() const { return FFamilles; }
    uint32_t NombreFamilles() const { return uint32_t(FFamilles.size()); }
    uint32_t NombreMaxSousFamilles() const { return FNombreMax; }
    // The tick of the sub-family at APosition (from 0) of the family at AFamille (from 0); none
    // outside the matrix.
    TypeCocheFamille Coche(uint32_t AFamille, uint32_t APosition) const;

    // A click in a column of the list (two per family: tick, then name) at the sub-family row
    // APosition (from 0): a ticked cell is cleared, an empty one becomes green; outside the
    // family's sub-families nothing changes. True when a tick changed.
    bool Cliquer(int32_t AColonne, int32_t APosition);

    // The sub-families every element gets, and those whose elements keep them.
    std::vector<uint32_t> SousFamillesVertes() const;
    std::vector<uint32_t> SousFamillesGrises() const;

private:
    std::vector<TypeFamilleChoix> FFamilles;
    std::vector<std::vector<TypeCocheFamille>> FCoches;
    uint32_t FNombreMax = 0;
};

// The first column shown when the list opens: the first one, unless the user's current family of
// the kind (rank from 1) is the fourth or later: then it is the third family shown.
int32_t PremiereColonneChoixFamille(uint32_t ARangFamilleCourante);
// A new first column after a horizontal scroll from AAncienne: a name column (odd) is passed in
// the direction of the scroll, never below 0, so that each family shows its tick first.
int32_t ColonneApresDefilementChoixFamille(int32_t AAncienne, int32_t ANouvelle);

} // namespace orv
