#pragma once
// The options of a printed timetable grid: which courses a grid takes, how the grid is built and
// drawn (TRenduGrille), how times are shown, where the labels go, the fonts of the labels, how
// many grids a page holds and what goes under a grid. LireProps and EcrireProps keep the
// persisted ones under their stored keys after the printable's own (docs/formats.md, "Print
// settings"); the timetable layer derives its options from these and fills the rest (time grid,
// hour-label fonts, pens) before printing.
//
//   TOptionsImprimableGrille options(FairePossede<TRenduCours>());
//   options.SetGrilleInversee(true);    // labels on the other side
//   options.LireProps(arbre);

#include "platform/rtl/Possede.h"
#include "printing/grille/RenduGrille.h"
#include "printing/options/OptionsImprimable.h"
#include "printing/options/PoliceImpression.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace orv {

class TProprietes;

// How times are shown: start and end in the hour label column, or the day's first and last in
// the column and each course's in its corners, or one label per sequence.
enum class TypeAffichageHorairesImp : uint8_t { impHorairesSurGrille, impHorairesDansCours, impHorairesParSequence };

// Where labels go; a set of them is one byte, bit n for value n, so that labels can be on both
// sides.
enum TypePositionInfoGrilleImp : uint8_t { impPosNormal, impPosInverse };
using TypePositionsInfoGrilleImp = uint8_t;

// Which courses the grid of a class, a part, an option or a group takes; a set of them is two
// bytes, bit n for value n.
enum TypeOptionFiltreCours : uint8_t
{
    impQueCoursDuDomaine,
    impAvecClassePourClasse,
    impAvecPartiePourClasse,
    impAvecOptionPourClasse,
    impAvecClassePourPartie,
    impAvecPartiePourPartie,
    impAvecClassePourOption,
    impAvecPartiePourOption,
    impAvecComposantePourGroupe,
    impRegrouperRessourcesMemeClasse,
    impFusionCoursPartie,
};
using TypeOptionsFiltreCours = uint16_t;

// The bit of one member of a small set.
template <class TEnum>
constexpr uint32_t BitEnsembleImp(TEnum AMembre)
{
    return 1u << static_cast<uint32_t>(AMembre);
}
template <class TEnsemble, class TEnum>
constexpr bool ContientImp(TEnsemble AEnsemble, TEnum AMembre)
{
    return (static_cast<uint32_t>(AEnsemble) & BitEnsembleImp(AMembre)) != 0;
}

class TOptionsImprimableGrille : public TOptionsImprimable
{
public:
    // The options own the course rendering.
    explicit TOptionsImprimableGrille(Possede<TRenduCours> ARenduCours);
    ~TOptionsImprimableGrille() override;
    TOptionsImprimableGrille(const TOptionsImprimableGrille&) = delete;
    TOptionsImprimableGrille& operator=(const TOptionsImprimableGrille&) = delete;

    TypeOptionsFiltreCours FiltreCours = TypeOptionsFiltreCours(BitEnsembleImp(impAvecClassePourClasse));
    TRenduGrille RenduGrille;
    TypeAffichageHorairesImp HorairesAffiches = TypeAffichageHorairesImp::impHorairesSurGrille;
    // Width of the slot label column of a grid with hours as columns, in centimetres, when
    // positive.
    long double LargeurMaxTranche_cm = 0;
    TPoliceImpression PoliceTranches{QStringLiteral("Arial"), 7, 5};
    TPoliceImpression PoliceHoraires{QStringLiteral("Arial"), 7, 5};
    TFontStyles StylePoliceLegendes = 0;
    // Height coefficient of the slot label row.
    long double GonflageLegendeHaut = 1.2L;
    int32_t NbMaxNiveauHoraireEnColonne = 5;
    TypePositionsInfoGrilleImp PositionsHoraire = TypePositionsInfoGrilleImp(BitEnsembleImp(impPosNormal));
    TypePositionsInfoGrilleImp PositionsTranche = TypePositionsInfoGrilleImp(BitEnsembleImp(impPosNormal));
    bool DatesJourParJour = false;
    int32_t NbGrillesMaxParPage = 1;
    bool OptimiserNbGrillesParPage = false;
    bool AutoriserSautPageAnticipe = false;
    bool IgnorerGrillesVides = false;
    // Grids repeated: no information block, no early page break.
    bool AutoriserRepetitionGrilles = false;
    QString PiedGrilles;
    // Slots a grid is cut for at least; empty slots keep their room.
    int32_t NbMinTranchesFantomes = 0;
    // Kept for the timetable layer.
    bool AucunePrecisionPeriode = false;

    bool GrilleInversee() const { return FGrilleInversee; }
    // Labels on the other side (both label positions become the inverse one), or back on the
    // normal side only.
    void SetGrilleInversee(bool AValeur);

    TRenduCours& RenduCours() const { return *FRenduCours; }

    void LireProps(const TProprietes& AProps) override;
    void EcrireProps(TProprietes& AProps) const override;
    // True for the timetable layer's layouts whose hour axis runs through the days of one week.
    virtual bool HorairesSurUneSemaine() const { return false; }
    virtual bool AvecLesLibellesTranches() const { return !DatesJourParJour; }

private:
    bool FGrilleInversee = false;
    Possede<TRenduCours> FRenduCours;
};

} // namespace orv
