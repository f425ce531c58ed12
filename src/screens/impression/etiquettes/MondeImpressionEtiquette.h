#pragma once
// What the label print dialog asks outside itself: the printer and the report's identity, the
// base the addresses are read from, the print format dialog's context, the printer's fonts and
// the boxes it shows; and, handed as the print's object by a mail merge, the people of the
// labels (IDestinatairesEtiquettes). The
// program answers the world over the open base (app/mondes/impression); tests hand in their own.
//
// Threads: the user-interface thread only.

#include "core/objet/Interface.h"
#include "screens/impression/formats/FicheFormatImpression.h"
#include "printing/communs/TableRessourcesImp.h"
#include "printing/rapport/RapportOV.h"

#include <QStringList>

#include <cstdint>

class QWidget;

namespace orv {

class IImprimanteCourante;
class TBaseXiOV;

// The recipients of a mail merge's labels: built from the display's selection, its extraction
// or all its rows; then each one's number and print kind (teacher, student, parent), in order.
class IDestinatairesEtiquettes : public TObject
{
public:
    enum class TFiltre : uint8_t { Selection, Extraction, Tous };
    // The displays the mail merge takes its recipients from, and the filters its first one offers.
    virtual int32_t NombreAffichagesSource() const = 0;
    virtual int32_t NombreFiltres() const = 0;
    // The number of recipients built. ASurSelection: from the display's own selection (the
    // students selected beside a promotion, say) instead of its list.
    virtual int32_t ConstruireListeDestinataires(bool ASurSelection, TFiltre AFiltre) = 0;
    virtual TypeRessourceImp Personne(int32_t ARang) const = 0;

    // The user's choice of recipients, made in the run's own frame, which the dialog places:
    // null when there is nothing to choose (one display offering one filter). The frame
    // belongs to AParent. Its height less what it does not need; the choice made in it.
    virtual QWidget* CreerChoixDestinataires(QWidget* AParent) = 0;
    virtual int32_t HauteurChoixDestinataires() const = 0;
    virtual bool ChoixSurSelection() const = 0;
    virtual TFiltre ChoixFiltre() const = 0;
};

class IMondeImpressionEtiquette
{
public:
    virtual ~IMondeImpressionEtiquette() = default;
    virtual IImprimanteCourante& Imprimante() = 0;
    virtual TIdentiteRapportOV IdentiteRapport() const = 0;
    // The open base the labels' addresses are read from (none: the labels are empty).
    virtual const TBaseXiOV* BaseEtiquettes() const = 0;
    virtual TContexteFicheFormatImpression ContexteFormatImpression() = 0;
    // The printer's fonts, sorted.
    virtual QStringList PolicesImprimante() = 0;
    virtual void Alerte(const QString& ATitre, const QString& ATexte) = 0;
    // Yes or no to the question before the labels are printed (the sheets loaded in the printer).
    virtual bool ConfirmerPlanches(const QString& ATitre, const QString& ATexte) = 0;
};

} // namespace orv
