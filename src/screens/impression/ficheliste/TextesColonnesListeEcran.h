#pragma once
// TTextesColonnesListeEcran<TLigne>: the cells of a list print read through the columns of the
// list on screen it is opened from: the text the list's column of a name says for a row of the
// kind (IColonneImprimeeDe), for whichever rows the print gathers (the shown, the extracted or
// all), so that the paper says what the list says. Empty for a name the list lacks, a column that
// says no text, or without a list (a world that shows none).
//
//   const TTextesColonnesListeEcran<TypeAffichageListeSalle> textes(monde.ListeEcran());
//   texte = textes.Texte(NomColonneSalle(TypeColonneSalle::ColSalleCode), ligne);
//   format = textes.Format(NomColonneSalle(TypeColonneSalle::ColSalleCode)) | DT_VCENTER;
//
// The list outlives it. Threads: the user-interface thread only.

#include "controls/listes/InfoColonne.h"
#include "presentation/cellules/ColonneImprimee.h"

#include <QString>

namespace orv {

class TSXSkinListe;

// The column of that stored name in the list (shown or hidden), null without it.
const TInfoColonne* ColonneListeEcranDeNom(const TSXSkinListe* AListe, const QString& ANom);

template <class TLigne>
class TTextesColonnesListeEcran
{
public:
    explicit TTextesColonnesListeEcran(const TSXSkinListe* AListe = nullptr) : FListe(AListe) {}

    QString Texte(const QString& ANom, const TLigne& ALigne) const
    {
        const auto* colonne = dynamic_cast<const IColonneImprimeeDe<TLigne>*>(ColonneListeEcranDeNom(FListe, ANom));
        return colonne ? colonne->TexteImprimeDe(ALigne) : QString();
    }
    // The text format (DT_ flags) of that column's cells; DT_LEFT (0) without it.
    uint32_t Format(const QString& ANom) const
    {
        const auto* colonne = dynamic_cast<const IColonneImprimee*>(ColonneListeEcranDeNom(FListe, ANom));
        return colonne ? colonne->FormatImprime() : 0;
    }

private:
    const TSXSkinListe* FListe;
};

} // namespace orv
