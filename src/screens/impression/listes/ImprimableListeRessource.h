#pragma once
// TImprimableListeRessource: what the older-style printables of the resource lists share
// (students, teachers, groups, subjects, promotions, rooms): their columns are the printed
// columns of the dialog's column list, in its order and printed widths, each cell drawn by the
// printable from the column's index; a heading row is one cell across the band in its colour; a
// column's title is its long title in the catalogue, or its short one where the long one does
// not fit. TImprimableListeRessourceDe adds the row table of the run, and draws each cell as the
// title the dialog gives its column or as the dialog draws the row the band's line reads.
//
//   class TImprimableSalleListe : public TImprimableListeRessourceDe<TTableImpressionSalle>
//   std::optional<uint32_t> IndiceColonne(const QString& ANom) const override;   // none: no cell, no place
//   void ImprimerTitre(TCanevasImp&, const TRect&, uint32_t AIndice) const override;
//   void ImprimerLigne(TCanevasImp&, const TRect&, const TypeImpressionSalle& ALigne, uint32_t AIndice) override;
//
// Threads: the user-interface thread only.

#include "controls/socle/Canevas.h"
#include "printing/listesimprimables/ImprimableOldListe.h"
#include "presentation/colonnes/EnumereListe.h"
#include "screens/impression/listes/CouleursPapierListe.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

namespace orv {

class TCatalogueColonnes;
class TSXSkinListeParametrable;

class TImprimableListeRessource : public TImprimableOldListe, protected TCouleursPapierListe
{
public:
    // The catalogue and the column list outlive the printable.
    TImprimableListeRessource(TRapport& ARapport, const TCatalogueColonnes& ACatalogue, const TSXSkinListeParametrable& AListe);

protected:
    // The list paper's look: its colours (TCouleursPapierListe), cells framed on their four
    // sides; a picture takes 7/8 of its cell's smaller side.
    static constexpr uint8_t KCadre = 15;
    static constexpr uint32_t KGauche = DT_LEFT | DT_VCENTER;
    static constexpr uint32_t KCentre = DT_CENTER | DT_VCENTER;
    static constexpr double KCarreImage = 0.875;

    // Millimetres in pixels of the device, truncated.
    static int32_t MMEnPixels(const TCanevasImp& ACanvas, double AMillimetres);

    // The cells' index of the list's printed column of that name; none for a column that draws
    // nothing and takes no place.
    virtual std::optional<uint32_t> IndiceColonne(const QString& ANom) const = 0;
    // A cell of the column of that index: of the title row (ALigne 0 under a title mark) or of
    // the row read.
    virtual void AfficherCellule(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                                 uint32_t AIndice) = 0;

    void DefinirColonnes() override;

    // A heading row: one cell across the band on ACouleur, whichever column draws it.
    void ImprimerRubrique(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, TColor ACouleur);
    // The long title of the column of that name in the catalogue for that print kind, in bold; its
    // short one when the long one leaves less than two "i" of the cell. Empty for a name the
    // catalogue lacks.
    QString LibelleTitre(TCanevasImp& ACanvas, const TRect& ARect, TypeEnumereListe AListe, const QString& ANom) const;

    const TCatalogueColonnes& FCatalogue;
    const TSXSkinListeParametrable& FListe;
};

template <class TTable>
class TImprimableListeRessourceDe : public TImprimableListeRessource
{
public:
    using TImprimableListeRessource::TImprimableListeRessource;

protected:
    using TLigne = std::decay_t<decltype(std::declval<const TTable&>().Ligne(1))>;

    // The title cell of the column of that index.
    virtual void ImprimerTitre(TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) const = 0;
    // The cell of the column of that index on the row read.
    virtual void ImprimerLigne(TCanevasImp& ACanvas, const TRect& ARect, const TLigne& ALigne, uint32_t AIndice) = 0;

    void AfficherCellule(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) final
    {
        if (AMarque.Titre && ALigne == 0) {
            ImprimerTitre(ACanvas, ARect, AIndice);
            return;
        }
        if (const TLigne* ligne = LigneLue(AMarque))
            ImprimerLigne(ACanvas, ARect, *ligne, AIndice);
    }

    bool Lire(int32_t APosition) override
    {
        FRang = APosition;
        return FTable && APosition >= 1 && APosition <= FTable->Nombre();
    }
    // The row read, for a cell inside the band's content; null otherwise.
    const TLigne* LigneLue(TMarque AMarque) const
    {
        if (!AMarque.ContenuDansXi || !FTable || FRang < 1 || FRang > FTable->Nombre())
            return nullptr;
        return &FTable->Ligne(FRang);
    }

    // The rows of the run (the table outlives it).
    const TTable* FTable = nullptr;

private:
    int32_t FRang = 0;
};

} // namespace orv
