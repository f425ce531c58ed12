#pragma once
// The booking-request prints (the request list, and one's own follow-up) on the list frame that
// prints its sources block by block: one list (TListeDeDemandes) of the requests handed in, in
// print order, one row each, the columns the dialog's column list prints in its order at their
// printed widths (the column that reaches the page's right edge takes what is left and is the
// last). A block prints the column titles (the long titles of the list on screen, bold on
// silver) and as many rows as fit. A row shows its request as the request list computes it when
// the row is drawn; a request gone meanwhile prints framed empty cells. The follow-up's columns
// print as the request columns they stand for (ColonneDemandeDuSuivi). Typology, subject and
// site carry a mark of their colour, left out in black and white.
//
//   auto& imp = rapport.CreerImprimable<TImprimableDemandeReservation>(lignes, catalogue, colonnes);
//   imp.Init(numeros, false);
//   rapport.LancementImpression(false);
//
// Threads: the user-interface thread only.

#include "presentation/colonnes/EnumereListe.h"
#include "printing/listesimprimables/ImprimableDeListes.h"
#include "printing/listesimprimables/ListeImprimable.h"
#include "screens/demandes/lignes/ColonnesDemandes.h"
#include "screens/demandes/lignes/ColonnesSuiviDemandes.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TCanevasImp;
class TCatalogueColonnes;
class TSXSkinListeParametrable;
struct TypeAffichageListeDemandeReservation;

// The request column a follow-up column prints as; ColBidonDR for the follow-up's dummy.
TypeColonneDemandeReservation ColonneDemandeDuSuivi(TypeColonneSuiviDeDemandes AColonne);

// The row of a request as the request list computes it (every column); false for a request
// that is gone.
using TLigneDemandeImpression = std::function<bool(uint32_t ADemande, TypeAffichageListeDemandeReservation& ALigne)>;

// Texts written one after the other from the cell's left, each moving the left by its width and
// 3 pixels; a text that does not fit is cut at the right edge and nothing more shows.
void EcrireTexteSuite(TCanevasImp& ACanvas, const TRect& ACellule, const QStringList& ATextes,
                      const QString& ASeparateur = QStringLiteral(", "));

// The requests of one run, walked one row at a time.
class TListeDeDemandes : public TListe
{
public:
    explicit TListeDeDemandes(std::vector<uint32_t> ADemandes);
    const std::vector<uint32_t>& ListeDemandes() const { return FListeDemandes; }
    // The request of the current row; false outside the list.
    bool AccederLigneCourante(uint32_t& ADemande) const;
    bool ListeDeDocumentIdentique(const TListe& AListe) const override;
    QString GetNomDocument() const override { return {}; }

private:
    std::vector<uint32_t> FListeDemandes;
};

class TImprimableDemandeReservation : public TImprimableListe
{
public:
    // The row source, the catalogue and the column list outlive the printable.
    TImprimableDemandeReservation(TRapport& ARapport, TLigneDemandeImpression ALignes, const TCatalogueColonnes& ACatalogue,
                                  const TSXSkinListeParametrable& AColonnes);
    ~TImprimableDemandeReservation() override;

    // The requests of the next run, in print order; the follow-up's print with AEstSuivi.
    void Init(std::vector<uint32_t> ADemandes, bool AEstSuiviDeDemandes);
    const std::vector<uint32_t>& ListeRessources() const { return FListeRessources; }
    bool EstSuiviDeDemandes() const { return FEstSuiviDeDemandes; }

    // One list of every request handed in (an empty one too), then the walk.
    void DebuterImpression() override;

protected:
    void DefinirColonnesListe(TBlocImpression& ABloc) override;
    int32_t HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    void ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    bool ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage) override;

private:
    TypeEnumereListe ListeImpression() const;
    TypeEnumereListe ListeAffichage() const;
    // The request column a printed column's identifier stands for.
    TypeColonneDemandeReservation ColonneImprimee(int32_t AIdentifiant) const;
    void ImprimerLigne(TBlocImpression& ABloc, const TListeDeDemandes& AListe);
    void ImprimerCellule(TCanevasImp& ACanvas, const TRect& ACellule, const TypeAffichageListeDemandeReservation& ALigne,
                         TypeColonneDemandeReservation AColonne) const;
    // A square of the colour, AProportion of the cell's height, at the cell's left; the rest of
    // the cell (the whole cell in black and white, where no mark is drawn).
    TRect MarqueCouleur(TCanevasImp& ACanvas, const TRect& ACellule, TColor ACouleur, bool ATriangle) const;

    TLigneDemandeImpression FLignes;
    const TCatalogueColonnes& FCatalogue;
    const TSXSkinListeParametrable& FColonnes;
    std::vector<uint32_t> FListeRessources;
    bool FEstSuiviDeDemandes = false;
};

} // namespace orv
