#pragma once
// TTableElargissementsColonnes: how the spare width of a list (its width less its columns') is
// shared among some of its named columns: each takes a share (coefficient) and may be capped.
// The entries are kept in ascending cap per share, so that the tightest caps are served first
// and what a capped column cannot take goes to the columns after it (among equal caps per share
// the entry defined last comes first); the uncapped entries come last, in the order they were
// defined, and the last shown one takes every pixel left. The entries are sorted once, when the
// table is first read after a definition, and a list's columns found by name through an index,
// so that a table of n columns costs n log n.
//
//   TTableElargissementsColonnes t;
//   t.DefinirElargissement("colProp", 3, 0);
//   t.DefinirElargissement("colDesc", 2, 0);
//   t.Elargir(liste, 100);       // the columns shown grow; answers the width used
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TOzMStringList;

// What the table reads and writes of a list's columns, by name.
struct IColonnesElargissables
{
    virtual ~IColonnesElargissables() = default;
    virtual bool ColonneAfficheeParNom(const QString& ANom) const = 0;
    virtual int32_t LargeurColonneParNom(const QString& ANom) const = 0;
    // Nothing for an unknown name.
    virtual void ModifierLargeurColonneParNom(const QString& ANom, int32_t ALargeur) = 0;
};

struct TypeElargissementColonne
{
    QString Nom;
    int32_t Coeff = 0;
    // Largest widening in pixels, 0 for none.
    int32_t Maximum = 0;
    // Maximum / Coeff; +infinity without a cap.
    double Priorite = 0;
};

class TTableElargissementsColonnes
{
public:
    TTableElargissementsColonnes() = default;

    // A coefficient of 0 (or below) adds nothing.
    void DefinirElargissement(const QString& ANom, int32_t ACoeff, int32_t AMaximum);
    // Widens the shown columns of the table; the width used (ADisponible unless every shown
    // column is capped below it).
    int32_t Elargir(IColonnesElargissables& AColonnes, int32_t ADisponible) const;
    int32_t Elargir(TOzMStringList& AListe, int32_t ADisponible) const;

    int32_t Count() const { return int32_t(FDefinies.size()); }
    // In the order they are served.
    const std::vector<TypeElargissementColonne>& Colonnes() const;

private:
    // In the order they were defined.
    std::vector<TypeElargissementColonne> FDefinies;
    mutable std::vector<TypeElargissementColonne> FColonnes;
    mutable bool FTriees = true;
};

} // namespace orv
