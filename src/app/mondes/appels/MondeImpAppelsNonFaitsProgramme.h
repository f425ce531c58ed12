#pragma once
// TMondeImpAppelsNonFaitsProgramme: the calls-not-made print's world over the open base: the rows
// of the calls-not-made display in view (its period and grouping over the user's display weeks,
// its day boxes' texts) and the print services every list print shares.
//
//   TMondeImpAppelsNonFaitsProgramme monde(base, parametres, client, catalogue);
//   TFicheImpAppelsNonFaits fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/absences/MondeImpAppelsNonFaits.h"

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;
struct IDefinitionImpressionOV;
struct IParametresUtilisateurClient;

class TMondeImpAppelsNonFaitsProgramme : public TMondeImpressionRapportProgramme<IMondeImpAppelsNonFaits>
{
public:
    // All outlive this object.
    TMondeImpAppelsNonFaitsProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                     const IParametresUtilisateurClient& AClient, IPtr<IDefinitionImpressionOV> ACatalogue);
    ~TMondeImpAppelsNonFaitsProgramme() override;

    // The print catalogue is there.
    bool Disponible() const;

    Possede<ITableAppelsNonFaits> CreerTable() override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    const IParametresUtilisateurClient& FClient;
    IPtr<IDefinitionImpressionOV> FCatalogue;
};

} // namespace orv
