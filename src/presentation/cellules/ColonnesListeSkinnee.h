#pragma once
// TColonnesListeSkinnee: a skinned list's columns as a print reads them (IColonnesListeImprimee):
// the columns the list shows, in its display order and at its widths, whose column says what it
// prints (IColonneImprimee), each with the title, format and cells its column gives; the rows
// those of the list, in its order. A screen hands it to the list print panel so that the printed
// list has the screen list's columns.
//
//   const TColonnesListeSkinnee colonnes(*ecran.Liste());
//   auto g = CreerPartage<TGestionnaireColonnesListe>(colonnes, panneau);
//
// The list outlives it. Threads: the user-interface thread only.

#include "presentation/cellules/ColonnesListeImprimee.h"

namespace orv {

class IColonneImprimee;
class TSXSkinListe;

class TColonnesListeSkinnee final : public IColonnesListeImprimee
{
public:
    explicit TColonnesListeSkinnee(const TSXSkinListe& AListe);

    QStringList ColonnesMontrees() const override;
    QString TitreColonne(const QString& ANom) const override;
    int32_t LargeurColonne(const QString& ANom) const override;
    uint32_t AlignementColonne(const QString& ANom) const override;
    // The list's rows below its fixed ones.
    size_t NombreLignes() const override;
    QString TexteCellule(const QString& ANom, int32_t ARang) const override;

private:
    // The shown column of that name, when it says what it prints.
    const IColonneImprimee* Colonne(const QString& ANom) const;

    const TSXSkinListe& FListe;
};

} // namespace orv
