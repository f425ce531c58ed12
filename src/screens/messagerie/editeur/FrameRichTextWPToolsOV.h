#pragma once
// TFrameRichTextWPToolsOV: the letter editor frame over the application's letter, a TCourrierOV
// on the base of its context (merge fields of the timetable data, the base's establishment
// header). The letter-template display, the sent-letter view and the reprint of archived letters
// make it.
//
//   auto* frame = new TFrameRichTextWPToolsOV(panneau, TContexteRubriques{base, administrateur, {}});
//   frame->CourrierOV()->LireCourrierDeLettreTypeNumero(n);
//
// Threads: the user-interface thread.

#include "mail/rubriques/RubriquesMessageOV.h"
#include "screens/messagerie/editeur/FrameRichTextWPTools.h"

namespace orv {

class TCourrierOV;

class TFrameRichTextWPToolsOV : public TFrameRichTextWPTools
{
public:
    TFrameRichTextWPToolsOV(QWidget* AParent, TContexteRubriques AContexte, TSXbsSkinData* ASkinData = nullptr);

    TCourrier* DonnerCourrier() const override;
    TCourrierOV* CourrierOV() const;

protected:
    void CreerCourrier() override;
    // The catalogue's own list: every family of the medium, the identifiers and passwords too.
    Possede<TBaliseIgnore> ConstruireBaliseIgnore() const override;

private:
    TContexteRubriques FContexte;
};

} // namespace orv
