/*
 * Supplies the base editor frame with a TCourrierOV built on the stored context. Its ignored-tag
 * list comes from the letter's own catalogue when that is a TRubriquesMessageOV, and from the base
 * class otherwise.
 */
#include "screens/messagerie/editeur/FrameRichTextWPToolsOV.h"

#include "mail/courrier/CourrierOV.h"
#include "mail/rubriques/BaliseIgnore.h"

namespace orv {

TFrameRichTextWPToolsOV::TFrameRichTextWPToolsOV(QWidget* AParent, TContexteRubriques AContexte, TSXbsSkinData* ASkinData)
    : TFrameRichTextWPTools(AParent, ASkinData), FContexte(std::move(AContexte))
{
    // Called here because, while the base constructor runs, FContexte does not exist yet and
    // virtual calls do not reach this class's overrides.
    InstallerCourrier();
}

void TFrameRichTextWPToolsOV::CreerCourrier()
{
    // The letter's own document: the editor shows it, and shows the footer in its place.
    FCourrier = FairePossede<TCourrierOV>(FContexte, nullptr, true);
}

TCourrier* TFrameRichTextWPToolsOV::DonnerCourrier() const
{
    return FCourrier.get();
}

TCourrierOV* TFrameRichTextWPToolsOV::CourrierOV() const
{
    // The unchecked cast relies on CreerCourrier having put a TCourrierOV in FCourrier.
    return static_cast<TCourrierOV*>(FCourrier.get());
}

Possede<TBaliseIgnore> TFrameRichTextWPToolsOV::ConstruireBaliseIgnore() const
{
    TCourrierOV* lettre = CourrierOV();
    // The catalogue is initialised before the next line reads and casts it.
    lettre->InitRubriques();
    if (const auto* catalogue = dynamic_cast<const TRubriquesMessageOV*>(&lettre->RubriquesCourrier()))
        return catalogue->ConstruireBaliseIgnore();
    return TFrameRichTextWPTools::ConstruireBaliseIgnore();
}

} // namespace orv
