#pragma once
// TImprimableListeFamilles: the printing shared by the lists printed as their display shows them
// (the modules, the cursus): family headings in the skin's light colour over the whole width,
// then one line a resource with the printed columns, the eye of a resource visible to the user
// in its column. The block's heading is half a row of space and the column titles. A list of its
// own reads its rows, gives its columns and their titles, and prints one line.
//
//   class TImprimableListeModules : public TImprimableListeFamilles { ... };
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ImprimableDeListes.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace orv {

class TCanevasImp;

class TImprimableListeFamilles : public TImprimableListe
{
public:
    ~TImprimableListeFamilles() override;

    void DebuterImpression() override;

protected:
    TImprimableListeFamilles(TRapport& ARapport, Possede<TOptionsImprimableListe> AOptions);

    // Reads the rows anew; their number.
    virtual int32_t ChargerLignes() = 0;
    // The printed columns in order, identifier and width in pixels.
    virtual std::vector<std::pair<int32_t, int32_t>> ColonnesImprimees() const = 0;
    // The identifier of the column of the eye.
    virtual int32_t ColonneVisible() const = 0;
    virtual QString TitreColonne(int32_t AIdentifiant) const = 0;
    // The row of rank AIndice, on the block's current line.
    virtual void ImprimerLigne(TBlocImpression& ABloc, size_t AIndice) = 0;

    // A family heading over the whole width of the current line.
    void ImprimerFamille(TBlocImpression& ABloc, const QString& ARubriques);
    // The eye picture, reduced to 0.875 of the cell's square, at its centre.
    void DessinerOeil(TCanevasImp& ACanvas, const TRect& ACellule, TColor AFond);
    void EcrireTexte(TCanevasImp& ACanvas, const TRect& ACellule, const QString& ATexte, TAlignment AAlignement);
    // An element's line over ARangees rows of the printed columns, one frame around them: the eye
    // on its first row where AVisible, each cell's text from ATexte (column identifier, row), the
    // column ADroite on the right.
    void ImprimerRangees(TBlocImpression& ABloc, int32_t ARangees, bool AVisible, int32_t ADroite,
                         const std::function<QString(int32_t AColonne, int32_t ARangee)>& ATexte);

    void DefinirColonnesListe(TBlocImpression& ABloc) override;
    void ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    int32_t HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    bool ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
};

} // namespace orv
