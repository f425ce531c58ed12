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

#include "printing/listesimprimables/ImprimableListeTitree.h"

#include <cstdint>
#include <vector>

namespace orv {

class TCanevasImp;
class TListeMatieresParType;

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

    QString TitreDe(const TListeMatieresParType& AListe) const override;
    void ImprimerEnTetes(TBlocImpression& ABloc, TListeMatieresParType& AListe, int32_t ALigne) override;

private:
    std::vector<uint32_t> FListeRessources;
};

} // namespace orv
