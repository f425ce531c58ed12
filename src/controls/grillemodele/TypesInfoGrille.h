#pragma once
// What a grid model answers about where a block falls and what its headers show.

#include "controls/grillemodele/CelluleGrille.h"

#include <QString>
#include <QtCore/qnamespace.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace orv {

enum class TypePresence : uint8_t {
    cBlocExclu,              // the block is not in this grid
    cBlocPartielHoraireHaut, // it starts above the first row shown
    cBlocPartielHoraireBas,  // it ends below the last row shown
    cBlocPartielCouloir,     // its lanes are not exactly the grid's lanes
    cBlocInvalideCouloir     // its lanes are not contiguous in the grid's lane order
};

class TypePresenceBlocGrille
{
public:
    constexpr TypePresenceBlocGrille() = default;
    constexpr TypePresenceBlocGrille(std::initializer_list<TypePresence> AValeurs)
    {
        for (TypePresence v : AValeurs)
            Inclure(v);
    }
    constexpr void Inclure(TypePresence AValeur) { FBits |= Bit(AValeur); }
    constexpr bool Contient(TypePresence AValeur) const { return (FBits & Bit(AValeur)) != 0; }
    constexpr bool EstVide() const { return FBits == 0; }
    friend constexpr bool operator==(TypePresenceBlocGrille, TypePresenceBlocGrille) = default;

private:
    static constexpr uint8_t Bit(TypePresence AValeur) { return uint8_t(1u << static_cast<uint8_t>(AValeur)); }
    uint8_t FBits = 0;
};

enum class TypeRoleSequence : uint8_t { cSequenceDebutPlage, cSequenceDebut, cSequenceMoitie, cSequenceAutre };

// What a row header shows.
struct TypeInfoHoraire
{
    TypeRoleSequence RoleSequence = TypeRoleSequence::cSequenceAutre;
    QString LabelDebut;
    // The label is stored as the end of the row StockageHoraire.
    bool StockageCommeFin = false;
    TypeHoraire StockageHoraire = 0;
};

enum class TypeAlignementIcone : uint8_t { cIconeGauche, cIconeDroite, cIconeGaucheTexte, cIconeDroiteTexte };

// Font styles of a header text (bit flags).
enum TypeStylePolice : uint8_t { cStyleGras = 1, cStyleItalique = 2, cStyleSouligne = 4, cStyleBarre = 8 };

// What a slice header shows.
struct TypeInfoTranche
{
    QString TexteLong;
    QString TexteCourt;
    uint8_t Style = 0;
    Qt::Alignment AlignementSiHorizontal = Qt::AlignHCenter;
    QString NomIcone;
    TypeAlignementIcone AlignementIcone = TypeAlignementIcone::cIconeDroiteTexte;
    TypeAlignementIcone AlignementIconeSiHorizontal = TypeAlignementIcone::cIconeDroite;
};

enum class TypeCodeligneHoraire : uint8_t { cLigneRecreation, cLigneDemiJournee, cLigneDemiPension };

// A break line the view draws under a cell.
struct TypeLigneHoraire
{
    TypeCodeligneHoraire CodeLigne = TypeCodeligneHoraire::cLigneRecreation;
    TypeCelluleMaster Cellule;
};
using TInfosLignesHoraires = std::vector<TypeLigneHoraire>;

// A grid's answer when the moved course would change slice.
enum class TypeChangementTranche : uint8_t { cTrancheBloquer, cTrancheAutoriser, cTrancheRediagnostiquer };

} // namespace orv
