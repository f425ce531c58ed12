#pragma once
// TImprimableEtatsParticuliers: the older-style printable of the special-states report over its
// row table. One course per page: two columns, the kind's title in bold on the left, its text on
// the right; the fixed line stays empty. List: one column per kind of information (for a
// teacher's absence teacher, absence, time, promotion, subject, room; otherwise promotion,
// subject, teacher, period, time, room; then the memo and the type when printed), their titles
// on the fixed line, each column framed from the first line down to each line that ends a page,
// the comment across every column.
//
// Widths are in tenths of a millimetre (LargeursEtatsParticuliers, from the lines gathered and
// the band's width), measured on the report's measuring canvas.
//
//   imprimable.Init(table, reglages, LargeursEtatsParticuliers(table, reglages, bande, mesure));
//   rapport.LancementImpression(false, table.Nombre());
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ImprimableOldListe.h"
#include "screens/impression/rapports/LignesEtatsParticuliers.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

enum class TypeColonneEtat : uint8_t { Enseignant, Periode, Place, Diplome, Matiere, Salle, Memo, TypeCours };

// The columns of the list layout, in print order.
std::vector<TypeColonneEtat> ColonnesEtatsParticuliers(const TReglagesEtatParticulier& AReglages);
// The column's title on the fixed line.
QString TitreColonneEtat(TypeColonneEtat AColonne, TypeEtatAImprimer AEtat);

struct TLargeursEtatsParticuliers
{
    // One course per page: the title column.
    long double Titre = 0;
    // The list layout: one width per column of ColonnesEtatsParticuliers.
    std::vector<long double> Colonnes;
};

// The measure of a text in tenths of a millimetre, bold or not.
using TMesureTexteEtat = std::function<long double(const QString& ATexte, bool AGras)>;

// One course per page: the widest title by number of characters (the last of equal length), four
// blanks after it, in bold. List: with B the band, the share f = B / (6 + memo + type); the
// period column keeps its widest text (four blanks after it) when wider than f, the others share
// what is left; then the time column likewise; every other column gets the share.
TLargeursEtatsParticuliers LargeursEtatsParticuliers(const TTableEtatsParticuliers& ATable,
                                                     const TReglagesEtatParticulier& AReglages,
                                                     long double ABande, const TMesureTexteEtat& AMesure);

class TImprimableEtatsParticuliers : public TImprimableOldListe
{
public:
    explicit TImprimableEtatsParticuliers(TRapport& ARapport);

    // The lines of the next run (the table outlives it), their settings and widths.
    void Init(const TTableEtatsParticuliers& ATable, const TReglagesEtatParticulier& AReglages,
              TLargeursEtatsParticuliers ALargeurs);

protected:
    void DefinirColonnes() override;
    bool Lire(int32_t APosition) override;

private:
    void CelluleParPage(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice);
    void CelluleListe(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice);
    const TypeImpressionEtat& Courante() const;

    const TTableEtatsParticuliers* FTable = nullptr;
    TReglagesEtatParticulier FReglages;
    TLargeursEtatsParticuliers FLargeurs;
    std::vector<TypeColonneEtat> FColonnes;
    int32_t FRang = 0;
};

} // namespace orv
