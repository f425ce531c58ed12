#pragma once
// IMondeImpressionListe: what every list print dialog asks of the program beside its own data
// (TFicheImpressionListe reads it): the user's column catalogue and the print sort columns, over
// what every report asks (IMondeImpressionRapport: the report's stamp, the user's rights, the
// printers, the file dialogs of the targets, the common print options and what the print format
// dialog works on). The worlds of the absences, students, parents, teachers, promotions and rooms
// list prints add their data to it.
//
//   auto& imp = rapport.CreerImprimable<TImprimableListeParent>(monde.Colonnes(), liste);
//   TServicesRapportListe{monde.Imprimante(), monde.Dialogues(), monde.OptionsCommunes(), monde.Droits(), fiche};
//
// Threads: the user-interface thread only.

#include "printing/panneauliste/ColonnesListeEcran.h"
#include "screens/impression/ficheliste/MondeImpressionRapport.h"

#include <optional>

namespace orv {

class TCatalogueColonnes;
class TSXSkinListe;
class TTrisImpression;

class IMondeImpressionListe : public IMondeImpressionRapport
{
public:
    // The catalogue the printed columns are read from and written to (the user's).
    virtual TCatalogueColonnes& Colonnes() = 0;
    virtual TTrisImpression& Tris() = 0;
    // The columns of the list on screen the print is opened from, read when the dialog opens:
    // its printed columns follow them (TGestionnaireColonnes::SuivreListeEcran). None where no
    // such list is shown or the world does not read one: the saved columns alone then.
    virtual std::optional<TColonnesListeEcran> ColonnesListeEcran() { return std::nullopt; }
    // That list itself, whose columns say the printed cells' texts (TTextesColonnesListeEcran);
    // null where none is shown.
    virtual const TSXSkinListe* ListeEcran() { return nullptr; }
};

} // namespace orv
