/*
 * Fills the settings from three session values, trimmed so that one made of spaces counts as
 * empty; the time-out and size limit keep the struct's defaults.
 */
#include "app/infosdyn/ReglagesServiceEditeur.h"

#include "core/fichiers/RegistreApplication.h"

namespace orv {

TReglagesServiceEditeur LireReglagesServiceEditeur()
{
    TReglagesServiceEditeur r;
    r.Adresse = LireValeurSession(QStringLiteral("ServiceEditeurAdresse")).trimmed();
    r.EspaceDeNoms = LireValeurSession(QStringLiteral("ServiceEditeurEspaceDeNoms")).trimmed();
    r.CleMagique = LireValeurSession(QStringLiteral("ServiceEditeurCleMagique")).trimmed();
    return r;
}

} // namespace orv
