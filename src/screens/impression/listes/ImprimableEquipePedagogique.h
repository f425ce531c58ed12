#pragma once
// TImprimableEquipePedagogique: the older-style printable of the teaching-team print. Its
// columns (the team member, the subject, and the duration only with the right to see teachers'
// hours) are measured once a run on the report's test canvas by a column formatter: each takes
// 1.2 times its widest text, the three shrink together to the band when wider. A names line is
// written over the band (bold for a class, italics for a TD or an option when promotions show
// their parts); the title line in bold on silver; a teacher's line over the first two columns on
// the colour set's medium colour, a subject's on its light colour, a personalised subject's on
// white, every team line framed. Each page's fixed lines hold the period's title ("Année
// complète" over the whole year) and, over the user's weeks, the week and month ruler. With one
// document per resource, page n opens the document of the resource of its first row.
//
//   auto& imp = rapport.CreerImprimable<TImprimableEquipePedagogique>();
//   imp.Init(table, lignesParPage, &formateur, options);
//   rapport.LancementImpression(false, table.Nombre());
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"
#include "printing/listesimprimables/ImprimableOldListe.h"
#include "screens/impression/listes/TableImpressionEquipe.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TFormateurColonne;

// What a run's drawing needs beyond its rows.
struct TOptionsDessinEquipe
{
    // The right to see teachers' hours: the duration column.
    bool AvecDuree = true;
    bool SurToutLAnnee = true;
    TypeDomaine Periode;
    TDateTime PremiereDate;
    bool SemainesCalendaires = false;
    // Promotions shown with their TD and options: their names bold or in italics.
    bool AvecComposantes = false;
    // The colour set's medium (teacher lines) and light (subject lines) colours.
    TColor CouleurNiveau1 = 0x00C0C0C0;
    TColor CouleurNiveau2 = 0x00E0E0E0;
    // "semaine(s) concernée(s)" after the number of weeks; "Année complète".
    QString TexteSemaines;
    QString TexteAnneeComplete;
};

class TImprimableEquipePedagogique : public TImprimableOldListe
{
public:
    explicit TImprimableEquipePedagogique(TRapport& ARapport);

    // The rows of the next run (the table outlives it), ALignesParPage rows a page; the columns
    // measured on AFormateur, initialised with its three columns and the page width.
    void Init(const TTableImpressionEquipe& ATable, int32_t ALignesParPage, TFormateurColonne& AFormateur,
              const TOptionsDessinEquipe& AOptions);
    // The rows forgotten after the run.
    void Liberer();

    // The name of a resource's document (unset: none is named).
    std::function<QString(uint32_t ARessource)> NommerDocument;

    bool NouveauDocument(int32_t ANumeroPage, QString& ANomDocument) override;
    // The measured widths in millimetres, the duration's 0 without the right.
    const std::vector<long double>& LargeursColonnes() const { return FLargeurs; }

protected:
    void DefinirColonnes() override;
    bool Lire(int32_t APosition) override;

private:
    void AfficherCellule(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice);
    void ImprimerLigneFixe(int32_t ALigne, TCanevasImp& ACanvas, const TRect& ARect) const;
    void ImprimerNoms(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionEquipe& ARow) const;
    void ImprimerLigneEquipe(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionEquipe& ARow, uint32_t AIndice);
    // The cell over the whole band on that line.
    TRect LigneEntiere(const TRect& ARect) const;

    const TTableImpressionEquipe* FTable = nullptr;
    int32_t FLignesParPage = 1;
    TOptionsDessinEquipe FOptions;
    std::vector<long double> FLargeurs;
    int32_t FRang = 0;
};

} // namespace orv
