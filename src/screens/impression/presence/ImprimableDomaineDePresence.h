#pragma once
// TImprimableDomaineDePresence: the older-style printable of the presence prints, for the three
// genres (TGenreDomaineDePresence). The weeks print: one line a resource with the printed
// columns of the dialog's column list, their titles over the two heading lines (the weeks band's
// title on the first, the months on the second), the weeks band over the months' backgrounds,
// each row framed at the sides, the first row of a page also at its top, the last row of the
// list or of a page also at its bottom. The calendar print: one page a resource, its name and
// the years of the school year as banner, its calendar over the page (annual or a block a
// month) with its days of presence.
//
//   auto& imp = rapport.CreerImprimable<TImprimableDomaineDePresence>(catalogue, liste, genre);
//   imp.Init(lignes, options, annee, joursDePresence, couleurJourPresent);
//   rapport.LancementImpression(false, imp.NombreLignesAImprimer());
//
// Threads: the user-interface thread only.

#include "printing/calendriers/AnneeCalendrier.h"
#include "printing/listesimprimables/ImprimableOldListe.h"
#include "screens/impression/presence/MondeImpressionDomaineDePresence.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TCatalogueColonnes;
class TSXSkinListeParametrable;
struct TGenreDomaineDePresence;

inline constexpr int32_t NombreSemainesDomaineDePresence = 52;

// The sides (8 top, 4 right, 2 bottom, 1 left) of a row's cells on band line ALigne (from 0,
// after AFixes heading lines, AParPage rows a page): both sides, the top on a page's first row,
// the bottom on the list's last row (ADerniere) or a page's last line.
uint8_t CadreLigneDomaineDePresence(int32_t ALigne, int32_t AFixes, int32_t AParPage, bool ADerniere);

class TImprimableDomaineDePresence : public TImprimableOldListe
{
public:
    // Everything outlives the printable.
    TImprimableDomaineDePresence(TRapport& ARapport, const TCatalogueColonnes& ACatalogue,
                                 const TSXSkinListeParametrable& AListe, const TGenreDomaineDePresence& AGenre);

    // The rows and settings of the next run; AJours gives a resource's days for its calendar.
    void Init(std::vector<TLigneDomaineDePresence> ALignes, const TOptionsDomaineDePresence& AOptions,
              TAnneeCalendrier AAnnee, std::function<TJoursDePresence(uint32_t)> AJours, TColor ACouleurJourPresent);
    // The lines the report prints: one a row, a page a row for the calendars (the rows a page
    // measured first).
    int32_t NombreLignesAImprimer() const;
    const std::vector<TLigneDomaineDePresence>& Lignes() const { return FLignes; }
    // The calendar's banner of a resource: its name, two blanks, the year of the first date,
    // and " - " with the following year when the school year ends in it.
    QString Banniere(const QString& ANom) const;

    void DebuterImpression() override;
    // A calendar a page: each page a document named after its resource.
    bool NouveauDocument(int32_t ANumeroPage, QString& ANomDocument) override;

protected:
    void DefinirColonnes() override;
    bool Lire(int32_t APosition) override;

private:
    void DessinerCellule(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice);
    void DessinerPresents(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect);
    void DessinerTitre(TCanevasImp& ACanvas, const TRect& ARect, const QString& ANom) const;
    void DessinerNom(TCanevasImp& ACanvas, const TRect& ARect, const TLigneDomaineDePresence& ALigne,
                     const QString& ATexte) const;
    void DessinerSexe(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte) const;
    void DessinerCalendrier(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect);
    uint8_t CadreLigne(int32_t ALigne) const;
    const TLigneDomaineDePresence* LigneCourante() const;

    const TCatalogueColonnes& FCatalogue;
    const TSXSkinListeParametrable& FListe;
    const TGenreDomaineDePresence& FGenre;
    std::vector<TLigneDomaineDePresence> FLignes;
    TOptionsDomaineDePresence FOptions;
    TAnneeCalendrier FAnnee;
    std::function<TJoursDePresence(uint32_t)> FJours;
    TColor FCouleurJourPresent = 0;
    // The printed columns' names, by the index their cells are drawn with.
    QStringList FNoms;
    int32_t FRang = 0;
};

} // namespace orv
