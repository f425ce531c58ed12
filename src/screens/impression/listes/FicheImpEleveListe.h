#pragma once
// TFicheImpEleveListe: the dialog, on the shell of the list prints (TFicheImpressionListe),
// that prints the students list (the students tab's list and
// its parts display). Its list print panel counts what the selection, the extraction and all
// would print, lets the user pick the columns, their order and widths, two sort levels and the
// target; preview or print gathers the rows into a row table from a students display table and
// prints them band by band (TImprimableEleveListe, an older-style report). With no student at
// all it says so instead of showing (StrAucuneDonnee, read by the print catalogue).
//
//   TFicheImpEleveListe fiche(monde, fenetre);
//   fiche.Init({"ETUDIANTS", "LISTE"}, reglages, nullptr, QStringLiteral("ImpEleveListe"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "printing/ficheliste/FicheImpressionOldListe.h"
#include "screens/impression/listes/TableImpressionEleve.h"

namespace orv {

class IMondeImpressionEleves;
class TGestionnaireColonnesEleveListe;
class TImprimableEleveListe;

inline constexpr char NomClasseFicheImpEleveListe[] = "TFicheImpEleveListe";

class TFicheImpEleveListe : public TFicheImpressionOldListe<TImprimableEleveListe, TTableImpressionEleve,
                                                            TGestionnaireColonnesEleveListe>
{
public:
    // The world outlives the dialog. The students are counted here.
    explicit TFicheImpEleveListe(IMondeImpressionEleves& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpEleveListe() override;

protected:
    IPtr<TGestionnaireColonnes> CreerGestionnaire() override;
    QString TitrePage() const override;
    void RemplirLignes(TTableImpressionEleve& ATable) override;
    // The visibility column's title is an eye.
    void DessinerTitreColonne(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const override;

private:
    IMondeImpressionEleves& FMonde;
};

} // namespace orv
