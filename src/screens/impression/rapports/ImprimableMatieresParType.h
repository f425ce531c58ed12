#pragma once
// TImprimableMatieresParType: the printing shared by the lists of subjects with their credits and
// the contribution of each course type (TListeMatieresParType): one list for all the resources,
// or one a resource when the report asks it or the target makes one document a resource. Each
// block is headed by the labels of its list's resources, then the column titles (a course type's
// on silver with its colour square unless in black and white). A report of its own says when it
// wants one list a resource, makes its list, names its text columns and prints one row.
//
//   class TImprimableModules : public TImprimableMatieresParType { ... };
//   imp.Init({algebre, analyse});
//
// Threads: the user-interface thread only.

#include "printing/dessin/DessinImp.h"
#include "printing/listesimprimables/ImprimableListeTitree.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace orv {

class TCanevasImp;
class TListeMatieresParType;
struct TLigneMatiereImp;

class TImprimableMatieresParType : public TImprimableListeTitreeDe<TListeMatieresParType>
{
public:
    ~TImprimableMatieresParType() override;

    void Init(const std::vector<uint32_t>& AListeRessources) { FListeRessources = AListeRessources; }

    void DebuterImpression() override;

protected:
    TImprimableMatieresParType(TRapport& ARapport, Possede<TOptionsImprimableListe> AOptions);

    virtual bool UneListeParRessource() const = 0;
    virtual Possede<TListeMatieresParType> CreerListe(const std::vector<uint32_t>& ARessources,
                                                      bool ABlocsEntiers) const = 0;
    // The title of a column other than a course type's.
    virtual QString TitreColonne(int32_t AIdentifiant) const = 0;
    // ImprimerLigne, for the concrete printables: the row at the list's vertical index; the first
    // of a block repeats what rows above it hold.

    // A text cell of a row, and a figure (credits, a contribution) right-justified.
    void EcrireTexte(TCanevasImp& ACanvas, const TRect& ACellule, const QString& ATexte);
    void EcrireNombre(TCanevasImp& ACanvas, const TRect& ACellule, const QString& ATexte);

    // Where a line's subject and nature cells stand, and whether the line is the first or the
    // last of its subject's lines in the block.
    struct TPlaceMatiere
    {
        int32_t ColonneMatiere = 0;
        int32_t ColonneNature = 0;
        bool Premiere = true;
        bool Derniere = true;
    };

    // Writes a line's subject, nature, credits or course-type cell and gives the sides that frame
    // it: the subject and its nature once on the first of the subject's lines, framed as one cell
    // down to its last line, a subject chosen among others indented by a row's height
    // (AHauteur); the credits and each contribution framed on their own.
    TypeTraitsCellule EcrireCelluleMatiere(TCanevasImp& ACanvas, const TRect& ACellule, const TListeMatieresParType& AListe,
                                           int32_t AIdentifiant, const TLigneMatiereImp& ALigne,
                                           const TPlaceMatiere& APlace, int32_t AHauteur);

    // A column of a report's own in a row: writes the cell and gives the sides that frame it, or
    // nothing for a column of the subjects (EcrireCelluleMatiere's).
    using TCellulePropre = std::function<std::optional<TypeTraitsCellule>(TCanevasImp& ACanvas, const TRect& ACellule,
                                                                          int32_t AIdentifiant)>;
    // One row in black regular type, ALigne's cells in the list's printed columns (those of the
    // report's own by ACellulePropre when given), each framed; then the next row.
    void ImprimerCellules(TBlocImpression& ABloc, TListeMatieresParType& AListe, const TLigneMatiereImp& ALigne,
                          const TPlaceMatiere& APlace, int32_t AHauteur, const TCellulePropre& ACellulePropre = {});

    QString TitreDe(const TListeMatieresParType& AListe) const override;
    void ImprimerEnTetes(TBlocImpression& ABloc, TListeMatieresParType& AListe, int32_t ALigne) override;

private:
    std::vector<uint32_t> FListeRessources;
};

} // namespace orv
