#pragma once
// TFicheimpService: the row-table report dialog that prints the services the services display
// shows, in its order and at its levels — by teacher (with the teacher totals), diploma, subject
// or room. The teacher and diploma reports print the columns after the taught duration in bands
// of five or four, a horizontal page a band (LignesService.h); the pages are painted by
// TImprimableService. Each showing prepares the report's print list from the display
// (ColonnesImpressionService.h). A report is its kind's record (TGenreFicheService), and its
// dialog TFicheimpServiceDe over that record (TFicheimpServiceEnseignant, TFicheimpServiceDiplome…,
// each in the file that holds its record).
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
class TFicheimpService;

// What sets one service report apart: its kind, its dialog's unit and French titles, whether it
// says there is nothing to print, and how it prepares its print list and its lines.
struct TGenreFicheService
{
    TypeRapportService Rapport;
    // The unit ("ImpServiceDiplome"), the caption and the page title (UTF-8).
    const char* Unite;
    const char* TitreFenetre;
    const char* TitrePage;
    // The dialog says there is nothing to print when the display shows no row.
    bool SansDonneeSignalee;
    // The report's own preparation of its print list from the display.
    void (*PreparerColonnes)(TFicheimpService& AFiche, TColonnesServiceImp& AImpression,
                             const TColonnesAffichageService& AAffichage, const ILectureServices& ALecture);
    // The lines' settings beyond the page size: the key positions read, totals and filler lines.
    void (*ParametrerLignes)(TFicheimpService& AFiche, TParametresLignesService& AParametres,
                             const TColonnesServiceImp& AImpression, const ILectureServices& ALecture);
};

class TFicheimpService : public TFicheImpRapportLignes<TImprimableService, TTableImpressionService>
{
public:
    ~TFicheimpService() override;

    TypeRapportService Rapport() const { return FRapport; }
    // The mobile columns of the run under way (null outside a run).
    const TColonnesMobilesService* Mobiles() const { return FMobiles.get(); }

    // ---- for the kinds' records
    IMondeImpressionServices& Monde() { return FMonde; }
    // The teachers and diplomas at the key positions of their display ranks, less ADecalage (by
    // the display's level order when it does not show them).
    void PositionsDesClesAffichees(TParametresLignesService& AParametres, const ILectureServices& ALecture,
                                   int32_t ADecalage);

protected:
    // The world and the record outlive the dialog.
    TFicheimpService(IMondeImpressionServices& AMonde, const TGenreFicheService& AGenre, QWidget* AProprietaire);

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
    const TGenreFicheService& FGenre;
    TypeRapportService FRapport;
    Possede<TColonnesMobilesService> FMobiles;
    // The column selector's manager, from the preparation to the closing; the print lists of
    // the services have no sort, their sorts stay the dialog's.
    Possede<TTrisImpression> FTris;
    IPtr<TGestionnaireColonnesService> FGestionnaire;
};

// The dialog of the report AGenre describes.
template <const TGenreFicheService& AGenre>
class TFicheimpServiceDe final : public TFicheimpService
{
public:
    // The world outlives the dialog.
    explicit TFicheimpServiceDe(IMondeImpressionServices& AMonde, QWidget* AProprietaire = nullptr)
        : TFicheimpService(AMonde, AGenre, AProprietaire)
    {
    }
};

// The key position (2 or 3) whose resources are of that kind in the display's level order; 0
// when no grouping is of that kind.
int32_t PositionDeCleService(const ILectureServices& ALecture, TypeColonneSP ACle);

} // namespace orv
