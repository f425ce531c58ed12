#pragma once
// TFicheimpService: the row-table report dialog that prints the services the services display
// shows, in its order and at its levels — by teacher (with the teacher totals), diploma, subject
// or room. The teacher and diploma reports print the columns after the taught duration in bands
// of five or four, a horizontal page a band (LignesService.h); the pages are painted by
// TImprimableService. Each showing prepares the report's print list from the display
// (ColonnesImpressionService.h). Each report is a small dialog of its own over this one
// (TFicheimpServiceEnseignant, TFicheimpServiceDiplome…).
//
//   TFicheimpServiceDiplome fiche(monde, fenetre);
//   fiche.Init({"CLASSES", "SERVICE"}, reglages, nullptr, QStringLiteral("ImpServiceDiplome"));
//   fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/rapports/FicheImpRapport.h"
#include "screens/impression/rapports/ImprimableService.h"
#include "screens/impression/rapports/LignesService.h"

class QCloseEvent;

namespace orv {

class IMondeImpressionServices;
class TGestionnaireColonnesService;
class TTrisImpression;

class TFicheimpService : public TFicheImpRapportLignes<TImprimableService, TTableImpressionService>
{
public:
    ~TFicheimpService() override;

    TypeRapportService Rapport() const { return FRapport; }
    // The mobile columns of the run under way (null outside a run).
    const TColonnesMobilesService* Mobiles() const { return FMobiles.get(); }

protected:
    // The world outlives the dialog. ASansDonneeSignalee: the dialog says there is nothing to
    // print when the display shows no row.
    TFicheimpService(IMondeImpressionServices& AMonde, TypeRapportService ARapport, TDescriptionFicheRapport ADescription,
                     bool ASansDonneeSignalee, QWidget* AProprietaire);

    // The report's own preparation of its print list from the display.
    virtual void PreparerColonnes(TColonnesServiceImp& AImpression, const TColonnesAffichageService& AAffichage,
                                  const ILectureServices& ALecture) = 0;
    // The lines' settings beyond the page size: the key positions read, totals and filler lines.
    virtual void ParametrerLignes(TParametresLignesService& AParametres, const TColonnesServiceImp& AImpression,
                                  const ILectureServices& ALecture) = 0;

    IMondeImpressionServices& Monde() { return FMonde; }
    // The teachers and diplomas at the key positions of their display ranks, less ADecalage (by
    // the display's level order when it does not show them).
    void PositionsDesClesAffichees(TParametresLignesService& AParametres, const ILectureServices& ALecture,
                                   int32_t ADecalage);

    void RemplirLignes(TTableImpressionService& ATable) override;
    void AvantPreparation() override;
    bool AvecDecompte() const override { return false; }
    void ApresPreparation() override;
    void ApresImpression() override;
    void closeEvent(QCloseEvent* AEvenement) override;

private:
    // The print list of the catalogue, when the world keeps one, into the world's.
    void LireCatalogue();
    void DetacherGestionnaire();

    IMondeImpressionServices& FMonde;
    TypeRapportService FRapport;
    Possede<TColonnesMobilesService> FMobiles;
    // The column selector's manager, from the preparation to the closing; the print lists of
    // the services have no sort, their sorts stay the dialog's.
    Possede<TTrisImpression> FTris;
    IPtr<TGestionnaireColonnesService> FGestionnaire;
};

// The key position (2 or 3) whose resources are of that kind in the display's level order; 0
// when no grouping is of that kind.
int32_t PositionDeCleService(const ILectureServices& ALecture, TypeColonneSP ACle);

} // namespace orv
