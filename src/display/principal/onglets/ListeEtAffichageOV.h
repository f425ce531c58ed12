#pragma once
// A display of the main window: a list and a display frame named by class, and the mail-merge
// actions it offers on its list's recipients.

#include "display/arbre/SXArbreAffichage.h"

#include <QList>
#include <QString>

#include <optional>

namespace orv {

class TListeEtAffichageOV : public TSXAffichage
{
public:
    TListeEtAffichageOV(TAffichages* AParent, const QString& AID);

    const QString& ClassListe() const { return FClassListe; }
    // Also the primary list.
    void SetClassListe(const QString& AClasse);

    // Letter and SMS mail-merge action classes, empty for none; their option lists, none when
    // the actions take their defaults.
    QString ClasseActionPublipostageCourrier;
    QString ClasseActionPublipostageSMS;
    std::optional<QList<int>> OptionsPublipostageCourrier;
    std::optional<QList<int>> OptionsPublipostageSMS;
    QString ClassInfosPublipostage;

private:
    QString FClassListe;
};

} // namespace orv
