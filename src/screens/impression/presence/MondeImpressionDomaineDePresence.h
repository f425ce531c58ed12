#pragma once
// IMondeImpressionDomaineDePresence: what the presence prints ask of the program beside the
// services of every list print (IMondeImpressionListe): the counts of the three data choices,
// the rows of a data choice in the list's order with the texts of the printed columns and the
// weeks of presence, the days of presence of a resource for its calendar, the school year, the
// default colours and the colour picker, the user's displayed weeks. The program answers it
// over the open base for each of the three genres; tests hand fixed rows.
//
// Threads: the user-interface thread only.

#include "screens/impression/ficheliste/MondeImpressionListe.h"
#include "printing/calendriers/AnneeCalendrier.h"
#include "printing/listes/DecompteImp.h"
#include "screens/impression/presence/DessinCalendrierPresence.h"
#include "screens/impression/presence/OptionsDomaineDePresence.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

// How a name cell is written: plainly, or under the components setting a promotion in bold and
// a TD or option in italics, indented with the square of its part's colour.
enum class TypeStyleNomPresence : uint8_t { Normal, Promotion, Composante };

struct TLigneDomaineDePresence
{
    // The resource (the student for the students' print).
    uint32_t Numero = 0;
    // The calendar's banner name.
    QString Nom;
    // The texts of the printed columns, by column name (the sex column: the short sex text).
    QHash<QString, QString> Textes;
    TypeStyleNomPresence Style = TypeStyleNomPresence::Normal;
    TColor CouleurPartie = 0;
    // The weeks of presence (empty for a resource the presence table does not hold).
    TypeDomaine Presence;
};

class IMondeImpressionDomaineDePresence : public IMondeImpressionListe
{
public:
    virtual TypeDecompteDonneesImp Decompte() = 0;
    // The rows of the data choice in the list's order, with the texts of those columns.
    virtual std::vector<TLigneDomaineDePresence> Lignes(TypeChoixDonneesImp AChoix, const QStringList& AColonnes) = 0;
    // Asked for each calendar page.
    virtual TJoursDePresence JoursDePresence(uint32_t ANumero) = 0;
    virtual TAnneeCalendrier Annee() = 0;
    // The skin's dark colour and the system's highlight and scroll-bar colours.
    virtual TCouleursDomaineDePresence CouleursParDefaut() = 0;
    // The colour of present days on the calendar (the skin's dark colour).
    virtual TColor CouleurJourPresent() = 0;
    // The user's colour dialog opened on the colour; true when one was chosen.
    virtual bool ChoisirCouleur(TColor& ACouleur) = 0;
    // The user's displayed weeks (their months are the default months to print).
    virtual TypeDomaine DomaineAffichage() = 0;
};

} // namespace orv
