#pragma once
// TEnvoiCourriersImagesHtmlMhtml: the batch of mails with body images and a printable MHTML
// version each (TCourrierImagesHtmlMhtml), finished just before they are sent.
//
//   TEnvoiCourriersImagesHtmlMhtml lot(nom, nomEtVersion, demande);
//   TCourrierImagesHtmlMhtml* c = lot.AjouterCourrierImagesHtmlMhtml();
//
// Threads: as TEnvoiCourriersHtml.

#include "mail/envoi/CourrierImagesHtmlMhtml.h"
#include "mail/envoi/EnvoiCourriersHtml.h"

namespace orv {

class TEnvoiCourriersImagesHtmlMhtml : public TEnvoiCourriersImagesHtml
{
public:
    using TEnvoiCourriersImagesHtml::TEnvoiCourriersImagesHtml;

    TCourrierImagesHtmlMhtml* AjouterCourrierImagesHtmlMhtml();

protected:
    Possede<TCourrierHtml> CreerCourrierHtml(const QString& ASeparateur) override;
};

} // namespace orv
