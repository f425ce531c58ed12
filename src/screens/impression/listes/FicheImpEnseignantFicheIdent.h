#pragma once
// TFicheImpEnseignantFicheIdent: the dialog that prints the information sheets of teachers
// (identity, address, telephones and e-mail), one page each, for the teachers of the panel's
// data choice in the teachers list's order.
//
//   TFicheImpEnseignantFicheIdent fiche(monde, fenetre);
//   fiche.Init({"PROFESSEURS", "IDENTITE"}, reglages, nullptr, QStringLiteral("ImpEnseignantFicheIdent"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "screens/impression/listes/FicheImpFicheIdent.h"

namespace orv {

inline constexpr char NomClasseFicheImpEnseignantFicheIdent[] = "TFicheImpEnseignantFicheIdent";

class TFicheImpEnseignantFicheIdent : public TFicheImpFicheIdent
{
public:
    // The world outlives the dialog.
    explicit TFicheImpEnseignantFicheIdent(IMondeImpressionFichesRenseignement& AMonde,
                                           QWidget* AProprietaire = nullptr);
};

} // namespace orv
