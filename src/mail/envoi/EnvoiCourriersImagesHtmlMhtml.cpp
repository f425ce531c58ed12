/*
 * Makes the batch build TCourrierImagesHtmlMhtml mails through its creation override, the type
 * that the static downcast of Ajouter's result counts on.
 */
#include "mail/envoi/EnvoiCourriersImagesHtmlMhtml.h"

namespace orv {

Possede<TCourrierHtml> TEnvoiCourriersImagesHtmlMhtml::CreerCourrierHtml(const QString& ASeparateur)
{
    return FairePossede<TCourrierImagesHtmlMhtml>(ASeparateur);
}

TCourrierImagesHtmlMhtml* TEnvoiCourriersImagesHtmlMhtml::AjouterCourrierImagesHtmlMhtml()
{
    return static_cast<TCourrierImagesHtmlMhtml*>(Ajouter());
}

} // namespace orv
