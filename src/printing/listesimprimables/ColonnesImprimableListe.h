#pragma once
// The printed columns of one list, in print order: each with an identifier the list chooses, a
// width in device pixels of the current target and its options. A block gives the set its
// visible width when it takes it; columns added past that width are clamped to it, and the
// adaptive columns can be stretched or shrunk to fill it. Title cells can be merged over
// adjacent columns of one title row (column groups).
//
//   TColonnesImprimableListe colonnes;
//   bloc.SetColonnes(&colonnes);
//   colonnes.AjouterColonne(1, 400, impLargeurAdaptative);
//   colonnes.AjouterColonneMM(2, 250, 0);          // 25 mm
//   colonnes.AdapterColonnesSurLargeur();

#include "platform/rtl/Possede.h"
#include "printing/blocs/BlocImpression.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

enum TypeOptionColonne : uint8_t
{
    // Takes part in fitting the columns to the visible width.
    impLargeurAdaptative = 1u << 0,
    // May pass the visible width when it is added.
    impHorsCadreAutorise = 1u << 1,
};
using TypeOptionsColonne = uint8_t;

// Named apart from the list screens' column record (screens/colonnes): two classes of one name
// in one program share their inline code, and the wrong destructor runs.
class TColonneImprimable
{
public:
    virtual ~TColonneImprimable() = default;

    // The identifier, width and options of another column.
    void Clone(const TColonneImprimable& AColonne);

    int32_t Identifiant = 0;
    int32_t LargeurEnPixels = 0;
    TypeOptionsColonne OptionsColonne = 0;
};

class TColonnesImprimableListe : public TColonnesImprimable
{
public:
    TColonnesImprimableListe() = default;
    ~TColonnesImprimableListe() override;
    TColonnesImprimableListe(const TColonnesImprimableListe&) = delete;
    TColonnesImprimableListe& operator=(const TColonnesImprimableListe&) = delete;

    int32_t GetNbColonnes() const override { return static_cast<int32_t>(FColonnes.size()); }
    // The sum of the widths of the columns before ANum (all of them past the last).
    int32_t GetPositionColonne(int32_t ANum) const override;
    // 0 outside the columns.
    int32_t GetLargeurColonne(int32_t ANum) const override;
    // A width in tenths of a millimetre, in pixels of the engine's current converter.
    virtual int32_t DixiemesMMEnPixels(long double ALargeur) const;
    virtual void SupprimerColonnes();

    // A blank column made by CreerColonne, appended.
    TColonneImprimable& AjouterColonne();
    // Appended; its width is clamped to what the visible width leaves unless
    // impHorsCadreAutorise (0 when the width is already used up).
    TColonneImprimable& AjouterColonne(int32_t AIdentifiant, int32_t ALargeurPixel, TypeOptionsColonne AOptionsColonne);
    // The same with a width in tenths of a millimetre.
    TColonneImprimable& AjouterColonneMM(int32_t AIdentifiant, long double ALargeurMM, TypeOptionsColonne AOptionsColonne);
    TColonneImprimable& InsererColonne(int32_t APosition);

    // -1 when no column has that identifier.
    int32_t GetNumColonneParIdent(int32_t AIdent) const;
    TColonneImprimable& GetColonneParNum(int32_t ANum) const;
    TColonneImprimable* GetColonneParIdent(int32_t AIdent) const;
    std::vector<int32_t> GetListeIdentifiants() const;
    int32_t LargeurDesColonnes() const;
    // Shares what the other columns leave of the visible width among the adaptive ones, in
    // proportion to their widths; false, changing nothing, when they have no width at all.
    bool AdapterColonnesSurLargeur();

    // On title row ARow the column AIdentifiant belongs to group AIDSurColonne (not 0).
    void AjouterColonneDansGroupeColonnes(int32_t AIdentifiant, uint32_t AIDSurColonne, uint32_t ARow);
    // The group of the column on that title row (0 for none).
    uint32_t GroupeColonne(uint32_t ARow, int32_t AIdentifiant) const;
    // The title cell of a column on a title row, merged with its group; its group number, or 0.
    // A column in no group on any of the ANombreLignes title rows has one cell of full height.
    uint32_t CalculerTitreColonnes(const TBlocImpression& ABloc, int32_t AIdentifiant, uint32_t ARow,
                                   uint32_t ANombreLignes, TRect& ARect) const;

protected:
    virtual Possede<TColonneImprimable> CreerColonne() const;

private:
    std::vector<Possede<TColonneImprimable>> FColonnes;
    // Absent until the first group is declared.
    std::optional<QHash<QString, uint32_t>> FDefinitionGroupeColonnes;
};

} // namespace orv
