#pragma once
// IMondeModelesImpression: what the templates page asks outside itself, handed to its
// constructor: the open base's print formats (table and operations), whether the connected
// user only consults the base, the folder of the templates' files, the question and the alert
// boxes and the in-place input. The program answers it over the open base
// (app/mondes/documents); tests over a small base with a print-format service of their own.
//
// Threads: the user-interface thread only.

#include "controls/listes/TypesListe.h"

#include <QString>

#include <cstdint>

namespace orv {

class TFormatsImpression;
class TOzMCustomAbstractList;
class TXiFormatImpression;

struct IMondeModelesImpression
{
    virtual ~IMondeModelesImpression() = default;

    // Both outlive the page.
    virtual TXiFormatImpression& TableFormats() = 0;
    virtual TFormatsImpression& Formats() = 0;
    // Read when the page is made.
    virtual bool Consultation() = 0;
    // The folder where the base keeps the templates' files.
    virtual QString DossierModeles() = 0;
    // A question with Yes and No; true for Yes.
    virtual bool Confirmer(const QString& AQuestion) = 0;
    virtual void Alerte(const QString& AMessage) = 0;
    // The in-place text input over a cell (scripted by tests); true when validated.
    virtual bool SaisirTexte(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t ALongueurMax,
                             TypeToucheDeValidation& AToucheFinale, QString& ATexte) = 0;
};

} // namespace orv
