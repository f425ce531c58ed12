#pragma once
// TFicheImpEnseignantListe: the dialog, on the shell of the list prints (TFicheImpressionListe),
// that prints the teachers list. Its list print panel counts what the selection, the extraction
// and all would print, lets the user pick the columns his rights and the base's mode allow (the
// hours and occupation columns with the right to consult the teachers' occupation, the period
// columns moreover in apprenticeship-centre mode), their order and widths and the target; the
// print order is that of the teacher list (its sort column), the panel's one sort level choosing
// nothing. Preview or print gathers the rows into a row table from a teacher display table and
// prints them band by band (TImprimableEnseignantListe, an older-style report); printed from
// the presence display, the rows carry their identity cells only. With no teacher in the base it
// says so instead of showing (StrAucuneDonnee, read by the print catalogue).
//
//   TFicheImpEnseignantListe fiche(monde, fenetre);
//   fiche.Init({"PROFESSEURS", "LISTE"}, reglages, nullptr, QStringLiteral("ImpEnseignantListe"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/ficheliste/FicheImpressionOldListe.h"
#include "screens/impression/listes/TableImpressionProfesseur.h"

namespace orv {

class IMondeImpressionProfesseurs;
class TGestionnaireColonnesEnseignantListe;
class TImprimableEnseignantListe;

inline constexpr char NomClasseFicheImpEnseignantListe[] = "TFicheImpEnseignantListe";

class TFicheImpEnseignantListe : public TFicheImpressionOldListe<TImprimableEnseignantListe, TTableImpressionProfesseur,
                                                                 TGestionnaireColonnesEnseignantListe>
{
public:
    // The world outlives the dialog. The teachers are counted here.
    explicit TFicheImpEnseignantListe(IMondeImpressionProfesseurs& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpEnseignantListe() override;

protected:
    IPtr<TGestionnaireColonnes> CreerGestionnaire() override;
    QString TitrePage() const override;
    void RemplirLignes(TTableImpressionProfesseur& ATable) override;
    // The visibility column's title is an eye.
    void DessinerTitreColonne(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const override;

private:
    IMondeImpressionProfesseurs& FMonde;
};

} // namespace orv
